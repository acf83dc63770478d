/*
 * Runs the Qvex 700 commands over an in-memory port against a simulated controller at address 7. A
 * test sets the controller's state, calls a command through kom_, then checks the result code, the
 * decoded record or the frames that the bus journal kept. init puts a new controller and a new
 * link in place before each test and each data row, so state does not carry over. Some expected
 * bytes come from a Python script, so those tests need a working Python 3.
 */
#include <QtTest>

#include "UrzadzenieSim.h"
#include "common/platform/Timing.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyQvex700.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/ZegarSterownika.h"

using namespace vyx;

// The Qvex 700 commands against the simulated controller: programs, SETUP, names,
// the transmission password and the clock read, with the frames checked in the journal.
class TestKomendyQvex700 : public QObject {
    Q_OBJECT

    static constexpr std::uint8_t kAdres = 7;
    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;

    sim::Qvex700Personality& qvex() { return urzadzenieSim<sim::Qvex700Personality>(bus_, kAdres); }

    static vyx::TSterownikUstawienia ustawienia(int proby = 2)
    {
        vyx::TSterownikUstawienia u;
        u.COM = 1;
        u.BAUDRATE = 9600;
        u.ADDRESS485 = kAdres;
        u.LiczbaProb = proby;
        u.TimeoutOdczytu = 1000;
        return u;
    }
    static TParamTrans com1()
    {
        TParamTrans p;
        p.port = 1;
        p.predkosc = 6;
        return p;
    }
    // The journal's requests of one letter and sub-command, in order.
    QList<QByteArray> zapytania(char litera, int pod) const
    {
        // A request starts with address, letter and sub-command, so shorter ones are passed over.
        // Without the quint8 cast a sub-command such as 0x81 would be a negative number where char
        // is signed, and would not equal pod.
        QList<QByteArray> wynik;
        for (const auto& w : bus_.journal().entries())
            if (w.request.size() > 2 && w.request[1] == litera && quint8(w.request[2]) == pod)
                wynik << w.request;
        return wynik;
    }
    // Letters and sub-commands of the journal, as "S81 S0F ... S82".
    QString przebieg() const
    {
        // Sub-commands are padded to two hex digits: 15 becomes F, then 0F. Unlike zapytania there
        // is no length test, so a journal entry must hold at least three bytes.
        QStringList s;
        for (const auto& w : bus_.journal().entries())
            s << QString(QChar(w.request[1]))
                    + QString::number(quint8(w.request[2]), 16).toUpper().rightJustified(2, '0');
        return s.join(' ');
    }
    // Expected wire bytes from the independent Python fixture.
    static QByteArray zPythona(const QStringList& argumenty)
    {
        const helpers::HelperRun python = helpers::runPython(
            QStringList{helpers::testSourceDir() + QStringLiteral("/fixtures/qvex700_wire.py")} + argumenty);
        if (!python.ok) {
            qWarning("%s", qPrintable(python.failure));
            // An empty array stands for a failed script, so callers check the size before they
            // compare and report the script rather than the frame.
            return {};
        }
        return QByteArray::fromHex(python.output.trimmed());
    }
    static vyx::TProgramQvex700 program50Krokow(const QString& nazwa)
    {
        vyx::TProgramQvex700 p;
        p.nazwa = nazwa;
        for (int i = 0; i < vyx::TProgramQvex700::kLiczbaKrokow; ++i) {
            // The formulas make neighbouring steps differ, so a shifted or swapped step shows up.
            // Step index 3 gets 23 in ai1_1, 109 in ai1_3, -15 in delta, 3 h 21 min and extras 30,
            // -31, 32 and so on, which also covers negative values.
            vyx::TKrokQvex700& k = p.kroki[static_cast<size_t>(i)];
            k.nazwa_kroku = i % 7;
            k.ai1_1 = 20 + i;
            k.ai1_3 = 100 + 3 * i;
            k.wilgotnosc = 40 + i;
            k.delta = -i * 5;
            k.godziny = i % 24;
            k.minuty = (i * 7) % 60;
            for (int n = 0; n < 8; ++n)
                k.dodatki[static_cast<size_t>(n)] = (n % 2 ? -1 : 1) * (i * 10 + n);
        }
        p.kroki[0].godziny = 2;
        p.kroki[0].minuty = 30;
        p.kroki[0].ai1_1 = 85;
        return p;
    }

private slots:
    void init()
    {
        bus_.journal().clear();
        bus_.removeDevice(kAdres);
        // A new personality resets what tests change in its state, such as refusePart and
        // password, and the counters of sessions and accepted passwords.
        bus_.addDevice(kAdres, sim::createPersonality("qvex700"));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
    }

