/*
 * Holds the program's main database connection and runs the start against it: attach or create,
 * the steps supplied from outside in a fixed order, then the resident lists, which stay open in
 * the shared read transaction. A throw from the start's steps lands in one handler, which names
 * the step held in step_, disconnects and reports. A second copy of the connection parameters is
 * kept under a mutex, so that other threads can build stores with connections of their own. The
 * helpers at the end rewrite or rebind a query and reopen it.
 */
#include "vyx/core/db/Tdm1.h"

#include <QCoreApplication>
#include <QDebug>

#include "vyx/core/DatabaseName.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/SqlText.h"
#include "vyx/core/db/StartFailure.h"

Tdm1* dm1 = nullptr;

namespace {
const QString kCharset = QStringLiteral("UNICODE_FSS");

// The text logs of the program folder unless the caller gives its own writers.
Tdm1Services withDefaultLogs(Tdm1Services services)
{
    if (!services.zapiszErrorLog)
        services.zapiszErrorLog = [](const QString& text) { vyx::ZapiszErrorLog(text); };
    if (!services.zapiszRaportSystem)
        services.zapiszRaportSystem = [](const QString& text) { vyx::ZapiszRaportSystem(text); };
    // The message box and the progress callback stay empty when they are not given: report() falls
    // back to the warning output, and the start tests postep before calling it.
    return services;
}

db::ConnectionParams connectionParams(const Tdm1Config& config)
{
    db::ConnectionParams p;
    p.databaseName = config.databaseName;
    p.user = config.login.user;
    p.password = config.login.password;
    p.charset = kCharset;
    return p;
}

QString silentServerHint()
{
    return QCoreApplication::translate("Tdm1",
                                       "Сервер базы данных не ответил в установленное время (vyx3.ini, "
                                       "DataBaseWaitSec): проверьте, работает ли сервер и его компьютер.\r");
}
}  // namespace

Tdm1Config Tdm1Config::fromProcessSettings(const DatabaseLogin& login)
{
    vyx::ProcessSettings& settings = vyx::processSettings();
    Tdm1Config config;
    // The role is not set here and keeps its default, Window.
    config.databaseName = vyx::SciezkaBazy(settings.databaseFolder, settings.programFolder(), Tdm1::nazwaPlikuBazy());
    config.login = login;
    config.tylkoPodglad = settings.TylkoPodglad;
    return config;
}

// Members are initialised in the order of their declaration: the connection has to stay ahead of
// the transactions, and these ahead of the queries bound to them. The parameter config is still
// whole when IBDatabaseVyx reads it; storeParams_ is built after the move and therefore reads
// config_.
Tdm1::Tdm1(Tdm1Config config, Tdm1Services services, Tdm1StartSteps steps)
    : IBDatabaseVyx(connectionParams(config), config.role)
    , IBTransactionGet(IBDatabaseVyx, db::TransactionKind::ReadCommittedRead)
    , IBTransactionSet(IBDatabaseVyx, db::TransactionKind::Default)
    , IBTransactionScript1(IBDatabaseVyx, db::TransactionKind::Default)
    , IBTransactionProcDataAL(IBDatabaseVyx, db::TransactionKind::ConcurrencyNoWait)
    , IBScript1(IBTransactionScript1)
    , IBQueryTemporaryGet(IBTransactionGet)
    , IBQueryTemporarySet(IBTransactionSet)
    , qtempset2(IBTransactionGet)
    , IBQuerySterownikiAll(
          IBTransactionGet,
          {QStringLiteral("Select *"), QStringLiteral("From LOGGERS"), QStringLiteral("order by CAPTION_LOGGER")})
    , IBQuerySterownikiMonitor(IBTransactionGet,
                               {QStringLiteral("Select *"), QStringLiteral("From LOGGERS"),
                                QStringLiteral("where ACTIVE_STATUS>0"), QStringLiteral("order by CAPTION_LOGGER")})
    , IBQueryProgramAll(IBTransactionGet)
    , IBQueryUserAll(IBTransactionGet, {QStringLiteral("Select *"), QStringLiteral("From USER_VYX")})
    , IBQueryFtp(IBTransactionGet,
                 {QStringLiteral("Select *"), QStringLiteral("From FTP"), QStringLiteral("order by FTP_SESSION_NAME")})
    , config_(std::move(config))
    , services_(withDefaultLogs(std::move(services)))
    , steps_(std::move(steps))
    , storeParams_(connectionParams(config_))
{
    // DDL and PSQL pass through the scratch writer unchanged.
    IBQueryTemporarySet.setParamCheck(false);
}

