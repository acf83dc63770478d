/*
 * Computes the calculated columns of one sample row from its stored columns. wyliczProbke scales
 * the temperatures, formats the times and assembles the alarm and step texts, leaving early for
 * kTypeTkr023 and when descriptions are off. Texts come through the functions in ZrodlaProbki,
 * which zModulu binds to a module's dictionaries; a caller may supply others or leave some unset.
 * Nearly every missing source value stays null instead of turning into zero.
 */
#include "vyx/history/SampleRowValues.h"

#include <QLocale>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/events/EventTexts.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"

namespace vyx {

bool PokazOpisyProbek = false;

namespace {

// Stored integers count tenths: 215 becomes 21.5. The null test matters because toInt() would turn
// a null into 0.
QVariant dziesiate(const QVariant& v)
{
    return v.isNull() ? QVariant() : QVariant(v.toInt() / 10.0);
}

// For values stored in whole units; the result is still a double, so a column has the same type
// whichever scaling applies.
QVariant wprost(const QVariant& v)
{
    return v.isNull() ? QVariant() : QVariant(double(v.toInt()));
}

QString godzinyMinuty(int minuty)
{
    // 135 minutes give "02:15". Two digits is a minimum width, so 6000 minutes give "100:00",
    // which just fills the six characters kept.
    return QStringLiteral("%1:%2")
        .arg(minuty / 60, 2, 10, QLatin1Char('0'))
        .arg(minuty % 60, 2, 10, QLatin1Char('0'))
        .left(6);
}

}  // namespace

ZrodlaProbki ZrodlaProbki::zModulu(Tdm1& dm)
{
    ZrodlaProbki z;
    z.tekstZdarzenia = [](int kod) { return TekstZdarzenia(kod); };
    // These lambdas hold `dm` by reference, so the module must outlive the returned object, and
    // calls go to that module on whatever thread makes them.
    z.tekstAlarmu = [&dm](int kod, int idLogger, const QString& typ) {
        return Tdm1Zdarzenia(dm).TekstAlarmu(kod, idLogger, typ);
    };
    z.tekstKoduAlarmuSterownika = [](int kod) { return TekstKoduAlarmuSterownika(kod); };
    z.nazwaKroku = [&dm](int idLogger, int krok, const QString& typ, int idProces, bool mycie, int idData) {
        return Tdm1Nazwy(dm).NazwaKroku(idLogger, krok, typ, idProces, mycie, idData);
    };
    z.dodatkiKroku = [&dm](int idLogger, int krok, const QString& typ, int idProces, bool mycie, int idData) {
        return Tdm1Nazwy(dm).DodatkiKroku(idLogger, krok, typ, idProces, mycie, idData);
    };
    return z;
}

const QStringList& kolumnyWyliczaneProbek()
{
    static const QStringList nazwy{
        QStringLiteral("TemperatureF"), QStringLiteral("TEMP_BARF"),   QStringLiteral("_temp_plyty"),
        QStringLiteral("_temp_dymu"),   QStringLiteral("_temp_mokry"), QStringLiteral("_tempk6"),
        QStringLiteral("_k7"),          QStringLiteral("_k8"),         QStringLiteral("_k9"),
        QStringLiteral("_k10"),         QStringLiteral("_k11"),        QStringLiteral("_k12"),
        QStringLiteral("CycleHM"),      QStringLiteral("SET_CYCL_HM"), QStringLiteral("ALARM_STR"),
        QStringLiteral("_nazwa_kroku"), QStringLiteral("Dodatki")};
    return nazwy;
}

QVariantMap wyliczProbke(const QVariantMap& w, const ProcesProbek& p, const ZrodlaProbki& z, bool pokazOpisy)
{
    QVariantMap r;
    // Every column gets a null entry first, so the result has all the names even when the function
    // returns early.
    for (const QString& n : kolumnyWyliczaneProbek())
        r.insert(n, QVariant());
    const auto v = [&w](const char* nazwa) { return w.value(QString::fromLatin1(nazwa)); };
    const QString& typ = p.typ;
    const bool vrl = typ == kTypeVrl500;

    r[QStringLiteral("TemperatureF")] = dziesiate(v("TEMPERATURE"));
    // The same stored 85 reads as 85 for kTypeTkr023 and as 8.5 for other types; kTypeVrl500 is
    // treated likewise in several columns below.
    r[QStringLiteral("TEMP_BARF")] = typ == kTypeTkr023 ? wprost(v("TEMP_BAR")) : dziesiate(v("TEMP_BAR"));
    r[QStringLiteral("_temp_plyty")] = vrl ? wprost(v("TEMP_PLYTY")) : dziesiate(v("TEMP_PLYTY"));
    r[QStringLiteral("_temp_dymu")] = vrl ? wprost(v("TEMP_DYMU")) : dziesiate(v("TEMP_DYMU"));
    r[QStringLiteral("_temp_mokry")] = vrl ? wprost(v("TEMP_KOM_MOKRY")) : dziesiate(v("TEMP_KOM_MOKRY"));
    r[QStringLiteral("_tempk6")] = dziesiate(v("TEMP_K6"));
    r[QStringLiteral("_k7")] = vrl ? wprost(v("K7")) : dziesiate(v("K7"));
    for (int k = 8; k <= 12; ++k)
        r[QStringLiteral("_k%1").arg(k)] = dziesiate(w.value(QStringLiteral("K%1").arg(k)));

    // A missing cycle time leaves CycleHM null, whereas a missing set time gives "00:00" in
    // SET_CYCL_HM.
    if (!v("CYCL_MIN").isNull())
        r[QStringLiteral("CycleHM")] = godzinyMinuty(v("CYCL_MIN").toInt());
    r[QStringLiteral("SET_CYCL_HM")] = godzinyMinuty(v("SET_CYCL_MIN").toInt());

    const QVariant alarm = v("ALARM");
    QString alarmStr = alarm.isNull() || !z.tekstZdarzenia ? QString() : z.tekstZdarzenia(alarm.toInt());
    // Captures alarmStr by reference, so it stores the text as it stands when called. Each way out
    // of the function must call it, or ALARM_STR stays null.
    const auto ustawAlarm = [&] {
        if (!alarmStr.isEmpty())
            r[QStringLiteral("ALARM_STR")] = alarmStr.left(50);
    };

    // Must follow the general assignment of _temp_plyty, which it replaces for this type.
    if (typ == kTypeRav120)
        r[QStringLiteral("_temp_plyty")] = dziesiate(v("HUMIDITY"));
    // This type shows the bare phase number as its step name, whether or not descriptions are
    // wanted, and uses none of the look-ups below.
    if (typ == kTypeTkr023) {
        if (!v("PHASE").isNull())
            r[QStringLiteral("_nazwa_kroku")] = QString::number(v("PHASE").toInt());
        ustawAlarm();
        return r;
    }
    if (!pokazOpisy) {
        ustawAlarm();
        return r;
    }

    const int alarmHls = v("ALARM_HLS").toInt();
    // The controller's alarm is only a fallback for an empty event text. For the listed types the
    // look-up is made under kTypeHls2000, not the process's own type.
    if (alarmHls != 0) {
        if (alarmStr.isEmpty() && z.tekstAlarmu
            && isOneOf(typ,
                       {kTypeVrl500, kTypeZiz500, kTypeBelora, kTypeKonVq, kTypeKonVqQ500, kTypeHls500, kTypeQvx1000,
                        kTypeHls2000, kTypeHlsmas}))
            alarmStr = z.tekstAlarmu(alarmHls, p.idLogger, QString(kTypeHls2000));
        if (typ == kTypeQvex700 && alarmStr.isEmpty() && z.tekstKoduAlarmuSterownika)
            alarmStr = z.tekstKoduAlarmuSterownika(alarmHls);
    }

    const int krok = v("PHASE").toInt();
    const bool mycie = p.programNr == 101;
    const int idData = v("ID_DATA").toInt();
    // An unset function leaves the column null; a name found is cut to 30 characters.
    if (z.nazwaKroku)
        r[QStringLiteral("_nazwa_kroku")] = z.nazwaKroku(p.idLogger, krok, typ, p.idProces, mycie, idData).left(30);
    if (typ == kTypeQvex700 && z.dodatkiKroku) {
        const QString d = z.dodatkiKroku(p.idLogger, krok, typ, p.idProces, mycie, idData);
        if (!d.isEmpty())
            r[QStringLiteral("Dodatki")] = d.left(70);
    }

    // With alarm 75, ALARM_HLS holds two 16-bit halves. 0x00D70003 has 3 in the low half and 215
    // in the high half, which appends " D3  21.5", with the system's decimal sign. The high half
    // is signed: 0xFFF6 is -10 and reads as -1.0.
    if (!alarm.isNull() && alarm.toInt() == 75) {
        const quint32 kod = quint32(alarmHls);
        const qint16 gorne = qint16(kod >> 16);
        alarmStr += QStringLiteral(" D%1  %2").arg(kod & 0xFFFF).arg(QLocale::system().toString(gorne / 10.0, 'f', 1));
    }
    ustawAlarm();
    return r;
}

}  // namespace vyx
