/*
 * Drives the controller settings window the way a user does and checks the outcome on three sides:
 * the widgets and message boxes, the frames and state of the simulated controller, and the rows
 * written to MYEVENTS. The fixture is built once: a database, a serial bus behind COM1 and a
 * second bus behind a LAN adapter. A test then puts a simulated device on a bus, fills a record,
 * opens the window with the shared context, clicks and compares. The device has to be on its bus
 * before a test takes a reference to it. Before each test the boxes, events, PC time and bus
 * master are renewed, while devices and faults on the buses stay until a test replaces them.
 */
#include <QtTest>

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QProgressBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "common/ui/PagesInRows.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/text/DelphiTime.h"
#include "sim/HlsPersonality.h"
#include "sim/PersonalityFactory.h"
#include "sim/PtyEndpoint.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "sim/TcpEndpoint.h"
#include "sim/TerminalPersonality.h"
#include "sim/TksPersonality.h"
#include "tests/vyx/config/controllers/PortMapFile.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/pages/ClockPage.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/settings/SetupGrid.h"
#include "vyx/config/controllers/pages/TForm_Setup_Porownanie.h"
#include "vyx/config/controllers/pages/SetupPage.h"
#include "vyx/config/controllers/pages/TFormSetupEdit.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/SetupParameterTable.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/users/EventLog.h"
#include "sim/LoopbackHost.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

namespace {

// Hands out the simulated device itself, so that a test can set its state and read it back without
// a callback each time. Take the reference after onBus(), which removes the device at that address
// and puts a new one there.
template <typename P>
P& device(sim::SimBus& bus, std::uint8_t address)
{
    P* p = nullptr;
    bus.withDevice<P>(address, [&](P& d) { p = &d; });
    // The pointer stays null when the callback has not run, for instance with no device at the
    // address, and the assertion stops a debug build before the dereference.
    Q_ASSERT(p);
    return *p;
}

// The text the clock page shows for the controller's clock when the read failed or could not be
// tried.
const QString kStars = QStringLiteral("******");

// The tests' prompt, which lets a test look at the window as a box comes.
struct WatchedPrompt : ui::ScriptedPrompt {
    // Runs before the box is passed to the base class, so the test sees the widgets as they are
    // while the box is up. It may be empty, and since calling an empty std::function throws, both
    // overrides test it first. A hook that captures a test's locals must be taken out before that
    // test returns, as the prompt outlives it.
    std::function<void()> atBox;
    void message(ui::MessageIcon icon, const QString& caption, const QString& text) override
    {
        if (atBox)
            atBox();
        // The base class still gets the box, because the tests read it afterwards from calls().
        ScriptedPrompt::message(icon, caption, text);
    }
    // The second way a box can arrive; it needs the same hook, or a test would miss the boxes that
    // come by this route.
    void ownMessage(const QString& text) override
    {
        if (atBox)
            atBox();
        ScriptedPrompt::ownMessage(text);
    }
};

}  // namespace

// The date and time page, the registration buffer clear and counter reset, and the SETUP
// page of the settings window against the simulated controllers (pseudo-terminal and
// the LAN adapter on loopback), with the events they write.
class TestClockBufferSetup : public QObject {
    Q_OBJECT

    static constexpr std::uint8_t kAddress = 5;
    // One number used in three places that have to agree in the LAN tests: the adapter, the
    // simulated device's state and the record's NUMER_SERYJNY.
    static constexpr std::uint32_t kSerial = 61234;
    // The loopback address where the simulated adapter listens. clockPage() uses the neighbouring
    // 155 as an address without an adapter.
    static inline const QString kLanHost = loopbackHost(154);
    // The controller's id in the records and also the filter in events(), so a test that changes
    // ID_LOGGER changes what is counted.
    static constexpr qint32 kId = 17;

