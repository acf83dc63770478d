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

// The stored form of a password in a database column (the FTP connections' passwords, the
// mail settings' password): the scramble written as two upper-case hexadecimal digits a
// character, so at least 82 digits. BladHaslaDoZapisu says why a password cannot be stored
// whole in a column of `cyfry` characters (a character outside Latin-1, or too long), or
// is empty when it can; ZakodujHasloHex is then empty too (nothing is cut).
QString BladHaslaDoZapisu(const QString& haslo, int cyfry);
QString ZakodujHasloHex(const QString& haslo, int cyfry);
// The password from the stored form; nothing when the text is not an even run of
// hexadecimal digits or does not descramble.
std::optional<QString> OdkodujHasloHex(const QString& zapisane);

}  // namespace vyx
