#pragma once

#include <QByteArray>
#include <QList>

namespace sim {

// Cuts the byte stream of a line into request frames by their length field
// (bytes 3-4, big-endian). A head whose letter (byte 1) is no ASCII capital, or
// whose length is below 7 or above the protocol's maximum, cannot start a frame:
// its first byte is dropped and the search goes on.
// The identification request (address, 'F', four zero bytes, CRC: 8 bytes with a
// length field of 0) is the one frame whose length is not in its head.
// The CRC is not checked here.
class RequestFramer {
public:
    static constexpr int kIdentificationLength = 8;

    void feed(const QByteArray& bytes) { buffer_.append(bytes); }
    // Complete frames found so far, removed from the buffer.
    QList<QByteArray> takeFrames();
    // Drops an incomplete frame (after a silence on the line).
    void reset() { buffer_.clear(); }
    bool hasPartial() const { return !buffer_.isEmpty(); }

private:
    QByteArray buffer_;
};

}  // namespace sim