    // Holds the database and the ini file. As the first data member it is destroyed last, so the
    // folder goes only after the objects that use files in it.
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    WatchedPrompt prompt_;
    // Keeps prompt_ installed for the whole run; declared after it, so the installation ends
    // before the prompt is destroyed.
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    // The serial bus, reached through pty_ and COM1. The endpoint is built on a reference to it,
    // hence the order of the two members.
    sim::SimBus bus_;
    std::unique_ptr<sim::PtyEndpoint> pty_;
    std::unique_ptr<TFkomunikacja> kom_;
    // The bus behind the LAN adapter, with its own journal and faults. onBus() does not touch it,
    // so LAN tests replace and clean up their device at address 1 themselves.
    sim::SimBus lanBus_;
    std::unique_ptr<sim::TcpEndpoint> tcp_;
    std::unique_ptr<TFormLan> lan_;
    // The windows' waits go here and can be read back with waits(). init() does not clear them, so
    // a test that checks a wait calls clearWaits() first.
    platform::ManualTiming timing_;
    // The PC time the windows see. The context reads this member at every call, so a test can move
    // the time while a window is open.
    QDateTime pcNow_;
    // The tests look only at whether this list is empty; the pointers are not followed later, when
    // the dialogs may be gone.
    QList<QDialog*> shown_;  // sub-windows the pages showed
    // Plays the user inside a sub-window. It is set by a test, often with captures of its locals,
    // and init() removes it before the next one.
    std::function<void(QDialog&)> onShown_;

    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }

    // QVERIFY2 returns from this helper only: a failed statement marks the test as failed, but the
    // caller runs on.
    void exec(const QString& sql)
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // Looks at the database file through isql and not through dm_, so the result does not depend
    // on the program's own query code. With "set list on" each column comes on its own line as
    // name and value; blank lines are dropped and runs of spaces become one.
    QStringList isqlLines(const QString& select)
    {
        const dbtest::ToolResult res = dbtest::isql(dbPath(), QStringLiteral("set list on;\n") + select + ";\n");
        QStringList lines;
        for (const QString& line : res.output.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        return lines;
    }
    int events(int code)
    {
        const QStringList l = isqlLines(
            QStringLiteral("select count(*) from MYEVENTS where EVENT1 = %1 and ID_STATUS = %2").arg(code).arg(kId));
        // A line such as "COUNT 1" is split at the space, and field 1 gives the number. With no
        // output line value(0) is an empty string and the result is 0.
        return l.value(0).section(QLatin1Char(' '), 1).toInt();
    }
    // A record that matches the fixture: COM 1 is the port mapped to the pseudo-terminal and the
    // address is the one onBus() uses. SETUP is left as NowySterownik() gives it, all zeros, which
    // makes the SETUP page ask its question on arrival unless a test fills in values.
    TSterownikUstawienia record(const QString& type)
    {
        TSterownikUstawienia r = NowySterownik();
        r.ID_LOGGER = kId;
        r.CAPTION_LOGGER = QStringLiteral("Komora");
        r.DEVICETYPE = type;
        r.COM = 1;
        r.ADDRESS485 = kAddress;
        r.BAUDRATE = 19200;
        return r;
    }
    // Connects a window to the fixture. The lambdas capture this and read the members when called,
    // so changes to pcNow_ or onShown_ reach windows that are already open. The window must not
    // outlive the fixture, which holds for the local windows of the tests.
    KontekstOknaSterownika context()
    {
        KontekstOknaSterownika k;
        k.kom = kom_.get();
        k.lan = lan_.get();
        k.poziomUprawnien = [] { return 100; };
        k.zapiszZdarzenie = [this](int kod, qint32 status) { ZapiszZdarzenie(*dm_, kod, 7, status); };
        k.zegarPC = [this] { return pcNow_; };
        k.timing = &timing_;
        // Takes the place of the modal run of a sub-window: it notes the dialog, lets onShown_ act
        // on it and returns at once, so no test blocks waiting for a user. The answer is Accepted
        // whatever the hook did.
        k.pokazOkno = [this](QDialog& d) {
            shown_ << &d;
            if (onShown_)
                onShown_(d);
            return int(QDialog::Accepted);
        };
        return k;
    }
    // Gives the test a fresh controller at kAddress. Faults are held by address, so they are
    // cleared separately; otherwise a fault left by an earlier test would hit the new device. The
    // journal is emptied last, so that requests() shows only what this test caused.
    void onBus(const QString& family)
    {
        bus_.removeDevice(kAddress);
        bus_.clearFaults(kAddress);
        bus_.addDevice(kAddress, sim::createPersonality(family));
        bus_.journal().clear();
    }
    // Searches from the newest call backwards, so a question or another kind of box shown later
    // does not hide the one looked for. An empty string means that no box had this caption.
    QString lastBox(const QString& caption) const
    {
        for (qsizetype i = prompt_.calls().size() - 1; i >= 0; --i)
            if (prompt_.calls()[i].caption == caption)
                return prompt_.calls()[i].text;
        return {};
    }
    // The requests in the order they were journalled, without the other kinds of entry. In these
    // frames the tests read the command letter at index 1 and, where one is checked, the
    // sub-command at index 2.
    QList<QByteArray> requests(sim::SimBus& bus) const
    {
        QList<QByteArray> r;
        for (const auto& e : bus.journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request)
                r << e.request;
        return r;
    }
    // The window on the page, its timer stopped so that the test ticks it.
    void openPage(ControllerSettingsWindow& w, Strona s)
    {
        // The page's timer runs from the moment the window is built. A tick of its own would add a
        // clock read to the journal or change the labels between two checks. Each tik() leaves the
        // timer running again, which is why the tests stop it after every call.
        w.stronaZegara()->timer().stop();
        w.strony()->setCurrentWidget(w.strona(s));
    }
    QString cell(ControllerSettingsWindow& w, int row, int column)
    {
        QTableWidgetItem* i = w.stronaSetup()->siatka()->item(row, column);
        return i ? i->text() : QStringLiteral("<none>");
    }

    // The device clock, the process flag and the clock writes of each family.
    struct Clock {
        // The three functions hold a reference to one device, so a Clock is good only while that
        // device stays on its bus.
        std::function<void(const QDateTime&)> set;
        std::function<QDateTime()> get;
        std::function<void(bool)> running;
    };
    // Hides from the tests where each family keeps its clock and its process state. The device
    // must already be on the bus and be of the given family: qvex700 is looked up at address 1 of
    // the LAN bus, the others at kAddress of the serial bus.
    Clock clockOf(const QString& family)
    {
        sim::SimBus& bus = family == QLatin1String("qvex700") ? lanBus_ : bus_;
        const std::uint8_t a = family == QLatin1String("qvex700") ? 1 : kAddress;
        if (family == QLatin1String("tks2100")) {
            auto& t = device<sim::TksPersonality>(bus, a);
            return {[&t](const QDateTime& d) { t.state().clock.set(d); }, [&t] { return t.state().clock.now(); },
                    [&t](bool on) { t.setByte(0, on ? 2 : 0); }};
        }
        if (family == QLatin1String("kev120")) {
            auto& t = device<sim::TerminalPersonality>(bus, a);
            return {[&t](const QDateTime& d) { t.state().clock.set(d); }, [&t] { return t.state().clock.now(); },
                    [&t](bool on) { t.state().state = on ? 1 : 0; }};
        }
        if (family == QLatin1String("qvex700")) {
            auto& q = device<sim::Qvex700Personality>(bus, a);
            return {[&q](const QDateTime& d) { q.state().clock.set(d); }, [&q] { return q.state().clock.now(); },
                    [&q](bool on) { q.state().state1 = on ? 3 : 0; }};
        }
        // Every family not named above is taken as an HLS device, which covers hls2000 and
        // kon-vq-q500.
        auto& h = device<sim::HlsPersonality>(bus, a);
        return {[&h](const QDateTime& d) { h.state().clock.set(d); }, [&h] { return h.clock(); },
                [&h](bool on) { h.setState(on ? 4 : 0); }};
    }

    // The bus master with the program's own read time-outs: a reply may come late on a
    // loaded machine.
    void busMaster()
    {
        // A new object for every test, so no state of the link carries over from the one before.
        // The port mapping has to be in place by then; initTestCase() writes it before the first
        // call.
        kom_ = std::make_unique<TFkomunikacja>();
        kom_->UstawParametry();
    }

private slots:
    // The order matters: the pseudo-terminal is started before its path goes into the ini file,
    // and the ini file is written before the bus master is made. A failed check here ends the run,
    // since no test could work without these parts.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = baseSchemaModule(dbPath());
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // The expected texts of the boxes are the translated ones, so every comparison with them
        // depends on this load.
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
        pty_ = std::make_unique<sim::PtyEndpoint>(bus_);
        QVERIFY2(pty_->start(), qPrintable(pty_->errorString()));
        QVERIFY(mapCom1ToTerminal(dir_.path(), pty_->slavePath()));
        busMaster();
        tcp_ = std::make_unique<sim::TcpEndpoint>(lanBus_, kSerial, kLanHost);
        QVERIFY2(tcp_->start(), qPrintable(tcp_->errorString()));
        // The LAN link works on a real socket and gets real timing, while the window's own waits
        // go to timing_.
        lan_ = std::make_unique<TFormLan>(platform::Timing::real());
    }
    // Releases the bus master before the terminal it talks over and the database last of these.
    // The explicit order is needed because it differs from the reverse order of the members.
    void cleanupTestCase()
    {
        kom_.reset();
        pty_.reset();
        tcp_.reset();
        scoped_.reset();
        dm_.reset();
    }
    // Qt Test calls this before every test function and every data row, so each row starts with no
    // boxes, no events and the same PC time of 10:20:30.
    void init()
    {
        prompt_.clear();
        busMaster();
        shown_.clear();
        onShown_ = nullptr;
        pcNow_ = QDateTime(QDate(2026, 5, 14), QTime(10, 20, 30));
        exec(QStringLiteral("delete from MYEVENTS"));
    }

    // The clock page against each family: black within 300 s, red beyond, "******" on a
    // failure with the timer running on, the process warning and the send button, the
    // send of the PC's time with event 5.
    void clockPage_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("type");
        // The letter of the frame that writes the clock over the serial line. The LAN row has
        // '\0', which skips that check: its requests do not pass over bus_.
        QTest::addColumn<char>("writeLetter");
        QTest::addColumn<int>("failCode");  // the result of a write to a silent controller
        QTest::newRow("hls2000 (module)") << "hls2000"
                                          << "hls2000" << 'G' << 200;
        QTest::newRow("kon-vq-q500 as hls-500") << "kon-vq-q500"
                                                << "kon-vq-q500" << 'G' << 200;
        QTest::newRow("tks2100") << "tks2100"
                                 << "tks2100" << 'A' << 200;
        QTest::newRow("kev120") << "kev120"
                                << "kev120" << 'G' << 200;
        QTest::newRow("qvex700 on the LAN") << "qvex700"
                                            << "qvex700" << '\0' << 200;
    }
    // Walks one window through the page's whole life in a fixed order. The steps build on each
    // other: the send button is enabled by an earlier good read, and the event count of 1 from the
    // good send is what the failed send must leave unchanged.
    void clockPage()
    {
        QFETCH(QString, family);
        QFETCH(QString, type);
        QFETCH(char, writeLetter);
        QFETCH(int, failCode);
        const bool lan = family == QLatin1String("qvex700");
        TSterownikUstawienia r = record(type);
        if (lan) {
            // The LAN device is set up by hand because onBus() serves the serial bus. Its serial
            // number must be the one in the adapter and in the record.
            lanBus_.removeDevice(1);
            lanBus_.addDevice(1, sim::createPersonality(family));
            device<sim::Qvex700Personality>(lanBus_, 1).state().serial = kSerial;
            r.LAN_ACTIVE = 1;
            r.LAN_IP = kLanHost;
            r.NUMER_SERYJNY = kSerial;
        } else {
            onBus(family);
            // The q500 is tested with module mode off, the hls2000 row with the mode the factory
            // function gives it.
            if (family == QLatin1String("kon-vq-q500"))
                device<sim::HlsPersonality>(bus_, kAddress).setModuleMode(false);
        }
        const Clock c = clockOf(family);
        ControllerSettingsWindow w(r, context());
        ClockPage& page = *w.stronaZegara();
        // Building the window starts the timer, but sending stays disabled until a read has shown
        // the controller's clock.
        QVERIFY(page.timer().isActive());
        QCOMPARE(page.timer().interval(), 1000);
        QVERIFY(!page.wyslij()->isEnabled());
        openPage(w, Strona::DT);

        // The two offsets lie on either side of the limit of 300 s. With the PC at 10:20:30 the
        // controller shows 10:15:31 here, 299 s behind and still black; the second step sets
        // 10:15:29, 301 s behind, and expects red.
        c.set(pcNow_.addSecs(-299));
        page.tik();
        QCOMPARE(page.zegarPc()->text(), text::DataCzasTekst(pcNow_));
        QCOMPARE(page.zegarSterownika()->text(), text::DataCzasTekst(pcNow_.addSecs(-299)));
        QCOMPARE(page.zegarSterownika()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(page.wyslij()->isEnabled());
        QVERIFY(page.ostrzezenie()->isHidden());
        QVERIFY(page.timer().isActive());
        page.timer().stop();

        c.set(pcNow_.addSecs(-301));
        page.tik();
        QCOMPARE(page.zegarSterownika()->palette().color(QPalette::WindowText), QColor(Qt::red));
        page.timer().stop();

        // A running process: the warning, no send; the next tick without it enables it.
        c.running(true);
        page.tik();
        QVERIFY(!page.ostrzezenie()->isHidden());
        QVERIFY(!page.wyslij()->isEnabled());
        c.running(false);
        page.tik();
        QVERIFY(page.ostrzezenie()->isHidden());
        QVERIFY(page.wyslij()->isEnabled());
        page.timer().stop();

        // The send: the PC's time in the family's clock frame, event 5.
        c.set(QDateTime(QDate(2024, 1, 1), QTime(1, 2, 3)));
        // The PC time moves on after the last tick. The value in the controller must then be
        // 11:12:13, which shows that the send takes the time at the click and not the one last
        // displayed.
        pcNow_ = QDateTime(QDate(2026, 5, 14), QTime(11, 12, 13));
        (lan ? lanBus_ : bus_).journal().clear();
        // Empties the recorded waits, so that the first one found below belongs to this send.
        timing_.clearWaits();
        page.wyslij()->click();
        QCOMPARE(c.get(), pcNow_);
        QVERIFY(page.timer().isActive());
        page.timer().stop();
        QCOMPARE(timing_.waits().value(0).ms, 300);
        if (writeLetter) {
            // Looks through all requests and not just the last, as the send may put other frames
            // on the line around the write.
            bool seen = false;
            for (const QByteArray& q : requests(bus_))
                seen = seen || q.at(1) == writeLetter;
            QVERIFY(seen);
        }
        QCOMPARE(events(5), 1);
        QVERIFY(prompt_.calls().isEmpty());  // no box either way

        // A silent controller (on the LAN: no adapter at the address): "******", the timer
        // runs on, a send adds no event and says why in a warning.
        sim::FaultRule silent;
        // For the LAN row only the address field is changed and the record keeps the old address,
        // so the check also shows that the page works with what the field holds now.
        if (lan)
            w.lanIp()->setText(loopbackHost(155));
        else
            bus_.addFault(kAddress, silent);
        page.tik();
        QCOMPARE(page.zegarSterownika()->text(), kStars);
        QVERIFY(page.timer().isActive());
        page.timer().stop();
        // The tick repeats every second, so a box for each failed read would come again and again.
        // The failed send below is the user's own action and does show one.
        QVERIFY(prompt_.calls().isEmpty());  // a failed read shows no box
        // The click still has an effect because the failed read has left the button enabled from
        // the earlier good one; click() on a disabled button does nothing.
        page.wyslij()->click();
        page.timer().stop();
        QCOMPARE(events(5), 1);
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(lastBox(QStringLiteral("Предупреждение")),
                 OpisNieudanegoKroku(failCode, type, QStringLiteral("установка часов")));
        // Both ways of silencing are undone whatever the row, so that the empty journal below
        // comes from the page change and not from a dead connection.
        bus_.clearFaults(kAddress);
        w.lanIp()->setText(kLanHost);

        // Another page: the tick reads nothing, the controller clock is cleared.
        w.strony()->setCurrentWidget(w.strona(Strona::In));
        QVERIFY(page.zegarSterownika()->text().isEmpty());
        (lan ? lanBus_ : bus_).journal().clear();
        page.tik();
        page.timer().stop();
        QVERIFY(requests(lan ? lanBus_ : bus_).isEmpty());
    }

    // A Qvex 700 behind its LAN adapter that does not answer the clock write has not set
    // its clock: no event 5, the page says the write failed.
    void lanClockWriteWithoutAnswer()
    {
        // Puts the fault on the clock write alone. The read before it has to succeed, since it
        // enables the button that the test clicks.
        lanBus_.removeDevice(1);
        lanBus_.addDevice(1, sim::createPersonality(QStringLiteral("qvex700")));
        auto& q = device<sim::Qvex700Personality>(lanBus_, 1);
        q.state().serial = kSerial;
        const QDateTime before(QDate(2024, 1, 1), QTime(1, 2, 3));
        q.state().clock.set(before);
        sim::FaultRule silentWrite;
        silentWrite.letter = 'G';
        silentWrite.subCommand = 0x04;
        silentWrite.kind = sim::FaultKind::Lost;
        lanBus_.addFault(1, silentWrite);
        TSterownikUstawienia r = record(QStringLiteral("qvex700"));
        r.LAN_ACTIVE = 1;
        r.LAN_IP = kLanHost;
        r.NUMER_SERYJNY = kSerial;
        ControllerSettingsWindow w(r, context());
        openPage(w, Strona::DT);
        w.stronaZegara()->tik();
        w.stronaZegara()->timer().stop();
        QCOMPARE(w.stronaZegara()->zegarSterownika()->text(), text::DataCzasTekst(before));
        w.stronaZegara()->wyslij()->click();
        w.stronaZegara()->timer().stop();
        // Cleared before the final checks: a failing check returns at once, and neither init() nor
        // onBus() removes faults from the LAN bus.
        lanBus_.clearFaults(1);
        QCOMPARE(q.clockWrites(), 0);
        QCOMPARE(events(5), 0);
        QCOMPARE(lastBox(QStringLiteral("Предупреждение")),
                 OpisNieudanegoKroku(200, QStringLiteral("qvex700"), QStringLiteral("установка часов")));
    }

    // A LAN serial number out of range: the warning, "******", the timer runs on; the
    // send restarts the timer too.
    void clockWithInvalidSerialNumber()
    {
        TSterownikUstawienia r = record(QStringLiteral("qvex700"));
        r.LAN_ACTIVE = 1;
        r.LAN_IP = kLanHost;
        // Outside the accepted range, unlike the 61234 of the other LAN tests. The page reports
        // this with a box even on a tick, where a controller that does not answer gives only the
        // stars.
        r.NUMER_SERYJNY = 59999;
        ControllerSettingsWindow w(r, context());
        openPage(w, Strona::DT);
        w.stronaZegara()->tik();
        QCOMPARE(w.stronaZegara()->zegarSterownika()->text(), kStars);
        QCOMPARE(lastBox(QStringLiteral("Предупреждение")), QStringLiteral("Введите допустимое значение: S/N"));
        QVERIFY(w.stronaZegara()->timer().isActive());
        w.stronaZegara()->timer().stop();
        // Called directly, because no read has succeeded in this window to enable the send button.
        w.stronaZegara()->wyslijCzas();
        QVERIFY(w.stronaZegara()->timer().isActive());
        QCOMPARE(events(5), 0);
    }

    // A send clicked while a clock read is on the line follows the read.
    void sendWaitsForTheClockRead()
    {
        onBus(QStringLiteral("hls2000"));
        // Stopped: the clock keeps the time written.
        device<sim::HlsPersonality>(bus_, kAddress).state().clock.set(pcNow_.addDays(-3));
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        openPage(w, Strona::DT);
        w.ustawLaczeZajete(true);
        w.stronaZegara()->wyslijCzas();
        // Runs the event loop for a while, so that a send that wrongly did not wait would reach
        // the journal before the check.
        QTest::qWait(120);
        QVERIFY(requests(bus_).isEmpty());
        w.ustawLaczeZajete(false);
        // The held send runs later from the event loop, so the event is polled for. Once it is
        // there the write has been made and the clock can be compared.
        QTRY_COMPARE_WITH_TIMEOUT(events(5), 1, helpers::testLimitMs());
        QCOMPARE(device<sim::HlsPersonality>(bus_, kAddress).clock(), pcNow_);
        w.stronaZegara()->timer().stop();
    }

    // The buffer clear of an hls2000: the pointer below the last written page, minus the
    // pages kept, in a 'D' 0x02 frame, page high byte first; event 52.
    void bufferClearHls2000_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("pointer");
        // The expected pointer is last - 1 - kept pages, not below 0. For 100 and 30 that is 69;
        // for 100 and 120 it would be -21 and becomes 0; for a last page of 0 it is also 0. With
        // the box unticked the 30 is ignored, so 300 gives 299.
        QTest::newRow("last 0") << 0 << false << 0 << 0;
        QTest::newRow("last 100, keep 120") << 100 << true << 120 << 0;
        QTest::newRow("last 100, keep 30") << 100 << true << 30 << 69;
        QTest::newRow("last 300, box unticked") << 300 << false << 30 << 299;
    }
    void bufferClearHls2000()
    {
        QFETCH(int, last);
        QFETCH(bool, keep);
        QFETCH(int, pages);
        QFETCH(int, pointer);
        onBus(QStringLiteral("hls2000"));
        auto& h = device<sim::HlsPersonality>(bus_, kAddress);
        h.state().writePage = last;
        // A start value that no row expects, so that a pointer of 0 must come from the write.
        h.state().readPage = 1234;
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        openPage(w, Strona::Rg);
        QVERIFY(!w.pozostawStrony()->isHidden());
        w.pozostawStrony()->setChecked(keep);
        w.ileStron()->setValue(pages);
        // Prepares a Yes for the question that follows. Without a prepared answer a question
        // counts as No, which other tests use for the refusal.
        prompt_.answerQuestion(true);
        w.przyciskKasowania()->click();
        QCOMPARE(prompt_.calls().value(0).text, QStringLiteral("Подтвердить удаление буфера регистрации"));
        QCOMPARE(lastBox(QStringLiteral("Сообщение")), QStringLiteral("Выполнено удаление буфера"));
        QCOMPARE(h.state().readPage, pointer);
        QByteArray frame;
        for (const QByteArray& q : requests(bus_))
            if (q.at(1) == 'D' && q.at(2) == 0x02)
                frame = q;
        QVERIFY(!frame.isEmpty());
        // The pointer travels in bytes 5 and 6. For 299, which is 0x012B, they are 0x01 and 0x2B;
        // for 69 they are 0x00 and 0x45. Only the row with 299 would reveal swapped or dropped
        // high bytes.
        QCOMPARE(quint8(frame.at(5)), quint8(pointer >> 8));
        QCOMPARE(quint8(frame.at(6)), quint8(pointer & 0xFF));
        QCOMPARE(events(52), 1);
        QVERIFY(w.przyciskKasowania()->isEnabled());
        QVERIFY(w.strony()->isEnabled());
    }

    // No: nothing sent. A silent controller: the result text, no event, the buttons back.
    void bufferClearRefusedOrFailing()
    {
        onBus(QStringLiteral("hls2000"));
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        openPage(w, Strona::Rg);
        // No answer has been prepared, so the question is refused.
        w.przyciskKasowania()->click();
        QVERIFY(requests(bus_).isEmpty());
        sim::FaultRule silent;
        bus_.addFault(kAddress, silent);
        prompt_.answerQuestion(true);
        w.przyciskKasowania()->click();
        // Only the beginning is compared, because the box goes on after the transmission error
        // with the name of the step that failed.
        QVERIFY2(
            lastBox(QStringLiteral("Предупреждение")).startsWith(OpisBleduTransmisji(200, QStringLiteral("hls2000"))),
            qPrintable(lastBox(QStringLiteral("Предупреждение"))));
        QCOMPARE(events(52), 0);
        QVERIFY(w.przyciskKasowania()->isEnabled());
        // The SETUP page's buttons are checked too, since an action on one page locks the device
        // buttons of both.
        QVERIFY(w.stronaSetup()->przyciskOdczytu()->isEnabled());
    }

    // A kev120 with the refresh box ticked: its PC read pointer to 0; unticked, and a
    // tks2100 (also a new one), the controller's own clear.
    void bufferClearOthers_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<qint32>("id");
        QTest::newRow("kev120, refresh ticked") << "kev120" << true << kId;
        QTest::newRow("kev120") << "kev120" << false << kId;
        QTest::newRow("tks2100") << "tks2100" << false << kId;
        // A record with id 0 has not been stored yet: the clear itself must still work, but no
        // event is expected for it.
        QTest::newRow("tks2100, new") << "tks2100" << false << 0;
    }
    void bufferClearOthers()
    {
        QFETCH(QString, type);
        QFETCH(bool, refresh);
        QFETCH(qint32, id);
        onBus(type);
        // Gives the pointer a value other than 0, so that the reset to 0 can be seen.
        if (type == QLatin1String("kev120"))
            device<sim::TerminalPersonality>(bus_, kAddress).state().readPage = 250;
        TSterownikUstawienia r = record(type);
        r.ID_LOGGER = id;
        ControllerSettingsWindow w(r, context());
        openPage(w, Strona::Rg);
        // The refresh box is offered for kev120 alone; on the other type it stays hidden and
        // unticked.
        QCOMPARE(!w.odswiez()->isHidden(), type == QLatin1String("kev120"));
        w.odswiez()->setChecked(refresh);
        prompt_.answerQuestion(true);
        w.przyciskKasowania()->click();
        // Written with QVERIFY2 so that a failure prints the text of the warning box, which tells
        // why the clear did not happen.
        QVERIFY2(lastBox(QStringLiteral("Сообщение")) == QStringLiteral("Выполнено удаление буфера"),
                 qPrintable(lastBox(QStringLiteral("Предупреждение"))));
        const QList<QByteArray> q = requests(bus_);
        QVERIFY(!q.isEmpty());
        QCOMPARE(q.last().at(1), 'D');
        if (type == QLatin1String("kev120")) {
            auto& t = device<sim::TerminalPersonality>(bus_, kAddress);
            // The two ways exclude each other: with the box ticked the controller's own clear must
            // not run, as only the pointer is set.
            QCOMPARE(t.clears(), refresh ? 0 : 1);
            if (refresh) {
                QCOMPARE(t.state().readPage, 0);
                QCOMPARE(quint8(q.last().at(2)), quint8(2));  // 'D' 2: the PC read pointer
            }
        } else {
            QCOMPARE(device<sim::TksPersonality>(bus_, kAddress).logClears(), 1);
        }
        QCOMPARE(events(52), id == kId ? 1 : 0);
    }

    // Covers the three outcomes in one window: refused, done and no answer. The first click comes
    // without a prepared answer and so must send nothing; the question's text is read from that
    // first call.
    void counterReset()
    {
        onBus(QStringLiteral("tks2100"));
        ControllerSettingsWindow w(record(QStringLiteral("tks2100")), context());
        openPage(w, Strona::Rg);
        // The button can start out hidden, and F10 is the key that brings it up.
        if (w.przyciskZerowania()->isHidden())
            QTest::keyClick(&w, Qt::Key_F10);
        QVERIFY(!w.przyciskZerowania()->isHidden());
        QVERIFY(w.przyciskZerowania()->isEnabled());
        w.przyciskZerowania()->click();  // No
        QVERIFY(requests(bus_).isEmpty());
        prompt_.answerQuestion(true);
        w.przyciskZerowania()->click();
        QCOMPARE(prompt_.calls().value(0).text, QStringLiteral("Очистить счетчик PC ? "));
        QCOMPARE(lastBox(QStringLiteral("Сообщение")), QStringLiteral("Очищено счетчик записей PC"));
        QCOMPARE(requests(bus_).value(0).at(1), 'D');
        sim::FaultRule silent;
        bus_.addFault(kAddress, silent);
        prompt_.answerQuestion(true);
        w.przyciskZerowania()->click();
        QVERIFY(
            lastBox(QStringLiteral("Предупреждение")).startsWith(OpisBleduTransmisji(200, QStringLiteral("tks2100"))));
    }

    // The service read of three pages: the box counts them over the gauge at its end; the
    // gauge is set back once the box is closed.
    void serviceReadEndsAtTheGaugesEnd()
    {
        onBus(QStringLiteral("hls2000"));
        auto& h = device<sim::HlsPersonality>(bus_, kAddress);
        h.state().readPage = 9;
        h.state().writePage = 15;  // pages 11 to 13
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        openPage(w, Strona::Rg);
        auto* gauge = qobject_cast<QProgressBar*>(w.kontrolka(Kontrolka::WskaznikSerwisowy));
        QVERIFY(gauge);
        // Stays at -1 if no box comes, and then cannot be equal to the gauge's maximum.
        int atTheBox = -1;
        prompt_.atBox = [&] { atTheBox = gauge->value(); };
        qobject_cast<QPushButton*>(w.kontrolka(Kontrolka::OdczytSerwisowy))->click();
        // Removed straight after the click and before any check: the hook refers to locals of this
        // test, and a failing check would return with it still in the shared prompt.
        prompt_.atBox = {};
        QVERIFY(!prompt_.calls().isEmpty());
        QVERIFY2(prompt_.calls().constLast().text.startsWith(QStringLiteral("Считано страниц: 3 из 3.")),
                 qPrintable(prompt_.calls().constLast().text));
        // Compares the value caught while the box was up; the next check reads the gauge again
        // after the box was closed.
        QCOMPARE(atTheBox, gauge->maximum());
        QCOMPARE(gauge->value(), 0);
    }

    // A failure of the registrations page's actions: the box names the action's step and
    // the cause.
    void registrationActionFailureBoxes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("action");  // 0 buffer clear, 1 counter reset, 2 service read
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("box");
        // The same fault reads differently by family: silence gives the text with "(8)" on an
        // hls2000 and without a number on a tks2100. The expected boxes are therefore written out
        // in full and not built with the program's own functions.
        QTest::newRow("clear, silent") << "hls2000" << 0 << int(sim::FaultKind::Silent)
                                       << QStringLiteral("Отсутствие связи (8): удаление буфера регистрации");
        // The maker's table gives code 5 of the TKS family (a reply whose CRC is wrong) its
        // own text.
        QTest::newRow("clear, bad CRC") << "tks2100" << 0 << int(sim::FaultKind::BadCrc)
                                        << QStringLiteral("Неверный диапазон параметров: удаление буфера регистрации");
        QTest::newRow("counter, silent") << "tks2100" << 1 << int(sim::FaultKind::Silent)
                                         << QStringLiteral("Отсутствие связи: обнуление счетчика PC");
        QTest::newRow("service read, bad CRC") << "hls2000" << 2 << int(sim::FaultKind::BadCrc)
                                               << QStringLiteral("Отсутствие связи (4): чтение текущих значений");
        QTest::newRow("service read, silent") << "hls2000" << 2 << int(sim::FaultKind::Silent)
                                              << QStringLiteral("Отсутствие связи (8): чтение текущих значений");
    }
    void registrationActionFailureBoxes()
    {
        QFETCH(QString, type);
        QFETCH(int, action);
        QFETCH(int, fault);
        QFETCH(QString, box);
        onBus(type);
        ControllerSettingsWindow w(record(type), context());
        openPage(w, Strona::Rg);
        sim::FaultRule rule;
        rule.kind = sim::FaultKind(fault);
        rule.times = -1;
        bus_.addFault(kAddress, rule);
        // Prepared for every action, though the service read gets along without an answer, as the
        // test above shows.
        prompt_.answerQuestion(true);
        if (action == 0)
            w.przyciskKasowania()->click();
        else if (action == 1)
            w.przyciskZerowania()->click();
        else
            qobject_cast<QPushButton*>(w.kontrolka(Kontrolka::OdczytSerwisowy))->click();
        bus_.clearFaults(kAddress);
        QVERIFY(!prompt_.calls().isEmpty());
        // Takes the last box whatever its caption, so a further box after the failure would also
        // be noticed.
        QCOMPARE(prompt_.calls().constLast().text, box);
        QCOMPARE(events(52), 0);
    }

    // The grid of each type (the hls2000's first row is position 1); all zeros ask, No
    // leaves the zeros.
    void setupGrid_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("position");
        // The last column is the SETUP position shown in the first row. An hls2000 shows positions
        // 1 to 97, a tks150 positions 0 to 59, and an unknown type just position 0.
        QTest::newRow("hls2000") << "hls2000" << 97 << " F01" << 1;
        QTest::newRow("tks150") << "tks150" << 60 << " F00" << 0;
        QTest::newRow("unknown") << "xyz99" << 1 << " F00" << 0;
    }
    void setupGrid()
    {
        QFETCH(QString, type);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(int, position);
        TSterownikUstawienia r = record(type);
        r.SETUP[size_t(position)] = 42;
        // For an hls2000 this is position 98, for a tks150 position 60. It must come out of the
        // window unchanged although no cell shows it.
        r.SETUP[size_t(position + rows)] = 5;  // beyond the grid
        ControllerSettingsWindow w(r, context());
        w.stronaSetup()->przyWejsciu();
        QTableWidget* g = w.stronaSetup()->siatka();
        QCOMPARE(g->rowCount(), rows);
        QCOMPARE(g->columnCount(), 3);
        QCOMPARE(g->columnWidth(0), 34);
        QCOMPARE(g->columnWidth(1), 262);
        QCOMPARE(g->columnWidth(2), 76);
        QCOMPARE(g->horizontalHeaderItem(1)->text(), QStringLiteral(" Наименование"));
        QCOMPARE(g->horizontalHeaderItem(2)->text(), QStringLiteral(" Значение"));
        QCOMPARE(cell(w, 0, 0), first);
        // The cell holds the number right-aligned in seven places and a space: five spaces, "42"
        // and one more space.
        QCOMPARE(cell(w, 0, 2), QStringLiteral("     42 "));
        QCOMPARE(cell(w, 0, 1).isEmpty(), type == QLatin1String("xyz99"));
        QVERIFY(prompt_.calls().isEmpty());
        // All zeros: the question; No leaves the zeros.
        TSterownikUstawienia zeros = record(type);
        // A value outside the grid must not count: the page still treats the record as empty and
        // asks.
        zeros.SETUP[size_t(position + rows)] = 5;
        ControllerSettingsWindow z(zeros, context());
        bus_.journal().clear();
        z.strony()->setCurrentWidget(z.strona(Strona::Se));
        // For the unknown type the question is not checked.
        if (type != QLatin1String("xyz99")) {
            QCOMPARE(prompt_.calls().value(0).text,
                     QStringLiteral("Отсутствие записанных значений SETUP – отсчитать с контроллера?"));
            QCOMPARE(prompt_.calls().value(0).caption, QStringLiteral("Подтверждение"));
            QCOMPARE(cell(z, rows - 1, 2), QStringLiteral("      0 "));
            QVERIFY(requests(bus_).isEmpty());
        }
        // A value typed before the page was left is still there on the way back.
        w.stronaSetup()->siatka()->item(rows - 1, 2)->setText(QStringLiteral("31"));
        // Entering the page again stands for leaving and coming back. The typed text must be taken
        // over first and then written back in the grid's format, not overwritten from the record.
        w.stronaSetup()->przyWejsciu();
        QCOMPARE(cell(w, rows - 1, 2), QStringLiteral("     31 "));
        QCOMPARE(w.wiedza().setup().wartosci()[size_t(position + rows - 1)], 31);
        // OK takes the grid into the record; a cell that is not a number keeps the window.
        TSterownikUstawienia out = zeros;
        // Spaces around the number are accepted, so "  -8 " gives -8.
        w.stronaSetup()->siatka()->item(0, 2)->setText(QStringLiteral("  -8 "));
        w.accept();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        w.UstawieniaZFormularza(out);
        QCOMPARE(out.SETUP[size_t(position)], -8);
        QCOMPARE(out.SETUP[size_t(position + rows)], 5);
        // Puts the result back from Accepted, so that the 0 found below shows that the second
        // accept() was refused.
        w.setResult(0);
        prompt_.clear();
        w.stronaSetup()->siatka()->item(0, 2)->setText(QStringLiteral("9x"));
        w.accept();
        QCOMPARE(w.result(), 0);
        QCOMPARE(lastBox(QStringLiteral("Предупреждение")),
                 first.trimmed() + QStringLiteral(": \"9x\" не является целым числом"));
    }

    // The read from an hls-500 (direct) and a tks150, the answer Yes of the arrival question.
    void setupRead_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("position");  // of the first row
        QTest::newRow("hls-500") << "hls-500" << 1;
        QTest::newRow("tks150") << "tks150" << 0;
    }
    void setupRead()
    {
        QFETCH(QString, type);
        QFETCH(int, position);
        onBus(type);
        const bool tks = type == QLatin1String("tks150");
        if (tks) {
            QByteArray block(256, '\0');
            // Word i holds i + 3, so the 60 words run from 3 to 62. Both bytes are written, low
            // one first; the high byte is 0 because all values fit in one.
            for (int i = 0; i < 60; ++i) {
                block[2 * i] = char(i + 3);  // little-endian words
                block[2 * i + 1] = 0;
            }
            device<sim::TksPersonality>(bus_, kAddress).state().setupBlock = block;
        } else {
            auto& h = device<sim::HlsPersonality>(bus_, kAddress);
            h.setModuleMode(false);
            for (int i = 0; i < 100; ++i)
                h.sections().setup[size_t(i)] = i + 3;
        }
        ControllerSettingsWindow w(record(type), context());
        // The record's SETUP is all zeros, so arriving on the page asks whether to read, and this
        // Yes starts the read.
        prompt_.answerQuestion(true);
        w.strony()->setCurrentWidget(w.strona(Strona::Se));
        QCOMPARE(lastBox(QStringLiteral("Сообщение")), QStringLiteral("Setup - отсчитанный"));
        // The value at position p is p + 3. For an hls-500 the first row is position 1 and shows
        // 4, and row 9 shows 13; for a tks150 they are 3 and 12. A grid shifted by one position
        // would fail here.
        QCOMPARE(cell(w, 0, 2), QString::asprintf("%7d ", 3 + position));
        QCOMPARE(cell(w, 9, 2), QString::asprintf("%7d ", 12 + position));
        QCOMPARE(w.wiedza().setup().wartosci()[59], 62);
        // A failing read: the warning, the values stay.
        sim::FaultRule silent;
        bus_.addFault(kAddress, silent);
        w.stronaSetup()->przyciskOdczytu()->click();
        QCOMPARE(lastBox(QStringLiteral("Предупреждение")),
                 OpisNieudanegoKroku(200, type, QStringLiteral("чтение SETUP")));
        // The earlier values must survive a failed read; position 59 still holds 62.
        QCOMPARE(w.wiedza().setup().wartosci()[59], 62);
        QVERIFY(w.stronaSetup()->przyciskOdczytu()->isEnabled());
    }

    // Compare against an hls-500 (as it leaves the factory) that differs in value 5 only;
    // then no difference; a value outside its limits is refused with nothing on the line;
    // the send puts the grid into the controller with event 53.
    void setupCompareAndSend()
    {
        onBus(QStringLiteral("hls-500"));
        auto& h = device<sim::HlsPersonality>(bus_, kAddress);
        h.setModuleMode(false);
        TSterownikUstawienia r = record(QStringLiteral("hls-500"));
        // A copy, taken before the device's values are changed, and used as the reference up to
        // the end of the test.
        const auto factory = h.sections().setup;
        // With the factory values in the record the page finds SETUP filled and has no reason to
        // ask on arrival.
        for (int i = 0; i < 100; ++i)
            r.SETUP[size_t(i)] = factory[size_t(i)];
        h.sections().setup[5] = 7;
        ControllerSettingsWindow w(r, context());
        w.strony()->setCurrentWidget(w.strona(Strona::Se));
        QStringList row;
        int rows = -1;
        onShown_ = [&](QDialog& d) {
            auto* l = qobject_cast<TForm_Setup_Porownanie*>(&d);
            QVERIFY(l);
            rows = l->siatka()->rowCount();
            // The four columns are the label, the name, the controller's value and the PC's value.
            for (int c = 0; c < 4; ++c)
                row << l->siatka()->item(0, c)->text();
        };
        w.stronaSetup()->przyciskPorownania()->click();
        QCOMPARE(rows, 1);
        const int catalogueRow = IndeksUrzadzenia(QStringLiteral("hls-500"));
        // The name is asked for with index 4, since the catalogue counts parameters from 0 while
        // the first row is F01. Both numbers are right-aligned in ten places.
        QCOMPARE(row,
                 (QStringList{"   F05", NazwaParametruSetup(catalogueRow, 4), "         7",
                              QString("%1").arg(factory[5], 10)}));
        QCOMPARE(w.wiedza().setup().wartosci()[5], factory[5]);  // the PC's values stay

        h.sections().setup[5] = factory[5];
        shown_.clear();
        w.stronaSetup()->przyciskPorownania()->click();
        QVERIFY(shown_.isEmpty());
        QCOMPARE(lastBox(QStringLiteral("Сообщение")),
                 QStringLiteral("Setup на компьютере и в контроллере выглядят одинаково!"));

        // A value outside the limits of its edit dialog: refused, nothing on the line.
        w.stronaSetup()->siatka()->item(7, 2)->setText(QStringLiteral("4321"));
        bus_.journal().clear();
        // A Yes is ready, so the refusal cannot come from an unanswered question.
        prompt_.answerQuestion(true);
        w.stronaSetup()->przyciskWysylki()->click();
        QCOMPARE(lastBox(QStringLiteral("Предупреждение")),
                 QStringLiteral(
                     "SETUP не отправлен: значения вне допустимого диапазона:\nF08: 4321 (допустимо -99 .. 999)"));
        QCOMPARE(bus_.journal().count(), 0);
        QCOMPARE(events(53), 0);
        // All zeros, as a new database holds them: the address 0 among the refused values.
        TSterownikUstawienia zeros = record(QStringLiteral("hls-500"));
        zeros.SETUP.fill(0);
        QVERIFY(WartosciSetupPozaZakresem(QStringLiteral("hls-500"), zeros.SETUP).value(0).etykieta.contains("F01"));

        // The send: the question names the controller; the grid's values go.
        w.stronaSetup()->siatka()->item(7, 2)->setText(QStringLiteral("321"));
        // Starts from an empty prompt, so the click below finds no Yes prepared and counts as No.
        prompt_.clear();
        w.stronaSetup()->przyciskWysylki()->click();  // No
        QCOMPARE(h.sections().setup[8], factory[8]);
        QCOMPARE(events(53), 0);
        prompt_.clear();
        prompt_.answerQuestion(true);
        w.stronaSetup()->przyciskWysylki()->click();
        QCOMPARE(prompt_.calls().value(0).text, QStringLiteral("Отправить SETUP в контроллер: Komora"));
        QCOMPARE(lastBox(QStringLiteral("Сообщение")), QStringLiteral("Setup - отправленный"));
        QCOMPARE(h.sections().setup[8], 321);
        // Position 0 is left out because the grid of this type starts at position 1. The other
        // values must be exactly the factory ones, so the send may not shift or change a
        // neighbour.
        for (int i = 1; i < 100; ++i)
            QCOMPARE(h.sections().setup[size_t(i)], i == 8 ? 321 : factory[size_t(i)]);
        QCOMPARE(events(53), 1);
        // A running process refuses the send: its text, no event.
        h.setState(4);
        prompt_.answerQuestion(true);
        w.stronaSetup()->przyciskWysylki()->click();
        QCOMPARE(lastBox(QStringLiteral("Предупреждение")),
                 OpisNieudanegoKroku(2, QStringLiteral("hls-500"), QStringLiteral("отправка SETUP")));
        QCOMPARE(events(53), 1);
    }

    // A value typed into a function without limits of its own that its word cannot carry:
    // refused by name with the range the word carries, nothing on the line.
    void setupValueTheWireCannotCarry()
    {
        const QString typ = QStringLiteral("hls-500");
        onBus(typ);
        auto& h = device<sim::HlsPersonality>(bus_, kAddress);
        h.setModuleMode(false);
        TSterownikUstawienia r = record(typ);
        for (int i = 0; i < 100; ++i)
            r.SETUP[size_t(i)] = h.sections().setup[size_t(i)];
        // Finds a position without limits by trial: 40000 is put into one position at a time, and
        // if the list of refused values does not grow, the limits do not cover that position. The
        // size is compared with that of the unchanged record, so values already refused there do
        // not disturb the search.
        int free = -1;
        for (int i = 1; i < 100 && free < 0; ++i) {
            WartosciSetup probe = r.SETUP;
            probe[size_t(i)] = 40000;
            if (WartosciSetupPozaZakresem(typ, probe).size() == WartosciSetupPozaZakresem(typ, r.SETUP).size())
                free = i;
        }
        // The type has such positions: without one the row would check nothing.
        QVERIFY2(free >= 0, "every function of the type has limits of its own");
        ControllerSettingsWindow w(r, context());
        w.strony()->setCurrentWidget(w.strona(Strona::Se));
        // With a first position of 1 the row number equals the position: position 5 would be row 5
        // and grid index 4. The label function takes the row counted from 1, the grid the index
        // from 0.
        const int wiersz = free + 1 - PierwszaPozycjaSetup(typ);  // the grid's row of that position, from 1
        QTableWidgetItem* komorka = w.stronaSetup()->siatka()->item(wiersz - 1, 2);
        QVERIFY(komorka);
        komorka->setText(QStringLiteral("40000"));
        bus_.journal().clear();
        prompt_.answerQuestion(true);
        w.stronaSetup()->przyciskWysylki()->click();
        QCOMPARE(lastBox(QStringLiteral("Предупреждение")),
                 QStringLiteral(
                     "SETUP не отправлен: линия не передаст значения:\n%1: 40000 (линия передаёт -32768 .. 32767)")
                     .arg(EtykietaFunkcjiSetup(typ, wiersz).trimmed()));
        QCOMPARE(bus_.journal().count(), 0);
        QCOMPARE(events(53), 0);
    }

    // The value editor from the grid: the range of the device's table, the cell written back.
    void setupEdit()
    {
        TSterownikUstawienia r = record(QStringLiteral("hls2000"));
        // Position 4 is grid row 3, as the rows of an hls2000 start at position 1. Being other
        // than zero, it also keeps the arrival question away.
        r.SETUP[4] = 55;  // row F04
        ControllerSettingsWindow w(r, context());
        w.stronaSetup()->przyWejsciu();
        QString caption;
        onShown_ = [&](QDialog& d) {
            caption = d.windowTitle();
            auto* e = qobject_cast<TFormSetupEdit*>(&d);
            QVERIFY(e);
            // The spin box's own maximum is entered, so the cell compared below also shows which
            // range the editor was given.
            e->liczba()->setValue(e->liczba()->maximum());
            d.setResult(QDialog::Accepted);
        };
        w.stronaSetup()->siatka()->setCurrentCell(3, 2);
        w.stronaSetup()->przyciskEdycji()->click();
        QCOMPARE(caption, QStringLiteral("Редактирование Значения Функции F04"));
        ParametrSetup p;
        ZakresParametruSetup(IndeksUrzadzenia(QStringLiteral("hls2000")), 3, p);
        QCOMPARE(cell(w, 3, 2), QString::asprintf("%7d ", p.maksimum));
        // The value edited is the user's at once; the row keeps 55 until OK.
        QCOMPARE(w.wiedza().setup().wartosci()[4], p.maksimum);
        QCOMPARE(w.wiedza().setup().skad(4), SetupKnowledge::Skad::Wpisana);
        QCOMPARE(w.wiedza().setup().wiersza()[4], 55);
        // No row chosen, or too few rows: nothing opens.
        shown_.clear();
        w.stronaSetup()->siatka()->setCurrentCell(-1, -1);
        w.stronaSetup()->przyciskEdycji()->click();
        ControllerSettingsWindow u(record(QStringLiteral("xyz99")), context());
        u.stronaSetup()->przyWejsciu();
        u.stronaSetup()->siatka()->setCurrentCell(0, 2);
        u.stronaSetup()->przyciskEdycji()->click();
        // One check for both windows, as shown_ was emptied before the first click.
        QVERIFY(shown_.isEmpty());
    }

    // The SETUP file from the page: 100 lines also for 22 functions; a bad line changes
    // nothing and is named.
    void setupFile()
    {
        QTemporaryDir files;
        TSterownikUstawienia r = record(QStringLiteral("tks026"));
        for (int i = 0; i < 100; ++i)
            r.SETUP[size_t(i)] = i;
        ControllerSettingsWindow w(r, context());
        w.stronaSetup()->przyWejsciu();
        w.stronaSetup()->siatka()->item(1, 2)->setText(QStringLiteral("-41"));
        // Given without an extension; the page adds ".vxs", as the name opened below shows.
        const QString path = files.filePath(QStringLiteral("komora"));
        prompt_.answerPicker(path);
        w.stronaSetup()->przyciskZapisu()->click();
        QFile saved(path + QStringLiteral(".vxs"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        // 100 lines, each ended by CR LF, split at the line feed into 101 parts with an empty last
        // one. The carriage return stays at the end of each part.
        QCOMPARE(lines.size(), 101);
        QCOMPARE(lines[1], QByteArray("-41\r"));
        // Position 99 lies beyond the grid's 22 functions, so this value comes from the record and
        // not from a cell.
        QCOMPARE(lines[99], QByteArray("99\r"));
        const auto& call = prompt_.calls().last();
        QCOMPARE(call.kind, ui::ScriptedPrompt::Kind::SaveFile);

        QFile bad(files.filePath(QStringLiteral("bad.vxs")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The first line is good and the second is not. Position 0 must nevertheless stay 0, so
        // the file has to be checked as a whole before anything is taken from it.
        bad.write("7\r\n12a\r\n9\r\n");
        bad.close();
        prompt_.answerPicker(bad.fileName());
        w.stronaSetup()->przyciskOtwarcia()->click();
        QVERIFY2(lastBox(QStringLiteral("Предупреждение")).contains(QStringLiteral("bad.vxs, строка 2:")),
                 qPrintable(lastBox(QStringLiteral("Предупреждение"))));
        QCOMPARE(w.wiedza().setup().wartosci()[0], 0);
        QCOMPARE(cell(w, 0, 2), QStringLiteral("      0 "));

        QFile three(files.filePath(QStringLiteral("three.vxs")));
        QVERIFY(three.open(QIODevice::WriteOnly));
        three.write("7\r\n8\r\n-9\r\n");
        three.close();
        prompt_.answerPicker(three.fileName());
        w.stronaSetup()->przyciskOtwarcia()->click();
        QCOMPARE(w.wiedza().setup().wartosci()[0], 7);
        QCOMPARE(w.wiedza().setup().wartosci()[2], -9);
        // A file shorter than 100 lines changes just the positions it has; position 3 keeps its 3.
        QCOMPARE(w.wiedza().setup().wartosci()[3], 3);
        QCOMPARE(cell(w, 2, 2), QStringLiteral("     -9 "));
    }

    // Without a bus master the device buttons stay disabled; the file and edit ones work.
    void noBusMaster()
    {
        KontekstOknaSterownika k = context();
        k.kom = nullptr;
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), k);
        for (QPushButton* b : w.stronaSetup()->przyciskiUrzadzenia())
            QVERIFY(!b->isEnabled());
        QVERIFY(w.stronaSetup()->przyciskEdycji()->isEnabled());
        QVERIFY(w.stronaSetup()->przyciskOtwarcia()->isEnabled());
        QVERIFY(!w.przyciskKasowania()->isEnabled());
        // Locking and unlocking, as an action does around its work, must not enable buttons that
        // were disabled for want of a bus master.
        w.ZablokujPrzyciski(true);
        w.ZablokujPrzyciski(false);
        QVERIFY(!w.przyciskKasowania()->isEnabled());
        QVERIFY(!w.stronaSetup()->przyciskOdczytu()->isEnabled());
    }

    // Pictures of the clock page and the SETUP page, offscreen.
    void screenshots()
    {
        onBus(QStringLiteral("hls2000"));
        TSterownikUstawienia r = record(QStringLiteral("hls2000"));
        r.ACTIVE_STATUS = 1;
        for (int i = 0; i < 100; ++i)
            r.SETUP[size_t(i)] = (i * 37) % 250;
        const Clock c = clockOf(QStringLiteral("hls2000"));
        // Seven minutes behind is over the 300 s limit, and with the process running the picture
        // has both the red clock and the warning.
        c.set(pcNow_.addSecs(-420));
        c.running(true);
        ControllerSettingsWindow w(r, context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        openPage(w, Strona::DT);
        w.stronaZegara()->tik();
        w.stronaZegara()->timer().stop();
        QVERIFY(testshots::save(w, QStringLiteral("settings-hls2000-DT")));
        w.strony()->setCurrentWidget(w.strona(Strona::Se));
        QVERIFY(testshots::save(w, QStringLiteral("settings-hls2000-Se")));
        w.strony()->setCurrentWidget(w.strona(Strona::Rg));
        QVERIFY(testshots::save(w, QStringLiteral("settings-hls2000-Rg")));
    }
};

// Creates the application object before the test class runs; initTestCase() needs it for the
// translations and the widgets cannot exist without it. The moc file is included below because the
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestClockBufferSetup)
#include "tst_clock_buffer_setup.moc"
