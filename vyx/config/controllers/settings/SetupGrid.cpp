/*
 * Maps the SETUP value block to the rows of the grid and back, and compares or checks the values
 * by the same mapping. PozycjaWiersza and PierwszaPozycjaSetup decide which block position a row
 * stands for; display, reading back, differences and limit checks all rest on them, so a change
 * there moves them together. Rows count from 1 while the lists count from 0, hence the i + 1 in
 * the calls. Nothing is kept between calls.
 */
#include "vyx/config/controllers/settings/SetupGrid.h"

#include "vyx/comm/commands/SetupSterownika.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/SetupParameterTable.h"

namespace vyx {

QString TypSetup(const QString& typ)
{
    return TypZastepczyVQ(typ, kTypeHls500);
}

int PierwszaPozycjaSetup(const QString& typ)
{
    return setupRowsFromPositionOne(typ) ? 1 : 0;
}

int PozycjaWiersza(const QString& typ, int wiersz)
{
    return wiersz - 1 + PierwszaPozycjaSetup(typ);
}

int LiczbaFunkcjiSetup(const QString& typ)
{
    // A type starting at position 1 gets at most 99 rows, so its last row shows position 99 and
    // stays inside the block.
    return qMin(LiczbaWierszySiatkiSetup(typ), TSterownikUstawienia::kLiczbaSetup - PierwszaPozycjaSetup(typ));
}

int NumerFunkcjiWiersza(const QString& typ, int wiersz)
{
    // Number and position are separate choices. Row 5 is F05 at position 5 for a type starting at
    // position 1, F05 at position 4 for one merely numbered from F01, and F04 at position 4
    // otherwise.
    return numbersSetupFromF01(typ) || setupRowsFromPositionOne(typ) ? wiersz : wiersz - 1;
}

QString EtykietaFunkcjiSetup(const QString& typ, int wiersz)
{
    return QString::asprintf(" F%2.2d", NumerFunkcjiWiersza(typ, wiersz));
}

QString TekstWartosciSetup(qint32 wartosc)
{
    return QString::asprintf("%7.1d ", int(wartosc));
}

QList<WierszSiatkiSetup> WierszeSiatkiSetup(const QString& typ, const WartosciSetup& w)
{
    // The lower bound of 0 keeps a negative count from reaching the loop. Names below are looked
    // up by r - 1, the function index, which does not shift with the first position as the values
    // do.
    const int n = qBound(0, LiczbaFunkcjiSetup(typ), int(w.size()));
    // The names of the catalogue row the count comes from.
    const int wierszKatalogu = IndeksUrzadzenia(TypSetup(typ));
    QList<WierszSiatkiSetup> wiersze;
    for (int r = 1; r <= n; ++r)
        wiersze << WierszSiatkiSetup{EtykietaFunkcjiSetup(typ, r),
                                     wierszKatalogu < 0 ? QString() : NazwaParametruSetup(wierszKatalogu, r - 1),
                                     TekstWartosciSetup(w[size_t(PozycjaWiersza(typ, r))])};
    return wiersze;
}

// Works on a copy so that a bad cell leaves `w` untouched. For a type starting at position 1, cell
// 0 goes to position 1 and position 0 keeps its value.
std::optional<int> WezWartosciZSiatki(const QString& typ, const QStringList& komorki, WartosciSetup& w)
{
    WartosciSetup nowe = w;
    const int pierwsza = PierwszaPozycjaSetup(typ);
    for (int i = 0; i < komorki.size() && i + pierwsza < int(nowe.size()); ++i) {
        const QString tekst = komorki[i].trimmed();
        if (tekst.isEmpty())
            continue;
        bool ok = false;
        const int v = tekst.toInt(&ok);
        if (!ok)
            return i;
        nowe[size_t(i + pierwsza)] = v;
    }
    w = nowe;
    return std::nullopt;
}

QList<RoznicaSetup> RozniceSetup(const QString& typ, const QStringList& nazwy, const WartosciSetup& pc,
                                 const WartosciSetup& sterownik)
{
    QList<RoznicaSetup> roznice;
    for (int i = 0; i < nazwy.size(); ++i) {
        const size_t p = size_t(PozycjaWiersza(typ, i + 1));
        // Rows beyond the block are left out; the test on `p` covers both arrays, as they have the
        // same fixed size.
        if (p < pc.size() && pc[p] != sterownik[p])
            roznice << RoznicaSetup{nazwy[i], NumerFunkcjiWiersza(typ, i + 1), sterownik[p], pc[p]};
    }
    return roznice;
}

QList<WartoscSetupPozaZakresem> WartosciSetupPozaZakresem(const QString& typ, const WartosciSetup& w,
                                                          const WartosciSetup* odczytane)
{
    constexpr int kWersja = 99;
    const int wierszKatalogu = IndeksUrzadzenia(TypSetup(typ));
    const int n = LiczbaFunkcjiSetup(typ);
    // Every SETUP send of the HLS family writes 0 at position 0, whatever the copy holds.
    const bool zeroNaPierwszej = isHlsFamily(typ);
    // The positions a read of the type does not bring are read back right before a send
    // and go out as the controller holds them.
    const int nieodczytane = PierwszyNieodczytanySetup(TypSetup(typ));
    QList<WartoscSetupPozaZakresem> poza;
    if (wierszKatalogu < 0)
        return poza;
    for (int i = 0; i < n; ++i) {
        const int pozycja = PozycjaWiersza(typ, i + 1);
        // Needs no bounds check: LiczbaFunkcjiSetup has already limited n so that the position
        // stays below 100.
        const qint32 v = w[size_t(pozycja)];
        if (pozycja == kWersja || pozycja >= nieodczytane || (pozycja == 0 && zeroNaPierwszej)
            || (odczytane && (*odczytane)[size_t(pozycja)] == v))
            continue;
        int opcje = 0;
        const ParametrSetup* zakres = nullptr;
        // Table rows are matched by function index i, not by block position. Hidden options count
        // like visible ones, and the first range row found takes precedence over options: three
        // option rows alone allow 0..2, but with a range row its limits apply.
        for (const ParametrSetup& p : WierszeParametrowSetup()) {
            if (p.indeksUrzadzenia != wierszKatalogu || p.funkcja != i)
                continue;
            if (p.rodzaj == kOpcja || p.rodzaj == kOpcjaUkryta)
                ++opcje;
            else if (!zakres)
                zakres = &p;
        }
        if (!zakres && opcje == 0)
            continue;
        const int minimum = zakres ? zakres->minimum : 0;
        // A range row of 0..0 stands for 0..255, as in the edit dialog.
        const int maksimum = !zakres                        ? opcje - 1
            : zakres->minimum == 0 && zakres->maksimum == 0 ? 255
                                                            : zakres->maksimum;
        // Both limits are allowed values: with four options 3 passes and 4 is listed. The loop
        // goes on after a hit, so the caller gets the full list.
        if (v < minimum || v > maksimum)
            poza << WartoscSetupPozaZakresem{pozycja, EtykietaFunkcjiSetup(typ, i + 1), v, minimum, maksimum};
    }
    return poza;
}

}  // namespace vyx
