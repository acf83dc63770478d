#include <QtTest>

#include "common/bus/BusTransaction.h"
#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "sim/MemoryPort.h"
#include "sim/SimBus.h"

// The transaction's hooks for an exchange of a protocol's own: the reply read by the
// protocol, the line as the opening left it, and a failed write that leaves the port as
// it is.
class TestBusTransaction : public QObject {
    Q_OBJECT
private slots:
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
