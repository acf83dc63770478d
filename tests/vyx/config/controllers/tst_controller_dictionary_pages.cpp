// The database pages of the controller settings window: alarm levels and alarm names,
// operators, identifiers and the product-identifier split, over an embedded database
// (checked with isql-fb) and a simulated HLS controller on the module link.

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>

#include "common/ui/PagesInRows.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/config/controllers/ConnectionControls.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/config/controllers/pages/AlarmNames.h"
#include "vyx/config/controllers/pages/AlarmLevelsPage.h"
#include "vyx/config/controllers/settings/ChannelDefaults.h"
#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"
#include "vyx/config/controllers/pages/ControllerOperators.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/IdentifiersPage.h"
#include "vyx/config/controllers/pages/OperatorsPage.h"
#include "vyx/config/dictionaries/DictionaryGrid.h"
#include "vyx/config/technology/ControllerCodePage.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/controllers/list/ControllerListWindow.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/config/controllers/pages/RegistrationBufferPage.h"
#include "vyx/config/controllers/pages/RegistrationVerificationPage.h"
#include "vyx/config/technology/NameCodePage.h"
#include "vyx/config/technology/TechnologyFiles.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"

using namespace vyx;

namespace {

// The ID_LOGGER most tests work with. It stands both in the record handed to the window and in the
// rows the tests insert and select, so the two sides match only while they share this number.
constexpr qint32 kId = 23;
// The address where onBus() puts the simulated controller and which record() writes into the row.
// Tests use kAddress + 1 as "another connection": a different address where this fixture places no
// device.
constexpr std::uint8_t kAddress = 5;

// Converts bytes with the external iconv program, so the expected CP866 and UTF-8 texts do not
// depend on the program's own conversion code. A failed run only warns and hands back whatever
// output there was, so the caller has to check the result, as the size check in
// alarmNamesReadThroughModule() does.
QByteArray iconv(const QByteArray& bytes, const char* from, const char* to)
{
    const helpers::HelperRun iconv = helpers::run(
        helpers::program("iconv"),
        {QStringLiteral("-f"), QString::fromLatin1(from), QStringLiteral("-t"), QString::fromLatin1(to)}, bytes);
    if (!iconv.ok)
        qWarning("%s", qPrintable(iconv.failure));
    return iconv.output;
}

// Saves a picture of the window only when VYX_SCREENSHOT_DIR names a folder; otherwise it returns
// before showing anything. With the variable set the window stays shown afterwards, so the code
// that follows a call has to work with the window on screen and without it.
void screenshot(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    w.show();
    // Lets the pending layout and paint events run before the grab, so that the picture shows the
    // finished page.
    QCoreApplication::processEvents();
    w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace

// All tests share one database, one simulated bus, one link, one clock and one scripted prompt,
// made in initTestCase(). init() renews only the prompt and the device on the bus; the database
// keeps its rows from test to test, so a test first deletes what would disturb the tables it
// checks. The usual path is: prepare rows with sql() and the device with hls(), script the
// answers, drive a page, then compare the grid, the bus traffic, the prompts and the committed
// rows.
class TestControllerDictionaryPages : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The data module over the test database in dir_. It is declared after dir_, so it is
    // destroyed before the temporary folder is removed. sql() and rows() open the same database
    // from a separate process, so they see only what the program has committed.
    std::unique_ptr<Tdm1> dm_;
    // Records each prompt the program shows and answers it from what the test scripted beforehand.
    // Answers must therefore be given before the click that leads to the question, and several of
    // them in the order the questions come.
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    // The simulated line. kom_ reaches it through a MemoryPort and also uses timing_, so both are
    // declared before kom_ and outlive it.
    sim::SimBus bus_;
    // The link's clock. A test reads from it how long the link has waited, as
    // operatorsSendWithoutAnswer() does.
    platform::ManualTiming timing_;
    std::unique_ptr<TFkomunikacja> kom_;

    // Runs statements in isql as a client apart from the program. QVERIFY2 returns only from this
    // helper: after a failure the test is marked failed, but its body goes on with the next line.
    void sql(const QString& statements)
    {
        const dbtest::ToolResult r = dbtest::isql(dm_->config().databaseName, statements);
        // The exit code alone is not relied on: the output is also searched for the text isql
        // prints when a statement is refused.
        QVERIFY2(r.exitCode == 0 && !r.output.contains(QLatin1String("Statement failed")), qPrintable(r.output));
    }
    // Returns one string for each row of the select. With "set list on" isql prints each column as
    // its name and value on a line of its own, so the select must name its single column R;
    // several values are joined with '|' first. A line "R   2|It's hot" gives "2|It's hot".
    // Trimming also removes trailing blanks, so the padding of a name has to be checked in the
    // grid or on the device. If isql fails, the list simply lacks the rows.
    QStringList rows(const QString& select)
    {
        const dbtest::ToolResult r = dbtest::isql(dm_->config().databaseName,
                                                  QStringLiteral("set list on; ") + select + QStringLiteral(";\n"));
        QStringList out;
        for (const QString& line : r.output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("R ")))
                out << line.mid(2).trimmed();
        return out;
    }
    // Picks only the messages and yes/no boxes of the two Own kinds. Questions, choices and plain
    // messages are left out, so an empty list does not mean that nothing was asked; tests that
    // care about those look at prompt_.calls().
    QStringList ownTexts() const
    {
        QStringList t;
        for (const auto& c : prompt_.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::OwnMessage || c.kind == ui::ScriptedPrompt::Kind::OwnYesNo)
                t << c.text;
        return t;
    }
    // Gives the simulated controller itself, so a test can set its contents and look at what it
    // received. The reference is good only until onBus() replaces the device, which is why the
    // tests call hls() afresh after each onBus().
    sim::HlsPersonality& hls()
    {
        sim::HlsPersonality* p = nullptr;
        bus_.withDevice<sim::HlsPersonality>(kAddress, [&](sim::HlsPersonality& d) { p = &d; });
        Q_ASSERT(p);
        return *p;
    }
    // Puts a new device of the given family at kAddress in place of the old one. Its names, its
    // silence and its poll setting start anew, faults set for the address are dropped, and the
    // journal is emptied last so that it holds only what follows.
    void onBus(const QString& family)
    {
        bus_.removeDevice(kAddress);
        bus_.clearFaults(kAddress);
        bus_.addDevice(kAddress, sim::createPersonality(family));
        bus_.journal().clear();
    }
    // The requests as "post<block>/<part>", "collect" and "poll" (repeated polls once).
    QStringList conversation()
    {
        QStringList l;
        for (const auto& e : bus_.journal().entries()) {
            if (e.kind != sim::JournalEntry::Kind::Request)
                continue;
            // A request is told apart by its letter in byte 1 and its sub-command in byte 2. For
            // posted and direct requests byte 6 is the inner block's id and byte 9 its part
            // number; the size is checked before those bytes are read.
            const QByteArray& r = e.request;
            QString t;
            if (r.size() > 9 && quint8(r[1]) == 'G' && quint8(r[2]) == 0x09) {
                // The id is printed as two hexadecimal digits. Block 0x0F with part 1 gives
                // "post0f/1", while the menu request, whose byte 8 is not above 4, gives just
                // "post20".
                t = QStringLiteral("post%1").arg(quint8(r[6]), 2, 16, QLatin1Char('0'));
                if (quint8(r[8]) > 4)  // the inner block carries a part number
                    t += QStringLiteral("/%1").arg(quint8(r[9]));
            } else if (r.size() > 2 && quint8(r[1]) == 'F' && quint8(r[2]) == 0x09)
                t = QStringLiteral("collect");
            else if (r.size() > 9 && quint8(r[1]) == 'F' && quint8(r[2]) == 0x08)
                t = QStringLiteral("direct%1/%2").arg(quint8(r[6]), 2, 16, QLatin1Char('0')).arg(quint8(r[9]));
            else
                t = QStringLiteral("poll");
            // The number of polls depends on how soon the device is ready, so a run of them counts
            // as one. Whatever matches none of the forms above is listed as "poll" too.
            if (t == QLatin1String("poll") && !l.isEmpty() && l.last() == t)
                continue;
            l << t;
        }
        return l;
    }
    // Builds the row a window edits, without writing it to the database. The type decides which
    // way the page talks to the controller; the rest is the connection on which onBus() has its
    // device.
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
    // The least a settings window needs here: the link, the database and a permission level of
    // 100. A test adds what else it needs, such as pokaz to drive the window or sterowniki for the
    // registration commands. The context holds plain pointers into this object.
    KontekstOknaSterownika context()
    {
        KontekstOknaSterownika k;
        k.kom = kom_.get();
        k.dm = dm_.get();
        k.poziomUprawnien = [] { return 100; };
        // Installs the database pages on the window being built; the tests then reach those pages
        // with findChild().
        k.zarejestrujAkcje = [this](ControllerSettingsWindow& w) { ZainstalujStronyBazySterownika(w, *dm_); };
        return k;
    }
    // Goes by the page's widget and not by a fixed index, so the order of the tabs does not
    // matter.
    static void open(ControllerSettingsWindow& w, Strona s) { w.strony()->setCurrentWidget(w.strona(s)); }
    static QString cell(const QTableView* grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }
    // Rows are counted from 1 here, while alarm numbers and the arrays start at 0: row 2 is alarm
    // 1, which is item(1, 1) of the grid and element 1 of the default names.
    static QString nameRow(AlarmNamesPage& p, int row) { return p.siatka()->item(row - 1, 1)->text(); }

private slots:
    // The order matters: sql() needs dm_, and the link needs the bus and the clock. A failed check
    // here stops Qt Test from running the test functions. The two triggers made at the end stay in
    // the database for the whole run, so no other test may store the texts they refuse.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // The expected texts in these tests are the translated ones, so the comparisons rely on
        // the translations being loaded.
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, timing_);
        kom_->setPauzaPrzedTransakcja(0);
        // A failure on the insert of alarm 7's name of controller 99.
        sql(QStringLiteral("create exception E_TEST 'refused';\nset term ^;\ncreate trigger T_NAZWY_TEST for "
                           "NAZWY_ALARMOW before insert as begin if (new.ID_LOGGER = 99 and new.NR_ALARMU = 7 and "
                           "new.NAZWA_AL <> 'Siedem') then "
                           "exception E_TEST; end^\nset term ;^\n"));
        // A program name refused by the database, for a failure in the middle of a store.
        sql(QStringLiteral("set term ^;\ncreate trigger T_PROGRAMY_TEST for NAZWY_PROGRAMOW before insert as begin "
                           "if (new.NAZWA_PROG = 'ZLA') then exception E_TEST; end^\nset term ;^\n"));
    }
    // The link goes first, then the prompt is taken back, and the database is closed last. dm_ is
    // tested because this function also runs after an initTestCase() that failed before the
    // database was made.
    void cleanupTestCase()
    {
        kom_.reset();
        scoped_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts with no recorded prompts and a new hls2000 on the bus.
    void init()
    {
        prompt_.clear();
        onBus(QStringLiteral("hls2000"));
    }

    // Compares a sample of the default names character by character. Some contain no-break spaces
    // or a Latin letter that looks like a Cyrillic one, so a retyped text can look right and still
    // differ.
    void defaultAlarmNames()
    {
        const NazwyAlarmow& d = DomyslneNazwyAlarmow();
        QCOMPARE(d[0], QStringLiteral("АВАРИЯ ГОРЕЛКИ"));
        // QChar(0xA0) is the no-break space. Names 2 and 3 end in two of them and a plain blank,
        // the IN names in ten and a plain blank. Trimming or replacing them would change the
        // stored text.
        const QString two = QString(2, QChar(0xA0)) + QLatin1Char(' ');
        const QString ten = QString(10, QChar(0xA0)) + QLatin1Char(' ');
        QCOMPARE(d[2], QStringLiteral("ОТСУТСТВИЕ ФАЗЫ S") + two);
        QCOMPARE(d[3], QStringLiteral("ОТСУТСТВИЕ ФАЗЫ T") + two);
        QCOMPARE(d[4], QStringLiteral("IN5") + ten);
        QCOMPARE(d[10], QStringLiteral("IN11") + ten);
        QCOMPARE(d[12], QStringLiteral(" Датчик Батона"));
        QCOMPARE(d[17].at(3), QLatin1Char('T'));  // Latin
        QCOMPARE(d[20], QStringLiteral(" >>Tемп. Плиты"));
        // The no-break space is 0xA0 in Windows-1251.
        QCOMPARE(text::encode(text::CodePage::Windows1251, d[3]).right(3), QByteArray("\xA0\xA0 "));
    }

    // Loads three stored names over the defaults, changes one in the grid and stores on OK. Alarm
    // 21 lies past the grid, which holds alarms 0 to 20, and stands for a row that the page must
    // neither show nor delete.
    void alarmNamesLoadAndStoreOnOk()
    {
        sql(QStringLiteral("delete from NAZWY_ALARMOW;\ninsert into NAZWY_ALARMOW values (%1, 0, 'Zero');\n"
                           "insert into NAZWY_ALARMOW values (%1, 1, 'Jeden');\ninsert into NAZWY_ALARMOW values "
                           "(%1, 5, 'Piec');\ninsert into NAZWY_ALARMOW values (%1, 21, 'Poza');\ncommit;\n")
                .arg(kId));
        TSterownikUstawienia r = record(QStringLiteral("kon-vq-q500"));
        KontekstOknaSterownika k = context();
        // The hook takes the place of showing the window and returns the dialog's result. It must
        // return an int, so QCOMPARE cannot be used inside it; a mismatch returns Rejected
        // instead, which makes the call below return false and fails the test.
        k.pokaz = [&](ControllerSettingsWindow& w) {
            open(w, Strona::AN);
            auto* p = w.findChild<AlarmNamesPage*>();
            const NazwyAlarmow& d = DomyslneNazwyAlarmow();
            for (int row = 1; row <= 21; ++row) {
                const QString expected = row == 1 ? QStringLiteral("Zero")
                    : row == 2                    ? QStringLiteral("Jeden")
                    : row == 6                    ? QStringLiteral("Piec")
                                                  : d[size_t(row - 1)];
                if (nameRow(*p, row) != expected)
                    return int(QDialog::Rejected);
            }
            screenshot(w, QStringLiteral("settings_alarm_names"));
            // "It's" is stored as typed.
            p->siatka()->item(2, 1)->setText(QStringLiteral("It's hot"));
            // OK is what stores the names; until here the change is only in the grid. The
            // apostrophe would end a text literal if the name were pasted into a statement, so
            // this also checks how the value is passed.
            w.accept();
            return w.result();
        };
        QVERIFY(EdytujUstawieniaSterownika(false, r, k));
        const QStringList stored
            = rows(QStringLiteral("select NR_ALARMU || '|' || NAZWA_AL as R from NAZWY_ALARMOW where ID_LOGGER = %1 "
                                  "order by NR_ALARMU")
                       .arg(kId));
        // The store writes all 21 grid rows, defaults included, and leaves the row for alarm 21 in
        // place: 21 + 1 = 22.
        QCOMPARE(stored.size(), 22);
        QCOMPARE(stored[0], QStringLiteral("0|Zero"));
        QCOMPARE(stored[2], QStringLiteral("2|It's hot"));
        QCOMPARE(stored[5], QStringLiteral("5|Piec"));
        QCOMPARE(stored[21], QStringLiteral("21|Poza"));
    }

    // Uses the trigger from initTestCase(): for controller 99 it refuses an inserted alarm 7 with
    // any text but 'Siedem'. That lets the starting row in, and stops the store, which brings the
    // default name for alarm 7.
    void alarmNamesStoreIsAllOrNothing()
    {
        sql(QStringLiteral("delete from NAZWY_ALARMOW;\ninsert into NAZWY_ALARMOW values (99, 3, 'Stara');\n"
                           "insert into NAZWY_ALARMOW values (99, 7, 'Siedem');\ncommit;\n"));
        NazwyAlarmow n = DomyslneNazwyAlarmow();
        n[3] = QStringLiteral("Nowa");
        QString error;
        // Alarm 3 was changed to "Nowa", yet afterwards both old rows must stand. The trigger
        // fires on insert only, so this check depends on the store writing alarm 7 by an insert.
        QVERIFY(!ZapiszNazwyAlarmow(*dm_, 99, n, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(rows(QStringLiteral("select NR_ALARMU || '|' || NAZWA_AL as R from NAZWY_ALARMOW where ID_LOGGER = "
                                     "99 order by NR_ALARMU")),
                 (QStringList{QStringLiteral("3|Stara"), QStringLiteral("7|Siedem")}));
    }

    void alarmNamesResetByTest_data()
    {
        QTest::addColumn<QString>("found");
        QTest::newRow("hlsmas") << "hlsmas";
        QTest::newRow("ziz-500") << "ziz-500";
    }
    // Applies the defaults that belong to the controller type a connection test found, while the
    // row itself says hls2000. For both types the set asks for a reset of the alarm names.
    void alarmNamesResetByTest()
    {
        QFETCH(QString, found);
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        auto* p = w.findChild<AlarmNamesPage*>();
        // Fills the grid with "x" first. The table could otherwise show the defaults already, and
        // the comparison below would pass without any reset.
        for (int row = 1; row <= 21; ++row)
            p->siatka()->item(row - 1, 1)->setText(QStringLiteral("x"));
        const std::optional<DomyslneKanaly> d = KanalyPoTescie(found);
        QVERIFY(d && d->resetNazwAlarmow);
        w.zastosujDomyslneKanaly(*d);
        for (int row = 1; row <= 21; ++row)
            QCOMPARE(nameRow(*p, row), DomyslneNazwyAlarmow()[size_t(row - 1)]);
    }

    // Reads the names through the module into the grid and the database. The names come in two
    // parts of 12 slots, 24 in all, of which the 21 grid rows are used.
    void alarmNamesReadThroughModule()
    {
        sql(QStringLiteral("delete from NAZWY_ALARMOW;\ncommit;\n"));
        // The controller keeps 14 bytes, padded with blanks.
        const QByteArray cp866 = iconv(QStringLiteral("Дым печи №2   ").toUtf8(), "UTF-8", "CP866");
        // The 14 characters take one byte each in CP866 but more in UTF-8, so the size also shows
        // that iconv really converted the text.
        QCOMPARE(cp866.size(), 14);
        hls().sections().alarms[1].name = cp866;
        // Alarm 12 is the first slot of the second part, so it has to come out in grid row 13.
        // Alarm 1 above belongs to the first part and row 2.
        hls().sections().alarms[12].name = QByteArray("Part one      ");
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        open(w, Strona::AN);
        auto* p = w.findChild<AlarmNamesPage*>();
        QVERIFY(p->przyciskCzytaj()->isEnabled());
        // Drops what the window may have sent while it was built, so the conversation below is
        // that of the read alone.
        bus_.journal().clear();
        // The gauge shows the parts as they come (the module answers each at the third poll).
        hls().setReadyAfterPolls(3);
        // The hook runs between polls and notes the gauge only while it is shown. isHidden() tells
        // the widget's own state, so the window need not be on screen.
        QList<int> gauge;
        p->miedzyOdpytaniami = [&] {
            if (!p->wskaznik()->isHidden())
                gauge << p->wskaznik()->value();
        };
        prompt_.answerQuestion(true);  // "Отсчитать из установки"
        p->przyciskCzytaj()->click();
        // Each part is posted, polled and collected before the next one is posted. Repeated polls
        // are folded into one by conversation().
        QCOMPARE(conversation(),
                 (QStringList{QStringLiteral("post0f/0"), QStringLiteral("poll"), QStringLiteral("collect"),
                              QStringLiteral("post0f/1"), QStringLiteral("poll"), QStringLiteral("collect")}));
        QCOMPARE(nameRow(*p, 2), QString::fromUtf8(iconv(cp866, "CP866", "UTF-8")));
        QCOMPARE(nameRow(*p, 13), QStringLiteral("Part one      "));
        QVERIFY(p->wskaznik()->isHidden());
        QVERIFY(gauge.contains(0) && gauge.contains(1));
        QCOMPARE(ownTexts(), QStringList());
        // Asked first, ended with what was read and stored.
        QCOMPARE(prompt_.calls().size(), 2);
        QCOMPARE(prompt_.calls()[0].kind, ui::ScriptedPrompt::Kind::Question);
        QCOMPARE(prompt_.calls()[0].caption, QStringLiteral("Подтверждение"));
        QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Отсчитать из установки"));
        QCOMPARE(prompt_.calls()[1].text, QStringLiteral("Названия тревог отсчитаны и сохранены: 21"));
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_ALARMOW where ID_LOGGER = %1").arg(kId)),
                 QStringList{QStringLiteral("21")});
        QCOMPARE(rows(QStringLiteral("select NAZWA_AL as R from NAZWY_ALARMOW where ID_LOGGER = %1 and NR_ALARMU = 12")
                          .arg(kId)),
                 QStringList{QStringLiteral("Part one")});  // isql cuts the blanks
    }

    // Read while the form names another address than the row's: the names wait for OK (the
    // row then takes that address); Cancel drops them; back on the row's address the page
    // shows what the row holds.
    void alarmNamesReadOnAnotherAddress_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("stored");  // rows of the controller once the window closed
        QTest::newRow("Cancel") << "Cancel" << 0;
        QTest::newRow("OK") << "OK" << 21;
        QTest::newRow("back to the row's address, OK") << "back, OK" << 21;
    }
    // The row says kAddress + 1, where nothing answers, and the form is moved to kAddress, where
    // the device is. Names read there belong to the form's connection and not yet to the row, so
    // the test counts the stored rows before and after closing.
    void alarmNamesReadOnAnotherAddress()
    {
        QFETCH(QString, then);
        QFETCH(int, stored);
        sql(QStringLiteral("delete from NAZWY_ALARMOW;\ncommit;\n"));
        hls().sections().alarms[1].name = QByteArray("Read here     ");
        TSterownikUstawienia r = record(QStringLiteral("hls2000"));
        r.ADDRESS485 = kAddress + 1;
        KontekstOknaSterownika k = context();
        // Starts at -1 so that the check for 0 below also fails if the hook did not run.
        int storedBeforeClosing = -1;
        QString shown;
        k.pokaz = [&](ControllerSettingsWindow& w) {
            open(w, Strona::AN);
            auto* p = w.findChild<AlarmNamesPage*>();
            w.adres()->setValue(kAddress);
            prompt_.answerQuestion(true);
            p->przyciskCzytaj()->click();
            storedBeforeClosing
                = rows(QStringLiteral("select count(*) as R from NAZWY_ALARMOW where ID_LOGGER = %1").arg(kId))
                      .value(0)
                      .toInt();
            // Returning to the row's own address drops the names that were read. The table is
            // empty, so the page shows the defaults, and OK then stores those.
            if (then.startsWith(QLatin1String("back")))
                w.adres()->setValue(kAddress + 1);
            shown = nameRow(*p, 2);
            if (then == QLatin1String("Cancel"))
                return int(QDialog::Rejected);
            w.accept();
            return w.result();
        };
        QCOMPARE(EdytujUstawieniaSterownika(false, r, k), then != QLatin1String("Cancel"));
        QCOMPARE(storedBeforeClosing, 0);
        const bool back = then.startsWith(QLatin1String("back"));
        QCOMPARE(shown, back ? DomyslneNazwyAlarmow()[1] : QStringLiteral("Read here     "));
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_ALARMOW where ID_LOGGER = %1").arg(kId)),
                 QStringList{QString::number(stored)});
        const QStringList second = rows(
            QStringLiteral("select NAZWA_AL as R from NAZWY_ALARMOW where ID_LOGGER = %1 and NR_ALARMU = 1").arg(kId));
        // One comparison serves both cases: alarm 1 must be the name read when the form stayed on
        // the new address, and must not be when the form went back. With Cancel there is no row to
        // look at.
        if (stored > 0)
            QCOMPARE(second.value(0) == QLatin1String("Read here"), !back);
        // The record passed in is updated only by OK, so after a Cancel its address is not
        // compared.
        if (then != QLatin1String("Cancel"))
            QCOMPARE(r.ADDRESS485, back ? kAddress + 1 : kAddress);
    }

    // Stops the read during part 1, the second half. The names of part 0 stay on the page, the
    // rows from 13 on keep their defaults, and nothing is stored because the read did not finish.
    void alarmNamesReadStoppedInPartOne()
    {
        sql(QStringLiteral("delete from NAZWY_ALARMOW;\ncommit;\n"));
        hls().sections().alarms[0].name = QByteArray("Read zero     ");
        // Alarm 13 comes in the second half. If that half were taken over in spite of the stop,
        // this name would show up in row 14.
        hls().sections().alarms[13].name = QByteArray("Read fourteen ");
        // With the answer ready only at the third poll there is time between polls for the hook to
        // click Stop while a part is still pending.
        hls().setReadyAfterPolls(3);
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        open(w, Strona::AN);
        auto* p = w.findChild<AlarmNamesPage*>();
        bool stopVisible = false;
        // Waits until the pending block is 0x0F with part 1 and only then clicks Stop. Bytes 1 and
        // 4 of the block are bytes 6 and 9 of the whole request as conversation() reads it.
        p->miedzyOdpytaniami = [&] {
            const QByteArray pending = hls().pendingBlock();
            stopVisible = stopVisible || !p->przyciskStop()->isHidden();
            if (pending.size() > 4 && quint8(pending[1]) == 0x0F && quint8(pending[4]) == 1)
                p->przyciskStop()->click();
        };
        prompt_.answerQuestion(true);
        p->przyciskCzytaj()->click();
        QVERIFY(stopVisible);
        QCOMPARE(nameRow(*p, 1), QStringLiteral("Read zero     "));
        for (int row = 13; row <= 21; ++row)
            QCOMPARE(nameRow(*p, row), DomyslneNazwyAlarmow()[size_t(row - 1)]);
        // Part 0 may be collected once; a second collect would mean that part 1 was fetched after
        // the stop.
        QVERIFY(!conversation().contains(QStringLiteral("collect"))
                || conversation().count(QStringLiteral("collect")) == 1);
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_ALARMOW")), QStringList{QStringLiteral("0")});
        QCOMPARE(ownTexts(), QStringList());
    }

    // Two ways besides the normal module read: an hls-500 asked directly, and a module whose panel
    // does not answer.
    void alarmNamesReadDirectAndNoLink()
    {
        onBus(QStringLiteral("hls2000"));
        hls().setModuleMode(false);
        hls().sections().alarms[4].name = QByteArray("Direct        ");
        {
            // In direct mode each part is a single request with its own reply, with no post, poll
            // or collect. The inner braces end this window before the second one is opened on a
            // new device.
            ControllerSettingsWindow w(record(QStringLiteral("hls-500")), context());
            auto* p = w.findChild<AlarmNamesPage*>();
            prompt_.answerQuestion(true);
            p->przyciskCzytaj()->click();
            QCOMPARE(conversation(), (QStringList{QStringLiteral("direct0f/0"), QStringLiteral("direct0f/1")}));
            QCOMPARE(nameRow(*p, 5), QStringLiteral("Direct        "));
        }
        // No answer of the module: the step and the cause, nothing stored.
        sql(QStringLiteral("delete from NAZWY_ALARMOW;\ncommit;\n"));
        onBus(QStringLiteral("hls2000"));
        // The panel stays silent, so the read ends in its first part, and the message names alarms
        // 1-12 with error -1. The opening question is not of an Own kind and so is not in
        // ownTexts().
        hls().state().panelSilent = true;
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        prompt_.answerQuestion(true);
        w.findChild<AlarmNamesPage*>()->przyciskCzytaj()->click();
        QCOMPARE(ownTexts(),
                 QStringList{QStringLiteral("Ошибка нр.-1: чтение названий тревог 1-12 (ответ не получен)")});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_ALARMOW")), QStringList{QStringLiteral("0")});
    }

    // The read asks before it replaces what the row holds: No reads nothing. A controller
    // that holds only empty texts (as the demonstration's Qvex 500 does) is asked about once
    // more before its blanks replace the names: No keeps the page and the row as they were,
    // Yes stores the blanks with the end message.
    void alarmNamesReadAsksFirst_data()
    {
        QTest::addColumn<bool>("read");    // the answer to "Отсчитать из установки"
        QTest::addColumn<bool>("blanks");  // the answer to the question about the empty texts
        QTest::newRow("No: nothing read") << false << false;
        QTest::newRow("empty controller, No: the row kept") << true << false;
        QTest::newRow("empty controller, Yes: the blanks stored") << true << true;
    }
    // Each data row gives both answers in advance. With "No" to the first question the second is
    // not asked, which the count of prompts shows.
    void alarmNamesReadAsksFirst()
    {
        QFETCH(bool, read);
        QFETCH(bool, blanks);
        sql(QStringLiteral("delete from NAZWY_ALARMOW;\ninsert into NAZWY_ALARMOW values (%1, 0, 'Palnik');\n"
                           "insert into NAZWY_ALARMOW values (%1, 1, 'Faza R');\ncommit;\n")
                .arg(kId));
        onBus(QStringLiteral("hls2000"));
        hls().setModuleMode(false);
        for (auto& a : hls().sections().alarms)
            a.name = QByteArray(14, ' ');
        // Taken before and after the read, so the "No" cases compare the whole set of rows and not
        // just a count.
        const auto stored = [this] {
            return rows(QStringLiteral("select NR_ALARMU || '|' || NAZWA_AL as R from NAZWY_ALARMOW where ID_LOGGER = "
                                       "%1 order by NR_ALARMU")
                            .arg(kId));
        };
        const QStringList before = stored();
        ControllerSettingsWindow w(record(QStringLiteral("kon-vq-q500")), context());
        open(w, Strona::AN);
        auto* p = w.findChild<AlarmNamesPage*>();
        QCOMPARE(nameRow(*p, 1), QStringLiteral("Palnik"));
        // Clears what opening the window sent or showed, so the checks below see only the read.
        bus_.journal().clear();
        prompt_.clear();
        prompt_.answerQuestion(read);
        prompt_.answerQuestion(blanks);
        p->przyciskCzytaj()->click();
        QStringList said;
        for (const auto& c : prompt_.calls())
            said << c.text;
        QCOMPARE(said.value(0), QStringLiteral("Отсчитать из установки"));
        QCOMPARE(conversation().isEmpty(), !read);
        if (!read) {
            QCOMPARE(said.size(), 1);
        } else {
            // Three prompts in both cases: the question before the read, the question about the
            // empty texts, and a closing message that says whether the names were replaced.
            QCOMPARE(said.size(), 3);
            QCOMPARE(prompt_.calls()[1].kind, ui::ScriptedPrompt::Kind::Question);
            QCOMPARE(said[1],
                     QStringLiteral("Все названия тревог в контроллере пустые. Заменить ими названия, "
                                    "записанные для контроллера?"));
            QCOMPARE(said[2],
                     blanks ? QStringLiteral("Названия тревог отсчитаны и сохранены: 21")
                            : QStringLiteral("Названия тревог не изменены."));
        }
        QCOMPARE(nameRow(*p, 1), blanks ? QStringLiteral("              ") : QStringLiteral("Palnik"));
        // Alarm 2 had no stored row, so the page showed its default. A "Yes" replaces that with
        // blanks as well, and the store then writes all 21 rows instead of the two that were
        // there.
        QCOMPARE(nameRow(*p, 3), blanks ? QStringLiteral("              ") : DomyslneNazwyAlarmow()[2]);
        if (blanks) {
            QCOMPARE(stored().size(), 21);
            QCOMPARE(stored().value(0), QStringLiteral("0|"));  // isql cuts the blanks
        } else {
            QCOMPARE(stored(), before);
        }
    }

    // Calls the function that puts one part into the list directly, with slots that do not fit.
    // Slot i of part p goes to element 12 * p + i.
    void alarmNamePartsAreCut()
    {
        NazwyAlarmow n = DomyslneNazwyAlarmow();
        std::vector<setup::TAlarmProj> a(12);
        // A text longer than a name may be: 40 characters come in and 30 are kept. Slot 0 of part
        // 1 goes to element 12.
        a[0].message = QByteArray(40, 'N');
        a[8].message = QByteArray("Nine");
        a[9].message = QByteArray("Ten");
        WstawNazwyCzesci(n, 1, a);
        QCOMPARE(n[12], QString(30, QLatin1Char('N')));
        // Slot 9 of part 1 is row 21; slot 10 would be row 22, past the last row.
        QCOMPARE(n[20], QStringLiteral("Nine"));
        for (const QString& name : n)
            QVERIFY(name != QLatin1String("Ten"));
        QCOMPARE(n[0], DomyslneNazwyAlarmow()[0]);
    }

    // Adds an alarm level to the controller, then cancels an addition, then deletes. Unlike the
    // operators and identifiers pages, this page deletes without asking, which the empty list of
    // prompts at the end confirms.
    void alarmLevels()
    {
        sql(QStringLiteral("delete from ALARM_SET;\ndelete from ALARM_LEVELS;\ninsert into ALARM_LEVELS (LEVEL_NUMBER, "
                           "LEVEL_NAME, LEVEL_TIME) values (12, 'Kierownik', 30);\ncommit;\n"));
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        auto* p = w.findChild<AlarmLevelsPage*>();
        // Stands in for the dialog that picks a level: it returns the number of the chosen level,
        // or -1 for none.
        p->wybierzPoziom = [] { return 12; };
        open(w, Strona::AL);
        QVERIFY(p->siatka()->pusta());
        p->dodaj();
        QCOMPARE(rows(QStringLiteral("select ID_LOGGER || '|' || LEVEL_NUMBER as R from ALARM_SET")),
                 QStringList{QStringLiteral("%1|12").arg(kId)});
        QCOMPARE(cell(p->siatka(), 0, 1), QStringLiteral("Kierownik"));
        QCOMPARE(p->siatka()->columnWidth(1), 188);
        screenshot(w, QStringLiteral("settings_alarm_levels"));
        p->wybierzPoziom = [] { return -1; };
        // With -1 nothing may be added. The count of 0 checks this together with the delete: a row
        // wrongly added here would be left over after the single delete.
        p->dodaj();
        p->usun();
        QCOMPARE(rows(QStringLiteral("select count(*) as R from ALARM_SET")), QStringList{QStringLiteral("0")});
        QVERIFY(prompt_.calls().isEmpty());
    }

    // The list for the controller has 30 places of 16 characters, and operator n goes to place n -
    // 1. Numbers without an operator become 16 blanks, and operator 31 has no place and is left
    // out.
    void operatorList()
    {
        const std::array<QString, 30> l = ListaOperatorowDoWyslania(
            {{1, QStringLiteral("Anna1")}, {3, QStringLiteral("ABCDEFGHIJKLMNOPQRST")}, {31, QStringLiteral("Far")}});
        // A name takes at most 15 characters and the rest of the place is blanks: "Anna1" gets 11
        // of them, and the 20 letters of the second name are cut to "ABCDEFGHIJKLMNO" and one
        // blank.
        QCOMPARE(l[0], QStringLiteral("Anna1") + QString(11, QLatin1Char(' ')));
        QCOMPARE(l[1], QString(16, QLatin1Char(' ')));
        QCOMPARE(l[2], QStringLiteral("ABCDEFGHIJKLMNO "));
    }

    // While a read runs, the connection's fields, both test buttons and the other pages'
    // tabs take no change (the page's Stop stays usable); a read during which the connection
    // changed all the same keeps nothing it brought and the page shows the row's names.
    void transferHoldsTheConnection_data()
    {
        QTest::addColumn<bool>("changedDuringRead");
        QTest::newRow("connection kept") << false;
        QTest::newRow("connection changed") << true;
    }
    // Looks at the window from inside a running read, through the hook between polls, and once
    // more after the read, when everything must be usable again.
    void transferHoldsTheConnection()
    {
        QFETCH(bool, changedDuringRead);
        sql(QStringLiteral("delete from NAZWY_ALARMOW;\ncommit;\n"));
        hls().sections().alarms[1].name = QByteArray("Read here     ");
        hls().setReadyAfterPolls(3);
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        open(w, Strona::AN);
        auto* p = w.findChild<AlarmNamesPage*>();
        bool seen = false;
        bool stopUsable = false;
        QStringList usableDuringRead;
        // Collects whatever could still change something: the usable connection controls and the
        // enabled pages other than the alarm names page. During the read the list must be empty.
        const auto usable = [&] {
            QStringList l = usableConnectionControls(w);
            for (int i = 0; i < w.strony()->count(); ++i)
                if (w.strony()->isPageEnabled(i) && w.strony()->widget(i) != w.strona(Strona::AN))
                    l << w.strony()->pageName(i);
            return l;
        };
        p->miedzyOdpytaniami = [&] {
            // Only the first call does the work. Later polls would overwrite what was seen.
            if (seen)
                return;
            seen = true;
            usableDuringRead = usable();
            stopUsable = p->przyciskStop()->isEnabled() && !p->przyciskStop()->isHidden();
            // What no control lets through: the connection changes under the read.
            if (changedDuringRead)
                w.adres()->setValue(kAddress + 1);
        };
        prompt_.answerQuestion(true);  // "Отсчитать из установки"
        p->przyciskCzytaj()->click();
        QVERIFY(seen);
        QCOMPARE(usableDuringRead, QStringList());
        QVERIFY(stopUsable);
        // After the read all connection controls are usable again, and all pages but the alarm
        // names page are counted: the lambda skips that one, hence the - 1.
        QCOMPARE(usable().size(), connectionControls(w).size() + w.strony()->count() - 1);
        QStringList said;
        // Skips the first prompt, the question that starts the read.
        for (const auto& c : prompt_.calls().mid(1))
            said << c.text;
        QCOMPARE(said,
                 changedDuringRead
                     ? QStringList{QStringLiteral("Подключение изменилось во время чтения названий: ничего не "
                                                  "сохранено.")}
                     : QStringList{QStringLiteral("Названия тревог отсчитаны и сохранены: 21")});
        QCOMPARE(nameRow(*p, 2), changedDuringRead ? DomyslneNazwyAlarmow()[1] : QStringLiteral("Read here     "));
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_ALARMOW where ID_LOGGER = %1").arg(kId)),
                 QStringList{changedDuringRead ? QStringLiteral("0") : QStringLiteral("21")});
    }

    // A language read that returns after the form's connection changed gives no page: it is
    // neither learned nor stored with the row, and the transfer does not go on.
    void languageReadAcrossAConnectionChange_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("same connection") << false;
        QTest::newRow("connection changed during the read") << true;
    }
    // Tests the code page logic without a window or a bus. The language read is a lambda, so the
    // connection can be changed at exactly the moment between asking and answering.
    void languageReadAcrossAConnectionChange()
    {
        QFETCH(bool, changed);
        const PolaczenieSterownika row = PolaczenieSterownika::zRekordu(record(QStringLiteral("hls2000")));
        ControllerKnowledge wiedza(0, row);
        QList<int> stored;
        // Stands in for storing the page with the row and notes each call, so the test can tell
        // "not stored" from "stored with another value".
        wiedza.zapiszStroneWiersza = [&stored](int s) { stored << s; };
        ControllerCodePage page(wiedza, prompt_);
        // The read gives the page through its argument and returns 0 for success. It succeeds in
        // both cases; only the change of connection during it makes the result unusable.
        const int got = page.ustal(KierunekNazw::Odczyt, false, [&](int& strona) {
            if (changed) {
                PolaczenieSterownika other = row;
                other.adres = kAddress + 1;
                wiedza.ustawPolaczenie(other);
            }
            strona = text::Polska;
            return 0;
        });
        QCOMPARE(got, changed ? 0 : int(text::Polska));
        QCOMPARE(wiedza.stronaZnana(), changed ? 0 : int(text::Polska));
        QCOMPARE(stored, changed ? QList<int>() : QList<int>{text::Polska});
        // Giving up is not silent: exactly one prompt is shown when the connection changed, none
        // otherwise.
        QCOMPARE(prompt_.calls().size(), changed ? 1 : 0);
    }

    // The registrations commands that reach the row's own log are refused while the form
    // names another connection: nothing goes to the bus, nothing is stored.
    void registrationCommandsKeepToTheRowsConnection_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("verification") << "verification";
        QTest::newRow("counter") << "counter";
        QTest::newRow("service read") << "service read";
    }
    // Each command is started with the form on another address than the row's. One refusal, and an
    // empty bus journal, show that the check comes before any request.
    void registrationCommandsKeepToTheRowsConnection()
    {
        QFETCH(QString, command);
        Tdm1Sterowniki sterowniki(*dm_);
        KontekstOknaSterownika k = context();
        k.sterowniki = &sterowniki;
        ControllerSettingsWindow w(record(QStringLiteral("qvex700")), k);
        const auto run = [&] {
            if (command == QLatin1String("verification"))
                WeryfikacjaZOkna(w);
            else if (command == QLatin1String("counter"))
                UstawLicznikZOkna(w);
            else
                OdczytSerwisowyZOkna(w);
        };
        const QString refusal = QStringLiteral(
            "Окно указывает другое подключение, чем записанное для контроллера: его регистрации там не читаются и не "
            "изменяются. Сначала сохраните подключение кнопкой OK.");
        w.adres()->setValue(kAddress + 1);
        bus_.journal().clear();
        prompt_.clear();
        run();
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].text, refusal);
        QVERIFY(bus_.journal().entries().empty());
        // Back on the row's connection the command goes on (the verification asks first).
        if (command == QLatin1String("verification")) {
            // Only the verification is tried again on the row's own address: it starts with a
            // question, so answering "No" ends it at once. The other two are checked for the
            // refusal only.
            w.adres()->setValue(kAddress);
            prompt_.clear();
            prompt_.answerQuestion(false);
            run();
            QCOMPARE(prompt_.calls().size(), 1);
            QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Отсчитать из установки"));
        }
    }

    // OK stores the row, its SETUP values and all kept for it in one transaction: a late
    // statement that fails (a row another writer holds, a name the database refuses) leaves
    // nothing of it stored and no technology file written, and the window open with what it
    // holds; the next OK stores all of it.
    void okStoresAllOrNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("controller row held") << "row";
        QTest::newRow("SETUP row held") << "setup";
    }
    // The held rows are two data rows of one test, and the refused name calls the same helper from
    // a test of its own.
    void okStoresAllOrNothing()
    {
        QFETCH(QString, failure);
        okAllOrNothing(failure);
    }
    // The same when the database refuses a program name (a test of its own, run side by side).
    void okStoresAllOrNothingWhenANameIsRefused() { okAllOrNothing(QStringLiteral("name")); }

