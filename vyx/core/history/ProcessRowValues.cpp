/*
 * Turns the stored fields, sample extremes and controller limits of a process into the calculated
 * columns and cell colours of its list row. obliczWiersz gets names and characteristic values
 * through the callbacks of ZrodlaWiersza, and wartosciK works such values out from the two
 * structures the reading functions fill. wygladKomorki relies on the alarms and minutes of a
 * finished row, so it comes after obliczWiersz.
 */
#include "vyx/core/history/ProcessRowValues.h"

#include <cmath>
#include <cstdlib>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {

// Delphi's rounding: a half goes to the even neighbour.
int zaokraglij(double v)
{
    // nearbyint follows the current rounding mode, which by default takes halves to even: 2.5
    // gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

}  // namespace

TWartosciK wartosciK(const LimityK& l, const AgregatyProbek& a, const QString& typ)
{
    TWartosciK r;
    // The third limits are brought to whole units before they meet HUMIDITY: a MAXK3 of 855
    // becomes 85.5 and rounds to 86, so 86 passes and 87 raises the alarm.
    const int mink3 = zaokraglij(l.MINK3 / 10.0);
    const int maxk3 = zaokraglij(l.MAXK3 / 10.0);
    const LogReaderFamily rodzina = deviceProfile(typ).logReader;
    r.faza = rodzina == LogReaderFamily::Rav120 ? a.mphase : 0;
    // The stored extreme is in tenths, so a p1 of 725 shows as 72.5. The type only picks which
    // extreme is shown; the alarms below look at both.
    r.k1 = (l.TYP_WARTOSCI1 == 0 ? a.p1 : a.p11) / 10.0;
    r.k2 = (l.TYP_WARTOSCI2 == 0 ? a.p2 : a.p21) / 10.0;
    const bool max3 = l.TYP_WARTOSCI3 == 0;
    if (rodzina == LogReaderFamily::Fyn120)
        r.k3 = (max3 ? a.p4 : a.p41) / 10.0;
    else if (rodzina == LogReaderFamily::Rav120)
        r.k3 = (max3 ? a.p3 : a.p31) / 10.0;
    else
        r.k3 = max3 ? a.p3 : a.p31;
    // A minimum violation replaces a maximum violation; the limits always apply to
    // TEMPERATURE, TEMP_BAR and HUMIDITY.
    if (a.p1 > -1000 && l.MAXK1 != 0 && a.p1 > l.MAXK1)
        r.alarm1 = 1;
    // Limits 1 and 2 are compared with the raw tenths, not with the display value. An extreme of
    // -1000 or lower is left out, and one equal to the limit raises nothing.
    if (a.p2 > -1000 && l.MAXK2 != 0 && a.p2 > l.MAXK2)
        r.alarm2 = 1;
    if (a.p3 > -1000 && maxk3 != 0 && a.p3 > maxk3)
        r.alarm3 = 1;
    if (a.p11 > -1000 && l.MINK1 != 0 && a.p11 < l.MINK1)
        r.alarm1 = 2;
    if (a.p21 > -1000 && l.MINK2 != 0 && a.p21 < l.MINK2)
        r.alarm2 = 2;
    if (a.p31 > -1000 && mink3 != 0 && a.p31 < mink3)
        r.alarm3 = 2;
    return r;
}

LimityK OdczytajLimityK(Tdm1& dm, int idLogger)
{
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select MINK1,MINK2,MINK3,MAXK1,MAXK2,MAXK3,TYP_WARTOSCI1,TYP_WARTOSCI2,TYP_WARTOSCI3 "
                                "from loggers where id_logger=:ID")});
    q.setParams({idLogger});
    q.open();
    LimityK l;
    if (!q.isEmpty()) {
        const auto v = [&](int i) { return q.field(i).toInt(); };  // NULL reads as 0
        // The values are taken by position, so the select list, this initialiser and the member
        // order of LimityK must change together.
        l = LimityK{v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8)};
    }
    return l;
}

AgregatyProbek OdczytajAgregatyProbek(Tdm1& dm, int idProces)
{
    db::Query p(dm.IBTransactionGet,
                {QStringLiteral("select min(TEMP_PLYTY) as p41,max(TEMP_PLYTY) as p4, min(TEMPERATURE) as p11,"
                                "min(TEMP_BAR) as p21,min(HUMIDITY) as p31,max(TEMPERATURE) as p1,max(TEMP_BAR) as p2,"
                                "max(HUMIDITY) as p3,max(PHASE) as mphase from proces_data_026 where id_proces=:ID")});
    p.setParams({idProces});
    p.open();
    AgregatyProbek a;
    // An aggregate select without grouping returns one row even when no sample matches; its NULLs
    // then read as 0.
    if (!p.isEmpty()) {
        const auto v = [&](const char* n) { return p.field(QString::fromLatin1(n)).toInt(); };
        a.p41 = v("P41");
        a.p4 = v("P4");
        a.p11 = v("P11");
        a.p21 = v("P21");
        a.p31 = v("P31");
        a.p1 = v("P1");
        a.p2 = v("P2");
        a.p3 = v("P3");
        a.mphase = v("MPHASE");
    }
    return a;
}

