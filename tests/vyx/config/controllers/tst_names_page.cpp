// The names page of the settings window over an embedded database and the simulated
// HLS-family controllers: load, store on leaving and on OK (the technology file written),
// the program dialog, names from a group, the read from the controller and its Stop.

#include <QtTest>

#include <QAccessible>

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QAbstractButton>
#include <QTableWidget>

#include "common/ui/PagesInRows.h"
#include "common/bus/ByteToolkit.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/text/CodePages.h"
#include "common/ui/ColumnTitleHeader.h"
#include "sim/HlsPersonality.h"
#include "sim/PersonalityFactory.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "tests/common/ui/CellTextFit.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/vyx/config/controllers/PortMapFile.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/config/dictionaries/Tfeditprog.h"
#include "vyx/config/technology/OdczytNazw.h"
#include "vyx/config/technology/TechnologyFiles.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

using namespace vyx;

namespace {

// A cell that was never given an item reads as an empty string, the same as a cell with empty
// text. A grid that was not filled thus shows up as a failed comparison and not as a null
// dereference.
QString cell(const QTableWidget* t, int row, int column)
{
    const QTableWidgetItem* i = t->item(row, column);
    return i ? i->text() : QString();
}

// Puts a new item in place of the old one. The table owns items and deletes the one it replaces,
// so an item pointer taken earlier must not be used after this. No cell editor takes part, so text
// that is no time or number can be set too, as "abc" below.
void setCell(QTableWidget* t, int row, int column, const QString& text)
{
    t->setItem(row, column, new QTableWidgetItem(text));
}

// Requests of the journal with this link command and inner block id; a request sent again
// after a late reply counted once.
int requests(const sim::SimBus& bus, char letter, std::uint8_t command, std::uint8_t inner)
{
    QList<QByteArray> found;
    // Bytes 1, 2 and 6 are read, hence the size test before them. The casts to unsigned matter for
    // values from 0x80 up, which a signed char would turn negative and never match.
    for (const auto& e : bus.journal().entries())
        if (e.request.size() > 6 && e.request[1] == letter && std::uint8_t(e.request[2]) == command
            && std::uint8_t(e.request[6]) == inner)
            found << e.request;
    // Repeats are dropped after the filter, so a request sent again is judged among the matching
    // requests alone, whatever else lies between them in the journal.
    return int(sim::withoutRepeats(found).size());
}

}  // namespace

// One database, one simulated bus and one set of technology files serve the whole run. Tests keep
// apart by their own ID_LOGGER (21 to 31), and init() empties the two name tables before each. A
// test builds a window from record() and context(), works its grids and buttons, then looks at the
// result from outside: rows() for the database, files_ and TechProg for the technology data,
// prompt_ for the messages, the bus journal for the requests.
class TestNamesPage : public QObject {
    Q_OBJECT