Tdm1::~Tdm1()
{
    DataModuleDestroy();
    // A module that is not the one dm1 points to leaves the pointer alone when it goes.
    if (dm1 == this)
        dm1 = nullptr;
}

void Tdm1::report(const std::function<void(const QString&)>& sink, const QString& text) const
{
    if (sink)
        sink(text);
    else
        qWarning().noquote() << text;
}

QString Tdm1::podpowiedzBrakuPolaczenia(const QString& komunikat, const QString& nazwaBazy)
{
    // The server advice means nothing to a plain path: this process's own engine opens it.
    if (!vyx::isServerDatabaseName(nazwaBazy))
        return QCoreApplication::translate("Tdm1", "Проверьте путь к файлу базы данных и права доступа к нему.\r");
    // The start gave the attach up: the server took the connect but said nothing within the
    // limit (Connection::attach's own texts), as a server whose machine froze.
    if (komunikat.contains(QLatin1String("did not answer")) || komunikat.contains(QLatin1String("has not finished")))
        return silentServerHint();
    // Also the answer for a text that matches none of the known phrases: the Firebird hint below
    // needs "Failed to establish a connection" without "Error while trying to open". The
    // silent-server test has to stay above, or a text with just "did not answer" would end here.
    if (komunikat.contains(QLatin1String("Error while trying to open"))
        || !komunikat.contains(QLatin1String("Failed to establish a connection"))) {
        return QCoreApplication::translate("Tdm1",
                                           "Проверьте, запущенный ли сервер Interbase.\r\n"
                                           "Если проблема будет повторяться проверьте, пожалуйчта,  установлено ли в "
                                           "компьютере протокол TCPIP\r");
    }
    return QCoreApplication::translate("Tdm1", "Проверьте, запущенный ли сервер Firebird\r");
}

QString Tdm1::nazwaKroku(StartStep step)
{
    // With no default label, a compiler that warns about unhandled enum values can point out a
    // step added without a text; at run time such a step gets an empty name.
    switch (step) {
    case StartStep::Attach:
        return QCoreApplication::translate("Tdm1", "подключение к базе данных");
    case StartStep::FirstTransaction:
        return QCoreApplication::translate("Tdm1", "начало первой транзакции");
    case StartStep::VersionRead:
        return QCoreApplication::translate("Tdm1", "чтение версии базы данных");
    case StartStep::UpgradeChain:
        return QCoreApplication::translate("Tdm1", "обновление структуры базы данных");
    case StartStep::GeneratorCheck:
        return QCoreApplication::translate("Tdm1", "проверка генераторов");
    case StartStep::EndOfMaking:
        return QCoreApplication::translate("Tdm1", "завершение создания базы данных");
    case StartStep::ResidentLists:
        return QCoreApplication::translate("Tdm1", "чтение списков контроллеров и программ");
    case StartStep::AfterConnect:
        return QCoreApplication::translate("Tdm1", "чтение настроек терминалов");
    case StartStep::FtpGateway:
        return QCoreApplication::translate("Tdm1", "чтение соединений FTP");
    }
    return QString();
}