QString godzinyMinuty(int minuty)
{
    // Hours are not padded: 125 minutes give "2:05".
    return QStringLiteral("%1:%2").arg(minuty / 60).arg(minuty % 60, 2, 10, QLatin1Char('0'));
}

WierszWyliczony obliczWiersz(const DaneWiersza& w, const ZrodlaWiersza& z)
{
    WierszWyliczony r;
    if (!isTerminal(w.typ)) {
        // numerProduktu counts from 1, the array from 0; a number outside 1 to 12 gives kind 0.
        const int rodzaj = w.numerProduktu >= 1 && w.numerProduktu <= 12 ? w.naglowki[w.numerProduktu - 1] : 0;
        double szac = 0, odchylka = 0;
        if (z.nazwaProgramu)
            z.nazwaProgramu(w.idLogger, w.programNr, w.idProces, w.typProduktu, w.numerProduktu, rodzaj, r.PRODUKT_NAME,
                            szac, odchylka);
        // The estimate and tolerance are cut to whole minutes, not rounded: 89.9 becomes 89.
        r.szacczasint = int(szac);
        r.odchylka = int(odchylka);
        r.szacCzasProcesu = godzinyMinuty(r.szacczasint);
        if (z.nazwaOperatora && !w.operatorNr.isNull())
            r.OperatorStr = z.nazwaOperatora(w.idLogger, w.operatorNr.toInt());
        // A blank name falls back to the operator's number, so the column is empty only when no
        // operator is set.
        if (r.OperatorStr.trimmed().isEmpty())
            r.OperatorStr = w.operatorNr.isNull() ? QString() : QString::number(w.operatorNr.toInt());
    } else {
        if (!w.operatorNr.isNull() && w.operatorNr.toInt() <= 99 && z.nazwaOperatoraKev)
            r.OperatorStr = z.nazwaOperatoraKev(QString::number(w.operatorNr.toInt()).left(2));
        for (int j = 1; j <= 8; ++j) {
            const QString nazwa = NazwaIdentyfikatora(w.id1, z.ilosciZnakowId[0], 1, j, z.nazwaIdKev);
            if (nazwa.isEmpty())
                continue;
            // Parts 2 to 8 each after ", " (the eighth as well, for a readable name).
            r.PRODUKT_NAME = (r.PRODUKT_NAME + (j >= 2 ? QStringLiteral(", ") : QString()) + nazwa).left(100);
        }
    }
    const TWartosciK k = z.wartosciK ? z.wartosciK(w.idLogger, w.idProces, w.typ) : TWartosciK{};
    // For other device families the counter stays a null QVariant rather than 0.
    if (deviceProfile(w.typ).logReader == LogReaderFamily::Rav120)
        r.licznikWody = w.alarmStat >= 1 ? w.alarmStat : zaokraglij(k.faza);
    r.k1value = k.k1;
    r.k2value = k.k2;
    r.k3value = k.k3;
    r.alarm1 = k.alarm1;
    r.alarm2 = k.alarm2;
    r.alarm3 = k.alarm3;
    // A running process keeps 0 minutes and an empty duration text. Otherwise 90 seconds are 1.5
    // minutes and round to 2.
    if (w.koniec.isValid() && w.start.isValid()) {
        r.czasprocint = zaokraglij(w.start.msecsTo(w.koniec) / 60000.0);
        r.czasProcesu = godzinyMinuty(r.czasprocint);
    }
    // The sign is dropped here; wygladKomorki shows the direction by colour. For a running process
    // the difference equals the whole estimate.
    r.czasroznica = godzinyMinuty(std::abs(r.czasprocint - r.szacczasint));
    return r;
}

WygladKomorki wygladKomorki(const QString& pole, const WierszWyliczony& w, const QString& typ, int alarmStat)
{
    WygladKomorki c;
    const auto tloK = [](int alarm) {
        return alarm == 1 ? KolorKomorki::Czerwony : alarm == 2 ? KolorKomorki::Niebieski : KolorKomorki::Brak;
    };
    if (pole == QLatin1String("_k1value"))
        c.tlo = tloK(w.alarm1);
    else if (pole == QLatin1String("_k2value"))
        c.tlo = tloK(w.alarm2);
    else if (pole == QLatin1String("_k3value"))
        c.tlo = tloK(w.alarm3);
    // This colours the text of each field in the row. The duration rule below cannot replace it,
    // as obliczWiersz leaves a terminal's estimate at 0.
    if (isTerminal(typ) && alarmStat == 8)
        c.tekst = KolorKomorki::Czerwony;
    if ((pole == QLatin1String("_czasProcesu") || pole == QLatin1String("_czasroznica")) && w.szacczasint > 0
        && w.czasprocint > 0) {
        // With an estimate of 60 and a tolerance of 5, 54 minutes turn lime, 55 to 65 keep the
        // normal colour and 66 turn red.
        if (w.czasprocint + w.odchylka < w.szacczasint)
            c.tekst = KolorKomorki::Limonkowy;
        else if (w.szacczasint < w.czasprocint - w.odchylka)
            c.tekst = KolorKomorki::Czerwony;
    }
    return c;
}

}  // namespace vyx
