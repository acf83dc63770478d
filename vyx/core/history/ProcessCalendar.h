#pragma once

#include <array>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVector>

class Tdm1;

// What the calendar browser shows, without its windows: the years of the tree, the day
// cells of a month frame, the number and duration of the processes of each day, the cards
// of a day and the curves of a card. Main thread only; every value is a bound parameter.
namespace vyx {

// A day runs from its 00:00 up to (not including) the next day's 00:00.
QDateTime poczatekDnia(const QDate& dzien);
QDateTime koniecDnia(const QDate& dzien);  // the next day's 00:00

// The season colour of a month (1..12) as a Windows colour value (0x00BBGGRR): spring,
// summer, autumn, winter.
quint32 kolorPoryWindows(int miesiac);
// The day page's header colour (Windows colour value).
inline constexpr quint32 kKolorNaglowkaDnia = 15066597;  // 0xE5E5E5

// The 42 cells of a month frame, six rows of seven, Monday first: the day shown in cell n
// (1..42) or 0 for a hidden cell.
std::array<int, 42> komorkiMiesiaca(int rok, int miesiac);

// Whole minutes as "%d:%2.2d" of hours and minutes.
QString tekstCzasu(int minuty);

// Tree years from the newest down to the oldest (the current year alone for an empty list).
QList<int> lataDrzewa(const QDateTime& najnowszy, const QDateTime& najstarszy, int biezacyRok);

// One day of a month frame.
struct DzienKalendarza {
    int liczba = 0;  // processes started that day
    int minuty = 0;  // whole minutes of those that end after they start
};

// The numbers of the month frames, by day (index 0 = day 1).
class ProcessCalendar {
public:
    explicit ProcessCalendar(Tdm1& dm);

    // The years of the tree, newest first.
    QList<int> lata();
    // The day the newest process started, as lata() last read it (invalid: no process).
    QDate najnowszy() const { return najnowszy_; }
    // The number of processes started on each day of the month.
    QVector<int> liczbyDni(int rok, int miesiac);
    // The number of processes started on each day of each month of the year (index 0 =
    // January), in one statement.
    QVector<QVector<int>> liczbyRoku(int rok);
    // The numbers and total whole minutes of each day of the month.
    QVector<DzienKalendarza> dniMiesiaca(int rok, int miesiac);

    // Statements run so far (what a test watches to see a fill reused).
    int zapytania() const { return zapytania_; }

private:
    Tdm1& dm_;
    int zapytania_ = 0;
    QDate najnowszy_;
};

// The identifier rows of one process (the browser's memory table).
struct IdentyfikacjaProcesu {
    int idProces = 0;
    QString rodzaj;
    QString nazwa;
};

// One card of a day page.
struct KartaProcesu {
    int idProces = 0;
    int idLogger = 0;
    QString typ;        // DEVICETYPE
    QString sterownik;  // CAPTION_LOGGER
    QString pierwszaLinia;
    QString identyfikatory;
};

// The three curves of a card; the second against the right axis when `seria2Prawa`.
struct WykresKarty {
    QVector<QPointF> seria[3];  // x: seconds since the epoch
    bool seria2Prawa = false;
    bool seria3 = true;
};

class DzienProcesow {
public:
    explicit DzienProcesow(Tdm1& dm);

    // The cards of the processes started that day, by start time.
    QList<KartaProcesu> karty(const QDate& dzien);

    // CzytajIdentyfikacjeProcesu: the identifiers 1..12 of a process that are not blank.
    QList<IdentyfikacjaProcesu> CzytajIdentyfikacjeProcesu(int idProces);
    // TekstIdentyfikatorowProcesu: the names joined with ", " (at most 12); empty for a
    // terminal. Database errors reach the caller.
    QString TekstIdentyfikatorowProcesu(int idProces);

    // The samples of a card by the rules of its device type.
    WykresKarty wykresKarty(int idProces, const QString& typ);

private:
    Tdm1& dm_;
};

// The place of the n-th (0-based) visible card in a box of the given width.
struct UkladKart {
    static constexpr int kSzerokosc = 320;
    static constexpr int kWysokosc = 238;
    static constexpr QPoint kPoczatek{10, 73};
    explicit UkladKart(int szerokoscPola)
        : szerokosc_(szerokoscPola)
    {
    }
    // The place of the next card.
    QPoint nastepny();

private:
    int szerokosc_;
    QPoint miejsce_{kPoczatek};
    bool pierwszy_ = true;
};

}  // namespace vyx
