/*
 * Turns the entries of the process filter into SQL lines plus bound parameter values, then runs
 * them on a ProcessList. zapytanieFiltru starts from the first line of the list's default query,
 * adds conditions that begin with AND, and closes with the ORDER BY line; zastosujFiltr hands the
 * result to the list. Keep the ORDER BY line last, since the list's sorting replaces the last line
 * of its SQL.
 */
#include "vyx/core/history/ProcessFilter.h"

#include "vyx/core/history/ProcessList.h"

namespace vyx {

std::array<QString, 8> wzorceKodu(const QString& kod)
{
    std::array<QString, 8> w;
    for (int k = 1; k <= 8; ++k) {
        QString p = kod;
        // Each "_" matches exactly one character, so the padding fixes where the part starts:
        // "ABC" with k = 2 becomes 16 "_", ABC, 13 "_" and "%", found only at characters 17 to 19.
        while (p.size() < 16)
            p += QLatin1Char('_');
        if (k >= 2)
            while (p.size() < 16 * k)
                p.prepend(QLatin1Char('_'));
        w[k - 1] = p + QLatin1Char('%');
    }
    return w;
}

QString wzorZTekstu(const QString& tekst)
{
    QString w = tekst;
    w.replace(QLatin1Char('X'), QLatin1Char('_'));
    w.replace(QLatin1Char('x'), QLatin1Char('_'));
    return w;
}

namespace {

// DodajWarunekIdKEV: identifier n holds one of the codes (or the typed pattern) in one of
// its 8 parts.
void dodajWarunekIdKev(ZapytanieFiltru& z, int n, const QString& tekst, const KodyProduktuFn& kodyProduktu)
{
    QStringList kody = kodyProduktu ? kodyProduktu(n, tekst) : QStringList();
    // No code came back: the typed text itself is searched, so at least one pattern follows and
    // the brackets are never empty.
    if (kody.isEmpty())
        kody << wzorZTekstu(tekst);
    QStringList linie{QStringLiteral("AND (")};
    for (int m = 0; m < kody.size(); ++m) {
        const auto wzorce = wzorceKodu(kody[m]);
        for (int k = 1; k <= 8; ++k) {
            // KOD3_2_5 is identifier 3, second code, part 5; the three numbers keep the names
            // distinct when several identifiers are filtered.
            const QString nazwa = QStringLiteral("KOD%1_%2_%3").arg(n).arg(m + 1).arg(k);
            linie << QStringLiteral("( ID%1 LIKE :%2 ) OR ").arg(n).arg(nazwa);
            z.parametry.insert(nazwa, wzorce[k - 1]);
        }
    }
    // Cuts the "OR " left over after the last term.
    linie.last().chop(3);
    linie << QStringLiteral(" ) ");
    z.linie << linie;
}

// DodajWarunkiRodzajow: a group per kind row with a value; any of the controller's 12
// identifier slots of that kind holds the value.
QString warunkiRodzajow(ZapytanieFiltru& z, const UstawieniaFiltru& u)
{
    const QString laczenie = u.lub ? QStringLiteral(" or ") : QStringLiteral(" and ");
    QStringList grupy;
    for (int n = 1; n <= 12; ++n) {
        const WarunekRodzaju& r = u.rodzaje[n - 1];
        const QString v = r.wartosc.trimmed();
        if (r.rodzaj == 0 || v.isEmpty())
            continue;
        const QString rodzaj = QStringLiteral("RODZAJ%1").arg(n);
        const QString wartosc = QStringLiteral("WARTOSC%1").arg(n);
        z.parametry.insert(rodzaj, r.rodzaj);
        z.parametry.insert(wartosc, v);
        QStringList wyrazy;
        // arg(i) fills both %1 places first; the kind and value parameters are then shared by all
        // 12 terms of the group.
        for (int i = 1; i <= 12; ++i)
            wyrazy << QStringLiteral(" (d.ID_NAGLOWEK%1=:%2 and c.ID%1=:%3) ").arg(i).arg(rodzaj, wartosc);
        grupy << QStringLiteral(" (") + wyrazy.join(QStringLiteral(" or ")) + QStringLiteral(" ) ");
    }
    // Empty when no row counts, so no bare "and ()" reaches the SQL.
    return grupy.isEmpty() ? QString() : QStringLiteral(" and (") + grupy.join(laczenie) + QStringLiteral(")");
}

}  // namespace

ZapytanieFiltru zapytanieFiltru(const UstawieniaFiltru& u, const KodyProduktuFn& kodyProduktu)
{
    ZapytanieFiltru z;
    z.linie << domyslneZapytanieProcesow().first();
    QStringList warunki;
    if (u.zakres) {
        warunki << QStringLiteral(" (C.START_DT >= :DATE1)AND(C.START_DT<=:DATE2)");
        z.parametry.insert(QStringLiteral("DATE1"), u.date1);
        z.parametry.insert(QStringLiteral("DATE2"), u.date2);
    }
    if (u.program) {
        warunki << QStringLiteral(" (C.PROGRAM_NR = :PROGRAM_NR)");
        z.parametry.insert(QStringLiteral("PROGRAM_NR"), u.numerProgramu);
    }
    if (u.numery) {
        warunki << QStringLiteral(" (C.ID_PROCES >= :P1) AND (C.ID_PROCES <= :P2)");
        z.parametry.insert(QStringLiteral("P1"), u.nr1);
        z.parametry.insert(QStringLiteral("P2"), u.nr2);
    }
    if (u.idSterownika > 0) {
        warunki << QStringLiteral("(C.ID_LOGGER=:ID_LOGGER)");
        z.parametry.insert(QStringLiteral("ID_LOGGER"), u.idSterownika);
    }
    // -1 sets no condition, while operator number 0 still sets one.
    if (u.opcje && u.stronaKev && u.idOperatora >= 0) {
        warunki << QStringLiteral("(C.OPERATOR=:OPERATOR)");
        z.parametry.insert(QStringLiteral("OPERATOR"), u.idOperatora);
    }
    for (const QString& w : std::as_const(warunki))
        z.linie << QStringLiteral("AND ") + w;
    if (u.opcje) {
        if (u.stronaKev) {
            for (int n = 1; n <= 8; ++n)
                if (!u.idKev[n - 1].isEmpty())
                    dodajWarunekIdKev(z, n, u.idKev[n - 1], kodyProduktu);
        } else {
            z.linie << warunkiRodzajow(z, u);
        }
    }
    z.linie << QStringLiteral(" ORDER BY C.START_DT ");
    return z;
}

bool zastosujFiltr(ProcessList& lista, const ZapytanieFiltru& z)
{
    // otworz returns at once for an open query, so the list must be closed before the new SQL can
    // be read.
    lista.IBQueryMain.close();
    lista.IBQueryMain.setSql(z.linie);
    for (auto it = z.parametry.begin(); it != z.parametry.end(); ++it)
        lista.IBQueryMain.setParam(it.key(), it.value());
    return lista.otworz();
}

}  // namespace vyx
