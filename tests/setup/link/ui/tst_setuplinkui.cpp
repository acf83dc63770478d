/*
 * Drives the setup tool's dialogs, progress window and help viewer as a user would, and checks
 * texts, layout and answers. Modal calls block in their own event loop, so each click or close is
 * queued with a zero timer beforehand and runs once that loop turns. The dialogs are tested first
 * as plain objects, then through WidgetSetupPrompt, which returns 6 for yes and 7 for no. The RTF
 * converter is tested directly and also through the text the help viewer shows.
 */
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "setup/link/ui/HelpViewer.h"
#include "setup/link/ui/RtfText.h"
#include "setup/link/ui/SetupDialogs.h"
#include "setup/link/ui/SetupProgressWindow.h"
#include "setup/link/ui/WidgetSetupPrompt.h"

using namespace setuplink;

namespace {

// Clicks the button with `text` of the modal dialog once it is open.
void clickWhenOpen(const QString& text)
{
    // Call this before the blocking call, since the timer can fire only once an event loop runs.
    // The text is captured by value because the caller's string may be gone by then.
    QTimer::singleShot(0, [text] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        for (auto* button : modal->findChildren<QPushButton*>())
            if (button->text() == text)
                button->click();
    });
}

}  // namespace

class TestSetupLinkUi : public QObject {
    Q_OBJECT

private slots:
    void messageBoxLayout_data();
    void messageBoxLayout();
    void yesNoBox();
    void promptAnswers();
    void progressWindow();
    void helpViewer();
    void rtfText();
};

void TestSetupLinkUi::messageBoxLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "x";
    QTest::newRow("long") << "Controller must be in STOP mode, a long line of text for the box";
}

