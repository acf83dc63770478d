#pragma once

#include <functional>
#include <memory>

#include <QMutex>
#include <QString>

#include "vyx/core/db/Connection.h"
#include "vyx/core/db/DatabaseLogin.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/SqlScript.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Transaction.h"

// What the main database module is created with.
struct Tdm1Config {
    // The connection string of "vyx3.gdb": a plain path (embedded engine) or
    // "host:path" / "host/port:path" (a Firebird server).
    QString databaseName;
    DatabaseLogin login;
    // Archive mode: the schema is not changed.
    bool tylkoPodglad = false;
    // Whom the module's attachment serves: the program's main module is the window's; a
    // database worker's module is a worker's.
    db::AttachmentRole role = db::AttachmentRole::Window;

    // From the process-wide settings: "vyx3.gdb" in the database folder (an empty folder
    // becomes the program folder, so the embedded engine opens it) and the archive mode.
    static Tdm1Config fromProcessSettings(const DatabaseLogin& login = {});
};

// The services the module reports through. The message box belongs to the windows (unset:
// the text goes to the warning output); the log writers default to the program folder's
// "ErrorLog.txt" and "RaportSystem.txt" writers.
struct Tdm1Services {
    std::function<void(const QString&)> pokazKomunikat;      // the program's message box
    std::function<void(const QString&)> zapiszErrorLog;      // rewrites "ErrorLog.txt"
    std::function<void(const QString&)> zapiszRaportSystem;  // appends to "RaportSystem.txt"
    // What the start does while it makes or upgrades the schema: a text, and how far it is
    // (done of total; total 0: no count). Unset: nothing is shown.
    std::function<void(const QString& text, int done, int total)> postep;
};

class Tdm1;

// The steps of the creation sequence that other parts of the program supply: each one is
// skipped while it is not set. A step that cannot do its work throws (db::Error): it never
// goes on with a value it did not read, and the start ends there.
struct Tdm1StartSteps {
    // Reads the stored schema version (300 when not set); throws when it cannot be read.
    std::function<int(Tdm1&)> czytajWersjeBazy;
    // The upgrade chain from the given version (not run in archive mode); a step that fails
    // on a connection that is there warns and the start goes on, a lost connection throws.
    std::function<void(Tdm1&, int)> aktualizujSchemat;
    // Raises the base generators that lag behind their keys (also in archive mode); throws
    // when a generator or a key cannot be read.
    std::function<void(Tdm1&)> synchronizujGeneratory;
    // Runs once the connection is up: the identifier lengths of the terminals.
    std::function<void(Tdm1&)> poPolaczeniu;
    // Starts the FTP gateway when FTP connections are defined.
    std::function<void(Tdm1&)> uruchomBrameFtp;
};

// The main database module: the main thread's connection to "vyx3.gdb", its transactions,
// the shared scratch statements and resident lists, and the small statement routines the
// windows call. Used on the main thread only, except UtworzMagazyn() / parametryMagazynu().
class Tdm1 {
public:
    enum class StartStatus { Connected, NoConnection };
    // The steps of the start, in their order.
    enum class StartStep {
        Attach,
        FirstTransaction,
        VersionRead,
        UpgradeChain,
        GeneratorCheck,
        EndOfMaking,
        ResidentLists,
        AfterConnect,
        FtpGateway,
    };
    // The step as the start's box names it.
    static QString nazwaKroku(StartStep step);

    static QString nazwaPlikuBazy() { return QStringLiteral("vyx3.gdb"); }

    explicit Tdm1(Tdm1Config config, Tdm1Services services = {}, Tdm1StartSteps steps = {});
    ~Tdm1();
    Tdm1(const Tdm1&) = delete;
    Tdm1& operator=(const Tdm1&) = delete;

