/*
 * Keeps the whole record as one byte array and computes each program's place from its number, so
 * program 2 starts at byte 817 and program 55 at byte 44,118.
 */
#include "vyx/config/technology/Tks2100Record.h"

#include "common/bus/ByteToolkit.h"
#include "vyx/config/technology/NameCodePage.h"
#include "vyx/config/technology/TechnologyRecord.h"

namespace vyx {

Tks2100Record::Tks2100Record()
    : obraz_(kRozmiar, '\0')
{
}

bool Tks2100Record::ustawObraz(const QByteArray& bajty)
{
    if (bajty.size() != kRozmiar)
        return false;
    obraz_ = bajty;
    return true;
}

void Tks2100Record::wyzeruj()
{
    obraz_.fill('\0', kRozmiar);
}

QByteArray Tks2100Record::slot(int n) const
{
    return obraz_.mid(kRozmiarSlotu * (n - 1), kRozmiarSlotu);
}

bool Tks2100Record::ustawSlot(int n, const QByteArray& bajty)
{
    // QByteArray::replace() would let the array grow or shrink with the new bytes, and a slot of
    // another size would shift the programs after it.
    if (n < 1 || n > kSloty || bajty.size() != kRozmiarSlotu)
        return false;
    obraz_.replace(kRozmiarSlotu * (n - 1), kRozmiarSlotu, bajty);
    return true;
}

QString Tks2100Record::nazwaProgramu(int n) const
{
    return text::nazwaZAnsi(kStronaTks2100, bus::getShortString(obraz_, kRozmiarSlotu * (n - 1), kNazwaMaks));
}

void Tks2100Record::ustawNazweProgramu(int n, const QString& nazwa)
{
    // The name is cut before it is encoded.
    bus::putShortString(obraz_, kRozmiarSlotu * (n - 1), kNazwaMaks,
                        text::nazwaDoAnsi(kStronaTks2100, nazwa.left(kNazwaMaks)));
}

}  // namespace vyx
