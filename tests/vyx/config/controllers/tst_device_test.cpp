// The device part of the settings window's test against simulated controllers on a
// pseudo-terminal: slow answers within the test's read time-outs are recognised.
#include <QtTest>

#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "sim/FaultPlan.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "tests/vyx/config/controllers/PortMapFile.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/technology/DeviceTest.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

using namespace vyx;

class DeviceTestTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // A controller that answers a request of the test after 1.2 s: beyond a second, within
    // the 2 s the test waits once the settings record is built.
    void slowAnswerRecognised_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("subCommand");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("serialNumber");
        QTest::newRow("HLS 2000 identification") << "hls2000" << int('F') << 0x00 << QString(kTypeHls2000) << false;
        QTest::newRow("Qvex 700 serial number") << "qvex700" << int('F') << 0x07 << QString(kTypeQvex700) << true;
    }
    void slowAnswerRecognised()
    {
        QFETCH(QString, family);
        QFETCH(int, letter);
        QFETCH(int, subCommand);
        QFETCH(QString, type);
        QFETCH(bool, serialNumber);
        sim::SimBus bus;
        bus.addDevice(5, sim::createPersonality(family));
        sim::FaultRule slow;
        slow.letter = letter;
        slow.subCommand = subCommand;
        slow.kind = sim::FaultKind::None;
        slow.delayMs = 1200;
        bus.addFault(5, slow);
        sim::PtyEndpoint pty(bus);
        QVERIFY2(pty.start(), qPrintable(pty.errorString()));
        QVERIFY(mapCom1ToTerminal(dir_.path(), pty.slavePath()));
        TFkomunikacja kom;
        kom.UstawParametry();
        TFormLan lan(platform::Timing::real());

        PolaczenieTestu p;
        p.u.COM = 1;
        p.u.ADDRESS485 = 5;
        p.u.BAUDRATE = 9600;
        const int readTimeMs = 2000;
        p.param = ParametryTestu(0, QStringLiteral("9600"), readTimeMs);
        const qint64 began = bus.elapsedMs();
        const OdpowiedzUrzadzenia o = RozpoznajUrzadzenie(kom, lan, p, QString(), {});
        QVERIFY2(o.znaleziony, qPrintable(QString::number(o.wynik)));
        QCOMPARE(o.typ, type);
        QCOMPARE(o.jestNumerSeryjny, serialNumber);
        QCOMPARE(o.wynik, 0);
        // The slow request goes out again only after the whole read time without its reply (a
        // loaded machine may run the simulator that late; a read time left at the port's second
        // would send it again before the 1.2 s reply). Its first try went out after the simulator
        // took the request before it (or after the test began), so its k-th repeat reaches the
        // simulator k read times after that at the earliest.
        const QString slowHead
            = QString::fromLatin1(QByteArray().append(char(letter)).append(char(subCommand)).toHex());
        const auto entries = bus.journal().entries();
        bool slowAsked = false;
        for (std::size_t i = 0, first = 0; i < entries.size(); ++i) {
            const QString request = QString::fromLatin1(entries[i].request.toHex());
            if (request.mid(2, 4) != slowHead)
                continue;
            slowAsked = true;
            if (i == 0 || entries[i].request != entries[i - 1].request) {
                first = i;
                continue;
            }
            const qint64 firstTryNotBefore = first == 0 ? began : entries[first - 1].elapsedMs;
            const qint64 repeatNotBefore = firstTryNotBefore + qint64(i - first) * readTimeMs;
            QVERIFY2(entries[i].elapsedMs >= repeatNotBefore,
                     qPrintable(QStringLiteral("%1 sent again at %2 ms, before %3 ms")
                                    .arg(request)
                                    .arg(entries[i].elapsedMs)
                                    .arg(repeatNotBefore)));
        }
        QVERIFY(slowAsked);
    }

    // A test of a dead address, cancelled after its k-th try went out (the identification's
    // tries first, then the other families'): nothing more goes on the line, and the test
    // ends as cancelled with the type it had.
    void cancelStopsBetweenTries_data()
    {
        QTest::addColumn<int>("cancelAfterTry");
        QTest::newRow("during the identification") << 1;
        QTest::newRow("later in the identification") << 3;
        QTest::newRow("during the other families") << 6;
    }
    void cancelStopsBetweenTries()
    {
        QFETCH(int, cancelAfterTry);
        const auto run = [](const std::function<bool(int tries)>& cancelWhen, int& tries, int& bytesAtCancel) {
            sim::SimBus bus;  // nothing answers at address 7
            auto owned = std::make_unique<sim::MemoryPort>(bus);
            sim::MemoryPort* port = owned.get();
            platform::ManualTiming clock;
            TFkomunikacja kom(PortOptions{}, std::move(owned), true, clock);
            kom.setPauzaPrzedTransakcja(0);
            TFormLan lan(clock);
            PolaczenieTestu p;
            p.u.COM = 1;
            p.u.ADDRESS485 = 7;
            p.u.BAUDRATE = 9600;
            p.param = ParametryTestu(0, QStringLiteral("9600"), 2000);
            qsizetype seen = 0;
            tries = 0;
            bytesAtCancel = -1;
            p.przerwano = [&] {
                if (port->written().size() != seen) {
                    seen = port->written().size();
                    ++tries;
                }
                if (bytesAtCancel < 0 && cancelWhen(tries))
                    bytesAtCancel = int(port->written().size());
                return bytesAtCancel >= 0;
            };
            const OdpowiedzUrzadzenia o = RozpoznajUrzadzenie(kom, lan, p, QString(kTypeHls2000), {});
            return std::make_pair(o, int(port->written().size()));
        };

        int allTries = 0;
        int unused = 0;
        const auto [whole, wholeBytes] = run([](int) { return false; }, allTries, unused);
        QVERIFY(!whole.znaleziony);
        QVERIFY(!whole.przerwany);
        QVERIFY2(allTries > cancelAfterTry, qPrintable(QString::number(allTries)));

        int tries = 0;
        int bytesAtCancel = 0;
        const auto [o, bytes] = run([&](int n) { return n >= cancelAfterTry; }, tries, bytesAtCancel);
        QVERIFY(o.przerwany);
        QVERIFY(!o.znaleziony);
        QCOMPARE(o.wynik, int(bus::ResultWorkEnding));
        QCOMPARE(o.typ, QString(kTypeHls2000));
        QCOMPARE(tries, cancelAfterTry);
        QCOMPARE(bytes, bytesAtCancel);  // no try after the cancel
        QVERIFY(bytes < wholeBytes);
    }
};

QTEST_GUILESS_MAIN(DeviceTestTest)
#include "tst_device_test.moc"
