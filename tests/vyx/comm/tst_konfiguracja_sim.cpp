/*
 * Runs the configuration commands of two controllers against simulated devices on an in-memory bus
 * and checks result codes, decoded values and the frames on the line. The bus and the manual clock
 * last for the whole class, while init() replaces the devices and the communication object before
 * each test. A test fills a device's sections, arms a fault if it needs one, calls a command, then
 * reads the bus journal or the clock's list of waits. Transfers through the communication module
 * go by przezModul(), which pairs a posting call with a collecting one.
 */
#include <QtTest>

#include "UrzadzenieSim.h"
#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/TksPersonality.h"
#include "vyx/comm/commands/CzekajNaGotowosc.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyProgramu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/comm/commands/ProgramTks.h"
#include "vyx/comm/link/TFkomunikacja.h"

using Wait = platform::ManualTiming::Wait;
using namespace vyx;

// The configuration transfers against the simulated controllers: a TKS 2100's
// program list, an HLS controller's washing programs, operator list, process names,
// alarm definitions, menu descriptor and SETUP fetch, on the direct link and
// through the communication module.
class TestKonfiguracjaSim : public QObject {
    Q_OBJECT

    static constexpr std::uint8_t kHls = 1;
    static constexpr std::uint8_t kTks = 7;

    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;

    static TParamTrans com1()
    {
        TParamTrans p;
        p.port = 1;
        p.predkosc = 6;
        return p;
    }
    sim::HlsPersonality& hls() { return urzadzenieSim<sim::HlsPersonality>(bus_, kHls); }
    sim::TksPersonality& tks() { return urzadzenieSim<sim::TksPersonality>(bus_, kTks); }
    // Arms a fault for requests with this letter and sub-command at one address. The tests leave
    // ile at -1 for a fault that stays; ile of 1 spoils one request and lets the retry through.
    void blad(std::uint8_t adres, int litera, int pod, sim::FaultKind rodzaj = sim::FaultKind::Silent, int ile = -1,
              const QByteArray& bajty = {})
    {
        sim::FaultRule r;
        r.kind = rodzaj;
        r.letter = litera;
        r.subCommand = pod;
        r.times = ile;
        r.bytes = bajty;
        bus_.addFault(adres, r);
    }
    // The requests seen, each as its letter, sub-command and byte 4 ("C09/1").
    QStringList ramkiTks() const
    {
        QStringList l;
        for (const auto& e : bus_.journal().entries())
            l << QStringLiteral("%1%2/%3")
                     .arg(QChar(e.request.at(1)))
                     .arg(bus::getU8(e.request, 2), 2, 16, QChar('0'))
                     .arg(bus::getU8(e.request, 4));
        return l;
    }
    // The inner blocks handed to the controller (directly or to its module) with this letter and id.
    QList<QByteArray> bloki(char litera, int id) const
    {
        QList<QByteArray> l;
        for (const auto& e : bus_.journal().entries()) {
            const QByteArray& z = e.request;
            // Two carriers take an inner block to the controller: F08 on the direct link and G09
            // through the module.
            const bool nosnik = (z.at(1) == 'F' && z.at(2) == 0x08) || (z.at(1) == 'G' && z.at(2) == 0x09);
            // The carrier has 5 bytes before the block and 2 CRC bytes after it, so a 13-byte
            // request holds a 6-byte block.
            const QByteArray blok = z.mid(5, z.size() - 7);
            if (nosnik && blok.size() >= 4 && blok.at(0) == litera && bus::getU8(blok, 1) == id)
                l << blok;
        }
        return l;
    }
    static ModuleConversationOptions rozmowa()
    {
        ModuleConversationOptions o;
        o.limitMs = 5000;
        return o;
    }
    // Runs one exchange through the module: post hands over the request, odbierz collects the
    // answer, and both return a result code. The result is 0 when the whole conversation went
    // well.
    int przezModul(const std::function<int()>& post, const std::function<int()>& odbierz)
    {
        return moduleConversation(*kom_, kHls, com1(), post, odbierz, rozmowa());
    }
    static TksProgram programTks(const QByteArray& nazwa)
    {
        TksProgram p;
        p.nazwa = nazwa;
        for (int s = 0; s < 20; ++s) {
            auto& k = p.kroki[std::size_t(s)];
            // The words 0x1200 + s and 0xBE00 + s have unlike high and low bytes, which shows up a
            // wrong byte order, and the second is above 32767, so it would turn negative if read
            // as signed 16 bits. The last three fields do not travel in the frames.
            k = {s % 4, s + 1, 200 + s, 0x1200 + s, 0xBE00 + s, 7, s * 3, 0, 0, 0};
        }
        // Step 6 gets kind 3 and step 7 kind 0 in place of 1 and 2. The round trip looks at these
        // two bytes in the device, where 3 is shifted for program 55 and 0 is not.
        p.kroki[5][0] = 3;
        p.kroki[6][0] = 0;
        return p;
    }
    static setup::TProgramProj programMycia()
    {
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 4;
        p.name = "PROGRAM-MYCIA-DLUGI";
        for (int s = 0; s < 51; ++s) {
            auto& k = p.steps[s];
            k.hours = s + 1;
            k.minutes = 59 - s;
            k.chamberTemp = 100 * s - 700;
            k.coreTemp = s;
            k.humidity = 90;
            k.delta = 2;
            k.onOffDelta = 3;
            k.hiddenValue = 4;
            k.processNumber = s % 6;
            k.workTime = quint16(1000 + s);
            k.pauseTime = quint16(40000 + s);
        }
        p.steps[10].chamberTemp = -5;
        return p;
    }

private slots:
    void init()
    {
        bus_.journal().clear();
        for (std::uint8_t a : {kHls, kTks})
            bus_.removeDevice(a);
        bus_.addDevice(kHls, sim::createPersonality("hls2000"));
        bus_.addDevice(kTks, sim::createPersonality("tks2100"));
        // A hook left by programTksPowtarzaCalaSekwencje() refers to locals of a call that has
        // ended, so it must go before the clock is waited on again.
        zegar_.onWait = nullptr;
        zegar_.clearWaits();
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        // With this pause at 0 the list of waits holds just the command's own pauses, as
        // programTksTamIZPowrotem() and restartBezposredni() expect.
        kom_->setPauzaPrzedTransakcja(0);
    }

