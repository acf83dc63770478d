#pragma once

#include <QString>

// Salted slow hashes of the program users' passwords, in a text that fits USER_PASSWD
// (50 characters):
//   "$" + cost + salt + hash
// cost: one character of "0123456789ABCDEFGHIJKLMNOPQRSTUV" giving log2 of the PBKDF2
// iteration count; salt: 12 random bytes, hash: 24 bytes of PBKDF2-HMAC-SHA256, both in
// unpadded base64url (16 and 32 characters).
// The password is trimmed before hashing: the login compares passwords without their
// leading and trailing blanks.
namespace vyx {

inline constexpr int kPasswordHashLength = 50;
// log2 of the iteration count of new hashes (65536 iterations).
inline constexpr int kDefaultPasswordCost = 16;
// Stored hashes asking for more than this are refused (a forged row must not hang the login).
inline constexpr int kMaxPasswordCost = 24;

// A new hash with a fresh salt. cost below 1 or above kMaxPasswordCost is clamped.
QString hashPassword(const QString& password, int cost = kDefaultPasswordCost);

// True when the stored text has the form of a hash made by hashPassword.
bool isPasswordHash(const QString& stored);

enum class PasswordCheck {
    Wrong,
    Matches,           // against a hash
    MatchesClearText,  // against a clear password of an older database: store a hash now
};

// Checks a typed password against USER_PASSWD: a hash is recomputed with its salt and
// cost; any other text is an older database's clear password, compared after trimming
// both sides (letter case counts).
PasswordCheck checkPassword(const QString& stored, const QString& typed);

}  // namespace vyx
