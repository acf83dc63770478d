// Qvex 700 programs from the names page of the settings window, over an embedded database
// and the simulated Qvex 700 (the serial line on a port in memory, and the LAN adapter on
// loopback): opening a
// program in the editor (offline, online with the read-back and the comparison, a
// controller in a process, old firmware, a refused password), and the page's read of the
// programs and the step names with its update-only store.

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "common/ui/PagesInRows.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/UnbuiltControls.h"
#include "sim/PersonalityFactory.h"
#include "sim/MemoryPort.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "sim/TcpEndpoint.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/vyx/config/controllers/ConnectionControls.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/config/controllers/programs/TFormPorownaj.h"
#include "vyx/config/controllers/programs/TFormProgramQvex700.h"
#include "vyx/config/controllers/pages/Qvex700ProgramOpening.h"
#include "vyx/config/technology/TechnologyFiles.h"
#include "vyx/config/technology/TechnologyRecord.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/ProgramQvex700Store.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "sim/LoopbackHost.h"

using namespace vyx;

namespace {

// An absent item reads as an empty string, so a comparison against a grid that was never filled
// fails as a text difference instead of dereferencing null. A check for an empty cell therefore
// cannot tell an empty item from no item at all.
QString cell(const QTableWidget* t, int row, int column)
{
    const QTableWidgetItem* i = t->item(row, column);
    return i ? i->text() : QString();
}

// Builds a program whose values depend on both the step and the seed, so a mix-up of steps or
// programs shows in the numbers. With seed 11, step 4 (k = 3) has AI1.1 = 50 + 3 = 53 and delta =
// 100 + 11 = 111, the two values namesPageRead looks for in program 12. The field index here
// counts from 0, whereas pole(n) of the program under test counts from 1.
sim::Qvex700Personality::Program simProgram(const QString& name, int seed)
{
    sim::Qvex700Personality::Program p;
    p.name = name;
    for (int k = 0; k < sim::Qvex700Personality::kSteps; ++k) {
        auto& f = p.steps[size_t(k)].fields;
        f[0] = (k + seed) % 5;  // step name
        f[1] = 50 + k;          // AI1.1
        f[2] = 70;              // AI1.3
        f[3] = 40;              // humidity
        f[4] = 100 + seed;      // delta
        f[5] = 1;               // hours
        f[6] = 30;              // minutes
        // The last eight fields run from -20 (n = 7) to 50 (n = 14) in tens, so negative values
        // travel through the transfers and the stored image as well.
        for (int n = 7; n < 15; ++n)
            f[size_t(n)] = 10 * (n - 7) - 20;
    }
    return p;
}

}  // namespace

// Each test first calls controller(), which picks the line and installs a fresh simulated device,
// and then builds a settings window from record() and context(). Dialogs never wait for a user:
// the window hands them to the callback given to context(), which plays the user. The checks then
// read the bus journal, the scripted prompt, the device's state and the database. Database, prompt
// and buses are shared by the tests, so init() and controller() have to put them back to a known
// state.
class TestQvex700Programs : public QObject {
    Q_OBJECT

