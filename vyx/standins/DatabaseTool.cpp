#include "vyx/standins/DatabaseTool.h"

#include <signal.h>
#include <cstdio>
#include <memory>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "common/ini/IniFile.h"
#include "common/platform/ChildProcess.h"
#include "vyx/core/DatabaseName.h"
#include "vyx/core/InstanceGuard.h"
#include "vyx/core/MainWindowSettings.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/ProcessSettingsFiles.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm2.h"

namespace vyxtool {

namespace {
const QString kOpcje = QStringLiteral("opcje");

void log(const QString& linia)
{
    std::fprintf(stderr, "Mendwell: %s\n", qPrintable(linia));
}

struct Narzedzie {
    int kod = -1;
    QString wyjscie;
};

// A Firebird tool with the login in its environment only; ended when `przerwano` says so.
Narzedzie uruchomNarzedzie(const QString& program, const QStringList& argumenty, const QString& folderProgramu,
                           const std::function<bool()>& przerwano = {})
{
    const vyx::MainSectionSettings main = vyx::loadMainSectionSettings(folderProgramu);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), main.DataBaseUser);
    env.insert(QStringLiteral("ISC_PASSWORD"), main.DataBasePassword);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumenty);
    if (!p.waitForStarted(30000))
        return {-1, program + QStringLiteral(" did not start")};
    while (!p.waitForFinished(100)) {
        if (p.state() == QProcess::NotRunning)
            break;
        if (przerwano && przerwano()) {
            // Killed, not asked: a tool waiting for a server that froze ignores SIGTERM, and
            // nothing it leaves matters (the server rolls its transaction back, its output is
            // a temporary file).
            p.kill();
            p.waitForFinished(1000);
            return {-1, program + QStringLiteral(" ended: the backup was cancelled")};
        }
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

QString bazaZPliku(const ini::IniFile& naprawa)
{
    return nazwaBazyNarzedzia(naprawa.ReadString(kOpcje, QStringLiteral("serwer")).trimmed(),
                              naprawa.ReadString(kOpcje, QStringLiteral("baza")));
}
}  // namespace

namespace {
db::ConnectionParams parametryDatalog(const Tdm2Config& c)
{
    return db::ConnectionParams{c.databaseName, c.user, c.password};
}

void pauza(const std::function<void(int ms)>& czekaj, int ms)
{
    if (czekaj)
        czekaj(ms);
    else
        QThread::msleep(ms);
}

// ZAMYKANIE := wartosc on every row, in one transaction. Every copy writes its own row at each
// of its checks (its heartbeat), so the update can meet a row a copy holds or has just written:
// the whole update is tried again after a pause until `termin` passes. False when it never got
// through (the last conflict logged); any other error is thrown.
bool ustawWszystkie(db::Connection& polaczenie, int wartosc, const QDeadlineTimer& termin,
                    const std::function<void(int ms)>& czekaj)
{
    while (true) {
        try {
            db::Transaction t(polaczenie, db::TransactionKind::ConcurrencyNoWait);
            db::inTransaction(t, [&] {
                db::Query q(t, {QStringLiteral("update PROCESY set ZAMYKANIE = :Z")});
                q.setParam(QStringLiteral("Z"), wartosc);
                q.execSql();
            });
            return true;
        } catch (const db::Error& e) {
            if (!e.isWriteConflict())
                throw;
            if (termin.hasExpired()) {
                log(QStringLiteral("DATALOG.gdb: ZAMYKANIE = %1 not written: ").arg(wartosc) + e.message());
                return false;
            }
        }
        pauza(czekaj, 100);
    }
}

// The rows that have not answered 2 yet.
int nieodpowiedziane(db::Connection& polaczenie)
{
    db::Transaction t(polaczenie, db::TransactionKind::Default);
    int n = 0;
    db::inTransaction(t, [&] {
        db::Query q(t, {QStringLiteral("select count(*) from PROCESY where ZAMYKANIE is distinct from 2")});
        q.open();
        n = q.field(0).toInt();
        q.close();
    });
    return n;
}

// The DATALOG module of the program folder's settings, as the program opens it.
Tdm2Config datalogProgramu(const QString& folderProgramu)
{
    vyx::ProcessSettings process;
    vyx::loadProcessSettings(process, folderProgramu);
    const vyx::MainSectionSettings main = vyx::loadMainSectionSettings(folderProgramu);
    Tdm2Config c;
    c.databaseName = vyx::databaseName(process, datalogFileName());
    c.user = main.LogDataBaseUser;
    c.password = main.LogDataBasePassword;
    return c;
}
}  // namespace

bool zatrzymajKopieSieciowe(const Tdm2Config& datalog, int czekajMs, const std::function<void(int ms)>& czekaj)
{
    try {
        QDeadlineTimer termin(czekajMs);
        db::Connection polaczenie(parametryDatalog(datalog), db::AttachmentRole::Worker);
        polaczenie.attach();
        if (!ustawWszystkie(polaczenie, 1, termin, czekaj)) {
            polaczenie.detach();
            return false;
        }
        while (true) {
            const int zostalo = nieodpowiedziane(polaczenie);
            if (zostalo == 0) {
                polaczenie.detach();
                return true;
            }
            if (termin.hasExpired()) {
                log(QStringLiteral("%1 network copies did not let go of the database").arg(zostalo));
                polaczenie.detach();
                return false;
            }
            pauza(czekaj, 500);
        }
    } catch (const std::exception& e) {
        log(QStringLiteral("DATALOG.gdb: ") + QString::fromLocal8Bit(e.what()));
        return false;
    }
}