    // Up in three frames (two for program 55), down in two (one for 55), 200 ms apart;
    // the name travels as characters minus 32, filled with '_' and read back as blanks.
    void programTksTamIZPowrotem_data()
    {
        QTest::addColumn<int>("numer");
        QTest::addColumn<QStringList>("wyslane");
        QTest::addColumn<QStringList>("czytane");
        QTest::addColumn<QByteArray>("nazwaWUrzadzeniu");
        QTest::addColumn<QByteArray>("nazwaPrzeczytana");
        QTest::addColumn<int>("bajtK0Rowne3");
        // 'A' is 0x41 and travels as 0x21, 'B' as 0x22; the filler '_' is 0x5F and travels as
        // 0x3F, 14 times to make up 16 bytes.
        QByteArray ab = QByteArray("\x21\x22") + QByteArray(14, char('_' - 32));
        QTest::newRow("program 3") << 3 << QStringList{"C09/0", "C09/1", "C08/0"} << QStringList{"F04/0", "F05/0"} << ab
                                   << QByteArray("AB              ") << 3;
        // Program 55 has no name frame: the device keeps 16 zero bytes, the reader leaves the
        // caller's name alone, and kind 3 travels as 3 + 12 = 15.
        QTest::newRow("program 55") << 55 << QStringList{"C09/0", "C09/1"} << QStringList{"F04/0"}
                                    << QByteArray(16, '\0') << QByteArray("unchanged") << 15;
    }
    // Uploads a program, inspects the bytes stored in the device, then reads it back into a record
    // prefilled with other values. The stored bytes are checked too because a mistake made alike
    // in sending and reading would cancel out in the round trip.
    void programTksTamIZPowrotem()
    {
        QFETCH(int, numer);
        QFETCH(QStringList, wyslane);
        QFETCH(QStringList, czytane);
        QFETCH(QByteArray, nazwaWUrzadzeniu);
        QFETCH(QByteArray, nazwaPrzeczytana);
        QFETCH(int, bajtK0Rowne3);

        const TksProgram p = programTks("AB");
        QCOMPARE(WyslijProgramSterownika(*kom_, p, numer, kTks, com1()), 0);
        QCOMPARE(ramkiTks(), wyslane);
        QList<int> pauzy;
        for (const Wait& w : zegar_.waits())
            pauzy << w.ms;
        QCOMPARE(pauzy, QList<int>(wyslane.size() - 1, 200));

        const sim::TksPersonality::StoredProgram w = tks().program(numer);
        QCOMPARE(w.name, nazwaWUrzadzeniu);
        // Step 6: k1 6, k2 205, k3 0x1205 and k4 0xBE05 low byte first, k5 7, k6 15, the step byte, filler.
        QCOMPARE(w.steps.mid(50, 10),
                 QByteArray::fromHex("06CD051205BE070F") + char(bajtK0Rowne3) + QByteArray::fromHex("DE"));
        QCOMPARE(quint8(w.steps.at(60 + 8)), quint8(0));  // k0 of 0 stays 0, also for 55

        bus_.journal().clear();
        TksProgram r;
        r.nazwa = "unchanged";
        // The -1 values must be overwritten by the read, while 71, 72 and 73 stand in fields that
        // no frame carries and must survive it.
        for (auto& k : r.kroki)
            k = {-1, -1, -1, -1, -1, -1, -1, 71, 72, 73};
        QCOMPARE(CzytajProgramSterownika(*kom_, r, numer, kTks, com1()), 0);
        QCOMPARE(ramkiTks(), czytane);
        QCOMPARE(r.nazwa, nazwaPrzeczytana);
        for (int s = 0; s < 20; ++s) {
            // The uploaded program has 0 in fields 7 to 9, so the expected step takes the reader's
            // prefilled values there. For program 55 the kind must come back as 3, with the 12
            // taken off again.
            auto oczekiwany = p.kroki[std::size_t(s)];
            oczekiwany[7] = 71;
            oczekiwany[8] = 72;
            oczekiwany[9] = 73;
            QCOMPARE(r.kroki[std::size_t(s)], oczekiwany);
        }
    }

