#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>

#include <QByteArray>
#include <QDateTime>
#include <QMetaObject>
#include <QString>
#include <QVariant>

#include "common/platform/ProgramEnd.h"
#include "vyx/acquisition/CycleThreadFactory.h"
#include "vyx/acquisition/ReadLogDecision.h"
#include "vyx/core/catalog/TDaneBiezace.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

class QTimer;

namespace vyx {

class ActiveControllerList;
class TileBoard;

// The database side of the cycle. Unset functions are skipped.
struct BazaCyklu {
    // The main module exists and its connection is open.
    std::function<bool()> polaczona;
    // True when the open connection no longer works (the server went away, or the window gave
    // up a call on it); `przyczyna` then says why. False also when the check could not be made
    // in the time the window has (the connection may be sound).
    std::function<bool(QString& przyczyna)> polaczenieZerwane;
    // Rolls back the read transaction, closes, waits 100 ms and opens again
    // (with the DATALOG module disconnected around it); throws when the database
    // cannot be reached.
    std::function<void()> polaczPonownie;
    // One more try for a DATALOG module that did not come back with the last
    // reconnect (nothing while it is connected).
    std::function<void()> ponowDatalog;
    // ZapiszStanBiezacy: the live state measured at `czas` into the controller's LOGGERS row;
    // false (or an exception) when it was not stored.
    std::function<bool(const TDaneBiezace&, const QDateTime& czas)> zapiszStanBiezacy;
    // LOGGERS.OSTATNI_ODCZYT_REJ := time, in its own write transaction.
    std::function<bool(int idLoggera, const QDateTime&)> zapiszCzasOdczytu;
    // The window's stand-still of one event of the cycle (a pass, a measurement's or a read's
    // end): the database calls made while the returned scope lives share the window's bound.
    std::function<std::shared_ptr<void>()> postojOkna;
    // The present stand-still has used the window's bound: the cycle makes no further call of
    // it and takes the rest up at the next pass.
    std::function<bool()> czasOknaMinal;
    // CzytajSterownik: the controller's settings; false when they cannot be read.
    std::function<bool(int idLoggera, TSterownikUstawienia&)> czytajSterownik;
    // The connection was found lost: the attachments the workers keep from one run to the
    // next went with it and are let go of, so the first visit after the database is back
    // does not fail on one of them.
    std::function<void()> utraconoPolaczenie;
};

// What a pass of the timer calls around the visit: the server clock, the watchdog
// and the periodic chores. Unset functions are skipped.
struct ObowiazkiCyklu {
    std::function<void()> obslugaZegaraSerwera;
    // The clock while the database cannot be read (lost, or the server clock failed):
    // it keeps running on the program's own time.
    std::function<void()> zegarBezBazy;
    std::function<void()> restartWatchdoga;
    std::function<void()> cofnijCzasGodzinowy;  // hourly reference time - 10 minutes
    std::function<void()> sprawdzZipDanych;     // not in network mode
    std::function<void()> chmuraCoMinute;
    // Hourly chores (not in network mode): true when the pass ends there (the
    // archive tool or the night optimisation started).
    std::function<bool()> obowiazkiGodzinowe;
    // The alarm-mail check once per pass through the list.
    std::function<void()> sprawdzAlarmyEmail;
};

// The current-value forwarding ("vyx3.ini" AutSendCurrent and its port).
struct PrzekazywanieBiezacych {
    bool wlaczone = false;  // AutSendCurrent = 1
    int adres = 0;          // AutSendAddr
    int port = 1;           // AutSendPort (COMn number)
    int baud = 9600;        // AutSendBaud
    // What a send gave: the transaction's code and, when it failed, the port's own words.
    struct Wynik {
        int kod = 0;
        QString przyczyna;
    };
    // Sends the 9 bytes (WyslijBiezace) to the address through port number
    // `port - 1` with the given baud code, no tries and no read time-out.
    std::function<Wynik(const QByteArray& bajty, int adres, int numerPortu, int kodPredkosci)> wyslij;
};

struct OpcjeCyklu {
    bool trybSieciowy = false;  // TrybSieciowy
    bool tylkoPodglad = false;  // TylkoPodglad
    bool trybDebug = false;     // TrybDebug
    int interwalMs = 1200;
    int interwalSieciowyMs = 2000;
    UstawieniaOdczytuRej odczyt;
    PrzekazywanieBiezacych przekazywanie;
};

// Window-side effects of the cycle (TimerMain itself is the attached timer,
// przylaczTimer). Unset functions are skipped.
struct OknoCyklu {
    std::function<void(const QString&)> panelStatusu;    // second status-bar panel
    std::function<void(const QString&)> zapiszLogStart;  // debug lines ("LogStart.txt")
    std::function<bool()> jestOpty;                      // JestOpty
    std::function<bool()> moznaZamknacBaze;              // moznaZamknacBaze
    // Network mode: handle the pending events and sleep that long.
    std::function<void(int ms)> przerwaSieciowa;
};

// The polling cycle of the main window (TimerMain): one visit of one active
// controller per pass, one worker thread at a time, the log-read decision after
// each measurement and the reader's start and end. Runs on the main thread; the
// workers' completions come back to it through the thread factory.
//
// A lost database connection is tried again once a pass until it is back; the
// run log gets one line when it is lost and one when it is back, and meanwhile
// nothing is visited and the tiles show that their values are not current.
//
// The window does not stand still on the database longer than its bound for one
// event of the cycle (BazaCyklu::postojOkna): once the bound is used, the pass
// stops and the next one takes it up where it stopped (after the connection
// check: with the list and the visit). A live state or read time that could not
// be written (a row another writer holds, a call the window gave up, no time
// left) is kept, the newest one per controller, and written at the next passes. A
// controller whose link fails, and later answers again, also leaves one line
// each in the run log; a visit that failed on the database (result
// kWynikBazaNiedostepna) says nothing of the controller's link and stores nothing, and
// neither does one that failed once the program's end has begun (its transfers were broken
// off); from then on the timer is not switched on again.
class PollingCycle {
public:
    PollingCycle(ActiveControllerList& lista, TileBoard& kafelki, CycleThreadFactory& watki,
                 std::atomic<bool>& breakTransmit, std::atomic<int>& threadsRunning, OpcjeCyklu opcje = {});
    // Lets go of the attached timer (it no longer runs passes).
    ~PollingCycle();
    PollingCycle(const PollingCycle&) = delete;
    PollingCycle& operator=(const PollingCycle&) = delete;

