/*
 * Puts a fresh simulated Qvex 700 on one of two simulated buses, opens the settings window on it
 * and checks what the password lock, the pre-check and the program comparison do. controller() has
 * to run first in a device test, because it sets onLan_, and that flag decides which bus, address
 * and record the other helpers use. Results are judged from three sides: the returned code, the
 * requests kept in the bus journal, and the calls recorded by the scripted prompt. The buses, the
 * prompt and the hand-moved clock are shared between tests, so init() and controller() clear what
 * an earlier row left behind.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/TFormHaslo.h"
#include "sim/PersonalityFactory.h"
#include "sim/MemoryPort.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "sim/TcpEndpoint.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/programs/ProgramComparison.h"
#include "vyx/config/controllers/programs/TFormPorownaj.h"
#include "vyx/config/technology/TLockedTransmissionPrg.h"
#include "vyx/config/technology/TransmissionPreCheck.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "sim/LoopbackHost.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

namespace {

using Rows = QList<RoznicaProgramu>;

// The common starting point for both sides of a comparison. Values follow the step index so that
// expected rows can be worked out by hand: step 10 has index 9, so its AI1.1 is 69 and its name
// number is 9 % 5 = 4. Changing a formula here shifts the expected texts in comparison_data().
TProgramQvex700 program()
{
    TProgramQvex700 p;
    p.nazwa = QStringLiteral("Wedzenie");
    p.nr_prog = 4;
    for (int n = 0; n < TProgramQvex700::kLiczbaKrokow; ++n) {
        TKrokQvex700& k = p.kroki[size_t(n)];
        k.nazwa_kroku = n % 5;
        k.ai1_1 = 60 + n;
        k.ai1_3 = 70;
        k.wilgotnosc = 40;
        k.delta = 100;
        k.godziny = 1;
        k.minuty = 30;
        // Additions are held in tenths: index 1 holds 10 and is shown as "D2=1.0", index 7 holds
        // 70 and is shown as "D8=7.0".
        for (int i = 0; i < TKrokQvex700::kLiczbaDodatkow; ++i)
            k.dodatki[size_t(i)] = 10 * i;
        // Name number k belongs to list index k - 1, so number 4 finds "Suszenie 4". Number 0 has
        // no entry and reads "OFF".
        p.nazwy_krokow[size_t(n)] = QStringLiteral("Suszenie %1").arg(n + 1);
        p.nazwy_krokow_mycia[size_t(n)] = QStringLiteral("Mycie %1").arg(n + 1);
    }
    return p;
}

using Change = std::function<void(TProgramQvex700& pc, TProgramQvex700& controller)>;

}  // namespace

// QFETCH carries column values through Qt's meta-type system, which does not know these two types
// by itself. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Rows)

// The Qvex 700 program comparison, the transmission lock and the pre-check of the
// settings window against the simulated Qvex 700 (the serial line on a port in memory, and
// the LAN adapter on loopback), and what the "/D" trace shows of the password.
class TestProgramTransferLock : public QObject {
    Q_OBJECT

    static constexpr std::uint8_t kAddress = 7;
    // The same number goes into the device state, the TCP endpoint and the LAN record, so all
    // three agree on which controller is meant.
    static constexpr std::uint32_t kSerial = 70123;
    static inline const QString kLanHost = loopbackHost(157);

    QTemporaryDir dir_;
    // Holds the scripted answers and records each call made. Declared before scoped_, which is
    // built on it, so it is destroyed after it.
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    // The memory port inside kom_ is built on this bus, so the bus is declared first and outlives
    // it. The same order holds for lanBus_ and tcp_.
    sim::SimBus bus_;
    std::unique_ptr<TFkomunikacja> kom_;
    sim::SimBus lanBus_;
    std::unique_ptr<sim::TcpEndpoint> tcp_;
    std::unique_ptr<TFormLan> lan_;
    // The clock handed to the settings windows through context(). It moves by advance(), so the
    // 30-second reuse period can be tested without waiting.
    platform::ManualTiming timing_;
    // Set by controller() alone. It picks the bus, the address and the LAN fields of the record
    // together, so these cannot disagree within a test.
    bool onLan_ = false;

    sim::SimBus& bus() { return onLan_ ? lanBus_ : bus_; }
    std::uint8_t address() const { return onLan_ ? 1 : kAddress; }
    // Needs a device at address(), so controller() must have run. The reference belongs to the
    // device now on the bus, and the next controller() call removes that device, which is why
    // tests call device() anew each time.
    sim::Qvex700Personality& device()
    {
        sim::Qvex700Personality* p = nullptr;
        bus().withDevice<sim::Qvex700Personality>(address(), [&](sim::Qvex700Personality& d) { p = &d; });
        Q_ASSERT(p);
        return *p;
    }
    // A fresh controller on the chosen transport.
    void controller(bool lan, int version, std::uint32_t password)
    {
        // This comes first because bus() and address() below depend on it. Set later, the old
        // device would be removed from the wrong bus.
        onLan_ = lan;
        bus().removeDevice(address());
        // Fault rules belong to the bus and stay there after a test: preCheck() leaves one that
        // silences the SETUP read. Without this call the next test at the same address would
        // inherit it.
        bus().clearFaults(address());
        bus().addDevice(address(), sim::createPersonality(QStringLiteral("qvex700")));
        device().state().version = version;
        device().state().password = password;
        device().state().serial = kSerial;
        // Cleared last, so that count() starts from zero for the new device.
        bus().journal().clear();
    }
    // The stored settings row a window opens with. The serial fields are filled on both
    // transports; the LAN fields are added when onLan_ is set.
    TSterownikUstawienia record() const
    {
        TSterownikUstawienia r = NowySterownik();
        r.ID_LOGGER = 3;
        r.CAPTION_LOGGER = QStringLiteral("Wędzarnia");
        r.DEVICETYPE = QStringLiteral("qvex700");
        r.COM = 1;
        r.ADDRESS485 = kAddress;
        r.BAUDRATE = 19200;
        if (onLan_) {
            r.LAN_ACTIVE = 1;
            r.LAN_IP = kLanHost;
            r.NUMER_SERYJNY = kSerial;
        }
        return r;
    }
    // The window gets plain pointers to kom_, lan_ and timing_. busMaster() replaces kom_ before
    // each test, so a window must not live longer than the test that made it; here they are all
    // local variables.
    KontekstOknaSterownika context()
    {
        KontekstOknaSterownika k;
        k.kom = kom_.get();
        k.lan = lan_.get();
        k.poziomUprawnien = [] { return 100; };
        k.timing = &timing_;
        return k;
    }
    // The record of a device operation, as the window builds it.
    TSterownikUstawienia operation(ControllerSettingsWindow& w)
    {
        TSterownikUstawienia u;
        // QVERIFY leaves its function with a plain return, which does not compile in a function
        // that returns a value, so it sits in a void lambda. A failure is recorded, but the helper
        // still goes on and returns u.
        [&] { QVERIFY(w.UstawieniaDoTransmisji(u, onLan_)); }();
        return u;
    }
    // Counts the requests that reached the current bus since the last controller() call, repeats
    // included. Byte 1 of a frame is the command letter and byte 2 the sub-command: a frame
    // starting 07 47 12 counts under 'G' and 0x12.
    int count(char letter, int sub)
    {
        int n = 0;
        // The size test guards the two index reads. The cast matters because char may be signed,
        // and a sub-command of 0x80 or more would then not equal sub.
        for (const auto& e : bus().journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 2 && e.request[1] == letter
                && quint8(e.request[2]) == sub)
                ++n;
        return n;
    }
    // Returns the whole password frames instead of their number, so that a test can look at the
    // bytes handed over.
    QList<QByteArray> passwordRequests()
    {
        QList<QByteArray> r;
        for (const auto& e : bus().journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 2 && e.request[1] == 'G'
                && e.request[2] == 0x12)
                r << e.request;
        return r;
    }
    // Counts how often a password was asked for, and checks the caption of each prompt on the way.
    // prompt_.clear() sets the count back to zero.
    int prompts() const
    {
        int n = 0;
        for (const auto& c : prompt_.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::HiddenText) {
                [&] { QCOMPARE(c.text, QStringLiteral("Пароль:")); }();
                ++n;
            }
        return n;
    }
    QStringList warnings() const
    {
        QStringList l;
        for (const auto& c : prompt_.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::Message)
                l << c.text;
        return l;
    }
    static void addTransports()
    {
        QTest::addColumn<bool>("lan");
        QTest::newRow("serial line") << false;
        QTest::newRow("LAN") << true;
    }

    // The serial line's bus master, on a port in memory: these tests count the frames of each
    // check, and there no frame is ever sent again for a reply that came late.
    void busMaster()
    {
        // init() calls this before each test row, so no row starts with the link state or the
        // trace setting of the one before.
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_));
        kom_->UstawParametry();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // The tests compare Russian texts, so the translations have to be in place before the
        // first window is built.
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
        busMaster();
        tcp_ = std::make_unique<sim::TcpEndpoint>(lanBus_, kSerial, kLanHost);
        // If this fails, Qt Test skips the test functions, so the LAN rows do not run against an
        // endpoint that is not listening.
        QVERIFY2(tcp_->start(), qPrintable(tcp_->errorString()));
        // The LAN link talks over an actual loopback socket and gets the real clock. The clock
        // moved by hand is for the windows and their lock.
        lan_ = std::make_unique<TFormLan>(platform::Timing::real());
    }
    void cleanupTestCase()
    {
        kom_.reset();
        tcp_.reset();
        scoped_.reset();
    }
    void init()
    {
        // Drops unused answers as well as recorded calls. An answer left from the previous row
        // would otherwise satisfy a prompt that the next row expects to be cancelled.
        prompt_.clear();
        busMaster();
    }

    // The comparison: one row per difference, in the order of the list.
    void comparison_data()
    {
        // Each Change edits the two equal programs made by comparison(), and rows lists what must
        // come out: running number, position, value in the program, value in the controller. Whole
        // numbers are padded to two places, hence " 1" and " 9".
        QTest::addColumn<bool>("washing");
        QTest::addColumn<Change>("change");
        QTest::addColumn<Rows>("rows");
        // Lambdas are wrapped in Change because a data row takes a value of exactly the type its
        // column was declared with.
        const Change none = [](TProgramQvex700&, TProgramQvex700&) {};
        QTest::newRow("equal") << false << none << Rows{};
        QTest::newRow("addition 3 of step 7") << false << Change([](TProgramQvex700& pc, TProgramQvex700& c) {
            pc.kroki[6].dodatki[2] = 12;
            c.kroki[6].dodatki[2] = 15;
        }) << Rows{{" 1", "Шаг 7 Дополнения", "D3=1.2 ", "D3=1.5 "}};
        QTest::newRow("additions 2 and 8, the equal ones left out")
            << false << Change([](TProgramQvex700&, TProgramQvex700& c) {
                   // The program side keeps 10 and 70, shown as 1.0 and 7.0, and the controller
                   // gets 7 and 0. All differing additions of a step share one row, each followed
                   // by a space.
                   c.kroki[0].dodatki[1] = 7;
                   c.kroki[0].dodatki[7] = 0;
               })
            << Rows{{" 1", "Шаг 1 Дополнения", "D2=1.0 D8=7.0 ", "D2=0.7 D8=0.0 "}};
        // Used by two rows with the same edits. For a washing program the name and number are
        // skipped, so the step difference moves from row 3 to row 1.
        const Change nameNumberStep = [](TProgramQvex700&, TProgramQvex700& c) {
            c.nazwa = QStringLiteral("Wedzenie2");
            c.nr_prog = 5;
            c.kroki[1].ai1_1 = 9;
        };
        QTest::newRow("name, number, then a step") << false << nameNumberStep
                                                   << Rows{{" 1", "Название программы", "Wedzenie", "Wedzenie2"},
                                                           {" 2", "Номер программы", " 4", " 5"},
                                                           {" 3", "Шаг 2 AI1.1 ", "61", " 9"}};
        QTest::newRow("washing: no name, no number")
            << true << nameNumberStep << Rows{{" 1", "Шаг 2 AI1.1 ", "61", " 9"}};
        // Step 1 has 0 % 5 = 0, which reads "OFF"; 4 is looked up in the name list and gets the
        // "ST4: " prefix.
        QTest::newRow("step name 0 against 4")
            << false << Change([](TProgramQvex700&, TProgramQvex700& c) { c.kroki[0].nazwa_kroku = 4; })
            << Rows{{" 1", "Шаг 1", "OFF", "ST4: Suszenie 4"}};
        QTest::newRow("washing step names")
            << true << Change([](TProgramQvex700&, TProgramQvex700& c) { c.kroki[2].nazwa_kroku = 9; })
            << Rows{{" 1", "Шаг 3", "SW2: Mycie 2", "SW9: Mycie 9"}};
        // Number 51 finds no name, so the text stops after "ST51: ". The number itself is still
        // shown, and the row is still a difference.
        QTest::newRow("step name outside the list")
            << false << Change([](TProgramQvex700&, TProgramQvex700& c) { c.kroki[3].nazwa_kroku = 51; })
            << Rows{{" 1", "Шаг 4", "ST3: Suszenie 3", "ST51: "}};
        QTest::newRow("delta in tenths") << false << Change([](TProgramQvex700& pc, TProgramQvex700& c) {
            pc.kroki[49].delta = 125;
            c.kroki[49].delta = 120;
        }) << Rows{{" 1", "Шаг 50 Дельта", "12.5", "12.0"}};
        // Fixes the order in which the fields of a step are reported. The left values come from
        // program() at index 9: name 4, AI1.1 of 60 + 9 = 69, and a delta of 100 shown as 10.0.
        QTest::newRow("every field of one step, in order") << false << Change([](TProgramQvex700&, TProgramQvex700& c) {
            TKrokQvex700& k = c.kroki[9];
            k.nazwa_kroku = 0;
            k.ai1_1 = 1;
            k.ai1_3 = 2;
            k.wilgotnosc = 3;
            k.delta = 4;
            k.godziny = 5;
            k.minuty = 6;
            k.dodatki[0] = 5;
        }) << Rows{{" 1", "Шаг 10", "ST4: Suszenie 4", "OFF"},  {" 2", "Шаг 10 AI1.1 ", "69", " 1"},
                   {" 3", "Шаг 10 AI1.3 ", "70", " 2"},         {" 4", "Шаг 10 Влажность", "40", " 3"},
                   {" 5", "Шаг 10 Дельта", "10.0", "0.4"},      {" 6", "Шаг 10 Время (Часы)", " 1", " 5"},
                   {" 7", "Шаг 10 Время (Минуты)", "30", " 6"}, {" 8", "Шаг 10 Дополнения", "D1=0.0 ", "D1=0.5 "}};
        QTest::newRow("never compared: reserved bytes, steps 51-200, unused bytes, name lists")
            << false << Change([](TProgramQvex700&, TProgramQvex700& c) {
                   c.kroki[4].rezerwa[3] = 9;
                   c.kroki[50].ai1_1 = 5;
                   c.kroki[199].delta = 5;
                   c.nieuzywane[0] = 1;
                   c.nazwy_krokow[0] = QStringLiteral("x");
                   c.nazwy_krokow_mycia[0] = QStringLiteral("y");
               })
            << Rows{};
    }
    void comparison()
    {
        QFETCH(bool, washing);
        QFETCH(Change, change);
        QFETCH(Rows, rows);
        TProgramQvex700 pc = program();
        TProgramQvex700 c = program();
        change(pc, c);
        QCOMPARE(PorownajProgramyQvex700(washing, pc, c), rows);

        TFormPorownaj w;
        w.WyczyscPorownanie(QStringLiteral("Результат сравнения Настройки ПРОГРАММЫ "));
        // Adds a row on purpose between two clears. If clearing left rows behind, this one would
        // turn up in wiersze() below.
        w.DodajRoznice(QStringLiteral("x"), QStringLiteral("y"), QString(), QString());
        w.WyczyscPorownanie(QStringLiteral("Результат сравнения Настройки ПРОГРАММЫ "));
        // The return value says whether there are differences, so it has to agree with the list
        // being non-empty.
        QCOMPARE(w.PorownajProgramy(washing, pc, c), !rows.isEmpty());
        QCOMPARE(w.wiersze(), rows);
        QCOMPARE(w.siatka()->rowCount(), rows.size());
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(w.siatka()->item(i, 2)->text(), rows[i].program);
        QCOMPARE(w.windowTitle(), QStringLiteral("Результат сравнения Настройки ПРОГРАММЫ "));
    }

    // The list window: titles, read-only, "Закройте" and Esc close it; a picture.
    void comparisonWindow()
    {
        TProgramQvex700 pc = program();
        TProgramQvex700 c = program();
        c.nazwa = QStringLiteral("Wedzenie B");
        c.kroki[2].nazwa_kroku = 4;
        c.kroki[2].delta = 85;
        c.kroki[6].dodatki[2] = 15;
        c.kroki[6].dodatki[5] = 0;
        c.kroki[11].minuty = 45;
        TFormPorownaj w;
        w.WyczyscPorownanie(QStringLiteral("Результат сравнения Настройки ПРОГРАММЫ "));
        QVERIFY(w.PorownajProgramy(false, pc, c));
        QStringList titles;
        for (int k = 0; k < 4; ++k)
            titles << w.siatka()->horizontalHeaderItem(k)->text();
        // The program's language throughout (the design left three headers in Polish).
        QCOMPARE(titles, (QStringList{"Нр", "Название позиции", "В программе", "В контроллере"}));
        QCOMPARE(w.przyciskZamknij()->text(), QStringLiteral("Закройте"));
        QCOMPARE(w.siatka()->editTriggers(), QAbstractItemView::NoEditTriggers);
        bool shown = false;
        // The hook takes over the showing of the dialog. It plays the user: shows the window,
        // takes the picture, presses Esc and returns the dialog's result, so the test does not
        // wait for anyone.
        w.pokaz = [&](QDialog& d) {
            shown = true;
            d.show();
            [&] { QVERIFY(QTest::qWaitForWindowExposed(&d)); }();
            [&] { QVERIFY(testshots::save(d, QStringLiteral("qvex700-program-comparison"))); }();
            QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        };
        w.PokazPorownanie();
        QVERIFY(shown);
        QVERIFY(!w.isVisible());
        // Shown a second time without the hook, to check the button apart from Esc. Both ways must
        // leave the dialog hidden.
        w.show();
        w.przyciskZamknij()->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    // The password prompt: caption, label, "*" echo, OK gives the text, "аннулируй" an
    // empty one; a picture.
    void passwordPrompt()
    {
        ui::TFormHaslo w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Пароль"));
        QCOMPARE(w.etykieta()->text(), QStringLiteral("Пароль"));
        QCOMPARE(w.przyciskAnuluj()->text(), QStringLiteral("аннулируй"));
        QCOMPARE(w.pole()->echoMode(), QLineEdit::Password);
        // A value from before the call. The field must still open empty, and the text is replaced
        // when OK is pressed.
        QString text = QStringLiteral("old");
        // pokaz() does not return until the prompt is answered, so the typing is queued beforehand
        // and runs from the prompt's own event loop. Queued after the call, it would come too
        // late.
        QTimer::singleShot(0, &w, [&] {
            QCOMPARE(w.etykieta()->text(), QStringLiteral("Пароль:"));
            QVERIFY(w.pole()->text().isEmpty());
            QTest::keyClicks(w.pole(), QStringLiteral("4321"));
            QVERIFY(testshots::save(w, QStringLiteral("qvex700-password-prompt")));
            w.przyciskOk()->click();
        });
        QVERIFY(w.pokaz(QStringLiteral("Пароль:"), text));
        QCOMPARE(text, QStringLiteral("4321"));
        QVERIFY(w.pole()->text().isEmpty());  // not kept in the window
        // Text typed before cancelling must not leak out: the call returns false and the "4321"
        // from the first round is emptied too.
        QTimer::singleShot(0, &w, [&] {
            QTest::keyClicks(w.pole(), QStringLiteral("99"));
            w.przyciskAnuluj()->click();
        });
        QVERIFY(!w.pokaz(QStringLiteral("Пароль:"), text));
        QVERIFY(text.isEmpty());
    }

    void numericPassword_data()
    {
        // The text counts as a number only as a whole, so "12a" gives 0 and not 12. A value beyond
        // qint32, whose largest is 2147483647, also gives 0 instead of wrapping.
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("value");
        QTest::newRow("digits") << "4321" << 4321;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("mixed") << "12a" << 0;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("too large") << "99999999999" << 0;
    }
    void numericPassword()
    {
        QFETCH(QString, text);
        QFETCH(qint32, value);
        QCOMPARE(HasloJakoLiczba(text), value);
    }

    // The window creates its lock with the callbacks installed; the reuse window of 30
    // seconds on the moved clock, ResetTimer, the hand-over of the remembered password.
    void lockReuseWindow_data() { addTransports(); }
    void lockReuseWindow()
    {
        QFETCH(bool, lan);
        controller(lan, 2116, 4321);
        ControllerSettingsWindow w(record(), context());
        TLockedTransmissionPrg& b = w.blokada();
        QVERIFY(b.OnReadStatus && b.OnAskPassword && b.OnSendPassword);
        const TSterownikUstawienia u = operation(w);

        // One answer is scripted for the whole sequence. prompts() staying at 1 further down shows
        // that later hand-overs use the remembered password.
        prompt_.answerHiddenText(QStringLiteral("4321"));
        QCOMPARE(b.Check(u), 0);
        QCOMPARE(count('G', 0x12), 1);
        QCOMPARE(prompts(), 1);
        timing_.advance(10'000);
        QCOMPARE(b.Check(u), 0);
        QCOMPARE(count('G', 0x12), 1);
        timing_.advance(20'000);  // exactly 30 s after the hand-over: not yet
        QCOMPARE(b.Check(u), 0);
        QCOMPARE(count('G', 0x12), 1);
        // Now 31 s have passed since the hand-over, so the password goes out again, without a
        // prompt.
        timing_.advance(1'000);
        QCOMPARE(b.Check(u), 0);
        QCOMPARE(count('G', 0x12), 2);
        // Ends the reuse period but keeps the password, so the next check hands it over at once.
        // Reset() further down forgets the password as well.
        b.ResetTimer();
        QCOMPARE(b.Check(u), 0);
        QCOMPARE(count('G', 0x12), 3);
        QCOMPARE(prompts(), 1);
        QCOMPARE(device().passwordsAccepted(), 3);
        QCOMPARE(count('F', 0x01), 5);  // one status read per check
        QCOMPARE(b.LastResult, 0);
        b.Reset();
        QCOMPARE(b.Check(u), -2);  // forgotten: asked again (and cancelled)
        QCOMPARE(prompts(), 2);
    }

    // Cancelling, a refusal, a running process and a non-numeric password.
    void lockOutcomes_data()
    {
        // handOvers counts password frames on the bus. lastResult keeps the controller's own code,
        // such as 11 for a refusal, while result is the lock's shorter answer: -2 cancelled, -1
        // refused, 2 running a process.
        QTest::addColumn<bool>("lan");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("lastResult");
        QTest::addColumn<int>("handOvers");
        for (const bool lan : {false, true}) {
            const char* t = lan ? "LAN" : "serial";
            QTest::addRow("%s: cancelled", t) << lan << 0 << QString() << -2 << 0 << 0;
            // The serial hand-over has 2 tries and tries a refused password again.
            const int refusedHandOvers = lan ? 1 : 2;
            QTest::addRow("%s: refused", t) << lan << 0 << QStringLiteral("1111") << -1 << 11 << refusedHandOvers;
            QTest::addRow("%s: not a number goes out as 0, refused", t)
                << lan << 0 << QStringLiteral("abc") << -1 << 11 << refusedHandOvers;
            // The scripted password would be right, but it is not asked for: the state is looked
            // at before the password, so both the prompts and the hand-overs stay at 0.
            QTest::addRow("%s: state 3", t) << lan << 3 << QStringLiteral("4321") << 2 << 0 << 0;
            QTest::addRow("%s: state 4", t) << lan << 4 << QStringLiteral("4321") << 2 << 0 << 0;
        }
    }
    void lockOutcomes()
    {
        QFETCH(bool, lan);
        QFETCH(int, state);
        QFETCH(QString, typed);
        QFETCH(int, result);
        QFETCH(int, lastResult);
        QFETCH(int, handOvers);
        controller(lan, 2116, 4321);
        // Set after controller(), which puts a new device on the bus, and before the first check
        // reads the status.
        device().state().state1 = state;
        ControllerSettingsWindow w(record(), context());
        TLockedTransmissionPrg& b = w.blokada();
        const TSterownikUstawienia u = operation(w);
        prompt_.answerHiddenText(typed);
        QCOMPARE(b.Check(u), result);
        QCOMPARE(b.LastResult, lastResult);
        QCOMPARE(count('G', 0x12), handOvers);
        QCOMPARE(prompts(), state ? 0 : 1);
        QCOMPARE(b.Busy, state != 0);
        if (result == -1) {
            // The refused password is forgotten: the next check asks again.
            prompt_.answerHiddenText(QStringLiteral("4321"));
            QCOMPARE(b.Check(u), 0);
            QCOMPARE(prompts(), 2);
        }
    }

    // A remembered password does not pass a controller that runs a process.
    void lockBusyWithPassword()
    {
        controller(false, 2116, 4321);
        ControllerSettingsWindow w(record(), context());
        TLockedTransmissionPrg& b = w.blokada();
        const TSterownikUstawienia u = operation(w);
        prompt_.answerHiddenText(QStringLiteral("4321"));
        QCOMPARE(b.Check(u), 0);
        device().state().state1 = 4;
        // Without this the reuse period alone would explain why no second hand-over is seen. With
        // it, the unchanged count shows that the process state stopped the check first.
        b.ResetTimer();
        QCOMPARE(b.Check(u), 2);
        QVERIFY(b.Busy);
        QCOMPARE(count('G', 0x12), 1);
        device().state().state1 = 0;
        QCOMPARE(b.Check(u), 0);  // still remembered
        QCOMPARE(prompts(), 1);
    }

    // "abc" is handed over as the value 0: a controller whose password is 0 takes it.
    // A change of the connection forgets what the lock learned of the controller it named:
    // the password and the access code of the local comparison.
    void lockForgetsTheControllerOnAConnectionChange()
    {
        controller(false, 2115, 1);
        // Index 34 is SETUP value 35, the access code that older firmware is compared with. The
        // device password is 1, so a pass with "4321" can come only from the local comparison.
        device().state().setup[34] = 4321;
        ControllerSettingsWindow w(record(), context());
        prompt_.answerHiddenText(QStringLiteral("4321"));
        QCOMPARE(w.SprawdzPrzedTransmisja(operation(w), false), 0);
        QVERIFY(w.blokada().LocalCheck);
        QVERIFY(w.blokada().haslaZapamietane());
        // The address goes from 7 to 8, which may be another controller, so nothing learned from
        // the first may be used for it.
        w.adres()->setValue(w.adres()->value() + 1);
        QVERIFY(!w.blokada().LocalCheck);
        QVERIFY(w.blokada().ExpectedPassword.isEmpty());
        QVERIFY(!w.blokada().haslaZapamietane());
    }

    void nonNumericPassword()
    {
        controller(false, 2116, 0);
        ControllerSettingsWindow w(record(), context());
        prompt_.answerHiddenText(QStringLiteral("abc"));
        QCOMPARE(w.blokada().Check(operation(w)), 0);
        const QList<QByteArray> r = passwordRequests();
        QCOMPARE(r.size(), 1);
        // The password travels as a CRC16 over its four bytes, low byte first, at offset 5 of the
        // frame. For "abc" these are four zero bytes. The size check above makes r[0] valid, since
        // a failed QCOMPARE leaves the test.
        QCOMPARE(bus::getU16Le(r[0], 5), bus::CRC16(QByteArray(4, '\0'), 4));
        QCOMPARE(device().passwordsAccepted(), 1);
    }

    // The pre-check: firmware 2115 compares locally with value 35 of the SETUP values,
    // 2116 hands the password over; a failing SETUP read warns and gives -1.
    void preCheck_data() { addTransports(); }
    void preCheck()
    {
        QFETCH(bool, lan);
        // 2115: local.
        controller(lan, 2115, 1);
        // Password 1 and access code 4321 differ on purpose, so the right answer shows which of
        // the two was compared.
        device().state().setup[34] = 4321;
        {
            ControllerSettingsWindow w(record(), context());
            const TSterownikUstawienia u = operation(w);
            prompt_.answerHiddenText(QStringLiteral("4321"));
            QCOMPARE(w.SprawdzPrzedTransmisja(u, false), 0);
            QVERIFY(w.blokada().LocalCheck);
            QCOMPARE(w.blokada().ExpectedPassword, QStringLiteral("4321"));
            QCOMPARE(count('F', 0x06), 1);
            QCOMPARE(count('G', 0x12), 0);
            // A wrong password: -1, nothing shown, the next call asks again.
            w.blokada().Reset();
            // Restarts the prompt count, so that the 2 checked below covers just the wrong and the
            // right answer.
            prompt_.clear();
            prompt_.answerHiddenText(QStringLiteral("4320"));
            QCOMPARE(w.SprawdzPrzedTransmisja(u, false), -1);
            QCOMPARE(w.blokada().LastResult, -1);
            prompt_.answerHiddenText(QStringLiteral("4321"));
            QCOMPARE(w.SprawdzPrzedTransmisja(u, false), 0);
            QCOMPARE(prompts(), 2);
            QVERIFY(warnings().isEmpty());
            QCOMPARE(count('G', 0x12), 0);
            QCOMPARE(count('F', 0x06), 3);  // read before every transfer
        }
        // 2116: handed over, no SETUP read.
        controller(lan, 2116, 4321);
        {
            prompt_.clear();
            ControllerSettingsWindow w(record(), context());
            const TSterownikUstawienia u = operation(w);
            prompt_.answerHiddenText(QStringLiteral("4321"));
            QCOMPARE(w.SprawdzPrzedTransmisja(u, true), 0);
            QVERIFY(!w.blokada().LocalCheck);
            QCOMPARE(count('F', 0x06), 0);
            QCOMPARE(count('G', 0x12), 1);
            prompt_.clear();
            prompt_.answerHiddenText(QStringLiteral("1"));
            w.blokada().Reset();
            // Check() turns a refusal into -1, while the pre-check passes on the controller's code
            // from LastResult. In the local comparison above no code exists, and -1 comes back.
            QCOMPARE(w.SprawdzPrzedTransmisja(u, true), 11);  // refused: its code
            QVERIFY(warnings().isEmpty());
        }
        // 2115 and a SETUP read that fails: the firmware warning, -1, no prompt.
        controller(lan, 2115, 1);
        {
            prompt_.clear();
            // The rule silences 'F' 0x06 alone. The status read, 'F' 0x01, still answers, so the
            // pre-check gets as far as the SETUP values before it fails.
            sim::FaultRule silent;
            silent.letter = 'F';
            silent.subCommand = 0x06;
            bus().addFault(address(), silent);
            ControllerSettingsWindow w(record(), context());
            QCOMPARE(w.SprawdzPrzedTransmisja(operation(w), false), -1);
            QCOMPARE(warnings(), QStringList{QStringLiteral("Требуемая версия прошивки 2.116 контроллера")});
            QCOMPARE(prompts(), 0);
            QVERIFY(!w.blokada().LocalCheck);
        }
    }

    // A running process: 2, with the warning unless silent; a status read that fails: its
    // code.
    void preCheckBusyAndSilent_data()
    {
        QTest::addColumn<bool>("lan");
        QTest::addColumn<bool>("silent");
        QTest::newRow("serial, warned") << false << false;
        QTest::newRow("serial, silent") << false << true;
        QTest::newRow("LAN, warned") << true << false;
    }
    void preCheckBusyAndSilent()
    {
        QFETCH(bool, lan);
        QFETCH(bool, silent);
        controller(lan, 2116, 4321);
        device().state().state1 = 3;
        ControllerSettingsWindow w(record(), context());
        const TSterownikUstawienia u = operation(w);
        QCOMPARE(w.SprawdzPrzedTransmisja(u, silent), 2);
        QCOMPARE(warnings(),
                 silent ? QStringList{}
                        : QStringList{QStringLiteral("Контроллер в процессе  Отправка настроек будет невозможна ")});
        QCOMPARE(prompts(), 0);
        prompt_.clear();
        // A rule with no letter or sub-command set also hits the status read. The result must be
        // above 2 so that it cannot be taken for 0, passed, or 2, running a process.
        bus().addFault(address(), sim::FaultRule{});
        const int r = w.SprawdzPrzedTransmisja(u, silent);
        QVERIFY2(r > 2, qPrintable(QString::number(r)));
        QCOMPARE(w.blokada().LastResult, r);
        QVERIFY(warnings().isEmpty());
    }

    // With the frame trace on, neither the password nor the access code is written.
    void traceHidesSecrets()
    {
        const QString path = dir_.filePath(QStringLiteral("trans.txt"));
        QFile::remove(path);
        kom_->slad().setFilePath(path);
        kom_->slad().setEnabled(true);
        // Its bytes go over the line low byte first, as 11 7e 3c 5a, which is the pattern searched
        // for below. Four different bytes make a chance match unlikely.
        const qint32 code = 0x5A3C7E11;
        controller(false, 2115, 1);
        device().state().setup[34] = code;
        {
            ControllerSettingsWindow w(record(), context());
            prompt_.answerHiddenText(QString::number(code));
            QCOMPARE(w.SprawdzPrzedTransmisja(operation(w), true), 0);
        }
        const quint32 password = 0x2B6D4F19;
        controller(false, 2116, password);
        {
            ControllerSettingsWindow w(record(), context());
            prompt_.answerHiddenText(QString::number(password));
            QCOMPARE(w.SprawdzPrzedTransmisja(operation(w), true), 0);
        }
        // Writing is stopped before the file is opened for reading.
        kom_->slad().setEnabled(false);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString trace = QString::fromLocal8Bit(f.readAll()).toLower();
        QByteArray pw;
        // Rebuilds the two bytes that stand for the password in the frame, to look for them in the
        // trace. The trace was lowered above because toHex() writes small letters.
        bus::appendU32Le(pw, password);
        QByteArray crc;
        bus::appendU16Le(crc, bus::CRC16(pw, 4));
        // Also proves that the frame was traced at all. On an empty file the checks for absent
        // bytes would pass without showing anything.
        QVERIFY(trace.contains(QStringLiteral("07 47 12 00 09 ** **")));
        QVERIFY(!trace.contains(QString::fromLatin1(crc.toHex(' '))));
        QVERIFY(!trace.contains(QStringLiteral("11 7e 3c 5a")));
        QVERIFY(trace.contains(QStringLiteral("** ** ** **")));
    }
};

// The Q_OBJECT class lives in this .cpp, so its moc output is included here, after the class
// definition.
QTEST_MAIN(TestProgramTransferLock)
#include "tst_program_transfer_lock.moc"
