#include "vyx/config/technology/Tks2100Record.h"

#include "common/bus/ByteToolkit.h"
#include "vyx/config/technology/TechnologyRecord.h"

namespace vyx {

RekordTks2100::RekordTks2100()
    : obraz_(kRozmiar, '\0')
{
}

bool RekordTks2100::ustawObraz(const QByteArray& bajty)
{
    if (bajty.size() != kRozmiar)
        return false;
    obraz_ = bajty;
    return true;
}

void RekordTks2100::wyzeruj()
{
    obraz_.fill('\0', kRozmiar);
}

QByteArray RekordTks2100::slot(int n) const
{
    return obraz_.mid(kRozmiarSlotu * (n - 1), kRozmiarSlotu);
}

bool RekordTks2100::ustawSlot(int n, const QByteArray& bajty)
{
    if (n < 1 || n > kSloty || bajty.size() != kRozmiarSlotu)
        return false;
    obraz_.replace(kRozmiarSlotu * (n - 1), kRozmiarSlotu, bajty);
    return true;
}

QString RekordTks2100::nazwaProgramu(int n) const
{
    return nazwaZRekordu(bus::getShortString(obraz_, kRozmiarSlotu * (n - 1), kNazwaMaks));
}

void RekordTks2100::ustawNazweProgramu(int n, const QString& nazwa)
{
    bus::putShortString(obraz_, kRozmiarSlotu * (n - 1), kNazwaMaks, nazwaDoRekordu(nazwa, kNazwaMaks));
}

}  // namespace vyx
