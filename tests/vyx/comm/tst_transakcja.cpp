#include <QtTest>

#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/bus/FrameTrace.h"
#include "common/text/DelphiTime.h"
#include "common/text/TextUtils.h"
#include "sim/ControllerPersonality.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vyx;

// The transaction against a simulated controller on a pseudo-terminal, reached
// as COM3 through the COMn map of a temporary program folder.
class TestTransakcja : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    sim::SimBus bus_;
    std::unique_ptr<sim::PtyEndpoint> endpoint_;
    std::unique_ptr<TFkomunikacja> master_;
    const QByteArray request_ = bus::buildFrame(1, 'F', 0x01);

    // The program's own read time-outs: a reply may come late on a loaded machine. The rows
    // about a controller that does not answer shorten the wait (kSilentMs).
    static PortOptions testOptions()
    {
        PortOptions o;
        o.TotalMultipler = 2;
        return o;
    }
    static constexpr int kSilentMs = 100;  // a 32-byte read gives up after 2 ms x 32 + 100 = 164 ms
    static TParamTrans com(int port, int code = 8)
    {
        TParamTrans p;
        p.port = port;
        p.predkosc = code;
        return p;
    }
    int run(int expected, QByteArray* reply = nullptr, int* count = nullptr, TParamTrans param = com(3),
            bool noReply = false, TFkomunikacja* master = nullptr)
    {
        QByteArray r;
        int n = -5;
        const int code = (master ? master : master_.get())->Transakcja(request_, r, expected, n, param, noReply);
        if (reply)
            *reply = r;
        if (count)
            *count = n;
        return code;
    }
    void addFault(sim::FaultKind kind, int amount = -1, int times = -1)
    {
        sim::FaultRule rule;
        rule.kind = kind;
        rule.amount = amount;
        rule.times = times;
        bus_.addFault(1, rule);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        auto controller = std::make_unique<sim::ControllerPersonality>();
        controller->setPages(0x0102, 0x0304);
        bus_.addDevice(1, std::move(controller));
        endpoint_ = std::make_unique<sim::PtyEndpoint>(bus_);
        QVERIFY2(endpoint_->start(), qPrintable(endpoint_->errorString()));
        QFile ini(folder_.filePath("ustawienia.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Porty]\r\nCOM3=" + endpoint_->slavePath().toLocal8Bit()
                  + "\r\nCOM4=" + folder_.filePath("no-such-device").toLocal8Bit() + "\r\n");
        ini.close();
        qputenv("PROGRAM_FOLDER", folder_.path().toLocal8Bit());
        master_ = std::make_unique<TFkomunikacja>(testOptions());
        master_->UstawParametry();
    }
    void init()
    {
        bus_.clearFaults(1);
        bus_.journal().clear();
        master_->UstawUjemnyOfset(3, false);
        master_->UstawParametry();
        master_->ustawSlad(false, {});
    }
    void cleanupTestCase()
    {
        master_.reset();
        endpoint_.reset();
    }

    void requestBytesAndReply()
    {
        QByteArray reply;
        int count = 0;
        QCOMPARE(run(32, &reply, &count), 0);
        QCOMPARE(count, 32);
        QCOMPARE(reply.mid(10, 4).toHex(), QByteArray("01020304"));
        const auto entries = bus_.journal().entries();
        QCOMPARE(int(entries.size()), 1);
        QCOMPARE(entries[0].request.toHex(' '), QByteArray("01 46 01 00 07 1c 8a"));
    }

    void faultCodes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("count");
        QTest::newRow("two bytes short") << int(sim::FaultKind::Short) << 2 << 3 << 30;
        QTest::newRow("one byte long") << int(sim::FaultKind::Long) << 1 << 0 << 32;  // the extra byte is not read
        QTest::newRow("bad crc") << int(sim::FaultKind::BadCrc) << -1 << 4 << 32;
        QTest::newRow("other address") << int(sim::FaultKind::OtherAddress) << 2 << 10 << 32;
        QTest::newRow("wrong letter is the caller's business") << int(sim::FaultKind::WrongLetter) << -1 << 0 << 32;
        QTest::newRow("leading zero on a plain port") << int(sim::FaultKind::LeadingByte) << 0 << 4 << 32;
    }
    void faultCodes()
    {
        QFETCH(int, kind);
        QFETCH(int, amount);
        QFETCH(int, code);
        QFETCH(int, count);
        addFault(sim::FaultKind(kind), amount);
        int received = 0;
        QCOMPARE(run(32, nullptr, &received), code);
        QCOMPARE(received, count);
    }

    void noReplyWaitsTheTotalTimeout()
    {
        addFault(sim::FaultKind::Silent);
        master_->UstawStalaOdczytu(kSilentMs);
        QElapsedTimer t;
        t.start();
        int count = -1;
        QCOMPARE(run(32, nullptr, &count), 8);
        const qint64 ms = t.elapsed();
        QCOMPARE(count, 0);
        // 2 ms x 32 + 100 ms, plus the 10 ms pause before the transaction: a miss takes at
        // least that (a loaded machine only makes it longer; the bound above it only catches
        // a wait of a different kind, such as the 3 s default).
        QVERIFY2(ms >= 170 && ms < 3000, qPrintable(QString::number(ms)));
    }

    void delayedReply()
    {
        sim::FaultRule slow;
        slow.kind = sim::FaultKind::None;
        slow.delayMs = 60;
        bus_.addFault(1, slow);
        // A late reply within the time-out is taken; the time-out is stretched so a
        // loaded machine waking the simulator late does not turn it into a miss.
        master_->UstawStalaOdczytu(2000);
        QCOMPARE(run(32), 0);
        bus_.clearFaults(1);
        // A reply a second late against 2 ms x 32 + 20 ms = 84 ms: missed, with room for a
        // loaded machine to run the master late.
        slow.delayMs = 1000;
        bus_.addFault(1, slow);
        master_->UstawStalaOdczytu(20);
        const int written = endpoint_->repliesWritten();
        int count = -1;
        QCOMPARE(run(32, nullptr, &count), 8);
        QCOMPARE(count, 0);
        master_->UstawParametry();
        bus_.clearFaults(1);
        // Once the late reply is on the line, the next transaction purges it and takes its own.
        QTRY_VERIFY_WITH_TIMEOUT(endpoint_->repliesWritten() > written, helpers::testLimitMs());
        master_->UstawStalaOdczytu(2000);  // its own reply, however late the machine runs it
        QByteArray reply;
        QCOMPARE(run(32, &reply), 0);
        QCOMPARE(reply.size(), 32);
    }

    void invalidRequestSendsNothing()
    {
        const QString trace = folder_.filePath("trans-invalid.txt");
        master_->ustawSlad(true, trace);
        // A frame no other row sends: a frame an earlier row's retry left on the line may still
        // reach the simulator now.
        const QByteArray frame = bus::buildFrame(1, 'F', 0x02);
        for (const int expected : {3, -2}) {
            QByteArray reply;
            int count = -5;
            QCOMPARE(master_->Transakcja(frame, reply, expected, count, com(3), false), 5);
        }
        QTest::qWait(50);
        for (const sim::JournalEntry& e : bus_.journal().entries())
            QVERIFY(e.request != frame);
        QVERIFY(!QFile::exists(trace));
    }

    void noReplyFlag()
    {
        QByteArray reply = "x";
        int count = -1;
        QCOMPARE(run(0, &reply, &count, com(3), true), 0);
        QVERIFY(reply.isEmpty());
        QVERIFY(bus_.journal().waitForCount(1, helpers::testLimitMs()));
    }

    void missingPortThenBack()
    {
        QCOMPARE(run(32, nullptr, nullptr, com(4)), 300);
        QCOMPARE(run(32, nullptr, nullptr, com(3)), 0);
        QCOMPARE(run(32, nullptr, nullptr, com(3, 13)), 1);  // no such baud code
        QCOMPARE(run(32, nullptr, nullptr, com(3)), 0);
    }

    void lineSettingsFollowTheDescriptor()
    {
        bus::LineSettings s;
        QCOMPARE(run(32, nullptr, nullptr, com(3, 8)), 0);
        QVERIFY(endpoint_->lineSettings(s));
        QCOMPARE(s.baudRate, 19200);
        QCOMPARE(s.dataBits, 8);
        QCOMPARE(int(s.parity), int(bus::Parity::None));
        QCOMPARE(int(s.stopBits), int(bus::StopBits::One));
        QCOMPARE(run(32, nullptr, nullptr, com(3, 6)), 0);
        QVERIFY(endpoint_->lineSettings(s));
        QCOMPARE(s.baudRate, 9600);
        // The port was closed by a window: the next transaction opens it again.
        master_->ZamknijPort();
        QCOMPARE(run(32, nullptr, nullptr, com(3, 12)), 0);
        QVERIFY(endpoint_->lineSettings(s));
        QCOMPARE(s.baudRate, 115200);
    }

    void leadingZeroOption_data()
    {
        QTest::addColumn<int>("leading");  // -1: no extra byte
        QTest::addColumn<int>("code");
        QTest::newRow("00 + valid reply") << 0x00 << 0;
        QTest::newRow("55 + valid reply") << 0x55 << 3;
        QTest::newRow("valid reply alone") << -1 << 0;
    }
    void leadingZeroOption()
    {
        QFETCH(int, leading);
        QFETCH(int, code);
        master_->UstawUjemnyOfset(3, true);
        if (leading >= 0)
            addFault(sim::FaultKind::LeadingByte, leading);
        QByteArray reply;
        int count = 0;
        QCOMPARE(run(32, &reply, &count), code);
        if (code == 0) {
            QCOMPARE(count, 32);
            QCOMPARE(reply.size(), 32);
            QCOMPARE(reply[0], '\x01');
        } else {
            QCOMPARE(count, 33);
        }
    }

    void variableLength()
    {
        // A head with 0xC6 as its letter ends the read at once.
        addFault(sim::FaultKind::WrongLetter, 0xC6);
        // A time-out of a minute makes "at once" plain on any machine.
        master_->UstawStalaOdczytu(60000);
        QElapsedTimer t;
        t.start();
        QByteArray reply;
        int count = 0;
        QCOMPARE(run(-1, &reply, &count), 3);
        QCOMPARE(count, 7);
        QVERIFY2(t.elapsed() < 30000, qPrintable(QString::number(t.elapsed())));
        master_->UstawParametry();
        // A full variable reply: the count is the second read plus 5, so the CRC
        // test falls two bytes early and gives 4, which the caller allows for.
        bus_.clearFaults(1);
        QCOMPARE(run(-1, &reply, &count), 4);
        QCOMPARE(count, 30);
        QCOMPARE(reply.size(), 32);
        QVERIFY(bus::crcMatches(reply));
        // On a port with the leading-zero option nothing is read.
        master_->UstawUjemnyOfset(3, true);
        QCOMPARE(run(-1, &reply, &count), 8);
    }

    void traceWithSwitch()
    {
        const QString path = folder_.filePath("trans.txt");
        master_->ustawSlad(bus::traceSwitchGiven({"vyx", "/d"}), path);
        const QDateTime before = QDateTime::currentDateTime();
        QByteArray reply;
        QCOMPARE(run(32, &reply), 0);
        addFault(sim::FaultKind::Silent);
        master_->UstawStalaOdczytu(kSilentMs);
        QCOMPARE(run(32), 8);
        QCOMPARE(run(0, nullptr, nullptr, com(3), true), 0);
        const QDateTime after = QDateTime::currentDateTime();
        const QList<QByteArray> lines = readFile(path).split('\n');
        QCOMPARE(lines.size(), 16);
        QByteArray expected
            = " \r\n#\r\n \r\n  M: 01 46 01 00 07 1c 8a    [7]\r\n  S: " + text::TekstHex(reply).toLatin1()
            + "   [32] 0\r\n"
              " \r\n#\r\n \r\n  M: 01 46 01 00 07 1c 8a    [7]\r\n  S:    [0] 8\r\n"
              " \r\n#\r\n \r\n  M: 01 46 01 00 07 1c 8a    [7]\r\n  S:    [0] 0\r\n";
        // The date lines: a second of the calls' run.
        const auto duringTheCalls = [&](const QByteArray& date) {
            for (QDateTime t = before.addMSecs(-before.time().msec()); t <= after; t = t.addSecs(1))
                if (date == text::DataCzasTekst(t).toLocal8Bit())
                    return true;
            return false;
        };
        QByteArray actual = readFile(path);
        for (int i : {1, 6, 11}) {
            const QByteArray date = lines[i].chopped(1);
            QVERIFY2(duringTheCalls(date), date.constData());
            actual.replace(date, "#");
        }
        QCOMPARE(actual, expected);
    }

    void noTraceWithoutSwitch()
    {
        const QString path = folder_.filePath("trans-off.txt");
        master_->ustawSlad(bus::traceSwitchGiven({"vyx", "/X"}), path);
        QCOMPARE(run(32), 0);
        addFault(sim::FaultKind::Silent);
        master_->UstawStalaOdczytu(kSilentMs);
        QCOMPARE(run(32), 8);
        QVERIFY(!QFile::exists(path));
    }

    void failFirstTwoTries()
    {
        addFault(sim::FaultKind::Silent, -1, 2);
        int code = -1;
        int tries = 0;
        QList<qint64> took;
        while (tries < 3 && code != 0) {
            ++tries;
            // The two silent tries wait a short time; the third, answered, the program's own.
            if (tries < 3)
                master_->UstawStalaOdczytu(kSilentMs);
            else
                master_->UstawParametry();
            QElapsedTimer t;
            t.start();
            code = run(32);
            took.append(t.elapsed());
        }
        QCOMPARE(code, 0);
        QCOMPARE(tries, 3);
        const auto entries = bus_.journal().entries();
        QCOMPARE(int(entries.size()), 3);
        QVERIFY(entries[0].reply.isEmpty() && entries[1].reply.isEmpty());
        QCOMPARE(entries[2].reply.size(), 32);
        // Each failed try waits out the whole 164 ms time-out, measured here on the sending
        // side (the simulator's own receive times may lag on a loaded machine).
        QVERIFY2(took[0] >= 160 && took[1] >= 160, qPrintable(QString("%1 %2").arg(took[0]).arg(took[1])));
    }

    void byteModeOnAPseudoTerminal()
    {
        // The byte-by-byte write raises RTS itself, which a pseudo-terminal refuses: harmless.
        PortOptions o = testOptions();
        o.IleSleep = 2;
        TFkomunikacja byteMode(o, nullptr, false);
        byteMode.UstawParametry();
        master_->ZamknijPort();
        QByteArray reply;
        QCOMPARE(run(32, &reply, nullptr, com(3), false, &byteMode), 0);
        QCOMPARE(reply.size(), 32);
    }
};

QTEST_GUILESS_MAIN(TestTransakcja)
#include "tst_transakcja.moc"
