/*
 * Runs the request-and-reply transaction over an in-memory port, so no serial device is needed.
 * Each test builds a SimBus, lets makeMaster put a MemoryPort on it inside a TFkomunikacja, then
 * calls Transakcja and judges the code, the byte count and the port's state. One test sends seeded
 * random replies through both write modes and checks what must hold whatever arrives; the others
 * force send failures, missing ports, changed settings and a broken port. The raw port pointer a
 * test keeps belongs to its master and must not be used after the master is gone.
 */
#include <QtTest>

#include <random>

#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "sim/MemoryPort.h"
#include "sim/SimBus.h"
#include "vyx/comm/link/TFkomunikacja.h"

using namespace vyx;

namespace {

// Answers every request with bytes drawn from a seeded generator: noise, valid
// frames, frames from other addresses, cut or lengthened frames, leading bytes,
// the 0xC6 letter and wild length fields.
class RandomReplies final : public sim::Personality {
public:
    explicit RandomReplies(unsigned seed)
        : rng_(seed)
    {
    }
    QString family() const override { return QStringLiteral("random"); }
    QByteArray reply(const sim::Request& request) override
    {
        // Both ends are included. The same seed repeats the replies only with the same standard
        // library, since the numbers uniform_int_distribution draws are left to the
        // implementation.
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); };
        QByteArray data(pick(0, 40), '\0');
        for (char& c : data)
            c = static_cast<char>(pick(0, 255));
        // Shape 0 is bare noise and 1 to 6 alter or drop the frame; 7 to 9 fall to the default, so
        // three replies in ten go out as built.
        const int shape = pick(0, 9);
        if (shape == 0)
            return data;  // noise
        // One frame in four takes a random address and one in five the letter 0xC6. Both go in
        // before the CRC is computed, so such a frame still carries a matching one.
        QByteArray frame = bus::buildFrame(pick(0, 3) == 0 ? pick(0, 255) : request.address,
                                           pick(0, 4) == 0 ? 0xC6 : request.letter, request.subCommand, data);
        switch (shape) {
        case 1:
            frame.chop(pick(1, 5));
            break;
        case 2:
            frame.append(pick(1, 3), '\x55');
            break;
        case 3:
            frame.prepend(pick(0, 1) ? '\0' : '\x55');
            break;
        case 4:
            frame[pick(0, int(frame.size()) - 1)] = static_cast<char>(pick(0, 255));
            break;
        case 5:
            // The length field is overwritten after the CRC was computed, so the announced length
            // can be anything from 0 to 65535, whatever the real size.
            frame[3] = static_cast<char>(pick(0, 255));
            frame[4] = static_cast<char>(pick(0, 255));
            break;
        case 6:
            return {};
        default:
            break;
        }
        return frame;
    }

private:
    std::mt19937 rng_;
};

TParamTrans descriptor(int port)
{
    TParamTrans p;
    p.port = port;
    p.predkosc = 8;
    return p;
}

std::unique_ptr<TFkomunikacja> makeMaster(sim::SimBus& bus, bool wholeFrame, sim::MemoryPort** portOut = nullptr,
                                          PortOptions options = {})
{
    auto port = std::make_unique<sim::MemoryPort>(bus);
    if (portOut)
        *portOut = port.get();
    options.IleSleep = 0;
    // Static so that the clock outlives each master built here; all of them share it.
    static platform::ManualTiming timing;
    auto master = std::make_unique<TFkomunikacja>(options, std::move(port), wholeFrame, timing);
    master->setPauzaPrzedTransakcja(0);
    master->UstawParametry();
    return master;
}

}  // namespace

// The transaction over an in-memory port: paths a pseudo-terminal cannot show
// quickly, and bad bytes from the line.
class TestTransakcjaFuzz : public QObject {
    Q_OBJECT
private slots:
    void randomRepliesGiveListedCodes()
    {
        sim::SimBus bus;
        bus.addDevice(1, std::make_unique<RandomReplies>(20261213u));
        PortOptions options;
        options.UjemneOfesty[2] = true;
        auto whole = makeMaster(bus, true, nullptr, options);
        auto bytes = makeMaster(bus, false, nullptr, options);
        std::mt19937 rng(42);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        // Codes 1, 2 and 300 are allowed here but not required at the end; the tests below force
        // each of them.
        const QSet<int> listed = {0, 1, 2, 3, 4, 5, 8, 10, 300};
        QMap<int, int> seen;
        for (int i = 0; i < 4000; ++i) {
            TFkomunikacja& master = pick(0, 1) ? *whole : *bytes;
            const int expectedChoice = pick(0, 5);
            // One draw in six asks for the variable-length read (-1), one in six takes -3 to 3,
            // which includes refused lengths such as 3 and -2, and the rest ask for 4 to 50 bytes.
            const int expected = expectedChoice == 0 ? -1 : expectedChoice == 1 ? pick(-3, 3) : pick(4, 50);
            const bool noReply = pick(0, 19) == 0;
            QByteArray reply;
            // A negative start value lets the check below prove that the call sets the count on
            // each path drawn.
            int count = -7;
            const QByteArray request = bus::buildFrame(1, 'F', static_cast<std::uint8_t>(pick(0, 255)));
            const int code = master.Transakcja(request, reply, expected, count, descriptor(pick(1, 2)), noReply);
            QVERIFY2(listed.contains(code), qPrintable(QString::number(code)));
            QVERIFY(count >= 0);
            // Success with a fixed length promises a full, valid frame from address 1. A call that
            // awaits no reply also returns 0 but has no frame to check, so it is left out.
            if (code == 0 && !noReply && expected > 0) {
                QCOMPARE(count, expected);
                QCOMPARE(bus::checkReply(reply, expected, 1), 0);
            }
            ++seen[code];
        }
        // The generator reaches the main paths.
        for (int code : {0, 3, 4, 5, 8, 10})
            QVERIFY2(seen.value(code) > 0, qPrintable(QString::number(code)));
    }

