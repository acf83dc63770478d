#pragma once

#include <optional>

#include <QString>

namespace vyx {

// The stored form of an FTP connection's password (FTP.FTP_PASSWORD, 100 characters): the
// password scrambled by the program's keyless scramble (the one of the mail task files:
// n + 1 characters, at least 41) written as two upper-case hexadecimal digits per
// character. The scramble is no protection: the gateway needs the password back.

inline constexpr int kDlugoscHaslaFtpZapisanego = 100;  // hexadecimal digits
inline constexpr int kDlugoscHaslaFtp = 100;            // the plain password's field

// The scrambling pair; the hexadecimal step is applied outside them.
QString ZakodujHasloFtp(const QString& haslo);
std::optional<QString> OdkodujHasloFtp(const QString& zakodowane);

// Why the password cannot be stored whole, or empty when it can: its scrambled form would
// pass the column's 100 digits (a password of 50 characters or more), or it holds a
// character outside Latin-1 (no two hexadecimal digits can carry it).
QString BladHaslaFtp(const QString& haslo);

// The stored form; empty when BladHaslaFtp() refuses the password (nothing is cut).
QString HasloFtpDoZapisu(const QString& haslo);
// The password from the stored form; nothing when the text is not an even run of
// hexadecimal digits or does not descramble.
std::optional<QString> HasloFtpZZapisu(const QString& zapisane);

}  // namespace vyx
