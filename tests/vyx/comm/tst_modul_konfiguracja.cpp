/*
 * Compares built frames and blocks with expected bytes, and runs reads, module conversations and
 * the restart question against a simulated hls2000 at address 1. Requests go from kom_ through a
 * MemoryPort to bus_, whose journal keeps them for zapytania(); fault rules replace or damage the
 * answers. Time comes from a manual clock, so waiting limits are checked without real delays.
 * Before each test init() empties the journal and puts in a new device and a new kom_, while the
 * bus and the clock live on, so elapsed time has to be measured as a difference.
 */
#include <QtTest>

#include "UrzadzenieSim.h"
#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/text/CodePages.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyProgramu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/comm/commands/ProgramTks.h"
#include "vyx/comm/commands/PytajOReset.h"
#include "vyx/comm/link/TFkomunikacja.h"

using namespace vyx;

// The configuration blocks of the HLS family on both links, the washing-program
// and operator pages, the TKS 2100 program frames and the restart question.
class TestModulKonfiguracja : public QObject {
    Q_OBJECT

    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    // Declared after bus_ and zegar_, which it uses through references, so that it is destroyed
    // before them.
    std::unique_ptr<TFkomunikacja> kom_;

    static TParamTrans com1()
    {
        TParamTrans p;
        p.port = 1;
        p.predkosc = 6;
        return p;
    }
    // Looked up on each call because init() replaces the device; a reference kept from one test to
    // the next would dangle.
    sim::HlsPersonality& hls() { return urzadzenieSim<sim::HlsPersonality>(bus_, 1); }
    void zamien(int litera, int pod, const QByteArray& odpowiedz)
    {
        sim::FaultRule r;
        r.kind = sim::FaultKind::Replace;
        r.letter = litera;
        r.subCommand = pod;
        r.bytes = odpowiedz;
        bus_.addFault(1, r);
    }
    // In the order sent. The journal is emptied in init(), so an empty list means the running test
    // has sent nothing.
    QList<QByteArray> zapytania() const
    {
        QList<QByteArray> l;
        for (const auto& e : bus_.journal().entries())
            l.append(e.request);
        return l;
    }
    // An alarm answer (block byte `blok`) with record p named "Ap" and the flags of record 0 set at 0, 9, 31.
    static QByteArray odpowiedzAlarmow(int blok, char litera)
    {
        QByteArray d = QByteArray::fromHex("460F0111");  // inner head (length not looked at)
        d.append(char(blok));
        for (int p = 0; p < 12; ++p) {
            // Record layout: name in bytes 0-13, delay as a big-endian word at 14, status at 16,
            // relay logic at 17, 32 relay flags in bytes 18-21.
            QByteArray r(22, '\0');
            r.replace(0, 2, QByteArray("A") + char('a' + p));
            bus::putU16Be(r, 14, quint16(300 + p));
            r[16] = char(1);
            r[17] = char(2);
            if (p == 0) {
                // The explicit length 14 keeps the zero inside the name. The decoder is expected
                // to drop that zero and keep the letters after it, not to end the name there.
                r.replace(0, 14, QByteArray("ABCDEF\0GHIJKLM", 14));
                // Flags count from the lowest bit of byte 18: 0x01 there is relay 0, 0x02 in byte
                // 19 is 8 + 1 = 9, 0x80 in byte 21 is 24 + 7 = 31.
                r[18] = char(0x01);
                r[19] = char(0x02);
                r[21] = char(0x80);
            }
            d.append(r);
        }
        return bus::buildFrame(1, std::uint8_t(litera), litera == 'F' ? 0x08 : 0x09, d);
    }

private slots:
    void init()
    {
        bus_.journal().clear();
        bus_.removeDevice(1);
        bus_.addDevice(1, sim::createPersonality("hls2000"));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        // A pause before each exchange would move the clock and upset the exact elapsed time in
        // rozmowaPanelMilczy().
        kom_->setPauzaPrzedTransakcja(0);
    }

