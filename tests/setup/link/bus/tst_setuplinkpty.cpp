/*
 * Runs the setup commands over a real serial line instead of the bench, with a pseudo-terminal
 * between the line and the simulated controller. Before each test init starts the terminal and
 * writes an ini file that maps COM1 to it; the line finds that file through PROGRAM_FOLDER.
 * Requests then pass from SetupCommands through SetupBusMaster and the line to the simulated bus,
 * which records them in its journal. Because time is real here, the tests check lower bounds for
 * gaps and allow for a repeated request where a reply came late.
 */
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "common/bus/SerialLine.h"
#include "setup/link/bus/SetupCommands.h"
#include "setup/link/bus/SetupFrames.h"
#include "sim/HlsPersonality.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"

using namespace setuplink;

namespace {

// A serial line that notes when each request starts going out (the first write after
// a read), so gaps between tries are measured where they are made, not where a
// busy simulator thread happens to notice them.
class StampedLine : public bus::Port {
public:
    // The clock starts with the object, so the stored times are milliseconds since construction.
    // Only their differences are used.
    StampedLine() { clock_.start(); }
    std::vector<qint64> requestTimes;

    QString name() const override { return line_.name(); }
    void setName(const QString& name) override { line_.setName(name); }
    bus::LineSettings settings() const override { return line_.settings(); }
    bool setSettings(const bus::LineSettings& s) override { return line_.setSettings(s); }
    bus::ReadTimeouts readTimeouts() const override { return line_.readTimeouts(); }
    void setReadTimeouts(const bus::ReadTimeouts& t) override { line_.setReadTimeouts(t); }
    bool open() override { return line_.open(); }
    void close() override { line_.close(); }
    bool isOpen() const override { return line_.isOpen(); }
    bus::OpenFailure openFailure() const override { return line_.openFailure(); }
    QString errorString() const override { return line_.errorString(); }
    bool purge() override { return line_.purge(); }
    int bytesAvailable() override { return line_.bytesAvailable(); }
    int write(const QByteArray& bytes) override
    {
        // Stamped before the write, so the time taken by the write itself does not shift the start
        // of the request.
        stamp();
        return line_.write(bytes);
    }
    bool writeChar(char c) override
    {
        stamp();
        return line_.writeChar(c);
    }
    int read(char* buffer, int n) override
    {
        // A read ends the current request, so the next write counts as a new one. The flag is
        // cleared before the read, which may block until its time-out.
        writing_ = false;
        return line_.read(buffer, n);
    }
    bool setRts(bool on) override { return line_.setRts(on); }
    bool setRtsControl(bus::RtsControl mode) override { return line_.setRtsControl(mode); }

private:
    void stamp()
    {
        // Only the first write after a read is noted. A request sent byte by byte thus gives one
        // entry, the same as one sent whole.
        if (!writing_)
            requestTimes.push_back(clock_.elapsed());
        writing_ = true;
    }
    bus::SerialLine line_;
    QElapsedTimer clock_;
    bool writing_ = false;
};

}  // namespace

// The setup tool's link on a real serial line: a pseudo-terminal mapped to
// COM1 in the program folder's "ustawienia.ini", the simulated controller with
// its module on the other end.
class TestSetupLinkPty : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void moduleClockAndDirectRestart();
    void silentDeviceTriedThreeTimes();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<sim::SimBus> bus_;
    std::unique_ptr<sim::PtyEndpoint> endpoint_;
    sim::HlsPersonality* device_ = nullptr;
    QByteArray oldFolder_;
};

void TestSetupLinkPty::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    bus_ = std::make_unique<sim::SimBus>();
    auto personality = std::make_unique<sim::HlsPersonality>();
    // The plain pointer is taken before ownership moves to the bus, since the unique_ptr is empty
    // afterwards. It is valid only as long as bus_ exists.
    device_ = personality.get();
    bus_->addDevice(2, std::move(personality));
    endpoint_ = std::make_unique<sim::PtyEndpoint>(*bus_);
    // The terminal must be running before the ini file is written, because its slave path is known
    // only then.
    QVERIFY2(endpoint_->start(), qPrintable(endpoint_->errorString()));
    QFile ini(folder_->filePath("ustawienia.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Porty]\r\nCOM1=" + endpoint_->slavePath().toLocal8Bit() + "\r\n");
    ini.close();
    oldFolder_ = qgetenv("PROGRAM_FOLDER");
    // Set before a test uses its line, so that COM1 resolves to this test's terminal. The old
    // value is kept and put back in cleanup.
    qputenv("PROGRAM_FOLDER", folder_->path().toLocal8Bit());
}

