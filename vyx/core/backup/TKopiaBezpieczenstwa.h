#pragma once

#include <functional>
#include <memory>

#include <QDateTime>
#include <QString>
#include <QStringList>

// The database backup and optimisation of the main window: the backup settings kept in
// settings rows, the due rule of the periodic backup, "naprawa.ini" for the database tool
// and the tool's start. No window: a test drives it with its own clock and tool starter.
namespace vyx {

inline constexpr char kDatabaseToolProgram[] = "Mendwell.exe";
inline constexpr int kZdarzenieKopiaUdana = 36;
inline constexpr int kZdarzenieKopiaBledna = 37;

// The backup settings and state.
struct TKopiaBezpieczenstwa {
    qint32 Czestotliwosc = 0;       // days between backups; 0 or less: no periodic backup
    QTime GodzinaKopii{0, 0};       // earliest time of day of the periodic backup
    qint32 DataOstatniejKopii = 0;  // day number (days since 1899-12-30) of the last good backup
    QString KatalogKopii;
    QString NazwaPlikuKopii;  // built at each run
    QString PlikKopii;        // the file a forced backup wrote (whole path); empty when none was seen
    bool BladKopii = false;   // the last backup failed: no periodic one until a forced one succeeds
    bool Przerwana = false;   // the last forced backup was cancelled while the tool ran (it failed)
};

// Day number of a date (days since 1899-12-30) and back.
qint32 numerDnia(const QDate& data);
QDate dataDnia(qint32 numer);

// The time of day in the long time format ("HH:mm:ss") and back; a time also reads
// as "H:mm" or in the locale's long format. False when the text is no time.
QString tekstGodziny(const QTime& czas);
bool godzinaZTekstu(const QString& tekst, QTime& czas);

// The four settings rows (BACKUP_FREQUENCY, BACKUP_TIME, BACKUP_DIR, BACKUP_LAST) through
// the given reader and writer of MY_STRINGS. A bad text turns the periodic backup off
// (frequency 0; a bad time also becomes 00:00); the other rows are still read.
void CzytajKopieBezpieczenstwa(const std::function<QString(const QString&)>& czytaj, TKopiaBezpieczenstwa& k);
void ZapiszKopieBezpieczenstwa(const std::function<bool(const QString&, const QString&)>& zapisz,
                               const TKopiaBezpieczenstwa& k);

// The periodic rule: frequency above 0, today not before the last backup + frequency,
// the time of day not before the backup time, and no failed backup since.
bool kopiaNalezna(const TKopiaBezpieczenstwa& k, const QDateTime& teraz);

// "serwer" and "baza" of "naprawa.ini" from the main connection's database name: the
// part before the first ':' (trimmed) is the host when longer than one character;
// "C:\..." is a local path of "localhost"; a name without ':' is a local file of the
// embedded engine (serwer empty, baza the name).
struct PolozenieBazy {
    QString serwer;
    QString baza;
};
PolozenieBazy podzielNazweBazy(const QString& nazwaBazy);

// Writes serwer, baza and BackupDirectory into [opcje] of "naprawa.ini" in the program
// folder; nothing in archive mode. False when the file could not be written.
bool ZapiszPlikNaprawy(const QString& folderProgramu, const QString& nazwaBazy, bool tylkoPodglad,
                       const QString& katalogKopii);

// The free name an existing "<base>last.gbk" is moved to: "<base>lastv-<n>.gbk" with the
// first n = 1, 2, ... that does not exist in the folder.
QString wolnaNazwaStarejKopii(const QString& katalog, const QString& nazwaPliku);

// What the backup needs from outside. Unset functions are skipped (a missing starter
// counts as a tool that could not start).
struct UslugiKopii {
    QString folderProgramu;
    QString nazwaBazy;  // the main connection's database name
    bool trybSieciowy = false;
    bool tylkoPodglad = false;
    std::function<QDateTime()> teraz;
    std::function<QString(const QString&)> czytajUstawienie;
    std::function<bool(const QString&, const QString&)> zapiszUstawienie;
    std::function<void(int kod)> dodajZdarzenie;  // with the logged-in operator and the present time
    // Runs the program with the arguments and waits for its end: the exit code, -1 when
    // it could not start or crashed, kProgramPrzerwany (ToolProcesses) when the wait was
    // cancelled.
    std::function<int(const QString& program, const QStringList& argumenty)> uruchomICzekaj;
    // Starts the program without waiting; `koniec` gets its exit code (-1 as above) later,
    // on the calling thread. False when it could not start (then `koniec` is not called).
    std::function<bool(const QString& program, const QStringList& argumenty, std::function<void(int)> koniec)>
        uruchomWTle;
    // Starts the program detached; false when it could not start.
    std::function<bool(const QString& program, const QStringList& argumenty)> uruchom;
};

class KopiaBazy {
public:
    explicit KopiaBazy(UslugiKopii uslugi)
        : u_(std::move(uslugi))
    {
    }

    // WykonajKopie: a forced backup runs the tool ("A") and waits for it; success is exit
    // code 0, and `PlikKopii` then names the backup file the tool wrote into the folder
    // (new or rewritten, the latest); a wait cancelled is a failed backup (`Przerwana`). No
    // backup starts while another one runs (false, nothing recorded). A periodic one runs only when due;
    // it does not wait: its outcome (event 36 or 37, the last-backup date, the failure
    // flag) is taken when the tool ends, and `koniecKopii` then gets the stored record.
    // Returns true for a forced backup that succeeded or a periodic one that started.
    // Nothing in network mode. Errors of the folder or the rename reach the caller
    // (std::runtime_error).
    bool WykonajKopie(TKopiaBezpieczenstwa& k, bool wymuszona);
    std::function<void(const TKopiaBezpieczenstwa&)> koniecKopii;

    // OptymalizujBaze: "naprawa.ini", then the tool with "O" and this program's path.
    // True when the tool started; false in network mode or when it could not start.
    bool OptymalizujBaze(const TKopiaBezpieczenstwa& k, const QString& sciezkaProgramu);

    bool kopiaTrwa() const { return trwa_; }

private:
    QDateTime teraz() const { return u_.teraz ? u_.teraz() : QDateTime::currentDateTime(); }
    void wynik(TKopiaBezpieczenstwa& k, bool udana);

    UslugiKopii u_;
    bool trwa_ = false;
    // Lets a tool that ends after this object is gone find nothing to report to.
    std::shared_ptr<int> zywy_ = std::make_shared<int>(0);
};

}  // namespace vyx
