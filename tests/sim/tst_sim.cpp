#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/bus/SerialLine.h"
#include "common/bus/TcpLine.h"
#include "sim/ControllerPersonality.h"
#include "common/text/CodePages.h"
#include "sim/HlsPersonality.h"
#include "sim/TerminalConfiguration.h"
#include "sim/MemoryPort.h"
#include "sim/PtyEndpoint.h"
#include "sim/Qvex700Personality.h"
#include "sim/RequestFramer.h"
#include "sim/Scenario.h"
#include "sim/SimBus.h"
#include "sim/TerminalPersonality.h"
#include "sim/TksPersonality.h"
#include "sim/LoopbackHost.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"

namespace {

const QByteArray kPointerRequest = bus::buildFrame(1, 'F', 0x01);

std::unique_ptr<sim::ControllerPersonality> controller(std::uint16_t write, std::uint16_t read)
{
    auto c = std::make_unique<sim::ControllerPersonality>();
    c->setPages(write, read);
    return c;
}

// The log pages device 1 of the scenario's first line holds when started, by ring page.
std::map<int, QByteArray> loggedPages(const QByteArray& json)
{
    sim::Scenario scenario;
    QString error;
    if (!scenario.load(json, &error))
        qWarning() << error;
    std::map<int, QByteArray> pages;
    if (!scenario.lines().empty())
        scenario.lines()[0].bus->withDevice<sim::HlsPersonality>(
            1, [&](sim::HlsPersonality& d) { pages = d.state().pages; });
    return pages;
}

QByteArray hlsLogScenario(const QString& logEntries)
{
    return QStringLiteral(R"({"lines":[{"name":"COM1","devices":[
        {"address":1,"family":"hls2000","state":{"log":[%1]}}]}]})")
        .arg(logEntries)
        .toUtf8();
}

}  // namespace

class TestSim : public QObject {
    Q_OBJECT
private slots:
    void framerCutsByLength()
    {
        sim::RequestFramer framer;
        const QByteArray a = bus::buildFrame(1, 'F', 1);
        const QByteArray b = bus::buildFrame(2, 'S', 5, "abc");
        // Noise that cannot start a frame, two frames glued, then half of one.
        framer.feed(QByteArray::fromHex("0000ff") + a + b + a.left(4));
        QCOMPARE(framer.takeFrames(), (QList<QByteArray>{a, b}));
        QVERIFY(framer.hasPartial());
        framer.feed(a.mid(4));
        QCOMPARE(framer.takeFrames(), QList<QByteArray>{a});
        QVERIFY(!framer.hasPartial());
    }

    void framerTakesIdentificationRequest()
    {
        // Address, 'F', four zero bytes and the CRC: 8 bytes although the length field reads 0.
        QByteArray identification = QByteArray::fromHex("f64600000000");
        bus::appendCrc(identification);
        const QByteArray next = bus::buildFrame(246, 'D', 0x64);
        sim::RequestFramer framer;
        framer.feed(identification + next);
        QCOMPARE(framer.takeFrames(), (QList<QByteArray>{identification, next}));
        // Other heads with a zero length still cannot start a frame.
        framer.feed(QByteArray::fromHex("014401000000") + next);
        QCOMPARE(framer.takeFrames(), QList<QByteArray>{next});
    }

    void controllerReply()
    {
        sim::SimBus bus;
        bus.addDevice(1, controller(0x0102, 0xFFFF));
        const QByteArray reply = bus.handle(kPointerRequest).bytes;
        QCOMPARE(reply.size(), 32);
        QCOMPARE(bus::checkReply(reply, 32, 1), 0);
        QCOMPARE(reply.mid(10, 4).toHex(), QByteArray("0102ffff"));
        QCOMPARE(bus::lengthField(reply), 32);
        QVERIFY(bus.handle(bus::buildFrame(1, 'F', 0x02)).bytes.isEmpty());
    }

