/*
 * Runs the port exchange, the frame handling and the decoders against simulated devices, and feeds
 * some decoders hand-built buffers directly. A typical test sets a simulated device's state or
 * adds a fault rule, calls the library through kom_, then checks the result code, the decoded
 * record and the requests kept in the bus journal. The manual clock records the waits, so pauses
 * and timeouts are checked as numbers. init rebuilds devices, port and journal before each test
 * function and each data row, so tests do not depend on their order. BreakTransmit is global to
 * the library and is therefore reset both before and after a test.
 */
#include <QtTest>

#include "UrzadzenieSim.h"
#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "common/text/DelphiTime.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/TerminalPersonality.h"
#include "sim/TksPersonality.h"
#include "vyx/comm/readings/BiezaceTerminala.h"
#include "vyx/comm/readings/BiezaceTks.h"
#include "vyx/comm/readings/DekoderyCPL.h"
#include "vyx/comm/commands/KomendyTerminala.h"
#include "vyx/comm/link/PortCPL.h"
#include "vyx/comm/link/RamkaTerminala.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransakcjaCPL.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/comm/commands/ZegarSterownika.h"

using namespace vyx;

// The MODBUS exchange and the terminal frames against the simulated terminals and TKS
// controllers on an in-memory line, with a clock that moves by itself.
class TestModbus : public QObject {
    Q_OBJECT

    sim::SimBus bus_;
    // Declared before kom_, which is built on this clock and on a port made from bus_. Members are
    // destroyed in reverse order, so kom_ goes first and its clock and bus are still there at that
    // moment.
    platform::ManualTiming zegar_;
    // Not owned: init hands the port to kom_ and keeps this pointer for looking inside. It is
    // valid as long as the current kom_ lives.
    sim::MemoryPort* port_ = nullptr;
    std::unique_ptr<TFkomunikacja> kom_;

    static constexpr std::uint8_t kTerminal = 3;
    static constexpr std::uint8_t kTks = 7;