    void fabrykaZnaQvex700()
    {
        QVERIFY(sim::personalityFamilies().contains("qvex700"));
        QCOMPARE(sim::createPersonality("qvex700")->family(), QString("qvex700"));
    }

    void programTamIZPowrotem()
    {
        const QString nazwa = QString::fromUtf8("Копчение");  // 8 characters
        vyx::TProgramQvex700 p = program50Krokow(nazwa);
        QCOMPARE(WyslijProgramQVEX700(*kom_, p, 3, ustawienia(), false, false), 0);
        // One session wraps the whole program: S81 opens it, five S0F parts carry the record and
        // S82 closes it.
        QCOMPARE(przebieg(), QString("S81 S0F S0F S0F S0F S0F S82"));

        const QList<QByteArray> czesci = zapytania('S', 0x0F);
        QCOMPARE(czesci.size(), 5);
        const QByteArray dane0 = czesci[0].mid(5, 412);
        // 5 bytes of header, 412 of data and 2 of checksum make 419, and the length field holds
        // that whole sum, 0x01A3, high byte first.
        QCOMPARE(czesci[0].size(), 419);
        QCOMPARE(czesci[0].mid(3, 2), QByteArray::fromHex("01A3"));
        QCOMPARE(dane0.left(2), QByteArray::fromHex("0300"));
        // 8 UTF-16LE characters and seven 0x0000 pairs, as Python's utf-16-le gives them.
        const QByteArray nazwaPython = zPythona({"name", nazwa});
        QVERIFY2(!nazwaPython.isEmpty(), "python3 fixture failed");
        QCOMPARE(nazwaPython.size(), 30);
        QCOMPARE(dane0.mid(4, 30), nazwaPython);
        QCOMPARE(dane0.mid(4 + 16, 14), QByteArray(14, '\0'));
        // Step 1: 2 h 30 min and step field 2 of 85.
        QCOMPARE(dane0.mid(52 + 1, 2), QByteArray::fromHex("9600"));
        // In tenths the 85 becomes 850, which is 0x0352 and goes out low byte first as 52 03; the
        // time above is 2 * 60 + 30 = 150 minutes, 0x96.
        QCOMPARE(dane0.mid(52 + 3, 2), QByteArray::fromHex("5203"));
        QCOMPARE(qvex().sessionsOpened(), 1);
        QCOMPARE(qvex().sessionsClosed(), 1);
        QCOMPARE(qvex().state().programs.at(3).name, nazwa);

        bus_.journal().clear();
        vyx::TProgramQvex700 r;
        r.kroki[60].ai1_1 = 5;  // the read clears the whole record
        // The last argument picks the letter: true reads with H, while false in
        // odczytPrzerwanyZostawiaCzesciDoBledu reads with R. The H read sends no session frames.
        QCOMPARE(PobierzProgramQVEX700(*kom_, 3, r, ustawienia(), true), 0);
        QCOMPARE(przebieg(), QString("H0F H0F H0F H0F H0F"));
        QCOMPARE(r.nazwa, nazwa);
        QCOMPARE(r.nr_prog, 3);
        for (int i = 0; i < vyx::TProgramQvex700::kLiczbaKrokow; ++i)
            QCOMPARE(r.kroki[static_cast<size_t>(i)], p.kroki[static_cast<size_t>(i)]);
        // Step 60 lies beyond kLiczbaKrokow, so no part carries it and the 5 set above can vanish
        // only through the clearing.
        QCOMPARE(r.kroki[60], vyx::TKrokQvex700{});
    }

