/*
 * Drives the commands of the process list window as a user would and checks what they leave in a
 * Firebird database, through isql-fb or a transaction separate from the command's. One database
 * serves the whole class, but init() refills the processes and samples before each test, so a test
 * may delete or change them. Questions and messages go to a scripted prompt installed for the
 * whole run, while the remarks and identifier dialogs are answered by whileModal() from a timer
 * during the blocking command. The user's rights come from a callback that a test sets where the
 * level matters.
 */
#include <functional>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "common/prompt/ScriptedPrompt.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "tests/vyx/core/background/WaitViews.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/history/ProcessListStore.h"
#include "vyx/core/store/ProcessBlobs.h"
#include "vyx/history/ProcessListCommands.h"
#include "vyx/history/TFormEditId.h"
#include "vyx/history/TFormProcesyLista.h"
#include "vyx/history/TFormUwagi.h"

using namespace vyx;

namespace {

// Runs `act` and, once the modal dialog of type T shows, `answer` on it.
template <typename T>
bool whileModal(const std::function<void()>& act, const std::function<void(T*)>& answer)
{
    // The command in `act` blocks in the dialog's own event loop, and that loop still delivers
    // this timer, so `answer` runs in the middle of `act`. It has to close the dialog, or `act`
    // never returns. The result is false when no such dialog came up; callers check it, as the
    // tests inside `answer` would then not have run.
    bool seen = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()); d && d->isVisible() && !seen) {
            // Set before `answer` is called: handling the dialog can run events and bring the
            // timer round again while the dialog is still the active one, and it must be answered
            // once only.
            seen = true;
            answer(d);
        }
    });
    watch.start();
    act();
    watch.stop();
    return seen;
}

// Empty when the variable is not set, which the callers take as a sign to save no pictures.
QString shots()
{
    return qEnvironmentVariable("PROCESS_LIST_SHOTS");
}

}  // namespace

