#pragma once

#include <array>

#include <QByteArray>
#include <QtGlobal>

// Little-endian field access for the setup tool's fixed-size binary records.
// Every record is packed and unpacked field by field; bytes a record does not
// interpret are carried over from the image it was read from.
namespace setup::bytes {

quint8 getU8(const QByteArray& b, int off);
qint16 getI16(const QByteArray& b, int off);
quint16 getU16(const QByteArray& b, int off);
qint32 getI32(const QByteArray& b, int off);
double getF64(const QByteArray& b, int off);

void putU8(QByteArray& b, int off, quint8 v);
void putI16(QByteArray& b, int off, qint16 v);
void putU16(QByteArray& b, int off, quint16 v);
void putI32(QByteArray& b, int off, qint32 v);
void putF64(QByteArray& b, int off, double v);

// Length-prefixed 8-bit text with room for maxLen characters (maxLen + 1 bytes).
// A length byte above maxLen is read as maxLen characters.
QByteArray getShortString(const QByteArray& b, int off, int maxLen);
// Writes the text (cut to maxLen). When the field already holds exactly this
// text nothing is written, so the undefined bytes after a text survive a
// round trip, and so does an out-of-range length byte.
void putShortString(QByteArray& b, int off, int maxLen, const QByteArray& text);

// The record's own image when it has the right size, otherwise zeros.
QByteArray imageOrZeros(const QByteArray& raw, int size);

}  // namespace setup::bytes

namespace setup::bytes {

// A record describes its fields once, in a template member
//     template <typename Io, typename Self> static void fields(Io& io, Self& self)
// calling io.i32(offset, self.member) and the like; FieldReader fills the members
// from an image, FieldWriter writes them into one. unpackRecord/packRecord wrap
// the two for any record with a Size, a raw image and such a fields() member.

struct FieldReader {
    const QByteArray& image;
    void u8(int off, quint8& v) const { v = getU8(image, off); }
    void i16(int off, qint16& v) const { v = getI16(image, off); }
    void u16(int off, quint16& v) const { v = getU16(image, off); }
    void i32(int off, qint32& v) const { v = getI32(image, off); }
    void f64(int off, double& v) const { v = getF64(image, off); }
    void text(int off, int maxLen, QByteArray& v) const { v = getShortString(image, off, maxLen); }
    template <typename T, std::size_t N>
    void array(int off, int stride, std::array<T, N>& values) const
    {
        for (int i = 0; i < int(N); ++i)
            scalar(off + i * stride, values[i]);
    }

private:
    void scalar(int off, quint8& v) const { u8(off, v); }
    void scalar(int off, qint16& v) const { i16(off, v); }
    void scalar(int off, qint32& v) const { i32(off, v); }
};

struct FieldWriter {
    QByteArray& image;
    void u8(int off, quint8 v) const { putU8(image, off, v); }
    void i16(int off, qint16 v) const { putI16(image, off, v); }
    void u16(int off, quint16 v) const { putU16(image, off, v); }
    void i32(int off, qint32 v) const { putI32(image, off, v); }
    void f64(int off, double v) const { putF64(image, off, v); }
    void text(int off, int maxLen, const QByteArray& v) const { putShortString(image, off, maxLen, v); }
    template <typename T, std::size_t N>
    void array(int off, int stride, const std::array<T, N>& values) const
    {
        for (int i = 0; i < int(N); ++i)
            scalar(off + i * stride, values[i]);
    }

private:
    void scalar(int off, quint8 v) const { u8(off, v); }
    void scalar(int off, qint16 v) const { i16(off, v); }
    void scalar(int off, qint32 v) const { i32(off, v); }
};

template <typename Record>
Record unpackRecord(const QByteArray& b, int off)
{
    Record r;
    r.raw = b.mid(off, Record::Size);
    Record::fields(FieldReader{r.raw}, r);
    return r;
}

template <typename Record>
void packRecord(const Record& r, QByteArray& b, int off)
{
    QByteArray image = imageOrZeros(r.raw, Record::Size);
    Record::fields(FieldWriter{image}, r);
    b.replace(off, Record::Size, image);
}

}  // namespace setup::bytes
