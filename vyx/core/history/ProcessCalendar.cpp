/*
 * Works out what the process calendar shows, from the tree's years down to the curves of one card.
 * Free functions do the date, colour and text arithmetic without the database; ProcessCalendar
 * counts processes per day, and DzienProcesow builds the cards of one day with their identifiers
 * and samples. A process belongs to the day it started, and each period is read as a half-open
 * range, from its first 00:00 up to but not including the 00:00 after it. Database errors pass to
 * the caller, except that a card whose identifiers fail gets a fixed text instead.
 */
#include "vyx/core/history/ProcessCalendar.h"

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Nazwy.h"

namespace vyx {

namespace {

// Opens a reader of the module's read transaction with the values bound in order.
void otworz(db::Query& q, const QVariantList& wartosci)
{
    q.setParams(wartosci);
    q.open();
}

}  // namespace

QDateTime poczatekDnia(const QDate& dzien)
{
    return QDateTime(dzien, QTime(0, 0));
}

QDateTime koniecDnia(const QDate& dzien)
{
    // Adding a calendar day rather than 24 hours carries over month ends and clock changes: 31
    // January gives 1 February 00:00.
    return QDateTime(dzien.addDays(1), QTime(0, 0));
}

quint32 kolorPoryWindows(int miesiac)
{
    if (miesiac >= 3 && miesiac <= 5)
        return 14745566;  // 0xE0FFDE
    if (miesiac >= 6 && miesiac <= 8)
        return 0xDBFFFA;
    if (miesiac >= 9 && miesiac <= 11)
        return 9821181;  // 0x95DBFD
    // Months 12, 1 and 2 end up here, as does any number outside 1..12.
    return 0xFFFFDB;
}

std::array<int, 42> komorkiMiesiaca(int rok, int miesiac)
{
    std::array<int, 42> k{};
    const QDate pierwszy(rok, miesiac, 1);
    const int d = pierwszy.dayOfWeek();  // Monday 1 .. Sunday 7
    const int n = pierwszy.daysInMonth();
    // Cell d holds day 1 and cell d + n - 1 the last day. A month of 31 days that starts on a
    // Wednesday (d = 3) has cells 1 and 2 hidden, day 1 in cell 3, day 31 in cell 33 and 0 from
    // cell 34 on. The latest possible end is cell 37 (d = 7, n = 31), so 42 cells are enough for
    // every month.
    for (int i = 1; i <= 42; ++i)
        k[size_t(i - 1)] = (i >= d && i <= d + n - 1) ? i - d + 1 : 0;
    return k;
}

QString tekstCzasu(int minuty)
{
    // 125 minutes give "2:05". Hours are not turned into days, so 1500 minutes give "25:00".
    return QString::asprintf("%d:%2.2d", minuty / 60, minuty % 60);
}

QList<int> lataDrzewa(const QDateTime& najnowszy, const QDateTime& najstarszy, int biezacyRok)
{
    int od = biezacyRok;
    int doo = biezacyRok;
    // Both ends must be valid to replace the current year. Processes from 2021 to 2024 give 2024,
    // 2023, 2022, 2021.
    if (najnowszy.isValid() && najstarszy.isValid()) {
        od = najnowszy.date().year();
        doo = najstarszy.date().year();
    }
    QList<int> lata;
    for (int r = od; r >= doo; --r)
        lata << r;
    return lata;
}

ProcessCalendar::ProcessCalendar(Tdm1& dm)
    : dm_(dm)
{
}

QList<int> ProcessCalendar::lata()
{
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("select max(START_DT) as maks,min(START_DT) as minim from PROCES_MAIN")});
    q.open();
    ++zapytania_;
    // An aggregate without "group by" returns one row even for an empty table, with NULL in both
    // fields. No check for an empty result is needed, as the NULLs become invalid times.
    const QDateTime maks = q.field(0).toDateTime();
    const QDateTime min = q.field(1).toDateTime();
    najnowszy_ = maks.isValid() ? maks.date() : QDate();
    return lataDrzewa(maks, min, QDate::currentDate().year());
}

QVector<int> ProcessCalendar::liczbyDni(int rok, int miesiac)
{
    const QDate pierwszy(rok, miesiac, 1);
    // The statement returns only days that have processes, so the others keep the 0 set here.
    QVector<int> liczby(pierwszy.daysInMonth(), 0);
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("select extract(day from START_DT) as dzien, count(*) as ile from PROCES_MAIN"),
                 QStringLiteral("where START_DT >= :S and START_DT < :E group by 1")});
    otworz(q, {poczatekDnia(pierwszy), poczatekDnia(pierwszy.addMonths(1))});
    // Counted after the open, so a statement that throws is not included.
    ++zapytania_;
    for (; !q.eof(); q.next()) {
        const int d = q.field(0).toInt();
        if (d >= 1 && d <= liczby.size())
            liczby[d - 1] = q.field(1).toInt();
    }
    return liczby;
}

