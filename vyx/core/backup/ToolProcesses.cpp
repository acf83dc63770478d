#include "vyx/core/backup/ToolProcesses.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "common/platform/ChildProcess.h"
#include "common/platform/MainThreadWait.h"
#include "common/platform/ProgramEnd.h"
#include "common/platform/WorkerThread.h"

namespace vyx {

namespace {
// How long a cancelled program has to end after SIGTERM before its process group is killed:
// enough for the database tool to kill its gbak and remove its temporary file.
constexpr int kCzasNaKoniecMs = 500;

void przygotuj(QProcess& p, bool wlasnaGrupa = false)
{
    platform::useDefaultSignalMask(p, wlasnaGrupa);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
}

bool wykonywalny(const QString& program)
{
    const QFileInfo f(program);
    return f.isFile() && f.isExecutable();
}

// The tools under way that end with the program: each leads a process group of its own (with
// the programs it started, gbak for one). A tool the window waits for is asked to end by its
// wait's cancel (the end cancels the wait); one in the background by the end itself.
struct Narzedzie {
    qint64 grupa = 0;
    bool wTle = false;
};

std::mutex& narzedziaMutex()
{
    static std::mutex m;
    return m;
}

std::vector<Narzedzie>& narzedzia()
{
    static std::vector<Narzedzie> n;
    return n;
}

std::vector<qint64> grupyTeraz(bool tylkoWTle = false)
{
    std::lock_guard lock(narzedziaMutex());
    std::vector<qint64> grupy;
    for (const Narzedzie& n : narzedzia())
        if (n.wTle || !tylkoWTle)
            grupy.push_back(n.grupa);
    return grupy;
}

bool grupaZyje(qint64 grupa)
{
    return grupa > 0 && ::kill(-pid_t(grupa), 0) == 0;
}

// At the program's end, on the thread that begins it: every tool is asked to end (its gbak
// ended and its temporary file removed by the tool itself).
void poprosONaKoniec()
{
    for (const qint64 grupa : grupyTeraz(true))
        ::kill(pid_t(grupa), SIGTERM);
}

void zarejestruj(qint64 grupa, bool wTle)
{
    if (grupa <= 0)
        return;
    static const bool konczySieZProgramem = (platform::whenProgramEnds(&poprosONaKoniec), true);
    Q_UNUSED(konczySieZProgramem);
    {
        std::lock_guard lock(narzedziaMutex());
        narzedzia().push_back({grupa, wTle});
    }
    // Begun meanwhile, the end has missed it.
    if (wTle && platform::programEnding())
        ::kill(pid_t(grupa), SIGTERM);
}

void wyrejestruj(qint64 grupa)
{
    std::lock_guard lock(narzedziaMutex());
    std::vector<Narzedzie>& n = narzedzia();
    n.erase(std::remove_if(n.begin(), n.end(), [grupa](const Narzedzie& x) { return x.grupa == grupa; }), n.end());
}
}  // namespace

bool zakonczNarzedzia(int czekajMs)
{
    for (const qint64 grupa : grupyTeraz())
        ::kill(pid_t(grupa), SIGTERM);
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(czekajMs);
    bool zostaly = false;
    do {
        zostaly = false;
        for (const qint64 grupa : grupyTeraz())
            zostaly = zostaly || grupaZyje(grupa);
        if (zostaly)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (zostaly && std::chrono::steady_clock::now() < koniec);
    if (!zostaly)
        return true;
    for (const qint64 grupa : grupyTeraz())
        if (grupaZyje(grupa))
            ::kill(-pid_t(grupa), SIGKILL);
    return false;
}

int uruchomICzekajProgram(const QString& program, const QStringList& argumenty)
{
    return uruchomICzekajNaProgram(program, argumenty, {});
}

int uruchomICzekajNaProgram(const QString& program, const QStringList& argumenty, const QString& tekst)
{
    if (!wykonywalny(program))
        return -1;
    if (!platform::onGuiThread() || QCoreApplication::instance() == nullptr) {
        QProcess p;
        przygotuj(p);
        p.start(program, argumenty);
        if (!p.waitForStarted(-1))
            return -1;
        p.waitForFinished(-1);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // The process outlives a cancelled wait until it has ended.
    auto* p = new QProcess;
    przygotuj(*p, true);
    platform::MainThreadWait wait(tekst.isEmpty() ? QFileInfo(program).fileName() : tekst, [p] {
        // Asked to end; its whole process group ended should that not do.
        p->terminate();
        const qint64 grupa = p->processId();
        QTimer::singleShot(kCzasNaKoniecMs, p, [p, grupa] {
            if (p->state() != QProcess::NotRunning && grupa > 0)
                ::kill(-pid_t(grupa), SIGKILL);
        });
    });
    int kod = -1;
    const QMetaObject::Connection koniec
        = QObject::connect(p, &QProcess::finished, [&kod, &wait](int k, QProcess::ExitStatus status) {
              kod = status == QProcess::NormalExit ? k : -1;
              wait.finish();
          });
    const QMetaObject::Connection blad
        = QObject::connect(p, &QProcess::errorOccurred, [&wait, p](QProcess::ProcessError e) {
              if (e == QProcess::FailedToStart || p->state() == QProcess::NotRunning)
                  wait.finish();
          });
    p->start(program, argumenty);
    const qint64 grupa = p->processId();
    zarejestruj(grupa, false);
    const bool skonczony = wait.run();
    QObject::disconnect(koniec);
    QObject::disconnect(blad);
    if (skonczony) {
        wyrejestruj(grupa);
        delete p;
        return kod;
    }
    if (p->state() == QProcess::NotRunning) {
        wyrejestruj(grupa);
        delete p;
    } else {
        QObject::connect(p, &QProcess::finished, p, [p, grupa] {
            wyrejestruj(grupa);
            p->deleteLater();
        });
    }
    return kProgramPrzerwany;
}

bool uruchomProgramWTle(const QString& program, const QStringList& argumenty, std::function<void(int)> koniec)
{
    if (!wykonywalny(program))
        return false;
    auto* p = new QProcess;
    // A group of its own: the program's end ends it with what it started.
    przygotuj(*p, true);
    auto grupa = std::make_shared<qint64>(0);
    QObject::connect(p, &QProcess::finished, p, [p, koniec, grupa](int kod, QProcess::ExitStatus status) {
        wyrejestruj(*grupa);
        p->deleteLater();
        if (koniec)
            koniec(status == QProcess::NormalExit ? kod : -1);
    });
    p->start(program, argumenty);
    if (!p->waitForStarted(10000)) {
        QObject::disconnect(p, &QProcess::finished, nullptr, nullptr);
        p->kill();
        p->waitForFinished(1000);
        delete p;
        return false;
    }
    *grupa = p->processId();
    zarejestruj(*grupa, true);
    return true;
}

bool uruchomProgramOdlaczony(const QString& program, const QStringList& argumenty)
{
    if (!wykonywalny(program))
        return false;
    return platform::startDetached(program, argumenty, {});
}

}  // namespace vyx
