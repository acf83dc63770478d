// The device part of the settings window's test against simulated controllers on a
// pseudo-terminal: slow answers within the test's read time-outs are recognised.
#include <QtTest>

#include "sim/FaultPlan.h"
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
    // A controller that answers a request of the test after 1.5 s: within the 2 s the test
    // waits once the settings record is built.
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
        slow.delayMs = 1500;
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
        p.param = ParametryTestu(0, QStringLiteral("9600"), 2000);
        const OdpowiedzUrzadzenia o = RozpoznajUrzadzenie(kom, lan, p, QString(), {});
        QVERIFY2(o.znaleziony, qPrintable(QString::number(o.wynik)));
        QCOMPARE(o.typ, type);
        QCOMPARE(o.jestNumerSeryjny, serialNumber);
        QCOMPARE(o.wynik, 0);
        // Every slow request answered within its first try: none went out twice.
        QStringList asked;
        for (const auto& e : bus.journal().entries())
            asked << QString::fromLatin1(e.request.toHex());
        QCOMPARE(asked.removeDuplicates(), 0);
        const QString slowHead
            = QString::fromLatin1(QByteArray().append(char(letter)).append(char(subCommand)).toHex());
        QVERIFY(std::any_of(asked.begin(), asked.end(), [&](const QString& r) { return r.mid(2, 4) == slowHead; }));
    }
};

QTEST_GUILESS_MAIN(DeviceTestTest)
#include "tst_device_test.moc"
