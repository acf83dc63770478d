/*
 * Drives the diagnostics window by clicking its buttons and then looks at the window state, the
 * recorded prompts and the files on disk. Each test or data row starts in a new folder with its
 * own small database file, and an export object with a fixed clock and a fake program launcher, so
 * no external tool runs and archive names are predictable. Message boxes and the folder chooser go
 * to a scripted prompt, which supplies answers and records calls. The tests adjust the export
 * object before giving it to the window.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/prompt/ScriptedPrompt.h"
#include "vyx/core/diagnostics/DiagnosticExport.h"
#include "vyx/ui/diagnostics/TFInfoDaneDiagn.h"
#include "vyx/ui/diagnostics/TFdanediag.h"

using namespace vyx;

namespace {

// Month, day and time parts are all single digits, which makes the two date styles visible:
// archive names use 2026_3_4_5_6_7 without padding, the export folder uses 2026_03_04.
const QDateTime kTeraz(QDate(2026, 3, 4), QTime(5, 6, 7));

// Creates the parent folders first, which is also how a test's own folder comes into being.
void zapisz(const QString& sciezka, const QByteArray& tresc)
{
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    if (f.open(QIODevice::WriteOnly))
        f.write(tresc);
}

// Lists plain files only, sorted by name. A folder that does not exist gives an empty list, so the
// result can also show that nothing was written.
QStringList pliki(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}  // namespace

// The diagnostics window: the buttons, the folder chooser, the errors and the
// instruction window.
class TestDiagnosticsWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString folder_;
    ui::ScriptedPrompt prompt_;
    // Keeps the scripted prompt installed from initTestCase on. It is declared after prompt_ and
    // therefore destroyed before it.
    std::unique_ptr<ui::ScopedPrompt> promptInUse_;

    // Builds an export that is complete enough to upload: settings are read from the test folder,
    // then the server and recipient are filled in. The launcher reports success without starting
    // anything; tests that need a failure or a count replace it in their own copy.
    DiagnosticExport eksport() const
    {
        DiagnosticExport e(folder_, QStringLiteral("vyx3.gdb"), QStringLiteral("3.66"));
        e.ustawienia = CzytajUstawieniaDiagnostyki(folder_);
        e.ustawienia.serwer = QStringLiteral("smtp.maker.test");
        e.ustawienia.adresSerwisu = QStringLiteral("service@maker.test");
        e.zegar = [] { return kTeraz; };
        e.uruchom = [](const QString&, const QStringList&, const QString&) { return true; };
        return e;
    }

    // Saves a picture of the window only when DIAGNOSTICS_SHOTS names a folder. That folder must
    // already exist, because saving does not create it and the check would fail.
    static void shot(QWidget& w, const QString& name)
    {
        if (const QString shots = qEnvironmentVariable("DIAGNOSTICS_SHOTS"); !shots.isEmpty()) {
            w.show();
            w.adjustSize();
            QVERIFY(w.grab().save(QDir(shots).filePath(name)));
        }
    }

private slots:
    void initTestCase() { promptInUse_ = std::make_unique<ui::ScopedPrompt>(prompt_); }
    void init()
    {
        // Runs before every data row, so rows get p1, p2, p3 and so on, and files left by one
        // cannot satisfy the checks of another. Clearing the prompt restarts its call count at
        // zero.
        static int n = 0;
        folder_ = dir_.filePath(QStringLiteral("p%1").arg(++n));
        zapisz(QDir(folder_).filePath(QStringLiteral("vyx3.gdb")), "database");
        prompt_.clear();
    }

    void windowTexts()
    {
        DiagnosticExport e = eksport();
        TFdanediag w(e);
        QCOMPARE(w.windowTitle(), QStringLiteral("Создание диагностических данных"));
        QCOMPARE(w.ButtonDoPliku->text(), QStringLiteral("Отправить в файл"));
        // Exactly one label, so the findChild below cannot pick a different one.
        QVERIFY(w.findChildren<QLabel*>().size() == 1);
        QCOMPARE(w.findChild<QLabel*>()->text(), QStringLiteral("Наименование фирмы"));
        shot(w, QStringLiteral("diagnostics-window.png"));
    }

    void eitherButtonHidesBoth_data()
    {
        QTest::addColumn<bool>("wyslij");
        QTest::addColumn<QString>("wybrany");  // the folder chooser's answer
        QTest::addColumn<bool>("zrobione");
        QTest::newRow("upload") << true << QString() << true;
        QTest::newRow("to a folder") << false << QStringLiteral("stick") << true;
        // An empty answer from the chooser stands for cancelling it.
        QTest::newRow("chooser cancelled") << false << QString() << false;
    }
    void eitherButtonHidesBoth()
    {
        QFETCH(bool, wyslij);
        QFETCH(QString, wybrany);
        QFETCH(bool, zrobione);
        // Puts the target next to the test folder, not inside it, under a name of its own: for a
        // folder ending in p3 it is stickp3.
        const QString stick = wybrany.isEmpty() ? QString() : dir_.filePath(wybrany + folder_.right(2));
        if (!stick.isEmpty())
            QDir().mkpath(stick);
        // Only the folder export asks for a folder. The upload must not prompt at all, which the
        // call count at the end confirms.
        if (!wyslij)
            prompt_.answerPicker(stick);
        DiagnosticExport e = eksport();
        TFdanediag w(e);
        // A marker that is no path, so a call with an empty folder can be told from no call.
        // Replacing the callback also lets the test capture the folder.
        QString instrukcja = QStringLiteral("<none>");
        w.pokazInstrukcje = [&](const QString& f) { instrukcja = f; };
        w.show();
        w.EditFirma->setText(QStringLiteral("Firma"));
        (wyslij ? w.ButtonWyslij : w.ButtonDoPliku)->click();
        // isHidden looks at the button's own state. A check with isVisible would prove nothing
        // here, as it is false for any child of a closed window.
        QVERIFY(w.ButtonWyslij->isHidden());
        QVERIFY(w.ButtonDoPliku->isHidden());
        // A finished export closes the window as accepted. After a cancelled chooser it stays
        // open, still with both buttons hidden.
        QCOMPARE(w.isVisible(), !zrobione);
        QCOMPARE(w.result(), zrobione ? int(QDialog::Accepted) : int(QDialog::Rejected));
        const QDir p(folder_);
        if (wyslij) {
            QCOMPARE(pliki(p.filePath(QStringLiteral("TRANSMIT/SEND"))),
                     QStringList{QStringLiteral("2026_3_4_5_6_7VER3.66.zip")});
        } else if (zrobione) {
            // The archive goes into a dated subfolder of the chosen one, and the instruction must
            // name that subfolder.
            const QString cel = QDir(stick).filePath(QStringLiteral("2026_03_04"));
            QCOMPARE(instrukcja, cel);
            QCOMPARE(pliki(cel), QStringList{QStringLiteral("2026_3_4_5_6_7PACK.zip")});
        } else {
            QCOMPARE(instrukcja, QStringLiteral("<none>"));
            // Cancelling must leave no temporary files behind.
            QVERIFY(pliki(p.filePath(QStringLiteral("WORKDIR/TMPFILES"))).isEmpty());
        }
        QVERIFY(prompt_.calls().size() == (wyslij ? 0 : 1));
    }

    void failuresAreShownAndTheWindowStays_data()
    {
        QTest::addColumn<QString>("przypadek");
        QTest::newRow("unwritable WORKDIR") << "workdir";
        QTest::newRow("upload tool does not start") << "tool";
    }
    void failuresAreShownAndTheWindowStays()
    {
        QFETCH(QString, przypadek);
        // A plain file named WORKDIR blocks the creation of a folder with that name. Unlike
        // removed permissions, this also works for a user who may write everywhere.
        if (przypadek == QLatin1String("workdir"))
            zapisz(QDir(folder_).filePath(QStringLiteral("WORKDIR")), "a file");
        DiagnosticExport e = eksport();
        if (przypadek == QLatin1String("tool"))
            e.uruchom = [](const QString&, const QStringList&, const QString&) { return false; };
        TFdanediag w(e);
        w.show();
        w.ButtonWyslij->click();
        QVERIFY(w.isVisible());
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].kind, ui::ScriptedPrompt::Kind::Message);
        QCOMPARE(prompt_.calls()[0].icon, ui::MessageIcon::Error);
        QVERIFY(!QDir(folder_).exists(QStringLiteral("EMAIL_SENDER")));
        // Packing comes before the launch, so when the tool does not start the finished archive
        // remains in TRANSMIT/SEND. With WORKDIR blocked no archive gets that far, whether or not
        // the folder exists.
        if (przypadek == QLatin1String("tool"))
            QCOMPARE(pliki(QDir(folder_).filePath(QStringLiteral("TRANSMIT/SEND"))).size(), 1);
        else
            QVERIFY(!QDir(folder_).exists(QStringLiteral("TRANSMIT/SEND"))
                    || pliki(QDir(folder_).filePath(QStringLiteral("TRANSMIT/SEND"))).isEmpty());
    }

    // The upload without the mail server or the recipient of its notice: refused with the
    // missing key named, before anything is packed; the buttons stay for the folder export.
    void uploadRefusedWithoutServerOrRecipient_data()
    {
        QTest::addColumn<QString>("serwer");
        QTest::addColumn<QString>("adresat");
        QTest::addColumn<QString>("brak");
        QTest::newRow("no server") << ""
                                   << "service@maker.test"
                                   << "Serwer";
        // A recipient made of a single blank counts as missing.
        QTest::newRow("no recipient") << "smtp.maker.test"
                                      << " "
                                      << "AdresSerwisu";
        // With both missing only the server is named, so one message appears and not two.
        QTest::newRow("neither") << ""
                                 << ""
                                 << "Serwer";
    }
    void uploadRefusedWithoutServerOrRecipient()
    {
        QFETCH(QString, serwer);
        QFETCH(QString, adresat);
        QFETCH(QString, brak);
        DiagnosticExport e = eksport();
        e.ustawienia.serwer = serwer;
        e.ustawienia.adresSerwisu = adresat;
        int starty = 0;
        // The comma expression counts the start and still reports success; the count must stay at
        // zero.
        e.uruchom = [&](const QString&, const QStringList&, const QString&) { return ++starty, true; };
        TFdanediag w(e);
        w.show();
        w.ButtonWyslij->click();
        QVERIFY(w.isVisible());
        QVERIFY(!w.ButtonWyslij->isHidden());
        QVERIFY(!w.ButtonDoPliku->isHidden());
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].icon, ui::MessageIcon::Error);
        QCOMPARE(prompt_.calls()[0].text,
                 QStringLiteral("Диагностические данные не отправлены: в файле vyx3.ini не задан параметр %1 "
                                "(раздел [Diagnostyka]).")
                     .arg(brak));
        QCOMPARE(starty, 0);
        // None of the working folders may appear, not even empty. The folder name doubles as the
        // failure message.
        for (const char* f : {"WORKDIR", "TRANSMIT", "EMAIL_SENDER"})
            QVERIFY2(!QDir(folder_).exists(QLatin1String(f)), f);
    }

    void instructionWindow()
    {
        TFInfoDaneDiagn w;
        // The text is built from the folder alone, so no export is needed. The folder appears in
        // step 1, and lines are separated by a carriage return and a line feed.
        w.UstawTekstInstrukcji(QStringLiteral("/media/stick/2026_03_04"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(w.tekst(),
                 QStringLiteral("Wysłanie danych diagnostycznych:\r\n1. Przenieś katalog /media/stick/2026_03_04 za "
                                "pomocą np. PENDIVEa na komputer posiadający dostęp do sieci\r\n2. Na komputerze "
                                "docelowym uruchomić Dorvino.exe który znajduje się w przeniesionym katalogu"));
        shot(w, QStringLiteral("diagnostics-instruction.png"));
    }
};

// The test class is declared in this source file, so its moc output has to be included below it.
QTEST_MAIN(TestDiagnosticsWindow)
#include "tst_diagnostics_window.moc"