    static constexpr std::uint8_t kAddress = 6;
    // Declared first and so destroyed last: the database, the port map and TechProg lie in it.
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    // Takes the place of the message boxes once scoped_ is set: answers are given beforehand and
    // what was said is read from calls(). init() clears it, so calls() can be counted from zero in
    // each test.
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    // pty_ is built on this bus, and members go in reverse order, so the bus has to be declared
    // before it.
    sim::SimBus bus_;
    std::unique_ptr<sim::PtyEndpoint> pty_;
    // The module's pauses on a manual clock: nothing sleeps between the conversations.
    platform::ManualTiming timing_;
    // busMaster() replaces this object. A context or a window made earlier still holds the raw
    // pointer to the old one, so set the time-out first and build the window afterwards.
    std::unique_ptr<TFkomunikacja> kom_;
    std::unique_ptr<TechnologyFiles> files_;

    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }
    // Binds the values to the question marks in their order. A failing QVERIFY2 in a helper
    // returns from the helper alone: the test is marked as failed, but its next lines still run.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // The output is searched as well as the exit code checked, so that a statement refused inside
    // the script is noticed even when the tool itself ends with 0.
    void isqlRun(const QString& statements)
    {
        const dbtest::ToolResult r = dbtest::isql(dbPath(), statements);
        QVERIFY2(r.exitCode == 0 && !r.output.contains(QLatin1String("Statement failed")), qPrintable(r.output));
    }
    // Column R of a select as isql-fb lists it.
    QStringList rows(const QString& select)
    {
        // The select must name its column R: list mode prints a line per column, name first, so "R
        // Szynka" becomes "Szynka". The tool has its own connection and sees committed data, which
        // is what makes it a fair witness of a store. A select that fails gives an empty list, so
        // a comparison with expected rows fails.
        const dbtest::ToolResult r = dbtest::isql(dbPath(), QStringLiteral("set list on; ") + select + ";\n");
        QStringList out;
        for (const QString& line : r.output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("R ")))
                out << line.mid(2).trimmed();
        return out;
    }
    // COM 1 is the port that initTestCase maps to the simulator's terminal and kAddress is where
    // onBus() puts the device. A change to either has to be made in both places. The id separates
    // the rows and files of one test from those of another.
    TSterownikUstawienia record(const QString& type, qint32 id)
    {
        TSterownikUstawienia r = NowySterownik();
        r.ID_LOGGER = id;
        r.CAPTION_LOGGER = QStringLiteral("Komora");
        r.DEVICETYPE = type;
        r.COM = 1;
        r.ADDRESS485 = kAddress;
        r.BAUDRATE = 19200;
        return r;
    }
    // Hands out plain pointers; the fixture keeps the ownership and must outlive the window. Call
    // it after the last busMaster() of the test.
    KontekstOknaSterownika context()
    {
        KontekstOknaSterownika k;
        k.kom = kom_.get();
        k.dm = dm_.get();
        k.technologia = files_.get();
        return k;
    }
    // Puts a fresh device at kAddress. The faults and the journal are cleared too, so requests()
    // counts from this point on. The reference is good until the next onBus(), which removes the
    // device, and the family must be one that gives an HlsPersonality, as the pointer is set in
    // the callback for that type.
    sim::HlsPersonality& onBus(const QString& family)
    {
        bus_.removeDevice(kAddress);
        bus_.clearFaults(kAddress);
        bus_.addDevice(kAddress, sim::createPersonality(family));
        bus_.journal().clear();
        sim::HlsPersonality* p = nullptr;
        bus_.withDevice<sim::HlsPersonality>(kAddress, [&](sim::HlsPersonality& d) { p = &d; });
        return *p;
    }
    // Going to a page also means leaving the one before, and that is how the tests set off the
    // store of the names page. It is static so that the pokaz callbacks, which capture nothing,
    // can call it.
    static void toPage(ControllerSettingsWindow& w, Strona s) { w.strony()->setCurrentWidget(w.strona(s)); }

    // The bus master with the program's own read time-out, or a shorter one for a controller
    // that does not answer at all (no reply can come late there).
    void busMaster(int timeoutMs = PortOptions{}.timeoutStand)
    {
        // Starting from default options keeps the other settings as the program has them; the
        // stand time-out alone is changed.
        PortOptions o;
        o.timeoutStand = timeoutMs;
        kom_ = std::make_unique<TFkomunikacja>(o, nullptr, true, timing_);
        kom_->UstawParametry();
    }

