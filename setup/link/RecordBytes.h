#pragma once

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
