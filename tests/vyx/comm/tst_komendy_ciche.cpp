/*
 * Runs the command procedures over a simulated line on which no device answers, and checks what
 * each one sends, how often it tries and what it returns. A command goes through TFkomunikacja and
 * a MemoryPort to a SimBus, whose journal keeps the request frames, while a ManualTiming reports
 * the waits instead of sleeping. Expected frames are written as hex, and ramka adds the CRC. Each
 * test builds its own link, so neither journal nor pauses carry over.
 */
#include <QtTest>

#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "sim/MemoryPort.h"
#include "sim/SimBus.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyZegara.h"
#include "vyx/comm/link/TFkomunikacja.h"

using namespace vyx;

// Every command procedure against a silent line: the number of tries, the pause
// after each failed one, the result, and the exact request frames.
class TestKomendyCiche : public QObject {
    Q_OBJECT

    using Komenda = std::function<int(TFkomunikacja&, TParamTrans)>;

    // One link with its simulated line and clock. The bus and the clock are declared before wlasny
    // so that they are destroyed after it, since the link works on them. kom is just a shortcut to
    // the object wlasny owns. The wait callback captures this, so a Lacze must stay where it was
    // built and not be moved.
    struct Lacze {
        sim::SimBus bus;
        platform::ManualTiming zegar;
        TFkomunikacja* kom = nullptr;
        std::unique_ptr<TFkomunikacja> wlasny;
        QList<int> pauzy;
        Lacze(bool prawdziwaPauza = false)
        {
            wlasny = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus), true,
                                                     prawdziwaPauza ? platform::Timing::real() : zegar);
            kom = wlasny.get();
            // With no pause before a transaction, the recorded waits are just those after failed
            // tries, which cichyPrzyrzad compares as an exact list.
            kom->setPauzaPrzedTransakcja(0);
            // With the real clock chosen, the link does not use zegar and pauzy stays empty.
            zegar.onWait = [this](const platform::ManualTiming::Wait& w) {
                if (w.kind == platform::ManualTiming::Wait::Exact)
                    pauzy.append(w.ms);
            };
        }
    };

    static TParamTrans com1()
    {
        TParamTrans p;
        p.port = 1;
        p.predkosc = 6;
        return p;
    }

    static QMap<QString, Komenda> komendy()
    {
        // The lambdas run after this function has returned, so the variables they write to must be
        // static. They are shared between the commands, and the test looks at the result code
        // alone, not at their contents.
        static vyx::TDaneBiezace d;
        static bus::TOdczyty o;
        static QByteArray tekst;
        static std::int32_t licznik;
        static std::uint32_t rozmiar;
        static int a, b;
        static QDateTime czas;
        // t is a local, so the lambdas capture it by value; a reference would dangle after the
        // return.
        const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9));
        return {
            {"CzytajBiezaceHLS2000", [](TFkomunikacja& k, TParamTrans p) { return CzytajBiezaceHLS2000(k, o, 1, p); }},
            {"CzytajBiezaceVRL500", [](TFkomunikacja& k, TParamTrans p) { return CzytajBiezaceVRL500(k, o, 1, p); }},
            {"CzytajBiezaceTKR023", [](TFkomunikacja& k, TParamTrans p) { return CzytajBiezaceTKR023(k, o, 1, p); }},
            {"CzytajLicznikTKR023",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajLicznikTKR023(k, licznik, 1, p); }},
            {"CzytajOpisTKR023", [](TFkomunikacja& k, TParamTrans p) { return CzytajOpisTKR023(k, tekst, 1, p); }},
            {"CzytajNazweKrokuBELORA",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajNazweKrokuBELORA(k, tekst, 1, p); }},
            {"CzytajIdentyfikatorCyfrowy",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajIdentyfikatorCyfrowy(k, d, 1, p); }},
            {"CzytajIdentyfikatory", [](TFkomunikacja& k, TParamTrans p) { return CzytajIdentyfikatory(k, d, 1, p); }},
            {"CzytajStroneRejestracji",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajStroneRejestracji(k, tekst, 7, 1, p); }},
            {"ZapiszStroneOdczytu", [](TFkomunikacja& k, TParamTrans p) { return ZapiszStroneOdczytu(k, 7, 1, p); }},
            {"CzytajStroneQVEX700",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajStroneQVEX700(k, tekst, 45, a, 1, p); }},
            {"CzytajStroneTKR023",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajStroneTKR023(k, tekst, 7, 1, p); }},
            {"CzytajStronePREK50",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajStronePREK50(k, tekst, 7, 1, p); }},
            {"CzytajIdentyfikacjePREK50",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajIdentyfikacjePREK50(k, tekst, 1, p); }},
            {"ZapiszCzas", [t](TFkomunikacja& k, TParamTrans p) { return ZapiszCzas(k, t, 1, p); }},
            {"CzytajCzasQvex700", [](TFkomunikacja& k, TParamTrans p) { return CzytajCzasQvex700(k, czas, 1, p); }},
            {"ZapiszCzasQvex700", [t](TFkomunikacja& k, TParamTrans p) { return ZapiszCzasQvex700(k, t, 1, p); }},
            {"ZapiszCzasTKR023", [t](TFkomunikacja& k, TParamTrans p) { return ZapiszCzasTKR023(k, t, 1, p); }},
            {"CzytajWskaznikiStron",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajWskaznikiStron(k, a, b, 1, p); }},
            {"CzytajOdczytyPREK50",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajOdczytyPREK50(k, tekst, 1, p); }},
            {"CzytajRozmiarRejestracjiPREK50",
             [](TFkomunikacja& k, TParamTrans p) { return CzytajRozmiarRejestracjiPREK50(k, rozmiar, 1, p); }},
            {"UsunRejestracjePREK50", [](TFkomunikacja& k, TParamTrans p) { return UsunRejestracjePREK50(k, 1, p); }},
            {"ModulCzytajIdentyfikatory",
             [](TFkomunikacja& k, TParamTrans p) { return ModulCzytajIdentyfikatory(k, 1, p); }},
            {"ModulZapiszCzas", [t](TFkomunikacja& k, TParamTrans p) { return ModulZapiszCzas(k, t, 1, p); }},
            {"ModulOdbierzOdpowiedz",
             [](TFkomunikacja& k, TParamTrans p) { return ModulOdbierzOdpowiedz(k, 4, 1, p); }},
            {"ModulOdbierzIdentyfikatory",
             [](TFkomunikacja& k, TParamTrans p) { return ModulOdbierzIdentyfikatory(k, d, 1, p); }},
        };
    }

    // The frame: address, the given bytes, CRC low byte first (computed here from the bytes).
    static QByteArray ramka(const QByteArray& bajty)
    {
        QByteArray f = bajty;
        // The CRC is taken before anything is appended, so it covers the address and the given
        // bytes.
        const std::uint16_t crc
            = bus::crc16(reinterpret_cast<const std::uint8_t*>(f.constData()), static_cast<size_t>(f.size()));
        f.append(static_cast<char>(crc & 0xFF));
        f.append(static_cast<char>(crc >> 8));
        return f;
    }