private slots:
    // The order counts: the data module must be connected before exec() can use its transaction,
    // and the terminal must be started before its path is known and mapped to COM 1. If a step
    // fails here, QtTest skips the tests and goes straight to cleanupTestCase().
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = baseSchemaModule(dbPath());
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // The tests compare with the Russian texts of the prompts, so the translations have to be
        // loaded before a window is made.
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
        pty_ = std::make_unique<sim::PtyEndpoint>(bus_);
        QVERIFY2(pty_->start(), qPrintable(pty_->errorString()));
        QVERIFY(mapCom1ToTerminal(dir_.path(), pty_->slavePath()));
        busMaster();
        // Rooted in the same directory as the database; the tests look for TechProg/<id>.prg2
        // below it.
        files_ = std::make_unique<TechnologyFiles>(dir_.path());
        // A refused program name stands for a failure in the middle of the store.
        isqlRun(QStringLiteral("alter table NAZWY_PROGRAMOW add constraint CHK_NAZWY_TEST check (NAZWA_PROG is "
                               "null or NAZWA_PROG <> 'ZLA');\n"));
    }
    void cleanupTestCase()
    {
        // The master goes before the terminal it talks through, and the terminal before the bus,
        // which is a plain member.
        kom_.reset();
        pty_.reset();
        scoped_.reset();
        // QtTest calls this after a failed initTestCase() as well, when there may be no data
        // module yet.
        if (dm_)
            dm_->DataModuleDestroy();
    }
    // Runs before each test and before each data row, so the four rows of readFromController can
    // share one id. The master is made anew because a test may have left a shorter time-out
    // behind. The records in files_ and the files on disk are not reset.
    void init()
    {
        prompt_.clear();
        busMaster();
        exec(QStringLiteral("delete from NAZWY_PROGRAMOW"));
        exec(QStringLiteral("delete from NAZWY_KROKOW"));
    }

    void loadsAndStoresOnLeaving()
    {
        // The rows go in before the page is opened, since the page reads them on opening. The time
        // is kept in minutes: 125 is 2 * 60 + 5, shown as 2:05.
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, "
                            "ID_PROCES) values (21, 3, 'Szynka', 125, 4, 0)"));
        exec(QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (21, 2, "
                            "'Suszenie', 0)"));
        // Washing steps share the table with the ordinary ones and are numbered from 101, so 103
        // belongs in row 2 of the washing grid.
        exec(QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (21, 103, "
                            "'Mycie 3', 0)"));
        ControllerSettingsWindow w(record(QStringLiteral("hls2000"), 21), context());
        NamesPage& page = *w.stronaNazw();
        toPage(w, Strona::PN);
        QTableWidget* programs = page.siatkaProgramow();
        // The grid has a row for each of the 100 programs, although the table holds just one.
        // Program n is in row n - 1.
        QCOMPARE(programs->rowCount(), 100);
        QCOMPARE(programs->columnCount(), 4);
        QCOMPARE(cell(programs, 2, 1), QStringLiteral("Szynka"));
        QCOMPARE(cell(programs, 2, 2), QStringLiteral("2:05"));
        QCOMPARE(cell(programs, 2, 3), QStringLiteral("4"));
        QCOMPARE(cell(programs, 99, 0), QStringLiteral("100"));
        QCOMPARE(cell(page.siatkaKrokow(), 1, 1), QStringLiteral("Suszenie"));
        QCOMPARE(cell(page.siatkaMycia(), 2, 1), QStringLiteral("Mycie 3"));
        setCell(programs, 0, 1, QStringLiteral("Kiełbasa"));
        setCell(programs, 0, 2, QStringLiteral("1:05"));
        setCell(programs, 1, 1, QStringLiteral("Boczek"));
        // Text that is no time and no number must not stop the store: both end as 0 in the row of
        // Boczek below.
        setCell(programs, 1, 2, QStringLiteral("abc"));
        setCell(programs, 1, 3, QStringLiteral("x"));
        setCell(page.siatkaKrokow(), 0, 1, QStringLiteral("Grzanie"));
        // Leaving the page is what stores; there is no OK in this test.
        toPage(w, Strona::In);
        // The store writes a row for each of the 100 programs, unnamed ones included, where one
        // row was before.
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW where ID_LOGGER = 21")),
                 QStringList{"100"});
        // "1:05" comes back as 65 minutes. The deviation of program 1 was never typed in and is
        // stored as 0, while program 3, untouched, keeps its 125 and 4.
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG || '|' || SZAC_CZAS || '|' || ODCHYLKA as R from "
                                     "NAZWY_PROGRAMOW where ID_LOGGER = 21 and NR_PROGRAMU <= 3 order by NR_PROGRAMU")),
                 (QStringList{QStringLiteral("Kiełbasa|65|0"), QStringLiteral("Boczek|0|0"),
                              QStringLiteral("Szynka|125|4")}));
        // Steps without a name are filtered out here. What remains shows that a name read from the
        // table goes back under its old number: 2 stays 2 and 103 stays 103.
        QCOMPARE(
            rows(QStringLiteral("select NR_PROGRAMU || '|' || NAZWA_PROG as R from NAZWY_KROKOW where "
                                "ID_LOGGER = 21 and NAZWA_PROG <> '' order by NR_PROGRAMU")),
            (QStringList{QStringLiteral("1|Grzanie"), QStringLiteral("2|Suszenie"), QStringLiteral("103|Mycie 3")}));
        // The store also puts the step names in the shared record of the device type, where they
        // are counted from 1: grid row 0 is step 1.
        QCOMPARE(files_->rekordTypu(u"hls2000").nazwaProcesu(1), QStringLiteral("Grzanie"));
    }

    // A failure in the middle leaves every old name as it was.
    void failedStoreKeepsTheOldNames()
    {
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, "
                            "ID_PROCES) values (22, 1, 'Stara', 10, 1, 0)"));
        ControllerSettingsWindow w(record(QStringLiteral("hls2000"), 22), context());
        toPage(w, Strona::PN);
        setCell(w.stronaNazw()->siatkaProgramow(), 0, 1, QStringLiteral("Nowa"));
        // Row 39 is program 40, whose name the constraint from initTestCase refuses. Program 1 is
        // changed as well, so that a partly kept store would be seen.
        setCell(w.stronaNazw()->siatkaProgramow(), 39, 1, QStringLiteral("ZLA"));
        toPage(w, Strona::In);
        // The select has no condition on the number, so it also proves that none of the other
        // programs' rows was left behind by the failed store.
        QCOMPARE(rows(QStringLiteral("select NR_PROGRAMU || '|' || NAZWA_PROG as R from NAZWY_PROGRAMOW where "
                                     "ID_LOGGER = 22")),
                 QStringList{QStringLiteral("1|Stara")});
        QVERIFY(!prompt_.calls().isEmpty());
    }

    // A program row edited through the dialog, then OK: the database and the file.
    void editedRowReachesTheFileOnOk()
    {
        TSterownikUstawienia r = record(QStringLiteral("hls2000"), 23);
        KontekstOknaSterownika k = context();
        // pokaz works the window in place of a user: it is handed the window and gives back its
        // result, which decides what EdytujUstawieniaSterownika returns.
        k.pokaz = [](ControllerSettingsWindow& w) {
            toPage(w, Strona::PN);
            w.stronaNazw()->siatkaProgramow()->setCurrentCell(6, 1);
            // Has to be queued before the click. The click opens a modal dialog and does not
            // return until it closes, so the timer fires inside the dialog's own event loop and
            // fills it from there.
            QTimer::singleShot(0, [] {
                auto* d = qobject_cast<Tfeditprog*>(QApplication::activeModalWidget());
                QVERIFY(d);
                QVERIFY(d->poleNumeru()->isReadOnly());
                // The current cell was set in row 6, so the dialog must be for program 7; the
                // number is read-only, as it is the key of the row.
                QCOMPARE(d->poleNumeru()->text(), QStringLiteral("7"));
                d->poleNazwy()->setText(QStringLiteral("Szynka Łąka"));
                // Leading zeros are accepted: 002:30 is 2 * 60 + 30 = 150 minutes, the value
                // looked for in the database below.
                d->poleCzasu()->setText(QStringLiteral("002:30"));
                d->poleOdchylki()->setText(QStringLiteral("5"));
                d->zapisz();
            });
            w.stronaNazw()->przyciskEdycji()->click();
            // Accepted with the names page still open, so OK itself has to store the page; nothing
            // has left it before.
            w.accept();
            return w.result();
        };
        QVERIFY(EdytujUstawieniaSterownika(false, r, k));
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG || '|' || SZAC_CZAS || '|' || ODCHYLKA as R from "
                                     "NAZWY_PROGRAMOW where ID_LOGGER = 23 and NR_PROGRAMU = 7")),
                 QStringList{QStringLiteral("Szynka Łąka|150|5")});
        QFile f(dir_.filePath(QStringLiteral("TechProg/23.prg2")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QCOMPARE(b.size(), 1796856);
        // The file keeps the name in the page of the controller's code page (2, Windows-1250).
        const QByteArray name = text::nazwaDoAnsi(text::Polska, QStringLiteral("Szynka Łąka"));
        // In this code page Ł and ą take one byte each, so the name is 11 bytes; in UTF-8 it would
        // be 13 and the length byte below would differ.
        QCOMPARE(name, QByteArray("Szynka \xA3\xB9ka"));
        // Programs start at byte 104 and take 17672 bytes each, so program 7, index 6, starts at
        // 104 + 106032 = 106136. A byte with the length comes first, here 11, and the name follows
        // it.
        QCOMPARE(b.mid(104 + 17672 * 6, 1 + name.size()), QByteArray(1, char(name.size())) + name);
    }

    // A short file: the message, and OK leaves its bytes.
    void shortFileIsKeptOnOk()
    {
        // The directory is made here too, so that the test can be run alone, without the one
        // before it.
        QDir().mkpath(dir_.filePath(QStringLiteral("TechProg")));
        QFile f(dir_.filePath(QStringLiteral("TechProg/24.prg2")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'k'));
        // Closed before the window opens, so that the 5000 bytes are really in the file; the same
        // QFile is opened again for reading at the end.
        f.close();
        TSterownikUstawienia r = record(QStringLiteral("hls2000"), 24);
        KontekstOknaSterownika k = context();
        k.pokaz = [](ControllerSettingsWindow& w) {
            toPage(w, Strona::PN);
            w.accept();
            return w.result();
        };
        QVERIFY(EdytujUstawieniaSterownika(false, r, k));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A whole file has 1796856 bytes, as the test above shows. A store that filled up this one
        // or wrote it anew would change its size or its bytes.
        QCOMPARE(f.readAll(), QByteArray(5000, 'k'));
        int warnings = 0;
        for (const auto& c : prompt_.calls())
            warnings += c.text.contains(QLatin1String("24.prg2"));
        // The file is named in two messages over the opening of the page and the OK together. Each
        // call adds 1 if its text has the file name and 0 if not.
        QCOMPARE(warnings, 2);
    }

    void namesFromAGroup()
    {
        // init() does not empty the group tables, so the test does it itself.
        exec(QStringLiteral("delete from PROG_W_GR"));
        exec(QStringLiteral("delete from GRUPY_PROGRAMOW"));
        exec(QStringLiteral("insert into GRUPY_PROGRAMOW (ID_GRUPY, NAZWA) values (4, 'Wędliny')"));
        // The numbers try the edges of the grid: 100 goes in its last row, 101 has no row and must
        // be passed over without harm to the others.
        for (const auto& [n, name] : {std::pair{2, "Kabanos"}, {100, "Sto"}, {101, "Poza"}})
            exec(QStringLiteral("insert into PROG_W_GR (ID_GRUPY, ID_PROGRAMU, NAZWA, SZAC_CZAS, ODCHYLKA) values "
                                "(4, ?, ?, 95, 2)"),
                 {n, QString::fromUtf8(name)});
        ControllerSettingsWindow w(record(QStringLiteral("hls-500"), 25), context());
        toPage(w, Strona::PN);
        NamesPage& page = *w.stronaNazw();
        QCOMPARE(page.siatkaKrokow()->rowCount(), 20);
        // Takes the place of the choice of a group by the user and gives the id inserted above.
        page.wyborGrupy = [] { return 4; };
        page.przyciskGrupy()->click();
        QCOMPARE(cell(page.siatkaProgramow(), 1, 1), QStringLiteral("Kabanos"));
        // 95 minutes are 1:35.
        QCOMPARE(cell(page.siatkaProgramow(), 1, 2), QStringLiteral("1:35"));
        QCOMPARE(cell(page.siatkaProgramow(), 99, 1), QStringLiteral("Sto"));
        // The shared record has the names right after the click, while the database still has
        // none; the two are not updated at the same moment.
        QCOMPARE(files_->rekordTypu(u"hls-500").nazwaProgramu(100), QStringLiteral("Sto"));
        // Nothing is stored before the page is left.
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW where ID_LOGGER = 25")),
                 QStringList{"0"});
    }

    // programReads is 100 programs times the blocks of one program: 2, 5, 3 and 3 in the four
    // rows. The blocks must agree with what the test sets in programBlocks. The closing text
    // differs by family too: hls-500 reports no washing steps.
    void readFromController_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("programReads");
        QTest::addColumn<int>("stepCount");
        QTest::addColumn<int>("nameReads");
        QTest::addColumn<QString>("closing");
        // The %1 is filled in for each row with the number of ordinary steps, 16 or 32; the 16
        // washing steps are the same for the three types that have them.
        const QString withWashing = QStringLiteral("Названия отсчитаны и сохранены: программ — 100, названий шагов — "
                                                   "%1, названий шагов мойки — 16.");
        QTest::newRow("hls2000 500") << "hls2000" << 500 << 'G' << 0x09 << 200 << 30 << 2 << withWashing.arg(16);
        QTest::newRow("hls2000 900") << "hls2000" << 900 << 'G' << 0x09 << 500 << 50 << 2 << withWashing.arg(16);
        QTest::newRow("hls-500") << "hls-500" << 0 << 'F' << 0x08 << 300 << 30 << 3
                                 << "Названия отсчитаны и сохранены: программ — 100, названий шагов — 20.";
        QTest::newRow("qvx1000") << "qvx1000" << 700 << 'G' << 0x09 << 300 << 30 << 4 << withWashing.arg(32);
    }
    void readFromController()
    {
        QFETCH(QString, type);
        QFETCH(int, firmware);
        QFETCH(char, letter);
        QFETCH(int, command);
        QFETCH(int, programReads);
        QFETCH(int, stepCount);
        QFETCH(int, nameReads);
        QFETCH(QString, closing);
        sim::HlsPersonality& h = onBus(type);
        // The rows with letter G need the device in module mode, the F row needs it out of it. In
        // the wrong mode the commands get no answer, as noAnswerShowsTheResultTextNoSaysNothing
        // relies on.
        h.setModuleMode(letter == 'G');
        h.state().panelDelayPolls = 0;
        auto& s = h.sections();
        s.setup[99] = firmware;
        // Read from the left: 900 gives 5 blocks, 700 gives 3, 500 falls through to 2. Letter F
        // gives 3 whatever the firmware, which is 0 in that row.
        s.programBlocks = firmware >= 900 ? 5 : firmware >= 501 || letter == 'F' ? 3 : 2;
        s.programs[4].name = QByteArray("Kielbasa").leftJustified(14, ' ');
        // Names are 14 characters wide, padded with spaces: "Krok " is 5 and the number is padded
        // to 9. All 32 are filled because the largest step grid among the data rows has 32.
        for (int i = 0; i < 32; ++i)
            s.processes[size_t(i)].name = QByteArray("Krok ") + QByteArray::number(i + 1).leftJustified(9, ' ');
        s.washingProcesses[0].name = QByteArray("Mycie").leftJustified(14, ' ');
        ControllerSettingsWindow w(record(type, 26), context());
        toPage(w, Strona::PN);
        // The answer must be ready before the click: the question, the whole read and the closing
        // message all happen inside it.
        prompt_.answerQuestion(true);
        NamesPage& page = *w.stronaNazw();
        page.przyciskCzytaj()->click();
        // Exactly two prompts: the question and the closing message. When the read fails, the text
        // of the last prompt is printed, which tells the cause.
        QVERIFY2(prompt_.calls().size() == 2, qPrintable(prompt_.calls().constLast().text));
        QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Отсчитать из установки"));
        // The read ends saying what it brought.
        QCOMPARE(prompt_.calls()[1].caption, QStringLiteral("Сообщение"));
        QCOMPARE(prompt_.calls()[1].text, closing);
        // Inner block 0x0B is the read of a program block and 0x0D that of step names. The counts
        // show that the firmware decided how much was read, with nothing left out or asked for
        // twice.
        QCOMPARE(requests(bus_, letter, std::uint8_t(command), 0x0B), programReads);
        QCOMPARE(requests(bus_, letter, std::uint8_t(command), 0x0D), nameReads);
        QCOMPARE(cell(page.siatkaProgramow(), 4, 1), QStringLiteral("Kielbasa"));
        const int stepRows = page.siatkaKrokow()->rowCount();
        // The last row is checked because it is filled from the end of the names read; a read that
        // stopped short would leave it empty.
        QCOMPARE(cell(page.siatkaKrokow(), stepRows - 1, 1).trimmed(), QStringLiteral("Krok %1").arg(stepRows));
        const TechnologyRecord& rec = files_->rekordTypu(type);
        // The record counts programs from 1 and the simulator's array from 0, so program 5 is
        // programs[4] above. The step count tells whether the blocks of the program were put
        // together in full.
        QCOMPARE(rec.program(5).stepCount, stepCount);
        QCOMPARE(rec.nazwaProgramu(5), QStringLiteral("Kielbasa"));
        QCOMPARE(rec.nazwaProcesu(stepRows).trimmed(), QStringLiteral("Krok %1").arg(stepRows));
        if (letter == 'G')
            QCOMPARE(cell(page.siatkaMycia(), 0, 1).trimmed(), QStringLiteral("Mycie"));
        // Stored at once.
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where ID_LOGGER = 26 and "
                                     "NR_PROGRAMU = 5")),
                 QStringList{QStringLiteral("Kielbasa")});
        // isHidden() and not !isVisible(): the window was never shown, so isVisible() would be
        // false for the gauge even if the page had forgotten to hide it.
        QVERIFY(page.wskaznik()->isHidden());
    }

    void stopLeavesTheNamesUnchanged()
    {
        exec(
            QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (27, 1, "
                           "'Stara', 0)"));
        sim::HlsPersonality& h = onBus(QStringLiteral("hls-500"));
        h.setModuleMode(false);
        h.sections().programs[0].name = QByteArray("Nowa").leftJustified(14, ' ');
        ControllerSettingsWindow w(record(QStringLiteral("hls-500"), 27), context());
        toPage(w, Strona::PN);
        prompt_.answerQuestion(true);
        NamesPage& page = *w.stronaNazw();
        // Stop once the gauge moved.
        QTimer t;
        // Runs inside the click on the read button below, while the read is going on, and so
        // presses Stop from within it. With the page as context the connection ends when the page
        // goes.
        connect(page.wskaznik(), &QProgressBar::valueChanged, &page, [&](int v) {
            if (v == 10)
                page.przyciskStop()->click();
        });
        page.przyciskCzytaj()->click();
        // A full read for this family takes 300 requests, 100 programs of 3 blocks, so fewer means
        // that Stop cut it short.
        QVERIFY(requests(bus_, 'F', 0x08, 0x0B) < 300);
        // What was read before Stop stays in the grid; the database is what keeps the old name.
        // The page has not been left, so no store has followed.
        QCOMPARE(cell(page.siatkaProgramow(), 0, 1), QStringLiteral("Nowa"));
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where ID_LOGGER = 27")),
                 QStringList{QStringLiteral("Stara")});
        QCOMPARE(prompt_.calls().size(), 2);
        QCOMPARE(prompt_.calls()[1].text, QStringLiteral("Чтение названий остановлено: ничего не сохранено."));
    }

    // A controller that does not answer: the box names the cause. The user's No to the
    // question: nothing failed, nothing more is said.
    void noAnswerShowsTheResultTextNoSaysNothing()
    {
        sim::HlsPersonality& h = onBus(QStringLiteral("ziz-500"));
        h.setModuleMode(true);  // the direct commands go unanswered
        busMaster(100);         // a short wait for nothing
        // Made after busMaster(100), because context() takes the pointer to the master of that
        // moment.
        ControllerSettingsWindow w(record(QStringLiteral("ziz-500"), 28), context());
        toPage(w, Strona::PN);
        prompt_.answerQuestion(true);
        w.stronaNazw()->przyciskCzytaj()->click();
        QCOMPARE(prompt_.calls().constLast().caption, QStringLiteral("Сообщение"));
        QVERIFY2(prompt_.calls().constLast().text.contains(QStringLiteral("чтение названий")),
                 qPrintable(prompt_.calls().constLast().text));
        prompt_.clear();
        prompt_.answerQuestion(false);
        w.stronaNazw()->przyciskCzytaj()->click();
        // After No there is the question and nothing else, unlike a read that fails, which ends
        // with a message.
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].kind, ui::ScriptedPrompt::Kind::Question);
        // The button must be usable again after both a failed read and a refused one.
        QVERIFY(w.stronaNazw()->przyciskCzytaj()->isEnabled());
    }

    // The settings window of every device type on the smallest screen (1024 x 700): the window
    // fits, every page shown has its whole name in sight in the rows of page names (measured
    // with the button's own font), and no two pages shown go by the same name.
    void everyPageNameWhole_data()
    {
        QTest::addColumn<QString>("type");
        // Walks the device catalogue up to its first empty row, so a type added there is tested
        // without a change here.
        for (int row = 0; !WierszUrzadzenia(row).isEmpty(); ++row)
            QTest::newRow(qPrintable(WierszUrzadzenia(row).kod)) << WierszUrzadzenia(row).kod;
    }
    void everyPageNameWhole()
    {
        QFETCH(QString, type);
        ControllerSettingsWindow w(record(type, 30), context());
        w.show();
        // Sizes and positions are final only once the window is on screen, and isVisible() is true
        // for a child only when its window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.frameGeometry().width() <= 1024 && w.frameGeometry().height() <= 700);
        // Within this test the name rows means this widget and hides the helper that runs a
        // select.
        QWidget* rows = w.strony()->rows();
        QStringList shown;
        for (int i = 0; i < w.strony()->count(); ++i) {
            if (!w.strony()->isPageVisible(i))
                continue;
            const QString name = w.strony()->pageName(i);
            QAbstractButton* b = w.strony()->button(i);
            QVERIFY(!name.isEmpty());
            QVERIFY2(b->isVisible(), qPrintable(name));
            // In sight, with the room its whole name asks.
            QVERIFY2(rows->rect().contains(b->geometry()), qPrintable(name));
            // Being inside the rows is not enough, as the rows might reach past the window's edge.
            // The button is therefore mapped to window coordinates and checked against the window
            // too.
            QVERIFY2(w.rect().contains(QRect(b->mapTo(&w, QPoint()), b->size())), qPrintable(name));
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(name));
            QVERIFY2(b->fontMetrics().horizontalAdvance(name) < b->width(), qPrintable(name));
            shown << name;
        }
        QVERIFY(!shown.isEmpty());
        // A set drops equal names, so two pages of one name make it smaller than the list.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        // Every page shown is reached by its name.
        for (int i = 0; i < w.strony()->count(); ++i)
            if (w.strony()->isPageVisible(i)) {
                w.strony()->button(i)->click();
                QCOMPARE(w.strony()->currentIndex(), i);
                QVERIFY(w.strony()->currentWidget()->isVisible());
            }
        w.strony()->setCurrentIndex(0);
        QVERIFY(testshots::save(w, QStringLiteral("settings-pages-%1").arg(type)));
    }

    // The page names by the keys of a tab list and to assistive technology, for every device
    // type: Ctrl+Tab and Ctrl+PgDn go through every page shown and round to the first,
    // Ctrl+Shift+Tab and Ctrl+PgUp the other way; the arrows move among the names, the focus
    // with them. The rows are a page tab list, each name a page tab of the page's whole name.
    void pagesByKeysAndToAssistiveTechnology_data() { everyPageNameWhole_data(); }
    // Uses the same rows of data as everyPageNameWhole. The window has to be active, not just
    // shown, or no widget in it would have the keyboard focus.
    void pagesByKeysAndToAssistiveTechnology()
    {
        QFETCH(QString, type);
        ControllerSettingsWindow w(record(type, 31), context());
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ui::PagesInRows& pages = *w.strony();
        QList<int> shown;
        // Disabled pages are left out, as the keys must pass over them. The count of tabs at the
        // end compares visible pages with this list, so a page that is visible but disabled would
        // fail there.
        for (int i = 0; i < pages.count(); ++i)
            if (pages.isPageVisible(i) && pages.isPageEnabled(i))
                shown << i;
        QVERIFY(!shown.isEmpty());
        // Sends the key to the widget with the focus, as a real keyboard does, so that a page
        // whose field swallows the key is caught. Without a focus in this window the key goes to
        // the window itself.
        const auto press = [&w](Qt::Key key, Qt::KeyboardModifiers mods) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == &w ? focus : static_cast<QWidget*>(&w), key, mods);
        };
        struct Keys {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            bool forward;
        };
        for (const Keys& k :
             {Keys{Qt::Key_Tab, Qt::ControlModifier, true}, Keys{Qt::Key_PageDown, Qt::ControlModifier, true},
              Keys{Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, false},
              Keys{Qt::Key_PageUp, Qt::ControlModifier, false}}) {
            // Each pair of keys starts from the first page, so a failure of one does not carry
            // over to the next.
            pages.setCurrentIndex(shown.first());
            QList<int> expected;
            QList<int> seen;
            for (qsizetype n = 1; n <= shown.size(); ++n) {
                // With three pages, forward gives list positions 1, 2, 0 and backward 2, 1, 0.
                // Either way the last press, n equal to the number of pages, has to come round to
                // the first page.
                expected << shown.at(k.forward ? n % shown.size() : (shown.size() - n) % shown.size());
                press(k.key, k.mods);
                seen << pages.currentIndex();
                QVERIFY(pages.currentWidget()->isVisible());
                // No page grows the window off the screen.
                QVERIFY2(w.screen()->availableGeometry().contains(w.frameGeometry()),
                         qPrintable(pages.pageName(pages.currentIndex())));
            }
            QCOMPARE(seen, expected);
        }
        // Tab reaches the rows at the button of the page shown; the arrows go on from there.
        pages.setCurrentIndex(shown.first());
        QAbstractButton* first = pages.button(shown.first());
        QCOMPARE(first->focusPolicy(), Qt::TabFocus);
        // One button at a time accepts Tab. If the others did too, the user would have to tab
        // through every name to get to the page.
        for (int i = 0; i < pages.count(); ++i)
            QVERIFY(i == shown.first() || pages.button(i)->focusPolicy() == Qt::NoFocus);
        first->setFocus(Qt::TabFocusReason);
        QVERIFY(first->hasFocus());
        for (qsizetype n = 1; n < shown.size(); ++n) {
            press(Qt::Key_Right, Qt::NoModifier);
            QCOMPARE(pages.currentIndex(), shown.at(n));
            QVERIFY(pages.button(shown.at(n))->hasFocus());
        }
        press(Qt::Key_Right, Qt::NoModifier);  // the last stays
        QCOMPARE(pages.currentIndex(), shown.last());
        press(Qt::Key_Home, Qt::NoModifier);
        QCOMPARE(pages.currentIndex(), shown.first());
        press(Qt::Key_End, Qt::NoModifier);
        QCOMPARE(pages.currentIndex(), shown.last());
        press(Qt::Key_Left, Qt::NoModifier);
        // With a single page there is nothing to the left and it stays current, hence the second
        // case.
        QCOMPARE(pages.currentIndex(), shown.size() > 1 ? shown.at(shown.size() - 2) : shown.last());

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(pages.rows());
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::PageTabList);
        int tabs = 0;
        for (int i = 0; i < pages.count(); ++i) {
            QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(pages.button(i));
            QVERIFY(tab);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->parent(), list);
            QVERIFY(list->indexOfChild(tab) >= 0);
            // A page that is not shown still has its button and its accessible object; it must be
            // marked invisible, so that a screen reader does not offer it.
            QCOMPARE(tab->state().invisible, !pages.isPageVisible(i));
            if (!pages.isPageVisible(i))
                continue;
            ++tabs;
            QCOMPARE(tab->text(QAccessible::Name), pages.pageName(i));
            // The key presses above moved the page several times, so this also checks that the
            // selected state follows the current page and is not left on an earlier tab.
            QCOMPARE(bool(tab->state().selected), i == pages.currentIndex());
        }
        QCOMPARE(tabs, int(shown.size()));
    }

    // The page of a Qvex 700 at the window's first size on the smallest screen (1024 x 700):
    // every title whole ("Отклонение" too), every number, time and deviation whole, the names
    // taking what the grids have over.
    void namesPageOnTheSmallestScreen()
    {
        // 6150 minutes are 102:30, a time with three digits of hours, and the deviation has two
        // digits: wide values that would be cut first if the columns were too narrow.
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, "
                            "ID_PROCES) values (29, 1, 'Ветчина варёная', 6150, 10, 0)"));
        exec(QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (29, 1, "
                            "'Сушка', 0)"));
        ControllerSettingsWindow w(record(QStringLiteral("qvex700"), 29), context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        toPage(w, Strona::PN);
        // Lets the layout of the newly opened page settle before anything is measured or pictured.
        QCoreApplication::processEvents();
        QVERIFY(testshots::save(w, QStringLiteral("names-page-qvex700")));
        NamesPage& page = *w.stronaNazw();
        for (QTableWidget* grid : {page.siatkaProgramow(), page.siatkaKrokow(), page.siatkaMycia()}) {
            auto* header = qobject_cast<ui::ColumnTitleHeader*>(grid->horizontalHeader());
            QVERIFY(header);
            for (int c = 0; c < grid->columnCount(); ++c)
                QVERIFY2(!header->shownTitle(c).shortened, qPrintable(header->shownTitle(c).lines.join('|')));
            // The text columns may shorten a long name, so they are left out; a number, time or
            // deviation that is cut would read as another value.
            QStringList cut = celltest::cutOutsideTextColumns(grid);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
            // Column 1 has the names. Being wider than its title shows that the spare width of the
            // grid went to it.
            QVERIFY(grid->columnWidth(1) > header->titleWidth(1));
            // The last rows, scrolled to ("100" wider than the numbers above it).
            grid->scrollToBottom();
            QCoreApplication::processEvents();
            cut = celltest::cutOutsideTextColumns(grid);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
            grid->scrollToTop();
        }
        QVERIFY(w.frameGeometry().width() <= 1024 && w.frameGeometry().height() <= 700);
        // The grids must not push the read button out; it has to remain shown and usable at this
        // size.
        QVERIFY(w.stronaNazw()->przyciskCzytaj()->isVisible());
        QVERIFY(w.stronaNazw()->przyciskCzytaj()->isEnabled());
    }
};

// Makes the QApplication that the windows need and that initTestCase loads the translations into.
QTEST_MAIN(TestNamesPage)
#include "tst_names_page.moc"
