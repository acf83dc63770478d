/*
 * Runs one alarm-mail pass: a periodic status mail to the address of level 1, then mails for open
 * alarms that have outlasted a level's delay. The mails leave as tasks through the zapiszZadanie
 * callback, whose ok flag decides whether an event is logged. The clock is read once, so both
 * steps judge by the same instant. What has to last between passes lies outside the object: the
 * last monitoring time behind a pointer, and the level already mailed in the EMAIL column of
 * ALARM_EVENTS.
 */
#include "vyx/core/mail/AlarmMail.h"

#include <cmath>
#include <vector>

#include "common/text/DelphiTime.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/ControllerStatusText.h"
#include "vyx/core/events/EventTexts.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"
#include "vyx/core/mail/MailSettingsDb.h"

namespace vyx {

namespace {

// The types whose alarm text is the controller's own alarm name (read as an HLS 2000's).
bool nazwaneAlarmy(const QString& typ)
{
    return isOneOf(typ,
                   {kTypeVrl500, kTypeZiz500, kTypeHls500, kTypeKonVq, kTypeKonVqQ500, kTypeBelora, kTypeQvx1000,
                    kTypeHls2000, kTypeHlsmas});
}

struct OtwartyAlarm {
    int idLogger = 0;
    int numer = 0;
    QDateTime myDt;
    int email = 0;
    QString nazwa;
    QString typ;
};

struct Poziom {
    int numer = 0;
    int opoznienie = 0;
    QString adres;
};

constexpr qint64 kMsDnia = 86400000;

// Day serials are fractions of a day, and a time such as 08:00 (one third) has no exact double;
// rounding to whole milliseconds gives 28800000 for it, so comparisons do not hinge on the last
// bits.
qint64 milisekundy(double serial)
{
    return std::llround(serial * double(kMsDnia));
}

}  // namespace

bool MonitoringNalezny(const QDateTime& teraz, int godzinaStartu, int interwalGodzin, double ostatni)
{
    // In whole milliseconds of the day serials, so that a slot's own instant is exact.
    constexpr qint64 kMinuta = 60000;
    const qint64 t = milisekundy(text::toDelphiDate(teraz));
    const qint64 poprzedni = milisekundy(ostatni);
    // Today's midnight plus the start hour. With start 8, interval 6 and a last mail at 08:01, the
    // time 14:03 moves the slot from 08:00 to 14:00 and is due; with a last mail at 14:01 the loop
    // does not run and the answer is false.
    qint64 termin = (t / kMsDnia) * kMsDnia + qint64(godzinaStartu) * 60 * kMinuta;
    const qint64 interwal = interwalGodzin >= 1 && interwalGodzin <= 23 ? qint64(interwalGodzin) * 60 * kMinuta : 0;
    // The test of the interval keeps a value of 0 from looping forever. Slots are counted from
    // today's start hour alone, so a series does not carry on past midnight.
    while (t > termin + 5 * kMinuta && interwal > 0 && t > poprzedni + 10 * kMinuta)
        termin += interwal;
    return t > termin && t < termin + 5 * kMinuta && t > poprzedni + 10 * kMinuta;
}

AlarmMail::AlarmMail(Tdm1& dm, Tdm1Zdarzenia& zdarzenia, UslugiAlarmowEmail uslugi)
    : dm_(dm)
    , zdarzenia_(zdarzenia)
    , u_(std::move(uslugi))
{
    // The fallbacks capture this, so a copy of the object would still call into the original.
    // zapiszZadanie and opisBleduTransmisji get no fallback and are tested before use instead.
    if (!u_.zegar)
        u_.zegar = [] { return QDateTime::currentDateTime(); };
    if (!u_.czytajUstawienia)
        u_.czytajUstawienia = [this](TMailUstaw& m) { CzytajUstawieniaPoczty(dm_, m); };
    if (!u_.dodajZdarzenie)
        u_.dodajZdarzenie = [this](int kod, qint32 status, const QDateTime& czas) {
            zdarzenia_.DodajZdarzenie(kod, 0, status, czas);
        };
}

void AlarmMail::WyslijAlarmyEmail()
{
    const QDateTime teraz = u_.zegar();
    try {
        // An exception in the monitoring step also skips the escalation for this pass.
        monitoring(teraz);
        eskalacja(teraz);
    } catch (const std::exception&) {
    }
}

void AlarmMail::monitoring(const QDateTime& teraz)
{
    TMailUstaw m;
    u_.czytajUstawienia(m);
    if (m.ping == 0)
        return;
    TPoziom pierwszy;
    zdarzenia_.CzytajPoziom(1, pierwszy);
    if (pierwszy.LEVEL_EMAIL.isEmpty())
        return;
    // Without a caller's variable the last time is a local 0, so nothing is remembered from pass
    // to pass.
    double brak = 0;
    double& ostatni = u_.ostatniMonitoring ? *u_.ostatniMonitoring : brak;
    if (!MonitoringNalezny(teraz, m.pingStart, m.pingCzas, ostatni))
        return;
    QStringList tresc;
    StatusAlarmowEmail(tresc);
    const QString kiedy = text::DataCzasTekst(teraz);
    const QString temat = u_.krotkiTemat ? QStringLiteral("Vyx-") + kiedy
                                         : QStringLiteral("Monitoring Vyx - Включенное, Дата высылки ") + kiedy;
    bool zapisano = false;
    if (u_.zapiszZadanie)
        u_.zapiszZadanie(pierwszy.LEVEL_EMAIL, temat, zapisano, &tresc);
    // Not tried again: the time moves on also when the file could not be written, but
    // the event says only what was written.
    if (zapisano)
        u_.dodajZdarzenie(kod_zdarzenia::MonitoringEmail, 0, teraz);
    ostatni = text::toDelphiDate(teraz);
}

void AlarmMail::StatusAlarmowEmail(QStringList& linie)
{
    // The error stops here and not in WyslijAlarmyEmail, so a failed query still leaves a
    // monitoring mail with the lines gathered so far.
    try {
        db::Query q(dm_.IBTransactionGet,
                    {QStringLiteral("Select * From LOGGERS where ACTIVE_STATUS>0 order by CAPTION_LOGGER")});
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            const QString typ = q.field(QStringLiteral("DEVICETYPE")).toString();
            const int wynik = q.field(QStringLiteral("READ_STATUSTRANSMISJI")).toInt();
            const QString opis = u_.opisBleduTransmisji ? u_.opisBleduTransmisji(wynik, typ) : QString::number(wynik);
            QString linia
                = QStringLiteral("пульт упр. %1, %2").arg(q.field(QStringLiteral("CAPTION_LOGGER")).toString(), opis);
            if (q.field(QStringLiteral("READ_ALARM")).toInt() != 0)
                linia += QStringLiteral(", ") + QStringLiteral("Тревога") + QLatin1Char(' ')
                    + QString::number(q.field(QStringLiteral("READ_ALARM_NUMBER")).toInt());
            linie << linia;
        }
    } catch (const std::exception&) {
    }
}