// The process list's commands on a seeded database: delete, completeness, text export,
// remarks and approval, the identifier editor; checked against isql-fb.
class TestProcessListCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    // Declared before promptInUse_, which refers to it, so that the installed prompt is taken away
    // before the object behind it is destroyed.
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> promptInUse_;

    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }

    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QString error;
        if (!db::runWrite(q, &error))
            QFAIL(qPrintable(error));
    }
    // One value of isql-fb ("set list on": "NAME value").
    QString isqlValue(const QString& sql)
    {
        // In list mode isql-fb prints the column name, blanks and the value. Cutting at the first
        // blank turns "COUNT 3" into "3"; output with no blank gives an empty string. A failed run
        // returns its text after "error: ", so the comparison shows the cause.
        const auto r = dbtest::isql(dbPath(), QStringLiteral("set list on;\n") + sql + ";\n");
        const QString out = r.output.trimmed();
        const int blank = out.indexOf(QRegularExpression(QStringLiteral("\\s")));
        return r.exitCode != 0 ? QStringLiteral("error: ") + out : blank < 0 ? QString() : out.mid(blank).trimmed();
    }
    // One value read on a connection of its own ("<null>" for NULL).
    QString value(const QString& sql)
    {
        // A new transaction for each call sees what a command has committed just before. One kept
        // open across commands could go on reading the older state.
        db::Transaction t(dm_->IBDatabaseVyx);
        db::Query q(t, QStringList{sql});
        q.open();
        // A query without rows reads as "<null>" as well, while an empty text stays an empty
        // string. A test can thus tell NULL from empty, but not NULL from a missing row.
        const QVariant v = q.isEmpty() ? QVariant() : q.field(0);
        q.close();
        t.commit();
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    // The list window open on the process (the list reads every process).
    void openOn(ProcessList& lista, TFormProcesyLista& okno, int idProces)
    {
        // Can be called again within a test: it reopens the query and moves to another process.
        // Its checks leave only this helper when they fail, and the test itself goes on.
        QVERIFY(lista.otworz());
        okno.show();
        for (int row = 0; row < lista.IBQueryMain.recordCount(); ++row)
            if (lista.IBQueryMain.model().value(row, 0).toInt() == idProces)
                okno.grid()->selectRow(row);
        // If the id is not in the list no row is selected by the loop, and the current record is
        // some other process. This check reports that at once.
        QCOMPARE(lista.IBQueryMain.field(0).toInt(), idProces);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Fixes the locale for the whole run, so that dates and times in texts do not depend on
        // the machine's settings.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        // The window keeps its settings file in the program folder; here that is the temporary
        // one.
        processSettings().setProgramFolder(dir_.path());
        dm_ = currentSchemaModule(dbPath());
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        const QString logger = "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values (:ID, :C, :T)";
        // Four device types, because the identifier editor opens a different page for tks026,
        // tks2100 and kon-vq. The hls-500 carries the processes for most of the other tests.
        exec(logger, {1, "Komora 1", "hls-500"});
        exec(logger, {2, "Komora 2", "tks026"});
        exec(logger, {3, "Komora 3", "tks2100"});
        exec(logger, {4, "Komora 4", "kon-vq"});
        // loginOperatora() finds this row by operator number 7, and the login in it ends the
        // approval line in remarksAndApproval().
        exec("insert into USER_VYX (LOGIN_VYX, USER_NAME, USER_RIGHTS, ID_OPERATOR) values ('jkowal', 'Jan', 100, 7)");
        promptInUse_ = std::make_unique<ui::ScopedPrompt>(prompt_);
    }
    // The prompt goes first, then the database connection. dm_ is null if initTestCase() stopped
    // before creating it, hence the test.
    void cleanupTestCase()
    {
        promptInUse_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }
    // Runs before each test and before each data row, so the rows "yes" and "no" of one test both
    // start from the same five processes.
    void init()
    {
        // Forgets the calls recorded so far. Tests compare the number of calls exactly and would
        // otherwise count those of the test before.
        prompt_.clear();
        exec("delete from PROCES_DATA_026");
        exec("delete from PROCES_MAIN");
        const QString proces = "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, END_DT, PROGRAM_NR, "
                               "ID1, ID2, ZATWIERDZONY) values (:ID, :L, :S, :E, 3, :ID1, :ID2, 0)";
        const QDateTime t0(QDate(2026, 3, 1), QTime(8, 0));
        // Three processes start without an end: 10, 12 and 13. Of these 10 and 13 have samples
        // from which an end can be taken and 12 has none, while 11 and 14 are finished already.
        exec(proces, {10, 1, t0, QVariant(), "A-1", "P7"});
        exec(proces, {11, 1, t0.addDays(1), t0.addDays(1).addSecs(3600), "", ""});
        exec(proces, {12, 2, t0.addDays(2), QVariant(), "", ""});  // no samples
        exec(proces, {13, 3, t0.addDays(3), QVariant(), "12345678", ""});
        exec(proces, {14, 4, t0.addDays(4), t0.addDays(4).addSecs(60), "K1", ""});
        const QString probka = "insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT) values (:A, :B, :C)";
        // The samples of process 10 lie at 08:10, 08:20 and 08:30, so the last one is the end the
        // completeness command has to find.
        for (int i = 0; i < 3; ++i)
            exec(probka, {100 + i, 10, t0.addSecs(600 * (i + 1))});
        // Process 11 ended at 09:00 and this sample is from 10:00. Because the two differ, a test
        // can notice if an end that is already set were replaced by the last sample.
        exec(probka, {110, 11, t0.addDays(1).addSecs(7200)});
        exec(probka, {111, 13, t0.addDays(3).addSecs(900)});
    }

    void deleteAsksAndRemoves_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes removes the process and its samples") << true;
        QTest::newRow("No removes nothing") << false;
    }
    void deleteAsksAndRemoves()
    {
        QFETCH(bool, yes);
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.poziomUprawnien = [] { return 100; };
        openOn(lista, okno, 10);
        // The answer is laid down before the click, since the prompt replies from inside the
        // command and nothing else could answer it.
        prompt_.answerQuestion(yes);
        okno.Bit_UsunClick();
        QCOMPARE(prompt_.calls().value(0).caption, QString("Подтверждение"));
        QCOMPARE(prompt_.calls().value(0).text, QString("Удалить ли выбранный процесс: 10"));
        // Read by isql-fb, a separate program, so the delete must have been committed and not
        // merely be visible to the window's own connection.
        QCOMPARE(isqlValue("select count(*) from PROCES_MAIN where ID_PROCES = 10"), QString(yes ? "0" : "1"));
        QCOMPARE(isqlValue("select count(*) from PROCES_DATA_026 where ID_PROCES = 10"), QString(yes ? "0" : "3"));
        if (yes) {
            // Two calls: the question and the message that the process is gone. After a "no" only
            // the question is recorded.
            QCOMPARE(prompt_.calls().size(), 2);
            QCOMPARE(prompt_.calls()[1].caption, QString("примечания"));
            QCOMPARE(prompt_.calls()[1].text, QString("Процесс был удален"));
            // The refresh looks for the deleted id and ends on the last row.
            QCOMPARE(lista.IBQueryMain.recNo(), lista.IBQueryMain.recordCount() - 1);
        } else {
            QCOMPARE(prompt_.calls().size(), 1);
        }
    }

    void f10ShowsDeleteOnlyToAdministrator_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("administrator") << 100;
        QTest::newRow("technologist") << 99;
    }
    // The delete button is hidden until F10 is pressed in the grid, and only a level of 100 or
    // more brings it up. The Down key hides it again. Level 99 tests the limit from just below.
    void f10ShowsDeleteOnlyToAdministrator()
    {
        QFETCH(int, level);
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.poziomUprawnien = [level] { return level; };
        openOn(lista, okno, 10);
        QVERIFY(okno.przyciskUsun()->isHidden());
        QTest::keyClick(okno.grid(), Qt::Key_F10);
        QCOMPARE(!okno.przyciskUsun()->isHidden(), level >= 100);
        QTest::keyClick(okno.grid(), Qt::Key_Down);
        QVERIFY(okno.przyciskUsun()->isHidden());
        // Hidden again whenever the window is shown.
        QTest::keyClick(okno.grid(), Qt::Key_F10);
        okno.hide();
        okno.show();
        QVERIFY(okno.przyciskUsun()->isHidden());
    }

    // One test takes the command through its three cases: an open process with samples gets the
    // time of its last sample, a finished one keeps its end, and one without samples stays open.
    void completenessOfOneProcess()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        openOn(lista, okno, 10);
        okno.WeryfikujKompletnoscProcesu();
        // Both sides come through value() and so in the same text form. The comparison needs no
        // fixed time; for process 10 it is 08:30.
        QCOMPARE(value("select END_DT from PROCES_MAIN where ID_PROCES = 10"),
                 value("select max(SAMPLE_DT) from PROCES_DATA_026 where ID_PROCES = 10"));
        QCOMPARE(lista.IBQueryMain.field(0).toInt(), 10);  // refreshed on the same process
        QVERIFY(!lista.IBQueryMain.field("END_DT").isNull());
        // Set already: untouched; no samples: stays empty.
        const QString before = value("select END_DT from PROCES_MAIN where ID_PROCES = 11");
        openOn(lista, okno, 11);
        okno.WeryfikujKompletnoscProcesu();
        QCOMPARE(value("select END_DT from PROCES_MAIN where ID_PROCES = 11"), before);
        openOn(lista, okno, 12);
        // The latest of no samples is NULL, so there is no end to write and the process must stay
        // open.
        okno.WeryfikujKompletnoscProcesu();
        QCOMPARE(value("select END_DT from PROCES_MAIN where ID_PROCES = 12"), QString("<null>"));
    }

    void completenessOfTheList()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        openOn(lista, okno, 11);
        const QString before = value("select END_DT from PROCES_MAIN where ID_PROCES = 11");
        okno.WeryfikujKompletnoscListy();
        // Before the command 10, 12 and 13 have no end. 10 and 13 receive theirs although the
        // current row is process 11, since the command works on the whole list.
        QCOMPARE(value("select count(*) from PROCES_MAIN where END_DT is null"), QString("1"));  // 12, no samples
        QCOMPARE(value("select END_DT from PROCES_MAIN where ID_PROCES = 13"),
                 value("select max(SAMPLE_DT) from PROCES_DATA_026 where ID_PROCES = 13"));
        QCOMPARE(value("select END_DT from PROCES_MAIN where ID_PROCES = 11"), before);
        QVERIFY(prompt_.calls().isEmpty());
    }

    // Only the processes of the list: a list of process 10 leaves 13 unfinished.
    void completenessOfAFilteredList()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        // Set before the list is opened, and openOn() keeps it. The command has to take its
        // processes from the list's query and not from the whole table.
        lista.IBQueryMain.setSql(zapytanieJednegoProcesu(10));
        openOn(lista, okno, 10);
        okno.WeryfikujKompletnoscListy();
        QCOMPARE(value("select END_DT from PROCES_MAIN where ID_PROCES = 10"),
                 value("select max(SAMPLE_DT) from PROCES_DATA_026 where ID_PROCES = 10"));
        QCOMPARE(value("select END_DT from PROCES_MAIN where ID_PROCES = 13"), QString("<null>"));
        QVERIFY(prompt_.calls().isEmpty());
    }

    // The delete and the completeness of the list held on the list's worker and cancelled in
    // the wait: nothing written, nothing said.
    void cancelledCommandsWriteNothing()
    {
        testing::WaitViews views;
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.poziomUprawnien = [] { return 100; };
        openOn(lista, okno, 10);
        // Keeps the list's worker occupied, so the command cannot start and its wait view comes
        // up. views then cancels it as soon as it shows. Made after openOn(), which leaves the
        // worker free while the list is being opened.
        auto busy = std::make_unique<testing::BusyWorker>(lista.watek());
        views.cancelWhenShown = true;
        // The question is answered with yes, so it is the cancelled wait and not the answer that
        // must keep the process.
        prompt_.answerQuestion(true);
        okno.Bit_UsunClick();
        QVERIFY(views.shown > 0);
        QCOMPARE(prompt_.calls().size(), 1);  // the question alone
        QCOMPARE(isqlValue("select count(*) from PROCES_MAIN where ID_PROCES = 10"), QString("1"));
        QCOMPARE(isqlValue("select count(*) from PROCES_DATA_026 where ID_PROCES = 10"), QString("3"));

        // The worker is released while the list is opened again and then held anew for the second
        // command. The counter of wait views starts from zero, so that the check after it counts
        // the second wait alone.
        busy.reset();
        views.cancelWhenShown = false;
        openOn(lista, okno, 10);
        busy = std::make_unique<testing::BusyWorker>(lista.watek());
        views.cancelWhenShown = true;
        views.shown = 0;
        okno.WeryfikujKompletnoscListy();
        QVERIFY(views.shown > 0);
        // Still the three open processes 10, 12 and 13. The completeness command would have left
        // only process 12.
        QCOMPARE(value("select count(*) from PROCES_MAIN where END_DT is null"), QString("3"));
        QCOMPARE(prompt_.calls().size(), 1);
        busy.reset();
    }

    // The export read back by Python's csv module: TAB-separated Windows-1251, the hidden
    // columns in the header, one line per row.
    void textExportKeepsHiddenColumns()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        openOn(lista, okno, 10);
        // Counts the hidden columns first: without one, the export could not show that hidden
        // columns are kept, and the test would prove nothing.
        int hidden = 0;
        for (int c = 0; c < okno.grid()->model()->columnCount(); ++c)
            hidden += okno.grid()->isColumnHidden(c) ? 1 : 0;
        QVERIFY(hidden > 0);  // "Program" and "Licznik wody" have width 0
        const QString plik = dir_.filePath("lista.csv");
        QVERIFY(okno.EksportujSiatke(plik));
        QCOMPARE(lista.IBQueryMain.recNo(), lista.IBQueryMain.recordCount() - 1);  // the last row current
        // The script prints four lines: the number of rows, the header joined with '|', the first
        // cell of the first data row, and the number of CR LF pairs in the raw file. The checks
        // below read them in that order.
        const helpers::HelperRun py = helpers::runPython(
            {"-c",
             "import csv,sys\n"
             "rows=list(csv.reader(open(sys.argv[1],encoding='cp1251',newline=''),delimiter='\\t'))\n"
             "print(len(rows)); print('|'.join(rows[0])); print(rows[1][0])\n"
             "print(open(sys.argv[1],'rb').read().count(b'\\r\\n'))",
             plik});
        QVERIFY2(py.ok, qPrintable(py.failure));
        const QStringList out = QString::fromUtf8(py.output).split('\n');
        QCOMPARE(out.value(0).toInt(), 1 + lista.IBQueryMain.recordCount());
        const QStringList header = out.value(1).split('|');
        // The TAB after the last title makes the csv module see one more, empty field, hence the +
        // 1.
        QCOMPARE(header.size(), okno.grid()->model()->columnCount() + 1);  // each title followed by a TAB
        QVERIFY(header.contains("Program"));
        QVERIFY(header.contains("Licznik wody"));
        QVERIFY(header.contains(QString("Начало процесса")));
        // Process 10 has the earliest start and so comes first in the list; column 0 is its id.
        QCOMPARE(out.value(2), QString("10"));
        // As many CR LF pairs as lines, so the last line ends with one too and no bare line break
        // slips in between.
        QCOMPARE(out.value(3).toInt(), 1 + lista.IBQueryMain.recordCount());
    }

    // Takes process 10 through the whole life of an approval: remark and approve, save unchanged,
    // withdraw, and edit but cancel. Each step builds on what the one before has stored, so their
    // order matters.
    void remarksAndApproval()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.poziomUprawnien = [] { return 100; };
        // The window asks this function for the login to put into the approval line; it is looked
        // up for operator 7 from the seed.
        okno.zalogowany = [this] { return loginOperatora(*dm_, 7); };
        openOn(lista, okno, 10);
        // No remarks; approving adds one line ending with the login.
        QVERIFY(whileModal<TFormUwagi>([&] { okno.sb_uwagaClick(); },
                                       [](TFormUwagi* d) {
                                           // The dialog opens with the stored state: no text yet,
                                           // and "no" chosen because init() stores 0 in
                                           // ZATWIERDZONY.
                                           QVERIFY(d->memo()->toPlainText().isEmpty());
                                           QVERIFY(d->nie()->isChecked());
                                           QVERIFY(d->tak()->isEnabled());
                                           d->memo()->setPlainText(QStringLiteral("Партия в норме"));
                                           d->tak()->setChecked(true);
                                           if (!shots().isEmpty())
                                               d->grab().save(QDir(shots()).filePath("remarks.png"));
                                           // OK closes the dialog and thereby lets the blocked
                                           // sb_uwagaClick() go on to save. The database is read
                                           // only after that.
                                           d->ok()->click();
                                       }));
        QCOMPARE(value("select ZATWIERDZONY from PROCES_MAIN where ID_PROCES = 10"), QString("1"));
        // Reads the stored bytes afresh at each call, so later steps see what the dialog has just
        // saved. tekstUwag() turns them into text.
        const auto remarks = [&] { return ProcessBlobs(*dm_).CzytajUwagi(10); };
        QStringList lines = tekstUwag(remarks()).split("\r\n");
        // The user's own line and the line added for the approval.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString("Партия в норме"));
        QVERIFY2(lines[1].endsWith(" : Процесс принято : jkowal"), qPrintable(lines[1]));
        // Stored as Windows-1251 with CR LF.
        const QByteArray stored = remarks();
        QVERIFY(stored.contains("\r\n"));
        QVERIFY(stored.startsWith(QByteArray("\xcf\xe0\xf0\xf2\xe8\xff")));  // "Партия" in Windows-1251
        QCOMPARE(lista.IBQueryMain.field(0).toInt(), 10);

        // Saving again without a change adds nothing.
        QVERIFY(whileModal<TFormUwagi>([&] { okno.sb_uwagaClick(); },
                                       [](TFormUwagi* d) {
                                           // The dialog shows the approval stored in the step
                                           // before. A line is added only when this choice
                                           // changes, so OK alone leaves the text at two lines.
                                           QVERIFY(d->tak()->isChecked());
                                           d->ok()->click();
                                       }));
        QCOMPARE(tekstUwag(remarks()).split("\r\n").size(), 2);

        // Withdrawing adds the other line.
        QVERIFY(whileModal<TFormUwagi>([&] { okno.sb_uwagaClick(); },
                                       [](TFormUwagi* d) {
                                           d->nie()->setChecked(true);
                                           d->ok()->click();
                                       }));
        lines = tekstUwag(remarks()).split("\r\n");
        // The approval line stays and the withdrawal is put after it: remark, approval,
        // withdrawal. The text keeps the whole course of decisions.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[2].endsWith(" : Процесс не принимаются  : jkowal"), qPrintable(lines[2]));
        QCOMPARE(value("select ZATWIERDZONY from PROCES_MAIN where ID_PROCES = 10"), QString("0"));

        // Cancel after editing changes nothing.
        const QByteArray before = remarks();
        QVERIFY(whileModal<TFormUwagi>([&] { okno.sb_uwagaClick(); },
                                       [](TFormUwagi* d) {
                                           d->memo()->setPlainText("x");
                                           d->tak()->setChecked(true);
                                           // Both the text and the choice were changed before the
                                           // dialog is dismissed, so the two comparisons below
                                           // show that neither gets through.
                                           d->reject();
                                       }));
        // Compares the raw bytes and not the decoded text, so a rewrite with other line ends or
        // another encoding would be noticed as well.
        QCOMPARE(remarks(), before);
        QCOMPARE(value("select ZATWIERDZONY from PROCES_MAIN where ID_PROCES = 10"), QString("0"));
    }

    void noRemarksStoresEmptyText()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.poziomUprawnien = [] { return 0; };  // nobody logged in
        openOn(lista, okno, 11);
        // Without a login both approval choices are disabled, but remarks can still be written and
        // OK still saves.
        QVERIFY(whileModal<TFormUwagi>([&] { okno.sb_uwagaClick(); },
                                       [](TFormUwagi* d) {
                                           // The approval names who gave it: not without a login.
                                           QVERIFY(!d->tak()->isEnabled());
                                           QVERIFY(!d->nie()->isEnabled());
                                           QVERIFY(d->memo()->isEnabled());
                                           d->ok()->click();
                                       }));
        // Length 0 and not "<null>": OK with an empty memo stores an empty text. A field that was
        // never written would read as NULL here.
        QCOMPARE(value("select octet_length(REMARKS) from PROCES_MAIN where ID_PROCES = 11"), QString("0"));
        QCOMPARE(value("select ZATWIERDZONY from PROCES_MAIN where ID_PROCES = 11"), QString("0"));
    }

    void approvalLine()
    {
        const QDateTime t(QDate(2026, 3, 5), QTime(14, 7, 9));
        const QLocale pl(QLocale::Polish, QLocale::Poland);
        // The expected date and time are formatted by the same QLocale as the line itself, so the
        // test does not depend on how a Qt release writes Polish dates.
        const QString dzien = pl.toString(t.date(), QLocale::ShortFormat);
        QCOMPARE(liniaZatwierdzenia(t, true, "jkowal", pl),
                 dzien + " " + pl.toString(t.time(), QLocale::LongFormat) + " : Процесс принято : jkowal");
        // An empty login leaves nothing after the last colon and blank. The two blanks before that
        // colon are part of the stored wording and are compared as they stand.
        QVERIFY(liniaZatwierdzenia(t, false, "", pl).endsWith(" : Процесс не принимаются  : "));
    }

    void identifierEditor_data()
    {
        QTest::addColumn<int>("process");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("okEnabled");
        // The process decides the device and so the page: 12 runs on the tks026, 13 on the tks2100
        // and 14 on the kon-vq, as seeded in init().
        QTest::newRow("tks026: nothing to edit") << 12 << 0 << false;
        QTest::newRow("tks2100: eight digits") << 13 << 2 << true;
        QTest::newRow("kon-vq: twelve") << 14 << 1 << true;
    }
    void identifierEditor()
    {
        QFETCH(int, process);
        QFETCH(int, page);
        QFETCH(bool, okEnabled);
        // Fills two identifiers before the list is opened. On the page with twelve fields they
        // must appear in the editor; on the others ID2 shows afterwards whether the editor touched
        // a value it does not offer.
        exec("update PROCES_MAIN set ID2 = 'drugi', ID12 = 'ostatni' where ID_PROCES = :ID", {process});
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.poziomUprawnien = [] { return 100; };
        openOn(lista, okno, process);
        QVERIFY(okno.akcja("editIdentyfication")->isEnabled());
        QVERIFY(whileModal<TFormEditId>([&] { okno.akcja("editIdentyfication")->trigger(); },
                                        [&](TFormEditId* d) {
                                            QCOMPARE(d->strona(), page);
                                            QCOMPARE(d->ok()->isEnabled(), okEnabled);
                                            if (page == 2) {
                                                QLineEdit* e = d->poleKodu();
                                                QCOMPARE(e->text(), QString("12345678"));
                                                e->clear();
                                                // Typed key by key, so that the field's own filter
                                                // applies. Letters and the dash are dropped, leaving
                                                // 9876543210, and the field is full after eight
                                                // digits: 98765432.
                                                QTest::keyClicks(e, "9a8b7-6543210");
                                                QCOMPARE(e->text(), QString("98765432"));
                                            } else if (page == 1) {
                                                QCOMPARE(d->pole(2)->text(), QString("drugi"));
                                                QCOMPARE(d->pole(12)->text(), QString("ostatni"));
                                                d->pole(2)->clear();
                                                // Of 130 typed characters the field takes 128, and
                                                // the label beside it follows with the current
                                                // length.
                                                QTest::keyClicks(d->pole(2), QString(130, QChar('x')));
                                                QCOMPARE(d->pole(2)->text().size(), 128);
                                                QCOMPARE(d->dlugosc(2)->text(), QString("(128)"));
                                                d->pole(12)->setText("nowy");
                                            }
                                            if (!shots().isEmpty())
                                                d->grab().save(QDir(shots()).filePath(
                                                    QStringLiteral("identifiers-%1.png").arg(page)));
                                            // A click on a disabled button does nothing, and the
                                            // dialog would stay open and block the test. Where OK
                                            // is disabled the dialog is therefore dismissed.
                                            if (okEnabled)
                                                d->ok()->click();
                                            else
                                                d->reject();
                                        }));
        const auto id = [&](int n) {
            return value(QStringLiteral("select ID%1 from PROCES_MAIN where ID_PROCES = %2").arg(n).arg(process));
        };
        if (page == 2) {
            QCOMPARE(id(1), QString("98765432"));
            QCOMPARE(id(2), QString("drugi"));  // only ID1 is stored
        } else if (page == 1) {
            QCOMPARE(id(2), QString(128, QChar('x')));
            QCOMPARE(id(12), QString("nowy"));
            // ID1 was shown but not edited, so saving the page must write it back unchanged.
            QCOMPARE(id(1), QString("K1"));
        } else {
            QCOMPARE(id(2), QString("drugi"));
        }
        // The list may have been reread after the editor closed; the process that was edited must
        // still be the current one.
        QCOMPARE(lista.IBQueryMain.field(0).toInt(), process);
    }

    void editorNeedsAdministrator()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        // One below the administrator's 100. Two of the actions below are closed to this level,
        // while the completeness check and the remarks stay open to it.
        okno.poziomUprawnien = [] { return 99; };
        openOn(lista, okno, 14);
        QVERIFY(!okno.akcja("editIdentyfication")->isEnabled());
        QVERIFY(!okno.akcja("Ustawwaciwociokna1")->isEnabled());
        QVERIFY(okno.akcja("Weryfikacjakompletnociprocesu1")->isEnabled());
        QVERIFY(okno.akcja("Uwagi1")->isEnabled());
    }

    void f0ButtonShownForAdministratorWithPasteurisation_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("paster");
        QTest::addColumn<bool>("shown");
        QTest::newRow("administrator, option on") << 100 << true << true;
        QTest::newRow("administrator, option off") << 100 << false << false;
        QTest::newRow("technologist, option on") << 99 << true << false;
    }
    void f0ButtonShownForAdministratorWithPasteurisation()
    {
        QFETCH(int, level);
        QFETCH(bool, paster);
        QFETCH(bool, shown);
        ProcessList lista(*dm_);
        // Set before the window is built, as is the option in normal use of these tests; the level
        // is set before openOn() shows the window.
        lista.jestPaster = paster;
        TFormProcesyLista okno(lista);
        int forced = 0;
        // Stands in for the calculation and notes the process it was asked for. Returning true
        // reports success, which the window answers with the message "OK".
        okno.przeliczF0Wymuszone = [&](int id, QString*) {
            forced = id;
            return true;
        };
        okno.poziomUprawnien = [level] { return level; };
        openOn(lista, okno, 10);
        auto* b = okno.findChild<QToolButton*>("Button1");
        QCOMPARE(!b->isHidden(), shown);
        // Only a visible button is clicked. The click must pass on the id of the current process,
        // not its row number.
        if (shown) {
            b->click();
            QCOMPARE(forced, 10);
            QCOMPARE(prompt_.calls().value(0).text, QString("OK"));
        }
    }

    // The list with its commands, for a look (PROCESS_LIST_SHOTS names a folder).
    void screenshot()
    {
        // Without the variable the test is reported as skipped and not as passed, because it only
        // makes pictures and checks little else.
        if (shots().isEmpty())
            QSKIP("PROCESS_LIST_SHOTS not set");
        ProcessList lista(*dm_);
        lista.jestPaster = true;
        TFormProcesyLista okno(lista);
        okno.przeliczF0Wymuszone = [](int, QString*) { return true; };
        okno.poziomUprawnien = [] { return 100; };
        okno.resize(1100, 600);
        openOn(lista, okno, 10);
        // Brings up the delete button, hidden until then, so that the picture shows the full row
        // of commands.
        QTest::keyClick(okno.grid(), Qt::Key_F10);
        QVERIFY(okno.grab().save(QDir(shots()).filePath("list.png")));
        // Lays the panel over the grid with a margin of 40 pixels on each side. raise() puts it in
        // front, since it would otherwise be covered by widgets above it in the stacking order.
        okno.panelgen()->setGeometry(okno.grid()->geometry().adjusted(40, 40, -40, -40));
        okno.panelgen()->show();
        okno.panelgen()->raise();
        QVERIFY(okno.grab().save(QDir(shots()).filePath("list-report.png")));
    }
};

// Provides main() with a QApplication, which the dialogs and the modal loop need, and runs the
// slots in the order they are declared.
QTEST_MAIN(TestProcessListCommands)
#include "tst_processlistcommands.moc"
