/*
 * Copies the programs of a controller one by one into the record and stores each name in the
 * database as soon as its program has arrived. The loop stops at the first failed transfer, while
 * a refused name is only noted.
 */
#include "vyx/config/technology/TksProgramNames.h"

#include "vyx/comm/commands/ProgramTks.h"
#include "vyx/config/technology/LinkCall.h"
#include "vyx/config/technology/Tks2100Program.h"
#include "vyx/config/technology/Tks2100Record.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1NazwyZapis.h"

namespace vyx {

namespace NazwyProgramowTks {

namespace {
constexpr int kBladOdczytu = -1;
}

QString CzasSzacowany(const QVariant& minuty)
{
    // 135 minutes become "2:15"; a value that is no number counts as 0 and gives "0:00".
    const int m = minuty.toInt();
    return QString::asprintf("%d:%2.2d", m / 60, m % 60);
}

}  // namespace NazwyProgramowTks

bool ZapiszNazweProgramuTks(Tdm1& dm, qint32 idLogger, int n, const QString& nazwa, QString* blad)
{
    bool istnieje = false;
    try {
        // The row lookup may throw, and this form answers with false and the reason instead.
        istnieje = NazwyProgramowTks::jestWiersz(dm, idLogger, n);
    } catch (const std::exception& e) {
        if (blad)
            *blad = QString::fromUtf8(e.what());
        return false;
    }
    return Tdm1NazwyZapis(dm).ZapiszNazweProgramuProsta(idLogger, n, nazwa, istnieje, blad);
}

QString ZapiszNazweProgramuTks(db::Transaction& t, Tdm1& dm, qint32 idLogger, int n, const QString& nazwa)
{
    return Tdm1NazwyZapis(dm).ZapiszNazweProgramuProsta(t, idLogger, n, nazwa,
                                                        NazwyProgramowTks::jestWiersz(t, idLogger, n));
}

int OdczytProgramowTks2100::czytaj(QString* blad) const
{
    if (!kom || !dm || !rekord)
        return NazwyProgramowTks::kBladOdczytu;
    for (int n = 1; n <= NazwyProgramowTks::kProgramyTks2100; ++n) {
        if (zdarzenia)
            zdarzenia();
        TksProgram p;
        Tks2100Program slot(rekord->slot(n));
        // The transfer starts from the slot's present content, so bytes it does not carry stay as
        // the record had them.
        p = slot.doSterownika();
        const int wynik = WywolajNaLaczu(naLaczu, [&] { return CzytajProgramSterownika(*kom, p, n, adres, param); });
        if (wynik != 0)
            return wynik;
        slot.zSterownika(p);
        rekord->ustawSlot(n, slot.bajty());
        QString b;
        if (zapiszNazwe)
            zapiszNazwe(n, slot.nazwa(), &b);
        else
            ZapiszNazweProgramuTks(*dm, idLogger, n, slot.nazwa(), &b);
        // The first refusal is kept and later ones do not overwrite it, so the caller passes an
        // empty string.
        if (!b.isEmpty() && blad && blad->isEmpty())
            *blad = b;
        if (postep)
            postep();
    }
    return 0;
}

}  // namespace vyx