    void setBaza(BazaCyklu b) { baza_ = std::move(b); }
    const BazaCyklu& baza() const { return baza_; }
    void setObowiazki(ObowiazkiCyklu o) { obowiazki_ = std::move(o); }
    // One hook at a time, for the parts of the program that set their own.
    ObowiazkiCyklu& obowiazki() { return obowiazki_; }
    const ObowiazkiCyklu& obowiazki() const { return obowiazki_; }
    void setOkno(OknoCyklu o) { okno_ = std::move(o); }
    const OknoCyklu& okno() const { return okno_; }
    // The tiles could not be built (the database did not answer in time): `zbuduj` builds them
    // at the next pass that has the database and the list open, until it goes through
    // (returns true).
    void zbudujKafelkiPrzyPrzebiegu(std::function<bool()> zbuduj) { kafelkiDoZbudowania_ = std::move(zbuduj); }
    bool kafelkiCzekaja() const { return bool(kafelkiDoZbudowania_); }
    void setZegar(std::function<QDateTime()> zegar);
    // Where the cycle's run-log lines go (default: "raport_vyx.txt" of the program folder).
    void setDziennik(std::function<void(const QString&)> dziennik) { dziennik_ = std::move(dziennik); }
    // Starts the read-log gate at the clock's present time and the skip counter at 1.
    void zacznijBramke();

    // Drives the given timer: its timeout runs a pass; the cycle switches it on and
    // off and sets its interval (1200 ms, 2000 ms in network mode).
    void przylaczTimer(QTimer& timer);

    // TimerMainTimer: one pass.
    void TimerMainTimer();
    // InitMeasure: one visit of the list's current controller.
    void InitMeasure();
    // MeasureDone: the measurement's result (in network mode the record filled from
    // the list row, called directly).
    void MeasureDone(const TDaneBiezace& wynik);
    // NastepnySterownik: the list moves to the next controller to visit.
    void NastepnySterownik();
    // InitReadLog: starts the log reader of the working record's controller.
    void InitReadLog();
    // LogsDone: the reader ended; `zapisano` when it stored what it read. Only such a
    // read moves the controller's last-read time (to the time the read started). A
    // forced read that failed holds off the controller's next forced read (one run-log
    // line until a read succeeds). `bladZapisu`: what the reader read but could not store,
    // and why; the first such read of a controller leaves one run-log line, and the
    // controller's tile says it until a read stores what it read (one more line then).
    void LogsDone(bool zapisano, const QString& bladZapisu = QString());
    // Progress message of the reader (WM_POSTEP_ODCZYTU).
    void PostepOdczytu(int procent, int zapis);

    // The controller whose detail view is open is visited every second pass
    // (0: none). Setting it also clears the rotation's toggle.
    void UstawSterownikPriorytetowy(int idLoggera);
    int sterownikPriorytetowy() const { return priorytet_; }
    // Clears the priority rotation (after the tiles are rebuilt).
    void wyczyscRotacje();

