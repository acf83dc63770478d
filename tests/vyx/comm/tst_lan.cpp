/*
 * Sends Qvex 700 commands over loopback sockets to a simulated LAN adapter, and lets the
 * dispatcher choose between that path and a simulated serial line. Each side has a bus and a
 * journal of its own, so a test can tell which path a command took. The adapter is started once
 * for the class; init() puts a device on both buses, empties the journals and makes a new serial
 * link. Tests set the device's state or add a fault, run a command, then compare the result code,
 * the decoded data or the journal. The LAN commands take the number of tries right after the
 * settings.
 */
#include <QtTest>

#include "UrzadzenieSim.h"
#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/platform/Timing.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "sim/TcpEndpoint.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/commands/KomendyQvex700Multi.h"
#include "vyx/comm/commands/OperacjeLan.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TFormLan.h"
#include "sim/LoopbackHost.h"

using namespace vyx;

// The LAN transport of the Qvex 700 against a simulated LAN adapter on loopback, and
// the serial-or-LAN dispatcher with a simulated serial line beside it.
class TestLan : public QObject {
    Q_OBJECT

    static constexpr std::uint32_t kNumer = 0x01020304;
    static inline const QString kAdresLan = loopbackHost(61);
    static inline const QString kAdresPusty = loopbackHost(62);  // nothing listens there
    static constexpr std::uint8_t kAdresRs = 5;

    sim::SimBus lanBus_;
    sim::SimBus liniaBus_;
    std::unique_ptr<sim::TcpEndpoint> adapter_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;
    // The LAN side runs on the real clock because its traffic goes through real sockets; the
    // serial side keeps to the manual clock above.
    TFormLan lan_{platform::Timing::real()};

    // LAN frames go to address 1 whatever ADDRESS485 says, so the device behind the adapter sits
    // there, while the serial one has address 5.
    sim::Qvex700Personality& qvexLan() { return urzadzenieSim<sim::Qvex700Personality>(lanBus_, 1); }
    sim::Qvex700Personality& qvexLinia() { return urzadzenieSim<sim::Qvex700Personality>(liniaBus_, kAdresRs); }

    // Settings that fit both paths, so that lanActive alone decides the dispatcher's route: 1 for
    // LAN, 0 for the serial line, 2 for neither.
    static vyx::TSterownikUstawienia ustawienia(int lanActive = 1)
    {
        vyx::TSterownikUstawienia u;
        u.COM = 1;
        u.BAUDRATE = 9600;
        u.ADDRESS485 = kAdresRs;
        u.LiczbaProb = 2;
        u.TimeoutOdczytu = 1000;
        u.NUMER_SERYJNY = static_cast<qint32>(kNumer);
        u.LAN_IP = kAdresLan;
        u.LAN_ACTIVE = lanActive;
        return u;
    }

    static int liczba(const sim::SimBus& bus, sim::JournalEntry::Kind rodzaj)
    {
        int n = 0;
        for (const auto& w : bus.journal().entries())
            n += w.kind == rodzaj;
        return n;
    }
    static QList<QByteArray> zapytania(const sim::SimBus& bus)
    {
        QList<QByteArray> z;
        for (const auto& w : bus.journal().entries())
            if (w.kind == sim::JournalEntry::Kind::Request)
                z << w.request;
        return z;
    }
    // The requests on the adapter's last connection: an operation tried again (its reply came
    // after the program's time-out, as a loaded machine can make it) goes on a new connection.
    static QList<QByteArray> zapytaniaOstatniegoPolaczenia(const sim::SimBus& bus)
    {
        QList<QByteArray> z;
        for (const auto& w : bus.journal().entries()) {
            // A new connection drops what came before it. A journal without connection entries,
            // such as the serial one, gives all its requests.
            if (w.kind == sim::JournalEntry::Kind::Connection)
                z.clear();
            else
                z << w.request;
        }
        return z;
    }
    // Letters and sub-commands of a journal's requests (on the adapter: of its last
    // connection), as "S81 S0F ... S82".
    static QString przebieg(const sim::SimBus& bus)
    {
        QStringList s;
        // The cast keeps 0x81 positive where char is signed, and the padding turns F into 0F.
        for (const QByteArray& r : zapytaniaOstatniegoPolaczenia(bus))
            s << QString(QChar(r[1])) + QString::number(quint8(r[2]), 16).toUpper().rightJustified(2, '0');
        return s.join(' ');
    }

private slots:
    void initTestCase()
    {
        adapter_ = std::make_unique<sim::TcpEndpoint>(lanBus_, kNumer, kAdresLan);
        QVERIFY2(adapter_->start(), qPrintable(adapter_->errorString()));
    }

