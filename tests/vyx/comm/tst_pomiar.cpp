/*
 * Drives the measurement thread against simulated devices on an in-memory bus, then its base
 * worker class with small routines that throw or record something. A poll test puts a personality
 * on the bus, sets its raw state, lets pomiar() run one thread to its end, and compares the
 * returned record and the bus journal with the expected values. init() gives each test function
 * and data row a new link, new settings and an empty journal, while the bus, the manual clock and
 * the TCP adapter live on. Results arrive by signal on the main thread, so the waiting code has to
 * keep the event loop turning. The base class tests share none of this and build their own bus and
 * link.
 */
#include <QtTest>

#include <stdexcept>

#include "UrzadzenieSim.h"
#include "common/platform/Timing.h"
#include "common/text/DelphiTime.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/Prek50Personality.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "sim/TcpEndpoint.h"
#include "sim/Tkr023Personality.h"
#include "sim/Vq02ConverterPersonality.h"
#include "vyx/comm/readings/OdczytyNaDane.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/workers/TThreadVYXMeasure.h"
#include "vyx/core/ProcessSettings.h"
#include "sim/LoopbackHost.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vyx;

// The measurement thread against simulated controllers: one poll fills the live
// state from what the simulator holds and hands it to the main thread.
class TestPomiar : public QObject {
    Q_OBJECT

    struct Konfiguracja {
        // Copied to the thread when it calls CzytajUstawienia(), so a test has to fill it before
        // it starts the poll.
        vyx::TSterownikUstawienia u;
        bool rzuc = false;
        // Step names in the order they were first asked for; the position of a name decides its
        // number in NumerKrokuPoNazwie().
        QStringList nazwyKrokow;
        // The three counters live here and not in Magazyn because the store is destroyed within
        // the poll. They carry no lock and rely on the poll having ended before a test reads them.
        // They add up over the polls of one test.
        int utworzone = 0;
        int zniszczone = 0;
        int odrzucone = 0;
    };
    struct Magazyn final : MagazynPomiaru {
        // Shared ownership keeps the configuration alive for as long as a store uses it, even
        // after init() has put a new one into konf_.
        std::shared_ptr<Konfiguracja> k;
        explicit Magazyn(std::shared_ptr<Konfiguracja> konf)
            : k(std::move(konf))
        {
            ++k->utworzone;
        }
        ~Magazyn() override { ++k->zniszczone; }
        bool CzytajUstawienia(int, vyx::TSterownikUstawienia& u) override
        {
            // Throws before u is assigned, so the caller gets no settings at all from a failing
            // store.
            if (k->rzuc)
                throw std::runtime_error("connection lost");
            u = k->u;
            return true;
        }
        void odrzuc() override { ++k->odrzucone; }
        int NumerKrokuPoNazwie(int, const QString& nazwa) override
        {
            if (!k->nazwyKrokow.contains(nazwa))
                k->nazwyKrokow << nazwa;
            // The first name gets 7, the second 8, and a name asked for again keeps its number.
            // The offset tells a number that came from here from a default of 0.
            return static_cast<int>(k->nazwyKrokow.indexOf(nazwa)) + 7;
        }
    };

    // The bus and the clock are declared before kom_ and adapter_, which are built on them.
    // Members are destroyed in reverse order, so both outlive their users; keep this order.
    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;
    std::shared_ptr<Konfiguracja> konf_;
    // The PC time of each poll that uses szybkie(). The clock tests place the device time relative
    // to it, and a corrected device clock must end up exactly here.
    const QDateTime teraz_{QDate(2024, 3, 5), QTime(14, 7, 9)};
    // The LAN adapter in front of the device at address 1 of the same bus.
    static constexpr std::uint32_t kNumerSeryjny = 4242;
    static inline const QString kAdresLan = loopbackHost(64);
    std::unique_ptr<sim::TcpEndpoint> adapter_;
    // Makes pomiar() mark the record as a LAN one with the adapter's address. init() clears it, so
    // a test has to set it itself.
    bool przezLan_ = false;

    template <typename P>
    P& urzadzenie(std::uint8_t adres)
    {
        // P has to fit the personality put at that address. Where the type comes from a data row,
        // the tests ask for sim::Personality and cast the result themselves.
        return urzadzenieSim<P>(bus_, adres);
    }

    OpcjePomiaru szybkie()
    {
        OpcjePomiaru o;
        // The lambda below takes its own copy of the time, so it does not reach back into the test
        // object when the poll calls it.
        const QDateTime t = teraz_;
        o.zegarPC = [t] { return t; };
        o.timing = &zegar_;
        o.limitPaneluMs = 2000;
        return o;
    }

    static vyx::TDaneBiezace przedPomiarem(const QString& typ, quint8 adres)
    {
        // The record as the previous poll would have left it. The values are chosen to be
        // recognisable: the connection data and the last readout date must survive a poll, while
        // the channels, the state and the identifiers must be replaced or cleared.
        vyx::TDaneBiezace d;
        d.IdLoggera = 17;
        d.NumerCom = 1;
        d.AdresRS = adres;
        d.Protokol = 1;
        d.Predkosc = 9600;
        d.TypUrzadzenia = typ;
        // Has to stay equal to kNumerSeryjny: the LAN test compares whole records and also checks
        // this field against that constant.
        d.NumerSeryjny = 4242;
        d.AdresLan = "10.0.0.9";
        d.OstatniOdczytRejestracji = 45000.5;
        d.Kanaly.fill(99.0f);  // left from the previous poll
        // 10 is the value of a running device, so a failed poll that left the old state in place
        // would show up against the expected 0.
        d.Stan = 10;
        d.Identyfikatory[3] = "old";
        return d;
    }

