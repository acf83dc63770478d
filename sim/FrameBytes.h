#pragma once

#include <cstdint>

#include <QByteArray>
#include <QDateTime>

#include "common/bus/Frame.h"

// Helpers of the personalities for filling a reply's data by frame offsets (the data
// starts at frame byte 5) and for reading request bytes.
namespace sim::frame_bytes {

inline int byteAt(const QByteArray& b, int i)
{
    return i >= 0 && i < b.size() ? static_cast<std::uint8_t>(b[i]) : 0;
}

inline void put8(QByteArray& data, int frameOffset, int v)
{
    data[frameOffset - bus::kHeadSize] = static_cast<char>(v & 0xFF);
}

// High byte first.
inline void put16(QByteArray& data, int frameOffset, int v)
{
    put8(data, frameOffset, v >> 8);
    put8(data, frameOffset + 1, v);
}

// High byte first.
inline void put32(QByteArray& data, int frameOffset, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        put8(data, frameOffset + i, static_cast<int>(u >> (24 - 8 * i)));
}

// Six bytes: year - 2000, month, day, hour, minute, second.
inline void putDateTime(QByteArray& data, int frameOffset, const QDateTime& t)
{
    put8(data, frameOffset, t.date().year() - 2000);
    put8(data, frameOffset + 1, t.date().month());
    put8(data, frameOffset + 2, t.date().day());
    put8(data, frameOffset + 3, t.time().hour());
    put8(data, frameOffset + 4, t.time().minute());
    put8(data, frameOffset + 5, t.time().second());
}

}  // namespace sim::frame_bytes