    // A failed frame makes the retry send the whole sequence again from its first frame.
    void programTksPowtarzaCalaSekwencje_data()
    {
        QTest::addColumn<bool>("wysylanie");
        QTest::addColumn<int>("litera");
        QTest::addColumn<int>("pod");
        QTest::addColumn<QStringList>("ramki");
        // The fault rule is set by letter and sub-command, not by byte 4, so it cannot tell C09/0
        // from C09/1; the moment of arming picks the second.
        QTest::newRow("second steps frame")
            << true << int('C') << 0x09 << QStringList{"C09/0", "C09/1", "C09/0", "C09/1", "C08/0"};
        QTest::newRow("name frame") << true << int('C') << 0x08
                                    << QStringList{"C09/0", "C09/1", "C08/0", "C09/0", "C09/1", "C08/0"};
        QTest::newRow("name read") << false << int('F') << 0x05 << QStringList{"F04/0", "F05/0", "F04/0", "F05/0"};
    }
    void programTksPowtarzaCalaSekwencje()
    {
        QFETCH(bool, wysylanie);
        QFETCH(int, litera);
        QFETCH(int, pod);
        QFETCH(QStringList, ramki);
        // The fault is armed during the pause after the first frame, so that frame went well.
        bool uzbrojony = false;
        // The clock calls this hook on a wait made inside the command under test, which lets the
        // fault appear between two frames. The flag keeps the 200 ms pauses of the repeated
        // sequence from arming it a second time.
        zegar_.onWait = [&](const Wait& w) {
            if (!uzbrojony && w.ms == 200) {
                uzbrojony = true;
                blad(kTks, litera, pod, sim::FaultKind::Silent, 1);
            }
        };
        TksProgram p = programTks("RETRY");
        if (wysylanie) {
            QCOMPARE(WyslijProgramSterownika(*kom_, p, 9, kTks, com1()), 0);
            QCOMPARE(tks().program(9).name.left(2), QByteArray("\x32\x25"));  // 'R' and 'E' minus 32
        } else {
            QCOMPARE(CzytajProgramSterownika(*kom_, p, 9, kTks, com1()), 0);
        }
        QCOMPARE(ramkiTks(), ramki);
        // Counts the 100 ms wait that goes with a retry and leaves out the 200 ms pauses between
        // frames, so 1 means a single retry.
        int ponowienia = 0;
        for (const Wait& w : zegar_.waits())
            ponowienia += w.kind == Wait::Exact && w.ms == 100;
        QCOMPARE(ponowienia, 1);
    }

