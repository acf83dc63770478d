/*
 * Reads the first line of a page file and turns its hexadecimal text into bytes. CzytajStronePliku
 * bounds the read and reports file errors, then StronaZLinii checks the line strictly and converts
 * it. Both leave the caller's page untouched on failure and put the reason in `blad`.
 */
#include "vyx/comm/logs/PageFileLine.h"

#include <QCoreApplication>
#include <QFile>

namespace vyx {

namespace {

int cyfraHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

bool StronaZLinii(const QByteArray& wejscie, int bajty, QByteArray& strona, QString& blad)
{
    // Endings are stripped from the outside in: line feed, carriage return, then one blank. Just
    // one of each goes, so a second trailing blank survives and is refused in the loop below,
    // where no digits follow it.
    QByteArray linia = wejscie;
    if (linia.endsWith('\n'))
        linia.chop(1);
    if (linia.endsWith('\r'))
        linia.chop(1);
    if (linia.endsWith(' '))
        linia.chop(1);  // the writer's blank after the last value
    if (linia.isEmpty()) {
        blad = QCoreApplication::translate("vyx::PlikStrony", "пустая строка");
        return false;
    }
    const qsizetype nul = linia.indexOf('\0');
    if (nul >= 0) {
        blad = QCoreApplication::translate("vyx::PlikStrony", "байт NUL в позиции %1").arg(nul + 1);
        return false;
    }
    QByteArray wynik;
    wynik.reserve(bajty);
    qsizetype i = 0;
    while (i < linia.size()) {
        // The first value has no separator before it; each later one needs exactly one blank. "0A
        // 1F" gives the bytes 10 and 31, while "0A1F" is refused at position 3, counted from 1.
        if (wynik.size() > 0) {
            if (linia[i] != ' ') {
                blad = QCoreApplication::translate("vyx::PlikStrony", "ожидался пробел в позиции %1").arg(i + 1);
                return false;
            }
            ++i;
        }
        // The bounds tests turn a line cut in the middle of a value into -1, the same result as a
        // bad digit.
        const int wysoka = i < linia.size() ? cyfraHex(linia[i]) : -1;
        const int niska = i + 1 < linia.size() ? cyfraHex(linia[i + 1]) : -1;
        if (wysoka < 0 || niska < 0) {
            blad = QCoreApplication::translate("vyx::PlikStrony", "ожидались две шестнадцатеричные цифры в позиции %1")
                       .arg(i + 1);
            return false;
        }
        wynik.append(char(wysoka * 16 + niska));
        i += 2;
    }
    if (wynik.size() != bajty) {
        blad = QCoreApplication::translate("vyx::PlikStrony", "%1 байт вместо %2").arg(wynik.size()).arg(bajty);
        return false;
    }
    strona = wynik;
    return true;
}

bool CzytajStronePliku(const QString& sciezka, int bajty, QByteArray& strona, QString& blad)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) {
        blad = f.errorString();
        return false;
    }
    // A line longer than a page with a few blanks more is refused without reading it all.
    const qint64 najdluzsza = qint64(bajty) * 3 + 4;
    // A regular line takes at most 3 * bajty + 2 bytes with its blanks and CR LF, so 1024 bytes
    // need 3074 and the limit is 3076. Asking for one byte beyond the limit is what shows that a
    // line is too long.
    const QByteArray linia = f.readLine(najdluzsza + 1);
    if (linia.size() > najdluzsza) {
        blad = QCoreApplication::translate("vyx::PlikStrony", "строка длиннее страницы из %1 байт").arg(bajty);
        return false;
    }
    if (f.error() != QFileDevice::NoError) {
        blad = f.errorString();
        return false;
    }
    return StronaZLinii(linia, bajty, strona, blad);
}

}  // namespace vyx