    void init()
    {
        lanBus_.addDevice(1, sim::createPersonality("qvex700"));
        liniaBus_.addDevice(kAdresRs, sim::createPersonality("qvex700"));
        qvexLan().state().serial = kNumer;
        lanBus_.journal().clear();
        liniaBus_.journal().clear();
        // trzyProbyBezOdpowiedzi() leaves this switched on, and the one adapter serves the whole
        // class.
        adapter_->setCloseAtOnce(false);
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(liniaBus_), true,
                                               zegar_);
        kom_->setPauzaPrzedTransakcja(0);
    }

    // The request message, checked byte by byte: prefix low byte first, the frame to
    // address 1 with its length field, the CRC over the frame only.
    void komunikat()
    {
        const QByteArray k = KomunikatLan(kNumer, 'F', 0x05, QByteArray("\x01\x00", 2));
        // 13 bytes are 4 of prefix, 5 of header, 2 of data and 2 of CRC.
        QCOMPARE(k.size(), 13);
        QCOMPARE(k.left(4), QByteArray::fromHex("04030201"));
        // Address 1, letter F (0x46), sub-command 5, then the length high byte first: 9 counts
        // header, data and CRC but not the prefix.
        QCOMPARE(k.mid(4, 5), QByteArray::fromHex("0146050009"));
        QCOMPARE(k.mid(9, 2), QByteArray::fromHex("0100"));
        // Starts behind the prefix and takes header and data, 5 + 2 bytes; the last check shows
        // that counting the prefix in gives another value.
        const std::uint16_t crc = bus::crc16(reinterpret_cast<const std::uint8_t*>(k.constData()) + 4, 7);
        QCOMPARE(bus::getU16Le(k, 11), crc);
        QVERIFY(bus::crc16(reinterpret_cast<const std::uint8_t*>(k.constData()), 11) != crc);
    }

    // The adapter passes on exactly the frame behind the prefix.
    void ramkaNaLinii()
    {
        QString typ;
        QCOMPARE(lan_.CzytajTypSterownika(ustawienia(), 2, typ), 0);
        QCOMPARE(typ, QString("qvex700"));
        const auto z = zapytaniaOstatniegoPolaczenia(lanBus_);
        QCOMPARE(z.size(), 1);
        QCOMPARE(z.first(), KomunikatLan(kNumer, 'F', 0x07).mid(4));
    }

    // Three tries, each on a connection of its own, 200 ms (and the 100 ms before the
    // connection) apart; an adapter that is not there gives 200 too.
    void trzyProbyBezOdpowiedzi()
    {
        // The adapter now drops a connection as soon as it has it, so the journal holds
        // connections and no requests.
        adapter_->setCloseAtOnce(true);
        QString typ;
        QCOMPARE(lan_.CzytajTypSterownika(ustawienia(), 3, typ), 200);
        const auto wpisy = lanBus_.journal().entries();
        QCOMPARE(wpisy.size(), size_t(3));
        for (size_t i = 0; i < wpisy.size(); ++i) {
            QCOMPARE(wpisy[i].kind, sim::JournalEntry::Kind::Connection);
            // Just a lower bound is checked, since a busy machine can stretch real waits.
            if (i > 0)
                QVERIFY2(wpisy[i].elapsedMs - wpisy[i - 1].elapsedMs >= 200,
                         qPrintable(QString::number(wpisy[i].elapsedMs - wpisy[i - 1].elapsedMs)));
        }
        vyx::TSterownikUstawienia u = ustawienia();
        u.LAN_IP = kAdresPusty;
        QCOMPARE(lan_.CzytajTypSterownika(u, 3, typ), 200);
        // The type name is set although nothing answered, so a caller must go by the result code.
        QCOMPARE(typ, QString("qvex700"));
        QCOMPARE(lan_.CzytajTypSterownika(ustawienia(), 0, typ), 200);
    }

    // Another serial number: the adapter does not answer.
    void obcyNumerSeryjny()
    {
        vyx::TSterownikUstawienia u = ustawienia();
        // Differs from the adapter's number by 1. The request still reaches the journal after its
        // connection, marked as finding no device.
        u.NUMER_SERYJNY = 0x01020305;
        QString typ;
        QCOMPARE(lan_.CzytajTypSterownika(u, 1, typ), 200);
        const auto wpisy = lanBus_.journal().entries();
        QCOMPARE(wpisy.size(), size_t(2));
        QCOMPARE(wpisy[1].deviceFound, false);
        QVERIFY(wpisy[1].reply.isEmpty());
    }

    void typ_data()
    {
        QTest::addColumn<QByteArray>("odpowiedz");
        QTest::addColumn<int>("wynik");
        // The reply is judged by its length: 11 bytes pass whatever they hold, 10 do not.
        QTest::newRow("11 bytes of anything") << QByteArray(11, '\x77') << 0;
        QTest::newRow("10 bytes") << QByteArray(10, '\x77') << 200;
    }
    void typ()
    {
        QFETCH(QByteArray, odpowiedz);
        sim::FaultRule r;
        r.letter = 'F';
        r.subCommand = 0x07;
        r.kind = sim::FaultKind::Replace;
        r.bytes = odpowiedz;
        lanBus_.addFault(1, r);
        // Starts as something else, to show that the name is filled in after the short reply too.
        QString typ = "x";
        QTEST(lan_.CzytajTypSterownika(ustawienia(), 1, typ), "wynik");
        QCOMPARE(typ, QString("qvex700"));
    }

    void strona_data()
    {
        QTest::addColumn<int>("blad");  // -1 none, else the fault kind
        QTest::addColumn<int>("wynik");
        QTest::newRow("whole page") << -1 << 0;
        QTest::newRow("short page") << int(sim::FaultKind::Short) << 200;
        QTest::newRow("page with 2 bytes more") << int(sim::FaultKind::Long) << 200;
        QTest::newRow("no page") << int(sim::FaultKind::Silent) << 200;
    }
    // Record address 45 lies in block 1: records 32 to 63.
    void strona()
    {
        QFETCH(int, blad);
        QFETCH(int, wynik);
        auto& log = qvexLan().state().log;
        // The 64 records fill two blocks, and a record's 32 bytes repeat its number, so a page
        // from the wrong place shows in the comparison.
        for (int n = 0; n < 64; ++n)
            log.push_back(QByteArray(32, static_cast<char>(n)));
        if (blad >= 0) {
            sim::FaultRule r;
            r.letter = 'F';
            r.subCommand = 0x05;
            r.kind = sim::FaultKind(blad);
            lanBus_.addFault(1, r);
        }
        // Old contents in both outputs show that a failure resets them, to an empty page and -1,
        // and does not leave the values from before.
        QByteArray strona("old");
        int pierwszy = 7;
        QCOMPARE(lan_.CzytajStrone(ustawienia(), 1, 45, strona, pierwszy), wynik);
        // 45 / 32 is 1, and the block number goes low byte first.
        QCOMPARE(zapytania(lanBus_).first().mid(5, 2), QByteArray("\x01\x00", 2));
        if (wynik == 0) {
            QCOMPARE(pierwszy, 32);
            QByteArray oczekiwana;
            for (int n = 32; n < 64; ++n)
                oczekiwana += QByteArray(32, static_cast<char>(n));
            QCOMPARE(strona, oczekiwana);
        } else {
            QCOMPARE(pierwszy, -1);
            QVERIFY(strona.isEmpty());
        }
    }

    // A part answered with 9 bytes: 337, and neither the remaining parts nor the close.
    void czescNiePrzyjeta()
    {
        // Two rules act in turn: the first lets two parts through unharmed, the second lengthens
        // the replies to those after. The third part is thus the one refused.
        sim::FaultRule dobre;
        dobre.letter = 'I';
        dobre.subCommand = 0x0F;
        dobre.kind = sim::FaultKind::None;
        dobre.times = 2;
        lanBus_.addFault(1, dobre);
        sim::FaultRule dluga = dobre;
        dluga.kind = sim::FaultKind::Long;
        dluga.times = -1;
        lanBus_.addFault(1, dluga);
        vyx::TProgramQvex700 p;
        p.nazwa = "WEDZENIE";
        QCOMPARE(lan_.WyslijProgramQVEX700(ustawienia(), 1, p, 3, false, true), 337);
        // I82 is missing, as the command gives up at the refused part, and the device counts no
        // closed session.
        QCOMPARE(przebieg(lanBus_), QString("I81 I0F I0F I0F"));
        QCOMPARE(qvexLan().sessionsClosed(), 0);
    }

    // A program sent and read back through the adapter; the end of transmission too.
    void programTamIZPowrotem()
    {
        vyx::TProgramQvex700 p;
        p.nazwa = "PIECZENIE";
        p.kroki[0].godziny = 2;
        p.kroki[0].minuty = 30;
        p.kroki[0].ai1_1 = 85;
        p.kroki[49].delta = -12;
        QCOMPARE(lan_.WyslijProgramQVEX700(ustawienia(), 3, p, 4, false, false), 0);
        // S81 opens, five S0F parts carry the program and S82 closes. With the last argument true,
        // as in czescNiePrzyjeta(), the frames go under the letter I.
        QCOMPARE(przebieg(lanBus_), QString("S81 S0F S0F S0F S0F S0F S82"));
        vyx::TProgramQvex700 z;
        QCOMPARE(lan_.PobierzProgramQVEX700(ustawienia(), 3, 4, z, false), 0);
        QCOMPARE(z.nazwa, QString("PIECZENIE"));
        QCOMPARE(z.nr_prog, 4);
        QCOMPARE(z.kroki[0], p.kroki[0]);
        QCOMPARE(z.kroki[49].delta, -12);
        QCOMPARE(lan_.ZakonczTransmisje(ustawienia(), 1), 0);
    }

    void haslo_data()
    {
        QTest::addColumn<quint32>("hasloUrzadzenia");
        QTest::addColumn<int>("wynik");
        QTest::newRow("accepted") << 1234u << 0;
        QTest::newRow("refused") << 999u << 11;
    }
    void haslo()
    {
        QFETCH(quint32, hasloUrzadzenia);
        qvexLan().state().password = hasloUrzadzenia;
        QTEST(lan_.WyslijHasloTransmisji(ustawienia(), 1, 1234), "wynik");
    }

    void setupINazwa()
    {
        // The device's 100 values arrive one index higher, with entry 0 at 0: value 99 is 1000 *
        // 99 - 7 = 98993 and lands in w[100].
        for (int k = 0; k < 100; ++k)
            qvexLan().state().setup[size_t(k)] = 1000 * k - 7;
        TSetupQvex700 w;
        QCOMPARE(lan_.CzytajKomSetupQvex700(ustawienia(), 3, w), 0);
        QCOMPARE(w[0], 0);
        QCOMPARE(w[1], -7);
        QCOMPARE(w[100], 98993);
        qvexLan().state().programs[kWashing].name = "MYCIE";
        TNazwaProgramuQvex700 n;
        QCOMPARE(lan_.CzytajNazweProgramuQVEX700(ustawienia(), 3, kWashing, true, true, n), 0);
        // The number reported counts from 1, the index passed in from 0.
        QCOMPARE(n.numer, kWashing + 1);
        QCOMPARE(n.nazwa, QString("MYCIE"));
    }

    // The same status bytes through the adapter and on the line.
    void statusLan()
    {
        // The payload starts at byte 5. The two decoders read four of the fields differently, and
        // the bytes chosen here make those results differ.
        QByteArray odp(171, '\0');
        odp[0] = 1;
        odp[5 + 0] = 0x10;
        odp[5 + 1] = 0x27;
        odp[5 + 3] = 0x01;
        odp[5 + 23] = 0x2C;
        odp[5 + 24] = 0x01;
        odp[5 + 29] = char(0xF6);
        odp[5 + 30] = char(0xFF);
        odp[5 + 92] = 0x45;
        odp[5 + 93] = 0x23;
        odp[5 + 94] = 0x01;
        odp[5 + 95] = 0x02;
        odp[5 + 96] = 5;
        odp[5 + 97] = 3;
        odp[5 + 98] = 24;
        bus::TOdczyty szer, lan;
        QVERIFY(DekodujStatusQVEX700(odp, szer));
        QVERIFY(DekodujStatusQVEX700Lan(odp, lan));
        // The line decoder adds the two bytes, 0x2C + 0x01 = 45; the LAN one joins them low byte
        // first to 0x012C = 300.
        QCOMPARE(szer.zadWilg, 45);
        QCOMPARE(lan.zadWilg, 300);
        QCOMPARE(szer.zadDelta, 50);  // (0xF6 + 0xFF) / 10 to the nearest
        // The bytes F6 FF joined to 0xFFF6 are -10 as a signed 16-bit number.
        QCOMPARE(lan.zadDelta, -10);
        // The bytes are 10 27 00 01, low byte first; the serial result lacks the fourth.
        QCOMPARE(szer.wersja, 10000);
        QCOMPARE(lan.wersja, 0x01002710);
        // Again the fourth byte makes the difference: 45 23 01 gives 0x012345, and the 02 behind
        // it adds the top byte on LAN.
        QCOMPARE(szer.AdresOstRej, 0x012345);
        QCOMPARE(lan.AdresOstRej, 0x02012345);
        // Everything else as on the line.
        lan.zadWilg = szer.zadWilg;
        lan.zadDelta = szer.zadDelta;
        lan.wersja = szer.wersja;
        lan.AdresOstRej = szer.AdresOstRej;
        QCOMPARE(lan.rok, 2024);
        // The four fields known to differ were copied over from the serial result, so equality now
        // covers the remaining ones.
        QVERIFY(lan == szer);
    }

    // Every dispatcher operation on each connection kind: the path it takes, the other
    // left untouched; neither for a kind that is not 0 or 1.
    void dyspozytor_data()
    {
        QTest::addColumn<QString>("operacja");
        QTest::addColumn<int>("lanActive");
        for (const char* op : {"status", "program", "password", "end", "send", "setup", "name"})
            for (int rodzaj : {0, 1, 2})
                QTest::newRow(qPrintable(QString("%1, LAN_ACTIVE %2").arg(op).arg(rodzaj))) << QString(op) << rodzaj;
    }
    void dyspozytor()
    {
        QFETCH(QString, operacja);
        QFETCH(int, lanActive);
        const vyx::TSterownikUstawienia u = ustawienia(lanActive);
        // Both devices get the password that is sent, so the operation is accepted on either path
        // and the journals show which one it took.
        qvexLan().state().password = 77;
        qvexLinia().state().password = 77;
        bus::TOdczyty o;
        vyx::TProgramQvex700 p;
        p.nr_prog = 2;
        TSetupQvex700 w;
        TNazwaProgramuQvex700 n;
        // No row expects 99, so an operation name that matches no branch fails.
        int wynik = 99;
        if (operacja == "status")
            wynik = CzytajStatusQVEX700Multi(*kom_, lan_, u, o);
        else if (operacja == "program")
            wynik = PobierzProgramQVEX700Multi(*kom_, lan_, u, 1, p, true);
        else if (operacja == "password")
            wynik = WyslijHasloTransmisjiMulti(*kom_, lan_, u, 77);
        else if (operacja == "end")
            wynik = ZakonczTransmisjeMulti(*kom_, lan_, u);
        else if (operacja == "send")
            wynik = WyslijProgramQVEX700Multi(*kom_, lan_, u, p, false, true);
        else if (operacja == "setup")
            wynik = CzytajKomSetupQvex700Multi(*kom_, lan_, u, w);
        else if (operacja == "name")
            wynik = CzytajNazweProgramuQVEX700Multi(*kom_, lan_, u, 0, false, true, n);
        QCOMPARE(wynik, lanActive == 2 ? -1 : 0);
        QCOMPARE(liniaBus_.journal().count() > 0, lanActive == 0);
        QCOMPARE(lanBus_.journal().count() > 0, lanActive == 1);
        const sim::SimBus& uzyta = lanActive == 1 ? lanBus_ : liniaBus_;
        if (operacja == "program" && lanActive != 2) {
            // Program number 1 is index 0 on either path.
            const auto z = zapytaniaOstatniegoPolaczenia(uzyta);
            // A read takes five H0F requests, with the program index as the first data byte,
            // behind the 5 header bytes.
            QCOMPARE(z.size(), 5);
            for (const QByteArray& r : z) {
                QCOMPARE(r.mid(1, 2), QByteArray("H\x0F", 2));
                QCOMPARE(int(r[5]), 0);
            }
        }
        if (operacja == "send" && lanActive != 2) {
            QCOMPARE(przebieg(uzyta), QString("I81 I0F I0F I0F I0F I0F I82"));
            // Entry 0 is the opening I81, so entry 1 is the first part; the upload carries nr_prog
            // 2 as it stands, with no 1 taken off.
            QCOMPARE(int(zapytania(uzyta).at(1).at(5)), 2);
        }
    }

private:
    static constexpr int kWashing = sim::Qvex700Personality::kWashingIndex;
};

QTEST_GUILESS_MAIN(TestLan)
#include "tst_lan.moc"
