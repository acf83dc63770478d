#pragma once

#include <QByteArray>
#include <QString>

namespace text {

// A name sent by a Qvex 700 controller: up to `maxZnakow` UTF-16LE characters from
// `poczatek`, ending at the first 0x0000. Every character is kept as it came, so a name
// sent back goes out as the same 16-bit string. Bytes past the end of `bajty` end the name.
QString NazwaZUtf16(const QByteArray& bajty, int poczatek, int maxZnakow);

}  // namespace text
