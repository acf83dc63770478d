/*
 * Scrambles a password by turning characters within their own set, and turns it back. The first
 * character of the result carries the turning amount and the padding mark, so decoding needs
 * nothing but the text itself. Encoder and decoder share przesuniecie, the two sets and the length
 * constants; changing any of these makes texts already stored unreadable. The hexadecimal pair
 * wraps the same scramble for a database column and refuses what would not fit.
 */
#include "vyx/core/mail/MailPassword.h"

#include <atomic>

#include <QCoreApplication>
#include <QRandomGenerator>

namespace vyx {

namespace {

constexpr int kDlugoscPola = 40;  // characters after the first for passwords up to 40
// Twice this must not exceed kAscii.rozmiar: places 0 to 46 mean unpadded and 47 to 93 padded,
// which uses up all 94.
constexpr int kKroki = 47;        // turning amounts; first characters from 47 on: padded

// The sets characters are turned in: printable ASCII without the blank, and А..я.
struct Zbior {
    char16_t pierwszy;
    int rozmiar;
};
constexpr Zbior kAscii{0x21, 94};
constexpr Zbior kCyrylica{0x0410, 64};

const Zbior* zbiorZnaku(QChar c)
{
    for (const Zbior* z : {&kAscii, &kCyrylica})
        if (c.unicode() >= z->pierwszy && c.unicode() < z->pierwszy + z->rozmiar)
            return z;
    return nullptr;
}

// The % of C++ keeps the sign of a, so the negative turns of decoding need the second step: -92 %
// 94 is -92, and this gives 2.
int modulo(int a, int n)
{
    return ((a % n) + n) % n;
}

QChar obroc(QChar c, int o)
{
    const Zbior* z = zbiorZnaku(c);
    if (!z)
        return c;
    return QChar(char16_t(z->pierwszy + modulo(c.unicode() - z->pierwszy + o, z->rozmiar)));
}

QChar znakAscii(int i)
{
    return QChar(char16_t(kAscii.pierwszy + modulo(i, kAscii.rozmiar)));
}

int przesuniecie(int klucz, int pozycja)
{
    return klucz + 3 * pozycja;
}

}  // namespace

QString ZakodujHaslo(const QString& haslo, const std::function<quint32()>& losowa)
{
    const int n = int(haslo.size());
    const bool dopelnione = n < kDlugoscPola;
    // The first number drawn must be the turning amount; the overload below relies on that order.
    const int klucz = int(losowa() % kKroki);
    QString wynik;
    wynik.reserve(std::max(n, kDlugoscPola) + 1);
    // Example: klucz 5 and the password "AB" give place 52, 'U'; then A turned by 5 is F and B
    // turned by 8 is J; the last character holds 2 + 122 = 124, which is place 30, '?'.
    wynik += znakAscii(klucz + (dopelnione ? kKroki : 0));
    for (int i = 0; i < n; ++i)
        wynik += obroc(haslo.at(i), przesuniecie(klucz, i));
    if (dopelnione) {
        for (int i = n; i < kDlugoscPola - 1; ++i)
            wynik += znakAscii(int(losowa() % quint32(kAscii.rozmiar)));
        wynik += znakAscii(n + przesuniecie(klucz, kDlugoscPola - 1));
    }
    return wynik;
}

QString ZakodujHaslo(const QString& haslo)
{
    static std::atomic<quint32> poprzedni{0};
    // A step of 1 to 46 modulo 47 cannot lead back to the same amount: 40 with a step of 10 gives
    // 3.
    const quint32 zmiana = 1 + QRandomGenerator::global()->bounded(quint32(kKroki - 1));
    bool pierwszy = true;
    return ZakodujHaslo(haslo, [&]() -> quint32 {
        if (!pierwszy)
            return QRandomGenerator::global()->generate();
        pierwszy = false;
        // The first number gives the turning amount: never the previous one.
        quint32 stary = poprzedni.load();
        quint32 nowy;
        // A failed exchange reloads stary, so the next round starts from the amount another thread
        // has just stored.
        do {
            nowy = (stary + zmiana) % kKroki;
        } while (!poprzedni.compare_exchange_weak(stary, nowy));
        return nowy;
    });
}

std::optional<QString> OdkodujHaslo(const QString& zakodowane)
{
    if (zakodowane.isEmpty() || zbiorZnaku(zakodowane.at(0)) != &kAscii)
        return std::nullopt;
    const int pierwszy = zakodowane.at(0).unicode() - kAscii.pierwszy;
    if (pierwszy >= 2 * kKroki)
        return std::nullopt;
    const bool dopelnione = pierwszy >= kKroki;
    const int klucz = pierwszy % kKroki;
    const QString pole = zakodowane.mid(1);
    int n = int(pole.size());
    if (dopelnione) {
        if (n != kDlugoscPola || zbiorZnaku(pole.back()) != &kAscii)
            return std::nullopt;
        // Undoes the length character: with klucz 5, place 30 less 122 is -92, which wraps to a
        // length of 2.
        n = modulo(pole.back().unicode() - kAscii.pierwszy - przesuniecie(klucz, kDlugoscPola - 1), kAscii.rozmiar);
        if (n >= kDlugoscPola)
            return std::nullopt;
    } else if (n < kDlugoscPola) {
        return std::nullopt;
    }
    QString haslo;
    haslo.reserve(n);
    for (int i = 0; i < n; ++i)
        haslo += obroc(pole.at(i), -przesuniecie(klucz, i));
    return haslo;
}

namespace {

bool poza8Bit(const QString& tekst)
{
    for (QChar c : tekst)
        if (c.unicode() > 0xFF)
            return true;
    return false;
}

}  // namespace

QString BladHaslaDoZapisu(const QString& haslo, int cyfry)
{
    // The scramble keeps each character within its own set, so a Latin-1 password gives a
    // Latin-1 scramble of n + 1 characters (at least 41).
    if (poza8Bit(haslo))
        return QCoreApplication::translate("vyx::TFormFtp", "Hasło może zawierać tylko znaki łacińskie.");
    // Two digits a character, counting the leading one: 100 digits hold a scramble of 50
    // characters, so a password of 49.
    if (2 * std::max<qsizetype>(kDlugoscPola + 1, haslo.size() + 1) > cyfry)
        return QCoreApplication::translate("vyx::TFormFtp", "Hasło może mieć najwyżej %1 znaków.").arg(cyfry / 2 - 1);
    return {};
}

QString ZakodujHasloHex(const QString& haslo, int cyfry)
{
    if (!BladHaslaDoZapisu(haslo, cyfry).isEmpty())
        return {};
    const QString zakodowane = ZakodujHaslo(haslo);
    if (poza8Bit(zakodowane))
        return {};
    QString hex;
    hex.reserve(2 * zakodowane.size());
    for (QChar c : zakodowane)
        hex += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return hex;
}

std::optional<QString> OdkodujHasloHex(const QString& zapisane)
{
    if (zapisane.size() % 2 != 0)
        return std::nullopt;
    QString zakodowane;
    zakodowane.reserve(zapisane.size() / 2);
    for (qsizetype i = 0; i < zapisane.size(); i += 2) {
        bool ok = false;
        const QStringView para = QStringView(zapisane).mid(i, 2);
        // toUInt would also accept a sign or a blank, so a pair such as "+5" is refused here
        // first.
        if (!para.front().isLetterOrNumber() || !para.back().isLetterOrNumber())
            return std::nullopt;
        const uint kod = para.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        zakodowane += QChar(char16_t(kod));
    }
    return OdkodujHaslo(zakodowane);
}

}  // namespace vyx