    // Runs one poll and waits for its completion on this (the main) thread.
    bool pomiar(const QString& typ, quint8 adres, vyx::TDaneBiezace& wynik, int& kod, OpcjePomiaru opcje)
    {
        // The store factory below holds this copy, so a thread that outlasts its test after a
        // time-out still has its own configuration.
        auto konf = konf_;
        vyx::TDaneBiezace przed = przedPomiarem(typ, adres);
        if (przezLan_) {
            przed.PrzezLan = 1;
            przed.AdresLan = kAdresLan;
        }
        // Never deleted here: the thread object frees itself when it is done, which the return
        // value of this function also checks.
        auto* t = new TThreadVYXMeasure(
            {1, adres, 9600, 1, typ}, *kom_, przed, [konf] { return std::make_unique<Magazyn>(konf); },
            std::move(opcje));
        bool gotowe = false;
        bool naGlownym = false;
        // Context object of the connection. It is declared after the flags and so destroyed before
        // them, which cuts the connection; a signal that comes after a time-out can then no longer
        // write to variables that are gone.
        QObject odbiorca;
        connect(t, &TThreadVYXMeasure::pomiarZakonczony, &odbiorca, [&](const vyx::TDaneBiezace& d, int w) {
            wynik = d;
            kod = w;
            // The receiver lives on the main thread, so a signal emitted by the worker is queued
            // and the slot has to run there. The flag proves that it did.
            naGlownym = QThread::currentThread() == qApp->thread();
            gotowe = true;
        });
        // Taken before the start, because t may be dangling at any moment after it. The guard
        // turns null once the object is deleted.
        QPointer<TThreadVYXMeasure> straz(t);
        t->uruchom();
        QElapsedTimer zegar;
        zegar.start();
        // Waits for the signal and for the deletion, since the result can arrive while the object
        // still exists. The time limit turns a hang into a false return instead of a blocked test
        // run.
        while ((!gotowe || straz) && zegar.elapsed() < helpers::testLimitMs())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Delivered on the main thread, and the thread object freed itself.
        return gotowe && naGlownym && !straz;
    }
    vyx::TDaneBiezace pomiar(const QString& typ, quint8 adres, int* kod = nullptr)
    {
        // The record stays at its defaults if the signal never came. An incomplete poll puts -1
        // into *kod; a caller that passes no pointer has only the warning and its own comparisons
        // to notice it.
        vyx::TDaneBiezace d;
        int w = -1;
        const bool ok = pomiar(typ, adres, d, w, szybkie());
        if (!ok)
            qWarning("poll did not complete on the main thread");
        if (kod)
            *kod = ok ? w : -1;
        return d;
    }
    static void sprawdzPolaczenie(const vyx::TDaneBiezace& d, const QString& typ, quint8 adres)
    {
        // Covers the fields that outlast a poll whether it worked or not. A failing QCOMPARE
        // returns from this helper only, so the caller runs on, although the test is already
        // marked as failed.
        QCOMPARE(d.IdLoggera, 17);
        QCOMPARE(d.NumerCom, 1);
        QCOMPARE(d.AdresRS, int(adres));
        QCOMPARE(d.Protokol, 1);
        QCOMPARE(d.Predkosc, 9600);
        QCOMPARE(d.TypUrzadzenia, typ);
        QCOMPARE(d.OstatniOdczytRejestracji, 45000.5);
    }
    int zapytania(std::uint8_t adres, char litera, int pod) const
    {
        int n = 0;
        // The command letter sits at index 1 of a request and the sub-command at index 2, hence
        // the length check first. The cast to quint8 keeps a sub-command above 0x7F from comparing
        // as a negative char.
        for (const auto& w : bus_.journal().entries())
            if (w.address == adres && w.request.size() > 2 && w.request[1] == litera && quint8(w.request[2]) == pod)
                ++n;
        return n;
    }

    // The state of a running Qvex 700 whose status bytes differ between the serial and
    // the LAN decode where asked to.
    void stanQvex700(sim::Qvex700Personality::State& s, bool bajt95)
    {
        s.clock.set(teraz_);
        s.state1 = 3;
        s.program = 4;
        s.cycle = 1;
        s.step = 6;
        s.cycleMinutes = 150;
        s.setMinutes = 75;
        s.setChamber = 805;
        s.setCore = -15;
        // The two bytes tell the decodes apart. Over LAN they form one word with B as the high
        // byte, 0x01 * 256 + 0x2C = 300, while the line result is 45, which equals 44 + 1.
        s.setHumidityA = 0x2C;
        s.setHumidityB = 0x01;
        // The same trick for the delta: the LAN word is 0x0A * 256 + 0x14 = 0x0A14, or 2580, and
        // the line decode gives 3.
        s.setDeltaA = 20;
        s.setDeltaB = 10;
        // Both values share the lower 24 bits, so the line poll gives 0x012345 either way and only
        // the LAN poll shows the top byte 0x07.
        s.lastRecord = bajt95 ? 0x07012345 : 0x012345;
        s.chamber = 812;
        s.wetBulb = 650;
        s.core = 701;
        s.plate = -5;
        s.smoke = 333;
        s.k6 = 10;
        s.humidity = 705;
        s.relays = {0x80, 0x00, 0x01, 0x02};
        s.identifiers[0] = "0012345";
        s.serial = kNumerSeryjny;
    }
    int lanZapytania(char litera, int pod) const
    {
        int n = 0;
        // Unlike zapytania() this ignores the address and takes entries of kind Request only,
        // because a poll through the adapter also leaves Connection entries in the journal.
        for (const auto& w : bus_.journal().entries())
            if (w.kind == sim::JournalEntry::Kind::Request && w.request.size() > 2 && w.request[1] == litera
                && quint8(w.request[2]) == pod)
                ++n;
        return n;
    }

private slots:
    void initTestCase()
    {
        // Started once for the whole class; the devices behind it change from test to test through
        // the bus they share.
        adapter_ = std::make_unique<sim::TcpEndpoint>(bus_, kNumerSeryjny, kAdresLan);
        QVERIFY2(adapter_->start(), qPrintable(adapter_->errorString()));
    }

    void init()
    {
        przezLan_ = false;
        // Addresses 1 to 9 are the ones used by these tests. A test that takes a higher address
        // has to widen this loop, or its device stays on the bus for the tests after it.
        for (int a = 1; a <= 9; ++a)
            bus_.removeDevice(static_cast<std::uint8_t>(a));
        // The tests compare exact request counts, and one of them looks at the first entry, so
        // nothing may be left over from an earlier row.
        bus_.journal().clear();
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
        // A new object and not a reset one: the counters start at zero, and a store still held by
        // an earlier thread keeps its own configuration.
        konf_ = std::make_shared<Konfiguracja>();
    }