bool wznowKopieSieciowe(const Tdm2Config& datalog, int czekajMs, const std::function<void(int ms)>& czekaj)
{
    try {
        const QDeadlineTimer termin(czekajMs);
        db::Connection polaczenie(parametryDatalog(datalog), db::AttachmentRole::Worker);
        polaczenie.attach();
        const bool zapisane = ustawWszystkie(polaczenie, 0, termin, czekaj);
        polaczenie.detach();
        return zapisane;
    } catch (const std::exception& e) {
        log(QStringLiteral("DATALOG.gdb: ") + QString::fromLocal8Bit(e.what()));
        return false;
    }
}

QString nazwaBazyNarzedzia(const QString& serwer, const QString& baza)
{
    return serwer.isEmpty() ? baza : serwer + QLatin1Char(':') + baza;
}

int wykonajKopie(const QString& folderProgramu, const std::function<bool()>& przerwano)
{
    const ini::IniFile naprawa(QDir(folderProgramu).filePath(QStringLiteral("naprawa.ini")));
    const QString baza = bazaZPliku(naprawa);
    if (baza.isEmpty()) {
        log(QStringLiteral("naprawa.ini names no database"));
        return 1;
    }
    QString katalog = naprawa.ReadString(kOpcje, QStringLiteral("BackupDirectory"));
    if (katalog.isEmpty())
        katalog = QDir(folderProgramu).filePath(QStringLiteral("BACKUP"));
    if (!QDir().mkpath(katalog)) {
        log(QStringLiteral("cannot create the folder ") + katalog);
        return 1;
    }
    const QString rdzen = naprawa.ReadString(kOpcje, QStringLiteral("BackupNAme"));
    const QString nazwa = rdzen.trimmed().isEmpty() ? QStringLiteral("vyx3_")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".gbk")
                                                    : rdzen + QStringLiteral("last.gbk");
    const QString cel = QDir(katalog).filePath(nazwa);
    const QString tymczasowy = cel + QStringLiteral(".part");
    // What a backup whose tool was killed left behind goes now.
    for (const QString& zostawiony : QDir(katalog).entryList({QStringLiteral("*.gbk.part")}, QDir::Files))
        QFile::remove(QDir(katalog).filePath(zostawiony));
    const Narzedzie n
        = uruchomNarzedzie(QStringLiteral("gbak"), {QStringLiteral("-b"), baza, tymczasowy}, folderProgramu, przerwano);
    if (n.kod != 0 || QFileInfo(tymczasowy).size() <= 0) {
        log(QStringLiteral("gbak failed (%1): %2").arg(n.kod).arg(n.wyjscie.trimmed()));
        QFile::remove(tymczasowy);
        return 1;
    }
    // POSIX rename replaces an existing file in one step.
    if (std::rename(QFile::encodeName(tymczasowy).constData(), QFile::encodeName(cel).constData()) != 0) {
        log(QStringLiteral("cannot rename the backup to ") + cel);
        QFile::remove(tymczasowy);
        return 1;
    }
    log(QStringLiteral("backup written: ") + cel);
    return 0;
}

int optymalizuj(const QString& folderProgramu, const QString& program, int czekajMs)
{
    // The program's copy holds its instance lock while it runs; the tool takes it once the copy
    // has ended and holds it through the sweep, so that no copy starts on a database being swept.
    QDeadlineTimer termin(czekajMs);
    std::unique_ptr<vyx::InstanceGuard> blokada;
    while (true) {
        auto proba = std::make_unique<vyx::InstanceGuard>();
        if (proba->acquire()) {
            blokada = std::move(proba);
            break;
        }
        if (termin.hasExpired())
            break;
        QThread::msleep(50);  // the lock is taken soon after the copy's end (scripts/run waits for it)
    }
    if (!blokada) {
        log(QStringLiteral("the program did not end: nothing done"));
        return 2;
    }
    const ini::IniFile naprawa(QDir(folderProgramu).filePath(QStringLiteral("naprawa.ini")));
    const QString baza = bazaZPliku(naprawa);
    int wynik = 0;
    // The network copies let go of the database for the sweep and take it again after it.
    const Tdm2Config datalog = datalogProgramu(folderProgramu);
    bool ok = false;
    const int czekajKopie = qEnvironmentVariableIntValue("MENDWELL_COPIES_WAIT_MS", &ok);
    zatrzymajKopieSieciowe(datalog, ok ? czekajKopie : 60000);
    const Narzedzie n = uruchomNarzedzie(QStringLiteral("gfix"), {QStringLiteral("-sweep"), baza}, folderProgramu);
    if (baza.isEmpty() || n.kod != 0) {
        log(QStringLiteral("gfix -sweep failed (%1): %2").arg(n.kod).arg(n.wyjscie.trimmed()));
        wynik = 1;
    } else {
        log(QStringLiteral("database swept: ") + baza);
    }
    wznowKopieSieciowe(datalog);
    // The program comes back up whatever the sweep did.
    const QString plikBlokady = blokada->lockFilePath();
    blokada.reset();
    qint64 kopia = 0;
    if (!platform::startDetached(program, {}, QString(), &kopia)) {
        log(QStringLiteral("cannot start ") + program);
        return 1;
    }
    // The tool ends once the copy it started holds the lock (or has ended, or the wait's bound
    // passed): whoever watches the lock (scripts/run) sees a copy at every moment.
    QDeadlineTimer terminKopii(czekajMs);
    while (::kill(static_cast<pid_t>(kopia), 0) == 0 && !terminKopii.hasExpired()) {
        qint64 wlasciciel = 0;
        QString host;
        QString aplikacja;
        if (QLockFile(plikBlokady).getLockInfo(&wlasciciel, &host, &aplikacja) && wlasciciel == kopia)
            break;
        QThread::msleep(50);
    }
    return wynik;
}

}  // namespace vyxtool
