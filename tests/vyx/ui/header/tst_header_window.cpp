// The printout header window and its stored texts over an embedded database (blob
// lengths checked with isql-fb), and the service programs window.

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "common/prompt/ScriptedPrompt.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/store/PrintoutTexts.h"
#include "vyx/ui/header/TForm1.h"
#include "vyx/ui/service/ServiceTools.h"
#include "vyx/ui/service/TfProgramySerwisowe.h"

using namespace vyx;

namespace {

// Saves a picture of the window when VYX_SCREENSHOT_DIR is set and otherwise does nothing, so a
// normal run never shows the window through this helper.
void screenshot(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Showing the window and handling the pending events lets the layout settle before the grab.
    // It is hidden again so that it does not stay in front of later tests.
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    w.hide();
}

}  // namespace

// The tests share one database and run in the order they are declared, and some need what an
// earlier one left. The first read must meet an empty MY_BLOB; storedTextsReadBack then stores
// position 1, which refusedWriteChangesNothing expects to find unchanged.
class TestHeaderWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed before the folder with the database file is removed.
    std::unique_ptr<Tdm1> dm_;

    // "ID_BLOB=length" of each MY_BLOB row, as isql-fb reads them.
    QStringList blobLengths()
    {
        // The tool reads over its own connection, so it sees committed data and not what the
        // program still holds in a transaction. A null blob is reported as -1, which keeps it
        // apart from an empty one, reported as 0.
        const dbtest::ToolResult r = dbtest::isql(
            dm_->config().databaseName,
            QStringLiteral("set list on; select trim(ID_BLOB) || '=' || coalesce(octet_length(MY_BLOB), -1) as R from "
                           "MY_BLOB order by ID_BLOB;\n"));
        QStringList rows;
        // In list mode each value stands on its own line after its column name, here R. Cutting
        // two characters and trimming turns "R    HEADER=0" into "HEADER=0"; other lines of the
        // output are skipped.
        for (const QString& line : r.output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("R ")))
                rows << line.mid(2).trimmed();
        return rows;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
    }
    void cleanupTestCase()
    {
        // The pointer is null when initTestCase stopped before the database was opened.
        if (dm_)
            dm_->DataModuleDestroy();
    }

    // Text that is no number counts as 0, and 1 and 3 are taken as they are. The values above the
    // range, 4 and 9, fall back to 2 and not to the nearest position, 3.
    void storedPosition_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("position");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("text") << QStringLiteral("abc") << 0;
        QTest::newRow("one") << QStringLiteral("1") << 1;
        QTest::newRow("three") << QStringLiteral("3") << 3;
        QTest::newRow("four") << QStringLiteral("4") << 2;
        QTest::newRow("nine") << QStringLiteral("9") << 2;
    }
    void storedPosition()
    {
        QFETCH(QString, stored);
        QFETCH(int, position);
        QCOMPARE(PozycjaKanaluWykresu(stored), position);
    }

    // Without pasteurisation there are three buttons with ids 0 to 2, so position 3 ends on 2; the
    // fourth button lets it stay 3. With -1 no button is checked, and checkedId() reports that as
    // -1 too.
    void radioGroup_data()
    {
        QTest::addColumn<bool>("paster");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("checked");
        QTest::newRow("3 without pasteurisation") << false << 3 << 2;
        QTest::newRow("3 with pasteurisation") << true << 3 << 3;
        QTest::newRow("0") << false << 0 << 0;
        QTest::newRow("negative") << true << -1 << -1;
    }
    void radioGroup()
    {
        QFETCH(bool, paster);
        QFETCH(int, position);
        QFETCH(int, checked);
        TForm1 okno(paster);
        QCOMPARE(okno.kanal()->buttons().size(), paster ? 4 : 3);
        TNaglowekStopka t;
        t.pozycjaKanalu = position;
        okno.wypelnij(t);
        QCOMPARE(okno.kanal()->checkedId(), checked);
        // Reading back gives the button that is checked, not the position passed in: 3 in a window
        // of three buttons comes back as 2.
        QCOMPARE(okno.odczytaj().pozycjaKanalu, checked);
        // Texts not given keep the design texts.
        QCOMPARE(okno.stopka()->toPlainText(), QStringLiteral("KONIEC WYDRUKU"));
        if (paster)
            screenshot(okno, QStringLiteral("header_editor"));
    }

    void emptyDatabaseOpensEmptyBoxesAndCancelWritesNothing()
    {
        QCOMPARE(blobLengths(), QStringList());
        // The first read is not free of side effects: it finds no rows and leaves three empty ones
        // behind, as the lengths before and after show.
        TNaglowekStopka t = CzytajNaglowekStopke(*dm_);
        QCOMPARE(blobLengths(), (QStringList{"FOOTER=0", "FOOTER_CHART=0", "HEADER=0"}));
        // Set before the dialog opens, because EdytujNaglowekStopke does not return until it is
        // closed. The timer fires inside the dialog's own event loop, where the window is the
        // active modal widget.
        QTimer::singleShot(0, [] {
            auto* w = qobject_cast<TForm1*>(QApplication::activeModalWidget());
            QVERIFY(w);
            QVERIFY(w->naglowek()->toPlainText().isEmpty());
            QVERIFY(w->stopka()->toPlainText().isEmpty());
            QVERIFY(w->stopkaWykresu()->toPlainText().isEmpty());
            // A change is made before cancelling, so that the unchanged lengths below prove it was
            // dropped and not that there was nothing to write.
            w->naglowek()->setPlainText(QStringLiteral("Zmienione"));
            w->anuluj()->click();
        });
        QVERIFY(!EdytujNaglowekStopke(t, false));
        QCOMPARE(blobLengths(), (QStringList{"FOOTER=0", "FOOTER_CHART=0", "HEADER=0"}));
    }

    void storedTextsReadBack()
    {
        // Goes the whole way round: stored texts into a window, edits, the window's state into the
        // database, and from there into a second window. That one has never seen the edits, so
        // what it shows can come from the database alone.
        TForm1 okno(false);
        okno.wypelnij(CzytajNaglowekStopke(*dm_));
        okno.naglowek()->setHtml(QStringLiteral("<b>Zakład Mięsny</b><br>ul. Polna 1"));
        okno.stopka()->setPlainText(QStringLiteral("Koniec tabeli"));
        okno.kanal()->button(1)->setChecked(true);
        QString blad;
        QVERIFY(ZapiszNaglowekStopke(*dm_, okno.odczytaj(), &blad));
        const TNaglowekStopka t = CzytajNaglowekStopke(*dm_);
        QCOMPARE(t.pozycjaKanalu, 1);
        TForm1 drugie(false);
        drugie.wypelnij(t);
        QCOMPARE(drugie.naglowek()->toPlainText(), QStringLiteral("Zakład Mięsny\nul. Polna 1"));
        // Plain text would compare equal even if the formatting were lost. Qt writes bold as a
        // font-weight style, so finding it shows that the header was stored as rich text.
        QVERIFY(drugie.naglowek()->toHtml().contains(QLatin1String("font-weight")));
        QCOMPARE(drugie.stopka()->toPlainText(), QStringLiteral("Koniec tabeli"));
        QVERIFY(drugie.stopkaWykresu()->toPlainText().isEmpty());
    }

    // A blob write refused by the database leaves every text and the position as stored.
    void refusedWriteChangesNothing()
    {
        TNaglowekStopka t = CzytajNaglowekStopke(*dm_);
        const QStringList before = blobLengths();
        // The exception has to exist before the trigger whose body names it, so the two are
        // separate statements run in this order.
        db::Query exception(dm_->IBTransactionSet, {"create exception E_NO_FOOTER 'no footer'"});
        db::Query trigger(dm_->IBTransactionSet,
                          {"create trigger NO_FOOTER for MY_BLOB before update as begin",
                           "if (new.ID_BLOB = 'FOOTER') then exception E_NO_FOOTER; end"});
        // The trigger body is PSQL and must reach the database as written, without a search for
        // parameters.
        trigger.setParamCheck(false);
        QVERIFY(dm_->WykonajZapis(exception));
        QVERIFY(dm_->WykonajZapis(trigger));
        // All three values differ from what a successful save would leave alone: if the header or
        // the position were kept although the footer is refused, the lengths or the position 1
        // checked below would give it away.
        t.naglowek = QByteArray(500, 'x');
        t.stopka = QByteArray(10, 'y');
        t.pozycjaKanalu = 0;
        QString blad;
        QVERIFY(!ZapiszNaglowekStopke(*dm_, t, &blad));
        QVERIFY(blad.contains(QLatin1String("no footer")));
        QCOMPARE(blobLengths(), before);
        QCOMPARE(CzytajNaglowekStopke(*dm_).pozycjaKanalu, 1);
        // Later writes of the footer would be refused as well if the trigger stayed.
        db::Query drop(dm_->IBTransactionSet, {"drop trigger NO_FOOTER"});
        QVERIFY(dm_->WykonajZapis(drop));
    }

    void olderPlainTextShownAsText()
    {
        TForm1 okno(false);
        TNaglowekStopka t;
        // Read as HTML, <A&B> would be swallowed as a tag and the line break would turn into a
        // space. Both must survive.
        t.naglowek = QByteArray("Firma <A&B>\nMiasto");
        okno.wypelnij(t);
        QCOMPARE(okno.naglowek()->toPlainText(), QStringLiteral("Firma <A&B>\nMiasto"));
    }

    // Each tool button starts its program, without arguments, when the file is there and
    // says nothing; a missing file, or one that does not start, is named in a warning.
    void serviceToolStarted_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("program");
        // One data row per entry of the tool table, so a tool added there is tested without a
        // change here.
        for (const NarzedzieSerwisowe& n : narzedziaSerwisowe())
            QTest::newRow(n.przycisk) << QString::fromLatin1(n.przycisk) << QString::fromUtf8(n.program);
    }
    // Takes one tool through three states in the same folder: file absent, present without the
    // right to execute, and executable. The prompt is cleared between them, so each count covers
    // one click.
    void serviceToolStarted()
    {
        QFETCH(QString, button);
        QFETCH(QString, program);
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(program);
        TfProgramySerwisowe okno(folder.path());

        // Not installed: the file looked for is named.
        okno.przycisk(button)->click();
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls().first().caption, QStringLiteral("Предупреждение"));
        QCOMPARE(prompt.calls().first().text, QStringLiteral("Программа не установлена: файл не найден:\n") + file);

        // There but not executable: it does not start, and the file is named.
        const QString log = folder.filePath(QStringLiteral("tool.log"));
        // The program may be given with a subfolder, which has to exist before the stub can be
        // created in it.
        QVERIFY(QDir(folder.path()).mkpath(QFileInfo(program).path()));
        QFile stub(file);
        QVERIFY(stub.open(QIODevice::WriteOnly));
        // The stub logs its own name and its number of arguments. It appends, so a program started
        // twice would leave two lines and fail the comparison below.
        stub.write(QStringLiteral("#!/bin/sh\necho \"$(basename \"$0\") $#\" >> '%1'\n").arg(log).toUtf8());
        stub.close();
        prompt.clear();
        okno.przycisk(button)->click();
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls().first().text, QStringLiteral("Программа не запустилась:\n") + file);

        // Installed: started, nothing shown.
        stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        prompt.clear();
        okno.przycisk(button)->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), helpers::testLimitMs());
        // The shell creates the log before echo has written to it, so the file's existence does
        // not yet mean that its line is there.
        QTest::qWait(200);
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), QFileInfo(program).fileName() + QStringLiteral(" 0\n"));
        QVERIFY(prompt.calls().isEmpty());
    }

    void serviceProgramsWindow()
    {
        TfProgramySerwisowe okno(dir_.path());
        QCOMPARE(okno.windowTitle(), QStringLiteral("Инструменты настройки"));
        const QStringList captions{"HLS-2000, HLS-2010", "TKS 2100", "Qvex 500", "Qvex 1000"};
        // Button names start at BitBtn2, so caption 0 belongs to BitBtn2 and caption 3 to BitBtn5.
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(okno.przycisk(QStringLiteral("BitBtn%1").arg(i + 2))->text(), captions[i]);
        screenshot(okno, QStringLiteral("service_programs"));
    }
};

QTEST_MAIN(TestHeaderWindow)
#include "tst_header_window.moc"
