#include <QtTest>

#include "UrzadzenieSim.h"
#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/TerminalPersonality.h"
#include "sim/TksPersonality.h"
#include "vyx/comm/commands/BuforSterownika.h"
#include "vyx/comm/commands/SetupSterownika.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransmitState.h"

using namespace vyx;

// The maintenance operations of one controller (registration buffer, PC counter, SETUP
// read and send) against the simulated controllers on an in-memory line, with a clock
// that moves by itself.
class TestOperacjeSterownika : public QObject {
    Q_OBJECT

    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    sim::MemoryPort* port_ = nullptr;
    std::unique_ptr<TFkomunikacja> kom_;

    static constexpr std::uint8_t kHls = 1;       // hls2000, module link
    static constexpr std::uint8_t kHls500 = 2;    // hls-500, direct link
    static constexpr std::uint8_t kTerminal = 3;  // kev120
    static constexpr std::uint8_t kVrl = 4;       // vrl-500, direct link
    static constexpr std::uint8_t kTks = 7;       // tks2100
    static constexpr std::uint8_t kTks026 = 8;    // tks026

    enum Operacja { Kasuj, Zeruj, Odczytaj, Wyslij };

    void blad(std::uint8_t adres, sim::FaultKind rodzaj, int litera, int razy = -1, int podkomenda = -1)
    {
        sim::FaultRule r;
        r.kind = rodzaj;
        r.letter = litera;
        r.subCommand = podkomenda;
        r.times = razy;
        bus_.addFault(adres, r);
    }
    template <typename P>
    P& sim(std::uint8_t adres)
    {
        return urzadzenieSim<P>(bus_, adres);
    }
    sim::HlsPersonality& hls(std::uint8_t adres = kHls) { return sim<sim::HlsPersonality>(adres); }
    sim::TksPersonality& tks(std::uint8_t adres = kTks) { return sim<sim::TksPersonality>(adres); }
    sim::TerminalPersonality& terminal() { return sim<sim::TerminalPersonality>(kTerminal); }

    QList<QByteArray> zapytania() const
    {
        QList<QByteArray> z;
        for (const auto& w : bus_.journal().entries())
            z << w.request;
        return z;
    }
    // The requests as "letter sub-command" pairs, e.g. "F00 G09 F00 F09".
    QStringList przebieg() const
    {
        QStringList l;
        for (const QByteArray& z : zapytania())
            l << QString("%1%2").arg(QChar(z.at(1))).arg(quint8(z.at(2)), 2, 16, QChar('0'));
        return l;
    }
    // The inner blocks handed to the module ('G' 0x09) with this letter and id.
    QList<QByteArray> bloki(char litera, int id) const
    {
        QList<QByteArray> l;
        for (const QByteArray& z : zapytania()) {
            const QByteArray blok = z.mid(5, z.size() - 7);
            if (z.at(1) == 'G' && z.at(2) == 0x09 && blok.size() >= 4 && blok.at(0) == litera
                && bus::getU8(blok, 1) == id)
                l << blok;
        }
        return l;
    }
    static QByteArray zCrc(QByteArray b)
    {
        bus::appendCrc(b);
        return b;
    }
    int kroki20ms() const
    {
        int n = 0;
        for (const auto& w : zegar_.waits())
            n += w.ms == 20 ? 1 : 0;
        return n;
    }

    int wykonaj(Operacja op, std::uint8_t adres, const QString& typ, int protokol, std::vector<int>* wartosci = nullptr)
    {
        std::vector<int> puste(100, 0);
        std::vector<int>& w = wartosci ? *wartosci : puste;
        int wynik = 12345;
        switch (op) {
        case Kasuj:
            KasujBuforSterownika(*kom_, 1, adres, wynik, typ, 9600, protokol);
            break;
        case Zeruj:
            ZerujLicznikPC(*kom_, 1, adres, wynik, typ, 9600, protokol);
            break;
        case Odczytaj:
            OdczytajSetup(*kom_, 1, adres, wynik, 99, w, typ, 400, protokol, 9600);
            break;
        case Wyslij:
            WyslijSetup(*kom_, 1, adres, wynik, 99, w, typ, 1000, protokol, 9600);
            break;
        }
        return wynik;
    }

private slots:
    void init()
    {
        vyx::BreakTransmit = false;
        for (std::uint8_t a : {kHls, kHls500, kTerminal, kVrl, kTks, kTks026})
            bus_.removeDevice(a);
        bus_.addDevice(kHls, sim::createPersonality("hls2000"));
        bus_.addDevice(kHls500, sim::createPersonality("hls-500"));
        bus_.addDevice(kTerminal, sim::createPersonality("kev120"));
        bus_.addDevice(kVrl, sim::createPersonality("vrl-500"));
        bus_.addDevice(kTks, sim::createPersonality("tks2100"));
        bus_.addDevice(kTks026, sim::createPersonality("tks026"));
        hls(kHls500).setModuleMode(false);
        hls(kVrl).setModuleMode(false);
        bus_.journal().clear();
        zegar_.clearWaits();
        zegar_.onWait = nullptr;
        auto port = std::make_unique<sim::MemoryPort>(bus_);
        port_ = port.get();
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::move(port), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
        WyczyscInformacjeSetup();
    }
    void cleanup() { vyx::BreakTransmit = false; }