    static constexpr std::uint8_t kAddress = 7;
    // The same serial number goes to the simulated device, the LAN endpoint and the settings
    // record, so the three agree on which controller is being reached.
    static constexpr std::uint32_t kSerial = 70124;
    static constexpr qint32 kId = 3;
    static constexpr std::uint32_t kPassword = 1234;
    static inline const QString kLanHost = loopbackHost(158);

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    // Two separate buses, one behind the port in memory and one behind the LAN endpoint, so a
    // frame that took the wrong road does not appear in the journal being checked.
    sim::SimBus bus_;
    sim::SimBus lanBus_;
    std::unique_ptr<sim::TcpEndpoint> tcp_;
    std::unique_ptr<TFormLan> lan_;
    platform::ManualTiming timing_;
    // The LAN runner's pauses between its steps: nothing sleeps there either.
    platform::ManualTiming lanTiming_;
    std::unique_ptr<TFkomunikacja> kom_;
    std::unique_ptr<TechnologyFiles> files_;
    // Set by controller() and read by bus(), address() and record(). Calling one of those before
    // controller() uses the line of the previous test.
    bool onLan_ = false;

    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }
    // The values are bound in the order of the statement's placeholders. A failed QVERIFY2 marks
    // the test as failed but returns from this helper alone, so the calling test still runs on.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // Column R of a select as isql-fb lists it.
    QStringList rows(const QString& select)
    {
        // "set list on" prints a column per line as its name followed by its value, which is why
        // the callers alias their column as R: a line "R    100" comes out as "100". The read goes
        // through a separate tool with its own connection, so it sees what the program has
        // committed and not what it merely holds in a transaction.
        const dbtest::ToolResult r = dbtest::isql(dbPath(), QStringLiteral("set list on; ") + select + ";\n");
        QStringList out;
        for (const QString& line : r.output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("R ")))
                out << line.mid(2).trimmed();
        return out;
    }
    // PRG_BLB of a program as isql-fb reads it, decoded by the image's Python fixture:
    // "name <hex>", "nr_prog N", then the 15 fields of steps 1..50.
    QStringList storedImage(int number)
    {
        // The cast to octets makes isql print the blob's bytes as hexadecimal digits, which fit on
        // one line and can be passed to the decoder as a plain argument.
        const QStringList hex = rows(QStringLiteral("select cast(PRG_BLB as varchar(17000) character set octets) as R "
                                                    "from NAZWY_PROGRAMOW where ID_LOGGER = %1 and NR_PROGRAMU = %2")
                                         .arg(kId)
                                         .arg(number));
        // Not exactly one row: the count is returned in place of an image, so the comparison in
        // the test fails with a text that says why. A decoder that did not run is reported the
        // same way, through its failure text.
        if (hex.size() != 1)
            return {QStringLiteral("rows: %1").arg(hex.size())};
        const helpers::HelperRun python = helpers::runPython(
            {helpers::testSourceDir() + QStringLiteral("/../../core/catalog/fixtures/qvex700_program_image.py"),
             QStringLiteral("decode"), hex[0]});
        if (!python.ok)
            return {python.failure};
        return QString::fromUtf8(python.output).trimmed().split(QLatin1Char('\n'));
    }
    // Writes a program in the same lines that storedImage() gets from the decoder, so the two
    // lists can be compared directly and a difference points to its line: the name in hexadecimal
    // UTF-8, the number, then one line for each step. A change in the fixture's output format has
    // to be made here too.
    static QStringList imageOf(const TProgramQvex700& p)
    {
        QStringList l{QStringLiteral("name ") + QString::fromLatin1(p.nazwa.toUtf8().toHex()),
                      QStringLiteral("nr_prog %1").arg(p.nr_prog)};
        for (int k = 0; k < TProgramQvex700::kLiczbaKrokow; ++k) {
            QStringList f;
            // pole() numbers the fields from 1, while the array of steps is indexed from 0.
            for (int n = 1; n <= TKrokQvex700::kLiczbaPol; ++n)
                f << QString::number(p.kroki[size_t(k)].pole(n));
            l << f.join(QLatin1Char(' '));
        }
        return l;
    }

    sim::SimBus& bus() { return onLan_ ? lanBus_ : bus_; }
    // On the LAN the device answers at address 1, whatever the record's ADDRESS485 says; on the
    // serial line it answers at the record's address, 7.
    std::uint8_t address() const { return onLan_ ? 1 : kAddress; }
    // withDevice() gives the device to a callback, and the pointer is carried out of it. The
    // reference holds until the next controller() call, which removes that device, so don't keep
    // it across one. The assertion catches a call made when no device of this type is at the
    // address.
    sim::Qvex700Personality& device()
    {
        sim::Qvex700Personality* p = nullptr;
        bus().withDevice<sim::Qvex700Personality>(address(), [&](sim::Qvex700Personality& d) { p = &d; });
        Q_ASSERT(p);
        return *p;
    }
    // Puts a new simulated controller on the chosen line in place of the old one, so its state,
    // its counters and its faults start afresh. Tests change its state after this call and not
    // before, since everything set earlier goes away with the old device.
    void controller(bool lan, int version = 2116)
    {
        onLan_ = lan;
        bus().removeDevice(address());
        // A fault rule belongs to the bus address and not to the device, so it is cleared
        // separately; otherwise the bad checksum set by readBackFailureEndsTheTransmission would
        // reach the next test.
        bus().clearFaults(address());
        bus().addDevice(address(), sim::createPersonality(QStringLiteral("qvex700")));
        device().state().version = version;
        device().state().password = kPassword;
        device().state().serial = kSerial;
        // The array counts from 0 and the names from 1: programs[8] is "Prog 9", made with seed 8.
        // The grid rows and nr_prog count from 0 as well, while the database's NR_PROGRAMU and the
        // argument of open() count from 1.
        for (int i = 0; i < 100; ++i)
            device().state().programs[i] = simProgram(QStringLiteral("Prog %1").arg(i + 1), i);
        bus().journal().clear();
    }
    // The settings record for the line chosen by controller(). The serial fields are filled in
    // both cases, and the LAN fields are added only for the LAN. The channel names show up again
    // in the editor's headings, such as "AI1.1 Komora".
    TSterownikUstawienia record() const
    {
        TSterownikUstawienia r = NowySterownik();
        r.ID_LOGGER = kId;
        r.CAPTION_LOGGER = QStringLiteral("Wędzarnia");
        r.DEVICETYPE = QStringLiteral("qvex700");
        r.COM = 1;
        r.ADDRESS485 = kAddress;
        r.BAUDRATE = 19200;
        r.KANAL_NAZWA[0] = QStringLiteral("Komora");
        r.KANAL_NAZWA[1] = QStringLiteral("Baton");
        if (onLan_) {
            r.LAN_ACTIVE = 1;
            r.LAN_IP = kLanHost;
            r.NUMER_SERYJNY = kSerial;
        }
        return r;
    }
    // Joins the fixture's objects into what the window works with. The pointers are borrowed, so a
    // window must not outlive the test that made it: the next init() replaces kom_. The callback
    // gets a dialog where it would have been shown and returns its result, 0 meaning rejected.
    // Tests that open no dialog pass {}.
    KontekstOknaSterownika context(std::function<int(QDialog&)> show)
    {
        KontekstOknaSterownika k;
        k.kom = kom_.get();
        k.lan = lan_.get();
        k.dm = dm_.get();
        k.technologia = files_.get();
        k.poziomUprawnien = [] { return 100; };
        k.timing = &timing_;
        k.pokazOkno = std::move(show);
        return k;
    }
    // Writes the offline switch straight into the settings table as "1" or "0". The window reads
    // it from there, so it can be changed while a window exists, as namesKeepTheirLetters does
    // before it opens the editor.
    void setOffline(bool offline)
    {
        schema::Tdm1SchemaSession session(*dm_);
        QVERIFY(schema::SettingsRows(session).ZapiszUstawienie(QLatin1String(kKluczOfflineQvex700),
                                                               offline ? QStringLiteral("1") : QStringLiteral("0")));
    }
    // Counts the requests by the second and third bytes of the frame, the letter and the
    // sub-command; frames too short to have both are passed over. The cast to quint8 matters where
    // char is signed: a sub-command such as 0x81 would otherwise compare as a negative number.
    // Repeated requests are counted each time, so use differentRequests() where a retry is
    // possible.
    int requests(char letter, int sub)
    {
        int n = 0;
        for (const auto& e : bus().journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 2 && e.request[1] == letter
                && quint8(e.request[2]) == sub)
                ++n;
        return n;
    }
    // The different requests of a letter and sub-command: through the LAN adapter an operation
    // is tried again, on a new connection, when its reply came after the program's time-out.
    int differentRequests(char letter, int sub)
    {
        // Whole frames go into the set, so a repeated request, equal byte for byte, counts once,
        // while requests for different blocks or programs stay apart.
        QSet<QByteArray> seen;
        for (const auto& e : bus().journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 2 && e.request[1] == letter
                && quint8(e.request[2]) == sub)
                seen.insert(e.request);
        return int(seen.size());
    }
    // The letters and sub-commands of the requests, in order ("R0F", "G13", ...).
    QStringList trail()
    {
        // The sub-command is written as two upper-case hexadecimal digits with a leading zero, so
        // 'R' with 0x0F gives "R0F" and 'S' with 0x81 gives "S81". The tests look for these texts
        // to check the order of a transfer.
        QStringList l;
        for (const auto& e : bus().journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 2)
                l << QString(QLatin1Char(e.request[1]))
                        + QStringLiteral("%1").arg(quint8(e.request[2]), 2, 16, QLatin1Char('0')).toUpper();
        return l;
    }
    QStringList messages() const
    {
        QStringList l;
        for (const auto& c : prompt_.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::Message)
                l << c.text;
        return l;
    }
    // Counts how often the password was asked for, not how often it was sent; the device's
    // passwordsAccepted() tells the latter.
    int passwordPrompts() const
    {
        int n = 0;
        for (const auto& c : prompt_.calls())
            n += c.kind == ui::ScriptedPrompt::Kind::HiddenText;
        return n;
    }
    static void toNames(ControllerSettingsWindow& w) { w.strony()->setCurrentWidget(w.strona(Strona::PN)); }
    // Opens program `y` of the page with its button.
    static void open(ControllerSettingsWindow& w, int y)
    {
        NamesPage& page = *w.stronaNazw();
        page.siatkaProgramow()->setCurrentCell(y - 1, 1);
        QVERIFY(page.przyciskProgramu()->isEnabled());
        QVERIFY(ui::isBuilt(page.przyciskProgramu()));
        page.przyciskProgramu()->click();
    }
    // Enters a value the way a user does: the cell is opened for editing, its field gets the text,
    // and Return takes the value over. Columns from 7 up use the decimal field and the others the
    // integer one. Column 2 holds the hours and column 3 the minutes, so the editor's columns are
    // not in the order of the program's fields, where these are numbers 6 and 7.
    static void type(TFormProgramQvex700& e, int row, int column, const QString& text)
    {
        e.edytujKomorke(row, column);
        QLineEdit* f = column >= 7 ? e.poleDziesietne() : e.poleCalkowite();
        f->setText(text);
        QTest::keyClick(f, Qt::Key_Return);
    }

    // The serial line's bus master, on a port in memory: these tests count the frames of each
    // transfer, and there no frame is ever sent again for a reply that came late.
    void busMaster()
    {
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_));
        kom_->UstawParametry();
    }