    // Connects (creating the database with its base schema when it is missing, except in
    // archive mode), runs the start steps and opens the resident lists: the program's start,
    // whose attach and calls wait the server watch's whole limit, also on the window thread.
    // Whatever step fails (its connection lost in any way, or its own error), the start ends
    // there: one box names the database, the step and what happened (StartFailure), then the
    // error; "ErrorLog.txt" is rewritten with the error, the module disconnected and
    // NoConnection returned: the program then ends with a non-zero status. Failed steps of
    // the upgrade chain on a connection that is there only warn (the chain's own boxes).
    StartStatus DataModuleCreate();
    // The step the last DataModuleCreate() ended at (its last one when it succeeded).
    StartStep krokStartu() const { return step_; }
    // Rolls back the module's transactions, closes the resident lists and disconnects.
    void DataModuleDestroy();
    // Disconnects; the main timer connects again.
    void RozlaczBaze();
    bool isConnected() const { return IBDatabaseVyx.isConnected(); }

    // Runs one writing statement in its own transaction; true on success. On a failure the
    // transaction is rolled back and false returned; nothing is shown or logged.
    bool WykonajZapis(db::Query& statement);
    // Rewrites the statement's ORDER BY clause to the given field and direction and reopens
    // it. The field must be a plain column name; false (statement unchanged) otherwise.
    bool UstawSortowanie(db::Query& statement, const QString& pole, bool rosnaco);
    // Closes the statement, sets its parameter ID_LOGGER and opens it.
    void OtworzDlaSterownika(int idLogger, db::Query& statement);
    // Opens the program-identifier list ordered by the given column.
    void OtworzListeProgramow(const QString& pole);

    // Process stores: the connection parameters a new store takes (safe from any thread),
    // and a new store of the given role connected to the same database (throws db::Error when
    // it cannot connect).
    db::ConnectionParams parametryMagazynu() const;
    std::unique_ptr<TDataModule1> UtworzMagazyn(db::AttachmentRole role) const;

    // The hint shown before the error text when the database cannot be opened: the server
    // advice for a database on a server, the file advice for a plain path.
    static QString podpowiedzBrakuPolaczenia(const QString& komunikat, const QString& nazwaBazy);

    const Tdm1Config& config() const { return config_; }
    const Tdm1Services& services() const { return services_; }
    void setStartSteps(Tdm1StartSteps steps) { steps_ = std::move(steps); }
    // True when the last DataModuleCreate() made a new database file.
    bool bazaUtworzona() const { return created_; }
    // True while the start makes the database's schema: a database made now, or one whose making
    // was broken off (its mark): its schema goes in few transactions, with forced writes off
    // until the making ends (then on).
    bool bazaWBudowie() const { return making_; }

    db::Connection IBDatabaseVyx;
    // "read_committed", "rec_version", "nowait", "read": every reading statement runs in it.
    db::Transaction IBTransactionGet;
    // The server's default kind: started and committed around each change.
    db::Transaction IBTransactionSet;
    // Only for the trigger scripts of the upgrade chain.
    db::Transaction IBTransactionScript1;
    // "concurrency", "nowait": only for the alarm read of the sample list.
    db::Transaction IBTransactionProcDataAL;
    // Runs the trigger scripts of the upgrade chain in IBTransactionScript1 (";" terminator,
    // SET TERM switches it; rolled back on an error).
    db::SqlScript IBScript1;

    db::Query IBQueryTemporaryGet;  // scratch reader (IBTransactionGet)
    db::Query IBQueryTemporarySet;  // scratch writer (IBTransactionSet)
    db::Query qtempset2;            // second scratch reader (IBTransactionGet)
    db::Query IBQuerySterownikiAll;
    db::Query IBQuerySterownikiMonitor;
    db::Query IBQueryProgramAll;
    db::Query IBQueryUserAll;
    db::Query IBQueryFtp;

private:
    void report(const std::function<void(const QString&)>& sink, const QString& text) const;

    Tdm1Config config_;
    Tdm1Services services_;
    Tdm1StartSteps steps_;
    bool created_ = false;
    bool making_ = false;
    StartStep step_ = StartStep::Attach;
    mutable QMutex storeMutex_;
    db::ConnectionParams storeParams_;
};

// The module's one instance, set by the program body while the module lives.
extern Tdm1* dm1;