    void pomiarHls2000()
    {
        bus_.addDevice(5, sim::createPersonality("hls2000"));
        auto& s = urzadzenie<sim::HlsPersonality>(5).state();
        // 431 seconds behind teraz_, well past the 60 s at which an hls2000 clock would be
        // corrected. As AUTO_SYNCHR_TIME is not set in this test, the clock must stay as it is and
        // appear unchanged in the record.
        const QDateTime czasUrz(QDate(2024, 3, 5), QTime(13, 59, 58));
        s.clock.set(czasUrz);
        s.chamber = 805;
        s.core = -15;
        s.wetBulb = 650;
        s.extra = {10, 20, 30, 40, 50};
        s.plate = 1500;
        s.smoke = 333;
        s.humidity = 70;
        s.state1 = 0x04;  // running
        s.alarm = 2;
        // Program, cycle and step are counted from 0 in the device and from 1 in the record, so 3,
        // 0 and 4 are expected as 4, 1 and 5.
        s.program = 3;
        s.cycle = 0;
        s.step = 4;
        // The set time is reported in minutes: 1 h 15 min becomes 75. The cycle time below is 0 h
        // 42 min, with its 30 seconds in a field of their own.
        s.setHours = 1;
        s.setMinutes = 15;
        s.cycleHours = 0;
        s.cycleMinutes = 42;
        s.cycleSeconds = 30;
        s.setChamber = 820;
        s.setCore = 700;
        s.setHumidity = 75;
        s.setDelta = 3;
        s.relays = 0x00010203;
        s.operatorNumber = 12;
        s.writePage = 120;
        s.readPage = 118;
        s.identifiers[0] = "PARTIA-9";
        s.panelDelayPolls = 2;

        int kod = -1;
        const vyx::TDaneBiezace d = pomiar("hls2000", 5, &kod);
        QCOMPARE(kod, 0);
        QCOMPARE(d.StatusTransmisji, 0);
        sprawdzPolaczenie(d, "hls2000", 5);
        QCOMPARE(d.NumerSeryjny, 4242);
        QCOMPARE(d.AdresLan, QString("10.0.0.9"));
        QCOMPARE(d.CzasSterownika, text::toDelphiDate(czasUrz));
        // Temperatures arrive in tenths, so 805 becomes 80.5. The order is chamber, core, wet
        // bulb, the five extra values, two channels that read -300 on this device, then plate and
        // smoke.
        const std::array<float, 12> kanaly{80.5f, -1.5f, 65.0f,   1.0f,    2.0f,   3.0f,
                                           4.0f,  5.0f,  -300.0f, -300.0f, 150.0f, 33.3f};
        QCOMPARE(d.Kanaly, kanaly);
        QCOMPARE(d.Wilgotnosc, 70.0f);
        QCOMPARE(d.Stan, 10);
        QVERIFY(d.Pracuje);
        QVERIFY(d.Alarm);
        QCOMPARE(d.NumerAlarmu, 2);
        QCOMPARE(d.NumerProgramu, 4);
        QCOMPARE(d.NumerCyklu, 1);
        QCOMPARE(d.Faza, 5);
        QCOMPARE(d.CzasZadany, 75);
        QCOMPARE(d.CzasCyklu, 42);
        QCOMPARE(d.SekundyCyklu, 30);
        QCOMPARE(d.TempZadanaKomory, 82.0f);
        QCOMPARE(d.TempZadanaBatonu, 70.0f);
        QCOMPARE(d.WilgotnoscZadana, 75);
        QCOMPARE(d.ZadanaDelta, 3);
        QCOMPARE(d.Przekazniki, 0x00010203u);
        QCOMPARE(d.Operator, QString("12"));
        QCOMPARE(d.AdresOstatniejStrony, 120);
        QCOMPARE(d.AdresPoprzedniejStrony, 118);
        // Running: the identifiers came through the module link.
        QCOMPARE(d.Identyfikatory[0], QString("PARTIA-9"));
        // przedPomiarem() had put "old" here, so an empty text shows that a poll clears the
        // identifiers the device does not give.
        QCOMPARE(d.Identyfikatory[3], QString());
        // The module link takes two steps: G 09 posts the request and F 09 collects the answer.
        // Each must happen exactly once in a poll.
        QCOMPARE(zapytania(5, 'G', 0x09), 1);
        QCOMPARE(zapytania(5, 'F', 0x09), 1);
        // No clock correction asked for: the clock was neither read for it nor written.
        QCOMPARE(urzadzenie<sim::HlsPersonality>(5).clockWrites(), 0);
        // Own store: opened and closed within the poll, and good to be kept.
        QCOMPARE(konf_->utworzone, 1);
        QCOMPARE(konf_->zniszczone, 1);
        QCOMPARE(konf_->odrzucone, 0);

        // A store that fails is given up as not to be kept.
        konf_->rzuc = true;
        QCOMPARE(pomiar("hls2000", 5).StatusTransmisji, 200);
        // The counters go on from the first poll: two stores have been destroyed by now, and only
        // the second one was given up.
        QCOMPARE(konf_->odrzucone, 1);
        QCOMPARE(konf_->zniszczone, 2);
    }

    void stanHls_data()
    {
        QTest::addColumn<int>("stan1");
        QTest::addColumn<int>("stan2");
        QTest::addColumn<int>("stan");
        QTest::addColumn<bool>("pracuje");
        // Bit 0x02 of stan1 means pause and gives 2, bit 0x04 means running and gives 10, and
        // pause wins when both are set, as in 6. The value 1 is manual (11) only together with 8
        // in stan2. Note that 1 without it gives state 0 and still counts as working.
        QTest::newRow("stopped") << 0 << 8 << 0 << false;
        QTest::newRow("pause") << 2 << 0 << 2 << true;
        QTest::newRow("pause wins over running") << 6 << 0 << 2 << true;
        QTest::newRow("running") << 4 << 0 << 10 << true;
        QTest::newRow("manual") << 1 << 8 << 11 << false;
        QTest::newRow("other state") << 1 << 0 << 0 << true;
    }
    void stanHls()
    {
        QFETCH(int, stan1);
        QFETCH(int, stan2);
        // No row expects -1, so a state that StanHls() left unset fails the comparison.
        qint32 stan = -1;
        bool pracuje = false;
        StanHls(static_cast<std::uint8_t>(stan1), static_cast<std::uint8_t>(stan2), stan, pracuje);
        // QTEST compares with the column of that name in the current row, so these two columns
        // need no QFETCH.
        QTEST(int(stan), "stan");
        QTEST(pracuje, "pracuje");
    }