    // PROTOCOL 0 where MODBUS (or a terminal frame) is needed: 200 and nothing on the line.
    void protokol0_data()
    {
        QTest::addColumn<int>("operacja");
        QTest::addColumn<int>("adres");
        QTest::addColumn<QString>("typ");
        QTest::newRow("buffer clear tks2100") << int(Kasuj) << int(kTks) << "tks2100";
        QTest::newRow("buffer clear kev120") << int(Kasuj) << int(kTerminal) << "kev120";
        QTest::newRow("counter reset tks026") << int(Zeruj) << int(kTks026) << "tks026";
        QTest::newRow("counter reset kev120") << int(Zeruj) << int(kTerminal) << "kev120";
        QTest::newRow("SETUP read tks2100") << int(Odczytaj) << int(kTks) << "tks2100";
        QTest::newRow("SETUP read vq-026") << int(Odczytaj) << int(kTks026) << "vq-026";
        QTest::newRow("SETUP send tks026") << int(Wyslij) << int(kTks026) << "tks026";
        QTest::newRow("SETUP send tks150") << int(Wyslij) << int(kTks) << "tks150";
    }
    void protokol0()
    {
        QFETCH(int, operacja);
        QFETCH(int, adres);
        QFETCH(QString, typ);
        QCOMPARE(wykonaj(Operacja(operacja), std::uint8_t(adres), typ, 0), 200);
        QVERIFY(port_->written().isEmpty());
        QVERIFY(bus_.journal().entries().empty());
    }

    // 'D' register 0 on a TKS controller: 3,000 ms extra waiting time to clear the buffer,
    // 2,000 ms to reset the counter; a silent controller is tried five times.
    void komendaDTks_data()
    {
        QTest::addColumn<int>("operacja");
        QTest::addColumn<int>("czasMs");
        QTest::newRow("buffer clear") << int(Kasuj) << 3000;
        QTest::newRow("counter reset") << int(Zeruj) << 2000;
    }
    void komendaDTks()
    {
        QFETCH(int, operacja);
        QFETCH(int, czasMs);
        QCOMPARE(wykonaj(Operacja(operacja), kTks, "tks2100", 1), 0);
        QCOMPARE(zapytania(), QList<QByteArray>{zCrc(QByteArray::fromHex("0744000000"))});
        QCOMPARE(tks().logClears(), 1);

        bus_.journal().clear();
        zegar_.clearWaits();
        blad(kTks, sim::FaultKind::Silent, 'D');
        QCOMPARE(wykonaj(Operacja(operacja), kTks, "tks2100", 1), 200);
        QCOMPARE(zapytania().size(), 5);
        // Each try waits for 5 bytes and the extra time in 20 ms steps.
        QCOMPARE(kroki20ms(), 5 * ((5 + czasMs + 19) / 20));
    }

    // Up to five tries, stopping on the first success.
    void komendaDProby_data()
    {
        QTest::addColumn<int>("nieudane");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<int>("proby");
        QTest::newRow("first try") << 0 << 0 << 1;
        QTest::newRow("four failures, the fifth succeeds") << 4 << 0 << 5;
        QTest::newRow("five failures") << 5 << 5 << 5;
    }
    void komendaDProby()
    {
        QFETCH(int, nieudane);
        if (nieudane > 0)
            blad(kTks, sim::FaultKind::BadCrc, 'D', nieudane);
        QTEST(wykonaj(Kasuj, kTks, "tks2100", 1), "wynik");
        QTEST(int(zapytania().size()), "proby");
    }