private slots:
    void cichyPrzyrzad_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<int>("proby");
        QTest::addColumn<QByteArray>("zapytanie");  // without the CRC
        // QByteArray::fromHex skips characters that are not hex digits, so a row may group its
        // bytes with spaces.
        const auto h = [](const char* hex) { return QByteArray::fromHex(hex); };
        // The fifth byte is the length of the whole frame with its two CRC bytes: five bytes here
        // plus two make 07. The three current-values reads send the same frame, so the request
        // does not show the device type.
        QTest::newRow("CzytajBiezaceHLS2000") << "CzytajBiezaceHLS2000" << 3 << h("0146000007");
        QTest::newRow("CzytajBiezaceVRL500") << "CzytajBiezaceVRL500" << 3 << h("0146000007");
        QTest::newRow("CzytajBiezaceTKR023") << "CzytajBiezaceTKR023" << 3 << h("0146000007");
        QTest::newRow("CzytajLicznikTKR023") << "CzytajLicznikTKR023" << 3 << h("0146040007");
        QTest::newRow("CzytajOpisTKR023") << "CzytajOpisTKR023" << 3 << h("01460A0007");
        QTest::newRow("CzytajNazweKrokuBELORA") << "CzytajNazweKrokuBELORA" << 3 << h("01460B0007");
        QTest::newRow("CzytajIdentyfikatorCyfrowy") << "CzytajIdentyfikatorCyfrowy" << 3 << h("01460C0007");
        QTest::newRow("CzytajIdentyfikatory") << "CzytajIdentyfikatory" << 3 << h("0146030007");
        // Page 7 goes out as 00 07, high byte first, followed by 01; the frame is 8 bytes plus the
        // CRC, hence 0A.
        QTest::newRow("CzytajStroneRejestracji") << "CzytajStroneRejestracji" << 3 << h("014401000A000701");
        QTest::newRow("ZapiszStroneOdczytu") << "ZapiszStroneOdczytu" << 3 << h("014402000A000701");
        QTest::newRow("CzytajStroneQVEX700 block 1") << "CzytajStroneQVEX700" << 3 << h("01460500090100");
        QTest::newRow("CzytajStroneTKR023") << "CzytajStroneTKR023" << 3 << h("01460200090007");
        QTest::newRow("CzytajStronePREK50") << "CzytajStronePREK50" << 3 << h("014401000B00010007");
        QTest::newRow("CzytajIdentyfikacjePREK50") << "CzytajIdentyfikacjePREK50" << 3 << h("0146840007");
        // The clock goes out as hour, minute, second, day, month and year less 2000: 0E 07 09 05
        // 03 18.
        QTest::newRow("ZapiszCzas") << "ZapiszCzas" << 3 << h("014701000D0E0709050318");
        QTest::newRow("CzytajCzasQvex700") << "CzytajCzasQvex700" << 2 << h("0146040007");
        QTest::newRow("ZapiszCzasQvex700") << "ZapiszCzasQvex700" << 3 << h("014704000D0E0709050318");
        // Here the order is year, month, day, hour, minute, second, and the command gives up after
        // two tries instead of three.
        QTest::newRow("ZapiszCzasTKR023") << "ZapiszCzasTKR023" << 2 << h("014706000D1803050E0709");
        QTest::newRow("CzytajWskaznikiStron") << "CzytajWskaznikiStron" << 3 << h("0146010007");
        QTest::newRow("CzytajOdczytyPREK50") << "CzytajOdczytyPREK50" << 3 << h("0146370007");
        QTest::newRow("CzytajRozmiarRejestracjiPREK50") << "CzytajRozmiarRejestracjiPREK50" << 3 << h("0144030007");
        QTest::newRow("UsunRejestracjePREK50") << "UsunRejestracjePREK50" << 3 << h("0144020007");
        QTest::newRow("ModulCzytajIdentyfikatory") << "ModulCzytajIdentyfikatory" << 3 << h("014709000B461D0004");
        // A module command wraps an inner message with a length of its own: 47 06 00 0A and six
        // clock bytes make 10, or 0A. The outer length 11 is 17, for 15 bytes and the CRC.
        QTest::newRow("ModulZapiszCzas") << "ModulZapiszCzas" << 3 << h("0147090011470600 0A18 03050E0709");
        QTest::newRow("ModulOdbierzOdpowiedz") << "ModulOdbierzOdpowiedz" << 3 << h("0146090007");
        QTest::newRow("ModulOdbierzIdentyfikatory") << "ModulOdbierzIdentyfikatory" << 3 << h("0146090007");
    }

    // A silent device: each procedure tries the given number of times with the same
    // frame, pauses 100 ms after every failed try (the last one too) and returns 8.
    void cichyPrzyrzad()
    {
        QFETCH(QString, nazwa);
        QFETCH(int, proby);
        QFETCH(QByteArray, zapytanie);
        Lacze l;
        const auto komenda = komendy().value(nazwa);
        // QMap::value gives an empty std::function for an unknown name, and calling that would
        // throw.
        QVERIFY(komenda);
        QCOMPARE(komenda(*l.kom, com1()), 8);
        const auto wpisy = l.bus.journal().entries();
        QCOMPARE(int(wpisy.size()), proby);
        for (const auto& w : wpisy)
            QCOMPARE(w.request.toHex(), ramka(zapytanie).toHex());
        QCOMPARE(l.pauzy, QList<int>(proby, 100));
    }

    // The real pause, measured on the simulator's journal.
    void prawdziwaPauzaMiedzyProbami()
    {
        // true selects the real clock, so the pauses take actual time and pauzy cannot be used
        // here.
        Lacze l(true);
        bus::TOdczyty o;
        QElapsedTimer t;
        t.start();
        QCOMPARE(CzytajBiezaceHLS2000(*l.kom, o, 1, com1()), 8);
        QVERIFY(t.elapsed() >= 300);
        const auto wpisy = l.bus.journal().entries();
        QCOMPARE(int(wpisy.size()), 3);
        // These are lower bounds on purpose, since a busy machine may make a pause longer but not
        // shorter.
        QVERIFY(wpisy[1].elapsedMs - wpisy[0].elapsedMs >= 100);
        QVERIFY(wpisy[2].elapsedMs - wpisy[1].elapsedMs >= 100);
        QCOMPARE(o, bus::TOdczyty{});
    }

    // The clock write of 2024-03-05 14:07:09 to address 1, byte by byte.
    void ramkaZapisuZegara()
    {
        Lacze l;
        // The 850 ms have no place in the frame and must not round the seconds up: 09 is expected,
        // not 0A.
        ZapiszCzas(*l.kom, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 850)), 1, com1());
        const QByteArray bez = QByteArray::fromHex("01 47 01 00 0D 0E 07 09 05 03 18");
        const std::uint16_t crc = bus::CRC16(bez, static_cast<int>(bez.size()));
        const QByteArray oczekiwana = bez + char(crc & 0xFF) + char(crc >> 8);
        QCOMPARE(oczekiwana.size(), 13);
        QCOMPARE(l.bus.journal().entries().front().request.toHex(' '), oczekiwana.toHex(' '));
    }

    // The push goes out once and awaits nothing; a missing port is reported.
    void wyslijBiezace()
    {
        Lacze l;
        QCOMPARE(WyslijBiezace(*l.kom, QByteArray("123456789ABC"), 4, com1()), 0);
        QCOMPARE(l.bus.journal().count(), 1);
        // The 12 bytes passed in are cut to the first 9. The length 10 is 16: five header bytes,
        // nine data bytes and the CRC.
        QCOMPARE(l.bus.journal().entries().front().request, ramka(QByteArray::fromHex("04500A0010") + "123456789"));
        QVERIFY(l.pauzy.isEmpty());

        sim::SimBus bus;
        auto port = std::make_unique<sim::MemoryPort>(bus);
        // The missing name must be set before the port is moved into the link, because port is
        // empty afterwards.
        port->setMissingNames({"COM1"});
        TFkomunikacja kom(PortOptions{}, std::move(port));
        kom.setPauzaPrzedTransakcja(0);
        const int wynik = WyslijBiezace(kom, QByteArray("123456789"), 4, com1());
        QVERIFY2(wynik == bus::ResultPortError || wynik == bus::ResultPortMissing, qPrintable(QString::number(wynik)));
        // With the port missing, no frame may reach the line.
        QCOMPARE(bus.journal().count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestKomendyCiche)
#include "tst_komendy_ciche.moc"