    // Every value of the steps frames is checked against the byte or word it travels in, the
    // step kind included: a value that fits reads back as itself; one that does not refuses
    // the whole upload, the bad step in the second frame too, with nothing on the line, and
    // the fault names the program, the step and the grid's column (field k + 1).
    void programTksPozaLinia_data()
    {
        QTest::addColumn<int>("numer");
        QTest::addColumn<int>("krok");
        QTest::addColumn<int>("pole");
        QTest::addColumn<int>("wartosc");
        QTest::addColumn<bool>("przechodzi");
        QTest::addColumn<int>("maksimum");
        QTest::newRow("kind 300") << 3 << 4 << 0 << 300 << false << 255;
        QTest::newRow("kind 300, second frame") << 3 << 14 << 0 << 300 << false << 255;
        QTest::newRow("kind -1") << 3 << 4 << 0 << -1 << false << 255;
        QTest::newRow("kind 255") << 3 << 4 << 0 << 255 << true << 255;
        // The kind is sent with 12 added here, so 243 gives 255, the most a byte holds, and 244
        // would give 256.
        QTest::newRow("program 55, kind 243") << 55 << 4 << 0 << 243 << true << 243;
        QTest::newRow("program 55, kind 244") << 55 << 4 << 0 << 244 << false << 243;
        QTest::newRow("hours 256") << 3 << 20 << 1 << 256 << false << 255;
        QTest::newRow("chamber 65535") << 3 << 1 << 3 << 65535 << true << 65535;
        QTest::newRow("core 65536") << 3 << 1 << 4 << 65536 << false << 65535;
        QTest::newRow("delta 256") << 3 << 9 << 6 << 256 << false << 255;
    }
    // Puts one value into an otherwise valid program. A refused value must give a single fault and
    // an unused line; an accepted one goes through upload and read back.
    void programTksPozaLinia()
    {
        QFETCH(int, numer);
        QFETCH(int, krok);
        QFETCH(int, pole);
        QFETCH(int, wartosc);
        QFETCH(bool, przechodzi);
        QFETCH(int, maksimum);
        TksProgram p = programTks("EDGE");
        p.kroki[std::size_t(krok - 1)][std::size_t(pole)] = wartosc;
        const setup::wire::Faults bledy = ProgramTksPozaLinia(p, numer);
        if (!przechodzi) {
            QCOMPARE(bledy.size(), 1);
            QCOMPARE(bledy[0].record, numer);
            QCOMPARE(bledy[0].step, krok);
            QCOMPARE(bledy[0].field.id, pole + 1);
            QCOMPARE(bledy[0].value, qint64(wartosc));
            QCOMPARE(bledy[0].range.minimum, qint64(0));
            QCOMPARE(bledy[0].range.maximum, qint64(maksimum));
            QCOMPARE(WyslijProgramSterownika(*kom_, p, numer, kTks, com1()), setup::wire::kRefused);
            // An empty journal shows that the refusal came before the first frame, so the device
            // is not left with half a program.
            QVERIFY(bus_.journal().entries().empty());
            return;
        }
        QVERIFY(bledy.isEmpty());
        QCOMPARE(WyslijProgramSterownika(*kom_, p, numer, kTks, com1()), 0);
        TksProgram r;
        QCOMPARE(CzytajProgramSterownika(*kom_, r, numer, kTks, com1()), 0);
        QCOMPARE(r.kroki[std::size_t(krok - 1)][std::size_t(pole)], wartosc);
    }

