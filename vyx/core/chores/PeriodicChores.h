#pragma once

#include <functional>
#include <memory>

#include <QDateTime>
#include <QString>
#include <QStringList>

// The main window's periodic chores on the polling cycle's hooks (vyx/acquisition
// ObowiazkiCyklu): the data-log zip, the cloud connector, the hourly block (archive tool,
// night optimisation, periodic backup) and the deadlock watchdog. A plain class with its
// own clock: a test moves time and replaces the program starters.
namespace vyx {

inline constexpr char kCloudConnectorProgram[] = "Nubrelo.exe";

struct UslugiObowiazkow {
    QString folderProgramu;
    bool trybSieciowy = false;
    bool pominAutomatyczneOpty = false;  // "vyx3.ini" PominAutomatyczneOpty = 1
    std::function<QDateTime()> teraz;
    // Starts a program of the program folder detached (no waiting); false when it could not.
    std::function<bool(const QString& program, const QStringList& argumenty)> uruchom;
    // Starts a program without waiting; `koniec` gets its exit code on this thread's event
    // loop once it ends. False when it could not start (`koniec` is then never called).
    std::function<bool(const QString& program, const QStringList& argumenty, std::function<void(int)> koniec)>
        uruchomWTle;
    // OptymalizujBaze: true when the database tool started.
    std::function<bool()> optymalizuj;
    // Closes the main window (the tool starts the program again).
    std::function<void()> zamknijOkno;
    // The periodic backup (WykonajKopie, not forced) when the backup frequency is above 0.
    std::function<void()> kopiaOkresowa;
    // A line of the run log ("raport_vyx.txt").
    std::function<void(const QString&)> dziennik;
};

class PeriodicChores {
public:
    // The hourly reference starts 15 minutes back, the minute reference at the present time.
    explicit PeriodicChores(UslugiObowiazkow u);

    // Each visiting pass moves the hourly reference back by 10 minutes.
    void cofnijCzasGodzinowy();
    // The data-log zip when an hour has passed and LastZip + 2 is before today.
    void sprawdzZipDanych();
    // "Nubrelo.exe" once a minute when present, unless the one started before still runs.
    void chmuraCoMinute();
    bool chmuraDziala() const { return *chmuraDziala_; }
    // The hourly block; true when the pass ends there (archive tool or night optimisation).
    bool obowiazkiGodzinowe();
    // The archive tool when due by "zalmoro.ini"; true when started.
    bool SprawdzCzyUruchomicArchiwum();
    // Zips "data/*.log" and "data/*.txt" into "data/<y>_<m>_<d>.zip" (added to the day's
    // archive when it exists): written to a temporary name, read back, renamed; only then
    // are the zipped files deleted. False when nothing was zipped (every original kept).
    bool SpakujDaneLogow();
    // TimerDeadlock: while connected and traffic runs, the optimisation item (the tool,
    // then the window closes). Nothing in network mode; the window stays when the tool
    // could not start.
    void TimerDeadlockTimer(bool polaczona, bool breakTransmit);
    // The optimisation item: the tool, then the window closes; false (window kept, a
    // run-log line) when the tool did not start.
    bool optymalizujIZamknij(const QString& powod);

    QDateTime czasGodzinowy() const { return godzinowy_; }
    QDateTime czasMinutowy() const { return minutowy_; }

private:
    QDateTime teraz() const { return u_.teraz ? u_.teraz() : QDateTime::currentDateTime(); }
    bool godzinaMinela() const;
    void zapiszNaprawa(const QString& klucz, int wartosc) const;
    void dziennik(const QString& linia) const;

    UslugiObowiazkow u_;
    QDateTime godzinowy_;
    QDateTime minutowy_;
    // Set while the cloud connector this object started runs; its end clears it (the flag
    // outlives this object, the end may come later).
    std::shared_ptr<bool> chmuraDziala_ = std::make_shared<bool>(false);
};

}  // namespace vyx