    // One poll of a running Qvex 700: status, then current values, then identifiers.
    void pomiarQvex700_data()
    {
        QTest::addColumn<int>("stan1");
        QTest::addColumn<bool>("podzial");
        QTest::addColumn<int>("stan");
        QTest::addColumn<bool>("identyfikatory");
        QTest::newRow("running") << 3 << false << 10 << true;
        QTest::newRow("paused") << 2 << false << 2 << true;
        // State 5 maps to 0 in the record but still counts as working, and the identifiers are
        // then not asked for.
        QTest::newRow("state 5") << 5 << false << 0 << false;
        QTest::newRow("running, split") << 3 << true << 10 << true;
    }
    void pomiarQvex700()
    {
        QFETCH(int, stan1);
        QFETCH(bool, podzial);
        QFETCH(bool, identyfikatory);
        bus_.addDevice(6, sim::createPersonality("qvex700"));
        auto& s = urzadzenie<sim::Qvex700Personality>(6).state();
        const QDateTime czasUrz(QDate(2024, 3, 5), QTime(14, 7, 9));
        s.clock.set(czasUrz);
        s.state1 = stan1;
        s.program = 4;
        s.cycle = 1;
        // Taken over as it is, 6 to 6, whereas program and cycle go up by one, 4 to 5 and 1 to 2.
        // On an hls2000 the step is raised as well.
        s.step = 6;
        s.cycleMinutes = 150;
        s.setMinutes = 75;
        s.setChamber = 805;
        s.setCore = -15;
        s.setHumidityA = 0x2C;
        s.setHumidityB = 0x01;
        s.setDeltaA = 20;
        s.setDeltaB = 10;
        s.lastRecord = 0x012345;
        s.chamber = 812;
        s.wetBulb = 650;
        s.core = 701;
        s.plate = -5;
        s.smoke = 333;
        s.k6 = 10;
        s.humidity = 705;
        s.relays = {0x80, 0x00, 0x01, 0x02};
        s.identifiers[0] = "0012345";
        s.identifiers[1] = "PARTIA";
        // The previous page address of a qvex700 comes from the settings and not from the device,
        // which is why the record is expected to show 4096.
        konf_->u.READ_ADDRESSPREVREG = 4096;
        konf_->u.HLS_IDENT_STARY = true;
        konf_->u.PODZIEL_ID_WYROBU = podzial;
        // The lengths are set in each row, but only PODZIEL_ID_WYROBU brings them into use.
        // Without it "0012345" stays whole, leading zeros included.
        konf_->u.DLUGOSC_PODZIAL[0] = 2;
        konf_->u.DLUGOSC_PODZIAL[1] = 5;

        int kod = -1;
        const vyx::TDaneBiezace d = pomiar("qvex700", 6, &kod);
        QCOMPARE(kod, 0);
        QCOMPARE(d.StatusTransmisji, 0);
        sprawdzPolaczenie(d, "qvex700", 6);
        QCOMPARE(zapytania(6, 'F', 0x01), 1);
        QCOMPARE(zapytania(6, 'F', 0x02), 1);
        // The journal was empty at the start, so entry 0 is the first request of this poll. It has
        // to be the status, F 01.
        QCOMPARE(bus_.journal().entries().at(0).request.mid(1, 2), QByteArray("F\x01", 2));
        QTEST(int(d.Stan), "stan");
        QCOMPARE(d.Pracuje, true);
        QCOMPARE(d.NumerProgramu, 5);
        QCOMPARE(d.NumerCyklu, 2);
        QCOMPARE(d.Faza, 6);
        QCOMPARE(d.CzasSterownika, text::toDelphiDate(czasUrz));
        QCOMPARE(d.CzasCyklu, 150);
        QCOMPARE(d.CzasZadany, 75);
        QCOMPARE(d.TempZadanaKomory, 80.5f);
        QCOMPARE(d.TempZadanaBatonu, -1.5f);
        QCOMPARE(d.WilgotnoscZadana, 45);
        QCOMPARE(d.ZadanaDelta, 3);
        // Channel 3 is k6, 10 tenths giving 1.0. Channels without a source stay at 0.0 here, while
        // the hls2000 test expects -300 in its two unused ones. Plate and smoke are again the last
        // two.
        const std::array<float, 12> kanaly{81.2f, 70.1f, 65.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -0.5f, 33.3f};
        QCOMPARE(d.Kanaly, kanaly);
        QCOMPARE(d.Wilgotnosc, 70.0f);  // 70.5 to the nearest, halves to even
        // The four relay bytes are joined with the first one highest: 80 00 01 02 becomes
        // 0x80000102. The top bit is set on purpose, so the comparison has to be unsigned.
        QCOMPARE(d.Przekazniki, 0x80000102u);
        QCOMPARE(d.Alarm, false);
        QCOMPARE(d.NumerAlarmu, 0);
        QCOMPARE(d.AdresOstatniejStrony, 0x012345);
        QCOMPARE(d.AdresPoprzedniejStrony, 4096);
        QCOMPARE(zapytania(6, 'F', 0x03), identyfikatory ? 1 : 0);
        if (!identyfikatory) {
            QCOMPARE(d.Identyfikatory[0], QString());
        } else if (podzial) {
            // "00" becomes empty; the next five characters make the second.
            QCOMPARE(d.Identyfikatory[0], QString());
            QCOMPARE(d.Identyfikatory[1], QString("12345"));
        } else {
            QCOMPARE(d.Identyfikatory[0], QString("0012345"));
            QCOMPARE(d.Identyfikatory[1], QString("PARTIA"));
        }
    }

    // One poll over LAN and one over the line of the same controller state agree field by
    // field except where the two decodes differ: the set humidity and delta (words over
    // LAN), the identifiers (read over the line only) and the newest record address when
    // status byte 95 is set (32 bits over LAN, 24 on the line).
    void pomiarQvex700PrzezLan_data()
    {
        QTest::addColumn<bool>("bajt95");
        QTest::newRow("status byte 95 zero") << false;
        QTest::newRow("status byte 95 set") << true;
    }
    void pomiarQvex700PrzezLan()
    {
        QFETCH(bool, bajt95);
        // Address 1 because that is the device the adapter stands in front of.
        bus_.addDevice(1, sim::createPersonality("qvex700"));
        stanQvex700(urzadzenie<sim::Qvex700Personality>(1).state(), bajt95);
        konf_->u.READ_ADDRESSPREVREG = 4096;

        int kod = -1;
        const vyx::TDaneBiezace szer = pomiar("qvex700", 1, &kod);
        QCOMPARE(kod, 0);
        QCOMPARE(lanZapytania('F', 0x03), 1);
        // Separates the two polls: the counts below must cover the LAN poll alone. The device
        // state is not touched in between, so any difference between the records comes from the
        // way it was read.
        bus_.journal().clear();
        przezLan_ = true;
        const vyx::TDaneBiezace lan = pomiar("qvex700", 1, &kod);
        QCOMPARE(kod, 0);
        QCOMPARE(lan.StatusTransmisji, 0);
        // Status and values through the adapter, two connections, no identifiers.
        QCOMPARE(lanZapytania('F', 0x01), 1);
        QCOMPARE(lanZapytania('F', 0x02), 1);
        QCOMPARE(lanZapytania('F', 0x03), 0);
        int polaczenia = 0;
        for (const auto& w : bus_.journal().entries())
            polaczenia += w.kind == sim::JournalEntry::Kind::Connection;
        // The status and the values each get a connection of their own, so two requests make two
        // connections.
        QCOMPARE(polaczenia, 2);

        QCOMPARE(szer.WilgotnoscZadana, 45);
        QCOMPARE(lan.WilgotnoscZadana, 300);
        QCOMPARE(szer.ZadanaDelta, 3);
        QCOMPARE(lan.ZadanaDelta, 0x0A14);
        QCOMPARE(szer.Identyfikatory[0], QString("0012345"));
        QCOMPARE(lan.Identyfikatory[0], QString());
        QCOMPARE(szer.AdresOstatniejStrony, 0x012345);
        QCOMPARE(lan.AdresOstatniejStrony, bajt95 ? 0x07012345 : 0x012345);
        QCOMPARE(lan.PrzezLan, 1);
        QCOMPARE(lan.AdresLan, kAdresLan);
        QCOMPARE(lan.NumerSeryjny, qint32(kNumerSeryjny));
        // Starts from the line record and takes over only the fields that are meant to differ;
        // everything else must then be equal. Add a field here only if the two decodes really
        // should disagree on it, otherwise the test loses its grip on that field.
        vyx::TDaneBiezace oczekiwany = szer;
        oczekiwany.WilgotnoscZadana = lan.WilgotnoscZadana;
        oczekiwany.ZadanaDelta = lan.ZadanaDelta;
        oczekiwany.Identyfikatory = lan.Identyfikatory;
        oczekiwany.AdresOstatniejStrony = lan.AdresOstatniejStrony;
        oczekiwany.PrzezLan = lan.PrzezLan;
        oczekiwany.AdresLan = lan.AdresLan;
        QVERIFY(lan == oczekiwany);
    }