void TestSetupLinkUi::messageBoxLayout()
{
    QFETCH(QString, text);
    TMymessageDlg dlg(text);
    QVERIFY(dlg.windowTitle().isEmpty());
    QVERIFY(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    const QLabel* label = dlg.label();
    const QPushButton* ok = dlg.okButton();
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // The wider of the two parts decides: a label of 100 and a button of 75 give max(120, 85) =
    // 120, while a label of 6 gives 85.
    QCOMPARE(dlg.width(), qMax(label->width() + 20, ok->width() + 10));
    QCOMPARE(dlg.height(), label->height() + ok->height() + 30);
    QCOMPARE(ok->geometry().bottom() + 1, dlg.height() - 5);
    // Doubling avoids fractions, and an odd remainder leaves 1: a button of 75 in a width of 120
    // sits at 22, and 44 + 75 - 120 = -1.
    QVERIFY(qAbs(ok->x() * 2 + ok->width() - dlg.width()) <= 1);
    QVERIFY(qAbs(label->x() * 2 + label->width() - dlg.width()) <= 1);
    QCOMPARE(label->y(), (dlg.height() - ok->y()) / 2);
}

void TestSetupLinkUi::yesNoBox()
{
    TFMyMessageDLG polish("Pytanie?", BuildKind::SetupQvex500);
    QCOMPARE(polish.yesButton()->text(), QStringLiteral("Tak"));
    QCOMPARE(polish.noButton()->text(), QStringLiteral("Nie"));
    // The answer is no until Yes is clicked, so a box dismissed without a choice counts as a
    // refusal.
    QCOMPARE(polish.answer(), 7);
    QVERIFY(polish.windowTitle().isEmpty());
    polish.yesButton()->click();
    QCOMPARE(polish.answer(), 6);

    TFMyMessageDLG english("Reset device?", BuildKind::SetupHLS);
    QCOMPARE(english.yesButton()->text(), QStringLiteral("Yes"));
    QCOMPARE(english.noButton()->text(), QStringLiteral("No"));
    QCOMPARE(english.noButton()->x(), english.yesButton()->x() + english.yesButton()->width() + 5);
    QCOMPARE(english.yesButton()->geometry().bottom() + 1, english.height() - 5);
    english.noButton()->click();
    QCOMPARE(english.answer(), 7);
}

void TestSetupLinkUi::promptAnswers()
{
    WidgetSetupPrompt prompt(BuildKind::SetupHLS);
    clickWhenOpen("Yes");
    QCOMPARE(prompt.PytanieWlasne("Reset device?"), 6);
    clickWhenOpen("No");
    QCOMPARE(prompt.PytanieWlasne("Reset device?"), 7);
    // Closes the box without pressing a button, which must give the same answer as No.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    QCOMPARE(prompt.PytanieWlasne("Reset device?"), 7);
    clickWhenOpen("OK");
    prompt.PokazKomunikat("No communication");  // returns once OK is pressed
}

void TestSetupLinkUi::progressWindow()
{
    TpasekPostepu progress(BuildKind::SetupQvex500);
    QCOMPARE(progress.cancelButton()->text(), QStringLiteral("Anuluj"));
    QVERIFY(!progress.isVisible());
    progress.PokazPostep(3, 10, "Odczyt data flash  3/10");
    QVERIFY(progress.isVisible());
    QCOMPARE(progress.gauge()->maximum(), 10);
    QCOMPARE(progress.gauge()->value(), 3);
    QCOMPARE(progress.label()->text(), QStringLiteral("Odczyt data flash  3/10"));
    QVERIFY(!progress.cancelRequested());
    progress.cancelButton()->click();
    QVERIFY(progress.cancelRequested());
    progress.PokazPostep(4, 10, "x");
    QVERIFY(progress.cancelRequested());  // stays set until the next operation clears it
    progress.clearCancel();
    QVERIFY(!progress.cancelRequested());
    progress.hidePostep();
    QVERIFY(!progress.isVisible());
    QCOMPARE(TpasekPostepu(BuildKind::SetupHLS).cancelButton()->text(), QStringLiteral("Cancel"));

    TFKomunikat note;
    // The state is static and follows visibility: constructing the window is not enough to set it.
    QVERIFY(!TFKomunikat::shown());
    note.show();
    QVERIFY(TFKomunikat::shown());
    note.close();
    QVERIFY(!TFKomunikat::shown());
}

void TestSetupLinkUi::helpViewer()
{
    QCOMPARE(helpCaption(7), QStringLiteral("F07"));
    QCOMPARE(helpCaption(123), QStringLiteral("F123"));

    bool opened = false;
    // With no file to show, the call returns without opening a viewer, so the callback never runs.
    PokazPomocFunkcji(7, "/nonexistent/help.rtf", [&](Tfpodgladhelpa&) { opened = true; });
    QVERIFY(!opened);

    QTemporaryDir dir;
    QFile file(dir.filePath("F07.rtf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Pomoc\\par Druga}");
    file.close();
    QString caption, text;
    // The callback runs before the viewer's modal loop, so the queued accept ends that loop.
    // Caption and text are copied out for the checks after the call.
    PokazPomocFunkcji(7, file.fileName(), [&](Tfpodgladhelpa& viewer) {
        caption = viewer.windowTitle();
        text = viewer.view()->toPlainText();
        QVERIFY(viewer.view()->isReadOnly());
        QTimer::singleShot(0, &viewer, &QDialog::accept);
    });
    QCOMPARE(caption, QStringLiteral("F07"));
    QCOMPARE(text, QStringLiteral("Pomoc\nDruga"));
}

void TestSetupLinkUi::rtfText()
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
        "{\\*\\generator Writer;}\\pard\\f0\\fs20 \\'a3\\'f3d\\'9f\\par\r\n"
        "A\\tab B \\{x\\} \\\\ \\u8364?\\line end}";
    QCOMPARE(rtfToPlainText(rtf), QStringLiteral("Łódź\nA\tB {x} \\ €\nend"));
}

QTEST_MAIN(TestSetupLinkUi)
#include "tst_setuplinkui.moc"
