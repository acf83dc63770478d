#include <QtTest>

#include <thread>

#include "common/bus/BusTransaction.h"
#include "common/bus/Frame.h"
#include "common/bus/SerialLine.h"
#include "common/platform/ProgramEnd.h"
#include "common/platform/Timing.h"
#include "sim/MemoryPort.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "tests/common/platform/HelperPrograms.h"

// The transaction's hooks for an exchange of a protocol's own: the reply read by the
// protocol, the line as the opening left it, and a failed write that leaves the port as
// it is; and the program's end, which ends a transaction before it sends or while it awaits
// the reply.
class TestBusTransaction : public QObject {
    Q_OBJECT

    // A device that never answers gets a read time-out that only the program's end can cut
    // short in a test's time: should the end go unnoticed, the reply's time-out ends the wait
    // with another code.
    static constexpr int kSilentDeviceMs = 60000;

private slots:
    void cleanup() { platform::newProgramRun(); }

    void programEndEndsTheTransaction_data()
    {
        // A port that waits for input, or one whose reads do not wait, stepped by the clock of
        // the caller's own check (which never answers true here).
        QTest::addColumn<bool>("serialLine");
        QTest::addColumn<bool>("endFirst");  // the end begun before the transaction
        QTest::newRow("serial line, end begun before") << true << true;
        QTest::newRow("serial line, end while the reply is awaited") << true << false;
        QTest::newRow("memory port, end begun before") << false << true;
        QTest::newRow("memory port, end while the reply is awaited") << false << false;
    }
    void programEndEndsTheTransaction()
    {
        QFETCH(bool, serialLine);
        QFETCH(bool, endFirst);
        sim::SimBus line;  // nobody answers
        sim::PtyEndpoint pty(line);
        std::unique_ptr<bus::Port> port;
        if (serialLine) {
            QVERIFY2(pty.start(), qPrintable(pty.errorString()));
            port = std::make_unique<bus::SerialLine>(pty.slavePath());
        } else {
            port = std::make_unique<sim::MemoryPort>(line);
        }
        port->setReadTimeouts({-1, 0, kSilentDeviceMs});
        // The memory port's waits are the clock's steps: the end begins at the first of them.
        platform::ManualTiming manual;
        manual.onWait = [](const platform::ManualTiming::Wait&) { platform::beginProgramEnd(); };
        platform::Timing& timing = serialLine ? platform::Timing::real() : static_cast<platform::Timing&>(manual);
        // The serial line's: once the request is on the line.
        std::thread ender;
        if (endFirst)
            platform::beginProgramEnd();
        else if (serialLine)
            ender = std::thread([&line] {
                if (line.journal().waitForCount(1, helpers::testLimitMs()))
                    platform::beginProgramEnd();
            });
        bus::TransactionOptions o;
        if (!serialLine)
            o.abandoned = [] { return false; };
        QByteArray reply;
        int received = -1;
        const int result = bus::runTransaction(*port, timing, o, bus::buildFrame(1, 'F', 1), reply, 7, received, false);
        if (ender.joinable())
            ender.join();
        QCOMPARE(result, int(bus::ResultWorkEnding));
        QCOMPARE(received, 0);
        // Begun before: nothing went out.
        QCOMPARE(line.journal().count(), endFirst ? 0 : 1);
        if (!serialLine && !endFirst)
            QVERIFY2(manual.nowMs() < 100, qPrintable(QString::number(manual.nowMs())));
        // Once begun, a transaction sends nothing more.
        QCOMPARE(bus::runTransaction(*port, timing, o, bus::buildFrame(1, 'F', 1), reply, 7, received, false),
                 int(bus::ResultWorkEnding));
        QCOMPARE(line.journal().count(), endFirst ? 0 : 1);
    }

    void ownReaderSeesTheLineAsOpened()
    {
        sim::SimBus line;  // nobody answers
        sim::MemoryPort port(line);
        QVERIFY(port.open());
        port.injectInput("noise");
        bus::TransactionOptions o;
        o.lineCheck = bus::LineCheck::Untouched;
        int reads = 0;
        o.readReply = [&](QByteArray& reply) {
            ++reads;
            reply = port.read(port.bytesAvailable());
            return int(bus::ResultBadHead);
        };
        const QByteArray request = bus::buildFrame(1, 'F', 1);
        QByteArray reply;
        int received = -1;
        // No expected length is asked for: the reader decides, and its code is the result
        // even though the bytes would fail the usual check.
        QCOMPARE(bus::runTransaction(port, platform::Timing::real(), o, request, reply, 0, received, false),
                 int(bus::ResultBadHead));
        QCOMPARE(reads, 1);
        QCOMPARE(reply, QByteArray("noise"));
        QCOMPARE(received, 5);
        QCOMPARE(port.written(), request);
    }

    void failedWrite_data()
    {
        QTest::addColumn<bool>("reopen");
        QTest::addColumn<int>("opened");
        QTest::addColumn<bool>("openAfter");
        QTest::newRow("opened once more, then closed") << true << 2 << false;
        QTest::newRow("port left as it is") << false << 1 << true;
    }

    void failedWrite()
    {
        QFETCH(bool, reopen);
        sim::SimBus line;
        sim::MemoryPort port(line);
        QVERIFY(port.open());
        port.setWriteLimit(3);
        bus::TransactionOptions o;
        o.lineCheck = bus::LineCheck::Untouched;
        o.reopenOnWriteFailure = reopen;
        bool read = false;
        o.readReply = [&](QByteArray&) {
            read = true;
            return int(bus::ResultOk);
        };
        QByteArray reply;
        int received = 0;
        QCOMPARE(bus::runTransaction(port, platform::Timing::real(), o, bus::buildFrame(1, 'F', 1), reply, 0, received,
                                     false),
                 int(bus::ResultShortWrite));
        QVERIFY(!read);
        QTEST(port.openCount(), "opened");
        QTEST(port.isOpen(), "openAfter");
    }
};

QTEST_GUILESS_MAIN(TestBusTransaction)
#include "tst_bus_transaction.moc"
