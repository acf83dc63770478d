#pragma once

#include <functional>
#include <optional>

#include <QString>

namespace vyx {

// The scrambled password of the "password=" line of a mail task file. It is not a
// protection (the mail sender needs the password back and the scheme has no key); it
// only keeps the password from being read at a glance.
//
// The first character says how the rest is turned and whether it is padded; the
// printable ASCII characters other than the blank, and the Cyrillic letters А..я, are
// turned within their own set by an amount that grows along the text; every other
// character stays. A password of up to 39 characters is padded with random characters
// to 40, the last of which holds its length; so the result has 41 characters for a
// password of up to 40 characters and one more than the password beyond.

// Scrambles with the given source of random numbers.
QString ZakodujHaslo(const QString& haslo, const std::function<quint32()>& losowa);
// Scrambles with the system's random source; never the same first character twice in
// a row, so two scrambles of one password differ.
QString ZakodujHaslo(const QString& haslo);
// The password back; nothing when the text is no scrambled password.
std::optional<QString> OdkodujHaslo(const QString& zakodowane);

}  // namespace vyx
