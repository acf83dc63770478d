#include "vyx/core/history/SampleRowValues.h"

#include <QLocale>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/events/EventTexts.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"

namespace vyx {

bool PokazOpisyProbek = false;

namespace {

QVariant dziesiate(const QVariant& v)
{
    return v.isNull() ? QVariant() : QVariant(v.toInt() / 10.0);
}

QVariant wprost(const QVariant& v)
{
    return v.isNull() ? QVariant() : QVariant(double(v.toInt()));
}

QString godzinyMinuty(int minuty)
{
    if (minuty >= 0 && minuty < 100 * 60) {  // "hh:mm", written straight
        const int g = minuty / 60, m = minuty % 60;
        const QChar znaki[]{QChar(u'0' + g / 10), QChar(u'0' + g % 10), QChar(u':'), QChar(u'0' + m / 10),
                            QChar(u'0' + m % 10)};
        return QString(znaki, 5);
    }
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

const QStringList& polaZrodlaProbki()
{
    static const QStringList nazwy{QStringLiteral("TEMPERATURE"),
                                   QStringLiteral("TEMP_BAR"),
                                   QStringLiteral("TEMP_PLYTY"),
                                   QStringLiteral("TEMP_DYMU"),
                                   QStringLiteral("TEMP_KOM_MOKRY"),
                                   QStringLiteral("TEMP_K6"),
                                   QStringLiteral("K7"),
                                   QStringLiteral("K8"),
                                   QStringLiteral("K9"),
                                   QStringLiteral("K10"),
                                   QStringLiteral("K11"),
                                   QStringLiteral("K12"),
                                   QStringLiteral("HUMIDITY"),
                                   QStringLiteral("CYCL_MIN"),
                                   QStringLiteral("SET_CYCL_MIN"),
                                   QStringLiteral("ALARM"),
                                   QStringLiteral("ALARM_HLS"),
                                   QStringLiteral("PHASE"),
                                   QStringLiteral("ID_DATA")};
    Q_ASSERT(nazwy.size() == kLiczbaPolZrodlaProbki);
    return nazwy;
}

QVariantMap wyliczProbke(const QVariantMap& w, const ProcesProbek& p, const ZrodlaProbki& z, bool pokazOpisy)
{
    ZrodloProbki zrodlo;
    const QStringList& pola = polaZrodlaProbki();
    for (int i = 0; i < kLiczbaPolZrodlaProbki; ++i)
        zrodlo[size_t(i)] = w.value(pola.at(i));
    const WyliczonaProbka wyliczona = wyliczPolaProbki(zrodlo, p, z, pokazOpisy);
    QVariantMap r;
    const QStringList& nazwy = kolumnyWyliczaneProbek();
    for (int i = 0; i < kLiczbaKolumnWyliczanychProbki; ++i)
        r.insert(nazwy.at(i), wyliczona[size_t(i)]);
    return r;
}

WyliczonaProbka wyliczPolaProbki(const ZrodloProbki& w, const ProcesProbek& p, const ZrodlaProbki& z, bool pokazOpisy)
{
    WyliczonaProbka r;
    const auto v = [&w](PoleZrodlaProbki pole) -> const QVariant& { return w[size_t(pole)]; };
    const auto ustaw = [&r](KolumnaWyliczanaProbki k, QVariant x) { r[size_t(k)] = std::move(x); };
    const QString& typ = p.typ;
    const bool vrl = typ == kTypeVrl500;

    ustaw(W_TemperatureF, dziesiate(v(Z_TEMPERATURE)));
    ustaw(W_TEMP_BARF, typ == kTypeTkr023 ? wprost(v(Z_TEMP_BAR)) : dziesiate(v(Z_TEMP_BAR)));
    ustaw(W_temp_plyty, vrl ? wprost(v(Z_TEMP_PLYTY)) : dziesiate(v(Z_TEMP_PLYTY)));
    ustaw(W_temp_dymu, vrl ? wprost(v(Z_TEMP_DYMU)) : dziesiate(v(Z_TEMP_DYMU)));
    ustaw(W_temp_mokry, vrl ? wprost(v(Z_TEMP_KOM_MOKRY)) : dziesiate(v(Z_TEMP_KOM_MOKRY)));
    ustaw(W_tempk6, dziesiate(v(Z_TEMP_K6)));
    ustaw(W_k7, vrl ? wprost(v(Z_K7)) : dziesiate(v(Z_K7)));
    for (int k = 0; k < 5; ++k)
        ustaw(KolumnaWyliczanaProbki(W_k8 + k), dziesiate(v(PoleZrodlaProbki(Z_K8 + k))));

    if (!v(Z_CYCL_MIN).isNull())
        ustaw(W_CycleHM, godzinyMinuty(v(Z_CYCL_MIN).toInt()));
    ustaw(W_SET_CYCL_HM, godzinyMinuty(v(Z_SET_CYCL_MIN).toInt()));

    const QVariant& alarm = v(Z_ALARM);
    QString alarmStr = alarm.isNull() || !z.tekstZdarzenia ? QString() : z.tekstZdarzenia(alarm.toInt());
    const auto ustawAlarm = [&] {
        if (!alarmStr.isEmpty())
            ustaw(W_ALARM_STR, alarmStr.left(50));
    };

    if (typ == kTypeRav120)
        ustaw(W_temp_plyty, dziesiate(v(Z_HUMIDITY)));
    if (typ == kTypeTkr023) {
        if (!v(Z_PHASE).isNull())
            ustaw(W_nazwa_kroku, QString::number(v(Z_PHASE).toInt()));
        ustawAlarm();
        return r;
    }
    if (!pokazOpisy) {
        ustawAlarm();
        return r;
    }

    const int alarmHls = v(Z_ALARM_HLS).toInt();
    if (alarmHls != 0) {
        if (alarmStr.isEmpty() && z.tekstAlarmu
            && isOneOf(typ,
                       {kTypeVrl500, kTypeZiz500, kTypeBelora, kTypeKonVq, kTypeKonVqQ500, kTypeHls500, kTypeQvx1000,
                        kTypeHls2000, kTypeHlsmas}))
            alarmStr = z.tekstAlarmu(alarmHls, p.idLogger, QString(kTypeHls2000));
        if (typ == kTypeQvex700 && alarmStr.isEmpty() && z.tekstKoduAlarmuSterownika)
            alarmStr = z.tekstKoduAlarmuSterownika(alarmHls);
    }

    const int krok = v(Z_PHASE).toInt();
    const bool mycie = p.programNr == 101;
    const int idData = v(Z_ID_DATA).toInt();
    if (z.nazwaKroku)
        ustaw(W_nazwa_kroku, z.nazwaKroku(p.idLogger, krok, typ, p.idProces, mycie, idData).left(30));
    if (typ == kTypeQvex700 && z.dodatkiKroku) {
        const QString d = z.dodatkiKroku(p.idLogger, krok, typ, p.idProces, mycie, idData);
        if (!d.isEmpty())
            ustaw(W_Dodatki, d.left(70));
    }

    if (!alarm.isNull() && alarm.toInt() == 75) {
        const quint32 kod = quint32(alarmHls);
        const qint16 gorne = qint16(kod >> 16);
        alarmStr += QStringLiteral(" D%1  %2").arg(kod & 0xFFFF).arg(QLocale::system().toString(gorne / 10.0, 'f', 1));
    }
    ustawAlarm();
    return r;
}

}  // namespace vyx