    // BreakTransmit during an exchange ends it with 201 and no further try follows.
    void przerwanie_data()
    {
        QTest::addColumn<int>("operacja");
        QTest::addColumn<int>("litera");
        QTest::newRow("buffer clear") << int(Kasuj) << int('D');
        QTest::newRow("counter reset") << int(Zeruj) << int('D');
        QTest::newRow("SETUP read") << int(Odczytaj) << 4;
        QTest::newRow("SETUP send") << int(Wyslij) << int('C');
    }
    void przerwanie()
    {
        QFETCH(int, operacja);
        QFETCH(int, litera);
        blad(kTks, sim::FaultKind::Silent, litera);
        zegar_.onWait = [](const platform::ManualTiming::Wait& w) {
            if (w.ms == 20)
                vyx::BreakTransmit = true;
        };
        QCOMPARE(wykonaj(Operacja(operacja), kTks, "tks2100", 1), 201);
        QCOMPARE(zapytania().size(), 1);
    }

    void kasujTerminal()
    {
        terminal().state().writePage = 40;
        QCOMPARE(wykonaj(Kasuj, kTerminal, "kev120", 1), 0);
        QCOMPARE(terminal().clears(), 1);
        QCOMPARE(zapytania(), QList<QByteArray>{zCrc(QByteArray::fromHex("0344000007"))});
        QCOMPARE(port_->name(), QString("COM1"));
        QCOMPARE(port_->settings().stopBits, bus::StopBits::Two);
    }

    // The write page from bytes 7-8 of the ring description; outside 1000..10000 it is 3920.
    void zerujTerminal_data()
    {
        QTest::addColumn<int>("strona");
        QTest::addColumn<int>("wskaznik");
        QTest::newRow("500") << 500 << 3920;
        QTest::newRow("999") << 999 << 3920;
        QTest::newRow("1000") << 1000 << 1000;
        QTest::newRow("3000") << 3000 << 3000;
        QTest::newRow("10000") << 10000 << 10000;
        QTest::newRow("10001") << 10001 << 3920;
    }
    void zerujTerminal()
    {
        QFETCH(int, strona);
        QFETCH(int, wskaznik);
        terminal().state().ringSize = strona;  // what the simulator sends at bytes 7-8
        terminal().state().readPage = 7;
        QCOMPARE(wykonaj(Zeruj, kTerminal, "kev120", 1), 0);
        QCOMPARE(terminal().state().readPage, wskaznik);
        QByteArray wskaznikDane;
        bus::appendU16Be(wskaznikDane, quint16(wskaznik));
        wskaznikDane.append('\x01');
        QCOMPARE(zapytania(),
                 (QList<QByteArray>{zCrc(QByteArray::fromHex("0346010007")),
                                    zCrc(QByteArray::fromHex("034402000A") + wskaznikDane)}));
    }

    // A reply that is not the ring description asked for leaves the pointer alone.
    void zerujTerminalBezEcha_data()
    {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QByteArray>("ramka");
        QTest::newRow("another letter") << int(sim::FaultKind::WrongLetter) << QByteArray();
        QTest::newRow("no write page in it")
            << int(sim::FaultKind::Replace) << bus::buildFrame(kTerminal, 'F', 1, QByteArray(1, '\x05'));
    }
    void zerujTerminalBezEcha()
    {
        QFETCH(int, rodzaj);
        QFETCH(QByteArray, ramka);
        sim::FaultRule r;
        r.kind = sim::FaultKind(rodzaj);
        r.letter = 'F';
        r.subCommand = 1;
        r.bytes = ramka;
        bus_.addFault(kTerminal, r);
        terminal().state().readPage = 7;
        QCOMPARE(wykonaj(Zeruj, kTerminal, "kev120", 1), 320);
        QCOMPARE(terminal().state().readPage, 7);
        QCOMPARE(zapytania().size(), 1);  // no pointer write
    }

    // A SETUP send to a controller that runs a process is refused before anything is sent.
    void wyslijPodczasProcesu_data()
    {
        QTest::addColumn<int>("adres");
        QTest::addColumn<QString>("typ");
        QTest::newRow("hls2000 through the module") << int(kHls) << "hls2000";
        QTest::newRow("hls-500 direct") << int(kHls500) << "hls-500";
    }
    void wyslijPodczasProcesu()
    {
        QFETCH(int, adres);
        QFETCH(QString, typ);
        hls(std::uint8_t(adres)).state().state1 = 0x04;
        std::vector<int> w(100, 5);
        QCOMPARE(wykonaj(Wyslij, std::uint8_t(adres), typ, 1, &w), 2);
        QCOMPARE(przebieg(), QStringList{"F00"});  // the current values only
        QCOMPARE(hls(std::uint8_t(adres)).sections().setup[5], 0);
    }

