#pragma once

#include <QByteArray>
#include <QtGlobal>

// Fields of frames and binary records read and written at fixed offsets, in
// either byte order. Bounds are checked: a byte outside the buffer reads as the
// fill value, 0 unless a reader names another (a byte the device did not send;
// kErased for a page or record of flash memory, whose unwritten bytes are 0xFF),
// and a write that does not fit in the buffer changes nothing and returns false.
// Nothing here copies a C++ struct.
namespace bus {

// What a byte of erased flash memory reads as.
constexpr quint8 kErased = 0xFF;

quint8 getU8(const QByteArray& b, int off, quint8 fill = 0);
quint16 getU16Be(const QByteArray& b, int off, quint8 fill = 0);
quint16 getU16Le(const QByteArray& b, int off, quint8 fill = 0);
qint16 getI16Be(const QByteArray& b, int off, quint8 fill = 0);
qint16 getI16Le(const QByteArray& b, int off, quint8 fill = 0);
quint32 getU32Be(const QByteArray& b, int off, quint8 fill = 0);
quint32 getU32Le(const QByteArray& b, int off, quint8 fill = 0);
qint32 getI32Be(const QByteArray& b, int off, quint8 fill = 0);
qint32 getI32Le(const QByteArray& b, int off, quint8 fill = 0);
double getF64Le(const QByteArray& b, int off, quint8 fill = 0);  // IEEE double, little-endian

bool putU8(QByteArray& b, int off, quint8 v);
bool putU16Be(QByteArray& b, int off, quint16 v);
bool putU16Le(QByteArray& b, int off, quint16 v);
bool putI16Be(QByteArray& b, int off, qint16 v);
bool putI16Le(QByteArray& b, int off, qint16 v);
bool putU32Be(QByteArray& b, int off, quint32 v);
bool putU32Le(QByteArray& b, int off, quint32 v);
bool putI32Be(QByteArray& b, int off, qint32 v);
bool putI32Le(QByteArray& b, int off, qint32 v);
bool putF64Le(QByteArray& b, int off, double v);

void appendU16Be(QByteArray& b, quint16 v);
void appendU16Le(QByteArray& b, quint16 v);
void appendU32Be(QByteArray& b, quint32 v);
void appendU32Le(QByteArray& b, quint32 v);

// A text field of `size` bytes: its bytes up to the first 0x00 (the whole field
// when it has none); bytes past the buffer's end are not part of it.
QByteArray getFixedText(const QByteArray& b, int off, int size);
// Writes `text` into a field of `size` bytes, cut to the field and padded with
// `pad`. False (nothing written) when the field does not fit in the buffer.
bool putFixedText(QByteArray& b, int off, int size, const QByteArray& text, char pad = '\0');

// A length-prefixed text with room for maxLen characters (maxLen + 1 bytes). A
// length byte above maxLen reads as maxLen characters.
QByteArray getShortString(const QByteArray& b, int off, int maxLen);
// Writes the text cut to maxLen. When the field already holds exactly this text
// nothing is written, so bytes after a short text and an out-of-range length
// byte survive a round trip. False (nothing written) when the field does not fit.
bool putShortString(QByteArray& b, int off, int maxLen, const QByteArray& text);

}  // namespace bus