    // Reading page 2 of 3 answered with page 1: 7, the record as it was.
    void programMyciaInnaStrona_data()
    {
        QTest::addColumn<bool>("modul");
        QTest::newRow("direct") << false;
        QTest::newRow("module") << true;
    }
    void programMyciaInnaStrona()
    {
        QFETCH(bool, modul);
        hls().setModuleMode(modul);
        hls().sections().programBlocks = 3;
        hls().sections().programs[3].name = "STORED";
        setup::TProgramProj r = programMycia();
        const QByteArray przed = r.pack();
        if (modul) {
            // The module still holds its answer for page 1 when page 2 is collected.
            setup::TProgramProj strona1 = r;
            QCOMPARE(przezModul([&] { return ModulCzytajProgram(*kom_, 3, 1, kHls, com1()); },
                                [&] { return ModulOdbierzProgram(*kom_, strona1, 1, kHls, com1(), 3); }),
                     0);
            QCOMPARE(strona1.name, QByteArray("STORED"));
            // Nothing was posted for page 2 here: the collection alone meets the old answer and
            // returns 7.
            QCOMPARE(ModulOdbierzProgram(*kom_, r, 2, kHls, com1(), 3), 7);
        } else {
            QCOMPARE(CzytajKomProgram(*kom_, r, 3, 1, kHls, com1(), 3), 0);
            // A real reply from the journal is replayed, so what is wrong with it is the page it
            // belongs to.
            const QByteArray strona1 = bus_.journal().entries().back().reply;
            // Reading page 1 wrote into r, so it is built afresh to match the snapshot in przed.
            r = programMycia();
            blad(kHls, 'F', 0x08, sim::FaultKind::Replace, -1, strona1);
            QCOMPARE(CzytajKomProgram(*kom_, r, 3, 2, kHls, com1(), 3), 7);
        }
        QCOMPARE(r.pack(), przed);
    }

    // Process names (also those of the washing processes) on both links: part p gives
    // the processes 8p + 1 .. 8p + 8.
    void procesyNazwy_data()
    {
        QTest::addColumn<bool>("modul");
        QTest::addColumn<bool>("mycie");
        QTest::newRow("direct") << false << false;
        QTest::newRow("direct, washing") << false << true;
        QTest::newRow("module") << true << false;
        QTest::newRow("module, washing") << true << true;
    }
    void procesyNazwy()
    {
        QFETCH(bool, modul);
        QFETCH(bool, mycie);
        // The washing processes live in a list of their own; filling just the chosen one, with its
        // own name prefix, shows up a read from the wrong list.
        auto& lista = mycie ? hls().sections().washingProcesses : hls().sections().processes;
        for (int i = 0; i < 32; ++i) {
            lista[std::size_t(i)].name = QByteArray(mycie ? "MYC" : "PROC") + QByteArray::number(i + 1);
            lista[std::size_t(i)].endCondition = i;
            lista[std::size_t(i)].relays = 1u << (i % 32);
        }
        // Process 18 gets a name with a zero byte inside and zeros up to 14 bytes; the decoder
        // must drop the zeros and join the rest to ABCD.
        lista[17].name = QByteArray("AB\0CD", 5).leftJustified(14, '\0');
        hls().setModuleMode(modul);
        // Starts with three records, so the final size of 8 must come from the command: highest
        // index 7, plus one.
        std::vector<setup::TProcesProj> p(3);
        // Part 2 covers processes 17 to 24. Through the module, the part and the choice of list go
        // with the posting call, and the collecting call gets the highest index.
        const int wynik = modul ? przezModul([&] { return ModulCzytajProcesyNazwy(*kom_, 2, mycie, kHls, com1()); },
                                             [&] { return ModulOdbierzProcesyNazwy(*kom_, p, 7, kHls, com1()); })
                                : CzytajProcesyNazwy(*kom_, p, 7, mycie, 2, kHls, com1());
        QCOMPARE(wynik, 0);
        QCOMPARE(bloki('F', mycie ? 0x10 : 0x0D).size(), 1);
        QCOMPARE(p.size(), std::size_t(8));
        for (int i = 0; i < 8; ++i) {
            const auto& r = p[std::size_t(i)];
            QCOMPARE(r.number, 17 + i);
            QCOMPARE(r.endCondition, 16 + i);
            for (int j = 0; j < 32; ++j)
                QCOMPARE(bool(r.relays[std::size_t(j)]), j == 16 + i);
            if (i != 1)
                QCOMPARE(r.name.trimmed(), QByteArray(mycie ? "MYC" : "PROC") + QByteArray::number(17 + i));
        }
        QCOMPARE(p[1].name, QByteArray("ABCD"));
    }