    // To a stopped hls2000: the values a module read does not bring (positions 98 and 99,
    // the information and firmware words) read back first, then post, wait for the panel,
    // collect; on the line they go as the controller holds them, not as the caller's copy
    // has them; position 97, the last function, goes as the caller has it.
    void wyslijPrzezModul()
    {
        hls().state().panelDelayPolls = 3;
        auto& s = hls().sections().setup;
        s[97] = 12;
        s[98] = -4;
        s[99] = 950;
        s[100] = 77;
        std::vector<int> w(100);
        for (int i = 0; i < 100; ++i)
            w[std::size_t(i)] = 10 * i - 300;
        QCOMPARE(wykonaj(Wyslij, kHls, "hls2000", 1, &w), 0);
        const QStringList rozmowa{"G09", "F00", "F00", "F00", "F09"};  // the third poll sees the answer
        QCOMPARE(przebieg(), QStringList{"F00"} + rozmowa + rozmowa);
        QCOMPARE(bloki('G', 0x0A).size(), 1);
        const QByteArray wyslany = bloki('G', 0x0A).first();
        QCOMPARE(bus::getI16Be(wyslany, 4 + 2 * 97), 10 * 97 - 300);
        QCOMPARE(bus::getI16Be(wyslany, 4 + 2 * 98), -4);
        QCOMPARE(bus::getI16Be(wyslany, 4 + 2 * 99), 950);
        QCOMPARE(s[0], 1);  // F00 goes as 0, a placeholder: the controller keeps its value
        for (int i = 1; i < 98; ++i)
            QCOMPARE(s[std::size_t(i)], 10 * i - 300);
        QCOMPARE(s[98], -4);
        QCOMPARE(s[99], 950);
        QCOMPARE(s[100], 77);
        QCOMPARE(w[99], 950);  // the caller learns what went out
    }