    void writeModes()
    {
        sim::SimBus bus;
        bus.addDevice(1, std::make_unique<RandomReplies>(1));
        sim::MemoryPort* port = nullptr;
        auto master = makeMaster(bus, false, &port);
        QByteArray reply;
        int count = 0;
        const QByteArray request = bus::buildFrame(1, 'F', 1);
        // A byte that cannot be sent is given up after 1000 tries: 2, no trace.
        QTemporaryDir dir;
        master->ustawSlad(true, dir.filePath("trans.txt"));
        port->setWriteLimit(3);
        QCOMPARE(master->Transakcja(request, reply, 32, count, descriptor(1), false), 2);
        QVERIFY(!QFile::exists(dir.filePath("trans.txt")));
        // The byte-by-byte write raises RTS itself, so giving up has to lower it again.
        QVERIFY(!port->rts());
        port->setWriteLimit(-1);
        // No reply awaited: sent, 0, an empty reply in the trace.
        QCOMPARE(master->Transakcja(request, reply, 0, count, descriptor(1), true), 0);
        QVERIFY(readFile(dir.filePath("trans.txt")).endsWith("  S:    [0] 0\r\n"));
        // Only the end is compared, because the cut-short attempt before may have left bytes of
        // its own.
        QVERIFY(port->written().endsWith(request));
    }

    void portHandling()
    {
        sim::SimBus bus;
        sim::MemoryPort* port = nullptr;
        auto master = makeMaster(bus, true, &port);
        port->setMissingNames({"COM9"});
        QByteArray reply;
        int count = 0;
        const QByteArray request = bus::buildFrame(1, 'F', 1);
        QCOMPARE(master->Transakcja(request, reply, 32, count, descriptor(9), false), 300);
        // No device is on this bus, so 8 is the expected end of a transaction that did get its
        // port open.
        QCOMPARE(master->Transakcja(request, reply, 32, count, descriptor(1), false), 8);
        QCOMPARE(port->openCount(), 1);
        QCOMPARE(master->Transakcja(request, reply, 32, count, descriptor(1), false), 8);
        QCOMPARE(port->openCount(), 1);  // same port and speed: stays open
        TParamTrans faster = descriptor(1);
        faster.predkosc = 12;
        QCOMPARE(master->Transakcja(request, reply, 32, count, faster, false), 8);
        QCOMPARE(port->openCount(), 2);
        QCOMPARE(port->settings().baudRate, 115200);
        // Parity is set to none for every transaction.
        bus::LineSettings s = port->settings();
        // Changed behind the master's back while port and speed stay the same, so only the
        // transaction itself can put it right.
        s.parity = bus::Parity::Even;
        port->setSettings(s);
        master->Transakcja(request, reply, 32, count, faster, false);
        QCOMPARE(int(port->settings().parity), int(bus::Parity::None));
        // Text forms of the settings.
        QCOMPARE(master->predkoscTransmisji(), QStringLiteral("115200"));
        QCOMPARE(master->Numerportu(), QStringLiteral("COM1"));
        master->setBityStopu("2");
        QCOMPARE(master->bityStopu(), QStringLiteral("2"));
        QVERIFY(!port->isOpen());
        master->setPredkoscTransmisji("38400");
        QCOMPARE(master->predkoscTransmisji(), QStringLiteral("38400"));
    }

    void portErrorDuringTransaction()
    {
        sim::SimBus bus;
        bus.addDevice(1, std::make_unique<RandomReplies>(3));
        sim::MemoryPort* port = nullptr;
        auto master = makeMaster(bus, true, &port);
        QTemporaryDir dir;
        // ustawSlad gets no path below, so the trace lands as trans.txt in this program folder.
        qputenv("PROGRAM_FOLDER", dir.path().toLocal8Bit());
        master->ustawSlad(true);
        QByteArray reply;
        int count = 0;
        const QByteArray request = bus::buildFrame(1, 'F', 1);
        QVERIFY(master->Transakcja(request, reply, 32, count, descriptor(1), false) != 1);
        port->setBroken(true);
        QCOMPARE(master->Transakcja(request, reply, 32, count, descriptor(1), false), 1);
        QVERIFY(!port->isOpen());  // opened again by the next transaction
        QVERIFY(readFile(dir.filePath("trans.txt")).endsWith("   [0] 1\r\n"));
        port->setBroken(false);
        QVERIFY(master->Transakcja(request, reply, 32, count, descriptor(1), false) != 1);
        QCOMPARE(port->openCount(), 3);  // once more within the failing transaction, then by the next
        // The variable belongs to the whole process, so it is dropped before other code can see a
        // folder that is deleted on return.
        qunsetenv("PROGRAM_FOLDER");
    }

private:
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QTEST_GUILESS_MAIN(TestTransakcjaFuzz)
#include "tst_transakcja_fuzz.moc"