QVector<QVector<int>> ProcessCalendar::liczbyRoku(int rok)
{
    QVector<QVector<int>> liczby;
    // Each month gets as many entries as it has days, so February has 28 or 29 depending on the
    // year.
    for (int m = 1; m <= 12; ++m)
        liczby << QVector<int>(QDate(rok, m, 1).daysInMonth(), 0);
    db::Query q(
        dm_.IBTransactionGet,
        {QStringLiteral("select extract(month from START_DT) as miesiac, extract(day from START_DT) as dzien,"),
         QStringLiteral("count(*) as ile from PROCES_MAIN where START_DT >= :S and START_DT < :E group by 1, 2")});
    otworz(q, {poczatekDnia(QDate(rok, 1, 1)), poczatekDnia(QDate(rok + 1, 1, 1))});
    ++zapytania_;
    for (; !q.eof(); q.next()) {
        const int m = q.field(0).toInt();
        const int d = q.field(1).toInt();
        if (m >= 1 && m <= 12 && d >= 1 && d <= liczby[m - 1].size())
            liczby[m - 1][d - 1] = q.field(2).toInt();
    }
    return liczby;
}

QVector<DzienKalendarza> ProcessCalendar::dniMiesiaca(int rok, int miesiac)
{
    const QDate pierwszy(rok, miesiac, 1);
    QVector<DzienKalendarza> dni(pierwszy.daysInMonth());
    // Rows are read one by one instead of grouped, because the minutes are rounded down for each
    // process before they are added.
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("select START_DT, END_DT from PROCES_MAIN where START_DT >= :S and START_DT < :E")});
    otworz(q, {poczatekDnia(pierwszy), poczatekDnia(pierwszy.addMonths(1))});
    ++zapytania_;
    for (; !q.eof(); q.next()) {
        const QDateTime start = q.field(0).toDateTime();
        const int d = start.date().day();
        if (d < 1 || d > dni.size())
            continue;
        DzienKalendarza& dzien = dni[d - 1];
        ++dzien.liczba;
        const QVariant koniec = q.field(1);
        // A process without an end counts in the day's number but adds no time.
        if (koniec.isNull())
            continue;
        // Two processes of 90 seconds add 1 minute each, so the day shows 2 and not 3. An end at
        // or before the start adds nothing. A process that runs past midnight gives its whole time
        // to the day it started.
        const qint64 ms = start.msecsTo(koniec.toDateTime());
        if (ms > 0)
            dzien.minuty += int(ms / 60000);  // whole minutes of each process
    }
    return dni;
}

DzienProcesow::DzienProcesow(Tdm1& dm)
    : dm_(dm)
{
}

QList<KartaProcesu> DzienProcesow::karty(const QDate& dzien)
{
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("select m.ID_PROCES, m.ID_LOGGER, m.PROGRAM_NR, o.DEVICETYPE, o.CAPTION_LOGGER"),
                 QStringLiteral("from PROCES_MAIN m left join LOGGERS o on o.id_logger = m.id_logger"),
                 QStringLiteral("where m.START_DT >= :S and m.START_DT < :E order by m.START_DT")});
    otworz(q, {poczatekDnia(dzien), koniecDnia(dzien)});
    QList<KartaProcesu> karty;
    Tdm1Nazwy nazwy(dm_);
    for (; !q.eof(); q.next()) {
        KartaProcesu k;
        k.idProces = q.field(0).toInt();
        k.idLogger = q.field(1).toInt();
        k.typ = q.field(3).toString();
        k.sterownik = q.field(4).toString();
        // A terminal's card is headed by the process number, any other by the program number and
        // its short name, as in "5 : name".
        if (isTerminal(k.typ)) {
            k.pierwszaLinia = QString::number(k.idProces);
        } else {
            const int program = q.field(2).toInt();
            k.pierwszaLinia = QString::number(program) + QStringLiteral(" : ")
                + nazwy.NazwaProgramuKrotko(k.idLogger, program, k.idProces);
        }
        // A database error here spoils only this card's identifiers, and the rest of the day is
        // still listed. An error of the day's own statement is not caught.
        try {
            k.identyfikatory = TekstIdentyfikatorowProcesu(k.idProces);
        } catch (const db::Error&) {
            k.identyfikatory = QStringLiteral("Wrong Id!");
        }
        karty << k;
    }
    return karty;
}

