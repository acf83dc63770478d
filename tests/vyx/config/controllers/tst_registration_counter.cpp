#include <QtTest>

#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/OneBarProgress.h"
#include "sim/PersonalityFactory.h"
#include "sim/PtyEndpoint.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "sim/TcpEndpoint.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/ResultTexts.h"
#include "vyx/comm/TFkomunikacja.h"
#include "vyx/comm/TFormLan.h"
#include "vyx/config/controllers/RegistrationAddress.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

using namespace vyx;

// The registration address read of a Qvex 700 against the simulated controller on a
// pseudo-terminal and behind the LAN adapter on loopback.
class TestRegistrationCounter : public QObject {
    Q_OBJECT

    static constexpr std::uint8_t kAddress = 9;
    static constexpr std::uint32_t kSerial = 70456;
    static inline const QString kLanHost = QStringLiteral("127.0.0.162");

    QTemporaryDir dir_;
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    sim::SimBus bus_;
    std::unique_ptr<sim::PtyEndpoint> pty_;
    std::unique_ptr<TFkomunikacja> kom_;
    sim::SimBus lanBus_;
    std::unique_ptr<sim::TcpEndpoint> tcp_;
    std::unique_ptr<TFormLan> lan_;

    sim::SimBus& bus(bool lan) { return lan ? lanBus_ : bus_; }
    static std::uint8_t address(bool lan) { return lan ? 1 : kAddress; }
    sim::Qvex700Personality& device(bool lan)
    {
        sim::Qvex700Personality* p = nullptr;
        bus(lan).withDevice<sim::Qvex700Personality>(address(lan), [&](sim::Qvex700Personality& d) { p = &d; });
        Q_ASSERT(p);
        return *p;
    }
    void controller(bool lan)
    {
        bus(lan).removeDevice(address(lan));
        bus(lan).clearFaults(address(lan));
        bus(lan).addDevice(address(lan), sim::createPersonality(QStringLiteral("qvex700")));
        device(lan).state().serial = kSerial;
        bus(lan).journal().clear();
    }
    static TSterownikUstawienia record(bool lan)
    {
        TSterownikUstawienia r = NowySterownik();
        r.ID_LOGGER = 4;
        r.DEVICETYPE = QStringLiteral("qvex700");
        r.COM = 1;
        r.ADDRESS485 = kAddress;
        r.BAUDRATE = 19200;
        if (lan) {
            r.LAN_ACTIVE = 1;
            r.LAN_IP = kLanHost;
            r.NUMER_SERYJNY = kSerial;
        }
        return r;
    }
    QList<ui::ScriptedPrompt::Call> messages() const
    {
        QList<ui::ScriptedPrompt::Call> l;
        for (const auto& c : prompt_.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::Message)
                l << c;
        return l;
    }
    static void addTransports()
    {
        QTest::addColumn<bool>("lan");
        QTest::newRow("pseudo-terminal") << false;
        QTest::newRow("LAN") << true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
        pty_ = std::make_unique<sim::PtyEndpoint>(bus_);
        QVERIFY2(pty_->start(), qPrintable(pty_->errorString()));
        QFile ini(dir_.filePath(QStringLiteral("ustawienia.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Porty]\r\nCOM1=" + pty_->slavePath().toLocal8Bit() + "\r\n");
        ini.close();
        qputenv("PROGRAM_FOLDER", dir_.path().toLocal8Bit());
        PortOptions o;
        o.timeoutStand = 150;
        kom_ = std::make_unique<TFkomunikacja>(o);
        kom_->UstawParametry();
        tcp_ = std::make_unique<sim::TcpEndpoint>(lanBus_, kSerial, kLanHost);
        QVERIFY2(tcp_->start(), qPrintable(tcp_->errorString()));
        lan_ = std::make_unique<TFormLan>(platform::Timing::real());
    }
    void cleanupTestCase()
    {
        kom_.reset();
        pty_.reset();
        tcp_.reset();
        scoped_.reset();
    }
    void init() { prompt_.clear(); }

    // The address comes from the status ('F' 0x01, one request); the progress window
    // ends hidden; nothing is said.
    void addressRead_data() { addTransports(); }
    void addressRead()
    {
        QFETCH(bool, lan);
        controller(lan);
        device(lan).state().lastRecord = 0x1F0A3;
        qint32 address = -5;
        QCOMPARE(CzytajAdresRejestracji(address, record(lan), *kom_, *lan_), 0);
        QCOMPARE(address, 0x1F0A3);
        QVERIFY(messages().isEmpty());
        QVERIFY(!ui::pasekPostepu().isVisible());
        int statusRequests = 0;
        for (const auto& e : bus(lan).journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 2 && e.request[1] == 'F'
                && e.request[2] == 0x01)
                ++statusRequests;
        QCOMPARE(statusRequests, 1);
    }

    // A controller that does not answer: the warning with the result's text for the type,
    // -1, the address untouched, the progress window hidden.
    void addressReadFails_data() { addTransports(); }
    void addressReadFails()
    {
        QFETCH(bool, lan);
        bus(lan).removeDevice(address(lan));
        TSterownikUstawienia r = record(lan);
        bus::TOdczyty o{};
        const int code = CzytajStatusLicznika(o, r, *kom_, *lan_);
        QVERIFY(code > 0);
        prompt_.clear();
        qint32 address = 77;
        QCOMPARE(CzytajAdresRejestracji(address, r, *kom_, *lan_), -1);
        QCOMPARE(address, 77);
        const auto m = messages();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].caption, QStringLiteral("Предупреждение"));
        QCOMPARE(m[0].text, OpisBleduTransmisji(code, QStringLiteral("qvex700")));
        QVERIFY(!m[0].text.isEmpty());
        QVERIFY(!ui::pasekPostepu().isVisible());
    }

    // The record of the reads: 2 tries, 1,200 ms, the serial line for any kind but LAN.
    void readSettings()
    {
        TSterownikUstawienia r = record(false);
        r.LiczbaProb = 5;
        r.TimeoutOdczytu = 3000;
        r.LAN_ACTIVE = 7;
        const TSterownikUstawienia k = UstawieniaOdczytuLicznika(r);
        QCOMPARE(k.LiczbaProb, 2);
        QCOMPARE(k.TimeoutOdczytu, 1200);
        QCOMPARE(k.LAN_ACTIVE, 0);
        QCOMPARE(k.COM, r.COM);
        QCOMPARE(k.ADDRESS485, r.ADDRESS485);
        QCOMPARE(UstawieniaOdczytuLicznika(record(true)).LAN_ACTIVE, 1);
    }
};

QTEST_MAIN(TestRegistrationCounter)
#include "tst_registration_counter.moc"