private slots:
    // Opens what the tests share. The data module is connected before any window can use it, and
    // the prompt is put in place before any message can appear, since a real message box would
    // wait for a click.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = baseSchemaModule(dbPath());
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // The expected messages and window titles are Russian, so the comparisons hold only with
        // the program's translations loaded.
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
        busMaster();
        tcp_ = std::make_unique<sim::TcpEndpoint>(lanBus_, kSerial, kLanHost);
        QVERIFY2(tcp_->start(), qPrintable(tcp_->errorString()));
        lan_ = std::make_unique<TFormLan>(lanTiming_);
        files_ = std::make_unique<TechnologyFiles>(dir_.path());
    }
    void cleanupTestCase()
    {
        kom_.reset();
        tcp_.reset();
        scoped_.reset();
        // initTestCase() can stop before the module exists, and cleanup still runs after such a
        // failure, hence the test for null.
        if (dm_)
            dm_->DataModuleDestroy();
    }
    // Runs before each test and each data row. The database lives as long as the whole run, so
    // programs and step names stored by an earlier test are deleted, and the offline switch, which
    // a test may leave on, is turned off. Counts such as "0" or "100" rows depend on this.
    void init()
    {
        prompt_.clear();
        busMaster();
        exec(QStringLiteral("delete from NAZWY_PROGRAMOW"));
        exec(QStringLiteral("delete from NAZWY_KROKOW"));
        setOffline(false);
    }

    // Offline switch "1": nothing reaches the controller; the database's program is edited
    // and written back with the offline message; the step names come from the page.
    void offlineSwitch()
    {
        controller(false);
        setOffline(true);
        // Program 5 exists in the database under a name the controller doesn't have, where it is
        // "Prog 5", so the name in the editor tells which of the two was opened.
        TProgramQvex700 stored;
        stored.nazwa = QStringLiteral("Baza");
        stored.kroki[0].minuty = 10;
        stored.kroki[1].nazwa_kroku = 2;
        QVERIFY(ZapiszProgramQvex700(*dm_, kId, 5, stored));
        TProgramQvex700 edited;
        bool editorSeen = false;
        ControllerSettingsWindow w(
            record(), context([&](QDialog& d) {
                auto* e = qobject_cast<TFormProgramQvex700*>(&d);
                // Any other dialog is answered with 0, as if rejected, so an unexpected window
                // ends at once instead of blocking the run.
                if (!e)
                    return 0;
                editorSeen = true;
                d.show();
                // QCOMPARE leaves its function with a bare return, which a callback returning int
                // cannot contain, so the checks sit in a void lambda called on the spot. After a
                // failed check the callback still goes on to close the editor.
                [&] {
                    QCOMPARE(e->windowTitle(), QStringLiteral("Правка параметров программ - офлайн "));
                    QCOMPARE(e->poleNazwy()->text(), QStringLiteral("Baza"));
                    QCOMPARE(e->etykietaNumeru()->text(), QStringLiteral("5"));
                    QCOMPARE(e->poleListy()->itemText(2), QStringLiteral("ST2: Parzenie"));
                    QCOMPARE(e->poleListy()->itemText(32), QStringLiteral("ST32: Koniec"));
                    QCOMPARE(e->poleListy()->itemText(33), QStringLiteral("ST33: "));
                    QCOMPARE(cell(e->siatka(), 1, 1), QStringLiteral("ST2: Parzenie"));
                    QCOMPARE(e->siatka()->horizontalHeaderItem(4)->text(), QStringLiteral("AI1.1 Komora"));
                    QVERIFY(e->przyciskCzytaj()->isEnabled());
                }();
                e->poleNazwy()->clear();
                QTest::keyClicks(e->poleNazwy(), QStringLiteral("Szynka"));
                type(*e, 0, 3, QStringLiteral("42"));
                type(*e, 3, 8, QStringLiteral("-12.5"));
                // Copied before OK is clicked, while the editor is still open; the copy is later
                // compared with the image in the database.
                edited = e->program();
                e->przyciskOk()->click();
                return d.result();
            }));
        toNames(w);
        NamesPage& page = *w.stronaNazw();
        QCOMPARE(page.siatkaKrokow()->rowCount(), 32);
        // Rows count from 0, so these are steps 2 and 32, the last one the page has. The names are
        // typed before the editor is opened, and its list must show them; entry 33 lies beyond the
        // page's rows and stays without a name.
        page.siatkaKrokow()->item(1, 1)->setText(QStringLiteral("Parzenie"));
        page.siatkaKrokow()->item(31, 1)->setText(QStringLiteral("Koniec"));
        open(w, 5);
        QVERIFY(editorSeen);
        // An empty journal means that not even a question about version or state went out, which
        // is stricter than checking that no program was sent.
        QVERIFY(bus().journal().entries().empty());
        QCOMPARE(messages(), QStringList{QStringLiteral("Офлайн режим  Сохранение в базу данных без проверки ")});
        QCOMPARE(cell(page.siatkaProgramow(), 4, 1), QStringLiteral("Szynka"));
        // The typed values as the program holds them: the minutes as they are, and the decimal
        // field in tenths, so -12.5 becomes -125. Program 5 carries nr_prog 4, as that number
        // counts from 0.
        QCOMPARE(edited.kroki[0].minuty, 42);
        QCOMPARE(edited.kroki[3].dodatki[0], -125);
        QCOMPARE(edited.nr_prog, 4);
        QCOMPARE(storedImage(5), imageOf(edited));
    }

    // Online: the program fetched behind the check, sent on OK, read back and compared. A
    // controller that limits a value gives the differences and stores its version; an
    // equal one the success message and no image. The transfer is ended afterwards and
    // after a Cancel, so the next opening hands the password over without asking.
    void online_data()
    {
        QTest::addColumn<bool>("lan");
        QTest::addColumn<bool>("limited");
        QTest::newRow("serial line, limited") << false << true;
        QTest::newRow("serial line, equal") << false << false;
        QTest::newRow("LAN, limited") << true << true;
        QTest::newRow("LAN, equal") << true << false;
    }
    // Goes through two openings of the same program in one window: the first changes a value and
    // confirms, the second cancels. The same window has to be used for both, since the second
    // checks that the password is not asked for again.
    void online()
    {
        QFETCH(bool, lan);
        QFETCH(bool, limited);
        controller(lan);
        // The limits are indexed by field number from 1, so 7 is the field that the device's steps
        // hold at index 6. The other steps have 30 minutes and stay under 40, so only the 45 typed
        // into step 1 is cut, and exactly one difference is expected.
        if (limited)
            device().state().fieldMaximum[7] = 40;  // minutes
        prompt_.answerHiddenText(QString::number(kPassword));
        QList<RoznicaProgramu> listed;
        int listsShown = 0;
        // Taken by reference in the callback, so setting it later changes what the same window's
        // next editor does.
        bool cancel = false;
        ControllerSettingsWindow w(record(), context([&](QDialog& d) {
                                       // The list of differences comes through the same callback
                                       // as the editor and appears while the editor's OK is still
                                       // being handled, so it is recognised first and its rows are
                                       // copied before it closes.
                                       if (auto* c = qobject_cast<TFormPorownaj*>(&d)) {
                                           ++listsShown;
                                           listed = c->wiersze();
                                           return 0;
                                       }
                                       auto* e = qobject_cast<TFormProgramQvex700*>(&d);
                                       if (!e)
                                           return 0;
                                       d.show();
                                       if (cancel) {
                                           e->przyciskAnuluj()->click();
                                           return d.result();
                                       }
                                       [&] {
                                           QCOMPARE(e->windowTitle(),
                                                    QStringLiteral("Правка параметров программ - онлайн "));
                                           QCOMPARE(e->poleNazwy()->text(), QStringLiteral("Prog 9"));
                                           QVERIFY(!e->przyciskCzytaj()->isEnabled());
                                       }();
                                       type(*e, 0, 3, QStringLiteral("45"));
                                       e->przyciskOk()->click();
                                       return d.result();
                                   }));
        toNames(w);
        open(w, 9);
        QCOMPARE(passwordPrompts(), 1);
        QCOMPARE(device().passwordsAccepted(), 1);
        QCOMPARE(device().state().programs[8].steps[0].fields[6], limited ? 40 : 45);
        QCOMPARE(cell(w.stronaNazw()->siatkaProgramow(), 8, 1), QStringLiteral("Prog 9"));
        if (limited) {
            QCOMPARE(messages(),
                     QStringList{QStringLiteral("Обнаружены различия в параметрах программы \rПричиной "
                                                "могут быть ограничения  наложенные в настройках "
                                                "контроллера ")});
            QCOMPARE(listsShown, 1);
            QCOMPARE(listed.size(), 1);
            QCOMPARE(listed[0].nazwa, QStringLiteral("Шаг 1 Время (Минуты)"));
            QCOMPARE(listed[0].program, QStringLiteral("45"));
            QCOMPARE(listed[0].sterownik, QStringLiteral("40"));
            TProgramQvex700 inDb;
            QVERIFY(CzytajProgramQvex700(*dm_, kId, 9, inDb));
            // The database gets what the controller kept, 40, and not the 45 that was typed. The
            // number is 8 for program 9, counted from 0.
            QCOMPARE(inDb.kroki[0].minuty, 40);
            QCOMPARE(inDb.nr_prog, 8);
        } else {
            QCOMPARE(messages(), QStringList{QStringLiteral("Настройки успешно отправлены")});
            QCOMPARE(listsShown, 0);
            QVERIFY(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW")) == QStringList{"0"});
        }
        // The end of the transmission follows the read-back.
        QStringList t = trail();
        QCOMPARE(t.last(), QStringLiteral("G13"));
        QCOMPARE(t.count(QStringLiteral("G13")), 1);
        // The last program read stands directly before the end of the transmission, so no other
        // request comes between the read-back and G13.
        QCOMPARE(t.lastIndexOf(QStringLiteral("R0F")), t.size() - 2);
        QCOMPARE(t.count(QStringLiteral("S81")), 1);
        // Cancel: the transfer is ended too; the password goes over again without a prompt.
        cancel = true;
        prompt_.clear();
        // The journal starts again for the second opening, so G12 and G13 are counted for it
        // alone. The device's own counters are not reset, and the 2 expected below covers both
        // openings.
        bus().journal().clear();
        open(w, 9);
        t = trail();
        QCOMPARE(passwordPrompts(), 0);
        QCOMPARE(t.count(QStringLiteral("G12")), 1);
        QCOMPARE(t.last(), QStringLiteral("G13"));
        QCOMPARE(device().transmissionsEnded(), 2);
        QCOMPARE(device().passwordsAccepted(), 2);
        QVERIFY(messages().isEmpty());
    }

    // A read-back that fails after the send: its warning, nothing stored, and the
    // transmission still ended.
    void readBackFailureEndsTheTransmission()
    {
        controller(false);
        prompt_.answerHiddenText(QString::number(kPassword));
        ControllerSettingsWindow w(record(), context([&](QDialog& d) {
                                       auto* e = qobject_cast<TFormProgramQvex700*>(&d);
                                       if (!e)
                                           return 0;
                                       d.show();
                                       // The fault is added inside the editor, after the opening
                                       // has already read the program with the same request. Set
                                       // any earlier, it would spoil that first read and the
                                       // editor would not open.
                                       sim::FaultRule bad;
                                       bad.letter = 'R';
                                       bad.subCommand = 0x0F;
                                       bad.kind = sim::FaultKind::BadCrc;
                                       bus().addFault(address(), bad);
                                       type(*e, 2, 2, QStringLiteral("3"));
                                       e->przyciskOk()->click();
                                       return d.result();
                                   }));
        toNames(w);
        open(w, 4);
        // The send itself succeeded: column 2 of row 2 is the hours of step 3, and the device
        // holds the new 3. What fails is the check afterwards, so the success message must not
        // appear.
        QCOMPARE(device().state().programs[3].steps[2].fields[5], 3);
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages()[0] != QStringLiteral("Настройки успешно отправлены"));
        QCOMPARE(trail().last(), QStringLiteral("G13"));
        QCOMPARE(device().transmissionsEnded(), 1);
        QVERIFY(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW")) == QStringList{"0"});
    }

    // A controller in a process: the program from the database without the busy warning,
    // stored there after OK with the offline message; nothing is read or sent.
    void controllerInAProcess()
    {
        controller(false);
        device().state().state1 = 3;
        TProgramQvex700 stored;
        stored.nazwa = QStringLiteral("Z bazy");
        QVERIFY(ZapiszProgramQvex700(*dm_, kId, 2, stored));
        QString shownName;
        ControllerSettingsWindow w(record(), context([&](QDialog& d) {
                                       auto* e = qobject_cast<TFormProgramQvex700*>(&d);
                                       if (!e)
                                           return 0;
                                       d.show();
                                       shownName = e->poleNazwy()->text();
                                       type(*e, 0, 2, QStringLiteral("2"));
                                       e->przyciskOk()->click();
                                       return d.result();
                                   }));
        toNames(w);
        open(w, 2);
        // The device calls this program "Prog 2", so the name from the database shows that the
        // controller's version was not used.
        QCOMPARE(shownName, QStringLiteral("Z bazy"));
        // The opening does not warn; the editor's OK tries the send and says why it cannot.
        QCOMPARE(messages(),
                 (QStringList{QStringLiteral("Контроллер в процессе  Отправка настроек будет невозможна : "
                                             "проверка перед отправкой"),
                              QStringLiteral("Офлайн режим  Сохранение в базу данных без проверки ")}));
        QCOMPARE(prompt_.calls()[0].icon, ui::MessageIcon::Error);
        QCOMPARE(requests('R', 0x0F) + requests('H', 0x0F), 0);
        QCOMPARE(requests('S', 0x0F) + requests('I', 0x0F), 0);
        TProgramQvex700 inDb;
        QVERIFY(CzytajProgramQvex700(*dm_, kId, 2, inDb));
        QCOMPARE(inDb.kroki[0].godziny, 2);
        QCOMPARE(device().state().programs[1].steps[0].fields[5], 1);
    }

    // Firmware 2115: the setup values are read before every transfer and the password is
    // compared here; the program goes with the other letters. A refused password shows the
    // text of code 11 and opens nothing.
    void oldFirmwareAndRefusedPassword()
    {
        controller(false, 2115);
        // The device's password stays 1234 while the setup value becomes 4321. The answer 4321 is
        // accepted, which shows that the comparison uses the value read from the setup.
        device().state().setup[34] = 4321;
        prompt_.answerHiddenText(QStringLiteral("4321"));
        int editors = 0;
        ControllerSettingsWindow w(record(), context([&](QDialog& d) {
                                       if (qobject_cast<TFormProgramQvex700*>(&d))
                                           ++editors;
                                       return 0;
                                   }));
        toNames(w);
        open(w, 1);
        open(w, 2);
        // Two openings in one window: the setup is read for each (two F06), five blocks are read
        // per program (ten H0F), and each transfer is ended (two G13), but the password is asked
        // for once. No G12 goes out, as this firmware isn't handed the password.
        QCOMPARE(editors, 2);
        QCOMPARE(requests('F', 0x06), 2);
        QCOMPARE(requests('G', 0x12), 0);
        QCOMPARE(requests('H', 0x0F), 10);
        QCOMPARE(requests('R', 0x0F), 0);
        QCOMPARE(passwordPrompts(), 1);
        QCOMPARE(requests('G', 0x13), 2);

        // The new controller clears the journal and the prompt is emptied, so the checks below
        // concern the refused password alone. The count of editors goes on from the first half and
        // must remain 2.
        controller(false, 2116);
        prompt_.clear();
        prompt_.answerHiddenText(QStringLiteral("999"));
        ControllerSettingsWindow w2(record(), context([&](QDialog& d) {
                                        if (qobject_cast<TFormProgramQvex700*>(&d))
                                            ++editors;
                                        return 0;
                                    }));
        toNames(w2);
        open(w2, 1);
        QCOMPARE(editors, 2);
        QCOMPARE(messages(), QStringList{OpisBleduTransmisji(11, QStringLiteral("qvex700"))});
        QCOMPARE(requests('R', 0x0F), 0);
    }

    // The page's read: 100 programs (gauge 180) into the database and the technology
    // record, then 16 washing-step and 32 step-name requests; stored by updating.
    void namesPageRead_data()
    {
        QTest::addColumn<bool>("lan");
        QTest::newRow("serial line") << false;
        QTest::newRow("LAN") << true;
    }
    void namesPageRead()
    {
        QFETCH(bool, lan);
        controller(lan);
        // The device's step names are indexed from 1, unlike its programs, which are indexed from
        // 0.
        for (int i = 1; i <= 32; ++i)
            device().state().stepNames[i] = QStringLiteral("Krok %1").arg(i);
        for (int i = 1; i <= 16; ++i)
            device().state().washingStepNames[i] = QStringLiteral("Mycie %1").arg(i);
        // The read asks for confirmation before it starts, so a "yes" is scripted along with the
        // password.
        prompt_.answerQuestion(true);
        prompt_.answerHiddenText(QString::number(kPassword));
        ControllerSettingsWindow w(record(), context({}));
        toNames(w);
        NamesPage& page = *w.stronaNazw();
        QVERIFY(page.przyciskCzytaj()->isEnabled());
        QVERIFY(ui::isBuilt(page.przyciskCzytaj()));
        page.przyciskCzytaj()->click();
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("Названия отсчитаны и сохранены: программ — 100, названий "
                                            "шагов — 32, названий шагов мойки — 16.")});
        QCOMPARE(page.wskaznik()->maximum(), 180);
        // The gauge moves once for each name: 100 programs + 32 steps + 16 washing steps = 148,
        // below its maximum of 180.
        QCOMPARE(page.wskaznik()->value(), 148);
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW where PRG_BLB is not null and "
                                     "ID_PROCES = 0")),
                 QStringList{"100"});
        // Every block of every program, every step name and washing-step name.
        QCOMPARE(differentRequests('R', 0x0F), 500);
        QCOMPARE(differentRequests('R', 0x02), 32);
        QCOMPARE(differentRequests('R', 0x0B), 16);
        QCOMPARE(passwordPrompts(), 1);
        QCOMPARE(cell(page.siatkaProgramow(), 99, 1), QStringLiteral("Prog 100"));
        QCOMPARE(cell(page.siatkaKrokow(), 31, 1), QStringLiteral("Krok 32"));
        QCOMPARE(cell(page.siatkaMycia(), 15, 1), QStringLiteral("Mycie 16"));
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where NR_PROGRAMU = 37")),
                 QStringList{"Prog 37"});
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_KROKOW where NR_PROGRAMU = 32")),
                 QStringList{"Krok 32"});
        // Washing steps share the table with the step names and are numbered from 101, so washing
        // step 16 is row 116 and can't collide with step 16.
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_KROKOW where NR_PROGRAMU = 116")),
                 QStringList{"Mycie 16"});
        QCOMPARE(files_->rekordTypu(QStringLiteral("qvex700")).nazwaProgramu(100), QStringLiteral("Prog 100"));
        TProgramQvex700 inDb;
        QVERIFY(CzytajProgramQvex700(*dm_, kId, 12, inDb));
        // Program 12 was made with seed 11: its fourth step has 50 + 3 = 53 and 100 + 11 = 111. A
        // shift by one program or one step would change one of the two.
        QCOMPARE(inDb.kroki[3].ai1_1, 53);
        QCOMPARE(inDb.kroki[3].delta, 111);
    }

    // Russian and Polish names over the whole road: the controller's 16-bit characters read
    // by the page, shown, stored letter for letter (names and the program image), opened in
    // the editor (online from the controller, offline from the database) and sent back as
    // the same 16-bit string.
    void namesKeepTheirLetters_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("online, Russian") << false << 3 << "КОЛБАСА ВАРЁНАЯ";
        QTest::newRow("offline, Polish") << true << 4 << "PARÓWKI ŁĄCKIE";
        // Polish and Russian letters in one name fit neither Windows-1250 nor Windows-1251, so a
        // conversion through one such code page anywhere on the road would lose letters.
        QTest::newRow("offline, both") << true << 5 << "ŻUR i ЩИ ЁЖ";
    }
    void namesKeepTheirLetters()
    {
        QFETCH(bool, offline);
        QFETCH(int, number);
        QFETCH(QString, name);
        controller(false);
        device().state().programs[number - 1].name = name;
        device().state().stepNames[1] = QStringLiteral("ОСАДКА ёЁ");
        device().state().washingStepNames[2] = QStringLiteral("MYCIE ŻÓŁTE");
        prompt_.answerQuestion(true);
        prompt_.answerHiddenText(QString::number(kPassword));
        QString inEditor;
        ControllerSettingsWindow w(record(), context([&](QDialog& d) {
                                       auto* e = qobject_cast<TFormProgramQvex700*>(&d);
                                       if (!e)
                                           return 0;
                                       d.show();
                                       inEditor = e->poleNazwy()->text();
                                       // Offline, OK stores into the database, so the send needs
                                       // its own button first. Online, OK sends, and a value is
                                       // changed before it.
                                       if (offline) {
                                           e->przyciskWyslij()->click();
                                       } else {
                                           type(*e, 0, 3, QStringLiteral("45"));  // online, OK sends
                                       }
                                       e->przyciskOk()->click();
                                       return d.result();
                                   }));
        w.show();
        toNames(w);
        NamesPage& page = *w.stronaNazw();
        page.przyciskCzytaj()->click();
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("Названия отсчитаны и сохранены: программ — 100, названий "
                                            "шагов — 32, названий шагов мойки — 16.")});
        // The row is scrolled into view and the pending events are handled, so that the saved
        // picture shows the name under test.
        page.siatkaProgramow()->scrollToItem(page.siatkaProgramow()->item(number - 1, 1));
        QCoreApplication::processEvents();
        QVERIFY(testshots::save(w, QStringLiteral("names-page-qvex700-read-%1").arg(number)));
        QCOMPARE(cell(page.siatkaProgramow(), number - 1, 1), name);
        QCOMPARE(cell(page.siatkaKrokow(), 0, 1), QStringLiteral("ОСАДКА ёЁ"));
        QCOMPARE(cell(page.siatkaMycia(), 1, 1), QStringLiteral("MYCIE ŻÓŁTE"));
        const QString program = QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where NR_PROGRAMU = %1");
        QCOMPARE(rows(program.arg(number)), QStringList{name});
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_KROKOW where NR_PROGRAMU = 1")),
                 QStringList{QStringLiteral("ОСАДКА ёЁ")});
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_KROKOW where NR_PROGRAMU = 102")),
                 QStringList{QStringLiteral("MYCIE ŻÓŁTE")});
        const QStringList image = storedImage(number);
        // The image keeps the name as UTF-8, compared here in hexadecimal, so a lost or replaced
        // letter shows as different bytes.
        if (!image.isEmpty())
            QCOMPARE(image.value(0), QStringLiteral("name ") + QString::fromLatin1(name.toUtf8().toHex()));

        // Online the editor gets the program from the controller; offline from the database,
        // so the controller's name is cleared first and the send must bring it back.
        setOffline(offline);
        if (offline)
            device().state().programs[number - 1].name.clear();
        // The read above has already filled the journal, and only the frames of this opening may
        // count towards the name sent.
        bus().journal().clear();
        prompt_.clear();
        open(w, number);
        QCOMPARE(inEditor, name);
        QCOMPARE(device().state().programs[number - 1].name, name);
        // On the wire: the name's 16-bit characters, low byte first, in the first part sent.
        QByteArray utf16;
        // К is U+041A and goes out as 1A 04; Ł is U+0141 and goes out as 41 01. The high byte
        // matters here, as these letters do not fit into one byte.
        for (QChar c : name)
            utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
        int carrying = 0;
        for (const auto& e : bus().journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request && e.request.contains(utf16))
                ++carrying;
        QVERIFY(carrying >= 1);
        QCOMPARE(rows(program.arg(number)), QStringList{name});
    }

    // A names read holds the form's connection: while it runs the connection's fields take
    // no typing; a change no control lets through (the form set under the read) keeps the
    // next program's image out of the database, ends the read with the reason and tells of
    // no success.
    void namesReadHoldsTheConnection()
    {
        controller(false);
        prompt_.answerQuestion(true);
        prompt_.answerHiddenText(QString::number(kPassword));
        ControllerSettingsWindow w(record(), context({}));
        w.show();
        toNames(w);
        NamesPage& page = *w.stronaNazw();
        const QString images = QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW where PRG_BLB is not null");
        // A starting value that cannot pass the check below: if the timer never got in during the
        // read, the list would not be empty and the test would fail. The -1 in typed serves the
        // same purpose.
        QStringList usableDuringRead{QStringLiteral("not looked at")};
        QStringList storedAtChange;
        int typed = -1;
        QTimer underTheRead;
        bool done = false;
        connect(&underTheRead, &QTimer::timeout, [&] {
            // Acts once, while the connection is held and at least three names are in, so that the
            // change falls in the middle of the read with some programs already stored. The flag
            // is set before the work, because that work may let the timer fire again.
            if (done || !w.laczeZajete() || page.wskaznik()->value() < 3)
                return;
            done = true;
            usableDuringRead = usableConnectionControls(w);
            // Counted before the address is changed; the same count at the end means that the
            // program being read at that moment was not stored.
            storedAtChange = rows(images);
            typed = addressAfterTyping(w, QStringLiteral("8"));
            // Setting the value in code bypasses the blocked typing and turns the address from 7
            // into 8 under the running read.
            w.adres()->setValue(kAddress + 1);  // what no control lets through
        });
        // click() returns only after the read has ended, so the timer can act on it only because
        // the read lets events through. It is stopped afterwards, before the objects its callback
        // refers to go away.
        underTheRead.start(1);
        page.przyciskCzytaj()->click();
        underTheRead.stop();
        QCOMPARE(usableDuringRead, QStringList());
        QCOMPARE(typed, int(kAddress));
        QStringList said;
        // The texts of all prompts are collected, not just the messages, so the reason is found
        // whichever kind of window tells it.
        for (const auto& c : prompt_.calls())
            said << c.text;
        QVERIFY2(said.contains(QStringLiteral("Подключение изменилось во время передачи: прочитанная программа не "
                                              "сохранена.")),
                 qPrintable(said.join(QLatin1Char('|'))));
        for (const QString& text : said)
            QVERIFY2(!text.startsWith(QStringLiteral("Названия отсчитаны")), qPrintable(text));
        QCOMPARE(rows(images), storedAtChange);
    }

    // A controller in a process ends the read at once: no program read, nothing stored,
    // no result text (only the check's busy warning).
    void namesPageReadInAProcess()
    {
        controller(false);
        device().state().state1 = 4;
        prompt_.answerQuestion(true);
        ControllerSettingsWindow w(record(), context({}));
        toNames(w);
        w.stronaNazw()->przyciskCzytaj()->click();
        QCOMPARE(messages(), QStringList{QStringLiteral("Контроллер в процессе  Отправка настроек будет невозможна ")});
        QCOMPARE(requests('R', 0x0F), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW")), QStringList{"0"});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_KROKOW")), QStringList{"0"});
    }

    // A name typed on the page updates its existing row and inserts none.
    void typedNameUpdatesOnly()
    {
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, "
                            "ID_PROCES) values (3, 3, 'Stara', 0, 0, 0)"));
        controller(false);
        ControllerSettingsWindow w(record(), context({}));
        toNames(w);
        NamesPage& page = *w.stronaNazw();
        // Program 3 has a row and gets a new name and the time "1:05", stored as 65 minutes.
        // Program 6 has no row, and the name typed for it must not create one, so the select below
        // returns a single line.
        page.siatkaProgramow()->item(2, 1)->setText(QStringLiteral("Nowa"));
        page.siatkaProgramow()->item(2, 2)->setText(QStringLiteral("1:05"));
        page.siatkaProgramow()->setItem(5, 1, new QTableWidgetItem(QStringLiteral("Bez wiersza")));
        // The page is left before the table is read, which gives it the occasion to store what was
        // typed.
        w.strony()->setCurrentWidget(w.strona(Strona::Ch));
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG || ' ' || SZAC_CZAS as R from NAZWY_PROGRAMOW")),
                 QStringList{"Nowa 65"});
        QVERIFY(bus().journal().entries().empty());
    }
};

// QTEST_MAIN supplies main() with the application object that the widgets need. The class is
// declared in this source file, so the generated moc code has to be included at its end.
QTEST_MAIN(TestQvex700Programs)
#include "tst_qvex700_programs.moc"