    void odczytPrzerwanyZostawiaCzesciDoBledu()
    {
        qvex().state().programs[2] = {};
        qvex().state().programs[2].name = "ABC";
        qvex().state().programs[2].steps[0].fields[1] = 70;
        sim::FaultRule r;
        r.kind = sim::FaultKind::Silent;
        r.letter = 'R';
        r.subCommand = 0x0F;
        bus_.addFault(kAdres, r);
        vyx::TProgramQvex700 p;
        p.nazwa = "old";
        // Result 8 goes with a controller that gives no answer. Each of the three tries stops at
        // its first silent part, which makes 3 requests and not 15.
        QCOMPARE(PobierzProgramQVEX700(*kom_, 2, p, ustawienia(3), false), 8);
        QCOMPARE(zapytania('R', 0x0F).size(), 3);  // the record's tries, one part each
        QCOMPARE(p, vyx::TProgramQvex700{});
    }

    void zapisZNieprzyjetaCzescia_data()
    {
        QTest::addColumn<bool>("bezSesji");
        QTest::addColumn<QString>("jednaProba");
        QTest::newRow("sessions") << false << "S81 S0F S0F S0F S0F S82";
        QTest::newRow("no sessions") << true << "S0F S0F S0F S0F";
    }
    void zapisZNieprzyjetaCzescia()
    {
        QFETCH(bool, bezSesji);
        QFETCH(QString, jednaProba);
        // Parts are counted from 0, so refusing part 3 lets four parts go out and keeps the fifth
        // from being sent.
        qvex().state().refusePart = 3;
        vyx::TProgramQvex700 p = program50Krokow("X");
        // The sequence runs three times although ustawienia() sets LiczbaProb to 2, so this count
        // does not follow that setting.
        QCOMPARE(WyslijProgramQVEX700(*kom_, p, 1, ustawienia(), bezSesji, false), kWynikCzescNiePrzyjeta);
        // Three times the whole sequence; the close follows the failed part each time.
        QCOMPARE(przebieg(), QStringList(3, jednaProba).join(' '));
    }

    void haslo_data()
    {
        QTest::addColumn<qint64>("haslo");
        QTest::newRow("1234") << qint64(1234);
        QTest::newRow("0x12345678") << qint64(0x12345678);
        QTest::newRow("-1") << qint64(-1);
        QTest::newRow("0") << qint64(0);
    }
    void haslo()
    {
        QFETCH(qint64, haslo);
        // The row value is wider than the password so that one column holds every case: -1 goes to
        // the command as a signed number and to the simulator as 0xFFFFFFFF.
        qvex().state().password = static_cast<std::uint32_t>(haslo);
        QCOMPARE(WyslijHasloTransmisji(*kom_, static_cast<std::int32_t>(haslo), ustawienia()), 0);
        const QList<QByteArray> z = zapytania('G', 0x12);
        QCOMPARE(z.size(), 1);
        // 5 header bytes, 2 data bytes and 2 checksum bytes give 9. The 32-bit password is thus
        // not sent as it stands; the fixture works out the two bytes expected.
        QCOMPARE(z[0].mid(3, 2), QByteArray::fromHex("0009"));
        const QByteArray oczekiwane = zPythona({"password", QString::number(haslo)});
        QVERIFY2(oczekiwane.size() == 2, "python3 fixture failed");
        QCOMPARE(z[0].mid(5, 2), oczekiwane);
        QCOMPARE(qvex().passwordsAccepted(), 1);
    }

    void hasloOdrzucone_data()
    {
        QTest::addColumn<int>("proby");
        QTest::newRow("2 tries") << 2;
        QTest::newRow("4 tries") << 4;
    }
    void hasloOdrzucone()
    {
        QFETCH(int, proby);
        qvex().state().password = 1111;
        // A refused password is sent again until LiczbaProb is used up, and the caller gets
        // kWynikZleHaslo.
        QCOMPARE(WyslijHasloTransmisji(*kom_, 2222, ustawienia(proby)), kWynikZleHaslo);
        QCOMPARE(zapytania('G', 0x12).size(), proby);
    }

