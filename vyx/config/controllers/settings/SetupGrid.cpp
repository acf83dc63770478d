#include "vyx/config/controllers/settings/SetupGrid.h"

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/SetupParameterTable.h"

namespace vyx {

QString TypSetup(const QString& typ)
{
    return TypZastepczyVQ(typ, kTypeHls500);
}

int LiczbaFunkcjiSetup(const QString& typ)
{
    return LiczbaWierszySiatkiSetup(typ);
}

bool NumerujeOdF01(const QString& typ)
{
    return isOneOf(
        typ,
        {kTypeQvex700, kTypeVrl500, kTypeZiz500, kTypeHls500, kTypeHls2000, kTypeQvx1000, kTypeHlsmas, kTypeVq026});
}

int NumerFunkcjiWiersza(const QString& typ, int wiersz)
{
    return NumerujeOdF01(typ) ? wiersz : wiersz - 1;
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
    const int n = qBound(0, LiczbaFunkcjiSetup(typ), int(w.size()));
    // The names of the catalogue row the count comes from.
    const int wierszKatalogu = IndeksUrzadzenia(TypSetup(typ));
    QList<WierszSiatkiSetup> wiersze;
    for (int r = 1; r <= n; ++r)
        wiersze << WierszSiatkiSetup{EtykietaFunkcjiSetup(typ, r),
                                     wierszKatalogu < 0 ? QString() : NazwaParametruSetup(wierszKatalogu, r - 1),
                                     TekstWartosciSetup(w[size_t(r - 1)])};
    return wiersze;
}

std::optional<int> WezWartosciZSiatki(const QStringList& komorki, WartosciSetup& w)
{
    WartosciSetup nowe = w;
    for (int i = 0; i < komorki.size() && i < int(nowe.size()); ++i) {
        const QString tekst = komorki[i].trimmed();
        if (tekst.isEmpty())
            continue;
        bool ok = false;
        const int v = tekst.toInt(&ok);
        if (!ok)
            return i;
        nowe[size_t(i)] = v;
    }
    w = nowe;
    return std::nullopt;
}

QList<RoznicaSetup> RozniceSetup(const QString& typ, const QStringList& nazwy, const WartosciSetup& pc,
                                 const WartosciSetup& sterownik)
{
    QList<RoznicaSetup> roznice;
    for (int i = 0; i < nazwy.size() && i < int(pc.size()); ++i)
        if (pc[size_t(i)] != sterownik[size_t(i)])
            roznice << RoznicaSetup{nazwy[i], NumerFunkcjiWiersza(typ, i + 1), sterownik[size_t(i)], pc[size_t(i)]};
    return roznice;
}

QList<WartoscSetupPozaZakresem> WartosciSetupPozaZakresem(const QString& typ, const WartosciSetup& w)
{
    constexpr int kWersja = 99;
    const int wierszKatalogu = IndeksUrzadzenia(TypSetup(typ));
    const int n = qBound(0, LiczbaFunkcjiSetup(typ), int(w.size()));
    QList<WartoscSetupPozaZakresem> poza;
    if (wierszKatalogu < 0)
        return poza;
    for (int i = 0; i < n; ++i) {
        if (i == kWersja)
            continue;
        int opcje = 0;
        const ParametrSetup* zakres = nullptr;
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
        const qint32 v = w[size_t(i)];
        if (v < minimum || v > maksimum)
            poza << WartoscSetupPozaZakresem{i, EtykietaFunkcjiSetup(typ, i + 1), v, minimum, maksimum};
    }
    return poza;
}

}  // namespace vyx
