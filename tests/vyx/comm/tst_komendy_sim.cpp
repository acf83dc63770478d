/*
 * Puts simulated controllers of several families at addresses 1 to 5 of one bus and runs the
 * program's commands against them through a single link. A test writes raw values into a
 * controller's state and compares what the command decodes, or sends a command and looks at the
 * state it changed. Fault rules, tied to an address, letter and sub-command, produce bad answers
 * for the checks on result codes and tries. init rebuilds controllers and link before each test,
 * and a hook on the manual clock counts the waits.
 */
#include <QtTest>

#include "UrzadzenieSim.h"
#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "common/text/DelphiTime.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/Prek50Personality.h"
#include "sim/SimBus.h"
#include "sim/Tkr023Personality.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyZegara.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/ProcessSettings.h"

using namespace vyx;

// The commands against the simulated controllers: what the simulator holds is
// what the program reads, and what the program writes reaches the simulator.
class TestKomendySim : public QObject {
    Q_OBJECT

    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;
    // Waits of kind Exact since init, counted by the onWait hook; it tells whether a command
    // paused between its tries.
    int pauzy_ = 0;
    const QDateTime czas_{QDate(2024, 3, 5), QTime(14, 7, 9)};

    static TParamTrans com1()
    {
        TParamTrans p;
        p.port = 1;
        p.predkosc = 6;
        return p;
    }
    // P has to match what init puts at the address: HlsPersonality at 1, 2 and 5,
    // Tkr023Personality at 3, Prek50Personality at 4.
    template <typename P>
    P& urzadzenie(std::uint8_t adres)
    {
        return urzadzenieSim<P>(bus_, adres);
    }
    // ile and ilosc go into the rule as times and amount. With ile left at -1 the rule outlasts
    // the three tries of a command, and pod -1 lets one rule in prek50 spoil both the size read
    // and the delete.
    void blad(std::uint8_t adres, sim::FaultKind rodzaj, int litera, int pod, int ile = -1, int ilosc = -1)
    {
        sim::FaultRule r;
        r.kind = rodzaj;
        r.letter = litera;
        r.subCommand = pod;
        r.times = ile;
        r.amount = ilosc;
        bus_.addFault(adres, r);
    }

private slots:
    void init()
    {
        bus_.journal().clear();
        for (int a : {1, 2, 3, 4, 5, 6})
            bus_.removeDevice(static_cast<std::uint8_t>(a));
        bus_.addDevice(1, sim::createPersonality("hls2000"));
        bus_.addDevice(2, sim::createPersonality("vrl-500"));
        bus_.addDevice(3, sim::createPersonality("tkr023"));
        bus_.addDevice(4, sim::createPersonality("prek-50"));
        bus_.addDevice(5, sim::createPersonality("belora"));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
        // Set back after the link is built, because the hook of the previous test is still in
        // place and may count waits during that.
        pauzy_ = 0;
        zegar_.onWait = [this](const platform::ManualTiming::Wait& w) {
            pauzy_ += w.kind == platform::ManualTiming::Wait::Exact;
        };
    }

    void fabrykaZnaRodziny()
    {
        for (const QString& model : sim::HlsPersonality::models() + QStringList{"tkr023", "prek-50"}) {
            auto p = sim::createPersonality(model);
            QVERIFY2(p, qPrintable(model));
            QCOMPARE(p->family(), model);
        }
    }