    const TDaneBiezace& daneBiezace() const { return dane_; }
    const TRekordOdczytu& rekordOdczytu() const { return rekord_; }
    StanDecyzjiOdczytu& stanDecyzji() { return decyzja_; }
    const OpcjeCyklu& opcje() const { return opcje_; }
    // Passes that started a visit, and reconnects tried.
    int liczbaWizyt() const { return wizyty_; }
    int liczbaPonownychPolaczen() const { return ponownePolaczenia_; }
    // The database connection was lost and is not back yet.
    bool bazaUtracona() const { return bazaUtracona_; }
    // Controllers whose log read could not store what it read, and why (until one stores).
    const std::map<int, QString>& bledyZapisu() const { return bledyZapisu_; }
    // Live states and read times kept for a later pass.
    int liczbaOczekujacychZapisow() const { return int(stanyDoZapisu_.size() + czasyDoZapisu_.size()); }

private:
    void debug(const QString& tekst) const;
    void debugWizyty(const QString& tekst) const;
    void debugOdczytu(const QString& tekst) const;
    void wlaczTimer(bool on) const;
    void ustawInterwal(int ms) const;
    void przesun();
    void przekazBiezace();
    void wczytajWartosciSieciowe();
    // The reconnect of a lost connection (`przyczyna`: why it was found lost), and what the
    // loss shows meanwhile.
    void polaczPonownie(bool& polaczona, const QString& przyczyna = {});
    void oznaczUtrate(const QString& linia, bool polaczona);
    void pokazBrakBazy();
    // The run-log line of a controller whose link failed or answers again.
    void sledzLacze(const TDaneBiezace& wynik);
    // The end of a controller's log read: a store that failed is noted (its first failure
    // logged), one that went through after it clears the note (logged too).
    void zapamietajBladZapisu(int idLoggera, bool zapisano, const QString& bladZapisu);
    void zapiszDziennik(const QString& linia) const;
    // The window's time for the pass is used, or the program ends (nothing more is begun).
    bool czasMinal() const { return platform::programEnding() || (baza_.czasOknaMinal && baza_.czasOknaMinal()); }
    // The run-log line of a lost connection, with why when known.
    static QString liniaUtraty(const QString& przyczyna);
    // Runs one write while the window has time; false when it did not store (or had no time).
    bool zapiszGdyCzas(const std::function<bool()>& zapis) const;
    // Writes the controller's live state measured at `czas`, or keeps it for a later pass
    // (false).
    bool zapiszStan(const TDaneBiezace& d, const QDateTime& czas);
    // Writes the controller's read time, or keeps it for a later pass (false).
    bool zapiszCzas(int idLoggera, const QDateTime& czas);
    // The live states and read times kept, as the window's time allows.
    void zapiszOczekujace();
    // A column of the list's current row; a date column as a day serial (0 when null).
    QVariant pole(const char* nazwa) const;
    double poleDaty(const char* nazwa) const;
    QDateTime teraz() const { return zegar_(); }

    ActiveControllerList& lista_;
    TileBoard& kafelki_;
    CycleThreadFactory& watki_;
    std::atomic<bool>& break_;
    std::atomic<int>& watkiDzialajace_;
    OpcjeCyklu opcje_;
    BazaCyklu baza_;
    ObowiazkiCyklu obowiazki_;
    OknoCyklu okno_;
    std::function<bool()> kafelkiDoZbudowania_;
    std::function<QDateTime()> zegar_;
    std::function<void(const QString&)> dziennik_;
    std::function<void(bool)> timerWlacz_;  // the attached timer
    std::function<void(int)> timerInterwal_;
    QMetaObject::Connection polaczenieTimera_;

    TDaneBiezace dane_;      // the working live-state record
    TRekordOdczytu rekord_;  // the read record
    StanDecyzjiOdczytu decyzja_;
    int priorytet_ = 0;
    bool przelacznik_ = false;
    int zapamietanyId_ = 0;
    int wizyty_ = 0;
    int ponownePolaczenia_ = 0;
    bool bazaUtracona_ = false;
    // The last pass stopped for the window's time after its connection check and before its
    // visit: the next one takes it up there.
    bool przebiegPrzerwany_ = false;
    int pozycjaListy_ = 0;  // where the list stood when a pass could not open it again (0: none)
    // Writes not made yet: the newest live state (with its time) and read time per controller.
    std::map<int, std::pair<TDaneBiezace, QDateTime>> stanyDoZapisu_;
    std::map<int, QDateTime> czasyDoZapisu_;
    bool portPrzekazaniaZamkniety_ = false;  // the forwarding port could not be opened (logged once)
    QDateTime poczatekOdczytu_;              // when the running read started
    bool odczytWymuszony_ = false;           // the running read is a forced one
    // Controllers whose forced read failed, with the time it ended; a read that stores
    // its log removes the entry. Kept in memory only: the last-read time in LOGGERS
    // still says when the log was last read.
    std::map<int, QDateTime> nieudaneWymuszenia_;
    // Controllers whose log read could not store what it read, with why; a read that stores
    // removes the entry.
    std::map<int, QString> bledyZapisu_;
    // The link of each visited controller: its name as the list gives it and
    // whether its last measurement failed.
    struct StanLacza {
        QString nazwa;
        bool zerwane = false;
    };
    std::map<int, StanLacza> lacza_;
};

}  // namespace vyx