private:
    // Makes the first OK fail for the given reason, checks that nothing was stored, removes the
    // reason and presses OK again in the same window. It sits under plain "private:" because Qt
    // Test runs the private slots as tests.
    void okAllOrNothing(const QString& failure)
    {
        Tdm1Sterowniki sterowniki(*dm_);
        TSterownikUstawienia nowy = NowySterownik();
        nowy.CAPTION_LOGGER = QStringLiteral("Stara");
        QVERIFY(sterowniki.DodajSterownik(nowy));
        // DodajSterownik() fills in the new row's number; all later statements use it in place of
        // kId. This test needs a real LOGGERS row and a SETUP row, since those are what it locks
        // and compares.
        const qint32 id = nowy.ID_LOGGER;
        nowy.DEVICETYPE = QStringLiteral("hls2000");
        nowy.COM = 1;
        nowy.ADDRESS485 = kAddress;
        nowy.BAUDRATE = 19200;
        QVERIFY(sterowniki.ZmienSterownik(nowy));
        QVERIFY(sterowniki.UtworzWierszSetup(id));
        QTemporaryDir folder;
        TechnologyFiles files(folder.path());
        // Five values in a fixed order: caption and address, SETUP field F05, the number of
        // program names, the number of alarm names, and the number of files in the technology
        // folder. Comparing the list before and after covers the database and the files at once.
        const auto stored = [&] {
            return rows(QStringLiteral("select CAPTION_LOGGER || '|' || ADDRESS485 as R from LOGGERS where "
                                       "ID_LOGGER = %1")
                            .arg(id))
                + rows(QStringLiteral("select coalesce(F05, 0) as R from SETUP where ID_LOGGER = %1").arg(id))
                + rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW where ID_LOGGER = %1").arg(id))
                + rows(QStringLiteral("select count(*) as R from NAZWY_ALARMOW where ID_LOGGER = %1").arg(id))
                + QStringList{QString::number(QDir(files.folder()).entryList(QDir::Files).size())};
        };
        const QStringList before = stored();
        QCOMPARE(before,
                 (QStringList{QStringLiteral("Stara|%1").arg(kAddress), QStringLiteral("0"), QStringLiteral("0"),
                              QStringLiteral("0"), QStringLiteral("0")}));

        KontekstListySterownikow k;
        k.poziomUprawnien = [] { return 100; };
        k.oknoSterownika.kom = kom_.get();
        k.oknoSterownika.poziomUprawnien = [] { return 100; };
        k.oknoSterownika.technologia = &files;
        int firstOk = -1;
        QStringList saidOnFailure;
        QStringList afterFailure;
        k.oknoSterownika.pokaz = [&](ControllerSettingsWindow& w) {
            // The form names another controller than the row's: the names wait for OK.
            w.adres()->setValue(kAddress + 1);
            open(w, Strona::PN);
            QTableWidget* programs = w.stronaNazw()->siatkaProgramow();
            programs->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Nowa")));
            // The trigger from initTestCase() refuses the program name 'ZLA'. Program 1 in the row
            // above it is valid, so the failure comes from the second name.
            if (failure == QLatin1String("name"))
                programs->setItem(1, 1, new QTableWidgetItem(QStringLiteral("ZLA")));
            open(w, Strona::AN);
            w.findChild<AlarmNamesPage*>()->siatka()->item(2, 1)->setText(QStringLiteral("Alarm trzy"));
            w.nazwa()->setText(QStringLiteral("Nowa nazwa"));
            w.wiedza().setup().wpisz(5, 77);
            std::unique_ptr<db::Transaction> other;
            if (failure != QLatin1String("name")) {
                // A second writer changes the row to its own value and does not commit. The data
                // stays the same, but the row is locked, so the window's own update of it fails.
                other = std::make_unique<db::Transaction>(dm_->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
                db::Query hold(*other,
                               {failure == QLatin1String("row")
                                    ? QStringLiteral("update LOGGERS set CAPTION_LOGGER = CAPTION_LOGGER "
                                                     "where ID_LOGGER = :ID")
                                    : QStringLiteral("update SETUP set F05 = F05 where ID_LOGGER = :ID")});
                hold.setParam(QStringLiteral("ID"), id);
                hold.execSql();
            }
            prompt_.clear();
            w.przyciskOk()->click();
            // Read right after the failed OK. The dialog has not been accepted, so its result is
            // still Rejected; the starting value -1 would show that the hook did not run.
            firstOk = w.result();
            for (const auto& c : prompt_.calls())
                saidOnFailure << c.text;
            // Read while the window is still open and before the other writer ends, so it shows
            // the committed state that the failed OK left behind.
            afterFailure = stored();
            // The cause removed: the other writer ends, the name is corrected where it was typed.
            if (other)
                other->rollback();
            if (failure == QLatin1String("name")) {
                open(w, Strona::PN);
                programs->setItem(1, 1, new QTableWidgetItem(QStringLiteral("Dobra")));
                open(w, Strona::In);
            }
            // The second OK must work with what the window still holds: except for the corrected
            // name nothing is typed again.
            w.przyciskOk()->click();
            return w.result();
        };
        ControllerListWindow list(*dm_, sterowniki, k);
        list.show();
        list.przejdzDo(id);
        QCOMPARE(list.biezacyKlucz(), id);
        list.EdytujBiezacy();
        QCOMPARE(firstOk, int(QDialog::Rejected));
        QCOMPARE(saidOnFailure.size(), 1);
        QVERIFY2(saidOnFailure[0].startsWith(
                     QStringLiteral("Настройки контроллера не сохранены: ничего не записано, окно остаётся открытым.")),
                 qPrintable(saidOnFailure[0]));
        QCOMPARE(afterFailure, before);
        // All of it arrives together: the new caption with the form's address, 77 in F05, 100
        // program names, 21 alarm names and one technology file.
        QCOMPARE(stored(),
                 (QStringList{QStringLiteral("Nowa nazwa|%1").arg(kAddress + 1), QStringLiteral("77"),
                              QStringLiteral("100"), QStringLiteral("21"), QStringLiteral("1")}));
        // Programs are numbered from 1 and alarms from 0: the first row of the program grid is
        // program 1, while item(2, 1) of the alarm grid is alarm 2.
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where ID_LOGGER = %1 and "
                                     "NR_PROGRAMU = 1")
                          .arg(id)),
                 QStringList{QStringLiteral("Nowa")});
        QCOMPARE(rows(QStringLiteral("select NAZWA_AL as R from NAZWY_ALARMOW where ID_LOGGER = %1 and NR_ALARMU = 2")
                          .arg(id)),
                 QStringList{QStringLiteral("Alarm trzy")});
    }