void TestSetupLinkPty::cleanup()
{
    // The endpoint was built on a reference to the bus, so it has to go first.
    endpoint_.reset();
    bus_.reset();
    qputenv("PROGRAM_FOLDER", oldFolder_);
}

void TestSetupLinkPty::moduleClockAndDirectRestart()
{
    bus::SerialLine line;
    SetupLinkSettings settings;
    // The master keeps working on the line and the commands on the master and the settings, so the
    // objects are declared in this order and destroyed in reverse.
    SetupBusMaster master(line);
    SetupCommands cmds(master, settings);
    const TParamTrans com1;  // index 0, 9600

    const QDateTime when(QDate(2028, 2, 29), QTime(23, 59, 1));
    bus_->withDevice<sim::HlsPersonality>(2, [&](sim::HlsPersonality& d) {
        d.setReadyAfterPolls(1);
        // The clock starts at a value that differs from the one to be written. 2027 has no 29
        // February, so addYears gives 28 February 2027, and only a successful write can make the
        // later comparison hold.
        d.state().clock.set(when.addYears(-1));  // stopped: keeps the time written
    });
    QCOMPARE(cmds.moduleSetClock(when, 2, com1), 0);
    QDateTime clock;
    bus_->withDevice<sim::HlsPersonality>(2, [&](sim::HlsPersonality& d) {
        clock = d.clock();
        // Switched only after the module command is done: the restart below is sent directly, and
        // a device in module mode would not answer it.
        d.setModuleMode(false);
    });
    QCOMPARE(clock, when);
    QCOMPARE(line.name(), QStringLiteral("COM1"));
    // Shows that the mapping from the ini file was used and the line did not open some other
    // device.
    QCOMPARE(line.devicePath(), endpoint_->slavePath());

    QCOMPARE(cmds.ResetujSterownik(2, com1), 0);
    QList<QByteArray> restartsSent;
    for (const auto& e : bus_->journal().entries())
        if (e.request == restartFrame(2))
            restartsSent << e.request;
    // Sent once (again only for a reply that came late), and the controller restarted at each.
    QCOMPARE(sim::withoutRepeats(restartsSent).size(), 1);
    int restarts = 0;
    bus_->withDevice<sim::HlsPersonality>(2, [&](sim::HlsPersonality& d) { restarts = d.restartCount(); });
    // Compared with the number of frames sent rather than with 1, because a repeat after a late
    // reply restarts the controller once more.
    QCOMPARE(restarts, restartsSent.size());
    QCOMPARE(bus_->journal().entries().back().request, restartFrame(2));
}

void TestSetupLinkPty::silentDeviceTriedThreeTimes()
{
    StampedLine line;
    SetupLinkSettings settings;
    // The short time-out keeps the test quick and still leaves a gap of at least 60 + 100 = 160 ms
    // to measure between tries.
    settings.timeoutStand = 60;
    SetupBusMaster master(line);
    SetupCommands cmds(master, settings);
    sim::FaultRule silent;
    silent.kind = sim::FaultKind::Silent;
    // The rule is added for address 2, the one under which init placed the device, and it must be
    // in place before the first request.
    bus_->addFault(2, silent);
    bus::TOdczyty readings;
    QCOMPARE(cmds.CzytajBiezace(readings, 2, TParamTrans{}), 8);
    const auto journal = bus_->journal().entries();
    // The journal counts the requests that reached the simulator, while requestTimes counts those
    // that left the line. Both must be 3, so no request is lost or split on the way.
    QCOMPARE(journal.size(), std::size_t(3));
    // Each try waits out its time-out and then the 100 ms pause before the next one.
    QCOMPARE(line.requestTimes.size(), std::size_t(3));
    for (std::size_t i = 1; i < line.requestTimes.size(); ++i) {
        const qint64 gap = line.requestTimes[i] - line.requestTimes[i - 1];
        QVERIFY2(gap >= 100 + 60, qPrintable(QString::number(gap)));
    }
}

// Returns 0 when all tests passed, as qExec does.
int runSetupLinkPtyTests(int argc, char** argv)
{
    TestSetupLinkPty tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_setuplinkpty.moc"