    void bezProbNicNieWysyla_data()
    {
        QTest::addColumn<QString>("komenda");
        QTest::addColumn<int>("proby");
        for (const char* k : {"PobierzProgramQVEX700", "WyslijHasloTransmisji", "ZakonczTransmisje"}) {
            QTest::newRow(qPrintable(QString("%1 0").arg(k))) << QString(k) << 0;
            QTest::newRow(qPrintable(QString("%1 -1").arg(k))) << QString(k) << -1;
        }
    }
    void bezProbNicNieWysyla()
    {
        QFETCH(QString, komenda);
        QFETCH(int, proby);
        const vyx::TSterownikUstawienia u = ustawienia(proby);
        vyx::TProgramQvex700 p;
        int wynik = 0;
        // The last branch takes whatever name is left, so a new row needs its own branch here or
        // it would run ZakonczTransmisje.
        if (komenda == "PobierzProgramQVEX700")
            wynik = PobierzProgramQVEX700(*kom_, 0, p, u, false);
        else if (komenda == "WyslijHasloTransmisji")
            wynik = WyslijHasloTransmisji(*kom_, 0, u);
        else
            wynik = ZakonczTransmisje(*kom_, u);
        // Any non-zero code will do; the empty journal shows that the try count is looked at
        // before the first frame.
        QVERIFY(wynik != 0);
        QCOMPARE(bus_.journal().count(), 0);
    }

    // The read total time-out constant each procedure sets before its tries.
    void stalaOdczytu_data()
    {
        QTest::addColumn<QString>("komenda");
        QTest::addColumn<int>("ms");
        const int stand = PortOptions{}.timeoutStand;
        QTest::newRow("status") << "status" << 1800;
        QTest::newRow("setup") << "setup" << 1800;
        QTest::newRow("current") << "current" << stand;
        QTest::newRow("serial") << "serial" << stand;
        QTest::newRow("name") << "name" << stand;
        QTest::newRow("write") << "write" << stand;
        QTest::newRow("read") << "read" << 1000;
        QTest::newRow("end") << "end" << 1000;
    }
    void stalaOdczytu()
    {
        QFETCH(QString, komenda);
        // Starts from 1 ms, so the constant read at the end is one the command set and not one
        // left over from opening the port.
        kom_->UstawStalaOdczytu(1);
        bus::TOdczyty o;
        TSetupQvex700 setup;
        std::int32_t numer = 0;
        TNazwaProgramuQvex700 nazwa;
        vyx::TProgramQvex700 p;
        const auto u = ustawienia();
        int wynik = -1;
        if (komenda == "status")
            wynik = CzytajStatusQVEX700(*kom_, o, kAdres, com1());
        else if (komenda == "setup")
            wynik = CzytajKomSetupQvex700(*kom_, setup, u);
        else if (komenda == "current")
            wynik = CzytajBiezaceQVEX700(*kom_, o, kAdres, com1());
        else if (komenda == "serial")
            wynik = CzytajNumerSeryjnyQVEX700(*kom_, numer, kAdres, com1());
        else if (komenda == "name")
            wynik = CzytajNazweProgramuQVEX700(*kom_, 0, false, nazwa, false, u);
        else if (komenda == "write")
            wynik = WyslijProgramQVEX700(*kom_, p, 0, u, true, false);
        else if (komenda == "read")
            wynik = PobierzProgramQVEX700(*kom_, 0, p, u, false);
        else
            wynik = ZakonczTransmisje(*kom_, u);
        QCOMPARE(wynik, 0);
        QTEST(kom_->ComPort1().readTimeouts().constantMs, "ms");
    }

    void setupNumerINazwy()
    {
        auto& s = qvex().state();
        // Signs alternate and the added k makes the values easy to tell apart: k = 0 gives 1000, k
        // = 1 gives -2000 + 1 = -1999, k = 99 gives -100000 + 99 = -99901.
        for (int k = 0; k < 100; ++k)
            s.setup[static_cast<size_t>(k)] = (k + 1) * (k % 2 ? -1000 : 1000) + k;
        s.serial = 0x01020304;
        s.programs[4].name = "Parzenie szynki1";  // 16 characters: all of them come back
        s.programs[sim::Qvex700Personality::kWashingIndex].name = "Mycie";

        TSetupQvex700 setup;
        setup.fill(9);
        QCOMPARE(CzytajKomSetupQvex700(*kom_, setup, ustawienia()), 0);
        // The record is shifted by one against the controller: the 100 values land in setup[1] to
        // setup[100], and setup[0] is zeroed, not left at the 9 filled in.
        QCOMPARE(setup[0], 0);
        QCOMPARE(setup[1], 1000);
        QCOMPARE(setup[2], -1999);
        QCOMPARE(setup[100], -99901);

        std::int32_t numer = 0;
        QCOMPARE(CzytajNumerSeryjnyQVEX700(*kom_, numer, kAdres, com1()), 0);
        QCOMPARE(numer, 0x01020304);

        TNazwaProgramuQvex700 n;
        QCOMPARE(CzytajNazweProgramuQVEX700(*kom_, 4, false, n, false, ustawienia()), 0);
        // The request carries the index from 0, byte 04, while the record counts from 1 and so
        // says 5.
        QCOMPARE(n.numer, 5);
        QCOMPARE(n.nazwa, QString("Parzenie szynki1"));
        QCOMPARE(zapytania('R', 0x02).last().mid(5, 1), QByteArray::fromHex("04"));
        // With both flags true the request is H 0B and the name comes from kWashingIndex; the
        // program index 0 does not choose it.
        QCOMPARE(CzytajNazweProgramuQVEX700(*kom_, 0, true, n, true, ustawienia()), 0);
        QCOMPARE(n.nazwa, QString("Mycie"));
        QCOMPARE(zapytania('H', 0x0B).size(), 1);

        // A failed read leaves a cleared name record.
        bus_.removeDevice(kAdres);
        QCOMPARE(CzytajNazweProgramuQVEX700(*kom_, 4, false, n, false, ustawienia()), 8);
        QCOMPARE(n, TNazwaProgramuQvex700{});
    }