    // The clock of a LAN controller: read through the adapter (one try), set through it
    // when more than 60 s off and not working.
    void korektaZegaraPrzezLan_data()
    {
        QTest::addColumn<int>("roznica");
        QTest::addColumn<int>("stan1");
        QTest::addColumn<bool>("ustawiony");
        // The limit is exclusive: a difference of 60 s is left alone and 61 s is corrected.
        QTest::newRow("61 s, stopped: set") << 61 << 0 << true;
        QTest::newRow("60 s, stopped: kept") << 60 << 0 << false;
        QTest::newRow("1 h, running: kept") << 3600 << 3 << false;
    }
    void korektaZegaraPrzezLan()
    {
        QFETCH(int, roznica);
        QFETCH(int, stan1);
        QFETCH(bool, ustawiony);
        bus_.addDevice(1, sim::createPersonality("qvex700"));
        auto& q = urzadzenie<sim::Qvex700Personality>(1);
        // Here the device is behind the PC by roznica seconds, the opposite sign of
        // korektaZegara().
        const QDateTime czasUrz = teraz_.addSecs(-roznica);
        q.state().clock.set(czasUrz);
        q.state().state1 = stan1;
        konf_->u.AUTO_SYNCHR_TIME = true;
        // The adapter is described twice, in the settings here and through przezLan_ in the record
        // handed to the thread.
        konf_->u.NUMER_SERYJNY = qint32(kNumerSeryjny);
        konf_->u.LAN_IP = kAdresLan;
        konf_->u.LAN_ACTIVE = 1;
        przezLan_ = true;
        int kod = -1;
        const vyx::TDaneBiezace d = pomiar("qvex700", 1, &kod);
        QCOMPARE(kod, 0);
        QStringList przebieg;
        for (const auto& w : bus_.journal().entries())
            if (w.kind == sim::JournalEntry::Kind::Request)
                przebieg << QString(QChar(w.request[1])) + QString::number(quint8(w.request[2]), 16);
        // The first F1 reads the clock for the check and G4 sets it; the last F1 and F2 are the
        // poll proper. With nothing to set, G4 drops out and the two F1 follow each other.
        QString oczekiwany = ustawiony ? "F1 G4 F1 F2" : "F1 F1 F2";
        QCOMPARE(przebieg.join(' '), oczekiwany);
        QCOMPARE(q.clockWrites(), ustawiony ? 1 : 0);
        QCOMPARE(q.state().clock.now(), ustawiony ? teraz_ : czasUrz);
        // The status is read again after the correction, so the record must show the new time and
        // not the one that was found wrong.
        QCOMPARE(d.CzasSterownika, text::toDelphiDate(q.state().clock.now()));
    }

