/*
 * Turns an array of SETUP values into the text rows of a grid and back, and lists where two such
 * arrays differ. Rows count from 1 and array positions from 0, and the F number of a row depends
 * on the device type. No state is kept here: the caller passes the type and values each time.
 */
#include "vyx/config/controllers/pages/SetupGrid.h"

#include "vyx/core/catalog/DeviceCatalogue.h"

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
    // Row 1 is F01 for the types listed above and F00 for the others.
    return NumerujeOdF01(typ) ? wiersz : wiersz - 1;
}

QString EtykietaFunkcjiSetup(const QString& typ, int wiersz)
{
    return QString::asprintf(" F%2.2d", NumerFunkcjiWiersza(typ, wiersz));
}

QString TekstWartosciSetup(qint32 wartosc)
{
    // 25 becomes five spaces, "25" and a closing space.
    return QString::asprintf("%7.1d ", int(wartosc));
}

QList<WierszSiatkiSetup> WierszeSiatkiSetup(const QString& typ, const WartosciSetup& w)
{
    // A negative count gives no rows, and a count beyond the array is cut to its size.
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
    // Filled as a copy so that a bad cell leaves w untouched: "5", "", "x" returns 2 and drops the
    // 5 as well. A blank cell keeps the old value.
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

}  // namespace vyx
