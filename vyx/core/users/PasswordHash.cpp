/*
 * Turns passwords into self-contained PBKDF2 texts and checks typed passwords against them. A
 * stored text carries its own cost and salt, so checkPassword repeats the derivation from that
 * text and the typed password alone. Hashing and checking both go through derive, which keeps
 * trimming, digest and key length the same on both sides. Text that fails isPasswordHash is
 * compared as a clear password instead.
 */
#include "vyx/core/users/PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace vyx {

namespace {

// The index of a character is the cost: 'G' stands at 16, which derive turns into 1 << 16 = 65536
// iterations.
constexpr char kCostDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
constexpr int kSaltBytes = 12;
constexpr int kHashBytes = 24;
// 12 and 24 bytes are multiples of three, so they encode to exactly 16 and 32 characters without
// padding; with "$" and the cost that makes 2 + 16 + 32 = 50.
constexpr int kSaltChars = 16;
constexpr int kHashChars = 32;
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray derive(const QString& password, const QByteArray& salt, int cost)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.trimmed().toUtf8(), salt, 1 << cost,
                                              kHashBytes);
}

int costOf(QChar c)
{
    for (int i = 0; kCostDigits[i]; ++i)
        if (c == QLatin1Char(kCostDigits[i]))
            return i;
    return -1;
}

bool constantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences are collected over the full length, so the running time does not tell where the
    // first unequal byte lies.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool decodePart(const QString& text, int bytes, QByteArray* out)
{
    // Without the abort flag Qt skips characters outside the alphabet instead of reporting them.
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!result || result.decoded.size() != bytes)
        return false;
    *out = result.decoded;
    return true;
}

}  // namespace

QString hashPassword(const QString& password, int cost)
{
    cost = std::clamp(cost, 1, kMaxPasswordCost);
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return QStringLiteral("$") + QLatin1Char(kCostDigits[cost]) + QString::fromLatin1(salt.toBase64(kBase64))
        + QString::fromLatin1(derive(password, salt, cost).toBase64(kBase64));
}

bool isPasswordHash(const QString& stored)
{
    if (stored.size() != kPasswordHashLength || !stored.startsWith(QLatin1Char('$')))
        return false;
    const int cost = costOf(stored.at(1));
    QByteArray salt, hash;
    return cost >= 1 && decodePart(stored.mid(2, kSaltChars), kSaltBytes, &salt)
        && decodePart(stored.mid(2 + kSaltChars, kHashChars), kHashBytes, &hash);
}

PasswordCheck checkPassword(const QString& stored, const QString& typed)
{
    if (!isPasswordHash(stored))
        return stored.trimmed() == typed.trimmed() ? PasswordCheck::MatchesClearText : PasswordCheck::Wrong;
    const int cost = costOf(stored.at(1));
    // Must come before derive: 'P' (25) has a valid form but is refused here, and is not compared
    // as clear text either.
    if (cost > kMaxPasswordCost)
        return PasswordCheck::Wrong;
    QByteArray salt, hash;
    decodePart(stored.mid(2, kSaltChars), kSaltBytes, &salt);
    decodePart(stored.mid(2 + kSaltChars, kHashChars), kHashBytes, &hash);
    return constantTimeEqual(derive(typed, salt, cost), hash) ? PasswordCheck::Matches : PasswordCheck::Wrong;
}

}  // namespace vyx