void AlarmMail::eskalacja(const QDateTime& teraz)
{
    // The alarms are read into memory first, so this query is closed before the loop below queries
    // again and updates the mailed levels.
    std::vector<OtwartyAlarm> alarmy;
    {
        db::Query q(
            dm_.IBTransactionGet,
            {QStringLiteral("select E.ID_LOGGER, E.ALARM_NUMBER, E.MY_DT, E.EMAIL, L.CAPTION_LOGGER, L.DEVICETYPE"),
             QStringLiteral("from ALARM_EVENTS E join LOGGERS L on L.ID_LOGGER = E.ID_LOGGER")});
        q.open();
        for (q.first(); !q.eof(); q.next())
            alarmy.push_back({q.field(0).toInt(), q.field(1).toInt(), q.field(2).toDateTime(), q.field(3).toInt(),
                              q.field(4).toString(), q.field(5).toString().trimmed()});
    }
    const qint64 t = milisekundy(text::toDelphiDate(teraz));
    for (const OtwartyAlarm& a : alarmy) {
        std::vector<Poziom> poziomy;
        {
            db::Query q(dm_.IBTransactionGet,
                        {QStringLiteral("select A.LEVEL_NUMBER, A.LEVEL_TIME, A.LEVEL_EMAIL"),
                         QStringLiteral("from ALARM_SET S join ALARM_LEVELS A on A.LEVEL_NUMBER = S.LEVEL_NUMBER"),
                         QStringLiteral("where S.ID_LOGGER = :ID order by A.LEVEL_NUMBER")});
            q.setParam(QStringLiteral("ID"), a.idLogger);
            q.open();
            for (q.first(); !q.eof(); q.next())
                poziomy.push_back({q.field(0).toInt(), q.field(1).toInt(), q.field(2).toString()});
        }
        const qint64 poczatek = milisekundy(text::toDelphiDate(a.myDt));
        for (const Poziom& p : poziomy) {
            const int opoznienie = std::clamp(p.opoznienie, 0, kNajdluzszeOpoznienieMin);
            // a.email is the value read at the start, so one pass can mail several levels: an
            // alarm 45 minutes old with email 0 and levels 1 (0 min) and 2 (30 min) gets both. A
            // negative delay counts as 0.
            if (!(a.email < p.numer && t > poczatek + qint64(opoznienie) * 60000))
                continue;
            const QString tekst = nazwaneAlarmy(a.typ)
                ? zdarzenia_.TekstAlarmu(a.numer, a.idLogger, QString(kTypeHls2000))
                : OpisStatusuSterownika(a.numer, a.typ, QString());
            const QString czas = text::CzasTekst(a.myDt.time());
            const QStringList tresc{QStringLiteral("Vyx - ALARM: ") + a.nazwa, czas, tekst};
            const QString temat
                = QStringLiteral("Vyx - ALARM %1: %2, %3, %4").arg(QString::number(a.numer), tekst, a.nazwa, czas);
            bool zapisano = false;
            if (u_.zapiszZadanie)
                u_.zapiszZadanie(p.adres, temat, zapisano, &tresc);
            // Only a written task marks the level as mailed and logs the event, so a failed write
            // does not pass for a sent notice.
            if (zapisano) {
                zdarzenia_.UstawPoziomEmailAlarmu(a.idLogger, a.numer, p.numer);
                u_.dodajZdarzenie(kod_zdarzenia::AlarmEmail, StatusAlarmuEmail(a.idLogger, a.numer, p.numer), teraz);
            }
        }
    }
}

}  // namespace vyx