    // Both lengths count their own heads: 100 words are 200 bytes, the inner block is 4 + 200 =
    // 204 (00CC), the frame 5 + 204 + 2 CRC bytes = 211 (00D3). Word i lies at 9 + 2 * i, high
    // byte first, so t[99] is at 207. t[0] goes out as 0 whatever it holds, and t[100] is not
    // sent.
    void zapisSetupWPoscieModulu()
    {
        TablicaSetup t{};
        t[0] = 5;
        t[1] = -2;
        t[99] = 0x1234;
        t[100] = 77;
        const QByteArray ramka = RamkaPostuModulu(1, setup::sectionwire::setupWriteInner(t, kSlowaZapisuSetup));
        QCOMPARE(ramka.size(), 211);
        QCOMPARE(ramka.mid(0, 9), QByteArray::fromHex("014709 00D3 470A00CC"));
        QCOMPARE(ramka.mid(9, 2), QByteArray::fromHex("0000"));
        QCOMPARE(ramka.mid(11, 2), QByteArray::fromHex("FFFE"));
        QCOMPARE(ramka.mid(207, 2), QByteArray::fromHex("1234"));
    }

    // The direct frame carries a 4-byte inner block (5 + 4 + 2 = 11, 000B); the module's block has
    // two more zero bytes, which makes 13 (000D).
    void ramkiRestartu()
    {
        const QByteArray bezposrednia = RamkaBezposrednia(1, BlokResetujBezposrednio());
        QCOMPARE(bezposrednia.left(9), QByteArray::fromHex("014608000B47E60004"));
        QCOMPARE(bezposrednia.size(), 11);
        const QByteArray modul = RamkaPostuModulu(1, BlokResetujModul());
        QCOMPARE(modul.left(11), QByteArray::fromHex("014709000D47E600060000"));
        QCOMPARE(modul.size(), 13);
    }

    // Both links get the same bytes, with block byte 0. The direct read ends with 7 and leaves 12
    // records whose first number is 0; the collection from the module accepts them and numbers
    // them 1 to 12.
    void alarmyBlokZOdpowiedzi()
    {
        hls().setModuleMode(false);
        zamien('F', 0x08, odpowiedzAlarmow(0, 'F'));
        std::vector<setup::TAlarmProj> a;
        QCOMPARE(CzytajAlarmy(*kom_, a, 11, 1, 1, com1()), 7);
        QCOMPARE(a.size(), std::size_t(12));
        QCOMPARE(a[0].number, 0);

        bus_.clearFaults(1);
        hls().setModuleMode(true);
        zamien('F', 0x09, odpowiedzAlarmow(0, 'F'));
        QCOMPARE(ModulOdbierzAlarmy(*kom_, a, 11, 1, com1()), 0);
        for (int p = 0; p < 12; ++p)
            QCOMPARE(a[std::size_t(p)].number, p + 1);
        QCOMPARE(a[0].message, QByteArray("ABCDEFGHIJKLM"));
        QCOMPARE(a[1].message, QByteArray("Ab"));
        QCOMPARE(a[1].delay, 301);
        QCOMPARE(a[1].status, 1);
        QCOMPARE(a[1].relayLogic, 2);
        for (int j = 0; j < 32; ++j)
            QCOMPARE(int(a[0].relays[std::size_t(j)]), int(j == 0 || j == 9 || j == 31));
    }

    void rozmowaPanelMilczy()
    {
        hls().state().panelSilent = true;
        int polls = 0;
        ModuleConversationOptions o;
        o.limitMs = 150;
        // The limit is measured on the manual clock, so this callback has to advance it: after 7
        // pauses 140 ms have passed, after 8 it is 160 and the wait ends.
        o.betweenPolls = [&] {
            ++polls;
            zegar_.advance(20);
        };
        int odebrane = 0;
        const qint64 poczatek = zegar_.nowMs();
        QCOMPARE(
            moduleConversation(
                *kom_, 1, com1(), [&] { return ModulCzytajSetup(*kom_, 1, com1()); }, [&] { return ++odebrane, 0; }, o),
            kPanelNotAnswered);
        QCOMPARE(odebrane, 0);
        QCOMPARE(polls, 8);                                      // 8 pauses of 20 ms pass the 150 ms
        QCOMPARE(zegar_.nowMs() - poczatek, qint64(100 + 160));  // the pause after the post, then the polls
    }

    void rozmowaAnulowana()
    {
        hls().state().panelSilent = true;
        std::atomic<bool> anuluj = false;
        int polls = 0;
        ModuleConversationOptions o;
        o.limitMs = 60000;
        o.cancel = &anuluj;
        // The clock is not advanced here, so it is the flag, set at the second pause, that ends
        // the wait and not the 60 s limit.
        o.betweenPolls = [&] { anuluj = ++polls == 2; };
        QCOMPARE(moduleConversation(
                     *kom_, 1, com1(), [&] { return ModulCzytajSetup(*kom_, 1, com1()); }, [] { return 0; }, o),
                 kConversationCancelled);
        QCOMPARE(polls, 2);
    }

