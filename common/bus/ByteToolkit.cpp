/*
 * Reads and writes integers, doubles and text at byte offsets of a QByteArray, in either byte
 * order. The public number functions are thin: they pick a width and hand over to getLe, getBe,
 * putLe, putBe or the append helpers, which work on a 64-bit value. Signed and floating values
 * travel as their unsigned bit patterns. Reads and writes share one range test, fits: a read that
 * fails it falls back to byte-by-byte reading with the fill, while a write that fails it stops
 * before touching the buffer. No state is kept between calls.
 */
#include "common/bus/ByteToolkit.h"

#include <bit>

namespace bus {

namespace {

bool fits(const QByteArray& b, int off, int n)
{
    // The sum is made in 64 bits, so a large offset plus a length cannot wrap round and pass as
    // small. A length of 0 fits even at off == size.
    return off >= 0 && n >= 0 && qint64(off) + n <= b.size();
}

// A value inside the buffer is read straight from its bytes (one range check, not one per
// byte: the setup tool's records read hundreds of thousands of fields); one that runs past
// either end takes the fill for each byte outside.
quint64 getLe(const QByteArray& b, int off, int n, quint8 fill)
{
    quint64 v = 0;
    if (fits(b, off, n)) {
        const auto* p = reinterpret_cast<const uchar*>(b.constData()) + off;
        // Goes from the highest address down, because the last byte of a little-endian field is
        // the most significant and must be shifted in first.
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | p[i];
        return v;
    }
    // Only the bytes outside take the fill. With 0x34 as the buffer's last byte, a 2-byte read
    // there with fill 0xFF gives 0xFF34.
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | getU8(b, off + i, fill);
    return v;
}

quint64 getBe(const QByteArray& b, int off, int n, quint8 fill)
{
    quint64 v = 0;
    if (fits(b, off, n)) {
        const auto* p = reinterpret_cast<const uchar*>(b.constData()) + off;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | p[i];
        return v;
    }
    // The same partial read in big-endian order puts the fill in the low byte: 0x34 followed by a
    // missing byte gives 0x34FF.
    for (int i = 0; i < n; ++i)
        v = (v << 8) | getU8(b, off + i, fill);
    return v;
}

bool putLe(QByteArray& b, int off, int n, quint64 v)
{
    // Tested before data() is called, so a refused write neither detaches a shared array nor
    // leaves a half-written field.
    if (!fits(b, off, n))
        return false;
    char* p = b.data() + off;  // detaches once, not once per byte
    for (int i = 0; i < n; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return true;
}

bool putBe(QByteArray& b, int off, int n, quint64 v)
{
    if (!fits(b, off, n))
        return false;
    char* p = b.data() + off;
    // The shift falls as the address rises: for n = 2 and v = 0x1234, p[0] gets 0x12 and p[1] gets
    // 0x34.
    for (int i = 0; i < n; ++i)
        p[i] = static_cast<char>((v >> (8 * (n - 1 - i))) & 0xFF);
    return true;
}

void appendLe(QByteArray& b, int n, quint64 v)
{
    for (int i = 0; i < n; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void appendBe(QByteArray& b, int n, quint64 v)
{
    for (int i = n - 1; i >= 0; --i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

quint8 getU8(const QByteArray& b, int off, quint8 fill)
{
    return fits(b, off, 1) ? static_cast<quint8>(b.at(off)) : fill;
}

quint16 getU16Be(const QByteArray& b, int off, quint8 fill)
{
    return quint16(getBe(b, off, 2, fill));
}
quint16 getU16Le(const QByteArray& b, int off, quint8 fill)
{
    return quint16(getLe(b, off, 2, fill));
}
qint16 getI16Be(const QByteArray& b, int off, quint8 fill)
{
    // The sign comes from reinterpreting the full 16 bits: bytes FF FE give 0xFFFE, which is -2.
    // Widening the unsigned value directly would give 65534.
    return static_cast<qint16>(getU16Be(b, off, fill));
}
qint16 getI16Le(const QByteArray& b, int off, quint8 fill)
{
    return static_cast<qint16>(getU16Le(b, off, fill));
}
quint32 getU32Be(const QByteArray& b, int off, quint8 fill)
{
    return quint32(getBe(b, off, 4, fill));
}
quint32 getU32Le(const QByteArray& b, int off, quint8 fill)
{
    return quint32(getLe(b, off, 4, fill));
}
qint32 getI32Be(const QByteArray& b, int off, quint8 fill)
{
    return static_cast<qint32>(getU32Be(b, off, fill));
}
qint32 getI32Le(const QByteArray& b, int off, quint8 fill)
{
    return static_cast<qint32>(getU32Le(b, off, fill));
}
double getF64Le(const QByteArray& b, int off, quint8 fill)
{
    // Takes over the 64 bits as they are; a numeric cast would turn the bit pattern into a large
    // whole number instead.
    return std::bit_cast<double>(getLe(b, off, 8, fill));
}

bool putU8(QByteArray& b, int off, quint8 v)
{
    return putLe(b, off, 1, v);
}
bool putU16Be(QByteArray& b, int off, quint16 v)
{
    return putBe(b, off, 2, v);
}
bool putU16Le(QByteArray& b, int off, quint16 v)
{
    return putLe(b, off, 2, v);
}
bool putI16Be(QByteArray& b, int off, qint16 v)
{
    // The cast to the unsigned type of the same width keeps the sign extension out of the 64-bit
    // value.
    return putBe(b, off, 2, static_cast<quint16>(v));
}
bool putI16Le(QByteArray& b, int off, qint16 v)
{
    return putLe(b, off, 2, static_cast<quint16>(v));
}
bool putU32Be(QByteArray& b, int off, quint32 v)
{
    return putBe(b, off, 4, v);
}
bool putU32Le(QByteArray& b, int off, quint32 v)
{
    return putLe(b, off, 4, v);
}
bool putI32Be(QByteArray& b, int off, qint32 v)
{
    return putBe(b, off, 4, static_cast<quint32>(v));
}
bool putI32Le(QByteArray& b, int off, qint32 v)
{
    return putLe(b, off, 4, static_cast<quint32>(v));
}
bool putF64Le(QByteArray& b, int off, double v)
{
    return putLe(b, off, 8, std::bit_cast<quint64>(v));
}

void appendU16Be(QByteArray& b, quint16 v)
{
    appendBe(b, 2, v);
}
void appendU16Le(QByteArray& b, quint16 v)
{
    appendLe(b, 2, v);
}
void appendU32Be(QByteArray& b, quint32 v)
{
    appendBe(b, 4, v);
}
void appendU32Le(QByteArray& b, quint32 v)
{
    appendLe(b, 4, v);
}

QByteArray getFixedText(const QByteArray& b, int off, int size)
{
    if (off < 0 || size <= 0 || off >= b.size())
        return {};
    // mid stops at the buffer's end, so a field that runs past it yields the bytes that exist.
    const QByteArray field = b.mid(off, size);
    const int end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

bool putFixedText(QByteArray& b, int off, int size, const QByteArray& text, char pad)
{
    if (!fits(b, off, size))
        return false;
    // The field is brought to exactly `size` bytes, so the replace below cannot shift what follows
    // it. A text that fills the field gets no terminator.
    const QByteArray field = text.left(size).leftJustified(size, pad);
    b.replace(off, size, field);
    return true;
}

QByteArray getShortString(const QByteArray& b, int off, int maxLen)
{
    if (off < 0 || off >= b.size() || maxLen <= 0)
        return {};
    // The length byte is capped first, then mid cuts at the buffer's end, so a damaged length
    // cannot read outside the array.
    const int len = qMin(int(getU8(b, off)), maxLen);
    return b.mid(off + 1, len);
}

bool putShortString(QByteArray& b, int off, int maxLen, const QByteArray& text)
{
    // The whole room counts, length byte included, even when the text is shorter.
    if (!fits(b, off, maxLen + 1))
        return false;
    const QByteArray cut = text.left(maxLen);
    // Compares the text as a reader would see it: with maxLen 20, a stored length byte of 200
    // stays if the first 20 characters equal the cut text.
    if (getShortString(b, off, maxLen) == cut)
        return true;
    b[off] = static_cast<char>(cut.size());
    // Replaces as many bytes as it writes, so the array keeps its size. Writing "AB" over "HELLO"
    // sets the length to 2 and leaves "LLO" behind it.
    b.replace(off + 1, cut.size(), cut);
    return true;
}

}  // namespace bus
