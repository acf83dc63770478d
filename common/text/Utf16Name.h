#pragma once

#include <QByteArray>
#include <QString>

// The names of a Qvex 700 controller on its wire (programs, steps, inputs and outputs, the
// records of its log): UTF-16LE characters, each kept as it came, so a name read and sent
// back goes out as the same 16-bit string.
namespace text {

// A name sent by a Qvex 700 controller: up to `maxZnakow` UTF-16LE characters from
// `poczatek`, ending at the first 0x0000. Bytes past the end of `bajty` end the name.
QString NazwaZUtf16(const QByteArray& bajty, int poczatek, int maxZnakow);

// A name as the controller takes it: its first `maxZnakow` characters, padded with 0x0000
// to `bajty` bytes.
QByteArray NazwaDoUtf16(const QString& nazwa, int maxZnakow, int bajty);

}  // namespace text
