/*
 * Reads and writes numbers and length-prefixed texts at byte offsets in a QByteArray. Values are
 * put together and taken apart by shifts, so the low byte comes first whatever the byte order of
 * the machine. Signed and floating values go through the unsigned type of the same width. Offsets
 * are taken as given: the caller must pass an array that already holds the whole field.
 */
#include "setup/link/RecordBytes.h"

#include <bit>
#include <cstdint>

namespace setup::bytes {

namespace {
quint8 at(const QByteArray& b, int off) { return static_cast<quint8>(b.at(off)); }

quint64 getU64(const QByteArray& b, int off)
{
    quint64 v = 0;
    // Starts at the highest offset, so the byte at off ends up lowest: 34 12 followed by six zeros
    // gives 0x1234.
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | at(b, off + i);
    return v;
}
}  // namespace

quint8 getU8(const QByteArray& b, int off) { return at(b, off); }

quint16 getU16(const QByteArray& b, int off)
{
    return quint16(at(b, off) | (at(b, off + 1) << 8));
}

qint16 getI16(const QByteArray& b, int off) { return static_cast<qint16>(getU16(b, off)); }

qint32 getI32(const QByteArray& b, int off)
{
    // Widening to quint32 first matters for the top byte: 0x80 shifted by 24 as an int would reach
    // the sign bit.
    const quint32 v = quint32(at(b, off)) | (quint32(at(b, off + 1)) << 8) | (quint32(at(b, off + 2)) << 16)
        | (quint32(at(b, off + 3)) << 24);
    return static_cast<qint32>(v);
}

double getF64(const QByteArray& b, int off) { return std::bit_cast<double>(getU64(b, off)); }

void putU8(QByteArray& b, int off, quint8 v) { b[off] = static_cast<char>(v); }

void putU16(QByteArray& b, int off, quint16 v)
{
    b[off] = static_cast<char>(v & 0xFF);
    b[off + 1] = static_cast<char>(v >> 8);
}

void putI16(QByteArray& b, int off, qint16 v) { putU16(b, off, static_cast<quint16>(v)); }

void putI32(QByteArray& b, int off, qint32 v)
{
    const auto u = static_cast<quint32>(v);
    for (int i = 0; i < 4; ++i)
        b[off + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void putF64(QByteArray& b, int off, double v)
{
    const auto u = std::bit_cast<quint64>(v);
    for (int i = 0; i < 8; ++i)
        b[off + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

QByteArray getShortString(const QByteArray& b, int off, int maxLen)
{
    const int len = qMin(int(at(b, off)), maxLen);
    return b.mid(off + 1, len);
}

void putShortString(QByteArray& b, int off, int maxLen, const QByteArray& text)
{
    const QByteArray cut = text.left(maxLen);
    if (getShortString(b, off, maxLen) == cut)
        return;
    b[off] = static_cast<char>(cut.size());
    // Bytes after the new text stay: writing AB over ABCDE sets the length to 2 and leaves CDE
    // behind it.
    for (int i = 0; i < cut.size(); ++i)
        b[off + 1 + i] = cut.at(i);
}

QByteArray imageOrZeros(const QByteArray& raw, int size)
{
    return raw.size() == size ? raw : QByteArray(size, '\0');
}

}  // namespace setup::bytes
