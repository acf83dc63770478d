#pragma once

#include <array>

#include <QByteArray>
#include <QtGlobal>

#include "common/bus/ByteToolkit.h"

// Field access for the setup tool's fixed-size binary records, little-endian,
// through the byte toolkit. Every record is packed and unpacked field by field;
// bytes a record does not interpret are carried over from the image it was read from.
namespace setup::bytes {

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
    void u8(int off, quint8& v) const { v = bus::getU8(image, off); }
    void i16(int off, qint16& v) const { v = bus::getI16Le(image, off); }
    void u16(int off, quint16& v) const { v = bus::getU16Le(image, off); }
    void i32(int off, qint32& v) const { v = bus::getI32Le(image, off); }
    void f64(int off, double& v) const { v = bus::getF64Le(image, off); }
    void text(int off, int maxLen, QByteArray& v) const { v = bus::getShortString(image, off, maxLen); }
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
    void u8(int off, quint8 v) const { bus::putU8(image, off, v); }
    void i16(int off, qint16 v) const { bus::putI16Le(image, off, v); }
    void u16(int off, quint16 v) const { bus::putU16Le(image, off, v); }
    void i32(int off, qint32 v) const { bus::putI32Le(image, off, v); }
    void f64(int off, double v) const { bus::putF64Le(image, off, v); }
    void text(int off, int maxLen, const QByteArray& v) const { bus::putShortString(image, off, maxLen, v); }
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