    void korektaZegara_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("roznica");  // device minus PC, seconds
        QTest::addColumn<bool>("pracuje");
        QTest::addColumn<bool>("wlaczona");
        QTest::addColumn<bool>("ustawiony");
        // The tolerance depends on the device type. At 150 s a tkr023 is left alone, while a
        // vrl-500 with the same difference is set; hls2000 and qvex700 are already set at 61 s.
        QTest::newRow("tkr023 150 s: kept") << "tkr023" << 150 << false << true << false;
        QTest::newRow("tkr023 181 s: set") << "tkr023" << 181 << false << true << true;
        QTest::newRow("tkr023 -181 s: set") << "tkr023" << -181 << false << true << true;
        QTest::newRow("tkr023 working: never") << "tkr023" << 3600 << true << true << false;
        QTest::newRow("hls2000 60 s: kept") << "hls2000" << 60 << false << true << false;
        QTest::newRow("hls2000 61 s: set via module") << "hls2000" << 61 << false << true << true;
        QTest::newRow("hls2000 -61 s: set") << "hls2000" << -61 << false << true << true;
        QTest::newRow("hls2000 working: never") << "hls2000" << 3600 << true << true << false;
        QTest::newRow("hls2000 not asked for") << "hls2000" << 3600 << false << false << false;
        QTest::newRow("hls-500 61 s: set directly") << "hls-500" << 61 << false << true << true;
        QTest::newRow("belora 61 s: set via module") << "belora" << 61 << false << true << true;
        QTest::newRow("vrl-500 150 s: set") << "vrl-500" << 150 << false << true << true;
        // An hour off and correction switched on, yet this type is left alone.
        QTest::newRow("prek-50: never") << "prek-50" << 3600 << false << true << false;
        QTest::newRow("qvex700 60 s: kept") << "qvex700" << 60 << false << true << false;
        QTest::newRow("qvex700 -61 s: set") << "qvex700" << -61 << false << true << true;
        QTest::newRow("qvex700 working: never") << "qvex700" << 3600 << true << true << false;
    }
    void korektaZegara()
    {
        QFETCH(QString, typ);
        QFETCH(int, roznica);
        QFETCH(bool, pracuje);
        QFETCH(bool, wlaczona);
        QFETCH(bool, ustawiony);
        bus_.addDevice(3, sim::createPersonality(typ));
        const QDateTime czasUrz = teraz_.addSecs(roznica);
        // Stays 0 for a prek-50, where odczytaj() has no write counter to read. For that type the
        // unchanged clock is the evidence.
        int zapisy = 0;
        QDateTime poPomiarze;
        auto odczytaj = [&] {
            // The class behind a type name is found by casting. hls2000, hls-500, belora and
            // vrl-500 all land in this first branch; a type that matches no cast is taken for a
            // prek-50.
            if (auto* h = dynamic_cast<sim::HlsPersonality*>(&urzadzenie<sim::Personality>(3))) {
                zapisy = h->clockWrites();
                poPomiarze = h->state().clock.now();
            } else if (auto* t = dynamic_cast<sim::Tkr023Personality*>(&urzadzenie<sim::Personality>(3))) {
                zapisy = t->clockWrites();
                poPomiarze = t->state().clock.now();
            } else if (auto* q = dynamic_cast<sim::Qvex700Personality*>(&urzadzenie<sim::Personality>(3))) {
                zapisy = q->clockWrites();
                poPomiarze = q->state().clock.now();
            } else {
                poPomiarze = urzadzenie<sim::Prek50Personality>(3).state().clock.now();
            }
        };
        if (auto* h = dynamic_cast<sim::HlsPersonality*>(&urzadzenie<sim::Personality>(3))) {
            h->state().clock.set(czasUrz);
            // Each family reports working in its own way: a status bit here, a plain flag for the
            // tkr023, a state number for the qvex700. The prek-50 branch sets only the clock.
            h->state().state1 = pracuje ? 0x04 : 0;
        } else if (auto* t = dynamic_cast<sim::Tkr023Personality*>(&urzadzenie<sim::Personality>(3))) {
            t->state().clock.set(czasUrz);
            t->state().running = pracuje;
        } else if (auto* q = dynamic_cast<sim::Qvex700Personality*>(&urzadzenie<sim::Personality>(3))) {
            q->state().clock.set(czasUrz);
            q->state().state1 = pracuje ? 5 : 1;  // 5 counts as working, 1 does not
        } else {
            urzadzenie<sim::Prek50Personality>(3).state().clock.set(czasUrz);
        }
        konf_->u.AUTO_SYNCHR_TIME = wlaczona;
        int kod = -1;
        const vyx::TDaneBiezace d = pomiar(typ, 3, &kod);
        QCOMPARE(kod, 0);
        odczytaj();
        QCOMPARE(zapisy, ustawiony ? 1 : 0);
        QCOMPARE(poPomiarze, ustawiony ? teraz_ : czasUrz);
        // The poll itself read the device before or after: its clock is in the record.
        QCOMPARE(d.CzasSterownika, text::toDelphiDate(poPomiarze));
    }

    // A silent controller: the status, nothing measured, the connection data kept.
    void nieudanyPomiar()
    {
        int kod = -1;
        const vyx::TDaneBiezace d = pomiar("hls2000", 9, &kod);
        // 8 is the result when the device does not answer. init() has emptied address 9;
        // konVqWskaznikiPoBledzie() gets the same code from a silent fault.
        QCOMPARE(kod, 8);
        QCOMPARE(d.StatusTransmisji, 8);
        sprawdzPolaczenie(d, "hls2000", 9);
        QCOMPARE(d.NumerSeryjny, 4242);
        // The record went in with 99.0 in each channel, so zeros prove that old measurements are
        // wiped and not shown as current ones.
        QCOMPARE(d.Kanaly, (std::array<float, 12>{}));
        QCOMPARE(d.Stan, 0);
        QCOMPARE(d.NumerProgramu, 0);
        QCOMPARE(d.CzasSterownika, 0.0);
        QCOMPARE(d.Identyfikatory[3], QString());
    }

    // A kon-vq whose current values fail still gets its page pointers.
    void konVqWskaznikiPoBledzie()
    {
        bus_.addDevice(4, sim::createPersonality("kon-vq"));
        urzadzenie<sim::HlsPersonality>(4).state().writePage = 77;
        // The highest 16-bit value is expected back as 4095, while an ordinary pointer such as 77
        // passes unchanged.
        urzadzenie<sim::HlsPersonality>(4).state().readPage = 0xFFFF;
        sim::FaultRule r;
        // Only the request F 00 goes unanswered. The device still replies to the others, which
        // lets the poll reach the page pointers although its result remains 8.
        r.letter = 'F';
        r.subCommand = 0x00;
        r.kind = sim::FaultKind::Silent;
        bus_.addFault(4, r);
        int kod = -1;
        const vyx::TDaneBiezace d = pomiar("kon-vq", 4, &kod);
        QCOMPARE(kod, 8);
        QCOMPARE(d.AdresOstatniejStrony, 77);
        QCOMPARE(d.AdresPoprzedniejStrony, 4095);
    }

    // An exception in the work routine: status 200, the record still comes back.
    void wyjatekWPomiarze()
    {
        bus_.addDevice(5, sim::createPersonality("hls2000"));
        vyx::TDaneBiezace d;
        int kod = -1;
        // Built by hand because pomiar() always passes a factory that works. The device is
        // present, so the failure can only come from the factory.
        auto* t = new TThreadVYXMeasure(
            {1, 5, 9600, 1, "hls2000"}, *kom_, przedPomiarem("hls2000", 5),
            []() -> std::unique_ptr<MagazynPomiaru> { throw std::runtime_error("no database"); }, szybkie());
        bool gotowe = false;
        QObject odbiorca;
        connect(t, &TThreadVYXMeasure::pomiarZakonczony, &odbiorca, [&](const vyx::TDaneBiezace& r, int w) {
            d = r;
            kod = w;
            gotowe = true;
        });
        t->uruchom();
        // Waits for the signal only, not for the thread object to be deleted.
        QTRY_VERIFY_WITH_TIMEOUT(gotowe, helpers::testLimitMs());
        QCOMPARE(d.StatusTransmisji, 200);
        sprawdzPolaczenie(d, "hls2000", 5);
        QCOMPARE(kod, 0);  // the routine had not set a result yet
    }

    void pomiarTkr023()
    {
        bus_.addDevice(6, sim::createPersonality("tkr023"));
        auto& s = urzadzenie<sim::Tkr023Personality>(6).state();
        s.clock.set(teraz_);
        s.chamber = 805;
        // Whole degrees, unlike the chamber value above it: 61 becomes 61.0 and 805 becomes 80.5.
        // The set values are whole numbers too. The step is counted from 0 and the program is
        // taken as it is.
        s.core = 61;
        s.running = true;
        s.program = 2;
        s.step = 1;
        s.setChamber = 85;
        s.setCore = 72;
        s.setHumidity = 40;
        s.counter = 333;
        // Source of the previous page address, while the newest one comes from the device counter,
        // 333.
        konf_->u.READ_ADDRESSPREVREG = 300;
        int kod = -1;
        vyx::TDaneBiezace d = pomiar("tkr023", 6, &kod);
        QCOMPARE(kod, 0);
        QCOMPARE(d.Stan, 10);
        QVERIFY(d.Pracuje);
        QCOMPARE(d.NumerProgramu, 2);
        QCOMPARE(d.Faza, 2);
        QCOMPARE(d.Kanaly[0], 80.5f);
        QCOMPARE(d.Kanaly[1], 61.0f);
        QCOMPARE(d.TempZadanaKomory, 85.0f);
        QCOMPARE(d.Wilgotnosc, 40.0f);
        QCOMPARE(d.ZadanaDelta, 0);
        QCOMPARE(d.Operator, QString());
        QCOMPARE(d.AdresOstatniejStrony, 333);
        QCOMPARE(d.AdresPoprzedniejStrony, 300);
        QCOMPARE(d.CzasSterownika, text::toDelphiDate(teraz_));

        // With F 04 silent the poll still succeeds, but both page addresses become 65535. That
        // includes the previous one, so the 300 from the settings is not used then.
        sim::FaultRule r;
        r.letter = 'F';
        r.subCommand = 0x04;
        r.kind = sim::FaultKind::Silent;
        bus_.addFault(6, r);
        d = pomiar("tkr023", 6, &kod);
        QCOMPARE(kod, 0);
        QCOMPARE(d.AdresOstatniejStrony, 65535);
        QCOMPARE(d.AdresPoprzedniejStrony, 65535);
    }

    void pomiarPrek50()
    {
        bus_.addDevice(7, sim::createPersonality("prek-50"));
        auto& s = urzadzenie<sim::Prek50Personality>(7).state();
        s.clock.set(teraz_);
        // Tenths again, except that -3000 is not reported as -300.0: the record must hold -200000
        // in its place.
        s.values = {805, -3000, 12};
        s.status = 4;
        // Reported in whole minutes, rounded down: 3659 s is 60 min 59 s and gives 60.
        s.cycleSeconds = 3659;
        s.setHours = 2;
        s.setMinutes = 5;
        s.setValues = {725, 735, 0};
        // Goes into the alarm number unchanged, yet the Alarm flag is expected to stay off.
        s.flagWord = 0x0102;
        // The newest page address of this type is the number of records it holds, 30.
        s.records.assign(30, QByteArray(11, '\x01'));
        s.extraBytes = 5;
        int kod = -1;
        const vyx::TDaneBiezace d = pomiar("prek-50", 7, &kod);
        QCOMPARE(kod, 0);
        QCOMPARE(d.Stan, 4);
        QVERIFY(d.Pracuje);
        QCOMPARE(d.NumerProgramu, 1);
        QCOMPARE(d.Faza, 1);
        QCOMPARE(d.Kanaly[0], 80.5f);
        QCOMPARE(d.Kanaly[1], -200000.0f);
        QCOMPARE(d.Kanaly[2], 1.2f);
        QCOMPARE(d.Kanaly[3], 0.0f);
        QCOMPARE(d.CzasCyklu, 60);
        QCOMPARE(d.CzasZadany, 125);
        QCOMPARE(d.TempZadanaKomory, 72.0f);  // 72.5 to the even neighbour
        QCOMPARE(d.TempZadanaBatonu, 74.0f);  // 73.5 to the even neighbour
        QCOMPARE(d.NumerAlarmu, 0x0102);
        QVERIFY(!d.Alarm);
        QCOMPARE(d.AdresOstatniejStrony, 30);
        QCOMPARE(d.CzasSterownika, text::toDelphiDate(teraz_));
    }

    void pomiarBelora()
    {
        bus_.addDevice(8, sim::createPersonality("belora"));
        urzadzenie<sim::HlsPersonality>(8).state().stepText = "12 Wedzenie_goraco";
        vyx::TDaneBiezace d = pomiar("belora", 8);
        // The leading number and the underscore are removed before the store is asked, so the
        // store sees the bare name and answers 7.
        QCOMPARE(konf_->nazwyKrokow, QStringList{"Wedzeniegoraco"});
        QCOMPARE(d.Faza, 7);
        urzadzenie<sim::HlsPersonality>(8).state().stepText = "Parzenie 2";
        d = pomiar("belora", 8);
        // The first word is no number here, so the whole text is the name. It is new to the store
        // and gets 8.
        QCOMPARE(konf_->nazwyKrokow.last(), QString("Parzenie 2"));
        QCOMPARE(d.Faza, 8);
    }

    // A vrl-500 gives no operator and reads no identifiers, even while running.
    void pomiarVrl500()
    {
        bus_.addDevice(2, sim::createPersonality("vrl-500"));
        urzadzenie<sim::HlsPersonality>(2).state().state1 = 0x04;
        urzadzenie<sim::HlsPersonality>(2).state().operatorNumber = 5;
        // Whole degrees on this type: 66 is expected as 66.0, where an hls2000 would give tenths.
        urzadzenie<sim::HlsPersonality>(2).state().core = 66;
        const vyx::TDaneBiezace d = pomiar("vrl-500", 2);
        QCOMPARE(d.Stan, 10);
        QCOMPARE(d.Kanaly[1], 66.0f);
        QCOMPARE(d.Operator, QString());
        QCOMPARE(zapytania(2, 'G', 0x09), 0);
    }

    // hls-500: the identifiers are collected without a post; kon-vq: the digital
    // identifier, split into pieces, and its relay word byte-swapped.
    void identyfikatoryBezPostu()
    {
        bus_.addDevice(1, sim::createPersonality("hls-500"));
        // Paused, not running: the identifiers are read in this state as well.
        urzadzenie<sim::HlsPersonality>(1).state().state1 = 0x02;
        urzadzenie<sim::HlsPersonality>(1).state().identifiers[2] = "SZARZA 5";
        vyx::TDaneBiezace d = pomiar("hls-500", 1);
        QCOMPARE(d.Stan, 2);
        QCOMPARE(d.Identyfikatory[2], QString("SZARZA 5"));
        QCOMPARE(zapytania(1, 'G', 0x09), 0);
        QCOMPARE(zapytania(1, 'F', 0x09), 1);

        bus_.addDevice(2, sim::createPersonality("kon-vq"));
        auto& s = urzadzenie<sim::HlsPersonality>(2).state();
        s.state1 = 0x04;
        // The digits join to "00123456". Split into 2 and 6 characters, the piece "00" becomes
        // empty and the rest is "123456".
        s.digitalId = {0, 0, 1, 2, 3, 4, 5, 6};
        s.relays = 0x01020304;
        konf_->u.PODZIEL_ID_WYROBU = true;
        konf_->u.DLUGOSC_PODZIAL = {2, 6, 0, 0, 0, 0, 0, 0};
        d = pomiar("kon-vq", 2);
        QCOMPARE(d.Identyfikatory[0], QString());
        QCOMPARE(d.Identyfikatory[1], QString("123456"));
        QCOMPARE(d.Przekazniki, 0x04030201u);
    }

    // A vq-026 whose clock forms no date: the poll fails with 200; one that is no vq-026
    // gives -1.
    void vq026BezWartosci_data()
    {
        QTest::addColumn<bool>("vq026");
        QTest::addColumn<int>("status");
        QTest::newRow("impossible clock") << true << 200;
        QTest::newRow("not a vq-026") << false << -1;
    }
    void vq026BezWartosci()
    {
        QFETCH(bool, vq026);
        QFETCH(int, status);
        bus_.addDevice(9, sim::createPersonality("vq02"));
        auto& k = urzadzenie<sim::Vq02ConverterPersonality>(9);
        k.vq026 = vq026;
        // One column drives both switches, so each row has exactly one reason to fail.
        k.invalidClock = vq026;
        // Would show as a non-zero chamber value if a failed poll filled in the channels in spite
        // of its status.
        k.chamberTenths = 500;
        const vyx::TDaneBiezace d = pomiar("vq-026", 9);
        QCOMPARE(d.StatusTransmisji, status);
        QCOMPARE(d.CzasSterownika, 0.0);
        QCOMPARE(d.Kanaly[0], 0.0f);
    }

    // A controller behind a VQ-02 converter that does not identify itself is not read.
    void konwerterNieOdpowiada_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::newRow("hls2000") << "hls2000";
        QTest::newRow("qvex700") << "qvex700";
    }
    void konwerterNieOdpowiada()
    {
        QFETCH(QString, typ);
        bus_.addDevice(5, sim::createPersonality(typ));
        // This device code makes the poll ask the converter probe first; the probe below stands in
        // for the real one and counts its calls.
        konf_->u.DEVICECODE = "VQ";
        OpcjePomiaru o = szybkie();
        int sondy = 0;
        o.sondaKonwertera = [&sondy](TFkomunikacja&, quint8 adres, const TParamTrans& p) {
            ++sondy;
            // Returns 200 only for the expected arguments, so the result also checks what the poll
            // passes on: address 5, port 1 and speed code 6 for a thread started with 9600.
            // Anything else would give -1.
            return adres == 5 && p.port == 1 && p.predkosc == 6 ? 200 : -1;
        };
        vyx::TDaneBiezace d;
        int kod = -1;
        QVERIFY(pomiar(typ, 5, d, kod, o));
        QCOMPARE(sondy, 1);
        QCOMPARE(kod, 200);
        QCOMPARE(d.StatusTransmisji, 200);
        // An empty journal shows that the poll gave up before sending anything to the device.
        QCOMPARE(bus_.journal().count(), 0);
    }

    void podzielIdentyfikator()
    {
        vyx::TSterownikUstawienia u;
        // A length of 0 gives an empty identifier and uses up no characters, so the 3 of the
        // fourth entry goes on right after "ABCDE" and takes "FGH".
        u.DLUGOSC_PODZIAL = {2, 5, 0, 3, 0, 0, 0, 0};
        vyx::TDaneBiezace d;
        d.Identyfikatory[11] = "x";
        d.Identyfikatory[0] = "00ABCDEFGH";
        // The source text is also the first target, so the split must not lose the rest of the
        // text when it writes the first piece. Identifiers beyond the pieces are cleared, which
        // the "x" at index 11 shows.
        PodzielIdentyfikator(d.Identyfikatory[0], u, d);  // identifier 1 split in place
        QCOMPARE(d.Identyfikatory[0], QString());
        QCOMPARE(d.Identyfikatory[1], QString("ABCDE"));
        QCOMPARE(d.Identyfikatory[2], QString());
        QCOMPARE(d.Identyfikatory[3], QString("FGH"));
        QCOMPARE(d.Identyfikatory[11], QString());
    }

    void nazwaKrokuBelora_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("number and name") << QByteArray("3 Suszenie") << "Suszenie";
        // A blank is not enough to cut the text: the first word has to be a number, otherwise it
        // stays along with the blank.
        QTest::newRow("first word not a number") << QByteArray("A3 Suszenie") << "A3 Suszenie";
        QTest::newRow("no blank") << QByteArray("Mycie") << "Mycie";
        // The length is given because the text contains a zero byte, at which a plain C string
        // would end and lose "zz". The hyphen, the underscore, 0xFF and the zero byte are all left
        // out of the name.
        QTest::newRow("fill bytes dropped") << QByteArray("1 Pie-cze_nie\xFF\x00zz", 17) << "Pieczeniezz";
        QTest::newRow("only 20 characters") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVW") << "ABCDEFGHIJKLMNOPQRST";
    }
    void nazwaKrokuBelora()
    {
        QFETCH(QByteArray, tekst);
        QTEST(NazwaKrokuBelora(tekst), "nazwa");
    }
};