    // A value its word cannot carry (typed into a function without limits, or stored) refuses
    // the send before its first frame; the word's edges go out. F00 never travels, so it is
    // not checked; the MODBUS types carry unsigned words, the TKS 026 single bytes.
    void wyslijPozaLinia_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("adres");
        QTest::addColumn<int>("indeks");
        QTest::addColumn<int>("wartosc");
        QTest::addColumn<bool>("wyslane");
        QTest::newRow("hls2000 F05 32767") << "hls2000" << int(kHls) << 5 << 32767 << true;
        QTest::newRow("hls2000 F05 -32768") << "hls2000" << int(kHls) << 5 << -32768 << true;
        QTest::newRow("hls2000 F05 40000") << "hls2000" << int(kHls) << 5 << 40000 << false;
        QTest::newRow("hls2000 F00 40000") << "hls2000" << int(kHls) << 0 << 40000 << true;
        QTest::newRow("hls-500 F96 -40000") << "hls-500" << int(kHls500) << 96 << -40000 << false;
        QTest::newRow("tks2100 F10 65535") << "tks2100" << int(kTks) << 10 << 65535 << true;
        QTest::newRow("tks2100 F10 -1") << "tks2100" << int(kTks) << 10 << -1 << false;
        QTest::newRow("tks026 F10 255") << "tks026" << int(kTks026) << 10 << 255 << true;
        QTest::newRow("tks026 F10 256") << "tks026" << int(kTks026) << 10 << 256 << false;
    }
    void wyslijPozaLinia()
    {
        QFETCH(QString, typ);
        QFETCH(int, adres);
        QFETCH(int, indeks);
        QFETCH(int, wartosc);
        QFETCH(bool, wyslane);
        std::vector<int> w(100, 0);
        w[std::size_t(indeks)] = wartosc;
        const setup::wire::Faults bledy = SetupPozaLinia(typ, 99, w);
        QCOMPARE(bledy.isEmpty(), wyslane);
        const int wynik = wykonaj(Wyslij, std::uint8_t(adres), typ, 1, &w);
        if (wyslane) {
            QVERIFY(wynik != kSetupPozaLinia);
            if (typ.startsWith(QLatin1String("hls")))
                QCOMPARE(wynik, 0);
            return;
        }
        QCOMPARE(bledy.size(), 1);
        QCOMPARE(bledy[0].field.id, indeks);
        QCOMPARE(bledy[0].value, qint64(wartosc));
        QCOMPARE(wynik, kSetupPozaLinia);
        QCOMPARE(przebieg(), QStringList{});
    }

    // A panel that never answers the read of positions 98 and 99: that read's code once its 8 s have
    // passed, and nothing is sent.
    void wyslijPanelMilczy()
    {
        hls().state().panelSilent = true;
        const qint64 poczatek = zegar_.nowMs();
        std::vector<int> w(100, 1);
        bool odczytNieudany = false;
        int wynik = 12345;
        WyslijSetup(*kom_, 1, kHls, wynik, 99, w, "hls2000", 1000, 1, 9600, &odczytNieudany);
        QCOMPARE(wynik, 200);
        QVERIFY(odczytNieudany);
        const qint64 uplynelo = zegar_.nowMs() - poczatek;
        QVERIFY2(uplynelo >= 8000 && uplynelo < 8500, qPrintable(QString::number(uplynelo)));
        QVERIFY(!przebieg().contains("F09"));
        QCOMPARE(bloki('G', 0x0A).size(), 0);
        QCOMPARE(w[99], 1);
    }

    void wyslijBezposrednio_data()
    {
        QTest::addColumn<bool>("cichy");
        QTest::addColumn<int>("wynik");
        QTest::newRow("accepted") << false << 0;
        QTest::newRow("no answer") << true << 1;
    }
    void wyslijBezposrednio()
    {
        QFETCH(bool, cichy);
        if (cichy)
            blad(kHls500, sim::FaultKind::Silent, 'F', -1, 0x08);
        std::vector<int> w(100);
        for (int i = 0; i < 100; ++i)
            w[std::size_t(i)] = i + 1000;
        QTEST(wykonaj(Wyslij, kHls500, "hls-500", 1, &w), "wynik");
        if (!cichy) {
            QCOMPARE(hls(kHls500).sections().setup[0], 1);  // the first word goes as 0, a placeholder
            QCOMPARE(hls(kHls500).sections().setup[99], 1099);
        }
    }

    // Through the module: values 0..97 and value 98 as the information text.
    void odczytajPrzezModul()
    {
        for (int i = 0; i < 100; ++i)
            hls().sections().setup[std::size_t(i)] = 3 * i - 150;
        std::vector<int> w(100, -1);
        QCOMPARE(wykonaj(Odczytaj, kHls, "hls2000", 1, &w), 0);
        for (int i = 0; i < 98; ++i)
            QCOMPARE(w[std::size_t(i)], 3 * i - 150);
        for (int i = 98; i < 100; ++i)
            QCOMPARE(w[std::size_t(i)], -1);
        QCOMPARE(InformacjaSetup(), QString::number(3 * 98 - 150));
        QCOMPARE(przebieg().first(), QString("G09"));
        QCOMPARE(przebieg().last(), QString("F09"));
    }

    void odczytajPrzezModulBezOdpowiedzi_data()
    {
        QTest::addColumn<bool>("przerwij");
        QTest::addColumn<int>("wynik");
        QTest::newRow("panel silent") << false << 200;
        QTest::newRow("BreakTransmit during the wait") << true << 201;
    }
    void odczytajPrzezModulBezOdpowiedzi()
    {
        QFETCH(bool, przerwij);
        hls().state().panelSilent = true;
        if (przerwij)
            zegar_.onWait = [](const platform::ManualTiming::Wait& w) {
                if (w.ms == 10)
                    vyx::BreakTransmit = true;
            };
        std::vector<int> w(100, -1);
        QTEST(wykonaj(Odczytaj, kHls, "hls2000", 1, &w), "wynik");
        QCOMPARE(w[0], -1);
        QCOMPARE(InformacjaSetup(), QString());
    }

    // The direct read: hls-500 fills 0..99, vrl-500 0..97.
    void odczytajBezposrednio_data()
    {
        QTest::addColumn<int>("adres");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("wypelnione");
        QTest::newRow("hls-500") << int(kHls500) << "hls-500" << 100;
        QTest::newRow("vrl-500") << int(kVrl) << "vrl-500" << 98;
    }
    void odczytajBezposrednio()
    {
        QFETCH(int, adres);
        QFETCH(QString, typ);
        QFETCH(int, wypelnione);
        for (int i = 0; i < 100; ++i)
            hls(std::uint8_t(adres)).sections().setup[std::size_t(i)] = i - 20;
        std::vector<int> w(100, 555);
        QCOMPARE(wykonaj(Odczytaj, std::uint8_t(adres), typ, 1, &w), 0);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(w[std::size_t(i)], i < wypelnione ? i - 20 : 555);
        QCOMPARE(przebieg(), QStringList{"F08"});
    }

    void odczytajBezposrednioBezOdpowiedzi()
    {
        blad(kHls500, sim::FaultKind::Silent, 'F', -1, 0x08);
        std::vector<int> w(100, 555);
        QCOMPARE(wykonaj(Odczytaj, kHls500, "hls-500", 1, &w), 200);
        QCOMPARE(w[0], 555);
    }

    // One register block, two layouts: single bytes for the TKS 026 and the VQ-02/TKS 026,
    // little-endian words for the others.
    void odczytajModbus_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("bajty");
        QTest::newRow("tks026 bytes") << "tks026" << true;
        QTest::newRow("vq-026 bytes") << "vq-026" << true;
        QTest::newRow("tks2100 words") << "tks2100" << false;
        QTest::newRow("tks150 words") << "tks150" << false;
    }
    void odczytajModbus()
    {
        QFETCH(QString, typ);
        QFETCH(bool, bajty);
        QByteArray blok(256, '\0');
        for (int i = 0; i < 256; ++i)
            blok[i] = char(i * 7 + 3);
        tks().state().setupBlock = blok;
        std::vector<int> w(100, -1);
        QCOMPARE(wykonaj(Odczytaj, kTks, typ, 1, &w), 0);
        for (int i = 0; i < 60; ++i) {
            const int oczekiwana = bajty ? quint8(blok[i]) : bus::getU16Le(blok, 2 * i);
            QCOMPARE(w[std::size_t(i)], oczekiwana);
        }
        QCOMPARE(w[60], -1);
        // Function 4, register 5632, 128 registers.
        QCOMPARE(zapytania(), QList<QByteArray>{zCrc(QByteArray::fromHex("070416000080"))});
    }

    // A shorter table of the caller's takes only what fits.
    void odczytajDoKrotszejTablicy()
    {
        std::vector<int> w(10, -1);
        int wynik = -1;
        OdczytajSetup(*kom_, 1, kTks, wynik, 5, w, "tks2100", 400, 1, 9600);
        QCOMPARE(wynik, 0);
        QCOMPARE(w[6], -1);
        std::vector<int> krotki(3, -1);
        OdczytajSetup(*kom_, 1, kTks, wynik, 99, krotki, "tks2100", 400, 1, 9600);
        QCOMPARE(wynik, 0);
        QCOMPARE(krotki.size(), std::size_t(3));
    }

    // What was read goes back unchanged: the same block layout in both directions.
    void odczytajIWyslij_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("bajtyDanych");
        QTest::newRow("vq-026 bytes") << "vq-026" << 60;
        QTest::newRow("tks026 bytes") << "tks026" << 60;
        QTest::newRow("tks2100 words") << "tks2100" << 120;
    }
    void odczytajIWyslij()
    {
        QFETCH(QString, typ);
        QFETCH(int, bajtyDanych);
        QByteArray blok(256, '\0');
        for (int i = 0; i < bajtyDanych; ++i)
            blok[i] = char(0xF0 - 3 * i);
        tks().state().setupBlock = blok;
        std::vector<int> w(100, 0);
        QCOMPARE(wykonaj(Odczytaj, kTks, typ, 1, &w), 0);
        QCOMPARE(wykonaj(Wyslij, kTks, typ, 1, &w), 0);
        QCOMPARE(tks().setupWrites(), 1);
        QCOMPARE(tks().state().setupBlock, blok);
        // 'C', register 0, count high byte 0, then the 128-byte block.
        const QByteArray c = zapytania().value(1);
        QCOMPARE(c.size(), 135);
        QCOMPARE(c.left(5), QByteArray::fromHex("0743000000"));
        QCOMPARE(c.mid(5, 128), blok.left(128));
    }

    void wyslijModbusBezOdpowiedzi()
    {
        blad(kTks, sim::FaultKind::Silent, 'C');
        QCOMPARE(wykonaj(Wyslij, kTks, "tks2100", 1), 200);
        QCOMPARE(zapytania().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestOperacjeSterownika)
#include "tst_operacje_sterownika.moc"