    void faultKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("code");  // checkReply against 32 bytes from address 1
        QTest::newRow("silent") << int(sim::FaultKind::Silent) << -1 << 0 << 8;
        QTest::newRow("short 2") << int(sim::FaultKind::Short) << -1 << 30 << 3;
        QTest::newRow("long 1") << int(sim::FaultKind::Long) << 1 << 33 << 3;
        QTest::newRow("bad crc") << int(sim::FaultKind::BadCrc) << -1 << 32 << 4;
        QTest::newRow("other address") << int(sim::FaultKind::OtherAddress) << 7 << 32 << 10;
        QTest::newRow("wrong letter") << int(sim::FaultKind::WrongLetter) << -1 << 32 << 0;
        QTest::newRow("leading zero") << int(sim::FaultKind::LeadingByte) << -1 << 33 << 3;
        QTest::newRow("lost request") << int(sim::FaultKind::Lost) << -1 << 0 << 8;
    }
    void faultKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, amount);
        QFETCH(int, size);
        QFETCH(int, code);
        sim::SimBus bus;
        bus.addDevice(1, controller(1, 2));
        sim::FaultRule rule;
        rule.kind = sim::FaultKind(kind);
        rule.amount = amount;
        bus.addFault(1, rule);
        const QByteArray reply = bus.handle(kPointerRequest).bytes;
        QCOMPARE(reply.size(), size);
        QCOMPARE(bus::checkReply(reply, 32, 1), code);
        if (rule.kind == sim::FaultKind::WrongLetter)
            QCOMPARE(reply[1], 'G');
        if (rule.kind == sim::FaultKind::LeadingByte)
            QCOMPARE(bus::checkReply(reply.mid(1), 32, 1), 0);
        QCOMPARE(bus.journal().entries().back().fault, sim::FaultKind(kind));
    }

    void faultMatchingAndCountdown()
    {
        sim::SimBus bus;
        bus.addDevice(1, controller(1, 2));
        sim::FaultRule other;
        other.letter = 'G';
        bus.addFault(1, other);  // never matches 'F'
        sim::FaultRule firstTwo;
        firstTwo.letter = 'F';
        firstTwo.subCommand = 1;
        firstTwo.times = 2;
        bus.addFault(1, firstTwo);
        QVERIFY(bus.handle(kPointerRequest).bytes.isEmpty());
        QVERIFY(bus.handle(kPointerRequest).bytes.isEmpty());
        QCOMPARE(bus.handle(kPointerRequest).bytes.size(), 32);
        QCOMPARE(bus.journal().count(), 3);
    }

    void journalOfUnansweredRequests()
    {
        sim::SimBus bus;
        bus.addDevice(1, controller(1, 2));
        QByteArray bad = kPointerRequest;
        bad[6] = char(bad[6] ^ 1);
        QVERIFY(bus.handle(bad).bytes.isEmpty());
        QVERIFY(bus.handle(bus::buildFrame(9, 'F', 1)).bytes.isEmpty());
        const auto entries = bus.journal().entries();
        QCOMPARE(int(entries.size()), 2);
        QVERIFY(!entries[0].crcOk);
        QVERIFY(entries[1].crcOk && !entries[1].deviceFound);
        QCOMPARE(entries[1].address, std::uint8_t(9));
        QVERIFY(entries[0].time.isValid() && entries[1].elapsedMs >= entries[0].elapsedMs);
    }

    // A pushed set of current values: address 250, 'P' 0x0A, length 16, a leading byte and
    // four values high byte first (72.3, -5.5, none, 80.0 % as tenths), CRC low byte first.
    // The "rav120" keeps them and does not answer; another terminal ignores them.
    void rav120TakesPushedCurrentValues()
    {
        QByteArray frame = QByteArray::fromHex("fa500a00101502d3ffc9f4480320");
        const quint16 crc = bus::CRC16(frame, int(frame.size()));
        frame.append(char(crc & 0xFF)).append(char(crc >> 8));
        QCOMPARE(frame.size(), 16);
        sim::SimBus bus;
        bus.addDevice(250, std::make_unique<sim::TerminalPersonality>(QStringLiteral("rav120")));
        bus.addDevice(251, std::make_unique<sim::TerminalPersonality>(QStringLiteral("kev120")));
        QVERIFY(bus.handle(frame).bytes.isEmpty());
        frame[0] = char(251);
        const quint16 crc2 = bus::CRC16(frame, 14);
        frame[14] = char(crc2 & 0xFF);
        frame[15] = char(crc2 >> 8);
        QVERIFY(bus.handle(frame).bytes.isEmpty());
        std::vector<sim::TerminalPersonality::State::Pushed> rav, kev;
        bus.withDevice<sim::TerminalPersonality>(250, [&](auto& t) { rav = t.state().received; });
        bus.withDevice<sim::TerminalPersonality>(251, [&](auto& t) { kev = t.state().received; });
        QCOMPARE(int(rav.size()), 1);
        QCOMPARE(rav[0].leading, 0x15);
        QCOMPARE(rav[0].values, (std::array<int, 4>{723, -55, -3000, 800}));
        QVERIFY(kev.empty());
        QCOMPARE(bus.journal().count(), 2);
        QVERIFY(bus.journal().entries()[0].crcOk && bus.journal().entries()[0].deviceFound);
    }

    void stateThroughTheBusLock()
    {
        sim::SimBus bus;
        bus.addDevice(4, controller(1, 2));
        QVERIFY(bus.withDevice<sim::ControllerPersonality>(4, [](auto& c) { c.setPages(300, 299); }));
        QVERIFY(!bus.withDevice<sim::ControllerPersonality>(5, [](auto&) {}));
        QCOMPARE(bus.handle(bus::buildFrame(4, 'F', 1)).bytes.mid(10, 4).toHex(), QByteArray("012c012b"));
    }

    // One HLS controller as both programs meet it: the supervision program's
    // current values and identifier collect without a hand-over, the setup tool's
    // hand-over, poll and collect, a restart, and the direct link.
    void hlsServesBothPrograms()
    {
        sim::SimBus bus;
        auto device = std::make_unique<sim::HlsPersonality>("hls2000");
        device->state().identifiers[0] = "PARTIA-3";
        device->setState(4);
        device->sections().setup[0] = 0x0102;
        device->sections().setup[99] = -2;
        bus.addDevice(2, std::move(device));
        const auto ask = [&](char letter, int sub, const QByteArray& data = {}) {
            return bus.handle(bus::buildFrame(2, letter, static_cast<std::uint8_t>(sub), data)).bytes;
        };
        const QByteArray setupRead = QByteArray::fromHex("460A0004");

        QByteArray r = ask('F', 0x09);  // nothing handed over: the identifiers
        QCOMPARE(r.size(), 203);
        QCOMPARE(r.mid(5, 4), QByteArray::fromHex("461D00C4"));
        QCOMPARE(r.mid(9, 8), QByteArray("PARTIA-3"));
        r = ask('F', 0x00);
        QCOMPARE(r.size(), 64);
        QCOMPARE(int(r[22]), 4);
        QCOMPARE(int(r[61]), 0);

        QCOMPARE(ask('G', 0x09, setupRead).size(), 7);
        QVERIFY(ask('F', 0x09).isEmpty());  // not ready before a poll
        QCOMPARE(int(ask('F', 0x00)[61]), 1);
        // The factory's values, with the two set above.
        QByteArray setupWords;
        std::array<int, 101> held = sim::HlsSetupSections::factorySetup(700);
        held[0] = 0x0102;
        held[99] = -2;
        for (int k = 0; k < 100; ++k)
            bus::appendU16Be(setupWords, quint16(held[std::size_t(k)]));
        const QByteArray answer = bus::buildFrame(2, 'F', 0x09, QByteArray::fromHex("460A00CC") + setupWords);
        QCOMPARE(ask('F', 0x09), answer);
        QCOMPARE(ask('F', 0x09), answer);                   // kept for a repeated collect
        QCOMPARE(ask('F', 0x08, setupRead), QByteArray());  // module mode: no direct link

        QCOMPARE(ask('G', 0x09, QByteArray::fromHex("47E600060000")).size(), 7);
        QCOMPARE(int(ask('F', 0x00)[61]), 0);
        QCOMPARE(ask('F', 0x09).mid(5, 4), QByteArray::fromHex("461D00C4"));  // after a restart: the identifiers

        QVERIFY(bus.withDevice<sim::HlsPersonality>(2, [](sim::HlsPersonality& d) {
            QCOMPARE(d.restartCount(), 1);
            QCOMPARE(d.state().state1, 0);
            d.setModuleMode(false);
        }));
        QCOMPARE(ask('F', 0x08, setupRead),
                 bus::buildFrame(2, 'F', 0x08, QByteArray::fromHex("460A00CC") + setupWords));
        QVERIFY(ask('F', 0x09).isEmpty());
        QVERIFY(ask('G', 0x09, setupRead).isEmpty());
    }

    void memoryPort()
    {
        sim::SimBus bus;
        bus.addDevice(1, controller(5, 6));
        sim::MemoryPort port(bus);
        port.setName("COM1");
        QVERIFY(port.open());
        QCOMPARE(port.write(kPointerRequest.left(3)), 3);
        QCOMPARE(port.bytesAvailable(), 0);
        QCOMPARE(port.write(kPointerRequest.mid(3)), 4);
        QCOMPARE(port.read(40).size(), 32);
        port.setMissingNames({"COM2"});
        port.setName("COM2");
        QVERIFY(!port.open());
        QCOMPARE(port.openFailure(), bus::OpenFailure::Missing);
    }

    // The program-list frames of a TKS 2100 carry no length field: their length
    // follows from letter and sub-command.
    void framerLengthWithoutField_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("length");
        QTest::newRow("steps frame") << QByteArray::fromHex("074309") << 135;
        QTest::newRow("name frame") << QByteArray::fromHex("074308") << 135;
        QTest::newRow("steps read") << QByteArray::fromHex("074604") << 8;
        QTest::newRow("name read") << QByteArray::fromHex("074605") << 8;
        QTest::newRow("identification") << QByteArray::fromHex("074600") << 0;
        QTest::newRow("MODBUS read") << QByteArray::fromHex("070402") << 0;
        QTest::newRow("other 'C'") << QByteArray::fromHex("07430A") << 0;
        QTest::newRow("two bytes") << QByteArray::fromHex("0743") << int(sim::RequestFramer::kUndecided);
    }
    void framerLengthWithoutField()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, length);
        QCOMPARE(sim::RequestFramer::lengthWithoutField(head), length);
    }

    // A TKS 2100 keeps the program frames it is sent, also when a frame comes in pieces
    // (byte by byte on the in-memory port, with a pause longer than the quiet gap on a
    // pseudo-terminal), and answers the reads from what it keeps.
    void tksProgramFramesInPieces()
    {
        sim::SimBus bus;
        bus.addDevice(7, std::make_unique<sim::TksPersonality>("tks2100"));
        QByteArray steps = QByteArray::fromHex("0743090301");  // program 3, steps 11-20
        for (int i = 0; i < 128; ++i)
            steps.append(char(i));
        bus::appendCrc(steps);
        QByteArray read = QByteArray::fromHex("074604030000");
        bus::appendCrc(read);

        sim::MemoryPort port(bus);
        port.setName("COM1");
        QVERIFY(port.open());
        for (char b : steps)
            QCOMPARE(port.write(QByteArray(1, b)), 1);
        QCOMPARE(bus.journal().count(), 1);
        QByteArray acknowledged = QByteArray::fromHex("074300");
        bus::appendCrc(acknowledged);
        QCOMPARE(port.read(40), acknowledged);
        QCOMPARE(port.write(read.left(2)), 2);
        QCOMPARE(port.write(read.mid(2)), 6);
        const QByteArray answer = port.read(300);
        QCOMPARE(answer.size(), 208);
        QVERIFY(bus::crcMatches(answer));
        QCOMPARE(answer.left(5), read.left(5));
        QCOMPARE(answer.mid(5, 100), QByteArray(100, '\0'));
        QCOMPARE(answer.mid(105, 100), steps.mid(5, 100));

        // A partial frame is dropped only after a silence as long as the test may take: the pause
        // between the pieces (longer than the quiet gap) may stretch on a loaded machine.
        sim::PtyEndpoint endpoint(bus, helpers::testLimitMs());
        QVERIFY2(endpoint.start(), qPrintable(endpoint.errorString()));
        bus::SerialLine line(endpoint.slavePath());
        QVERIFY(line.open());
        line.setReadTimeouts({-1, 2, helpers::testLimitMs()});  // the reply ends the read
        bus.journal().clear();
        QCOMPARE(line.write(steps.left(60)), 60);
        QThread::msleep(3 * sim::PtyEndpoint::kQuietGapMs);
        QCOMPARE(line.write(steps.mid(60)), 75);
        QCOMPARE(line.read(5).size(), 5);
        QCOMPARE(bus.journal().count(), 1);
        QCOMPARE(bus.journal().entries().front().request, steps);
    }

    void ptyLineWithTwoDevices()
    {
        sim::SimBus bus;
        bus.addDevice(1, controller(0x0A, 0x09));
        bus.addDevice(2, controller(0x20, 0x1F));
        sim::PtyEndpoint endpoint(bus);
        QVERIFY2(endpoint.start(), qPrintable(endpoint.errorString()));
        bus::SerialLine line(endpoint.slavePath());
        bus::LineSettings s;
        s.baudRate = 19200;
        QVERIFY(line.setSettings(s));
        QVERIFY(line.open());
        line.setReadTimeouts({-1, 2, helpers::testLimitMs()});  // the reply ends the read
        for (std::uint8_t address : {2, 1}) {
            QVERIFY(line.purge());
            const QByteArray request = bus::buildFrame(address, 'F', 1);
            QCOMPARE(line.write(request), 7);
            const QByteArray reply = line.read(32);
            QCOMPARE(bus::checkReply(reply, 32, address), 0);
            QCOMPARE(int(std::uint8_t(reply[11])), address == 1 ? 0x0A : 0x20);
        }
        // The line survives the program closing its port.
        line.close();
        QVERIFY(line.open());
        QCOMPARE(line.write(kPointerRequest), 7);
        QCOMPARE(line.read(32).size(), 32);
        bus::LineSettings back;
        QVERIFY(endpoint.lineSettings(back));
        QCOMPARE(back.baudRate, 19200);
        QCOMPARE(bus.journal().count(), 3);
    }

    void scenario()
    {
        sim::Scenario scenario;
        QString error;
        QVERIFY2(scenario.load(R"({"lines":[{"name":"COM3","devices":[
            {"address":1,"family":"controller","state":{"writePage":12,"readPage":10},
             "faults":[{"letter":"F","sub":1,"kind":"bad-crc","times":1}]}]}]})",
                               &error),
                 qPrintable(error));
        auto& bus = *scenario.lines().at(0).bus;
        QCOMPARE(bus::checkReply(bus.handle(kPointerRequest).bytes, 32, 1), 4);
        const QByteArray reply = bus.handle(kPointerRequest).bytes;
        QCOMPARE(bus::checkReply(reply, 32, 1), 0);
        QCOMPARE(reply.mid(10, 4).toHex(), QByteArray("000c000a"));
    }

    // A rule that names an inner block fails that section only, whatever frame carries it.
    void faultOnOneInnerBlock()
    {
        sim::Scenario scenario;
        QString error;
        QVERIFY2(scenario.load(R"({"lines":[{"name":"COM3","devices":[
            {"address":1,"family":"hls2000","state":{"moduleMode":false},
             "faults":[{"inner":"F","id":15,"kind":"silent"}]}]}]})",
                               &error),
                 qPrintable(error));
        auto& bus = *scenario.lines().at(0).bus;
        const auto direct = [&](const char* inner) {
            return bus.handle(bus::buildFrame(1, 'F', 0x08, QByteArray::fromHex(inner))).bytes;
        };
        QVERIFY(direct("460F000500").isEmpty());     // alarm part read: failed
        QCOMPARE(direct("460C000500").size(), 252);  // relay block read: answered
        QCOMPARE(direct("460E0004").size(), 53);     // special states: answered
        QCOMPARE(bus.journal().entries().front().fault, sim::FaultKind::Silent);
        bus.handle(bus::buildFrame(1, 'F', 0x0F, QByteArray::fromHex("460F")));  // data that is no inner block
        QCOMPARE(bus.journal().entries().back().fault, sim::FaultKind::None);
    }

    void badScenarios_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("not json") << QByteArray("{") << "not a JSON object";
        QTest::newRow("no lines") << QByteArray("{}") << "no \"lines\" and no \"lan\"";
        QTest::newRow("lan serial") << QByteArray(R"({"lan":[{"host":"127.0.0.1"}]})") << "\"serial\"";
        QTest::newRow("family") << QByteArray(R"({"lines":[{"devices":[{"address":1,"family":"toaster"}]}]})")
                                << "unknown device family";
        QTest::newRow("address") << QByteArray(R"({"lines":[{"devices":[{"address":300,"family":"controller"}]}]})")
                                 << "address";
        QTest::newRow("fault") << QByteArray(
            R"({"lines":[{"devices":[{"address":1,"family":"controller","faults":[{"kind":"melt"}]}]}]})")
                               << "unknown fault kind";
        QTest::newRow("inner letter") << QByteArray(
            R"({"lines":[{"devices":[{"address":1,"family":"controller","faults":[{"inner":"FG"}]}]}]})")
                                      << "inner letter";
    }
    void badScenarios()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        sim::Scenario scenario;
        QString error;
        QVERIFY(!scenario.load(json, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    // A scenario whose logs count back from now, written once with fixed times, serves
    // the same pages at every start: those of the starts it was fixed to.
    void fixedLogTimes()
    {
        QTemporaryDir dir;
        const QByteArray relative = hlsLogScenario(R"({"minutesAgo":600,"pages":2,"program":2,"process":11},
            {"pages":1,"process":12,"ends":false},{"start":"2024-01-05T08:30:00","pages":1,"process":13})");
        QFile file(dir.filePath("relative.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(relative);
        file.close();
        QProcess devsim;
        devsim.start(helpers::projectBinaryDir() + QStringLiteral("/sim/devsim"), {"--fixed-times", file.fileName()});
        QVERIFY(devsim.waitForFinished(helpers::testLimitMs()));
        QCOMPARE(devsim.exitCode(), 0);
        const QByteArray written = devsim.readAllStandardOutput();
        QVERIFY(!written.contains("minutesAgo"));
        QVERIFY(QJsonDocument::fromJson(written).object().contains("fixedAt"));

        const QDateTime now(QDate(2023, 3, 10), QTime(12, 34, 56));
        const QByteArray fixed = sim::Scenario::withFixedTimes(relative, now);
        QCOMPARE(QJsonDocument::fromJson(fixed).object().value("fixedAt").toString(), QString("2023-03-10T12:34:00"));
        const auto pages = loggedPages(fixed);
        QCOMPARE(int(pages.size()), 4);
        QCOMPARE(pages,
                 loggedPages(hlsLogScenario(R"({"start":"2023-03-10T02:34:00","pages":2,"program":2,"process":11},
            {"start":"2023-03-10T11:34:00","pages":1,"process":12,"ends":false},
            {"start":"2024-01-05T08:30:00","pages":1,"process":13})")));
        QVERIFY(pages != loggedPages(relative));  // counted back from the computer's clock
        QCOMPARE(loggedPages(sim::Scenario::withFixedTimes(fixed, now.addDays(2))), pages);  // fixed once for good
        QVERIFY(sim::Scenario::withFixedTimes("[1]", now).isEmpty());
    }

    // A simulated controller's clock runs as a controller's does: from the computer's time
    // when the device is made until set, from the time a controller's clock write or a
    // scenario gives after that. A clock set stopped (a test's fixed time) keeps what is
    // written to it.
    void clocksRun()
    {
        const auto runsFrom = [](const sim::DeviceClock& c, const QDateTime& base) {
            const QDateTime now = c.now();
            if (now < base)
                return false;
            return QTest::qWaitFor([&] { return c.now() >= now.addSecs(1); }, helpers::testLimitMs());
        };
        const QDateTime made = QDateTime::currentDateTime();
        sim::HlsPersonality h("hls2000");
        sim::DeviceClock& clock = h.state().clock;
        QVERIFY(runsFrom(clock, made));
        QVERIFY(clock.now() < QDateTime::currentDateTime().addSecs(60));  // not a time of its own

        // A write moves the base; the clock runs on from it. Fields that are no date change nothing.
        const QDateTime written(QDate(2027, 5, 6), QTime(7, 8, 9));
        clock.setFromFields(27, 5, 6, 7, 8, 9);
        QVERIFY(clock.now() < written.addMSecs(helpers::testLimitMs()));
        QVERIFY(runsFrom(clock, written));
        clock.setFromFields(27, 2, 30, 7, 8, 9);
        QVERIFY(clock.now() >= written.addSecs(1) && clock.now() < written.addMSecs(2 * helpers::testLimitMs()));

        // A scenario's time runs too, unless the scenario stops it there.
        const QDateTime given(QDate(2025, 3, 5), QTime(14, 7, 9));
        h.configure(QJsonDocument::fromJson(R"({"clock": "2025-03-05T14:07:09"})").object());
        QVERIFY(clock.now() < given.addMSecs(helpers::testLimitMs()));
        QVERIFY(runsFrom(clock, given));
        h.configure(QJsonDocument::fromJson(R"({"clock": "2025-03-05T14:07:09", "clockRuns": false})").object());
        QVERIFY(!clock.running());
        QCOMPARE(clock.now(), given);

        // Stopped, a write leaves it stopped at the written time.
        clock.setFromFields(27, 5, 6, 7, 8, 9);
        QCOMPARE(clock.now(), written);
        QVERIFY(!clock.running());
    }

    // Names a scenario gives an HLS controller: in the display's "Polska" capitals, 14 bytes.
    void hlsNamesFromTheScenario()
    {
        sim::HlsPersonality h("hls2000");
        h.configure(QJsonDocument::fromJson(R"({"programNames":["Parówki","KIEŁBASA ŚLĄSKA 1"],
            "processNames":["OSADZANIE","SUSZENIE 1","SUSZENIE 2","WĘDZENIE 1"],"washingNames":["PŁUKANIE"]})")
                        .object());
        const auto& s = h.sections();
        const auto shown = [](const QByteArray& device) { return text::nazwaZUrzadzenia(text::Polska, device); };
        QCOMPARE(shown(s.programs[0].name), QStringLiteral("PARÓWKI").leftJustified(14));
        QCOMPARE(shown(s.programs[1].name), QStringLiteral("KIEŁBASA ŚLĄSK"));  // cut to 14 bytes
        QCOMPARE(s.programs[1].name.size(), 14);
        QCOMPARE(shown(s.processes[3].name).trimmed(), QStringLiteral("WĘDZENIE 1"));
        QCOMPARE(shown(s.washingProcesses[0].name).trimmed(), QStringLiteral("PŁUKANIE"));
        QCOMPARE(s.processes[4].name, QByteArray(14, ' '));
    }

    // Names a scenario gives an identification terminal, in the fields of its setup block.
    void terminalNamesFromTheScenario()
    {
        sim::TerminalConfiguration c;
        c.configure(
            QJsonDocument::fromJson(
                R"({"terminalName":"ZAKLADY MIESNE","secondName":"WEDZARNIA","listNames":["PRODUKT","PARTIA"]})")
                .object());
        QCOMPARE(c.setup.size(), int(sim::TerminalConfiguration::kSetupSize));
        QCOMPARE(c.setup.mid(8, 25), QByteArray("ZAKLADY MIESNE").leftJustified(25, ' '));
        QCOMPARE(c.setup.mid(33, 20), QByteArray("WEDZARNIA").leftJustified(20, ' '));
        QCOMPARE(c.setup.mid(54 + 17, 16), QByteArray("PRODUKT").leftJustified(16, ' '));
        QCOMPARE(c.setup.mid(54 + 34, 16), QByteArray("PARTIA").leftJustified(16, ' '));
        QCOMPARE(c.setup.mid(54 + 51, 16), QByteArray(16, '\0'));

        // Cyrillic names as the PC writes them, one Windows-1251 byte a letter.
        c.configure(QJsonDocument::fromJson(R"({"terminalName":"Мясокомбинат","listNames":["Продукт"]})").object());
        QCOMPARE(c.setup.mid(8, 13).toHex(' '), QByteArray("cc ff f1 ee ea ee ec e1 e8 ed e0 f2 20"));
        QCOMPARE(c.setup.mid(54 + 17, 8).toHex(' '), QByteArray("cf f0 ee e4 f3 ea f2 20"));
    }

    // Names a scenario gives a Qvex 700: the name read answers them.
    void qvex700NamesFromTheScenario()
    {
        sim::Qvex700Personality q;
        q.configure(QJsonDocument::fromJson(
                        R"({"programNames":["СОСИСКИ"],"stepNames":["ОСАДКА","СУШКА 1"],"washingNames":["МОЙКА"]})")
                        .object());
        QCOMPARE(q.state().programs.at(0).name, QStringLiteral("СОСИСКИ"));
        QCOMPARE(q.state().stepNames.at(2), QStringLiteral("СУШКА 1"));
        QCOMPARE(q.state().washingStepNames.at(1), QStringLiteral("МОЙКА"));
    }

    // A Qvex 700's logged processes start where a scenario with fixed times puts them.
    void qvex700LogAtFixedTimes()
    {
        sim::Qvex700Personality q;
        q.configure(QJsonDocument::fromJson(R"({"log":[{"start":"2023-03-10T02:34:00","samples":2,"process":11},
            {"start":"2023-03-10T11:34:00","samples":1,"process":12,"ends":false}]})")
                        .object());
        const auto& log = q.state().log;
        QCOMPARE(int(log.size()), 6);
        QCOMPARE(q.state().lastRecord, 5);
        // type, second, minute, hour, day, month, year - 2000 of each process start
        QCOMPARE(log[0].mid(0, 10).toHex(),
                 QByteArray("01020000002202"
                            "0a0317"));
        QCOMPARE(log[4].mid(0, 10).toHex(),
                 QByteArray("0102000000220b"
                            "0a0317"));
        QCOMPARE(log[5].mid(4, 6).toHex(), QByteArray("00230b0a0317"));  // the first sample a minute later
    }

    void devsimCommand()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("scenario.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"lines":[{"name":"COM5","link":"%1","devices":[
            {"address":3,"family":"controller","state":{"writePage":7,"readPage":6}}]}]})")
                       .arg(dir.filePath("com5"))
                       .toUtf8());
        file.close();
        QProcess devsim;
        devsim.start(helpers::projectBinaryDir() + QStringLiteral("/sim/devsim"), {"--journal", file.fileName()});
        QVERIFY(devsim.waitForStarted(helpers::testLimitMs()));
        QByteArray out;
        while (!out.contains("ready\n") && devsim.waitForReadyRead(helpers::testLimitMs()))
            out += devsim.readAllStandardOutput();
        QVERIFY2(out.startsWith("COM5=/dev/"), out.constData());
        bus::SerialLine line(dir.filePath("com5"));
        QVERIFY2(line.open(), qPrintable(line.errorString()));
        // The reply ends the read; the time-out only bounds a simulator that never answers.
        line.setReadTimeouts({-1, 2, helpers::testLimitMs()});
        QCOMPARE(line.write(bus::buildFrame(3, 'F', 1)), 7);
        const QByteArray reply = line.read(32);
        QCOMPARE(bus::checkReply(reply, 32, 3), 0);
        QCOMPARE(reply.mid(10, 4).toHex(), QByteArray("00070006"));
        line.close();
        devsim.terminate();
        QVERIFY(devsim.waitForFinished(helpers::testLimitMs()));
        QCOMPARE(devsim.exitCode(), 0);
        const QByteArray journal = devsim.readAllStandardOutput();
        QVERIFY2(journal.contains("M: 03 46 01 00 07 "), journal.constData());
        QVERIFY(!QFile::exists(dir.filePath("com5")));
    }

    // LAN adapters from a devsim scenario: the controller answers behind its serial
    // number only; an adapter with the close fault takes the connection and drops it.
    // The journal shows the connections beside the requests.
    void devsimLanAdapters()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("lan.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString host1 = loopbackHost(65);
        const QString host2 = loopbackHost(66);
        file.write(QStringLiteral(R"({"lan":[{"name":"LAN1","host":"%1","serial":123456,"family":"qvex700"},
            {"name":"LAN2","host":"%2","serial":7,"closeAtOnce":true}]})")
                       .arg(host1, host2)
                       .toUtf8());
        file.close();
        QProcess devsim;
        devsim.start(helpers::projectBinaryDir() + QStringLiteral("/sim/devsim"), {"--journal", file.fileName()});
        QVERIFY(devsim.waitForStarted(helpers::testLimitMs()));
        QByteArray out;
        while (!out.contains("ready\n") && devsim.waitForReadyRead(helpers::testLimitMs()))
            out += devsim.readAllStandardOutput();
        QVERIFY2(out.contains(QStringLiteral("LAN1=%1:9901\nLAN2=%2:9901\n").arg(host1, host2).toUtf8()),
                 out.constData());

        const auto message = [](quint32 serial) {
            QByteArray m;
            bus::appendU32Le(m, serial);
            return m + bus::buildFrame(1, 'F', 0x07);
        };
        bus::TcpLine line;
        QVERIFY2(line.connectTo(host1, 9901, helpers::testLimitMs()), qPrintable(line.errorString()));
        line.setReadTimeout(helpers::testLimitMs());
        QVERIFY(line.write(message(123456)));
        const QByteArray reply = line.readExact(11);
        QCOMPARE(bus::checkReply(reply, 11, 1), 0);
        QCOMPARE(bus::getU32Be(reply, 5), 123456u);
        // Short on purpose: no reply may come for another serial number.
        line.setReadTimeout(300);
        QVERIFY(line.write(message(123457)));
        QVERIFY(line.readExact(11).isEmpty());
        line.closeGracefully();

        QVERIFY(line.connectTo(host2, 9901, helpers::testLimitMs()));
        // Short on purpose: the adapter drops the connection, no reply comes.
        line.setReadTimeout(2000);
        line.write(message(7));
        QVERIFY(line.readExact(11).isEmpty());
        line.close();

        devsim.terminate();
        QVERIFY(devsim.waitForFinished(helpers::testLimitMs()));
        QCOMPARE(devsim.exitCode(), 0);
        const QStringList journal = QString::fromLatin1(devsim.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QStringList lan1, lan2;
        for (const QString& l : journal) {
            if (l.startsWith("LAN1 "))
                lan1 << l.section(' ', 2);
            if (l.startsWith("LAN2 "))
                lan2 << l.section(' ', 2);
        }
        QCOMPARE(lan1.size(), 3);
        QCOMPARE(lan1[0], QString("connection"));
        QVERIFY2(lan1[1].startsWith("M: 01 46 07 00 07 ") && lan1[1].contains("S: 01 46 07 00 0b 00 01 e2 40"),
                 qPrintable(lan1[1]));
        QVERIFY2(lan1[2].endsWith("S: "), qPrintable(lan1[2]));
        QCOMPARE(lan2, QStringList{"connection"});
    }
};

QTEST_GUILESS_MAIN(TestSim)
#include "tst_sim.moc"
