/*
 * Converts raw reply bytes into dates, numbers and texts for the current-value decoders, and digit
 * text back into bytes. The functions keep no state; CzytajListeIdentyfikatorow alone works on a
 * cursor owned by its caller, and it uses BajtyNaCyfry for each identifier.
 */
#include "vyx/comm/readings/DekoderyCPL.h"

#include "common/bus/ByteToolkit.h"

namespace vyx {

namespace {

// Room for eight identifiers of 16 digits.
constexpr int kDlugoscIdentyfikatora = 128;

}  // namespace

QDateTime DataZBajtow(const QByteArray& b, int off)
{
    const QDate data(2000 + bus::getU8(b, off), bus::getU8(b, off + 1), bus::getU8(b, off + 2));
    const QTime czas(bus::getU8(b, off + 3), bus::getU8(b, off + 4), bus::getU8(b, off + 5));
    if (!data.isValid() || !czas.isValid())
        return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    return QDateTime(data, czas);
}

// The sign bit is separate from the magnitude, so this is not two's complement: low 0x0A with high
// 0x80 gives -1.0.
float WartoscZeZnakiem(quint8 niski, quint8 wysoki)
{
    const int wartosc = (wysoki & 0x7F) * 256 + niski;
    return static_cast<float>((wysoki & 0x80) ? -wartosc : wartosc) / 10.0f;
}

QString BajtyNaCyfry(const QByteArray& b, int off, int ile)
{
    if (ile <= 0 || bus::getU8(b, off) == 0xFF)
        return {};
    QString tekst;
    for (int i = 0; i < ile; ++i) {
        const quint8 bajt = bus::getU8(b, off + i);
        // A nibble above 9 adds two characters: 0x1A gives "110".
        tekst += QString::number(bajt >> 4) + QString::number(bajt & 0x0F);
    }
    return tekst;
}

QByteArray CyfryNaBajty(const QString& cyfry)
{
    QByteArray bajty;
    for (int i = 0; i < cyfry.size(); i += 2) {
        const QChar pierwsza = cyfry.at(i);
        const QChar druga = i + 1 < cyfry.size() ? cyfry.at(i + 1) : QChar('0');
        const bool cyfrowe
            = pierwsza >= QChar('0') && pierwsza <= QChar('9') && druga >= QChar('0') && druga <= QChar('9');
        // A bad pair still takes its byte, so later pairs keep their positions; "123" gives 0x12,
        // 0x30.
        bajty.append(cyfrowe ? char((pierwsza.unicode() - '0') * 16 + (druga.unicode() - '0')) : '\0');
    }
    return bajty;
}

QString BajtyNaTekst(const QByteArray& b, int off, int ile, text::CodePage strona)
{
    QByteArray bajty;
    for (int i = 0; i < ile; ++i) {
        const quint8 bajt = bus::getU8(b, off + i);
        if (bajt > 31)
            bajty += char(bajt);
    }
    return text::decode(strona, bajty);
}

quint16 PoleBitowe(const QByteArray& b, int off, int pomin, int ileBitow)
{
    if (ileBitow <= 0 || ileBitow > 16 || pomin < 0 || pomin > 15)
        return 0;
    // The cast drops the bits shifted out on the left: 0xABCD with 4 skipped and 8 taken becomes
    // 0xBCD0, then 0xBC.
    const quint16 slowo = static_cast<quint16>(bus::getU16Be(b, off) << pomin);
    return static_cast<quint16>(slowo >> (16 - ileBitow));
}

void CzytajListeIdentyfikatorow(QString& cel, int& pozycja, const QByteArray& obszar)
{
    const int ile = bus::getU8(obszar, pozycja + 2);
    for (int i = 0; i < ile; ++i) {
        const int poczatek = pozycja + 3 + i * 8;
        if (poczatek + 8 > obszar.size())
            break;
        cel += BajtyNaCyfry(obszar, poczatek, 8);
    }
    cel.truncate(kDlugoscIdentyfikatora);
    // The count sits 2 past the cursor, so two identifiers read from cursor 0 fill bytes 3 to 18
    // and the cursor becomes 17, which puts the next count at 19. The full count is used even when
    // the loop stopped early.
    pozycja += ile * 8 + 1;
}

}  // namespace vyx
