/*
 * Drives the controller list and settings windows against a temporary Firebird database and reads
 * the outcome back, often through isql-fb rather than through the data module under test. The
 * database, the data module, the controller store and the scripted prompt are built once and
 * shared by the test functions, while the controller and process tables are emptied before each
 * run. A typical test seeds rows with addController, puts lambdas into the list's context where a
 * modal window would open, runs a command of ControllerListWindow and compares stored rows,
 * recorded prompts or model contents. An answer has to be queued in prompt_ before the click that
 * asks the question.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "common/ui/PagesInRows.h"
#include "common/prompt/ScriptedPrompt.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "vyx/app/ProgramTranslations.h"
#include "common/report/Report.h"
#include "common/ui/ReportPreview.h"
#include "tests/common/report/PdfText.h"
#include "vyx/config/controllers/list/BusPause.h"
#include "vyx/config/listprintouts/ListPrintouts.h"
#include "vyx/core/store/ProcessBlobs.h"
#include "vyx/config/controllers/list/ControllerListModel.h"
#include "vyx/config/controllers/list/ControllerListWindow.h"
#include "vyx/config/controllers/pages/LevelPicker.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/widgets/TGridFilter.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

// The controller list and the controller settings window on an embedded database: what
// they store, the filter, delete, rights, and offscreen pictures of both windows.
class TestControllerWindows : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so that even without cleanupTestCase the data module is destroyed
    // before the directory holding its database file is removed.
    std::unique_ptr<Tdm1> dm_;
    // Built on *dm_ and declared after it: members are destroyed in reverse order, so the store
    // goes before the module it works on.
    std::unique_ptr<Tdm1Sterowniki> st_;
    ui::ScriptedPrompt prompt_;
    // Built from prompt_ and declared after it, so that the scope ends while the prompt still
    // exists.
    std::unique_ptr<ui::ScopedPrompt> scoped_;

    // The one path used by the program's connection and by isql-fb; the cross-checks mean
    // something only because both open the same file.
    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }

    // Runs one writing statement in the module's Set transaction; the values go to the parameters
    // in the order in which they stand in the SQL. A failing QVERIFY2 marks the test as failed but
    // returns from this helper only, so the calling test goes on with its next line.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // Counts controllers through the program's own Get transaction. The argument is appended to
    // the statement as it is, so it must bring its own "where"; an empty string counts the whole
    // table. Values are bound in parameter order.
    int count(const QString& where, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionGet, QStringList{QStringLiteral("select count(*) from LOGGERS ") + where});
        dbtest::bindInOrder(q, values);
        q.open();
        const int n = q.field(0).toInt();
        q.close();
        return n;
    }
    qint32 addController(const QString& caption, const QString& type, int active = 1, int lan = 0)
    {
        TSterownikUstawienia r = NowySterownik();
        r.CAPTION_LOGGER = caption;
        if (!st_->DodajSterownik(r))
            return 0;
        r.DEVICETYPE = type;
        r.ACTIVE_STATUS = active;
        r.COM = 2;
        r.ADDRESS485 = 7;
        r.BAUDRATE = 19200;
        r.LAN_ACTIVE = lan;
        r.LAN_IP = lan ? QStringLiteral("192.168.1.40") : QString();
        r.NUMER_SERYJNY = lan ? 61234 : 0;
        st_->ZmienSterownik(r);
        return r.ID_LOGGER;
    }
    // isql-fb's "set list on" output of one row: column -> text.
    QMap<QString, QString> isqlRow(const QString& select)
    {
        // In list mode isql-fb prints a line per column, the name first and the value after
        // padding. Heading mode would print several columns side by side, which could not be split
        // this simply.
        const dbtest::ToolResult res = dbtest::isql(dbPath(), QStringLiteral("set list on;\n") + select + ";\n");
        QMap<QString, QString> row;
        for (const QString& line : res.output.split(QLatin1Char('\n'))) {
            const qsizetype sp = line.indexOf(QLatin1Char(' '));
            // Cuts at the first space: "COM      5" gives the key COM and the value 5, and a value
            // with spaces inside stays whole. Blank lines and lines that begin with a space are
            // passed over. With more than one row a later one would overwrite the earlier, so the
            // select should name a single controller.
            if (sp > 0)
                row[line.left(sp)] = line.mid(sp).trimmed();
        }
        return row;
    }
    // ID_LOGGER of isql-fb's rows for the statement's tail, in its order.
    QStringList isqlIds(const QString& tail)
    {
        // With headings off the output holds just the keys, padded and mixed with blank lines,
        // hence the trimming and the test for empty lines below. The tail carries both the WHERE
        // and the ORDER BY, so the order of the result can be compared as well.
        const dbtest::ToolResult res
            = dbtest::isql(dbPath(), QStringLiteral("set heading off;\nselect ID_LOGGER from LOGGERS ") + tail + ";\n");
        QStringList ids;
        for (const QString& line : res.output.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                ids << line.trimmed();
        return ids;
    }
    // Reads the keys from the rows the query already holds, without running it again, so that what
    // is compared is the state the filter panel left behind.
    static QStringList ids(const db::Query& q)
    {
        QStringList out;
        for (int r = 0; r < q.model().rowCount(); ++r)
            out << q.model().value(r, QStringLiteral("ID_LOGGER")).toString();
        return out;
    }
    // Five controllers chosen so that the filter cases give different answers. Three names contain
    // "abc" in varying case, three controllers have LAN data, and one name has an apostrophe. For
    // instance "not abc" together with serial "612" leaves L'Aquila alone: xyz also lacks "abc",
    // but its serial number is 0.
    void seedForFilter()
    {
        addController(QStringLiteral("abc wędzarnia"), QStringLiteral("hls-500"));
        addController(QStringLiteral("Piec ABCD"), QStringLiteral("qvex700"), 1, 1);
        addController(QStringLiteral("xyz"), QStringLiteral("hls-500"), 0);
        addController(QStringLiteral("L'Aquila"), QStringLiteral("tks2100"), 1, 1);
        addController(QStringLiteral("Nieaktywny abc"), QStringLiteral("tks2100"), 0, 1);
    }
    // A list context that sets nothing but the rights level; a test adds the hooks it needs. The
    // level is captured by value, because the returned context is used after this function has
    // ended.
    KontekstListySterownikow context(int level)
    {
        KontekstListySterownikow k;
        k.poziomUprawnien = [level] { return level; };
        return k;
    }

private slots:
    void initTestCase()
    {
        // The windows show their Russian texts, as in the program, which loads them before anything
        // else: the device profiles keep the default channel names in the language of their first use.
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
        // If a check in this function fails, Qt Test skips the test functions but still calls
        // cleanupTestCase, which copes because resetting an empty unique_ptr does nothing.
        QVERIFY(dir_.isValid());
        Tdm1Config config;
        config.databaseName = dbPath();
        config.login.user = QStringLiteral("SYSDBA");
        {
            // The file and its base tables are made over a plain connection before Tdm1 exists,
            // since the module's start expects a database it can connect to. The block ends this
            // connection before the module opens its own.
            db::Connection c(db::ConnectionParams{config.databaseName, config.login.user, {}},
                             db::AttachmentRole::Window);
            c.createDatabase();
            db::createBaseSchema(c);
            // Detached before gfix runs, as the tool attaches to the same file itself to change
            // the database header.
            c.detach();
            // Asynchronous writes let the many small commits of the tests return without waiting
            // for the disk. The price is durability after a crash, which does not matter for a
            // file in a temporary directory.
            QVERIFY(dbtest::runTool(QStringLiteral("gfix"),
                                    {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
                                     QStringLiteral("SYSDBA"), config.databaseName})
                        .exitCode
                    == 0);
        }
        Tdm1StartSteps steps;
        QStringList notes;
        schema::SchemaNotices notices;
        // Warnings of the schema steps are collected in notes instead of being shown. The start
        // can report Connected and still have complained, so the list is checked for emptiness
        // separately after the status.
        notices.warning = [&notes](const QString& caption, const QString& text) { notes << caption + '|' + text; };
        schema::installSchemaStartSteps(steps, notices);
        // The schema steps have to be installed in steps before the module is constructed, because
        // they are handed over here and run as part of DataModuleCreate.
        dm_ = std::make_unique<Tdm1>(config, Tdm1Services{}, steps);
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join('\n')));
        st_ = std::make_unique<Tdm1Sterowniki>(*dm_);
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
    }
    // Takes things down in the reverse order of initTestCase: the prompt scope, then the store
    // that refers to the module, and the module last.
    void cleanupTestCase()
    {
        scoped_.reset();
        st_.reset();
        dm_.reset();
    }
    // Qt Test calls this before each test function and again before each data row, so a test may
    // count on no controllers, no processes and no recorded prompts. Other tables keep their rows:
    // the tests that use FTP, ALARM_LEVELS or the HEADER blob delete those themselves.
    void init()
    {
        prompt_.clear();
        exec(QStringLiteral("delete from PROCES_MAIN"));
        exec(QStringLiteral("delete from LOGGERS"));
    }

    void newControllerStoresExactlyTheEnteredFields()
    {
        // Level 100 is the lowest one shown here to allow adding; at 99 NowySterownik would return
        // without opening the editor.
        KontekstListySterownikow k = context(100);
        // Stands in for the icon picker, so the click on relay 3 gets icon 17 without a second
        // modal window. Relay 4 is left alone and must keep its icon 4.
        k.oknoSterownika.wybierzIkone = [](QWidget*) { return 17; };
        // Called where the settings window would be shown modally. The lambda fills in the form,
        // presses OK and returns the dialog's result, by which the caller tells saving from
        // cancelling.
        k.oknoSterownika.pokaz = [this](ControllerSettingsWindow& w) {
            w.nazwa()->setText(QStringLiteral("Wędzarnia O'Neill"));
            w.port()->setCurrentIndex(4);
            w.adres()->setValue(33);
            w.predkosc()->setCurrentIndex(1);
            w.formatTemperatury()->setCurrentIndex(2);
            w.identyfikacjaProduktu()->setCurrentIndex(1);
            w.numerProduktu()->setValue(5);
            w.kanaly()->item(0, 1)->setText(QStringLiteral("Kanał A"));
            w.typWartosci(0)->setCurrentIndex(1);
            w.maks(0)->setValue(85.5);
            w.min(0)->setValue(-2.5);
            w.przekaznik(3)->click();
            // Changing the connection type asks for confirmation, so the Yes has to be waiting
            // before the LAN button is clicked; the LAN fields are filled in after the switch.
            prompt_.answerQuestion(true);
            w.przyciskLan()->click();
            w.lanIp()->setText(QStringLiteral("10.1.2.3"));
            w.numerSeryjny()->setValue(123456);
            w.przyciskOk()->click();
            return w.result();
        };
        ControllerListWindow okno(*dm_, *st_, k);
        // The window's method, which inserts, edits and keeps or removes a controller. The free
        // function of the same name, used in addController, merely makes a blank record.
        okno.NowySterownik();
        QCOMPARE(count(QString()), 1);
        // After saving, the new controller is the list's current row, so its key can be asked from
        // the window.
        const qint32 id = okno.biezacyKlucz();
        QVERIFY(id > 0);

        const auto row = isqlRow(
            QStringLiteral(
                "select CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, FORMAT_TEMPERATURE, TYP_PRODUKTU, NUMER_PRODUKTU, "
                "KANAL1_NAZWA, KANAL2_NAZWA, KANAL7_NAZWA, TYP_WARTOSCI1, MAXK1, MINK1, IKONAP3, IKONAP4, LAN_ACTIVE, LAN_IP, "
                "NUMER_SERYJNY, PROTOCOL, ACTIVE_STATUS, AUTO_SYNCHR_TIME from LOGGERS where ID_LOGGER = %1")
                .arg(id));
        QCOMPARE(row.value("CAPTION_LOGGER"), QStringLiteral("Wędzarnia O'Neill"));
        // The combo box index counts from 0 and the port from COM1: index 4 is stored as 5.
        QCOMPARE(row.value("COM"), QStringLiteral("5"));
        QCOMPARE(row.value("ADDRESS485"), QStringLiteral("33"));
        QCOMPARE(row.value("BAUDRATE"), QStringLiteral("19200"));
        QCOMPARE(row.value("FORMAT_TEMPERATURE"), QStringLiteral("%3.0f F"));
        QCOMPARE(row.value("TYP_PRODUKTU"), QStringLiteral("1"));
        QCOMPARE(row.value("NUMER_PRODUKTU"), QStringLiteral("5"));
        QCOMPARE(row.value("KANAL1_NAZWA"), QStringLiteral("Kanał A"));
        QCOMPARE(row.value("KANAL2_NAZWA"), QStringLiteral("Температура батона"));
        QCOMPARE(row.value("KANAL7_NAZWA"), QStringLiteral("Канал 6"));  // in the program's language
        QCOMPARE(row.value("TYP_WARTOSCI1"), QStringLiteral("1"));
        // Limits are stored as whole tenths of a degree or unit: 85.5 becomes 855 and -2.5 becomes
        // -25.
        QCOMPARE(row.value("MAXK1"), QStringLiteral("855"));
        QCOMPARE(row.value("MINK1"), QStringLiteral("-25"));
        QCOMPARE(row.value("IKONAP3"), QStringLiteral("17"));
        QCOMPARE(row.value("IKONAP4"), QStringLiteral("4"));
        QCOMPARE(row.value("LAN_ACTIVE"), QStringLiteral("1"));
        QCOMPARE(row.value("LAN_IP"), QStringLiteral("10.1.2.3"));
        QCOMPARE(row.value("NUMER_SERYJNY"), QStringLiteral("123456"));
        QCOMPARE(row.value("PROTOCOL"), QStringLiteral("1"));
        // The activity box was not clicked and no device type was chosen, so the controller is
        // stored as inactive.
        QCOMPARE(row.value("ACTIVE_STATUS"), QStringLiteral("0"));
        QCOMPARE(row.value("AUTO_SYNCHR_TIME"), QStringLiteral("1"));
    }

    // A new controller at the COM port and RS-485 address (or the LAN address) of another
    // active one: OK names that one and asks; No keeps the window open, Yes stores.
    void sameAddressAsAnActiveControllerAsks_data()
    {
        // The other controller comes from addController and thus sits at COM2 with address 7,
        // which is port index 1 here. Each row without a question changes one thing against the
        // first one: the address, the port or the other's activity.
        QTest::addColumn<int>("otherActive");
        QTest::addColumn<int>("otherLan");
        QTest::addColumn<bool>("lan");
        QTest::addColumn<int>("port");  // index: COM(port + 1)
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("named");  // the line naming the other one; empty: no question
        QTest::newRow("same port and address") << 1 << 0 << false << 1 << 7 << "busy one: COM2, адрес 7";
        QTest::newRow("another address") << 1 << 0 << false << 1 << 8 << "";
        QTest::newRow("another port") << 1 << 0 << false << 2 << 7 << "";
        QTest::newRow("the other inactive") << 0 << 0 << false << 1 << 7 << "";
        // Port index 0 and address 1 differ from the other's COM2 and 7, so it is the shared IP
        // address that must raise the question.
        QTest::newRow("same LAN address") << 1 << 1 << true << 0 << 1 << "busy one: IP адрес 192.168.1.40";
    }
    // Where a clash is expected, OK is pressed twice, first answered No and then Yes, which makes
    // two questions. Where none is expected, OK is pressed once with no answer queued. Both ways
    // must end with exactly one stored "new one".
    void sameAddressAsAnActiveControllerAsks()
    {
        QFETCH(int, otherActive);
        QFETCH(int, otherLan);
        QFETCH(bool, lan);
        QFETCH(int, port);
        QFETCH(int, address);
        QFETCH(QString, named);
        QVERIFY(addController(QStringLiteral("busy one"), QStringLiteral("hls-500"), otherActive, otherLan) > 0);
        KontekstListySterownikow k = context(100);
        int questions = 0;
        bool keptOpen = false;
        k.oknoSterownika.pokaz = [&](ControllerSettingsWindow& w) {
            w.nazwa()->setText(QStringLiteral("new one"));
            w.port()->setCurrentIndex(port);
            w.adres()->setValue(address);
            w.predkosc()->setCurrentIndex(1);
            if (lan) {
                prompt_.answerQuestion(true);
                w.przyciskLan()->click();
                w.lanIp()->setText(QStringLiteral("192.168.1.40"));
                w.numerSeryjny()->setValue(123456);
            }
            // Drops the question about changing the connection type, so that the count below
            // covers just the ones raised by OK.
            prompt_.clear();
            if (!named.isEmpty()) {
                prompt_.answerQuestion(false);
                w.przyciskOk()->click();
                // Read between the two presses: after No the dialog must not have been accepted
                // yet.
                keptOpen = w.result() != QDialog::Accepted;
                prompt_.answerQuestion(true);
            }
            w.przyciskOk()->click();
            for (const auto& c : prompt_.calls())
                if (c.kind == ui::ScriptedPrompt::Kind::Question) {
                    ++questions;
                    // QVERIFY2 leaves the function with a plain return, which would not compile in
                    // a lambda that returns an int. The small void lambda around it takes that
                    // return; the failure is still recorded. Other hooks in this class do the
                    // same.
                    [&] { QVERIFY2(c.text.contains(named), qPrintable(c.text)); }();
                }
            return w.result();
        };
        ControllerListWindow okno(*dm_, *st_, k);
        okno.NowySterownik();
        QCOMPARE(questions, named.isEmpty() ? 0 : 2);
        QCOMPARE(keptOpen, !named.isEmpty());
        QCOMPARE(count(QStringLiteral("where CAPTION_LOGGER = 'new one'")), 1);
    }

    void cancelledNewControllerRemovesOnlyItsOwnRow()
    {
        KontekstListySterownikow k = context(100);
        qint32 other = 0;
        // Replaces the whole editing step, not just the showing of the window. Returning false
        // means cancelled, after which the list has to take back the row it inserted for the new
        // controller.
        k.edytor = [&](bool nowy, TSterownikUstawienia&, const ZapisWiersza&) {
            [&] { QVERIFY(nowy); }();
            // Another copy of the program adds a controller meanwhile.
            other = addController(QStringLiteral("other copy"), QStringLiteral("hls-500"));
            return false;
        };
        ControllerListWindow okno(*dm_, *st_, k);
        okno.NowySterownik();
        QVERIFY(other > 0);
        // The two counts work together: one row left in total, and that row is the other copy's.
        // Removing both would give 0 here, and removing the wrong one would give 0 in the next
        // check.
        QCOMPARE(count(QString()), 1);
        QCOMPARE(count(QStringLiteral("where ID_LOGGER = :ID"), {other}), 1);
    }

    void confirmedEditStoresProtocolOne()
    {
        const qint32 id = addController(QStringLiteral("edit me"), QStringLiteral("hls-500"));
        // Starts from a protocol other than 1, so the 1 found at the end must have been written by
        // the edit.
        exec(QStringLiteral("update LOGGERS set PROTOCOL = 7 where ID_LOGGER = :ID"), {id});
        KontekstListySterownikow k = context(100);
        // Acts as an editor that was confirmed: it changes the record, calls the save function it
        // was given and returns true. Should the list pass nowy as true for an existing
        // controller, the name "wrong" would be stored and the test would fail.
        k.edytor = [this](bool nowy, TSterownikUstawienia& r, const ZapisWiersza& zapisz) {
            r.CAPTION_LOGGER = nowy ? QStringLiteral("wrong") : QStringLiteral("edited");
            // The last element checked of the SETUP array; it lives in its own table, as column
            // F99, so the save has to reach beyond LOGGERS.
            r.SETUP[99] = 4242;
            // The save function writes in the transaction passed to it and leaves its limits to
            // the caller, so the editor wraps the call. An exception inside would then undo the
            // LOGGERS and SETUP changes together.
            db::inTransaction(dm_->IBTransactionSet, [&] { zapisz(dm_->IBTransactionSet, r); });
            return true;
        };
        ControllerListWindow okno(*dm_, *st_, k);
        okno.show();
        okno.EdytujBiezacy();
        const auto row
            = isqlRow(QStringLiteral("select CAPTION_LOGGER, PROTOCOL from LOGGERS where ID_LOGGER = %1").arg(id));
        QCOMPARE(row.value("CAPTION_LOGGER"), QStringLiteral("edited"));
        QCOMPARE(row.value("PROTOCOL"), QStringLiteral("1"));
        QCOMPARE(isqlRow(QStringLiteral("select F99 from SETUP where ID_LOGGER = %1").arg(id)).value("F99"),
                 QStringLiteral("4242"));
    }

    // A text its column cannot store keeps the window open with a warning naming the field
    // and what is wrong; nothing is written until the text is corrected.
    void textsTheColumnsCannotStoreAreRefused_data()
    {
        QTest::addColumn<int>("row");  // -1 the name, else the channel grid row
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("why");
        // The character lies outside the 16-bit range and takes two QChars in a QString. The
        // message must still show it as one character with the single code U+1F525.
        QTest::newRow("emoji in the name") << -1 << QStringLiteral("Wędzarnia \U0001F525") << "«Наименование»"
                                           << "«\U0001F525» (U+1F525)";
        // One character more than the 50 that the message gives as the limit, to catch a check
        // that is off by one.
        QTest::newRow("long channel name") << 0 << QString(51, QLatin1Char('k')) << "«Наименование канала 1»"
                                           << "длина 51, допускается не более 50 символов";
    }
    // Presses OK twice in the same window: first with the text that must be refused, then with a
    // corrected one that must be stored. The stored values are read in between, while the window
    // is still open.
    void textsTheColumnsCannotStoreAreRefused()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QString, why);
        const qint32 id = addController(QStringLiteral("edit me"), QStringLiteral("hls-500"));
        // Reads the two columns through isql-fb, so it sees what is committed and not what the
        // form or the list currently holds.
        const auto stored = [&] {
            return isqlRow(
                QStringLiteral("select CAPTION_LOGGER, KANAL1_NAZWA from LOGGERS where ID_LOGGER = %1").arg(id));
        };
        const auto before = stored();
        QCOMPARE(before.value("CAPTION_LOGGER"), QStringLiteral("edit me"));
        KontekstListySterownikow k = context(100);
        bool refused = false;
        k.oknoSterownika.pokaz = [&](ControllerSettingsWindow& w) {
            const auto type = [&](const QString& t) {
                if (row < 0)
                    w.nazwa()->setText(t);
                else
                    w.kanaly()->item(row, 1)->setText(t);
            };
            type(text);
            w.przyciskOk()->click();
            // Both halves are needed: the window must stay unaccepted and the row must equal what
            // it was before, otherwise a warning shown after a write would pass too.
            refused = w.result() != QDialog::Accepted && stored() == before;
            type(QStringLiteral("poprawione"));
            w.przyciskOk()->click();
            return w.result();
        };
        ControllerListWindow okno(*dm_, *st_, k);
        okno.show();
        okno.EdytujBiezacy();
        QVERIFY(refused);
        // One prompt for two presses of OK: the corrected text has to go through without a word.
        QCOMPARE(prompt_.calls().size(), 1);
        const QString message = prompt_.calls()[0].text;
        QCOMPARE(prompt_.calls()[0].icon, ui::MessageIcon::Warning);
        QVERIFY2(message.contains(field + QStringLiteral(": ")) && message.contains(why), qPrintable(message));
        QCOMPARE(stored().value(row < 0 ? "CAPTION_LOGGER" : "KANAL1_NAZWA"), QStringLiteral("poprawione"));
    }

    void editKeepsAKnownFtpConnection()
    {
        exec(QStringLiteral("delete from FTP"));
        // Makes connection 7 known, while 8, used for the second controller, stays without a row.
        // Saving the form unchanged must keep 7 with its directory and turn 8 into 0.
        exec(QStringLiteral("insert into FTP (FTP_ID, FTP_SESSION_NAME) values (7, 'serwer')"));
        const qint32 known = addController(QStringLiteral("ftp 7"), QStringLiteral("hls-500"));
        const qint32 unknown = addController(QStringLiteral("ftp 8"), QStringLiteral("hls-500"));
        exec(QStringLiteral("update LOGGERS set FTP_ID = 7, FTP_DIR = 'in' where ID_LOGGER = :ID"), {known});
        // At an address of its own: two active controllers at one address make OK ask.
        exec(QStringLiteral("update LOGGERS set FTP_ID = 8, ADDRESS485 = 8 where ID_LOGGER = :ID"), {unknown});
        KontekstListySterownikow k = context(100);
        k.oknoSterownika.pokaz = [](ControllerSettingsWindow& w) {
            // Accepts without touching a field, so that any difference in the row comes from
            // loading and saving the form.
            w.accept();
            return w.result();
        };
        ControllerListWindow okno(*dm_, *st_, k);
        okno.show();
        okno.przejdzDo(known);
        okno.EdytujBiezacy();
        okno.przejdzDo(unknown);
        okno.EdytujBiezacy();
        // Compares the whole map, so both columns have to be printed and both have to be right.
        // The extra parentheses keep the commas of the initializer from being read as macro
        // arguments.
        QCOMPARE(isqlRow(QStringLiteral("select FTP_ID, FTP_DIR from LOGGERS where ID_LOGGER = %1").arg(known)),
                 (QMap<QString, QString>{{"FTP_ID", "7"}, {"FTP_DIR", "in"}}));
        QCOMPARE(
            isqlRow(QStringLiteral("select FTP_ID from LOGGERS where ID_LOGGER = %1").arg(unknown)).value("FTP_ID"),
            QStringLiteral("0"));
    }

    // The code page kept with a controller's row belongs to the controller its port and
    // address reached: OK after either changed (and no names transfer since) leaves the row
    // without one, so the next transfer asks the controller again.
    void codePageStaysOnlyWithTheSameConnection_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("stored");
        QTest::newRow("none") << "" << 1;
        QTest::newRow("address") << "address" << 0;
        QTest::newRow("port") << "port" << 0;
    }
    void codePageStaysOnlyWithTheSameConnection()
    {
        QFETCH(QString, change);
        QFETCH(int, stored);
        const qint32 id = addController(QStringLiteral("strona"), QStringLiteral("hls2000"));
        // Gives the row a known code page by SQL, as no transfer with a controller takes place in
        // the test.
        exec(QStringLiteral("update LOGGERS set STRONA_KODOWA = 1 where ID_LOGGER = :ID"), {id});
        KontekstListySterownikow k = context(100);
        int shown = -1;
        int afterChange = -1;
        k.oknoSterownika.pokaz = [&](ControllerSettingsWindow& w) {
            shown = w.wiedza().stronaZnana();
            // Address 7 becomes 8. For the port the remainder wraps around at the end of the list,
            // so the new index stays valid; COM2 at index 1 moves on to index 2.
            if (change == QLatin1String("address"))
                w.adres()->setValue(w.adres()->value() + 1);
            else if (change == QLatin1String("port"))
                w.port()->setCurrentIndex((w.port()->currentIndex() + 1) % w.port()->count());
            // Read before accept: the window must forget the code page as soon as the field
            // changes, not just when the record is saved.
            afterChange = w.wiedza().stronaZnana();
            w.accept();
            return w.result();
        };
        ControllerListWindow okno(*dm_, *st_, k);
        okno.show();
        okno.przejdzDo(id);
        okno.EdytujBiezacy();
        QCOMPARE(shown, 1);
        QCOMPARE(afterChange, change.isEmpty() ? 1 : 0);
        // A row without a code page may hold NULL or 0; coalesce makes both count as 0, so the
        // check does not depend on which is stored.
        QCOMPARE(count(QStringLiteral("where ID_LOGGER = :ID and coalesce(STRONA_KODOWA, 0) = :S"), {id, stored}), 1);
    }

    // Goes through the filter edits one after another in a single window. Typing is enough to run
    // the query again, as the row counts are read straight after setText, and the filter panel
    // must treat quotes as ordinary text.
    void filterWithApostropheListsMatchingRows()
    {
        addController(QStringLiteral("Smokehouse O'Brien"), QStringLiteral("hls-500"));
        addController(QStringLiteral("Plain oven"), QStringLiteral("qvex700"), 1, 1);
        // A name that looks like a piece of SQL. Typing its tail must find this one row by its
        // text; if the quotes took effect in the statement, all three rows would be listed.
        addController(QStringLiteral("x' or '1'='1"), QStringLiteral("hls-500"));
        ControllerListWindow okno(*dm_, *st_, context(100));
        okno.show();
        QCOMPARE(okno.model()->rowCount(), 3);
        okno.filtr(0)->setText(QStringLiteral("o'b"));
        QCOMPARE(okno.model()->rowCount(), 1);
        QCOMPARE(okno.model()->wiersz(0).wartosci[0], QStringLiteral("Smokehouse O'Brien"));
        okno.filtr(0)->setText(QStringLiteral("' or '1'='1"));
        QCOMPARE(okno.model()->rowCount(), 1);
        okno.filtr(0)->setText(QStringLiteral("'"));
        QCOMPARE(okno.model()->rowCount(), 2);
        // Added while the window is open. The next text typed finds it without a refresh, and
        // finds the capital letter by the small one, which shows that ignoring case works for
        // Cyrillic too.
        addController(QStringLiteral("Камера копчения"), QStringLiteral("hls-500"));
        okno.filtr(0)->setText(QStringLiteral("камера"));
        QCOMPARE(okno.model()->rowCount(), 1);
        okno.filtr(0)->setText(QStringLiteral("wędz"));
        QCOMPARE(okno.model()->rowCount(), 0);
        okno.WyczyscFiltr();
        QCOMPARE(okno.model()->rowCount(), 4);
        // Column 4 holds the serial number: "612" matches 61234, which addController gives to the
        // LAN controller alone.
        okno.filtr(4)->setText(QStringLiteral("612"));
        QCOMPARE(okno.model()->rowCount(), 1);
        // Filters of several columns apply together, so this one is emptied before the type column
        // is tried.
        okno.filtr(4)->clear();
        okno.filtr(1)->setText(QStringLiteral("qvex"));
        QCOMPARE(okno.model()->rowCount(), 1);
        okno.WyczyscFiltr();
        okno.filtr(5)->setText(QStringLiteral("168.1"));
        QCOMPARE(okno.model()->rowCount(), 1);
        QCOMPARE(okno.model()->wiersz(0).wartosci[0], QStringLiteral("Plain oven"));
        QVERIFY(prompt_.calls().isEmpty());

        // Closed, the shared query lists every controller again; shown, the filter holds.
        okno.reject();
        // The data module's query is shared with the rest of the program, so a closed list must
        // not leave its filter in it: 4 rows here, but 1 again once the window is shown and
        // "168.1" is applied.
        QCOMPARE(dm_->IBQuerySterownikiAll.recordCount(), 4);
        okno.show();
        QCOMPARE(okno.model()->rowCount(), 1);
    }

    // The list's filter panel against isql-fb running the same conditions.
    void filterPanelMatchesIsql_data()
    {
        // The position in the list is the grid column: 0 the name, 1 the type, 4 the serial number
        // and 5 the LAN IP. An empty entry leaves its column unfiltered.
        QTest::addColumn<QStringList>("texts");  // per column; a leading '!' negates
        QTest::addColumn<QString>("where");
        QTest::newRow("abc under the name") << QStringList{"abc"} << "where upper(CAPTION_LOGGER) like '%ABC%'";
        QTest::newRow("two edits") << QStringList{"a", {}, {}, {}, {}, "168"}
                                   << "where upper(CAPTION_LOGGER) like '%A%' and upper(LAN_IP) like '%168%'";
        QTest::newRow("negated") << QStringList{"!abc"} << "where upper(CAPTION_LOGGER) not like '%ABC%'";
        QTest::newRow("negated and plain") << QStringList{"!abc", {}, {}, {}, "612"}
                                           << "where upper(CAPTION_LOGGER) not like '%ABC%' and upper(NUMER_SERYJNY) "
                                              "like '%612%'";
        QTest::newRow("L'Aquila") << QStringList{"l'aquila"} << "where upper(CAPTION_LOGGER) like '%L''AQUILA%'";
        // No stored address can contain this text, so both sides are empty; the point is that a
        // value too long for the column gives an empty list and not an error prompt.
        QTest::newRow("longer than the column") << QStringList{{}, {}, {}, {}, {}, "192.168.1.40.1234567890"}
                                                << "where upper(LAN_IP) like '%192.168.1.40.1234567890%'";
        // The text typed is matched with the type as the grid shows it, which is no column of the
        // table. The expected statement therefore names the stored code, and of the two hls-500
        // rows just "abc wędzarnia" remains.
        QTest::newRow("calculated column on the rows") << QStringList{"abc", "hls"}
                                                       << "where upper(CAPTION_LOGGER) like '%ABC%' and DEVICETYPE = "
                                                          "'hls-500'";
    }
    void filterPanelMatchesIsql()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, where);
        seedForFilter();
        ControllerListWindow okno(*dm_, *st_, context(100));
        okno.show();
        for (int i = 0; i < texts.size(); ++i) {
            QString t = texts[i];
            if (t.startsWith('!')) {
                // A double click on the edit switches its negation on. The mark "!" belongs to the
                // test data and is removed before typing, as the panel itself would take it for
                // text.
                QTest::mouseDClick(okno.filtr(i), Qt::LeftButton);
                QVERIFY(okno.panelFiltra()->zaprzeczone(i));
                t.remove(0, 1);
            }
            okno.filtr(i)->setText(t);
        }
        // Both sides are sorted by name, so the comparison covers the order as well as the set of
        // rows.
        const QStringList expected = isqlIds(where + QStringLiteral(" order by CAPTION_LOGGER"));
        QStringList shown;
        for (int r = 0; r < okno.model()->rowCount(); ++r)
            shown << QString::number(okno.model()->wiersz(r).id);
        QCOMPARE(shown, expected);
        QVERIFY(prompt_.calls().isEmpty());
        // The typed text must reach the database as a parameter and so not show up in the SQL.
        // Texts of up to three characters are passed over, since something like "a" occurs in the
        // statement anyway. mid() gets the bool as 0 or 1 and so cuts off a leading "!": "!abc" is
        // looked for as ABC.
        for (const QString& t : texts)
            if (t.size() > 3)
                QVERIFY(!dm_->IBQuerySterownikiAll.text().toUpper().contains(t.mid(t.startsWith('!')).toUpper()));
        // Esc empties every edit: the whole list, the window still open.
        QTest::keyClick(okno.filtr(0), Qt::Key_Escape);
        QVERIFY(okno.isVisible());
        // The assignment inside the macro empties the list for the second reading; the comparison
        // itself cannot fail.
        QCOMPARE(shown = QStringList(), QStringList());
        for (int r = 0; r < okno.model()->rowCount(); ++r)
            shown << QString::number(okno.model()->wiersz(r).id);
        QCOMPARE(shown, isqlIds(QStringLiteral("order by CAPTION_LOGGER")));
    }

    // The panel over another query: a base WHERE stays, emptying the edits gives the base
    // back as it was, and a line marked --SKIP keeps its WHERE.
    void filterPanelKeepsTheBase_data()
    {
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QString>("where");
        QTest::newRow("where ACTIVE_STATUS>0")
            << QStringList{"Select *", "From LOGGERS", "where ACTIVE_STATUS>0", "order by CAPTION_LOGGER"}
            << "where ACTIVE_STATUS>0 and upper(CAPTION_LOGGER) like '%ABC%'";
        // The first two lines contain a WHERE that belongs to the inner select. The mark tells the
        // panel to pass over it, so its condition goes to the outer statement, before the ORDER
        // BY.
        QTest::newRow("--SKIP") << QStringList{"Select L.*, (select count(*) from PROCES_MAIN p",
                                               "where p.ID_LOGGER = L.ID_LOGGER) as ILE --SKIP", "From LOGGERS L",
                                               "order by CAPTION_LOGGER"}
                                << "where upper(CAPTION_LOGGER) like '%ABC%'";
    }
    void filterPanelKeepsTheBase()
    {
        QFETCH(QStringList, base);
        QFETCH(QString, where);
        seedForFilter();
        // Declared before the dialog, so the grid and the panel, which work on this query and its
        // model, are destroyed first.
        db::Query q(dm_->IBTransactionGet, base);
        QDialog d;
        auto* l = new QVBoxLayout(&d);
        auto* grid = new QTableView(&d);
        l->addWidget(grid);
        grid->setModel(&q.model());
        // On the stack although it has a parent: being declared after the dialog it is destroyed
        // earlier and takes itself off the dialog's list of children, so it is not deleted twice.
        TGridFilter panel(&d);
        panel.setDatabaseKind(TDataBaseKind::dbkIbQuery);
        panel.setQuery(&q);
        panel.setGrid(grid, KolumnySiatkiListySterownikow());
        // Connected before the first text is typed, because a failed filter is announced by a
        // signal and would otherwise go unnoticed.
        QSignalSpy failed(&panel, &TGridFilter::filterFailed);
        panel.pole(0)->setText(QStringLiteral("abc"));
        QCOMPARE(ids(q), isqlIds(where + QStringLiteral(" order by CAPTION_LOGGER")));
        // While a filter is active the panel keeps the base statement apart from the one the query
        // runs, and that base must not pick up the condition.
        QCOMPARE(panel.bazoweSql(), base);
        panel.pole(0)->clear();
        // Compared line by line with the original, so not even a leftover empty WHERE may remain,
        // and the query has to be open again on it.
        QCOMPARE(q.sqlLines(), base);
        QVERIFY(q.isOpen());
        QCOMPARE(failed.count(), 0);
    }

    // The controller-list printout (to PDF): the list's rows, S/N only above 0, LAN IP only
    // for a LAN controller, the active row bold; a printer that cannot start.
    void controllerListPrintout()
    {
        addController(QStringLiteral("Komora LAN"), QStringLiteral("hls-500"), 1, 1);
        // The key of the controller on the serial line, not a serial number. It gets an IP address
        // by SQL although its LAN is off, so that the printout has something it must leave out.
        const qint32 serial = addController(QStringLiteral("Komora RS"), QStringLiteral("hls-500"), 0, 0);
        exec(QStringLiteral("update LOGGERS set LAN_IP = '192.168.1.99' where ID_LOGGER = :ID"), {serial});
        ControllerListWindow okno(*dm_, *st_, context(100));
        okno.show();
        const QString plik = dir_.filePath(QStringLiteral("sterowniki.pdf"));
        QList<report::Raport> raporty;
        // Takes the place of the print preview: keeps a copy of the report for the checks on its
        // rows and writes it to a PDF. The result says whether at least one page was written,
        // which the window takes as success or failure.
        ui::ustawPodgladRaportu([&](const report::Raport& r, QWidget*) {
            raporty << r;
            return report::DrukujDoPdf(plik, r) > 0;
        });
        auto* drukuj = okno.findChild<QToolButton*>(QStringLiteral("sb_drukuj"));
        QVERIFY(drukuj && drukuj->isEnabled());
        drukuj->click();
        QCOMPARE(raporty.size(), 1);
        pdftest::obrazStrony(plik, QStringLiteral("controller-list"));
        const QString t = pdftest::tekst(plik);
        for (const char* s :
             {"Установка пульта", "Komora LAN", "61234", "192.168.1.40", "19200", "Страница 1/ 1", "Дата: "})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        // The column titles, wrapped inside their columns where they are wider.
        const QStringList tytuly{"Наименование",   "Tип",   "Порт COM", "RS-485", "Скор.трансм.",
                                 "Серийный номер", "LAN IP"};
        for (const QString& s : tytuly)
            QVERIFY2(pdftest::maTytul(t, s), qPrintable(s));
        // ("LAN" also names the first controller: its row is read too.)
        const QStringList obce = pdftest::obceSlowa(t, tytuly, {"Komora LAN", "HLS 500", "61234"});
        QVERIFY2(obce.isEmpty(), qPrintable(obce.join(QStringLiteral(" / "))));
        QVERIFY(!t.contains(QStringLiteral("192.168.1.99")));
        const QString linia = t.split(QLatin1Char('\n')).filter(QStringLiteral("Komora RS")).value(0);
        // A line ending in a lone 0 would mean that the serial number 0 had been printed instead
        // of an empty field.
        QVERIFY2(!linia.contains(QRegularExpression(QStringLiteral("\\s0\\s*$"))), qPrintable(linia));
        QVERIFY(pdftest::info(plik).contains(QStringLiteral("(A4)")));
        QVERIFY(pdftest::narzedzie("pdffonts", {plik}).contains(QStringLiteral("Bold")));
        // The rows in the list's order (by name): the active LAN controller bold, the other not.
        report::Raport r = raporty.first();
        r.przygotuj(r, 718);
        QCOMPARE(r.wiersze.size(), 4);
        QCOMPARE(r.wiersze[0].teksty[0].tekst, QStringLiteral("Komora LAN"));
        QVERIFY(r.wiersze[0].teksty[0].czcionka.bold());
        QVERIFY(!r.wiersze[2].teksty[0].czcionka.bold());
        // The filter holds for the printout.
        okno.filtr(0)->setText(QStringLiteral("RS"));
        // Prints to the same path again, so the text read next comes from the filtered report.
        drukuj->click();
        QVERIFY(!pdftest::tekst(plik).contains(QStringLiteral("Komora LAN")));
        // A printer that cannot start.
        ui::ustawPodgladRaportu([](const report::Raport&, QWidget*) { return false; });
        drukuj->click();
        // The hook is set through a free function and outlives the window, while the first lambda
        // refers to locals of this test; an empty one puts that right before the function ends.
        ui::ustawPodgladRaportu({});
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls().first().text, QStringLiteral("Отсутствие принтера"));
    }

    // DrukujListe: the number and name fields by kind, the letterhead when stored.
    void listPrintout_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QByteArray>("naglowek");
        QTest::addColumn<QStringList>("jest");
        QTest::addColumn<QStringList>("brak");
        // RDB$DATABASE is Firebird's system table with exactly one row, which makes it handy for
        // selecting constants: one record with known contents and no rows to seed.
        const QString ident = QStringLiteral("select 4711 as IDENTYFIKATOR, 'Szynka' as NAZWA from RDB$DATABASE");
        QTest::newRow("ident") << "ident" << ident << QByteArray()
                               << QStringList{"4711", "Szynka", "№", "Наименование", "Дата: "} << QStringList{};
        QTest::newRow("ident, letterhead") << "ident" << ident << QByteArray("<p>Zakład Mięsny</p>")
                                           << QStringList{"Zakład Mięsny", "4711"} << QStringList{};
        // The name stands in another field here, and the number is in the result although this
        // kind does not print it, so its absence from the PDF is a real check.
        QTest::newRow("other kind: names only")
            << "" << QStringLiteral("select 4711 as IDENTYFIKATOR, 'Boczek' as Caption_Program from RDB$DATABASE")
            << QByteArray() << QStringList{"Boczek"} << QStringList{"4711"};
        // The condition 1 = 0 gives a result with columns but no rows; the title line and the date
        // must be printed nevertheless.
        QTest::newRow("empty") << "new"
                               << QStringLiteral(
                                      "select 1 as ID_PROGRAMU, 'Pusto' as NAZWA from RDB$DATABASE where 1 = 0")
                               << QByteArray() << QStringList{"№", "Наименование", "Дата: "} << QStringList{"Pusto"};
    }
    void listPrintout()
    {
        QFETCH(QString, rodzaj);
        QFETCH(QString, select);
        QFETCH(QByteArray, naglowek);
        QFETCH(QStringList, jest);
        QFETCH(QStringList, brak);
        // The letterhead is left by an earlier data row, since init does not touch this table;
        // without the delete it would appear in the cases that expect none.
        exec(QStringLiteral("delete from MY_BLOB where ID_BLOB = 'HEADER'"));
        if (!naglowek.isEmpty()) {
            // An update changes nothing when there is no row, so the row has to exist before the
            // text is put in.
            ProcessBlobs(*dm_).CzytajBlob(QStringLiteral("HEADER"));  // the row, as the header editor leaves it
            exec(QStringLiteral("update MY_BLOB set MY_BLOB = :M where ID_BLOB = 'HEADER'"), {naglowek});
        }
        db::Query q(dm_->IBTransactionGet, QStringList{select});
        q.open();
        const QString plik = dir_.filePath(QStringLiteral("lista.pdf"));
        // Data rows share the file name; a PDF left by the previous one could otherwise pass for
        // the output of a print that wrote nothing.
        QFile::remove(plik);
        ui::ustawPodgladRaportu([&](const report::Raport& r, QWidget*) { return report::DrukujDoPdf(plik, r) > 0; });
        const bool ok = DrukujListe(*dm_, rodzaj, q, nullptr);
        // Reset before the result is checked, because a failing check returns at once and would
        // leave a lambda with references to dead locals in place.
        ui::ustawPodgladRaportu({});
        QVERIFY(ok);
        // Makes a file name from the data tag: "ident, letterhead" first becomes
        // "ident,_letterhead" and then, with the comma gone, "list-ident_letterhead".
        pdftest::obrazStrony(
            plik, QStringLiteral("list-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').remove(','));
        const QString t = pdftest::tekst(plik);
        for (const QString& s : jest)
            QVERIFY2(t.contains(s), qPrintable(s + QStringLiteral(" in ") + t));
        for (const QString& s : brak)
            QVERIFY2(!t.contains(s), qPrintable(s));
        QVERIFY(pdftest::info(plik).contains(QStringLiteral("(A4)")));
        QVERIFY(prompt_.calls().isEmpty());
    }

    // The rows are added as B, A, C, so finding A on top shows that the list starts sorted by
    // name. Two clicks on the name title lead to descending order with C on top, and a click on
    // the type title takes the sort arrow away but keeps that order.
    void sortingByTitles()
    {
        addController(QStringLiteral("B"), QStringLiteral("hls-500"));
        addController(QStringLiteral("A"), QStringLiteral("qvex700"));
        addController(QStringLiteral("C"), QStringLiteral("hls-500"));
        ControllerListWindow okno(*dm_, *st_, context(100));
        okno.show();
        QCOMPARE(okno.model()->wiersz(0).wartosci[0], QStringLiteral("A"));
        okno.KliknietoTytul(0);
        okno.KliknietoTytul(0);
        QCOMPARE(okno.model()->wiersz(0).wartosci[0], QStringLiteral("C"));
        okno.KliknietoTytul(1);  // type: no sort, order unchanged
        QVERIFY(!okno.siatka()->horizontalHeader()->isSortIndicatorShown());
        QCOMPARE(okno.model()->wiersz(0).wartosci[0], QStringLiteral("C"));
    }

    void deleteRefusedWithProcessesAllowedWithout()
    {
        const qint32 busy = addController(QStringLiteral("busy"), QStringLiteral("hls-500"));
        exec(QStringLiteral("insert into PROCES_MAIN (ID_PROCES, ID_LOGGER) values (1, :ID)"), {busy});
        ControllerListWindow okno(*dm_, *st_, context(100));
        okno.show();
        okno.przejdzDo(busy);
        // Ctrl+E in the grid is the delete command. With a process registered, the refusal must be
        // the sole prompt: the user is not asked first and refused afterwards.
        QTest::keyClick(okno.siatka(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(count(QStringLiteral("where ID_LOGGER = :ID"), {busy}), 1);
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].caption, QStringLiteral("Предупреждение"));
        QCOMPARE(prompt_.calls()[0].text,
                 QStringLiteral("Пульт управления не может быть удален\rУ выбранного пульта "
                                "управления зарегистрированы процессы"));

        const qint32 idle = addController(QStringLiteral("idle"), QStringLiteral("hls-500"));
        // The row was added behind the window's back, so the list has to be read again before it
        // can be selected.
        okno.Odswiez();
        okno.przejdzDo(idle);
        prompt_.clear();
        prompt_.answerQuestion(false);
        okno.UsunBiezacy();
        QCOMPARE(count(QStringLiteral("where ID_LOGGER = :ID"), {idle}), 1);
        QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Удалить ли выбранный контроллер: idle"));
        // The prompt is not cleared in between, as the text of the first question was checked
        // already. Afterwards the busy controller is the one row left.
        prompt_.answerQuestion(true);
        okno.UsunBiezacy();
        QCOMPARE(count(QStringLiteral("where ID_LOGGER = :ID"), {idle}), 0);
        QCOMPARE(okno.model()->rowCount(), 1);
    }

    // A process count that cannot be read is no "none": the controller stays, the cause
    // shown, no question asked. A delete the database refuses is shown, the rows all stay.
    void deleteRefusedWhenUnchecked()
    {
        const qint32 id = addController(QStringLiteral("unchecked"), QStringLiteral("hls-500"));
        // A BEFORE DELETE trigger in Firebird fires per row, so the controller needs a program
        // name of its own for the trigger created below to stop anything.
        exec(
            QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (:I, 1, "
                           "'p', 0)"),
            {id});
        ControllerListWindow okno(*dm_, *st_, context(100));
        okno.show();
        okno.przejdzDo(id);

        const QStringList lookUpSql = st_->IBQueryMaProcesy.sqlLines();
        // Points the process look-up at a table that does not exist, so the query fails when it is
        // run. The original lines are put back right after the attempt, before the checks, so a
        // failing check cannot leave the shared store with the broken statement.
        st_->IBQueryMaProcesy.setSql(
            {QStringLiteral("select first 1 1 from PROCES_MAIN_MISSING where ID_LOGGER = :ID_LOGGER")});
        // A Yes lies ready although no question is expected: if the window asked all the same, the
        // delete would go through and the count below would show it.
        prompt_.answerQuestion(true);
        okno.UsunBiezacy();
        st_->IBQueryMaProcesy.setSql(lookUpSql);
        QCOMPARE(count(QStringLiteral("where ID_LOGGER = :ID"), {id}), 1);
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].caption, QStringLiteral("Предупреждение"));
        QVERIFY2(prompt_.calls()[0].text.startsWith(QStringLiteral(
                     "Пульт управления не может быть удален\rНе удалось проверить процессы пульта управления.\n")),
                 qPrintable(prompt_.calls()[0].text));
        // The table name can have come only from the database's own error text, which shows that
        // the cause is passed on to the user.
        QVERIFY2(prompt_.calls()[0].text.contains(QLatin1String("PROCES_MAIN_MISSING")),
                 qPrintable(prompt_.calls()[0].text));

        // The last of the four deletes fails: the whole delete is rolled back and said.
        const dbtest::ToolResult ddl
            = dbtest::isql(dbPath(),
                           QStringLiteral("create exception E_KEEP_NAMES 'program names kept';\nset term ^;\ncreate "
                                          "trigger T_KEEP_NAMES for NAZWY_PROGRAMOW before delete as begin "
                                          "exception E_KEEP_NAMES; end^\nset term ;^\ncommit;\n"));
        QVERIFY2(ddl.exitCode == 0, qPrintable(ddl.output));
        prompt_.clear();
        prompt_.answerQuestion(true);
        okno.UsunBiezacy();
        // Dropped before the results are checked, so that the trigger cannot block deletes in
        // later tests if a check fails here.
        dbtest::isql(dbPath(), QStringLiteral("drop trigger T_KEEP_NAMES;\ndrop exception E_KEEP_NAMES;\ncommit;\n"));
        QCOMPARE(count(QStringLiteral("where ID_LOGGER = :ID"), {id}), 1);
        QCOMPARE(isqlRow(QStringLiteral("select count(*) as N from NAZWY_PROGRAMOW where ID_LOGGER = %1").arg(id))
                     .value(QStringLiteral("N")),
                 QStringLiteral("1"));
        // The question comes first and then the warning; unlike the look-up failure above, this
        // one appears only after the user has said yes.
        QCOMPARE(prompt_.calls().size(), 2);
        QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Удалить ли выбранный контроллер: unchecked"));
        QCOMPARE(prompt_.calls()[1].caption, QStringLiteral("Предупреждение"));
        QVERIFY2(prompt_.calls()[1].text.startsWith(QStringLiteral("Пульт управления не удален\r")),
                 qPrintable(prompt_.calls()[1].text));
        QVERIFY2(prompt_.calls()[1].text.contains(QLatin1String("program names kept")),
                 qPrintable(prompt_.calls()[1].text));
    }

    void emptyListCommandsDoNothing()
    {
        int opened = 0;
        KontekstListySterownikow k = context(100);
        // The comma operator counts the call and then yields false, so an editor opened by mistake
        // would be noticed and count as cancelled.
        k.edytor = [&](bool, TSterownikUstawienia&, const ZapisWiersza&) { return ++opened, false; };
        ControllerListWindow okno(*dm_, *st_, k);
        okno.show();
        okno.EdytujBiezacy();
        QTest::keyClick(okno.siatka(), Qt::Key_Return);
        QTest::keyClick(okno.siatka(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(opened, 0);
        QVERIFY(prompt_.calls().isEmpty());
    }

    void technologistCannotAddByButtonOrInsertKey_data()
    {
        // The two levels on either side of the limit.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("99") << 99 << false;
        QTest::newRow("100") << 100 << true;
    }
    void technologistCannotAddByButtonOrInsertKey()
    {
        QFETCH(int, level);
        QFETCH(bool, allowed);
        int opened = 0;
        KontekstListySterownikow k = context(level);
        k.edytor = [&](bool, TSterownikUstawienia&, const ZapisWiersza&) { return ++opened, false; };
        ControllerListWindow okno(*dm_, *st_, k);
        okno.show();
        okno.activateWindow();
        // Key presses depend on the focus, and a widget gets it reliably only in an active window,
        // so the test waits for that before setting it.
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QCOMPARE(okno.przyciskNowy()->isVisible(), allowed);
        okno.filtr(0)->setFocus();
        QTest::keyClick(okno.filtr(0), Qt::Key_Insert);
        okno.siatka()->setFocus();
        QTest::keyClick(okno.siatka(), Qt::Key_Insert);
        // Called directly as the third way in, past the button and the key: the rights must be
        // checked in the command itself and not just by hiding the button.
        okno.NowySterownik();
        QCOMPARE(opened, allowed ? 3 : 0);
        // Zero for both levels: at 99 nothing is inserted, and at 100 the editor reports cancel
        // three times and the inserted rows are removed again.
        QCOMPARE(count(QString()), 0);
    }

    void listTakesTheBusWhileShown()
    {
        // Records the stop and start requests in order instead of passing them to a transmission.
        struct Bus : BusPause {
            QList<bool> calls;
            void ZatrzymajTransmisje(bool stop) override { calls << stop; }
        } bus;
        ControllerListWindow okno(*dm_, *st_, context(100));
        // PokazListeSterownikow blocks until the window closes, so the check is queued beforehand
        // and runs in its event loop. At that moment the bus must have been stopped and not yet
        // released; reject() then ends the wait.
        QTimer::singleShot(0, &okno, [&] {
            QCOMPARE(bus.calls, QList<bool>{true});
            okno.reject();
        });
        PokazListeSterownikow(okno, bus);
        QCOMPARE(bus.calls, (QList<bool>{true, false}));
    }

    void settingsWindowBehaviour()
    {
        TSterownikUstawienia r = NowySterownik();
        r.DEVICETYPE = QStringLiteral("qvex700");
        r.ID_LOGGER = 41;
        r.CAPTION_LOGGER = QStringLiteral("Q7");
        // Names all 13 channels in the record, more than this type shows, so that a value written
        // to the wrong index can be told apart from an untouched one.
        for (int i = 0; i < 13; ++i)
            r.KANAL_NAZWA[i] = QStringLiteral("ch%1").arg(i + 1);
        ControllerSettingsWindow w(r, {});
        QCOMPARE(w.kanaly()->rowCount(), 7);
        QCOMPARE(w.kanaly()->item(0, 0)->text(), QStringLiteral("  AI1.1"));
        QCOMPARE(w.kanaly()->item(6, 0)->text(), QStringLiteral("Влажность"));
        // Grid rows are not record indexes for this type: row 1 belongs to the fourth channel,
        // index 3. The checks below expect the text there and "ch3" still at index 2.
        w.kanaly()->item(1, 1)->setText(QStringLiteral("row two"));
        w.strony()->setCurrentWidget(w.strona(Strona::Co));
        QCOMPARE(w.typWartosci(0)->parentWidget()->property("title").toString(), QStringLiteral(" ch1 "));
        // Starts from a copy of the record, because the form writes over just the fields it shows
        // and the others must come through unchanged.
        TSterownikUstawienia out = r;
        w.UstawieniaZFormularza(out);
        QCOMPARE(out.KANAL_NAZWA[3], QStringLiteral("row two"));
        QCOMPARE(out.KANAL_NAZWA[2], QStringLiteral("ch3"));

        // F10 shows the key.
        QVERIFY(!w.etykietaId()->isVisibleTo(&w));
        QTest::keyClick(&w, Qt::Key_F10);
        QVERIFY(w.etykietaId()->isVisibleTo(&w));
        QCOMPARE(w.etykietaId()->text(), QStringLiteral("ID: 41"));

        // Switching the connection page asks; No keeps it.
        QVERIFY(!w.stronaLanAktywna());
        prompt_.answerQuestion(false);
        w.przyciskLan()->click();
        QVERIFY(!w.stronaLanAktywna());
        QCOMPARE(prompt_.calls().last().text, QStringLiteral("Изменить тип подключения"));
        prompt_.answerQuestion(true);
        w.przyciskLan()->click();
        QVERIFY(w.stronaLanAktywna());

        // A blank name keeps the window open.
        prompt_.clear();
        w.nazwa()->setText(QStringLiteral("   "));
        w.przyciskOk()->click();
        // Rejected is also a dialog's result before it has been closed, so this says that OK did
        // not accept; the single prompt shows that it was pressed and refused.
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Поля не могут быть пустыми: Наименование"));
    }

    // The Polish sources of the settings window and their Russian replacements; the
    // Polish row runs with the translation taken out.
    void settingsWindowTexts_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QStringList>("titles");   // window, activity box, the five common pages
        QTest::addColumn<QStringList>("labels");   // name and device number captions
        QTest::addColumn<QStringList>("buttons");  // RS-485 test, LAN test, cancel
        // Russian has two different captions for the two connection tests, whereas the Polish
        // source uses "Testuj" for both. That is why the test compares how often a caption occurs.
        QTest::newRow("Russian")
            << true
            << QStringList{"Установка устройства управления", "Активные", "Передача", "Другие", "КАНАЛЫ - Наименование",
                           "Колонки в списке процессов",      "РЕЛЕ"}
            << QStringList{"Наименование", "№"} << QStringList{"Тест", "Тестируй", "аннулируй"};
        QTest::newRow("Polish source")
            << false << QStringList{"Ustawienia sterownika", "Urządzenie aktywne",         "Transmisja", "Inne",
                                    "Nazwy kanałów",         "Kolumny na liście procesów", "Przekaźniki"}
            << QStringList{"Nazwa urządzenia", "Nr urządz."} << QStringList{"Testuj", "Testuj", "Anuluj"};
    }
    void settingsWindowTexts()
    {
        QFETCH(bool, translated);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, buttons);
        QList<QTranslator*> removed;
        if (!translated) {
            // The translators are found as children of the application object. They are remembered
            // because the later tests and windows need them back.
            for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
                QVERIFY(QCoreApplication::removeTranslator(t));
                removed << t;
            }
            // Without this the Polish row could run with the Russian texts still installed, and
            // the failure would point at the captions instead of at the search above.
            QVERIFY(!removed.isEmpty());
        }
        // Puts the translators back however the function ends, as a failing check returns early.
        // In the Russian row the list is empty and nothing happens.
        const auto restore = qScopeGuard([&removed] {
            for (QTranslator* t : removed)
                QCoreApplication::installTranslator(t);
        });

        // Built after the translators are out: tr() looks a text up when it is called and returns
        // the source text if no translator knows it.
        ControllerSettingsWindow w(NowySterownik(), {});
        QStringList shown{w.windowTitle(), w.aktywny()->text()};
        for (Strona s : {Strona::Tr, Strona::In, Strona::Ch, Strona::Co, Strona::Re})
            shown << w.strony()->pageName(w.strony()->indexOf(w.strona(s)));
        QCOMPARE(shown, titles);
        QStringList labelTexts;
        for (const QLabel* l : w.findChildren<QLabel*>())
            labelTexts << l->text();
        for (const QString& text : labels)
            QVERIFY2(labelTexts.contains(text), qPrintable(text));
        QStringList buttonTexts;
        for (const QPushButton* b : w.findChildren<QPushButton*>())
            buttonTexts << b->text();
        // Compares the counts, not mere presence: for Polish, "Testuj" must occur twice, so a
        // missing caption on one of the two test buttons is caught.
        for (const QString& text : buttons)
            QVERIFY2(buttonTexts.count(text) == buttons.count(text), qPrintable(text));
    }

    void typePagesSlotIn()
    {
        TSterownikUstawienia r = NowySterownik();
        r.DEVICETYPE = QStringLiteral("hls-500");
        ControllerSettingsWindow w(r, {});
        QWidget* page = new QWidget;
        w.dodajStrone(page, QStringLiteral("Setup"));
        // This type shows all 13 channels, in contrast to the 7 of qvex700.
        QCOMPARE(w.kanaly()->rowCount(), 13);
        // The page is looked up by its widget and not by a fixed number, as its position depends
        // on the pages that are already there.
        QCOMPARE(w.strony()->pageName(w.strony()->indexOf(page)), QStringLiteral("Setup"));
        w.ustawWidocznoscStrony(page, false);
        QVERIFY(!w.strony()->isPageVisible(w.strony()->indexOf(page)));

        // The identifier number is editable only while products are named by identifier.
        QVERIFY(!w.numerProduktu()->isEnabled());
        w.identyfikacjaProduktu()->setCurrentIndex(1);
        QVERIFY(w.numerProduktu()->isEnabled());
        QCOMPARE(w.numerProduktu()->palette().color(QPalette::Base), QColor(Qt::white));
    }

    void cancelLeavesTheRecordAndTypelessControllerStaysInactive()
    {
        TSterownikUstawienia r = NowySterownik();
        r.CAPTION_LOGGER = QStringLiteral("keep");
        const TSterownikUstawienia before = r;
        KontekstOknaSterownika k;
        bool lanShown = false;
        // First round, with no device type: the click must not tick the activity box, and the LAN
        // button is available. The name is changed before Rejected is returned, so that the
        // comparison with the copy has something to catch.
        k.pokaz = [&](ControllerSettingsWindow& w) {
            w.aktywny()->click();
            [&] { QVERIFY(!w.aktywny()->isChecked()); }();
            // Asks whether the button was hidden explicitly; isVisible() would be false for any
            // child of a window that is not on screen.
            lanShown = !w.przyciskLan()->isHidden();
            w.nazwa()->setText(QStringLiteral("changed"));
            return int(QDialog::Rejected);
        };
        QVERIFY(!EdytujUstawieniaSterownika(false, r, k));
        QVERIFY(r == before);
        QVERIFY(lanShown);
        r.DEVICETYPE = QStringLiteral("hls-500");
        // Second round with a type chosen: the same click now ticks the box, and for hls-500 the
        // LAN button is hidden. Accepting must carry the tick into the record as ACTIVE_STATUS 1.
        k.pokaz = [&](ControllerSettingsWindow& w) {
            lanShown = !w.przyciskLan()->isHidden();
            w.aktywny()->click();
            [&] { QVERIFY(w.aktywny()->isChecked()); }();
            w.accept();
            return w.result();
        };
        QVERIFY(EdytujUstawieniaSterownika(true, r, k));
        QVERIFY(!lanShown);
        QCOMPARE(r.ACTIVE_STATUS, 1);
    }

    void pickers()
    {
        exec(QStringLiteral("delete from ALARM_LEVELS"));
        {
            // With an empty table there is nothing to choose, so OK is disabled, and a cancelled
            // picker answers -1.
            LevelPicker w(LiniePoziomow(*dm_));
            QCOMPARE(w.lista()->count(), 0);
            QVERIFY(!w.przyciskOk()->isEnabled());
            w.reject();
            QCOMPARE(w.wynik(), -1);
        }
        // Inserted in the order 12, 2, so the sorting by number is visible. The name begins with a
        // number and contains the same comma that separates the fields: from the line "12, 7, x"
        // the picker must still return 12.
        exec(QStringLiteral("insert into ALARM_LEVELS (LEVEL_NUMBER, LEVEL_NAME, LEVEL_TIME) values (12, '7, x', 0)"));
        exec(QStringLiteral("insert into ALARM_LEVELS (LEVEL_NUMBER, LEVEL_NAME, LEVEL_TIME) values (2, 'b', 0)"));
        LevelPicker w(LiniePoziomow(*dm_));
        QCOMPARE(w.lista()->count(), 2);
        QCOMPARE(w.lista()->item(1)->text(), QStringLiteral("12, 7, x"));
        w.lista()->setCurrentRow(1);
        QVERIFY(w.przyciskOk()->isEnabled());
        w.przyciskOk()->click();
        QCOMPARE(w.wynik(), 12);

        IconPicker ikony;
        ikony.przycisk(9)->click();
        QCOMPARE(ikony.wynik(), 9);
        // Closing the icon window without a choice gives 0, unlike the level picker with its -1;
        // callers have to tell the two apart.
        IconPicker zamkniete;
        zamkniete.show();
        zamkniete.close();
        QCOMPARE(zamkniete.wynik(), 0);
        testshots::save(ikony, QStringLiteral("ctrl-icons"));
    }

    void screenshots()
    {
        addController(QStringLiteral("Komora wędzarnicza 1"), QStringLiteral("hls-500"));
        addController(QStringLiteral("Qvex przez LAN"), QStringLiteral("qvex700"), 1, 1);
        addController(QStringLiteral("Nieaktywny piec"), QStringLiteral("tks2100"), 0);
        ControllerListWindow okno(*dm_, *st_, context(100));
        okno.show();
        // A picture taken before the first painting could come out empty, hence the wait for the
        // window to be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(testshots::save(okno, QStringLiteral("ctrl-list")));
        // Switches the negation of the name column by a call instead of a double click. One of the
        // three names contains "qvex", so two rows remain.
        okno.panelFiltra()->przelaczZaprzeczenie(0);
        okno.filtr(0)->setText(QStringLiteral("qvex"));
        QCOMPARE(okno.model()->rowCount(), 2);
        QVERIFY(testshots::save(okno, QStringLiteral("ctrl-list-negated")));
        // Takes the filter off again before the current key is read further down, so the current
        // row comes from the full list.
        okno.WyczyscFiltr();

        {
            TSterownikUstawienia q = NowySterownik();
            q.CAPTION_LOGGER = QStringLiteral("Qvex 700 komora 2");
            q.DEVICETYPE = QStringLiteral("qvex700");
            q.COM = 3;
            q.BAUDRATE = 19200;
            q.ADDRESS485 = 12;
            q.ACTIVE_STATUS = 1;
            ControllerSettingsWindow rs(q, {});
            rs.show();
            QVERIFY(QTest::qWaitForWindowExposed(&rs));
            QVERIFY(testshots::save(rs, QStringLiteral("ctrl-settings-rs485")));
            rs.strony()->setCurrentWidget(rs.strona(Strona::Ch));
            QVERIFY(testshots::save(rs, QStringLiteral("ctrl-settings-qvex700-channels")));
        }
        TSterownikUstawienia r;
        st_->CzytajSterownik(okno.biezacyKlucz(), r, true);
        // Changes the record in memory only, to have the connection page pictured with LAN values;
        // nothing is saved back to the database.
        r.LAN_ACTIVE = 1;
        r.LAN_IP = QStringLiteral("192.168.1.40");
        r.NUMER_SERYJNY = 61234;
        ControllerSettingsWindow w(r, {});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(testshots::save(w, QStringLiteral("ctrl-settings-connection")));
        // Begins with index 1, as the window has just been pictured the way it opens. The upper
        // limit is taken from the window because the number of pages can differ between types.
        for (int i = 1; i < w.strony()->count(); ++i) {
            w.strony()->setCurrentIndex(i);
            QVERIFY(testshots::save(w, QStringLiteral("ctrl-settings-page%1").arg(i)));
        }
    }
};

// Supplies main() with an application object, which the widgets need. The .moc file included after
// it holds the generated code for the Q_OBJECT class, which is declared in this source and not in
// a header.
QTEST_MAIN(TestControllerWindows)
#include "tst_controller_windows.moc"