private slots:
    // Each window holds its own technology records: what one controller's editor put into
    // them never shows in another window, and a change of the connection reads them again
    // from the row's file.
    void technologyRecordsBelongToTheWindow()
    {
        QTemporaryDir folder;
        // Points the program at an empty folder, so no technology file can supply a program name
        // and the empty texts expected below are certain.
        qputenv("PROGRAM_FOLDER", folder.path().toUtf8());
        // Removes the variable on each way out, also when a failed QCOMPARE returns early, so
        // later tests do not work in a folder that is gone.
        const auto restore = qScopeGuard([] { qunsetenv("PROGRAM_FOLDER"); });
        KontekstOknaSterownika k = context();
        ControllerSettingsWindow first(record(QStringLiteral("hls2000")), k);
        // Changes the record in memory only. If the windows shared their records, the second
        // window would show this name.
        first.technologia().rekordTypu(u"hls2000").ustawNazweProgramu(5, QStringLiteral("Z innego"));
        ControllerSettingsWindow second(record(QStringLiteral("hls2000")), k);
        QCOMPARE(second.technologia().rekordTypu(u"hls2000").nazwaProgramu(5), QString());
        QCOMPARE(first.technologia().rekordTypu(u"hls2000").nazwaProgramu(5), QStringLiteral("Z innego"));
        // A new address is a new connection. The window reads its records again, and since the
        // folder has no file the name is gone.
        first.adres()->setValue(kAddress + 1);
        QCOMPARE(first.technologia().rekordTypu(u"hls2000").nazwaProgramu(5), QString());
    }

    void codePageFromMenu_data()
    {
        QTest::addColumn<int>("d1");
        QTest::addColumn<int>("d3");
        QTest::addColumn<int>("page");
        QTest::newRow("none") << 0 << 0 << 2;
        QTest::newRow("first 17") << 17 << 0 << 1;
        QTest::newRow("first 18") << 18 << 5 << 3;
        QTest::newRow("second decides") << 17 << 18 << 3;
        QTest::newRow("second 17") << 0 << 17 << 1;
    }
    // Works out the code page from the four language numbers of the menu. Number 17 gives page 1,
    // 18 gives page 3, and if neither is found the page is 2.
    void codePageFromMenu()
    {
        QFETCH(int, d1);
        QFETCH(int, d3);
        QFETCH(int, page);
        InfoMenu m;
        // Only the elements at 1 and 3 count. Those at 0 and 2 are set to 17 and 18 in every case,
        // and "none" still gives page 2. Element 3 wins when it holds a known number: 17 and 18
        // give page 3. An unknown one such as 5 leaves the decision to element 1, so 18 and 5 also
        // give page 3.
        m.jezyki = {17, d1, 18, d3};
        QCOMPARE(stronaKodowaMenu(m), page);
    }

    // Where the page of a transfer comes from: a type that tells no language has its own;
    // a page known on this connection serves unless the language is asked again; a page read
    // is learned (and stored with the row, on its own connection); a failed read leaves a
    // known page serving. Nothing known and the read failed: the transfer stops with the
    // cause said, or, for a Qvex 500 on its direct link, the user picks the page, told that
    // the controller did not tell its language; the pick serves the connection's later
    // transfers without asking the controller or the user again, and is kept with the row (on
    // OK) only once a transfer in it went through.
    void pageOfATransfer_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("known");
        QTest::addColumn<bool>("again");
        QTest::addColumn<int>("read");    // the language read's page; 0: the read fails
        QTest::addColumn<int>("choice");  // the user's pick (-1: Cancel); not asked otherwise
        QTest::addColumn<int>("page");    // 0: the transfer does not go on
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("learned");     // the page known afterwards
        QTest::addColumn<QString>("prompt");  // "warning", "choice" or nothing
        QTest::newRow("hls-500 tells none")
            << "hls-500" << 0 << true << 1 << -1 << int(text::Polska) << false << 0 << "";
        QTest::newRow("kept, not asked again") << "hls2000" << 1 << false << 3 << -1 << 1 << false << 1 << "";
        QTest::newRow("kept, asked again") << "hls2000" << 1 << true << 3 << -1 << 3 << true << 3 << "";
        QTest::newRow("never read, read") << "kon-vq-q500" << 0 << false << 1 << -1 << 1 << true << 1 << "";
        QTest::newRow("kept, the read fails") << "hls2000" << 3 << true << 0 << -1 << 3 << true << 3 << "";
        QTest::newRow("never read, the read fails: stops")
            << "hls2000" << 0 << false << 0 << -1 << 0 << true << 0 << "warning";
        // The picked page serves the transfer but is not learned, so "learned" stays 0: a guess by
        // the user is kept apart from what the controller told.
        QTest::newRow("Qvex 500 never read, the read fails: Cyrillic picked")
            << "kon-vq-q500" << 0 << true << 0 << 0 << int(text::Cyrylica) << true << 0 << "choice";
        QTest::newRow("Qvex 500 never read, the read fails: PC852 picked")
            << "kon-vq-q500" << 0 << true << 0 << 2 << int(text::PC852) << true << 0 << "choice";
        QTest::newRow("Qvex 500 never read, the read fails: cancelled")
            << "kon-vq-q500" << 0 << true << 0 << -1 << 0 << true << 0 << "choice";
    }
    // Runs one request for a page and compares everything it touches: the page returned, the
    // number of language reads, the page learned, the page stored and the prompts. The rows that
    // end in a choice go on to later transfers and to another connection.
    void pageOfATransfer()
    {
        QFETCH(QString, type);
        QFETCH(int, known);
        QFETCH(bool, again);
        QFETCH(int, read);
        QFETCH(int, choice);
        QFETCH(int, page);
        QFETCH(bool, asked);
        QFETCH(int, learned);
        QFETCH(QString, prompt);
        prompt_.clear();
        prompt_.answerChoice(choice);
        PolaczenieSterownika connection;
        connection.typ = type;
        ControllerKnowledge knowledge(known, connection);
        int stored = 0;
        knowledge.zapiszStroneWiersza = [&stored](int s) { stored = s; };
        ControllerCodePage p(knowledge, prompt_);
        int reads = 0;
        // Plays the controller: it counts the reads and gives the page of the data row, or fails
        // with code 8 when that page is 0. The warning checked below has to carry this 8.
        const auto language = [&](int& s) {
            ++reads;
            s = read;
            return read == 0 ? 8 : 0;
        };
        QCOMPARE(p.ustal(KierunekNazw::Odczyt, again, language), page);
        QCOMPARE(reads, asked ? 1 : 0);
        QCOMPARE(knowledge.stronaZnana(), learned);
        // The page is stored only after a read that took place and succeeded. A page known before,
        // or picked by the user, does not go this way.
        QCOMPARE(stored, asked && read != 0 ? read : 0);
        QCOMPARE(prompt_.calls().size(), prompt.isEmpty() ? 0 : 1);
        if (!prompt.isEmpty()) {
            const auto& c = prompt_.calls()[0];
            QCOMPARE(c.kind,
                     prompt == QLatin1String("choice") ? ui::ScriptedPrompt::Kind::Choice
                                                       : ui::ScriptedPrompt::Kind::Message);
            if (prompt == QLatin1String("choice")) {
                // What happened in a user's words, the program's own page proposed.
                QVERIFY2(c.text.startsWith(QStringLiteral("Контроллер не сообщил свой язык")), qPrintable(c.text));
                QVERIFY2(c.text.contains(QStringLiteral("Названия будут прочитаны в кодовой странице, выбранной "
                                                        "сейчас.")),
                         qPrintable(c.text));
                QVERIFY2(!c.text.contains(QStringLiteral("Отсутствие связи")), qPrintable(c.text));
                QVERIFY2(c.text.contains(QStringLiteral("Предлагается «Кириллица» — собственная кодовая страница "
                                                        "программы.")),
                         qPrintable(c.text));
            } else {
                // The cause: the language could not be read, and why.
                QVERIFY2(c.text.startsWith(QStringLiteral("Не удалось прочитать язык контроллера")),
                         qPrintable(c.text));
                QVERIFY2(c.text.contains(QStringLiteral("(8): чтение меню модуля")), qPrintable(c.text));
            }
        }
        // After the question the controller is not asked again: a page picked serves the
        // later transfers at once; after a Cancel the next transfer asks the user only.
        if (prompt == QLatin1String("choice")) {
            // A pick is offered for keeping only after udany() reports a transfer that went
            // through. After a Cancel the page is 0, so there is still nothing to keep.
            QCOMPARE(knowledge.stronaWybranaDoZapisu(), 0);
            p.udany();
            QCOMPARE(knowledge.stronaWybranaDoZapisu(), page);
            prompt_.clear();
            QCOMPARE(knowledge.stronaKodowa(), page);
            // Although the language is asked for again here, the controller is not read: the count
            // of reads stays at 1, because on this connection the question has already taken the
            // place of the read.
            QCOMPARE(p.ustal(KierunekNazw::Wysylka, true, language), page);
            QCOMPARE(reads, 1);
            // A picked page is used without a prompt. After a Cancel the user is asked once more;
            // no answer is scripted then, so the result stays 0.
            QCOMPARE(prompt_.calls().size(), page == 0 ? 1 : 0);
            // Another connection forgets both.
            PolaczenieSterownika other = connection;
            // A different address is enough to make it another connection. The controller is read
            // again there, which raises the count to 2, and as that read fails too the user is
            // asked, now with the wording for sending.
            other.adres = 9;
            knowledge.ustawPolaczenie(other);
            QCOMPARE(knowledge.stronaKodowa(), 0);
            QCOMPARE(knowledge.stronaWybranaDoZapisu(), 0);
            prompt_.answerChoice(1);
            QCOMPARE(p.ustal(KierunekNazw::Wysylka, false, language), int(text::Polska));
            QCOMPARE(reads, 2);
            QVERIFY(prompt_.calls().last().text.contains(
                QStringLiteral("Названия будут отправлены в кодовой странице, выбранной сейчас.")));
            // The page the row kept is proposed on a connection that does not know one.
            ControllerKnowledge kept(int(text::PC852), connection);
            // This object starts with PC852 known for the first connection and is then moved to
            // the other. The old page is not used without asking, but the question proposes it as
            // the one last used.
            kept.ustawPolaczenie(other);
            ControllerCodePage asked(kept, prompt_);
            prompt_.answerChoice(-1);
            QCOMPARE(asked.ustal(KierunekNazw::Odczyt, true, language), 0);
            QVERIFY2(prompt_.calls().last().text.contains(
                         QStringLiteral("«PC852 (центральноевропейская)» — страница, которую этот контроллер "
                                        "использовал в последний раз")),
                     qPrintable(prompt_.calls().last().text));
        }
    }

    // Takes the page through a refused duplicate, a full send and a delete. Operator 31 is stored
    // in the table but lies past the 30 places that the controller gets.
    void operatorsPage()
    {
        sql(QStringLiteral("delete from OPERATORZY;\ninsert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values "
                           "(%1, 1, 'Anna1');\ninsert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values (%1, "
                           "3, 'ABCDEFGHIJKLMNOPQRST');\ninsert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) "
                           "values (%1, 31, 'Daleko');\ncommit;\n")
                .arg(kId));
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        auto* p = w.findChild<OperatorsPage*>();
        open(w, Strona::Op);
        QCOMPARE(p->siatka()->tabela()->rowCount(), 3);
        auto* send = w.findChild<QPushButton*>(QStringLiteral("BtnWyslijOperatorow"));
        QVERIFY(send && !send->isHidden() && send->isEnabled());
        screenshot(w, QStringLiteral("settings_operators"));

        // A duplicate number adds nothing; the next number is offered.
        int offered = 0;
        // Stands in for the edit dialog. The page passes the number it offers through the
        // reference; the hook notes it and then answers with number 3, which is already taken.
        p->edytor = [&](int& numer, QString& nazwa, bool readOnly) {
            offered = readOnly ? -1 : numer;
            numer = 3;
            nazwa = QStringLiteral("Dup");
            return true;
        };
        p->dodaj();
        // The highest number stored is 31, so 32 is offered; the free numbers 2 and 4 to 30 are
        // not filled.
        QCOMPARE(offered, 32);
        QCOMPARE(ownTexts(), QStringList{QStringLiteral("Оператор с указанным номером уже записанный")});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from OPERATORZY")), QStringList{QStringLiteral("3")});

        // The send: the code page from the menu descriptor, both parts answered.
        prompt_.clear();
        // 0x12 is 18, one of the two language numbers that codePageFromMenu() tests. The send
        // reads this menu first, and the window learns PC852 from it.
        hls().setMenuInfo(QByteArray::fromHex("0100"
                                              "00"
                                              "12"
                                              "00"
                                              "00"));
        bus_.journal().clear();
        send->click();
        QCOMPARE(ownTexts(), QStringList{QStringLiteral("OK")});
        QCOMPARE(w.wiedza().stronaZnana(), int(text::PC852));
        QCOMPARE(hls().operators().field(0), QByteArray("Anna1") + QByteArray(11, ' '));
        QCOMPARE(hls().operators().field(1), QByteArray(16, ' '));
        QCOMPARE(hls().operators().field(2), QByteArray("ABCDEFGHIJKLMNO "));
        QCOMPARE(hls().operators().field(29), QByteArray(16, ' '));
        // The 30 places go in two parts of 15 operators, and each answered part counts as one page
        // stored.
        QCOMPARE(hls().operators().pagesStored(), 2);
        // The menu block 0x20 comes before the names, because their bytes depend on the code page.
        // Then block 0x3E goes twice, each part collected before the next is posted.
        QCOMPARE(conversation(),
                 (QStringList{QStringLiteral("post20"), QStringLiteral("poll"), QStringLiteral("collect"),
                              QStringLiteral("post3e/0"), QStringLiteral("poll"), QStringLiteral("collect"),
                              QStringLiteral("post3e/1"), QStringLiteral("poll"), QStringLiteral("collect")}));

        // Delete asks first.
        prompt_.clear();
        p->siatka()->selectRow(0);
        // No answer is scripted for this call, and nothing is deleted. The second call, answered
        // with yes, removes the selected first row, operator 1.
        p->usun();
        QCOMPARE(rows(QStringLiteral("select count(*) as R from OPERATORZY")), QStringList{QStringLiteral("3")});
        prompt_.answerOwnYesNo(ui::kOwnYes);
        p->usun();
        QCOMPARE(ownTexts().last(), QStringLiteral("Хочешь ли удалить выбранного оператора?"));
        // LIST gives a blob in Firebird, which isql does not print as plain text in the row, hence
        // the cast to varchar.
        QCOMPARE(rows(QStringLiteral("select cast(list(ID_OPERATOR) as varchar(50)) as R from OPERATORZY")),
                 QStringList{QStringLiteral("3,31")});
    }

    // The controller does not tell its language: with no page kept for it nothing is sent
    // (its names would go out in a page guessed) and the box says why; a page kept from an
    // earlier read serves instead.
    void operatorsSendWithoutAnswer()
    {
        sql(QStringLiteral("delete from OPERATORZY;\ninsert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values "
                           "(%1, 2, 'Ола');\ncommit;\n")
                .arg(kId));
        // The module still takes the request, but the panel behind it does not answer, so the menu
        // read ends only when its waiting time is over.
        hls().state().panelSilent = true;
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        timing_.clearWaits();
        // The wait is measured on the link's own clock. It must reach kCzekanieNaOperatorowMs
        // before the send is given up.
        const qint64 start = timing_.nowMs();
        w.findChild<OperatorsPage*>()->wyslij();
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].icon, ui::MessageIcon::Warning);
        QVERIFY2(prompt_.calls()[0].text.startsWith(QStringLiteral("Не удалось прочитать язык контроллера")),
                 qPrintable(prompt_.calls()[0].text));
        QVERIFY(prompt_.calls()[0].text.contains(QStringLiteral("Названия не переданы и не сохранены.")));
        // The menu read's wait ran out; no part was handed over.
        QVERIFY(timing_.nowMs() - start >= kCzekanieNaOperatorowMs);
        const QStringList c = conversation();
        QVERIFY(c.contains(QStringLiteral("post20")));
        QVERIFY(!c.contains(QStringLiteral("post3e/0")));
        QCOMPARE(hls().operators().pagesStored(), 0);
        QCOMPARE(w.wiedza().stronaZnana(), 0);

        // Kept with the controller: the list goes out in that page after the failed read.
        prompt_.clear();
        hls().state().panelSilent = false;
        TSterownikUstawienia r = record(QStringLiteral("hls2000"));
        // Gives the row a page from an earlier read. That is the only thing that lets the second
        // send go on although the language read fails again.
        r.STRONA_KODOWA = text::Cyrylica;
        ControllerSettingsWindow kept(r, context());
        // Loses only the posted menu request, inner letter 'D' with id 0x20, and does so each time
        // (-1). The operators' block has another letter and id and gets through.
        sim::FaultRule menu;
        menu.letter = 'G';
        menu.subCommand = 0x09;
        menu.innerLetter = 'D';
        menu.innerId = 0x20;
        menu.kind = sim::FaultKind::Lost;
        menu.times = -1;
        bus_.addFault(kAddress, menu);
        bus_.journal().clear();
        kept.findChild<OperatorsPage*>()->wyslij();
        bus_.clearFaults(kAddress);
        QCOMPARE(ownTexts(), QStringList{QStringLiteral("OK")});
        // Operator 2 goes to field 1. The three Cyrillic letters take one byte each in the kept
        // page, and 13 blanks fill the 16.
        QCOMPARE(hls().operators().field(1),
                 text::nazwaDoUrzadzenia(text::Cyrylica, QStringLiteral("Ола")) + QByteArray(13, ' '));
    }

    // An operator's name with letters the controller's page lacks: the user is asked, with
    // the operator and the letters named; "No" sends nothing, "Yes" sends the list.
    void operatorsWithLettersOutsideThePage()
    {
        // One name fits the controller's page and one does not, so the test can show that the
        // question lists only the operator concerned.
        sql(QStringLiteral("delete from OPERATORZY;\ninsert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values "
                           "(%1, 1, 'Anna');\ninsert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values (%1, "
                           "4, 'Иван Łoś');\ncommit;\n")
                .arg(kId));
        hls().setMenuInfo(QByteArray(6, '\0'));  // no language of its own: "Polska"
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        prompt_.answerQuestion(false);
        bus_.journal().clear();
        w.findChild<OperatorsPage*>()->wyslij();
        QCOMPARE(prompt_.calls().size(), 1);
        // Of "Иван Łoś" only the four Cyrillic letters are listed; the Polish ones are in the
        // page. The box must come before the first part is sent, so that "No" leaves the
        // controller's list untouched.
        QCOMPARE(prompt_.calls()[0].text,
                 QStringLiteral("Кодовая страница контроллера не содержит этих букв:\n"
                                "Оператор 4 «Иван Łoś»: И в а н\n"
                                "Контроллер покажет вместо них «?» или другой знак. "
                                "Отправить?"));
        // Only the operators' block is ruled out here: the language may have been read before the
        // question, as the question depends on it.
        QVERIFY(!conversation().contains(QStringLiteral("post3e/0")));
        QCOMPARE(hls().operators().pagesStored(), 0);

        prompt_.clear();
        prompt_.answerQuestion(true);
        w.findChild<OperatorsPage*>()->wyslij();
        QCOMPARE(ownTexts(), QStringList{QStringLiteral("OK")});
        // After "Yes" the name goes out as the conversion gives it, with substitutes for the four
        // letters. It still takes 8 bytes, so 8 blanks complete the field.
        QCOMPARE(hls().operators().field(3),
                 text::nazwaDoUrzadzenia(text::Polska, QStringLiteral("Иван Łoś")) + QByteArray(8, ' '));
    }

    // Part 0 answered, part 1 lost on the line: the message names the operators that
    // reached the controller and those that did not.
    void operatorsSendStopsAfterFirstHalf()
    {
        // Operator 1 belongs to the first part and operator 20 to the second, so each half carries
        // a real name when the line fails between them.
        sql(QStringLiteral("delete from OPERATORZY;\ninsert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values "
                           "(%1, 1, 'Anna');\ninsert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values (%1, "
                           "20, 'Jan');\ncommit;\n")
                .arg(kId));
        // This rule does no harm: it matches the first post of block 0x3E and is used up by it
        // (times = 1), so that the rule after it meets the second part.
        sim::FaultRule firstPart;
        firstPart.letter = 'G';
        firstPart.subCommand = 0x09;
        firstPart.innerLetter = 'G';
        firstPart.innerId = 0x3E;
        firstPart.kind = sim::FaultKind::None;
        firstPart.times = 1;
        // The same match with the loss switched on for good. It has to be added after the harmless
        // rule; the other way round part 0 would be lost.
        sim::FaultRule secondPart = firstPart;
        secondPart.kind = sim::FaultKind::Lost;
        secondPart.times = -1;
        bus_.addFault(kAddress, firstPart);
        bus_.addFault(kAddress, secondPart);
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        w.findChild<QPushButton*>(QStringLiteral("BtnWyslijOperatorow"))->click();
        bus_.clearFaults(kAddress);
        QCOMPARE(ownTexts(),
                 QStringList{QStringLiteral("Отсутствие связи (8): отправка операторов 16-30\nОператоры 1-15 "
                                            "отправлены в контроллер, операторы 16-30 не отправлены.")});
        // One page stored and "Anna" in place show that the first half really arrived, as the
        // message says.
        QCOMPARE(hls().operators().pagesStored(), 1);
        QCOMPARE(hls().operators().field(0), QByteArray("Anna") + QByteArray(12, ' '));
    }

    // A failure on the line while the operators go: the box names the part and the cause.
    void operatorsSendFailureBoxes_data()
    {
        // The fault is passed as an int and cast back to the enum in the test, so the enum needs
        // no registration as a column type.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("box");
        QTest::newRow("request lost") << int(sim::FaultKind::Lost)
                                      << QStringLiteral("Отсутствие связи (8): отправка операторов 1-15");
        QTest::newRow("bad CRC") << int(sim::FaultKind::BadCrc)
                                 << QStringLiteral("Отсутствие связи (4): отправка операторов 1-15");
        QTest::newRow("short reply") << int(sim::FaultKind::Short)
                                     << QStringLiteral("Отсутствие связи (3): отправка операторов 1-15");
        QTest::newRow("other address") << int(sim::FaultKind::OtherAddress)
                                       << QStringLiteral("Отсутствие связи (10): отправка операторов 1-15");
    }
    // The first part fails, so nothing has reached the controller, and the box is only the cause
    // with the range 1-15. The extra line about which operators were sent belongs to a failure in
    // the second part.
    void operatorsSendFailureBoxes()
    {
        QFETCH(int, fault);
        QFETCH(QString, box);
        sim::FaultRule part;
        // The rule names the operators' block exactly. The menu read before it goes through, and
        // the failure falls on the names and not on the language.
        part.letter = 'G';
        part.subCommand = 0x09;
        part.innerLetter = 'G';
        part.innerId = 0x3E;
        part.kind = sim::FaultKind(fault);
        part.times = -1;
        bus_.addFault(kAddress, part);
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        w.findChild<QPushButton*>(QStringLiteral("BtnWyslijOperatorow"))->click();
        bus_.clearFaults(kAddress);
        QCOMPARE(ownTexts(), QStringList{box});
    }

    // A failure on the line while the alarm names are read: the box names the part and the
    // cause; nothing is stored.
    void alarmNamesReadFailureBoxes_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("box");
        QTest::newRow("request lost") << int(sim::FaultKind::Lost)
                                      << QStringLiteral("Отсутствие связи (8): чтение названий тревог 1-12");
        QTest::newRow("bad CRC") << int(sim::FaultKind::BadCrc)
                                 << QStringLiteral("Отсутствие связи (4): чтение названий тревог 1-12");
        QTest::newRow("short reply") << int(sim::FaultKind::Short)
                                     << QStringLiteral("Отсутствие связи (3): чтение названий тревог 1-12");
    }
    // Uses the direct read of an hls-500, where a part is one request and one reply, so the fault
    // hits the reading of alarms 1-12 itself.
    void alarmNamesReadFailureBoxes()
    {
        QFETCH(int, fault);
        QFETCH(QString, box);
        sql(QStringLiteral("delete from NAZWY_ALARMOW;\ncommit;\n"));
        onBus(QStringLiteral("hls2000"));
        hls().setModuleMode(false);
        // No letter or id is set, so the rule is not tied to a certain block as those for the
        // operators are. The direct read's first request already fails.
        sim::FaultRule read;
        read.kind = sim::FaultKind(fault);
        read.times = -1;
        bus_.addFault(kAddress, read);
        ControllerSettingsWindow w(record(QStringLiteral("hls-500")), context());
        prompt_.answerQuestion(true);
        w.findChild<AlarmNamesPage*>()->przyciskCzytaj()->click();
        bus_.clearFaults(kAddress);
        QCOMPARE(ownTexts(), QStringList{box});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_ALARMOW")), QStringList{QStringLiteral("0")});
    }

    // Works on the identifiers, the twelve kind selectors and the lengths of the
    // product-identifier split in one window, then closes with OK and compares both the record and
    // the table.
    void identifiersPage()
    {
        sql(QStringLiteral(
            "delete from IDENTYFIKATORY2;\ndelete from IDENT_W_GR2;\ndelete from GRUPY_IDENTYFIKATOROW;\ndelete from "
            "IDENT_NAGLOWKI;\ninsert into IDENT_NAGLOWKI values (4, 'Partia');\ninsert into IDENT_NAGLOWKI values (6, "
            "'Klient');\ninsert into GRUPY_IDENTYFIKATOROW (ID_GRUPY, NAZWA, ID_NAGLOWEK1, ID_NAGLOWEK2, ID_NAGLOWEK3, "
            "ID_NAGLOWEK4, ID_NAGLOWEK5, ID_NAGLOWEK6, ID_NAGLOWEK7, ID_NAGLOWEK8, ID_NAGLOWEK9, ID_NAGLOWEK10, "
            "ID_NAGLOWEK11, ID_NAGLOWEK12) values (2, 'G', 6, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6);\n"
            "insert into IDENT_W_GR2 (ID_GRUPY, IDENTYFIKATOR, ID_NAGLOWEK, NAZWA) values (2, 'K-1', 6, 'Klient "
            "jeden');\n"
            "commit;\n"));
        TSterownikUstawienia r = record(QStringLiteral("hls2000"));
        // Selector n shows the kind in element n - 1. Kinds 4 and 6 have names in the table made
        // above; 0 means none, and such a selector has no current entry.
        r.ID_NAGLOWEK = {4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
        r.PODZIEL_ID_WYROBU = true;
        r.DLUGOSC_PODZIAL = {2, 3, 0, 0, 0, 0, 0, 8};
        KontekstOknaSterownika k = context();
        k.pokaz = [&](ControllerSettingsWindow& w) {
            auto* p = w.findChild<IdentifiersPage*>();
            open(w, Strona::Id);
            // Checks the loaded values before anything is changed. As in the other hooks, a
            // mismatch returns Rejected, which fails the test at the call below.
            if (p->rodzaj(1)->currentText() != QLatin1String("Partia") || p->rodzaj(3)->currentIndex() != -1
                || !p->podziel()->isChecked() || p->grupa(2)->value() != 3 || p->grupa(8)->maximum() != 8)
                return int(QDialog::Rejected);
            // "O'Neil" added, and refused again with the same kind.
            p->edytor = [](int& rodzaj, QString& identyfikator, QString& nazwa, bool readOnly) {
                // Returning false stands for a cancelled dialog, so if the page opened the editor
                // read-only nothing would be added.
                if (readOnly)
                    return false;
                rodzaj = 4;
                identyfikator = QStringLiteral("O'Neil");
                nazwa = QStringLiteral("Irish");
                return true;
            };
            p->dodaj();
            // The same identifier with the same kind a second time must leave one row. The refusal
            // message is checked after the window has closed.
            p->dodaj();
            if (p->siatka()->tabela()->rowCount() != 1 || cell(p->siatka(), 0, 1) != QLatin1String("Partia"))
                return int(QDialog::Rejected);
            screenshot(w, QStringLiteral("settings_identifiers"));
            // A group sets all 12 selectors, also those it leaves at 0.
            p->wybierzGrupe = [] { return 2; };
            // Group 2 brings its identifier K-1, which makes two rows, and its kinds: 6, 4,
            // nothing up to the eleventh, and 6 in the twelfth.
            p->zGrupy();
            if (p->siatka()->tabela()->rowCount() != 2)
                return int(QDialog::Rejected);
            if (p->rodzaj(3)->currentIndex() != -1 || p->rodzaj(12)->currentText() != QLatin1String("Klient"))
                return int(QDialog::Rejected);
            p->podstrony()->setCurrentIndex(1);
            screenshot(w, QStringLiteral("settings_identifier_kinds"));
            // grupa() counts from 1, so this is element 2 of the lengths: {2, 3, 0, ...} becomes
            // {2, 3, 5, ...} in the record after OK.
            p->grupa(3)->setValue(5);
            // The test makes the page visible itself before opening it, and so does not depend on
            // whether the window shows it for this controller type.
            w.strony()->setPageVisible(w.strony()->indexOf(w.strona(Strona::IW)), true);
            open(w, Strona::IW);
            screenshot(w, QStringLiteral("settings_product_id"));
            w.accept();
            return w.result();
        };
        QVERIFY(EdytujUstawieniaSterownika(false, r, k));
        QCOMPARE(ownTexts(), QStringList{QStringLiteral("Указанный идентификатор уже записанный")});
        // A selector without a choice is stored as -1, also where the group and the record had 0.
        // Code that reads these fields has to take both as "none".
        QCOMPARE(r.ID_NAGLOWEK, (std::array<qint32, 12>{6, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, 6}));
        QCOMPARE(r.DLUGOSC_PODZIAL, (std::array<qint32, 8>{2, 3, 5, 0, 0, 0, 0, 8}));
        QVERIFY(r.PODZIEL_ID_WYROBU);
        QCOMPARE(rows(QStringLiteral("select IDENTYFIKATOR || '|' || ID_RODZAJ || '|' || NAZWA as R from "
                                     "IDENTYFIKATORY2 where ID_LOGGER = %1 order by 1")
                          .arg(kId)),
                 (QStringList{QStringLiteral("K-1|6|Klient jeden"), QStringLiteral("O'Neil|4|Irish")}));

        // Delete asks its question.
        prompt_.clear();
        // A new window loads the two rows stored so far; the answer yes then removes one of them,
        // which leaves a count of 1.
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        open(w, Strona::Id);
        prompt_.answerOwnYesNo(ui::kOwnYes);
        w.findChild<IdentifiersPage*>()->usun();
        QCOMPARE(ownTexts(), QStringList{QStringLiteral("Хочешь ли удалить определение выбранного идентификатора?")});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from IDENTYFIKATORY2")), QStringList{QStringLiteral("1")});
    }
};

// Makes the main() that creates the application object and runs the slots. The class with Q_OBJECT
// is declared in a .cpp file, so the moc output has to be included at the end of that same file.
QTEST_MAIN(TestControllerDictionaryPages)
#include "tst_controller_dictionary_pages.moc"
