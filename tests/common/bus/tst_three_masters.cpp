#include <QtTest>

#include "common/bus/Frame.h"
#include "configurators/Vq02BusMaster.h"
#include "configurators/Vq02Prompts.h"
#include "configurators/VqFrames.h"
#include "setup/link/bus/SetupBusMaster.h"
#include "sim/MemoryPort.h"
#include "sim/SimBus.h"
#include "sim/Vq02ConverterPersonality.h"
#include "vyx/comm/link/TFkomunikacja.h"

using namespace vyx;

// The three programs' bus masters over the same line faults: each gives its own
// result code, and where they differ the table says so.
namespace {

constexpr std::uint8_t kAddress = 1;

// config_vq02 tells of a port it cannot open in a message box; here nobody reads it.
class NoPrompts : public vq02::Vq02Prompts {
public:
    void errorBox(const QString&) override { }
    void warningBox(const QString&) override { }
    void informationBox(const QString&) override { }
    bool questionBox(const QString&) override { return false; }
};

enum PortTrouble { NoTrouble, PortMissing, PortGone, WriteCut };

struct LineCase {
    QByteArray request;
    int expected = 0;
    int fault = -1;  // sim::FaultKind, -1: none
    QByteArray replacement;
    PortTrouble trouble = NoTrouble;
    bool echoCommand = false;  // config_vq02 sends it through a command that checks the echo
};

// A converter on its own simulated line, reached as COM3 by every master.
struct Line {
    explicit Line(const LineCase& c)
    {
        bus.addDevice(kAddress, std::make_unique<sim::Vq02ConverterPersonality>());
        if (c.fault >= 0) {
            sim::FaultRule rule;
            rule.kind = sim::FaultKind(c.fault);
            rule.bytes = c.replacement;
            bus.addFault(kAddress, rule);
        }
        auto memory = std::make_unique<sim::MemoryPort>(bus);
        port = memory.get();
        owned = std::move(memory);
        if (c.trouble == PortMissing)
            port->setMissingNames({QStringLiteral("COM3")});
        if (c.trouble == PortGone)
            port->setBroken(true);
        if (c.trouble == WriteCut)
            port->setWriteLimit(3);
    }
    sim::SimBus bus;
    sim::MemoryPort* port = nullptr;
    std::unique_ptr<bus::Port> owned;
};

int runVyx(const LineCase& c)
{
    Line line(c);
    TFkomunikacja master(PortOptions{}, std::move(line.owned));
    master.setPauzaPrzedTransakcja(0);
    TParamTrans t;
    t.port = 3;
    t.predkosc = 6;
    QByteArray reply;
    int received = 0;
    return master.Transakcja(c.request, reply, c.expected, received, t, false);
}

int runSetup(const LineCase& c)
{
    Line line(c);
    setuplink::SetupBusMaster master(*line.port);
    TParamTrans t;
    t.port = 2;  // the COM list index
    t.predkosc = 5;
    QByteArray reply;
    int received = 0;
    return master.Transakcja(c.request, reply, c.expected, received, t);
}

int runVq02(const LineCase& c)
{
    Line line(c);
    NoPrompts prompts;
    vq02::Vq02BusMaster master(*line.port, prompts);
    TParamTrans t;
    t.port = 3;
    t.predkosc = 6;
    if (c.echoCommand)
        return master.ZapisVQ_restart(kAddress, t);
    QByteArray reply;
    int received = 0;
    return master.Transakcja(c.request, reply, c.expected, received, t);
}

}  // namespace

Q_DECLARE_METATYPE(LineCase)

class TestThreeMasters : public QObject {
    Q_OBJECT

private slots:
    void lineFaults_data()
    {
        QTest::addColumn<LineCase>("line");
        QTest::addColumn<int>("vyx");
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("vq02");
        const QByteArray test = vq02::dataProcessTestRequest(kAddress);    // 8-byte reply
        const QByteArray prepare = vq02::prepareRestartRequest(kAddress);  // echoed
        auto plain = [&](int fault) { return LineCase{test, 8, fault, {}, NoTrouble, false}; };
        QTest::newRow("answer") << plain(-1) << 0 << 0 << 0;
        QTest::newRow("no answer") << plain(int(sim::FaultKind::Silent)) << 8 << 8 << 8;
        QTest::newRow("short answer") << plain(int(sim::FaultKind::Short)) << 3 << 3 << 3;
        QTest::newRow("bad crc") << plain(int(sim::FaultKind::BadCrc)) << 4 << 4 << 4;
        QTest::newRow("wrong address") << plain(int(sim::FaultKind::OtherAddress)) << 10 << 10 << 10;
        QTest::newRow("leading zero on a plain port") << plain(int(sim::FaultKind::LeadingByte)) << 4 << 4 << 4;
        QTest::newRow("request length below 4") << LineCase{test, 3} << 5 << 5 << 5;
        // A valid frame that is not the echo: only config_vq02's commands look.
        QTest::newRow("echo missing")
            << LineCase{prepare, 7, int(sim::FaultKind::Replace), bus::buildFrame(kAddress, 'K', 0x01), NoTrouble, true}
            << 0 << 0 << 2;
        QTest::newRow("port that cannot be opened") << LineCase{test, 8, -1, {}, PortMissing} << 300 << 1 << 1;
        // The purge fails: vyx and the setup tool give up, config_vq02 does not look.
        QTest::newRow("port gone in mid-transaction") << LineCase{test, 8, -1, {}, PortGone} << 1 << 1 << 0;
        QTest::newRow("write cut short") << LineCase{test, 8, -1, {}, WriteCut} << 2 << 2 << 2;
    }
    void lineFaults()
    {
        QFETCH(LineCase, line);
        QFETCH(int, vyx);
        QFETCH(int, setup);
        QFETCH(int, vq02);
        QCOMPARE(runVyx(line), vyx);
        QCOMPARE(runSetup(line), setup);
        QCOMPARE(runVq02(line), vq02);
    }
};

QTEST_GUILESS_MAIN(TestThreeMasters)
#include "tst_three_masters.moc"