Tdm1::StartStatus Tdm1::DataModuleCreate()
{
    // The program's start: its attach (and the creation sequence) waits the whole limit, also
    // on the window thread.
    const db::CallBound::StartUp startUp;
    // The start may run again on the same object, so the old connection and both flags are dropped
    // before the parameters are set anew from config_.
    RozlaczBaze();
    created_ = false;
    making_ = false;
    const db::ConnectionParams params = connectionParams(config_);
    IBDatabaseVyx.setParams(params);
    {
        // A worker may be copying the parameters in parametryMagazynu() at this moment; the lock
        // is needed for this assignment alone.
        QMutexLocker lock(&storeMutex_);
        storeParams_ = params;
    }
    // Each step gets what it needs or ends the start: the version read, the upgrade chain, the
    // generator check and the lists throw rather than go on without what they did not read.
    try {
        // step_ is set ahead of the work it stands for. The handler below takes from it the name
        // of the failed step and whether the attach itself failed, so a new step has to set it
        // first too.
        step_ = StartStep::Attach;
        // An archive is only viewed: a missing one is an error, not a new database.
        if (config_.tylkoPodglad)
            IBDatabaseVyx.attach();
        else
            created_ = db::attachOrCreate(
                IBDatabaseVyx,
                [this] {
                    if (services_.postep)
                        services_.postep(
                            QCoreApplication::translate("Tdm1", "Создание базы данных %1").arg(config_.databaseName), 0,
                            0);
                },
                true);
        step_ = StartStep::FirstTransaction;
        IBTransactionSet.rollbackQuietly();
        IBTransactionGet.start();
        step_ = StartStep::VersionRead;
        // A making broken off (its mark still there) is taken up again and ended; one broken off
        // before its base schema went in begins with it.
        making_ = created_ || (!config_.tylkoPodglad && db::beingMade(IBTransactionGet));
        // Reached for a database found with its making mark but no base schema; one created in
        // this call already got its schema with the creation.
        if (making_ && !created_ && !db::hasBaseSchema(IBTransactionGet)) {
            step_ = StartStep::UpgradeChain;
            // The read transaction ends before the schema is made and starts again after it, so
            // that the version is read in a transaction that began with the new tables in place.
            IBTransactionGet.rollbackQuietly();
            db::createBaseSchema(IBDatabaseVyx);
            IBTransactionGet.start();
            step_ = StartStep::VersionRead;
        }
        // A chain that is set still runs when there is no version reader; it then gets 300 as its
        // starting version.
        const int wersja = steps_.czytajWersjeBazy ? steps_.czytajWersjeBazy(*this) : 300;
        step_ = StartStep::UpgradeChain;
        if (!config_.tylkoPodglad && steps_.aktualizujSchemat)
            steps_.aktualizujSchemat(*this, wersja);
        step_ = StartStep::GeneratorCheck;
        if (steps_.synchronizujGeneratory)
            steps_.synchronizujGeneratory(*this);
        if (making_) {
            step_ = StartStep::EndOfMaking;
            // The making ends only after the upgrade chain and the generator check have passed. If
            // either throws, this call is not reached and the next start can take the making up
            // again from its mark.
            db::endMaking(IBDatabaseVyx);
            // The lists below read in this transaction, so it has to be running again before they
            // open. making_ is cleared last: after a start that failed earlier it stays true until
            // the next DataModuleCreate().
            IBTransactionGet.start();
            making_ = false;
        }
        step_ = StartStep::ResidentLists;
        IBQuerySterownikiAll.open();
        IBQuerySterownikiMonitor.open();
        OtworzListeProgramow(QStringLiteral("ID_PROGRAM"));
        step_ = StartStep::AfterConnect;
        if (steps_.poPolaczeniu)
            steps_.poPolaczeniu(*this);
        step_ = StartStep::FtpGateway;
        if (steps_.uruchomBrameFtp)
            steps_.uruchomBrameFtp(*this);
    } catch (const std::exception& e) {
        // Built before RozlaczBaze(), so that it is handed the connection in the state in which
        // the failure left it.
        const StartFailure failure = StartFailure::of(StartFailure::Database::Main, nazwaKroku(step_),
                                                      step_ == StartStep::Attach, IBDatabaseVyx, e);
        RozlaczBaze();
        // Asked to end while it waited: nothing to tell.
        if (db::CallBound::instance().ending())
            return StartStatus::NoConnection;
        report(services_.pokazKomunikat, failure.text());
        report(services_.zapiszErrorLog, failure.message);
        return StartStatus::NoConnection;
    }
    return StartStatus::Connected;
}