    void biezaceHls()
    {
        auto& s = urzadzenie<sim::HlsPersonality>(1).state();
        s.clock.set(czas_);
        s.chamber = -200;
        s.core = 655;
        s.wetBulb = 301;
        s.plate = 1234;
        s.smoke = 77;
        // The five values land in K6 to K10 in tenths, 61 as 6.1 and -65 as -6.5. K11 gets none of
        // them and reads -300.0.
        s.extra = {61, 62, 63, 64, -65};
        s.humidity = 55;
        // The HLS 2000 read splits 0x44 into state 4 and the Qvex 1000 flag; biezaceVrl500 shows
        // the other case, where 0x42 stays whole.
        s.state1 = 0x44;  // running, Qvex 1000
        s.state2 = 8;
        s.alarm = 3;
        s.program = 4;
        s.cycle = 1;
        s.step = 2;
        s.setHours = 1;
        s.setMinutes = 30;
        s.setChamber = 800;
        s.setCore = 720;
        s.setHumidity = 60;
        s.setDelta = 4;
        s.cycleHours = 2;
        // The record keeps minutes below 60 here: 75 % 60 = 15, and the hours stay at the 2 of
        // cycleHours with no carry.
        s.cycleMinutes = 75;
        s.cycleSeconds = 9;
        s.relays = 0x80000005;
        s.operatorNumber = 12;
        s.writePage = 300;
        // Twelve bits count in a page pointer, so 0xFFFF is read as 0x0FFF, 4095.
        s.readPage = 0xFFFF;
        bus::TOdczyty o;
        QCOMPARE(CzytajBiezaceHLS2000(*kom_, o, 1, com1()), 0);
        QCOMPARE(text::toDelphiDate(QDate(o.rok, o.miesiac, o.dzien), QTime(o.godzina, o.minuta, o.sekunda)),
                 text::toDelphiDate(czas_));
        QCOMPARE(o.TempKom, -20.0);
        QCOMPARE(o.TempBat, 65.5);
        QCOMPARE(o.TempKomMokry, 30.1);
        QCOMPARE(o.TempPlyty, 123.4);
        QCOMPARE(o.TempDymu, 7.7);
        QCOMPARE(o.K6, 6.1);
        QCOMPARE(o.K10, -6.5);
        QCOMPARE(o.K11, -300.0);
        QCOMPARE(o.wilgoc, 55);
        QCOMPARE(int(o.stan1), 4);
        QCOMPARE(int(o.JestQvex1000), 1);
        QCOMPARE(int(o.stan2), 8);
        QCOMPARE(o.alarm, 3);
        QCOMPARE(o.nr_prog, 4);
        QCOMPARE(o.nr_krok, 2);
        QCOMPARE(o.ZadTempKom, 80.0);
        QCOMPARE(o.ZadTempBat, 72.0);
        QCOMPARE(o.zadWilg, 60);
        QCOMPARE(o.zadDelta, 4);
        QCOMPARE(o.MinutaCyklu, 15);
        QCOMPARE(o.GodzinaCyklu, 2);
        QCOMPARE(o.SekundaCyklu, 9);
        QCOMPARE(o.slowoPrzekaznikow(), 0x80000005u);
        QCOMPARE(o.oper, 12);
        QCOMPARE(o.AdresOstRej, 300);
        QCOMPARE(o.AdresPoprzRej, 4095);
        QVERIFY(!o.JestOdpowiedzPanela);
    }

