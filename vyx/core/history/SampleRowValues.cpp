/*
 * Calculates the extra columns of a process's samples: scaled channel readings, cycle times, alarm
 * text, step name and additions. wyliczPolaProbki works on arrays indexed by field and column,
 * filling the numbers first and leaving the texts to wyliczTekstyProbki. wyliczProbke wraps it for
 * maps, translating between names and positions with the two name lists, whose order must
 * therefore match those indexes. Texts come from the callbacks of ZrodlaProbki, and an unset
 * callback simply contributes none.
 */
#include "vyx/core/history/SampleRowValues.h"

#include <memory>
#include <vector>

#include <QLocale>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/events/EventTexts.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"

namespace vyx {

bool PokazOpisyProbek = false;

namespace {

// Both parts are padded, so 65 minutes give "01:05". The limit of six characters has room for
// times up to "999:59".
QString zapisGodzinMinut(int minuty)
{
    return QStringLiteral("%1:%2")
        .arg(minuty / 60, 2, 10, QLatin1Char('0'))
        .arg(minuty % 60, 2, 10, QLatin1Char('0'))
        .left(6);
}

// "hh:mm" of a number of minutes; the first hundred hours are written once and shared.
QString godzinyMinuty(int minuty)
{
    constexpr int kZapamietane = 100 * 60;
    if (minuty >= 0 && minuty < kZapamietane) {
        // The static table is built on the first call that needs it, and its initialisation is
        // thread-safe in C++. The index is the minute itself, and returned QStrings share the
        // stored text instead of allocating it again.
        static const std::vector<QString> zapamietane = [] {
            std::vector<QString> z;
            z.reserve(kZapamietane);
            for (int m = 0; m < kZapamietane; ++m)
                z.push_back(zapisGodzinMinut(m));
            return z;
        }();
        return zapamietane[size_t(minuty)];
    }
    // Negative values and those from 6000 minutes up lie outside the table and are formatted on
    // each call.
    return zapisGodzinMinut(minuty);
}

}  // namespace

ZrodlaProbki ZrodlaProbki::zModulu(Tdm1& dm)
{
    ZrodlaProbki z;
    z.tekstZdarzenia = [](int kod) { return TekstZdarzenia(kod); };
    // The module is captured by reference, so it must outlive the returned object and its copies.
    z.tekstAlarmu = [&dm](int kod, int idLogger, const QString& typ) {
        return Tdm1Zdarzenia(dm).TekstAlarmu(kod, idLogger, typ);
    };
    z.tekstKoduAlarmuSterownika = [](int kod) { return TekstKoduAlarmuSterownika(kod); };
    // One dictionary reader for the look-ups of many samples: its statements are prepared once.
    auto nazwy = std::make_shared<Tdm1Nazwy>(dm);
    // Both step callbacks hold the same shared reader, which lives until the last copy of either
    // is gone.
    z.nazwaKroku = [nazwy](int idLogger, int krok, const QString& typ, int idProces, bool mycie, int idData) {
        return nazwy->NazwaKroku(idLogger, krok, typ, idProces, mycie, idData);
    };
    z.dodatkiKroku = [nazwy](int idLogger, int krok, const QString& typ, int idProces, bool mycie, int idData) {
        return nazwy->DodatkiKroku(idLogger, krok, typ, idProces, mycie, idData);
    };
    return z;
}

const QStringList& kolumnyWyliczaneProbek()
{
    // The first twelve names are the numeric columns, in the order of the table in
    // kolumnyLiczboweProbki; the five text columns follow.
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
    // The check exists only in builds with assertions on, and it catches a missing name but not
    // two swapped ones.
    Q_ASSERT(nazwy.size() == kLiczbaPolZrodlaProbki);
    return nazwy;
}

QVariantMap wyliczProbke(const QVariantMap& w, const ProcesProbek& p, const ZrodlaProbki& z, bool pokazOpisy)
{
    ZrodloProbki zrodlo;
    const QStringList& pola = polaZrodlaProbki();
    // A field absent from the map yields an invalid QVariant, which is then treated like a
    // database NULL.
    for (int i = 0; i < kLiczbaPolZrodlaProbki; ++i)
        zrodlo[size_t(i)] = w.value(pola.at(i));
    const WyliczonaProbka wyliczona = wyliczPolaProbki(zrodlo, p, z, pokazOpisy);
    QVariantMap r;
    const QStringList& nazwy = kolumnyWyliczaneProbek();
    // Each calculated name is inserted, with a null value where the sample has nothing to show.
    for (int i = 0; i < kLiczbaKolumnWyliczanychProbki; ++i)
        r.insert(nazwy.at(i), wyliczona[size_t(i)]);
    return r;
}

KolumnyLiczboweProbki kolumnyLiczboweProbki(const QString& typ)
{
    const DeviceProfile& profil = deviceProfile(typ);
    const double wVrl = profil.wholeUnitChannels ? 1.0 : 10.0;
    // The entry at position k gives the source field and divisor of calculated column k, so the
    // order matters. With a divisor of 10, a stored 235 becomes 23.5.
    KolumnyLiczboweProbki k{{
        {Z_TEMPERATURE, 10.0},
        {Z_TEMP_BAR, profil.logReader == LogReaderFamily::Tkr023 ? 1.0 : 10.0},
        {Z_TEMP_PLYTY, wVrl},
        {Z_TEMP_DYMU, wVrl},
        {Z_TEMP_KOM_MOKRY, wVrl},
        {Z_TEMP_K6, 10.0},
        {Z_K7, wVrl},
        {Z_K8, 10.0},
        {Z_K9, 10.0},
        {Z_K10, 10.0},
        {Z_K11, 10.0},
        {Z_K12, 10.0},
    }};
    // This family shows HUMIDITY in tenths in the _temp_plyty column, in place of TEMP_PLYTY.
    if (profil.logReader == LogReaderFamily::Rav120)
        k[W_temp_plyty] = {Z_HUMIDITY, 10.0};
    return k;
}

WyliczonaProbka wyliczPolaProbki(const ZrodloProbki& w, const ProcesProbek& p, const ZrodlaProbki& z, bool pokazOpisy)
{
    WyliczonaProbka r;
    const KolumnyLiczboweProbki liczbowe = kolumnyLiczboweProbki(p.typ);
    for (int k = 0; k < kLiczbaKolumnLiczbowychProbki; ++k) {
        const QVariant& v = w[size_t(liczbowe[size_t(k)].zrodlo)];
        // A NULL reading leaves its column null, so it cannot be mistaken for a measured 0.
        if (!v.isNull())
            r[size_t(k)] = QVariant(v.toInt() / liczbowe[size_t(k)].dzielnik);
    }
    wyliczTekstyProbki(w, p, z, pokazOpisy, r);
    return r;
}

// Columns without a text are not touched, so `r` should arrive with its text columns empty; a
// reused array would keep the texts of an earlier sample.
void wyliczTekstyProbki(const ZrodloProbki& w, const ProcesProbek& p, const ZrodlaProbki& z, bool pokazOpisy,
                        WyliczonaProbka& r)
{
    const auto v = [&w](PoleZrodlaProbki pole) -> const QVariant& { return w[size_t(pole)]; };
    const auto ustaw = [&r](KolumnaWyliczanaProbki k, QVariant x) { r[size_t(k)] = std::move(x); };
    const QString& typ = p.typ;

    if (!v(Z_CYCL_MIN).isNull())
        ustaw(W_CycleHM, godzinyMinuty(v(Z_CYCL_MIN).toInt()));
    // Unlike CYCL_MIN, a NULL here reads as 0 and shows "00:00".
    ustaw(W_SET_CYCL_HM, godzinyMinuty(v(Z_SET_CYCL_MIN).toInt()));

    const QVariant& alarm = v(Z_ALARM);
    QString alarmStr = alarm.isNull() || !z.tekstZdarzenia ? QString() : z.tekstZdarzenia(alarm.toInt());
    // alarmStr is captured by reference, so the call writes the text as it stands at that moment.
    // Each way out of the function calls it last, and an empty text leaves the column null.
    const auto ustawAlarm = [&] {
        if (!alarmStr.isEmpty())
            ustaw(W_ALARM_STR, alarmStr.left(50));
    };

    const LogReaderFamily rodzina = deviceProfile(typ).logReader;
    // For this family the PHASE number itself serves as the step name, whatever pokazOpisy says,
    // and no further look-up runs.
    if (rodzina == LogReaderFamily::Tkr023) {
        if (!v(Z_PHASE).isNull())
            ustaw(W_nazwa_kroku, QString::number(v(Z_PHASE).toInt()));
        ustawAlarm();
        return;
    }
    // Without descriptions the step and alarm look-ups below are skipped; the cycle times and the
    // event text remain.
    if (!pokazOpisy) {
        ustawAlarm();
        return;
    }

    const int alarmHls = v(Z_ALARM_HLS).toInt();
    if (alarmHls != 0) {
        // The sources are tried in order and the first text wins: the event text, then the HLS
        // family's alarm text, then the controller's alarm code.
        if (alarmStr.isEmpty() && z.tekstAlarmu && isHlsFamily(typ))
            alarmStr = z.tekstAlarmu(alarmHls, p.idLogger, QString(kTypeHls2000));
        if (deviceProfile(typ).controllerAlarmCodes && alarmStr.isEmpty() && z.tekstKoduAlarmuSterownika)
            alarmStr = z.tekstKoduAlarmuSterownika(alarmHls);
    }

    const int krok = v(Z_PHASE).toInt();
    // The look-ups of step names and additions receive program 101 as the `mycie` flag.
    const bool mycie = p.programNr == 101;
    const int idData = v(Z_ID_DATA).toInt();
    if (z.nazwaKroku)
        ustaw(W_nazwa_kroku, z.nazwaKroku(p.idLogger, krok, typ, p.idProces, mycie, idData).left(30));
    if (deviceProfile(typ).stepNamesPerProcess && z.dodatkiKroku) {
        const QString d = z.dodatkiKroku(p.idLogger, krok, typ, p.idProces, mycie, idData);
        if (!d.isEmpty())
            ustaw(W_Dodatki, d.left(70));
    }

    // For this alarm ALARM_HLS packs two 16-bit halves: the low one is printed as an unsigned
    // number, the high one as signed tenths. 16449539 is 251 * 65536 + 3 and adds " D3  25.1",
    // with the system locale's decimal sign. A high half of 0xFFF6 is -10 and gives -1.0.
    if (!alarm.isNull() && alarm.toInt() == 75) {
        const quint32 kod = quint32(alarmHls);
        const qint16 gorne = qint16(kod >> 16);
        alarmStr += QStringLiteral(" D%1  %2").arg(kod & 0xFFFF).arg(QLocale::system().toString(gorne / 10.0, 'f', 1));
    }
    // The suffix has to be in place before this call, which cuts the joined text to 50 characters.
    ustawAlarm();
}

}  // namespace vyx