// A worker whose routine sets a result and then fails.
class WatekZWyjatkiem final : public TThreadVYX {
public:
    using TThreadVYX::TThreadVYX;
    // Read on the worker thread, so it has to be set before uruchom().
    bool rzucPrzedWynikiem = false;

protected:
    void RunDevice(int& Wynik) override
    {
        // Wynik is a reference to the caller's variable, so the 7 is already there when the
        // exception leaves the routine.
        if (!rzucPrzedWynikiem)
            Wynik = 7;
        throw std::runtime_error("failure in the work routine");
    }
};

class TestWatek : public QObject {
    Q_OBJECT
private slots:
    void wyjatekDostarczaOstatniWynik_data()
    {
        QTest::addColumn<bool>("przedWynikiem");
        QTest::addColumn<int>("wynik");
        QTest::newRow("after setting 7") << false << 7;
        // The test starts its own variable at -1, so a 0 proves that a result was delivered and
        // not merely that nothing happened.
        QTest::newRow("before any result") << true << 0;
    }
    void wyjatekDostarczaOstatniWynik()
    {
        QFETCH(bool, przedWynikiem);
        sim::SimBus bus;
        TFkomunikacja kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bus));
        auto* t = new WatekZWyjatkiem({1, 1, 9600, 0, "hls2000"}, kom);
        t->rzucPrzedWynikiem = przedWynikiem;
        QStringList debug;
        // Installed after construction, so nothing logged by the constructor can reach this list;
        // dziennikTrDebug() looks for those lines. The list is read only once the thread object is
        // gone.
        t->setDziennik([&debug](const QString& l) { debug << l; });
        int wynik = -1;
        bool naGlownym = false;
        QObject odbiorca;
        connect(t, &TThreadVYX::koniecWatku, &odbiorca, [&](int w) {
            wynik = w;
            naGlownym = QThread::currentThread() == qApp->thread();
        });
        QPointer<TThreadVYX> straz(t);
        t->uruchom();
        QTRY_VERIFY_WITH_TIMEOUT(!straz, helpers::testLimitMs());  // finished and freed itself
        QTEST(wynik, "wynik");
        QVERIFY(naGlownym);
        QVERIFY(!debug.filter(" : execute pre post hls2000").isEmpty());
    }

    // The thread's debug lines go to "TrDebug.txt" only in debug mode.
    void dziennikTrDebug()
    {
        QTemporaryDir folder;
        vyx::processSettings().setProgramFolder(folder.path());
        const QString log = folder.filePath("TrDebug.txt");
        sim::SimBus bus;
        TFkomunikacja kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bus));
        // The order matters: the run without debug mode must come first, since the file stays once
        // the other run has created it.
        for (bool debug : {false, true}) {
            vyx::processSettings().setDebugMode(debug);
            WatekZWyjatkiem t({1, 1, 9600, 0, "tkr023"}, kom);
            // The thread object is on the stack and must not delete itself. This has to be said
            // before the start.
            t.setSamoUsuwanie(false);
            t.uruchom();
            // The thread must have ended before t goes out of scope, because Qt aborts the program
            // when a running QThread is destroyed.
            QVERIFY(t.wait(helpers::testLimitMs()));
            QCOMPARE(QFile::exists(log), debug);
        }
        // The settings are shared by the whole process, so debug mode would otherwise stay on for
        // the tests that follow.
        vyx::processSettings().setDebugMode(false);
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString tekst = QString::fromUtf8(f.readAll());
        // The routine of this worker always throws, so finding the "po post" line shows that it is
        // written even after an exception.
        for (const char* krok : {" : create start tkr023", " : create end tkr023", " : execute pre post tkr023",
                                 " : execute po post tkr023"})
            QVERIFY2(tekst.contains(QLatin1String(krok)), krok);
    }

    void najnizszyPriorytet()
    {
        sim::SimBus bus;
        TFkomunikacja kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bus));
        struct Watek final : TThreadVYX {
            using TThreadVYX::TThreadVYX;
            // Starts at a value other than the expected one, so the test fails if the routine
            // never ran.
            QThread::Priority priorytet = QThread::InheritPriority;
            void RunDevice(int& Wynik) override
            {
                // Has to be asked from inside the running thread: QThread reports InheritPriority
                // for a thread that is not running.
                priorytet = priority();
                Wynik = 0;
            }
        } t({1, 1, 9600, 0, "hls2000"}, kom);
        t.setSamoUsuwanie(false);
        t.uruchom();
        QVERIFY(t.wait(helpers::testLimitMs()));
        QCOMPARE(t.priorytet, QThread::LowestPriority);
    }
};

int main(int argc, char** argv)
{
    // Must exist before the tests, which use qApp and its event loop to receive the signals of the
    // threads.
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        // The block destroys the first test object, with its link and adapter, before the second
        // class starts.
        TestPomiar t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestWatek t;
        // Runs even if the first class failed. The results are combined with OR, so a failure in
        // either one gives a non-zero exit code.
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_pomiar.moc"