    // The scenario state of devsim reaches what the controller reports.
    void stanZeScenariusza()
    {
        auto p = sim::createPersonality("hls2000");
        // clockRuns false keeps the clock at the time given, which the exact comparison at the end
        // needs, and 4294967295 sets all 32 relay bits.
        p->configure(QJsonDocument::fromJson(
                         R"({"clock": "2024-03-05T14:07:09", "clockRuns": false, "chamber": -200, "state1": 4,
            "program": 2, "relays": 4294967295, "identifiers": ["A1"], "readPage": 65535})")
                         .object());
        bus_.addDevice(9, std::move(p));
        bus::TOdczyty o;
        QCOMPARE(CzytajBiezaceHLS2000(*kom_, o, 9, com1()), 0);
        QCOMPARE(o.TempKom, -20.0);
        QCOMPARE(int(o.stan1), 4);
        QCOMPARE(o.nr_prog, 2);
        QCOMPARE(o.slowoPrzekaznikow(), 0xFFFFFFFFu);
        QCOMPARE(o.AdresPoprzRej, 4095);
        QCOMPARE(QDateTime(QDate(o.rok, o.miesiac, o.dzien), QTime(o.godzina, o.minuta, o.sekunda)), czas_);
        // init clears addresses 1 to 6 and not 9, and stronaQvex700 counts on 9 being free, so
        // this test removes its own controller.
        bus_.removeDevice(9);
    }

    void biezaceVrl500()
    {
        auto& s = urzadzenie<sim::HlsPersonality>(2).state();
        // This family sends whole degrees, so 66 is read as 66.0 where the HLS 2000 read would
        // give 6.6. Cycle minutes are not cut to an hour either: 75 stays 75.
        s.core = 66;
        s.setCore = 70;
        s.plate = 200;
        s.wetBulb = 45;
        s.smoke = 90;
        s.setHumidity = 80;
        s.setDelta = 5;
        s.cycleMinutes = 75;
        s.state1 = 0x42;
        bus::TOdczyty o;
        QCOMPARE(CzytajBiezaceVRL500(*kom_, o, 2, com1()), 0);
        QCOMPARE(o.TempBat, 66.0);
        QCOMPARE(o.ZadTempBat, 70.0);
        QCOMPARE(o.TempPlyty, 200.0);
        QCOMPARE(o.TempKomMokry, 45.0);
        QCOMPARE(o.TempDymu, 90.0);
        QCOMPARE(o.zadWilg, 80);
        QCOMPARE(o.zadDelta, 5);
        QCOMPARE(o.MinutaCyklu, 75);
        QCOMPARE(int(o.stan1), 0x42);
    }

    void biezaceTkr023()
    {
        auto& s = urzadzenie<sim::Tkr023Personality>(3).state();
        s.clock.set(czas_);
        // -3000 is not scaled but read as the fixed -200000.0, and the core value -5 as -300.0;
        // neither is a possible temperature, so a caller can tell them from real readings.
        s.chamber = -3000;
        s.core = -5;
        s.running = true;
        // At step 0 the set values come from the First fields. The setChamber of 1 is there to
        // expose a wrong choice: it would give 1 and not 90 in ZadTempKom.
        s.step = 0;
        s.setCoreFirst = 65;
        s.setChamberFirst = 90;
        s.setHumidityFirst = 50;
        s.setChamber = 1;
        s.relays = 0x04030201;
        s.counter = 0x1234;
        bus::TOdczyty o;
        QCOMPARE(CzytajBiezaceTKR023(*kom_, o, 3, com1()), 0);
        QCOMPARE(o.TempKom, -200000.0);
        QCOMPARE(o.TempBat, -300.0);
        QCOMPARE(int(o.stan1), 10);
        QCOMPARE(o.ZadTempKom, 90.0);
        QCOMPARE(o.ZadTempBat, 65.0);
        QCOMPARE(o.wilgoc, 50);
        QCOMPARE(o.slowoPrzekaznikow(), 0x04030201u);
        QCOMPARE(o.rok, 2024);
        QCOMPARE(o.sekunda, 9);
        std::int32_t licznik = 0;
        QCOMPARE(CzytajLicznikTKR023(*kom_, licznik, 3, com1()), 0);
        QCOMPARE(licznik, 0x1234);

        s.description = "TKR023 opis";
        QByteArray opis;
        QCOMPARE(CzytajOpisTKR023(*kom_, opis, 3, com1()), 0);
        QCOMPARE(opis.size(), 42);
        QVERIFY(opis.startsWith("TKR023 opis"));

        s.pages[7] = QByteArray(45, '\x11');
        QByteArray strona;
        QCOMPARE(CzytajStroneTKR023(*kom_, strona, 7, 3, com1()), 0);
        QCOMPARE(strona, QByteArray(45, '\x11'));
    }

    void zegaryZapisywane()
    {
        // Stopped clocks keep the written time as it was written.
        urzadzenie<sim::HlsPersonality>(1).state().clock.set(czas_.addYears(-1));
        // Both clocks start a year off, so the comparisons pass only if the written time has
        // arrived.
        urzadzenie<sim::Tkr023Personality>(3).state().clock.set(czas_.addYears(-1));
        QCOMPARE(ZapiszCzas(*kom_, czas_, 1, com1()), 0);
        QCOMPARE(urzadzenie<sim::HlsPersonality>(1).state().clock.now(), czas_);
        QCOMPARE(ZapiszCzasTKR023(*kom_, czas_.addDays(1), 3, com1()), 0);
        QCOMPARE(urzadzenie<sim::Tkr023Personality>(3).state().clock.now(), czas_.addDays(1));
        // A reply with another letter is refused.
        blad(1, sim::FaultKind::WrongLetter, 'G', 0x01, -1, 'F');
        QCOMPARE(ZapiszCzas(*kom_, czas_, 1, com1()), 7);
        QCOMPARE(pauzy_, 3);
    }

    void prek50()
    {
        auto& s = urzadzenie<sim::Prek50Personality>(4).state();
        s.clock.set(czas_);
        // -3000 gives the same fixed -200000.0 as on the TKR 023, while the other two are plain
        // tenths: 250 is 25.0 and -200 is -20.0, so a negative value alone is still a reading.
        s.values = {-3000, 250, -200};
        s.status = 4;
        s.flagWord = 1;
        s.cycleSeconds = 3600;
        QByteArray odp;
        QCOMPARE(CzytajOdczytyPREK50(*kom_, odp, 4, com1()), 0);
        TDanePrek d;
        QVERIFY(DekodujBiezacePrek(d, odp));
        QCOMPARE(d.Wartosc1, -200000.0);
        QCOMPARE(d.Wartosc2, 25.0);
        QCOMPARE(d.Wartosc3, -20.0);
        QCOMPARE(d.CzasUrzadzenia, text::toDelphiDate(czas_));
        QCOMPARE(d.Status, 4u);
        QCOMPARE(d.SlowoFlag, qint16(1));
        QCOMPARE(d.Licznik3, 3600);

        s.records.assign(26, QByteArray(11, '\x21'));
        // 26 records of 11 bytes plus 3 more give 286 + 3 = 289, the size expected below; the
        // extra bytes show that it counts bytes and is not rounded to whole records.
        s.extraBytes = 3;
        std::uint32_t rozmiar = 0;
        QCOMPARE(CzytajRozmiarRejestracjiPREK50(*kom_, rozmiar, 4, com1()), 0);
        QCOMPARE(rozmiar, 289u);

        QByteArray strona;
        QCOMPARE(CzytajStronePREK50(*kom_, strona, 1, 4, com1()), 0);
        QCOMPARE(strona.size(), 275);
        QCOMPARE(strona.mid(9, 22), QByteArray(22, '\x21'));
        QCOMPARE(pauzy_, 0);

        QCOMPARE(UsunRejestracjePREK50(*kom_, 4, com1()), 0);
        QCOMPARE(urzadzenie<sim::Prek50Personality>(4).deletes(), 1);
        // An empty controller: three tries, then 0 with the empty page.
        bus_.journal().clear();
        QCOMPARE(CzytajStronePREK50(*kom_, strona, 0, 4, com1()), 0);
        QCOMPARE(bus_.journal().count(), 3);
        QCOMPARE(pauzy_, 3);
        // 0xFF in the first data byte, byte 9 of the reply, marks the page as empty. Such an
        // answer is asked for again like a failed one, with three tries and three pauses, yet ends
        // in result 0.
        QCOMPARE(quint8(strona[9]), quint8(0xFF));

        QByteArray id;
        QCOMPARE(CzytajIdentyfikacjePREK50(*kom_, id, 4, com1()), 0);
        QCOMPARE(id[5], '2');
        // Another letter: the size read gives 3, the delete 7, after three tries each.
        blad(4, sim::FaultKind::WrongLetter, 'D', -1, -1, 'F');
        QCOMPARE(CzytajRozmiarRejestracjiPREK50(*kom_, rozmiar, 4, com1()), 3);
        QCOMPARE(UsunRejestracjePREK50(*kom_, 4, com1()), 7);
    }

    void stronyRejestracji()
    {
        auto& hls = urzadzenie<sim::HlsPersonality>(1);
        // A byte holds i modulo 256, so the last 8 of the 264 repeat 0 to 7 and a shifted page
        // would differ.
        QByteArray zawartosc(264, '\0');
        for (int i = 0; i < 264; ++i)
            zawartosc[i] = static_cast<char>(i);
        hls.state().pages[4095] = zawartosc;
        QByteArray strona;
        QCOMPARE(CzytajStroneRejestracji(*kom_, strona, 4095, 1, com1()), 0);
        QCOMPARE(strona, zawartosc);
        QCOMPARE(ZapiszStroneOdczytu(*kom_, 4095, 1, com1()), 0);
        QCOMPARE(hls.state().readPage, 4095);
        QCOMPARE(hls.pagesAcknowledged(), 1);

        int zapis = 0, odczyt = 0;
        hls.state().writePage = 10;
        hls.state().readPage = 0xFFFF;
        QCOMPARE(CzytajWskaznikiStron(*kom_, zapis, odczyt, 1, com1()), 0);
        QCOMPARE(zapis, 10);
        QCOMPARE(odczyt, 4095);
        // A value that already fits in 12 bits is kept: 0x0FFE is 4094, so the 4095 above comes
        // from masking and is not a constant.
        hls.state().readPage = 0x0FFE;
        QCOMPARE(CzytajWskaznikiStron(*kom_, zapis, odczyt, 1, com1()), 0);
        QCOMPARE(odczyt, 4094);

        // Another letter: 7, with the page all the same.
        blad(1, sim::FaultKind::WrongLetter, 'D', 0x01, -1, 'E');
        // Emptied so that the page found after the failed read must come from that read. Result 7
        // does not mean an empty page, so a caller has to judge by the code.
        strona.clear();
        QCOMPARE(CzytajStroneRejestracji(*kom_, strona, 4095, 1, com1()), 7);
        QCOMPARE(strona, zawartosc);
    }

    void identyfikatory()
    {
        auto& kon = urzadzenie<sim::HlsPersonality>(1);
        kon.state().digitalId = {0, 1, 2, 3, 4, 5, 6, 7};
        vyx::TDaneBiezace d;
        d.Identyfikatory[1] = "kept";
        QCOMPARE(CzytajIdentyfikatorCyfrowy(*kom_, d, 1, com1()), 0);
        QCOMPARE(d.Identyfikatory[0], QString("01234567"));
        QCOMPARE(d.Identyfikatory[1], QString("kept"));

        // The Qvex 700 identifier answer, served as a fixed reply.
        QByteArray dane(12 * 16, '\0');
        // A slot full of 0xFF stands for no identifier, and the old text in the record has to be
        // replaced by an empty one.
        dane.replace(0, 16, QByteArray(16, '\xFF'));
        // The length 8 is given because the literal has a zero byte inside, where a length found
        // by strlen would stop. The decoding drops that zero and the outer spaces, leaving ABC.
        dane.replace(16, 8, QByteArray("  AB\0C  ", 8));
        sim::FaultRule r;
        r.kind = sim::FaultKind::Replace;
        r.letter = 'F';
        r.subCommand = 0x03;
        r.bytes = bus::buildFrame(1, 'F', 0x03, dane);
        bus_.addFault(1, r);
        d.Identyfikatory[0] = "x";
        QCOMPARE(CzytajIdentyfikatory(*kom_, d, 1, com1()), 0);
        QCOMPARE(d.Identyfikatory[0], QString());
        QCOMPARE(d.Identyfikatory[1], QString("ABC"));
    }

    void rozmowaModuluIdentyfikatory()
    {
        auto& hls = urzadzenie<sim::HlsPersonality>(1);
        hls.state().identifiers[0] = "PARTIA-17";
        hls.state().identifiers[11] = " WYROB ";
        hls.state().panelDelayPolls = 3;
        QCOMPARE(ModulCzytajIdentyfikatory(*kom_, 1, com1()), 0);
        // The post leaves its block pending in the controller. The order is post, wait, collect:
        // the block is gone once the answer has been collected.
        QCOMPARE(hls.pendingBlock(), QByteArray::fromHex("461D0004"));
        // The empty function replaces the default pause. The panel's delay is counted in polls, so
        // it passes without the clock moving.
        QVERIFY(CzekajNaOdpowiedzPanela(*kom_, 1, com1(), 2000, [] {}));
        vyx::TDaneBiezace d;
        QCOMPARE(ModulOdbierzIdentyfikatory(*kom_, d, 1, com1()), 0);
        QCOMPARE(d.Identyfikatory[0], QString("PARTIA-17"));
        QCOMPARE(d.Identyfikatory[11], QString("WYROB"));
        QVERIFY(hls.pendingBlock().isEmpty());
    }

    void rozmowaModuluZegar()
    {
        auto& hls = urzadzenie<sim::HlsPersonality>(5);
        hls.state().clock.set(czas_.addYears(-1));  // stopped: keeps the time written
        QCOMPARE(ModulZapiszCzas(*kom_, czas_, 5, com1()), 0);
        QVERIFY(CzekajNaOdpowiedzPanela(*kom_, 5, com1(), 2000, [] {}));
        QCOMPARE(ModulOdbierzOdpowiedz(*kom_, 4, 5, com1()), 0);
        QCOMPARE(hls.state().clock.now(), czas_);
        QCOMPARE(hls.clockWrites(), 1);
    }

    // The wait ends on its time limit, not after a number of polls: the time an
    // exchange takes (the pause before each transaction) and the pause between polls
    // both count, on the bus master's clock.
    void panelMilczy_data()
    {
        QTest::addColumn<int>("wymianaMs");
        QTest::addColumn<int>("przerwaMs");
        QTest::addColumn<int>("odczyty");
        // -1 leaves the pause function empty, which gives the default of 10 ms. Exchanges take no
        // time here, so polls fall at 0, 10 and so on up to 200 ms: 21 of them.
        QTest::newRow("default pause of 10 ms") << 0 << -1 << 21;
        // Eight exchanges of 25 ms reach 200 exactly, and reaching the limit is enough to stop.
        QTest::newRow("exchanges of 25 ms") << 25 << 0 << 8;
        // The time is looked at after an exchange: the fourth ends at 175 ms and the fifth at 225,
        // so five polls go out.
        QTest::newRow("exchanges of 25 ms, pauses of 25 ms") << 25 << 25 << 5;
        QTest::newRow("one exchange longer than the limit") << 250 << 0 << 1;
    }
    void panelMilczy()
    {
        QFETCH(int, wymianaMs);
        QFETCH(int, przerwaMs);
        QFETCH(int, odczyty);
        urzadzenie<sim::HlsPersonality>(1).state().panelSilent = true;
        QCOMPARE(ModulCzytajIdentyfikatory(*kom_, 1, com1()), 0);
        kom_->setPauzaPrzedTransakcja(wymianaMs);
        bus_.journal().clear();
        const qint64 poczatek = zegar_.nowMs();
        std::function<void()> przerwa;
        if (przerwaMs >= 0)
            przerwa = [&] { zegar_.advance(przerwaMs); };
        QVERIFY(!CzekajNaOdpowiedzPanela(*kom_, 1, com1(), 200, przerwa));
        QCOMPARE(bus_.journal().count(), odczyty);
        QVERIFY(zegar_.nowMs() - poczatek >= 200);
    }

    // A module post answered 'G' 0x0A: refused by a read post, ignored by a write post.
    void echoPostuModulu()
    {
        sim::FaultRule r;
        r.kind = sim::FaultKind::Replace;
        r.letter = 'G';
        r.subCommand = 0x09;
        // The frame is well formed and just the sub-command is off, so the differing results come
        // from how each post checks the echo.
        r.bytes = bus::buildFrame(1, 'G', 0x0A);
        bus_.addFault(1, r);
        QCOMPARE(ModulCzytajIdentyfikatory(*kom_, 1, com1()), 7);
        QCOMPARE(ModulZapiszCzas(*kom_, czas_, 1, com1()), 0);
    }

    // A failed current-values read leaves a cleared record.
    void nieudanyOdczytCzysciRekord()
    {
        blad(1, sim::FaultKind::BadCrc, 'F', 0x00);
        bus::TOdczyty o;
        o.nr_prog = 9;
        o.JestOdpowiedzPanela = true;
        QCOMPARE(CzytajBiezaceHLS2000(*kom_, o, 1, com1()), 4);
        QCOMPARE(o, bus::TOdczyty{});
    }

    // In debug mode each try of the current-values read leaves four lines in
    // "LogStart.txt", and a page read two; otherwise nothing is written.
    void sladDebugowania()
    {
        QTemporaryDir folder;
        vyx::processSettings().setProgramFolder(folder.path());
        const QString log = folder.filePath("LogStart.txt");
        bus::TOdczyty o;
        QByteArray strona;
        vyx::processSettings().setDebugMode(false);
        QCOMPARE(CzytajBiezaceHLS2000(*kom_, o, 1, com1()), 0);
        QVERIFY(!QFile::exists(log));
        vyx::processSettings().setDebugMode(true);
        QCOMPARE(CzytajBiezaceHLS2000(*kom_, o, 1, com1()), 0);
        QCOMPARE(CzytajStroneRejestracji(*kom_, strona, 3, 1, com1()), 0);
        // These settings are shared by the whole process and outlive the temporary folder, so
        // debug mode goes off again before the checks, any of which may leave the function early.
        vyx::processSettings().setDebugMode(false);
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList linie = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(linie.size(), 6);
        QVERIFY(linie[0].endsWith(" - r curr st"));
        // A current-values request has no data, so its length is 7: five header bytes and two of
        // checksum, which buildFrame works out for the comparison. Each byte is followed by a
        // space, even the last.
        QCOMPARE(linie[1],
                 QString("SND\t01 46 00 00 07 ") + QString(bus::buildFrame(1, 'F', 0).right(2).toHex(' ')) + " ");
        QVERIFY(linie[2].startsWith("RCV\t01 46 00 00 40 "));
        QVERIFY(linie[3].startsWith("time\t"));
        QVERIFY(linie[4].endsWith(" - r page st"));
        QVERIFY(linie[5].startsWith("time\t"));
    }

    void stronaQvex700()
    {
        QByteArray blok(1024, '\x33');
        sim::FaultRule r;
        r.kind = sim::FaultKind::Replace;
        r.letter = 'F';
        r.subCommand = 0x05;
        r.bytes = bus::buildFrame(1, 'F', 0x05, blok);
        bus_.addFault(1, r);
        QByteArray strona;
        int pierwszy = 0;
        QCOMPARE(CzytajStroneQVEX700(*kom_, strona, 45, pierwszy, 1, com1()), 0);
        QCOMPARE(pierwszy, 32);
        QCOMPARE(strona, blok);
        // No controller answers at address 9: the result is 8 and pierwszy turns from 32 to -1, so
        // an old page start is not mistaken for a new one.
        QCOMPARE(CzytajStroneQVEX700(*kom_, strona, 45, pierwszy, 9, com1()), 8);
        QCOMPARE(pierwszy, -1);
    }
};

QTEST_GUILESS_MAIN(TestKomendySim)
#include "tst_komendy_sim.moc"