    void stronaLogu()
    {
        auto& log = qvex().state().log;
        for (int i = 0; i < 70; ++i)
            log.push_back(QByteArray(32, static_cast<char>(i)));
        QByteArray strona;
        int pierwszy = 0;
        // A page is 32 records of 32 bytes, and the read starts at the page that holds the wanted
        // record: 40 / 32 * 32 = 32, so records 32 to 63 come back.
        QCOMPARE(CzytajStroneQVEX700(*kom_, strona, 40, pierwszy, kAdres, com1()), 0);
        QCOMPARE(pierwszy, 32);
        QCOMPARE(strona.size(), 1024);
        QCOMPARE(strona.mid(0, 32), QByteArray(32, char(32)));
        QCOMPARE(strona.mid(31 * 32, 32), QByteArray(32, char(63)));
        QCOMPARE(CzytajStroneQVEX700(*kom_, strona, 64, pierwszy, kAdres, com1()), 0);
        QCOMPARE(strona.mid(5 * 32, 32), QByteArray(32, char(69)));
        QCOMPARE(strona.mid(6 * 32, 32), QByteArray(32, '\xFF'));  // not written yet
    }

    void zegarCzytany_data()
    {
        QTest::addColumn<int>("stan1");
        QTest::addColumn<bool>("pracuje");
        // && binds before ||, so states 3, 4, 5, 6 and 8 count as working and 0, 1, 2, 7 and 9 do
        // not.
        for (int s = 0; s <= 9; ++s)
            QTest::newRow(qPrintable(QString::number(s))) << s << (s >= 3 && s <= 6 || s == 8);
    }
    void zegarCzytany()
    {
        QFETCH(int, stan1);
        const QDateTime czasUrz(QDate(2024, 3, 5), QTime(14, 7, 9));
        qvex().state().clock.set(czasUrz);
        qvex().state().state1 = stan1;
        QDateTime czas;
        int wynik = -1;
        bool pracuje = false;
        CzytajCzasSterownika(*kom_, 1, kAdres, 9600, 1, 400, "qvex700", czas, wynik, pracuje);
        QCOMPARE(wynik, 0);
        QCOMPARE(czas, czasUrz);
        QTEST(pracuje, "pracuje");
        QCOMPARE(przebieg(), QString("F04 F01"));
    }

    void zegarBezStatusuPracuje()
    {
        // A controller that gives its clock but not its status counts as working.
        sim::FaultRule r;
        r.kind = sim::FaultKind::Silent;
        r.letter = 'F';
        r.subCommand = 0x01;
        bus_.addFault(kAdres, r);
        QDateTime czas;
        int wynik = -1;
        // Starts as false, so the true checked below has to come from the command, which reports
        // the failed status read in wynik as well.
        bool pracuje = false;
        CzytajCzasSterownika(*kom_, 1, kAdres, 9600, 1, 400, "qvex700", czas, wynik, pracuje);
        QVERIFY(wynik != 0);
        QCOMPARE(pracuje, true);
    }
};

QTEST_GUILESS_MAIN(TestKomendyQvex700)
#include "tst_komendy_qvex700.moc"