void Tdm1::DataModuleDestroy()
{
    // The destructor comes through here even after an explicit call; with no connection left, only
    // the detach is repeated.
    if (IBDatabaseVyx.isConnected()) {
        IBTransactionSet.rollbackQuietly();
        IBTransactionGet.rollbackQuietly();
        IBQuerySterownikiAll.close();
        IBQuerySterownikiMonitor.close();
        IBQueryUserAll.close();
    }
    IBDatabaseVyx.detach();
}

void Tdm1::RozlaczBaze()
{
    // This runs at the head of each start and again after a failed one, so it has to cope with
    // lists that were never opened and with an attach that never finished.
    IBQuerySterownikiAll.close();
    IBQuerySterownikiMonitor.close();
    IBQueryProgramAll.close();
    IBDatabaseVyx.detach();
    IBDatabaseVyx.abandonPendingAttach();
}

bool Tdm1::WykonajZapis(db::Query& statement)
{
    return db::runWrite(statement);
}

bool Tdm1::UstawSortowanie(db::Query& statement, const QString& pole, bool rosnaco)
{
    // A column name cannot be bound as a parameter and is pasted into the SQL text, so only names
    // that pass this check may go further.
    if (!db::isSortField(pole))
        return false;
    const QString kierunek = rosnaco ? QString() : QStringLiteral("DESC");
    // Field A descending gives "ORDER BY A DESC "; ascending leaves the direction empty, which SQL
    // takes as ascending.
    const QString orderBy = QStringLiteral("ORDER BY %1 %2 ").arg(pole, kierunek);

    // The last ORDER BY outside string constants and comments is the statement's own.
    QStringList lines = statement.sqlLines();
    int targetLine = -1;
    qsizetype targetColumn = -1;
    for (int i = 0; i < lines.size(); ++i) {
        // Line-wise search; a string constant never spans lines in these statements.
        const qsizetype at = db::findKeywords(lines[i], QStringLiteral("ORDER BY"));
        if (at >= 0) {
            targetLine = i;
            targetColumn = at;
        }
    }
    // Everything from the match to the end of its line is replaced, and the other lines stay.
    // "From T ORDER BY A" has its match at column 7, so field B descending gives "From T ORDER BY
    // B DESC ". A statement without ORDER BY is reopened with its text as it was, and the result
    // is still true.
    if (targetLine >= 0)
        lines[targetLine] = lines[targetLine].left(targetColumn) + orderBy;
    statement.setSql(lines);  // closes the statement; the parameters keep their values
    statement.open();
    return true;
}

void Tdm1::OtworzDlaSterownika(int idLogger, db::Query& statement)
{
    // The close makes open() run the query again for the new logger instead of leaving the rows of
    // the previous one.
    statement.close();
    statement.setParam(QStringLiteral("ID_LOGGER"), idLogger);
    statement.open();
}

void Tdm1::OtworzListeProgramow(const QString& pole)
{
    // A bad name throws here, where UstawSortowanie() returns false, so during the start it ends
    // the start. The check comes before the close, which leaves the current list open when the
    // name is refused.
    if (!db::isSortField(pole))
        throw db::Error(QStringLiteral("Invalid sort column: %1").arg(pole));
    IBQueryProgramAll.close();
    IBQueryProgramAll.setSql(QStringLiteral("Select * From IDENTY_PROG Order by %1 ").arg(pole));
    IBQueryProgramAll.open();
}

db::ConnectionParams Tdm1::parametryMagazynu() const
{
    // The returned copy is made while the lock is held, so a caller never gets a set half replaced
    // by DataModuleCreate().
    QMutexLocker lock(&storeMutex_);
    return storeParams_;
}

std::unique_ptr<TDataModule1> Tdm1::UtworzMagazyn(db::AttachmentRole role) const
{
    // The store shares only the report writer with this module, and that writer is then called on
    // whichever thread uses the store. If Polacz() throws, the unique_ptr destroys the store and
    // the caller gets no half-connected one.
    auto store = std::make_unique<TDataModule1>(parametryMagazynu(), role, services_.zapiszRaportSystem);
    store->Polacz();
    return store;
}