    // The direct read checks the part byte of the answer: another part gives 7 and
    // leaves the n + 1 records cleared.
    void procesyInnaCzesc()
    {
        hls().setModuleMode(false);
        hls().sections().processes[8].name = "PROC9";
        std::vector<setup::TProcesProj> p;
        QCOMPARE(CzytajProcesyNazwy(*kom_, p, 7, false, 1, kHls, com1()), 0);
        QCOMPARE(p[0].number, 9);
        blad(kHls, 'F', 0x08, sim::FaultKind::Replace, -1, bus_.journal().entries().back().reply);
        // The highest index is now 9, so the vector must grow from 8 to 10 records, all cleared,
        // when the answer for part 1 is turned down.
        QCOMPARE(CzytajProcesyNazwy(*kom_, p, 9, false, 2, kHls, com1()), 7);
        QCOMPARE(p.size(), std::size_t(10));
        for (const auto& r : p) {
            QCOMPARE(r.number, 0);
            QVERIFY(r.name.isEmpty());
        }
    }

    // Alarm definitions on both links: block 1 gives alarms 13..24.
    void alarmy_data()
    {
        QTest::addColumn<bool>("modul");
        QTest::newRow("direct") << false;
        QTest::newRow("module") << true;
    }
    void alarmy()
    {
        QFETCH(bool, modul);
        // Fills two blocks of 12, so that block 1 must skip the first: it begins at index 12,
        // which is alarm 13 with delay 1012.
        for (int i = 0; i < 24; ++i) {
            auto& a = hls().sections().alarms[std::size_t(i)];
            a.name = "ALARM" + QByteArray::number(i + 1);
            a.delay = 1000 + i;
            a.status = i;
            a.logic = 100 + i;
            a.relays = 0x80000001u;
        }
        hls().setModuleMode(modul);
        std::vector<setup::TAlarmProj> a;
        const int wynik = modul ? przezModul([&] { return ModulCzytajAlarmy(*kom_, 1, kHls, com1()); },
                                             [&] { return ModulOdbierzAlarmy(*kom_, a, 11, kHls, com1()); })
                                : CzytajAlarmy(*kom_, a, 11, 1, kHls, com1());
        QCOMPARE(wynik, 0);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(a[std::size_t(i)].number, 13 + i);
            QCOMPARE(a[std::size_t(i)].message.trimmed(), "ALARM" + QByteArray::number(13 + i));
            QCOMPARE(a[std::size_t(i)].delay, 1012 + i);
            QCOMPARE(a[std::size_t(i)].status, 12 + i);
            QCOMPARE(a[std::size_t(i)].relayLogic, 112 + i);
            QVERIFY(a[std::size_t(i)].relays[0] && a[std::size_t(i)].relays[31] && !a[std::size_t(i)].relays[1]);
        }
    }

    void infoMenu()
    {
        // The size comes high byte first, 01 23 giving 0x0123, and the four language bytes follow
        // in order.
        hls().setMenuInfo(QByteArray::fromHex("012311021211"));
        InfoMenu m;
        QCOMPARE(przezModul([&] { return ModulCzytajInfoMenu(*kom_, kHls, com1()); },
                            [&] { return ModulOdbierzInfoMenu(*kom_, m, kHls, com1()); }),
                 0);
        QCOMPARE(m.rozmiar, 0x0123);
        QCOMPARE(m.jezyki, (std::array<int, 4>{0x11, 0x02, 0x12, 0x11}));
        QCOMPARE(bloki('D', 0x20).size(), 1);
    }

    void setupBezposrednio()
    {
        hls().setModuleMode(false);
        for (int k = 0; k <= 100; ++k)
            hls().sections().setup[std::size_t(k)] = k * 3 - 150;
        TablicaSetup t;
        // Filled with 1 so that the 0 expected in the last entry is one the read put there.
        t.fill(1);
        QCOMPARE(CzytajKomSetup(*kom_, t, kHls, com1()), 0);
        for (int k = 0; k < 100; ++k)
            QCOMPARE(t[std::size_t(k)], k * 3 - 150);
        // Index 100 must be 0 and not the device's 150: the read takes over 100 values, indices 0
        // to 99.
        QCOMPARE(t[100], 0);
    }

    // The restart is one request and one 100 ms wait; the simulated state going from 1 to 0 shows
    // that the device acted on it.
    void restartBezposredni()
    {
        hls().setModuleMode(false);
        hls().setState(1);
        QCOMPARE(ResetujSterownik(*kom_, kHls, com1()), 0);
        QCOMPARE(hls().restartCount(), 1);
        QCOMPARE(hls().state().state1, 0);
        QCOMPARE(bus_.journal().count(), 1);
        QCOMPARE(zegar_.waits().size(), 1);
        QCOMPARE(zegar_.waits().first().ms, 100);
    }

    // The SETUP fetch through the module: the 5 s panel wait runs on the bus master's
    // clock, so a panel that never answers costs no real time.
    void czekajNaGotowosc_data()
    {
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<bool>("gotowy");
        QTest::newRow("ready") << "ready" << true;
        QTest::newRow("never ready") << "silent" << false;
        QTest::newRow("post not acknowledged") << "post" << false;
        QTest::newRow("collect fails") << "collect" << false;
    }
    // Runs the wait for the panel in four cases. Success must fill the table without a message; a
    // failure must give false and one message.
    void czekajNaGotowosc()
    {
        QFETCH(QString, przypadek);
        QFETCH(bool, gotowy);
        hls().sections().setup[0] = 12;
        hls().sections().setup[99] = -99;
        // The silent case acts on the simulated panel, the post case leaves G09 without a reply,
        // and the collect case damages the CRC of the replies to F09.
        if (przypadek == "silent")
            hls().state().panelSilent = true;
        else if (przypadek == "post")
            blad(kHls, 'G', 0x09);
        else if (przypadek == "collect")
            blad(kHls, 'F', 0x09, sim::FaultKind::BadCrc);
        ui::ScriptedPrompt prompt;
        TablicaSetup t{};
        const qint64 poczatek = zegar_.nowMs();
        QCOMPARE(CzekajNaGotowosc(*kom_, t, kHls, com1(), prompt), gotowy);
        // For the silent panel this must be at least 5100 and below 5150: a 100 ms wait, the 5000
        // ms limit and less than 50 ms over.
        const qint64 trwalo = zegar_.nowMs() - poczatek;
        if (gotowy) {
            QVERIFY(prompt.calls().isEmpty());
            QCOMPARE(t[0], 12);
            QCOMPARE(t[99], -99);
            return;
        }
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls().first().kind, ui::ScriptedPrompt::Kind::OwnMessage);
        QCOMPARE(prompt.calls().first().text, QStringLiteral("Нет связи"));
        // The 5 s ran on the test's clock, which moves only by the waits made on it (a wait on the
        // real clock would leave it where it was).
        if (przypadek == "silent")
            QVERIFY2(trwalo >= 100 + 5000 && trwalo < 100 + 5000 + 50, qPrintable(QString::number(trwalo)));
    }
};

// The tests need no GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestKonfiguracjaSim)
#include "tst_konfiguracja_sim.moc"