    void setupPrzezModul()
    {
        hls().sections().setup[0] = 11;
        hls().sections().setup[99] = -7;
        TablicaSetup t{};
        // A leftover value: it must come back as 0, which shows that the collection overwrites
        // position 100 too.
        t[100] = 9;
        ModuleConversationOptions o;
        o.betweenPolls = [] {};
        QCOMPARE(moduleConversation(
                     *kom_, 1, com1(), [&] { return ModulCzytajSetup(*kom_, 1, com1()); },
                     [&] { return ModulOdbierzSetup(*kom_, t, 1, com1()); }, o),
                 0);
        QCOMPARE(t[0], 11);
        QCOMPARE(t[99], -7);
        QCOMPARE(t[100], 0);
    }

    void tksNazwaIProgram55()
    {
        TksProgram p;
        p.nazwa = "AB";
        const QByteArray nazwa = RamkaNazwyTks(7, p, 3);
        QCOMPARE(nazwa.size(), 135);
        QCOMPARE(nazwa.mid(0, 5), QByteArray::fromHex("0743080300"));
        // Characters go as their code minus 32: 'A' is 65 - 32 = 0x21. The name is filled up to 16
        // characters with '_', and 0xDE fills the other 112 of the 128 data bytes.
        QCOMPARE(nazwa.mid(5, 16), QByteArray("\x21\x22") + QByteArray(14, char('_' - 32)));
        QCOMPARE(nazwa.mid(21, 112), QByteArray(112, '\xDE'));

        p.kroki[0][0] = 3;
        p.kroki[0][3] = 0x1234;
        // The steps are the same in both calls, so the difference in byte 13 comes from the
        // program number alone.
        QCOMPARE(quint8(RamkaKrokowTks(7, p, 55, 0).at(13)), quint8(15));
        QCOMPARE(quint8(RamkaKrokowTks(7, p, 3, 0).at(13)), quint8(3));
        // Step words go low byte first here, unlike the words of the HLS blocks.
        QCOMPARE(RamkaKrokowTks(7, p, 3, 0).mid(7, 2), QByteArray::fromHex("3412"));
        QCOMPARE(RamkaCzytajKrokiTks(7, 3).left(6), QByteArray::fromHex("074604030000"));
    }

    void programMycia5Stron()
    {
        setup::TProgramProj p = setup::TProgramProj::blank(200);
        p.number = 4;
        p.name = "PROGRAM-MYCIA-DLUGI";
        // Each step gets its own hours value, so a step read from or written to the wrong page
        // shows up.
        for (int s = 0; s < 50; ++s)
            p.steps[s].hours = s + 1;
        p.steps[10].chamberTemp = -5;
        p.steps[10].processNumber = 0;
        p.steps[11].processNumber = 1;
        p.steps[12].workTime = 0xABCD;
        // Pages count from 0, so page 1 of 5 holds steps[10] to steps[19]. The block is a 20-byte
        // head and 10 steps of 20 bytes, 220 in all (00DC). Program 4 goes as 3, and the name is
        // cut to 14 bytes.
        const QByteArray blok = BlokZapiszProgram(p, 1, 5, setup::stepwire::StepFamily::Names16);
        QCOMPARE(blok.size(), 20 + 10 * 20);
        QCOMPARE(blok.mid(0, 6), QByteArray::fromHex("470B00DC0103"));
        QCOMPARE(blok.mid(6, 14), QByteArray("PROGRAM-MYCIA-"));
        QCOMPARE(quint8(blok.at(20 + 14)), quint8(11));  // step 11 first on page 1
        QCOMPARE(blok.mid(20, 2), QByteArray::fromHex("FFFB"));
        QCOMPARE(quint8(blok.at(20 + 13)), quint8(19));  // no process: the 16-name family's 20
        QCOMPARE(quint8(blok.at(40 + 13)), quint8(0));
        QCOMPARE(blok.mid(60 + 16, 2), QByteArray::fromHex("ABCD"));

        // The answer to a read has the write layout without the inner head.
        const QByteArray odp = bus::buildFrame(1, 'F', 0x08, QByteArray::fromHex("460B0000") + blok.mid(4));
        QCOMPARE(odp.size(), dlugoscOdpowiedziStrony(5));
        setup::TProgramProj r = setup::TProgramProj::blank(200);
        QCOMPARE(DekodujStroneProgramu(odp, r, 1, 5), 0);
        QCOMPARE(r.number, 4);
        QCOMPARE(r.steps[10].chamberTemp, -5);
        // "No process" does not survive the round trip: 0 was sent as 19 and is read back as 20.
        QCOMPARE(r.steps[10].processNumber, 20);
        QCOMPARE(r.steps[11].processNumber, 1);
        QCOMPARE(r.steps[12].workTime, quint16(0xABCD));
        // Decoding fills the steps of its own page; steps[20] belongs to page 2 and stays blank.
        QCOMPARE(r.steps[19].hours, 20);
        QCOMPARE(r.steps[20].hours, 0);

        // The answer holds page 1 but page 2 is asked for: the result is 7, and comparing the
        // packed forms shows that the program was left untouched.
        setup::TProgramProj bez = setup::TProgramProj::blank(200);
        QCOMPARE(DekodujStroneProgramu(odp, bez, 2, 5), 7);
        QCOMPARE(bez.pack(), setup::TProgramProj::blank(200).pack());
    }