QList<IdentyfikacjaProcesu> DzienProcesow::CzytajIdentyfikacjeProcesu(int idProces)
{
    // The order fixes the positions used below: controller 0, device type 1, then ID1 to ID12 at 2
    // to 13. That is why identifier n is read from field 1 + n.
    QStringList pola{QStringLiteral("m.ID_LOGGER"), QStringLiteral("o.DEVICETYPE")};
    for (int n = 1; n <= 12; ++n)
        pola << QStringLiteral("m.ID%1").arg(n);
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("select ") + pola.join(QStringLiteral(", ")),
                 QStringLiteral("from PROCES_MAIN m left join LOGGERS o on o.id_logger = m.id_logger"),
                 QStringLiteral("where m.ID_PROCES = :ID")});
    otworz(q, {idProces});
    QList<IdentyfikacjaProcesu> wiersze;
    if (q.isEmpty())
        return wiersze;
    const int idLogger = q.field(0).toInt();
    const QString typ = q.field(1).toString();
    Tdm1Nazwy nazwy(dm_);
    for (int n = 1; n <= 12; ++n) {
        const QString v = q.field(1 + n).toString();
        if (v.trimmed().isEmpty())
            continue;
        // The lookup gets at most the first 90 characters, while an identifier that is not
        // registered is shown with its full text.
        const IdentyfikatorSlownika s = nazwy.RodzajINazwaIdentyfikatora(idLogger, n, v.left(90));
        if (s.zarejestrowany)
            wiersze << IdentyfikacjaProcesu{idProces, s.rodzaj, s.nazwa};
        else
            wiersze << IdentyfikacjaProcesu{
                idProces, s.rodzaj, deviceProfile(typ).zeroIdentifierIsNone && v == QLatin1String("0") ? QString() : v};
    }
    return wiersze;
}

QString DzienProcesow::TekstIdentyfikatorowProcesu(int idProces)
{
    const QList<IdentyfikacjaProcesu> wiersze = CzytajIdentyfikacjeProcesu(idProces);
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("select o.DEVICETYPE from PROCES_MAIN m left join LOGGERS o on "
                                "o.id_logger = m.id_logger where m.ID_PROCES = :ID")});
    otworz(q, {idProces});
    // A terminal gives no text even when identifiers were found for it.
    if (!q.isEmpty() && isTerminal(q.field(0).toString()))
        return {};
    QStringList nazwy;
    for (const IdentyfikacjaProcesu& w : wiersze) {
        if (nazwy.size() == 12)
            break;
        nazwy << w.nazwa;
    }
    return nazwy.join(QStringLiteral(", "));
}

WykresKarty DzienProcesow::wykresKarty(int idProces, const QString& typ)
{
    WykresKarty w;
    const ChartRows wiersze = deviceProfile(typ).chartRows;
    // The device type's chart rows decide the layout: Fyn120 and Tkr023 put the second curve on
    // the right axis, and Tkr023 has no third curve.
    w.seria2Prawa = wiersze == ChartRows::Fyn120 || wiersze == ChartRows::Tkr023;
    w.seria3 = wiersze != ChartRows::Tkr023;
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("select * from   PROCES_DATA_026 where ID_PROCES = :id order by SAMPLE_DT")});
    otworz(q, {idProces});
    // The second curve reads TEMP_K6 for Vorl and TEMP_BAR for every other type. The third reads
    // TEMP_PLYTY for Fyn120 and otherwise HUMIDITY.
    const QString pole2 = wiersze == ChartRows::Vorl ? QStringLiteral("TEMP_K6") : QStringLiteral("TEMP_BAR");
    const bool plyta = wiersze == ChartRows::Fyn120;
    for (; !q.eof(); q.next()) {
        const double x = double(q.field(QStringLiteral("SAMPLE_DT")).toDateTime().toMSecsSinceEpoch()) / 1000.0;
        // A NULL adds no point, so the curves of one card can differ in length. Temperatures are
        // divided by ten: a stored 215 is plotted as 21.5.
        if (const QVariant v = q.field(QStringLiteral("TEMPERATURE")); !v.isNull())
            w.seria[0] << QPointF(x, v.toDouble() / 10);
        if (const QVariant v = q.field(pole2); !v.isNull())
            w.seria[1] << QPointF(x, v.toDouble() / 10);
        if (!w.seria3)
            continue;
        if (plyta) {
            if (const QVariant v = q.field(QStringLiteral("TEMP_PLYTY")); !v.isNull())
                w.seria[2] << QPointF(x, v.toDouble() / 10);
        } else if (const QVariant v = q.field(QStringLiteral("HUMIDITY")); !v.isNull()) {
            // Humidity is plotted as stored, without the division by ten.
            w.seria[2] << QPointF(x, v.toDouble());
        }
    }
    return w;
}

QPoint UkladKart::nastepny()
{
    // The first card takes the start position whatever the width, so a narrow box still gets one
    // card per row.
    if (pierwszy_) {
        pierwszy_ = false;
        return miejsce_;
    }
    // In a box 700 wide the cards stand at x = 10 and 340. The third would start at 670 and end at
    // 990, so it moves to x = 10 and y = 73 + 243 = 316. The position carries over between calls,
    // so each new layout needs a fresh object.
    miejsce_.rx() += kSzerokosc + 10;
    if (szerokosc_ < miejsce_.x() + kSzerokosc) {
        miejsce_.rx() = kPoczatek.x();
        miejsce_.ry() += kWysokosc + 5;
    }
    return miejsce_;
}

}  // namespace vyx
