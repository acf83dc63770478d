// The FTP connections' list and editor over an embedded database, with the scripted
// prompt; the table checked with isql-fb.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "common/prompt/ScriptedPrompt.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/config/ftp/TFormFtp.h"
#include "vyx/config/ftp/TFormFtpLista.h"
#include "vyx/core/db/Tdm1.h"

using namespace vyx;

namespace {

// Does nothing unless VYX_SCREENSHOT_DIR is set. Events are processed between show and grab so
// that the window is laid out and painted; the window is hidden again afterwards, so a caller that
// needs it visible must show it itself.
void screenshot(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    w.hide();
}

}  // namespace

class TestFtpWindows : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed first and the database is gone before its temporary
    // folder is removed.
    std::unique_ptr<Tdm1> dm_;
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> promptInUse_;

    // The rows of FTP as isql-fb lists them: "name|days" per row.
    QStringList isqlRows()
    {
        // isql-fb reads the database apart from dm_, so it lists committed rows only; a save left
        // in an open transaction would not show here.
        const dbtest::ToolResult r = dbtest::isql(
            dm_->config().databaseName,
            QStringLiteral("set list on; select FTP_SESSION_NAME || '|' || FTP_KEEP_DATA_DAYS as R from FTP order by "
                           "FTP_ID;\n"));
        // With "set list on" each value comes on its own line after its column name, so the alias
        // R marks the lines to keep: "R   Bravo|0" gives "Bravo|0".
        QStringList rows;
        for (const QString& line : r.output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("R ")))
                rows << line.mid(2).trimmed();
        return rows;
    }
    // An editor that types the name and confirms.
    static std::function<bool(bool, TPolaczenieFtp&)> wpisz(const QString& nazwa)
    {
        return [nazwa](bool, TPolaczenieFtp& p) {
            p.FTP_SESSION_NAME = nazwa;
            p.FTP_PASSWORD = QStringLiteral("haslo");
            return true;
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        promptInUse_ = std::make_unique<ui::ScopedPrompt>(prompt_);
    }
    void cleanupTestCase()
    {
        promptInUse_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }

    void addEditDelete()
    {
        TFormFtpLista okno(*dm_);
        okno.odswiez(0);
        QCOMPARE(okno.model()->rowCount(), 0);

        // The first connection asks for a restart, the second does not.
        prompt_.clear();
        // The function takes the place of the editor window, so the click returns at once and does
        // not wait for a user.
        okno.edytor = wpisz(QStringLiteral("Bravo"));
        okno.przycisk(QStringLiteral("BitBtnNowy"))->click();
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls().first().caption, QStringLiteral("Предупреждение"));
        QCOMPARE(prompt_.calls().first().text, QStringLiteral("Po dodaniu pozycji uruchom ponownie program!"));
        prompt_.clear();
        okno.edytor = wpisz(QStringLiteral("Alfa"));
        QTest::keyClick(okno.grid(), Qt::Key_Insert);
        QVERIFY(prompt_.calls().isEmpty());
        QCOMPARE(okno.model()->rowCount(), 2);
        QCOMPARE(okno.model()->item(okno.grid()->currentIndex().row(), 0)->text(), QStringLiteral("Alfa"));
        // Ordered by FTP_ID, so Bravo stays first although Alfa sorts before it. The days are 0
        // because wpisz leaves that field alone.
        QCOMPARE(isqlRows(), (QStringList{"Bravo|0", "Alfa|0"}));
        screenshot(okno, QStringLiteral("ftp_list"));

        // An edit (Enter) keeps the days to keep data.
        db::Query dni(dm_->IBTransactionSet, {"update FTP set FTP_KEEP_DATA_DAYS = 9"});
        // Written past the window, with no odswiez after it: an edit that wrote back the days the
        // list had loaded would turn the 9 into 0.
        QVERIFY(dm_->WykonajZapis(dni));
        // Refusing a new connection makes the test fail if Enter opens the editor for adding,
        // since the rows would then stay unchanged.
        okno.edytor = [](bool nowe, TPolaczenieFtp& p) {
            if (nowe)
                return false;
            p.FTP_HOST = QStringLiteral("ftp.example.org");
            p.FTP_SESSION_NAME += QStringLiteral("2");
            return true;
        };
        QTest::keyClick(okno.grid(), Qt::Key_Return);
        QCOMPARE(isqlRows(), (QStringList{"Bravo|9", "Alfa2|9"}));

        // Delete asks; No keeps the row, Yes removes it.
        prompt_.clear();
        // The answer must be set before the click, which runs the question to its end before it
        // returns.
        prompt_.answerQuestion(false);
        okno.przycisk(QStringLiteral("BitBtnUsun"))->click();
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls().first().caption, QStringLiteral("Подтверждение"));
        QCOMPARE(prompt_.calls().first().text, QStringLiteral("Usunąć pozycję?"));
        QCOMPARE(isqlRows().size(), 2);
        prompt_.answerQuestion(true);
        okno.przycisk(QStringLiteral("BitBtnUsun"))->click();
        QCOMPARE(isqlRows(), QStringList{"Bravo|9"});
        QCOMPARE(okno.model()->rowCount(), 1);
        // No row is selected by the test here: after a delete the remaining row must already be
        // the current one.
        prompt_.answerQuestion(true);
        okno.przycisk(QStringLiteral("BitBtnUsun"))->click();
        QCOMPARE(okno.model()->rowCount(), 0);
        prompt_.clear();
        // With the list empty both buttons must return without a question or a warning.
        okno.przycisk(QStringLiteral("BitBtnUsun"))->click();
        okno.przycisk(QStringLiteral("BitBtnEdytuj"))->click();
        QVERIFY(prompt_.calls().isEmpty());
    }

    void editorCutsTextsAndRefusesLongPasswords()
    {
        TFormFtp okno;
        okno.wypelnij({});
        screenshot(okno, QStringLiteral("ftp_editor"));
        QCOMPARE(okno.haslo()->echoMode(), QLineEdit::Password);
        // Over-long texts are cut when read, not refused: 120 letters give 100 for the name, 60
        // give 50 for the host.
        okno.nazwa()->setText(QString(120, QLatin1Char('n')));
        QCOMPARE(okno.odczytaj({}).FTP_SESSION_NAME.size(), 100);
        okno.serwer()->setText(QString(60, QLatin1Char('s')));
        QCOMPARE(okno.odczytaj({}).FTP_HOST.size(), 50);

        TPolaczenieFtp stare;
        // The days come from the connection passed to odczytaj, so the 5 survives an edit.
        stare.FTP_KEEP_DATA_DAYS = 5;
        QCOMPARE(okno.odczytaj(stare).FTP_KEEP_DATA_DAYS, 5);

        prompt_.clear();
        // The limit is 49 characters: 50 brings one message and leaves the window open, 49 closes
        // it as accepted. open() is used because exec() would block the test.
        okno.haslo()->setText(QString(50, QLatin1Char('p')));
        okno.open();
        okno.ok()->click();
        QVERIFY(okno.isVisible());
        QCOMPARE(prompt_.calls().size(), 1);
        okno.haslo()->setText(QString(49, QLatin1Char('p')));
        okno.ok()->click();
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestFtpWindows)
#include "tst_ftp_windows.moc"