    // Adds a fault rule for requests with the function code or letter litera sent to adres. For
    // WrongLetter, amount is the letter byte to answer with; for Replace, bajty is the whole
    // reply. A rule is not used up by one request: terminalZlaSuma adds one and expects three
    // tries to fail.
    void blad(std::uint8_t adres, sim::FaultKind rodzaj, int litera, int amount = -1, const QByteArray& bajty = {})
    {
        sim::FaultRule r;
        r.kind = rodzaj;
        r.letter = litera;
        r.amount = amount;
        r.bytes = bajty;
        bus_.addFault(adres, r);
    }
    // The device must already be on the bus at adres. init puts one at kTerminal; tests that use
    // address 4 or 5 add theirs first.
    sim::TerminalPersonality& terminal(std::uint8_t adres = kTerminal)
    {
        return urzadzenieSim<sim::TerminalPersonality>(bus_, adres);
    }
    sim::TksPersonality& tks() { return urzadzenieSim<sim::TksPersonality>(bus_, kTks); }
    // An exchange with the TKS device over COM1 at 9600 with a 500 ms reply time. Tests that need
    // another port or rate call TransakcjaCPL themselves.
    int transakcja(std::uint8_t funkcja, int rejestr, int ile, QByteArray& odpowiedz, const QByteArray& dane = {})
    {
        return TransakcjaCPL(*kom_, 1, 9600, 500, kTks, funkcja, rejestr, ile, dane, odpowiedz);
    }
    // The requests in the order in which they reached the bus. init clears the journal, so the
    // list starts with the current test's first request.
    QList<QByteArray> zapytania() const
    {
        QList<QByteArray> z;
        for (const auto& w : bus_.journal().entries())
            z << w.request;
        return z;
    }
    // Takes the bytes by value and appends the CRC to that copy, so expected requests can be
    // written as hex without their checksum.
    static QByteArray zCrc(QByteArray b)
    {
        bus::appendCrc(b);
        return b;
    }
    // A terminal reply frame with the data given by frame offset from byte 5 on.
    static QByteArray ramkaTerminala(QByteArray dane) { return bus::buildFrame(kTerminal, 'F', 0, dane); }

private slots:
    void init()
    {
        vyx::BreakTransmit = false;
        // Addresses 4 and 5 are filled by single tests. Removing them here keeps a device added by
        // an earlier test from answering in a later one.
        for (std::uint8_t a : {kTerminal, kTks, std::uint8_t(4), std::uint8_t(5)})
            bus_.removeDevice(a);
        bus_.addDevice(kTerminal, sim::createPersonality("kev120"));
        bus_.addDevice(kTks, sim::createPersonality("tks2100"));
        bus_.journal().clear();
        zegar_.clearWaits();
        // przerwanieWCzasieCzekania leaves a callback that refers to its local counter. Without
        // this reset, a wait in a later test would write to a variable that no longer exists.
        zegar_.onWait = nullptr;
        auto port = std::make_unique<sim::MemoryPort>(bus_);
        // The raw pointer has to be taken before the move below, which leaves port empty.
        port_ = port.get();
        // A new port for each run also drops the missing names set by portNieDoOtwarcia, any
        // unread reply bytes, and the written bytes that several tests expect to be empty.
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::move(port), true, zegar_);
    }
    // przerwanieWCzasieCzekania ends with the flag set, and it would cut short waits in whatever
    // runs next.
    void cleanup() { vyx::BreakTransmit = false; }

    void ustawieniaPortu_data()
    {
        QTest::addColumn<int>("bityDanych");
        QTest::addColumn<int>("bityStopu");
        QTest::addColumn<int>("parzystosc");
        QTest::addColumn<int>("oczekiwaneDane");
        QTest::addColumn<int>("oczekiwaneStopu");
        QTest::addColumn<int>("oczekiwanaParzystosc");
        const int jeden = int(bus::StopBits::One), dwa = int(bus::StopBits::Two);
        QTest::newRow("the terminals' setting") << 8 << 2 << 0 << 8 << dwa << int(bus::Parity::None);
        // Data bits outside 5 to 8 become 8, so 4 and 9 both give 8 while 7 passes unchanged. Stop
        // codes 0 and 1 give one stop bit, 2 and 5 give two. Parity 2 is even and 4 is space,
        // while 5 falls back to none.
        QTest::newRow("data bits below 5") << 4 << 0 << 2 << 8 << jeden << int(bus::Parity::Even);
        QTest::newRow("data bits above 8, one and a half") << 9 << 1 << 4 << 8 << jeden << int(bus::Parity::Space);
        QTest::newRow("7 data bits, stop above 2, parity above 4") << 7 << 5 << 5 << 7 << dwa << int(bus::Parity::None);
    }
    void ustawieniaPortu()
    {
        QFETCH(int, bityDanych);
        QFETCH(int, bityStopu);
        QFETCH(int, parzystosc);
        const bus::LineSettings s = UstawieniaPortuCPL(19200, bityDanych, bityStopu, parzystosc);
        QCOMPARE(s.baudRate, 19200);
        // QTEST reads the expected column itself, so it is not fetched above. The value must have
        // the column's type, hence the int casts on the two enums below.
        QTEST(s.dataBits, "oczekiwaneDane");
        QTEST(int(s.stopBits), "oczekiwaneStopu");
        QTEST(int(s.parity), "oczekiwanaParzystosc");
    }

    // The port follows the controller: its COM name and rate, two stop bits.
    void portUstawionyDlaWymiany()
    {
        QByteArray r;
        QCOMPARE(TransakcjaCPL(*kom_, 4, 19200, 500, kTks, kFunkcjaCzytajRejestry, 512, 128, {}, r), 0);
        QCOMPARE(port_->name(), QString("COM4"));
        QCOMPARE(port_->settings().baudRate, 19200);
        QCOMPARE(port_->settings().stopBits, bus::StopBits::Two);
        QCOMPARE(port_->settings().dataBits, 8);
    }

    void rejestryZSymulatora()
    {
        // XOR with 0x5A gives each of the 256 bytes its own value, so a shifted or swapped reply
        // shows: byte 0 is 0x5A and byte 255 is 0xA5.
        for (int i = 0; i < 256; ++i)
            tks().setByte(i, i ^ 0x5A);
        tks().state().clock.set(QDateTime(QDate(2025, 6, 7), QTime(8, 9, 10)));
        QByteArray r;
        // 128 registers of two bytes fill r from index 0 to 255. The head of the reply is not part
        // of r.
        QCOMPARE(transakcja(kFunkcjaCzytajRejestry, 512, 128, r), 0);
        QCOMPARE(r.size(), kBuforCPL);
        QCOMPARE(quint8(r[0]), quint8(0x5A));
        QCOMPARE(quint8(r[255]), quint8(255 ^ 0x5A));
        // By the pattern byte 85 would be 15 and byte 90 would be 0. Reading 25 and 10 shows that
        // the clock's year, counted from 2000, and its seconds take these places.
        QCOMPARE(quint8(r[85]), quint8(25));
        QCOMPARE(quint8(r[90]), quint8(10));
        // Request: address, 4, register, count, CRC.
        QCOMPARE(zapytania(), QList<QByteArray>{zCrc(QByteArray::fromHex("070402000080"))});
        // The 300 ms after configuring and the 100 ms before the send come first.
        const auto czekania = zegar_.waits();
        // A failed check leaves the test function here, before the two indexed reads below could
        // run past the end of the list.
        QVERIFY(czekania.size() >= 2);
        QCOMPARE(czekania[0].ms, 300);
        QCOMPARE(czekania[1].ms, 100);
    }

    void kodyWynikow_data()
    {
        QTest::addColumn<int>("funkcja");
        QTest::addColumn<int>("rejestr");
        QTest::addColumn<int>("blad");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("kod");
        const int bez = int(sim::FaultKind::None);
        const int crc = int(sim::FaultKind::BadCrc);
        QTest::newRow("4 answered") << 4 << 512 << bez << -1 << 0;
        // A bad checksum gives 2 for function 4 but 5 for the letter functions, so callers cannot
        // test for a single CRC code. No reply or a short one gives 200, and a head with the wrong
        // address or letter gives 320.
        QTest::newRow("4 bad CRC") << 4 << 512 << crc << -1 << 2;
        QTest::newRow("D answered") << int('D') << 0 << bez << -1 << 0;
        QTest::newRow("D bad CRC") << int('D') << 0 << crc << -1 << 5;
        QTest::newRow("A bad CRC") << int('A') << 0 << crc << -1 << 5;
        QTest::newRow("C bad CRC") << int('C') << 0 << crc << -1 << 5;
        QTest::newRow("F answered") << int('F') << 0 << bez << -1 << 0;
        QTest::newRow("F bad CRC") << int('F') << 0 << crc << -1 << 5;
        // 0xC6 is 'F' (0x46) with the top bit set, which is how an exception reply marks its
        // function.
        QTest::newRow("F exception 0xC6") << int('F') << 0 << int(sim::FaultKind::WrongLetter) << 0xC6 << 320;
        QTest::newRow("4 silent") << 4 << 512 << int(sim::FaultKind::Silent) << -1 << 200;
        QTest::newRow("4 short") << 4 << 512 << int(sim::FaultKind::Short) << -1 << 200;
        QTest::newRow("4 from another address") << 4 << 512 << int(sim::FaultKind::OtherAddress) << -1 << 320;
        // A valid frame from another device or for another command is refused too.
        QTest::newRow("A from another address") << int('A') << 0 << int(sim::FaultKind::OtherAddress) << -1 << 320;
        QTest::newRow("C other letter") << int('C') << 0 << int(sim::FaultKind::WrongLetter) << int('A') << 320;
        QTest::newRow("D from another address") << int('D') << 0 << int(sim::FaultKind::OtherAddress) << -1 << 320;
        QTest::newRow("F from another address") << int('F') << 0 << int(sim::FaultKind::OtherAddress) << -1 << 320;
        // No fault rule is set here; the simulated controller refuses the register by itself. For
        // function 4 such a refusal comes out as 200, not as the 320 of the 'F' exception above.
        QTest::newRow("4 outside the blocks: exception") << 4 << 0x2000 << bez << -1 << 200;
    }
    void kodyWynikow()
    {
        QFETCH(int, funkcja);
        QFETCH(int, rejestr);
        QFETCH(int, blad);
        QFETCH(int, amount);
        // The fetched variable blad hides the method of the same name, so the call below has to go
        // through this.
        if (blad != int(sim::FaultKind::None))
            this->blad(kTks, sim::FaultKind(blad), funkcja, amount);
        // Function 4 counts registers and 'A' gets the six bytes of a clock write. 'C', 'D' and
        // 'F' are called with 0.
        const int ile = funkcja == 4 ? 128 : funkcja == 'A' ? 6 : 0;
        QByteArray r;
        QTEST(transakcja(std::uint8_t(funkcja), rejestr, ile, r, QByteArray(128, '\x01')), "kod");
        // One request for each row, the failing ones included: TransakcjaCPL does not repeat. The
        // three tries seen in terminalZlaSuma come from the reading function above it.
        QCOMPARE(bus_.journal().entries().size(), size_t(1));
        bus_.clearFaults(kTks);
    }

    // An exception reply ends the exchange at its head: the rest stays unread.
    void wyjatekBezCzytaniaDalej()
    {
        blad(kTks, sim::FaultKind::WrongLetter, 'F', 0xC6);
        QByteArray r;
        QCOMPARE(transakcja(kFunkcjaF, 0, 0, r), 320);
        // Bytes still waiting in the port prove that the call returned without draining the reply.
        // init replaces the port, so they do not reach the next test.
        QVERIFY(port_->bytesAvailable() > 0);
    }

    // r starts after a head of five bytes, so frame byte 65 is r[60], and the 13 characters run to
    // frame byte 77.
    void identyfikacjaF()
    {
        QByteArray r;
        QCOMPARE(transakcja(kFunkcjaF, 0, 0, r), 0);
        // The bytes after the head: the type text is at frame bytes 65..77.
        QCOMPARE(r.mid(60, 13), QByteArray("TYP: TKS2100 "));
    }

    void nieznanaFunkcja()
    {
        QByteArray r;
        // A function code outside the supported set is refused with -1 before the port is written
        // to, so neither the port nor the journal shows a request.
        QCOMPARE(transakcja(3, 512, 1, r), -1);
        QVERIFY(port_->written().isEmpty());
        QVERIFY(bus_.journal().entries().empty());
    }

    void portNieDoOtwarcia()
    {
        // transakcja uses port 1, so COM1 is the name that must be missing. The failed opening
        // gives 300 and nothing is sent.
        port_->setMissingNames({"COM1"});
        QByteArray r;
        QCOMPARE(transakcja(kFunkcjaCzytajRejestry, 512, 128, r), 300);
        QVERIFY(port_->written().isEmpty());
    }

    // BreakTransmit set during a wait ends it at the next 20 ms step.
    void przerwanieWCzasieCzekania()
    {
        blad(kTks, sim::FaultKind::Silent, 4);
        int kroki = 0;
        zegar_.onWait = [&kroki](const platform::ManualTiming::Wait& w) {
            // The waits before the send also pass through this callback, so the size is tested
            // first and just the 20 ms steps are counted. The flag is set during the first one;
            // the counter staying at 1 shows that no second step was begun. The result is then
            // 201, where a wait that simply runs out gives 200.
            if (w.ms == 20 && ++kroki == 1)
                vyx::BreakTransmit = true;
        };
        QByteArray r;
        QCOMPARE(transakcja(kFunkcjaCzytajRejestry, 512, 128, r), 201);
        QCOMPARE(kroki, 1);
    }

    void czekanieBezPrzerwania()
    {
        blad(kTks, sim::FaultKind::Silent, 4);
        QByteArray r;
        QCOMPARE(transakcja(kFunkcjaCzytajRejestry, 512, 128, r), 200);
        int kroki = 0;
        // The expected count rounds up: 261 + 500 is 761 ms, 38 steps cover just 760, so (761 +
        // 19) / 20 gives 39. The 261 bytes are the 256 data bytes of 128 registers and five more
        // around them.
        for (const auto& w : zegar_.waits())
            kroki += w.ms == 20 ? 1 : 0;
        // 261 bytes + 500 ms in 20 ms steps.
        QCOMPARE(kroki, (261 + 500 + 19) / 20);
    }

    // A terminal head that announces more than 3000 bytes after it is refused.
    void glowaTerminala_data()
    {
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<int>("kod");
        // The limit applies to what follows the five-byte head: 3005 leaves exactly 3000 and
        // passes, 3006 leaves 3001 and is refused.
        QTest::newRow("3005 bytes: read") << 3005 << 0;
        QTest::newRow("3006 bytes: refused") << 3006 << 200;
    }
    void glowaTerminala()
    {
        QFETCH(int, dlugosc);
        // The frame adds seven bytes to its data, five of head and two of CRC, so 2998 data bytes
        // make 3005. The next check guards this sum, since the two rows are one byte apart.
        const QByteArray ramka = bus::buildFrame(kTerminal, 'F', 0, QByteArray(dlugosc - 7, '\x11'));
        QCOMPARE(ramka.size(), dlugosc);
        blad(kTerminal, sim::FaultKind::Replace, 'F', -1, ramka);
        QByteArray zapytanie;
        QCOMPARE(ZbudujRamke(zapytanie, kTerminal, 'F', 0, {}), 5);
        QByteArray odpowiedz;
        QTEST(ZapytanieCPL(*kom_, 1, odpowiedz, zapytanie), "kod");
    }

    void terminalZlaSuma()
    {
        blad(kTerminal, sim::FaultKind::BadCrc, 'F');
        vyx::TDaneBiezace d;
        // A value left from before: the zero expected below shows that the record is cleared even
        // when the reading fails.
        d.Kanaly[0] = 5;
        QCOMPARE(CzytajBiezaceKev120(*kom_, 1, kTerminal, 9600, d), 2);
        QCOMPARE(d.Kanaly[0], 0.0f);
        QCOMPARE(zapytania().size(), 3);  // three tries
    }

    void terminalInnyNaglowek()
    {
        // The answer carries 'G' where 'F' was asked for. That is reported as 320, apart from the
        // 2 of a bad checksum.
        blad(kTerminal, sim::FaultKind::WrongLetter, 'F', 'G');
        vyx::TDaneBiezace d;
        QCOMPARE(CzytajBiezaceKev120(*kom_, 1, kTerminal, 9600, d), 320);
    }

    // The decoders run while the rows are being built, and a row holds their result as text.
    // dekodery then just compares two strings, so one test body serves functions with different
    // return types.
    void dekodery_data()
    {
        QTest::addColumn<QString>("wynik");
        QTest::addColumn<QString>("oczekiwany");
        const QByteArray cyfry = CyfryNaBajty("12345");
        // The last digit of an odd-length text becomes the high half of a byte padded with 0: 12,
        // 34, 50.
        QTest::newRow("CyfryNaBajty odd length") << QString(cyfry.toHex()) << "123450";
        // The pairs are 12, A4, 56 and a lone 7. The pair with a letter becomes 00 as a whole, and
        // the lone 7 becomes 70.
        QTest::newRow("CyfryNaBajty pair with a letter") << QString(CyfryNaBajty("12A4567").toHex()) << "12005670";
        // Each half byte is printed as a decimal number, so the A of A0 turns into "10" and the
        // text grows to seven characters.
        QTest::newRow("BajtyNaCyfry") << BajtyNaCyfry(QByteArray::fromHex("0019A0"), 0, 3) << "0019100";
        QTest::newRow("BajtyNaCyfry from 0xFF") << BajtyNaCyfry(QByteArray::fromHex("FF1234"), 0, 3) << "";
        // The low byte comes first: 0x0105 is 261, and in tenths 26.1.
        QTest::newRow("WartoscZeZnakiem positive") << QString::number(WartoscZeZnakiem(0x05, 0x01)) << "26.1";
        // Bit 7 of the high byte is a plain sign, not two's complement: 0x81 keeps the magnitude
        // 0x0105 and gives -26.1.
        QTest::newRow("WartoscZeZnakiem bit 7") << QString::number(WartoscZeZnakiem(0x05, 0x81)) << "-26.1";
        // Reading starts at offset 1 and takes year, month, day, hour and minute: 18 0C 1F 17 3B
        // is 24, 12, 31, 23, 59. The seconds are 0.
        QTest::newRow("DataZBajtow") << DataZBajtow(QByteArray::fromHex("00180C1F173B"), 1).toString(Qt::ISODate)
                                     << "2024-12-31T23:59:00";
        // 18 02 1E is 30 February 2024. A date that does not exist gives the start of 2000, not an
        // invalid QDateTime.
        QTest::newRow("DataZBajtow invalid")
            << DataZBajtow(QByteArray::fromHex("18021E0A0000"), 0).toString(Qt::ISODate) << "2000-01-01T00:00:00";
        // Bits are counted from the top of a word whose high byte comes first. 0xB6C1 begins 101
        // 10110, so skipping 3 and taking 5 gives 10110, which is 22.
        QTest::newRow("PoleBitowe") << QString::number(PoleBitowe(QByteArray::fromHex("B6C1"), 0, 3, 5)) << "22";
        QTest::newRow("PoleBitowe whole word")
            << QString::number(PoleBitowe(QByteArray::fromHex("B6C1"), 0, 0, 16)) << "46785";
        // Control codes are dropped from the text. The literal is split because a hex escape takes
        // in all hex digits after it, so "\x01B" would be read as one escape.
        QTest::newRow("BajtyNaTekst") << BajtyNaTekst(QByteArray("A\x01"
                                                                 "B\x1F"
                                                                 "C"),
                                                      0, 5, text::CodePage::Windows1251)
                                      << "ABC";
        QTest::newRow("BajtyNaTekst Windows-1251")
            << BajtyNaTekst(QByteArray::fromHex("caeeebe1e0f1e000"), 0, 8, text::CodePage::Windows1251)
            << QStringLiteral("Колбаса");
    }
    void dekodery()
    {
        QFETCH(QString, wynik);
        QFETCH(QString, oczekiwany);
        QCOMPARE(wynik, oczekiwany);
    }

    void listaIdentyfikatorow()
    {
        // Area from the byte before the mask: alarm, mask, count 2, two identifiers, count 1, one.
        QByteArray obszar = QByteArray::fromHex("0003"
                                                "02");
        obszar += QByteArray::fromHex("1122334455667788") + QByteArray::fromHex("0000000000000099");
        obszar += QByteArray::fromHex("01") + QByteArray::fromHex("FF00000000000000");
        QString pierwsza, druga;
        // The count byte lies at pozycja + 2, behind the alarm and the mask on the first call. A
        // call moves pozycja by 1 + 8 * count: two identifiers take it from 0 to 17, so the next
        // count is read at index 19. One more identifier takes it to 26, even though its text
        // comes out empty.
        int pozycja = 0;
        CzytajListeIdentyfikatorow(pierwsza, pozycja, obszar);
        QCOMPARE(pierwsza, QString("11223344556677880000000000000099"));
        QCOMPARE(pozycja, 17);
        CzytajListeIdentyfikatorow(druga, pozycja, obszar);
        QCOMPARE(druga, QString());  // an identifier starting 0xFF is empty
        QCOMPARE(pozycja, 26);
    }

    void kev120ZSymulatora()
    {
        auto& s = terminal().state();
        s.clock.set(QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6)));
        // Channels travel in tenths, so 723 reads as 72.3 and -15 as -1.5. Humidity on this
        // terminal is in whole units, unlike the autoclave's.
        s.channel1 = 723;
        s.channel2 = -15;
        s.humidity = 88;
        s.writePage = 300;
        s.readPage = 290;
        s.operatorCode = "1234567890123456";
        s.state = 1;
        s.alarm = 4;
        vyx::TDaneBiezace d;
        d.TypUrzadzenia = "kev120";
        QCOMPARE(CzytajBiezaceKev120(*kom_, 1, kTerminal, 9600, d), 0);
        QCOMPARE(d.TypUrzadzenia, QString());  // the record is cleared first
        QCOMPARE(d.CzasSterownika, text::toDelphiDate(QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6))));
        QCOMPARE(d.Kanaly[0], 72.3f);
        QCOMPARE(d.Kanaly[1], -1.5f);
        QCOMPARE(d.Wilgotnosc, 88.0f);
        QCOMPARE(d.AdresOstatniejStrony, 300);
        QCOMPARE(d.AdresPoprzedniejStrony, 290);
        QCOMPARE(d.Operator, QString("1234567890123456"));
        QVERIFY(d.Pracuje);
        // The stored state is translated: the KEV-120's 1 becomes Stan 10 with the working flag
        // set. In the rav120 test the state 2 comes through as 2.
        QCOMPARE(d.Stan, 10);
        QVERIFY(d.Alarm);
        QCOMPARE(d.NumerAlarmu, 4);
        // The request: address, 'F', 0, length 7, CRC; then the 150 ms around the send.
        QCOMPARE(zapytania(), QList<QByteArray>{bus::buildFrame(kTerminal, 'F', 0)});
    }

    // The autoclave: humidity in tenths over 16 bits, a third channel, never an alarm.
    void rav120()
    {
        bus_.addDevice(4, sim::createPersonality("rav120"));
        auto& s = terminal(4).state();
        // 655 does not fit in one byte, so the 65.5 expected below needs both bytes of the field.
        s.humidity = 655;
        s.channel3 = 1234;
        s.state = 2;
        // The two halves of the number differ, so swapped bytes would show in the result.
        s.writePage = 0x1234;
        s.readPage = 0x1200;
        s.operatorCode = "0000000000000042";
        vyx::TDaneBiezace d;
        QCOMPARE(CzytajBiezaceRav120(*kom_, 1, 4, 9600, d), 0);
        QCOMPARE(d.Wilgotnosc, 65.5f);
        QCOMPARE(d.Kanaly[2], 123.4f);
        QCOMPARE(d.Stan, 2);
        QVERIFY(!d.Pracuje);
        QCOMPARE(d.AdresOstatniejStrony, 0x1234);
        QCOMPARE(d.AdresPoprzedniejStrony, 0x1200);
        QCOMPARE(d.Operator, QString("0000000000000042"));

        // A byte at the KEV-120's alarm place is no alarm here.
        QByteArray dane(31, '\0');
        // dane starts at frame byte 5, so frame byte 34 is dane[29]. The 31 bytes reach frame byte
        // 35 and thus cover both places set here.
        dane[34 - 5] = 9;
        dane[30 - 5] = 9;
        vyx::TDaneBiezace r;
        DekodujBiezaceTerminala(ramkaTerminala(dane), UkladTerminala::Rav120, r);
        QVERIFY(!r.Alarm);
        QCOMPARE(r.NumerAlarmu, 0);
    }

    // The FYN-120: plate from bytes 13-14, core from the last two data bytes.
    void fyn120_data()
    {
        QTest::addColumn<int>("maska");
        QTest::newRow("no lists") << 0;
        // With lists in the reply the data grows and the core value, being last, moves with it.
        // Both rows expect the same two temperatures, so a decoder reading the core at a fixed
        // place would fail here.
        QTest::newRow("two lists") << 0x03;
    }
    void fyn120()
    {
        QFETCH(int, maska);
        bus_.addDevice(5, sim::createPersonality("fyn120"));
        auto& s = terminal(5).state();
        s.plate = 1501;
        s.channel2 = -253;
        s.mask = maska;
        s.lists[0] = QStringList{"1111111111111111", "2222222222222222"};
        s.lists[1] = QStringList{"3333333333333333"};
        vyx::TDaneBiezace d;
        QCOMPARE(CzytajBiezaceFyn120(*kom_, 1, 5, 9600, d), 0);
        // The plate has its own slot, Kanaly[10], and the core goes to Kanaly[1].
        QCOMPARE(d.Kanaly[10], 150.1f);
        QCOMPARE(d.Kanaly[1], -25.3f);
    }

    void listyWedlugMaski_data()
    {
        QTest::addColumn<int>("maska");
        QTest::addColumn<QStringList>("identyfikatory");
        const QStringList lista1{"1111111111111111", "2222222222222222"};
        const QStringList lista2{"3333333333333333"};
        QTest::newRow("mask 0") << 0 << QStringList{"", "", "", "", "", "", "", ""};
        // 0x05 sets bits 0 and 2. A list lands in the slot of its own bit and unset bits leave an
        // empty slot, so the second list sent ends up at index 2. Identifiers within a list are
        // joined without a separator.
        QTest::newRow("mask 0x05") << 0x05 << QStringList{lista1.join(""), "", lista2.join(""), "", "", "", "", ""};
    }
    void listyWedlugMaski()
    {
        QFETCH(int, maska);
        QFETCH(QStringList, identyfikatory);
        auto& s = terminal().state();
        s.mask = maska;
        // The simulator sends the lists of the set bits in order: list 1 for bit 0, list 3 for bit 2.
        s.lists[0] = QStringList{"1111111111111111", "2222222222222222"};
        s.lists[2] = QStringList{"3333333333333333"};
        vyx::TDaneBiezace d;
        QCOMPARE(CzytajBiezaceKev120(*kom_, 1, kTerminal, 9600, d), 0);
        QCOMPARE(d.WybraneId, quint8(maska));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(d.Identyfikatory[size_t(i)], identyfikatory[i]);
    }

    void tksProtokol0()
    {
        vyx::TDaneBiezace d;
        d.Kanaly[0] = 7;
        // Protocol 0 ends with 200 before anything is written to the port, yet the record is still
        // cleared.
        QCOMPARE(CzytajBiezaceTKS(*kom_, 1, kTks, 9600, 0, 500, "tks2100", d), 200);
        QCOMPARE(d.Kanaly[0], 0.0f);
        QVERIFY(port_->written().isEmpty());
    }

    void tksStan_data()
    {
        QTest::addColumn<int>("b0");
        QTest::addColumn<int>("stan");
        QTest::addColumn<bool>("pracuje");
        // In these rows the working flag is true where bit 1 is set and bit 0 is clear, as in 0x06
        // and 0x02; 0x03 has both bits and is not working. Stan 11 covers the manual state and
        // also 0x02 and 0x03, so it does not tell by itself whether the cycle runs.
        QTest::newRow("0x14 auto-start") << 0x14 << 1 << false;
        QTest::newRow("0x0C manual") << 0x0C << 11 << false;
        QTest::newRow("0x06 pause") << 0x06 << 2 << true;
        QTest::newRow("0x01 stop") << 0x01 << 0 << false;
        QTest::newRow("0x02") << 0x02 << 11 << true;
        QTest::newRow("0x03") << 0x03 << 11 << false;
    }
    void tksStan()
    {
        QFETCH(int, b0);
        tks().setByte(0, b0);
        vyx::TDaneBiezace d;
        QCOMPARE(CzytajBiezaceTKS(*kom_, 1, kTks, 9600, 1, 500, "tks2100", d), 0);
        QTEST(d.Stan, "stan");
        QTEST(d.Pracuje, "pracuje");
    }

    // The TKS 026 counts the cycle down, the others up.
    void tksCzasCyklu_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("czasCyklu");
        QTest::addColumn<int>("numerCyklu");
        // The buffer holds 2 and 30 as the set time and 1 and 10 as the counted time: 150 - 70
        // leaves 80. The other types that keep times report the 70 directly.
        QTest::newRow("tks026 remaining") << "tks026" << (2 * 60 + 30) - (1 * 60 + 10) << 5;
        QTest::newRow("tks2100 elapsed") << "tks2100" << 1 * 60 + 10 << 5;
        // Byte 9 holds 4. Most rows expect 5 because the cycle is numbered from 1, while tks150
        // reports the byte as it is.
        QTest::newRow("tks150 elapsed, cycle from 0") << "tks150" << 1 * 60 + 10 << 4;
        QTest::newRow("tks3021 keeps no times") << "tks3021" << 0 << 5;
    }
    void tksCzasCyklu()
    {
        QFETCH(QString, typ);
        QByteArray b(256, '\0');
        b[26] = 1;
        b[27] = 10;
        b[10] = 2;
        b[11] = 30;
        b[9] = 4;
        b[18] = 6;
        vyx::TDaneBiezace d;
        DekodujBiezaceTks(b, typ, 1, d);
        QTEST(d.CzasCyklu, "czasCyklu");
        QTEST(d.NumerCyklu, "numerCyklu");
        if (typ == "tks026") {
            QCOMPARE(d.CzasZadany, 150);
            QCOMPARE(d.CzasCykluGodziny, 1);
        }
    }

    void tksPrzekazniki_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("b40");
        QTest::addColumn<int>("b41");
        QTest::addColumn<int>("b42");
        QTest::addColumn<uint>("przekazniki");
        // tks150: relays 0-2 = b40 bits 0-2, 3 = b41 bit 0, 4 = b40 bit 3, 5 = b40 bit 7,
        // 6 = b40 bit 4, 7 = b40 bit 5, 8 = b41 bit 1, 9 = b40 bit 6, 10 = b41 bit 2, 11 = b41 bit 3.
        QTest::newRow("tks150 b40 bit 7") << "tks150" << 0x80 << 0 << 0 << 0x20u;
        QTest::newRow("tks150 b40 bit 6") << "tks150" << 0x40 << 0 << 0 << 0x200u;
        // The four bits scatter to relays 3, 8, 10 and 11, which are the values 0x8, 0x100, 0x400
        // and 0x800.
        QTest::newRow("tks150 b41 bits 0-3") << "tks150" << 0 << 0x0F << 0 << (0x8u | 0x100u | 0x400u | 0x800u);
        // The type passed is tks106n, which shares the tks150 layout. 0x1F sets relays 0 to 2
        // (0x7), then bit 3 gives relay 4 (0x10) and bit 4 gives relay 6 (0x40).
        QTest::newRow("tks150 b40 low bits") << "tks106n" << 0x1F << 0 << 0 << (0x7u | 0x10u | 0x40u);
        // Byte 40 is the lowest: 01, 02, 03 make 0x030201.
        QTest::newRow("tks2100 three bytes") << "tks2100" << 0x01 << 0x02 << 0x03 << 0x030201u;
        // Bit 7 of 0x8F does not reach the result.
        QTest::newRow("tks051n") << "tks051n" << 0x8F << 0 << 0 << 0x0Fu;
        // Byte 41 is full of ones but ignored for this type, while bit 7 of byte 40 is kept.
        QTest::newRow("tks026 one byte") << "tks026" << 0x81 << 0xFF << 0 << 0x81u;
        QTest::newRow("another code: none") << "licz--" << 0xFF << 0xFF << 0xFF << 0u;
    }
    void tksPrzekazniki()
    {
        QFETCH(QString, typ);
        QFETCH(int, b40);
        QFETCH(int, b41);
        QFETCH(int, b42);
        QByteArray b(256, '\0');
        b[40] = char(b40);
        b[41] = char(b41);
        b[42] = char(b42);
        vyx::TDaneBiezace d;
        DekodujBiezaceTks(b, typ, 1, d);
        QTEST(d.Przekazniki, "przekazniki");
    }

    // The TKS 700S: channel 2 from b30 whole, working only in state 3; under either code.
    void tk700sab_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::newRow("catalogue code") << "tk700sab";
        // The code is also recognised inside a longer text, so the comparison must not demand
        // equality.
        QTest::newRow("identification text") << "TYP: tk700sab";
    }
    void tk700sab()
    {
        QFETCH(QString, typ);
        QByteArray b(256, '\0');
        // A whole number here, not tenths: 87 reads as 87.0.
        b[30] = 87;
        b[32] = 0x10;  // what other types read as channel 2
        b[0] = 3;
        b[9] = 4;
        vyx::TDaneBiezace d;
        DekodujBiezaceTks(b, typ, 1, d);
        QCOMPARE(d.Kanaly[1], 87.0f);
        QVERIFY(d.Pracuje);
        // Byte 9 is taken as it stands, without the 1 that most other types add.
        QCOMPARE(d.NumerCyklu, 4);
        // The same record is decoded again with just the state changed. It held a true working
        // flag, so this also shows that the flag is overwritten.
        b[0] = 2;
        DekodujBiezaceTks(b, typ, 1, d);
        QVERIFY(!d.Pracuje);
    }

    void tksZegarIWersja()
    {
        tks().state().clock.set(QDateTime(QDate(2024, 11, 12), QTime(13, 14, 15)));
        // Low byte first with the sign in the top bit: 0x812C is minus 0x012C, which is -300 in
        // tenths.
        tks().setByte(28, 0x2C);
        tks().setByte(29, 0x81);  // -30.0
        // The page addresses also come low byte first: 34 12 is 0x1234, and 10 02 below is 0x0210.
        tks().setByte(78, 0x34);
        tks().setByte(79, 0x12);
        tks().setByte(80, 0x10);
        tks().setByte(81, 0x02);
        tks().setByte(91, 3);
        tks().setByte(92, 7);
        // Bytes 70 to 77 hold one digit each. The 12 at position 3 is no digit and comes out as 0,
        // hence "01204567".
        for (int i = 0; i < 8; ++i)
            tks().setByte(70 + i, i == 3 ? 12 : i);
        vyx::TDaneBiezace d;
        QCOMPARE(CzytajBiezaceTKS(*kom_, 1, kTks, 9600, 1, 500, "tks2100", d), 0);
        QCOMPARE(d.CzasSterownika, text::toDelphiDate(QDateTime(QDate(2024, 11, 12), QTime(13, 14, 15))));
        QCOMPARE(d.Kanaly[0], -30.0f);
        QCOMPARE(d.AdresOstatniejStrony, 0x1234);
        QCOMPARE(d.AdresPoprzedniejStrony, 0x0210);
        // The minor number is padded to two digits, so 3 and 7 give 3.07. The leading space
        // belongs to the text.
        QCOMPARE(d.WersjaOprogramowania, QString(" версия : 3.07"));
        QCOMPARE(d.KodCyfrowy, QString("01204567"));
    }

    void zegarTerminalaPracuje_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("stan");
        QTest::addColumn<bool>("pracuje");
        QTest::newRow("rav120 running") << "rav120" << 1 << true;
        QTest::newRow("rav120 stopped") << "rav120" << 0 << false;
        QTest::newRow("kev120 running") << "kev120" << 1 << true;
    }
    // The working flag comes from each terminal's own state byte.
    void zegarTerminalaPracuje()
    {
        QFETCH(QString, typ);
        QFETCH(int, stan);
        bus_.addDevice(4, sim::createPersonality(typ));
        terminal(4).state().state = stan;
        terminal(4).state().clock.set(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
        QDateTime czas;
        int wynik = -1;
        // Starts as true so that the stopped row can pass just when the call really writes the
        // flag. wynik starts at -1 for the same reason.
        bool pracuje = true;
        CzytajCzasSterownika(*kom_, 1, 4, 9600, 1, 400, typ, czas, wynik, pracuje);
        QCOMPARE(wynik, 0);
        QTEST(pracuje, "pracuje");
        QCOMPARE(czas, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    }

    void zegarTks_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("protokol");
        QTest::addColumn<int>("b0");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<bool>("pracuje");
        QTest::addColumn<bool>("czasJest");
        QTest::newRow("tks2100 stopped") << "tks2100" << 1 << 0x00 << 0 << false << true;
        QTest::newRow("tks2100 running") << "tks2100" << 1 << 0x02 << 0 << true << true;
        QTest::newRow("vuv2348 always working") << "vuv2348" << 1 << 0x00 << 0 << true << true;
        // The refusal leaves czas invalid, and pracuje comes back true, the value it starts with
        // below. A caller has to look at wynik first.
        QTest::newRow("protocol 0") << "tks2100" << 0 << 0x00 << 200 << true << false;
        // The result is 0 although no time was decoded, so success alone does not mean that czas
        // is valid.
        QTest::newRow("a code without clock") << "licz--" << 1 << 0x00 << 0 << true << false;
    }
    void zegarTks()
    {
        QFETCH(QString, typ);
        QFETCH(int, protokol);
        QFETCH(int, b0);
        QFETCH(bool, czasJest);
        // Replaces the device from init with one of the row's type. The "licz--" row runs against
        // a tks2100, since what it checks is the code passed to the reader.
        bus_.addDevice(kTks, sim::createPersonality(typ == "licz--" ? "tks2100" : typ));
        const QDateTime t(QDate(2023, 4, 5), QTime(6, 7, 8));
        tks().state().clock.set(t);
        // For vuv2348 byte 0 stays as the personality has it, so the b0 column has no effect in
        // that row.
        if (typ != "vuv2348")
            tks().setByte(0, b0);
        QDateTime czas;
        int wynik = -1;
        bool pracuje = true;
        CzytajCzasSterownika(*kom_, 1, kTks, 9600, protokol, 400, typ, czas, wynik, pracuje);
        QTEST(wynik, "wynik");
        QTEST(pracuje, "pracuje");
        QCOMPARE(czas.isValid(), czasJest);
        if (czasJest)
            QCOMPARE(czas, t);
        // The shorter read still covers the clock: 96 registers are bytes 0 to 191, and the clock
        // lies around bytes 85 to 90. The request goes out for "licz--" too, whose reply then
        // yields no time.
        if (protokol == 1) {
            // 96 registers from 512.
            QCOMPARE(zapytania().value(0), zCrc(QByteArray::fromHex("070402000060")));
        } else {
            QVERIFY(port_->written().isEmpty());
        }
    }

    // A clock write: 'G' 6 to a terminal, MODBUS 'A' to a TKS controller; before 2000 the
    // year goes as 0.
    void zapisZegara_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("adres");
        QTest::addColumn<QDateTime>("czas");
        QTest::addColumn<QByteArray>("ramka");
        const QDateTime t2024(QDate(2024, 3, 5), QTime(14, 7, 9));
        const QDateTime t1999(QDate(1999, 12, 31), QTime(23, 59, 58));
        // 47 is 'G' and 000D is the full length of 13: five of head, six of data, two of CRC. The
        // data is 24, 3, 5 and 14, 7, 9.
        QTest::newRow("terminal") << "kev120" << int(kTerminal) << t2024
                                  << zCrc(QByteArray::fromHex("034706000D"
                                                              "180305"
                                                              "0E0709"));
        QTest::newRow("terminal 1999") << "kev120" << int(kTerminal) << t1999
                                       << zCrc(QByteArray::fromHex("034706000D"
                                                                   "000C1F"
                                                                   "173B3A"));
        // The MODBUS form has no length field: address, 41 for 'A', the six clock bytes and the
        // CRC.
        QTest::newRow("tks 1999") << "tks2100" << int(kTks) << t1999
                                  << zCrc(QByteArray::fromHex("0741"
                                                              "000C1F"
                                                              "173B3A"));
    }
    void zapisZegara()
    {
        QFETCH(QString, typ);
        QFETCH(int, adres);
        QFETCH(QDateTime, czas);
        QFETCH(QByteArray, ramka);
        int wynik = -1;
        terminal().state().clock.set(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));  // stopped: keeps the time written
        ZapiszCzasSterownika(*kom_, 1, adres, czas, typ, 1, 0, 9600, wynik);
        QCOMPARE(wynik, 0);
        QCOMPARE(zapytania(), QList<QByteArray>{ramka});
        // A year sent as 0 cannot read back as 1999, so the stored time is compared just for the
        // row from 2024, which is a terminal row.
        if (czas.date().year() >= 2000)
            QCOMPARE(terminal().state().clock.now(), czas);
    }

    void zapisZegaraTksProtokol0()
    {
        int wynik = -1;
        // Any time will do here, as nothing is sent: the result is 200 and the controller counts
        // no clock write.
        ZapiszCzasSterownika(*kom_, 1, kTks, QDateTime::currentDateTime(), "tks2100", 0, 0, 9600, wynik);
        QCOMPARE(wynik, 200);
        QVERIFY(port_->written().isEmpty());
        QCOMPARE(tks().clockWrites(), 0);
    }

    // The terminal commands: the PC read pointer and the clearing of the registrations.
    void komendyTerminala()
    {
        {
            // The commands below take neither a port number nor a rate, so the port is set
            // beforehand. The lock covers just this block and is released before they use kom_.
            auto blokada = kom_->zablokujPort();
            UstawPortCPL(kom_->ComPort1(), 1, 9600);
        }
        QCOMPARE(ZapiszWskaznikTerminala(*kom_, kTerminal, 0x0123), 0);
        QCOMPARE(terminal().state().readPage, 0x0123);
        // 44 is 'D' with 02 after it, and 000A is the length of 10: five of head, three of data,
        // two of CRC. The pointer goes high byte first, unlike the page addresses in a TKS reply.
        QCOMPARE(zapytania().value(0),
                 zCrc(QByteArray::fromHex("034402000A"
                                          "012301")));
        QCOMPARE(KasujRejestracjeTerminala(*kom_, kTerminal), 0);
        QCOMPARE(terminal().clears(), 1);
        // The rule is set for 'D', so the 320 below also shows that clearing is sent under the
        // same letter as the pointer write.
        blad(kTerminal, sim::FaultKind::OtherAddress, 'D');
        QCOMPARE(KasujRejestracjeTerminala(*kom_, kTerminal), 320);
    }
};

// Provides a main without a GUI application, so the tests run without a display. The moc file
// below is included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestModbus)
#include "tst_modbus.moc"