    void strony_data()
    {
        QTest::addColumn<int>("strony");
        QTest::addColumn<int>("kroki");
        QTest::addColumn<int>("bajty");
        QTest::newRow("2") << 2 << 15 << 16;
        QTest::newRow("3") << 3 << 10 << 20;
        QTest::newRow("5") << 5 << 10 << 20;
    }
    // The page count selects the layout: 2 pages of 15 steps and 3 pages of 10 both hold 30 steps,
    // 5 pages hold 50. The 2-page layout has the shorter step record.
    void strony()
    {
        QFETCH(int, strony);
        QFETCH(int, kroki);
        QFETCH(int, bajty);
        QCOMPARE(krokiNaStrone(strony), kroki);
        QCOMPARE(bajtyKroku(strony), bajty);
    }

    // Page 1 starts at operator 15. The block is 5 + 15 * 16 = 245 bytes (00F5), and posting adds
    // 7. A short name is followed by a zero; a longer one is cut at 16 bytes and fills its field
    // with no terminator.
    void operatorzy()
    {
        std::array<QString, 30> o;
        o[15] = "JAN";
        o[16] = "ABCDEFGHIJKLMNOPQR";
        const QByteArray blok = BlokOperatorow(1, o, text::Polska);
        QCOMPARE(blok.size(), 245);
        QCOMPARE(RamkaPostuModulu(1, blok).size(), 252);
        QCOMPARE(blok.mid(0, 5), QByteArray::fromHex("473E00F501"));
        QCOMPARE(blok.mid(5, 4), QByteArray("JAN\0", 4));
        QCOMPARE(blok.mid(21, 16), QByteArray("ABCDEFGHIJKLMNOP"));
    }

    // With "no" not even the controller's state is read.
    void resetOdmowaNie()
    {
        ui::ScriptedPrompt prompt;
        prompt.answerOwnYesNo(ui::kOwnNo);
        PytajOReset(*kom_, 1, com1(), prompt);
        QVERIFY(zapytania().isEmpty());
    }

    // The state read, F 0x00, fails on its CRC. After a "yes" that must end in a message, the
    // second prompt call, with no 'G' frame sent, since the restart travels in one.
    void resetBezStanuNieRestartuje()
    {
        sim::FaultRule r;
        r.kind = sim::FaultKind::BadCrc;
        r.letter = 'F';
        r.subCommand = 0x00;
        bus_.addFault(1, r);
        ui::ScriptedPrompt prompt;
        prompt.answerOwnYesNo(ui::kOwnYes);
        PytajOReset(*kom_, 1, com1(), prompt);
        for (const QByteArray& z : zapytania())
            QCOMPARE(z.at(1), 'F');
        QCOMPARE(hls().restartCount(), 0);
        QCOMPARE(prompt.calls().size(), 2);
        QCOMPARE(prompt.calls()[1].text, QStringLiteral("Нет связи"));
    }

    // With the state readable and the controller stopped, the last request is the module restart
    // frame checked in ramkiRestartu().
    void resetZatrzymanego()
    {
        hls().setState(1);
        ui::ScriptedPrompt prompt;
        prompt.answerOwnYesNo(ui::kOwnYes);
        PytajOReset(*kom_, 1, com1(), prompt);
        QCOMPARE(hls().restartCount(), 1);
        QCOMPARE(zapytania().last().left(11), QByteArray::fromHex("014709000D47E600060000"));
    }
};

QTEST_GUILESS_MAIN(TestModulKonfiguracja)
#include "tst_modul_konfiguracja.moc"
