/*
 * Runs the vendor-style message boxes and the RTF help viewer for real, with a QApplication and
 * modal dialogs, and checks return codes, captions and text. The calls under test block until
 * their dialog closes, so whatever ends the dialog has to be queued on the event loop beforehand.
 * The plain RTF converter is checked directly, without a dialog.
 */
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "common/prompt/Prompt.h"
#include "setup/app/Tfpodgladhelpa.h"
#include "setup/app/RtfText.h"
#include "setup/app/SetupWidgetPrompt.h"

using namespace setup;

namespace {

// Clicks the button with `text` of the modal dialog once it is open, and
// notes the dialog's caption.
void clickWhenOpen(const QString& text, QString* caption = nullptr)
{
    // A zero timer queued before the blocking call fires inside the dialog's own event loop, when
    // the modal window exists. `caption` is written from there, so it must outlive that call.
    QTimer::singleShot(0, [text, caption] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        if (caption)
            *caption = modal->windowTitle();
        for (auto* button : modal->findChildren<QPushButton*>())
            if (button->text() == text)
                button->click();
    });
}

}  // namespace

class TestSetupLinkUi : public QObject {
    Q_OBJECT

private slots:
    void promptAnswers();
    void helpViewer();
    void rtfText();
};

void TestSetupLinkUi::promptAnswers()
{
    SetupWidgetPrompt prompt;
    ui::ScopedPrompt installed(prompt);
    QString caption = "unset";
    clickWhenOpen("Tak", &caption);
    QCOMPARE(PytanieWlasne("Reset device?"), 6);
    QVERIFY(caption.isEmpty());
    clickWhenOpen("Nie");
    QCOMPARE(PytanieWlasne("Reset device?"), 7);
    // Closing the box without choosing a button counts as "Nie", so the answer is 7 again.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    QCOMPARE(PytanieWlasne("Reset device?"), 7);
    caption = "unset";
    clickWhenOpen("OK", &caption);
    PokazKomunikat("No communication");  // returns once OK is pressed
    // Captioned by its kind, never left to show the program's internal name.
    QCOMPARE(caption, QStringLiteral("Komunikat"));
}

void TestSetupLinkUi::helpViewer()
{
    QCOMPARE(helpCaption(7), QStringLiteral("F07"));
    QCOMPARE(helpCaption(123), QStringLiteral("F123"));

    bool opened = false;
    // A missing help file must leave the hook uncalled, as no viewer is shown.
    PokazPomocFunkcji(7, "/nonexistent/help.rtf", [&](Tfpodgladhelpa&) { opened = true; });
    QVERIFY(!opened);

    QTemporaryDir dir;
    QFile file(dir.filePath("F07.rtf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Pomoc\\par Druga}");
    file.close();
    QString caption, text;
    PokazPomocFunkcji(7, file.fileName(), [&](Tfpodgladhelpa& viewer) {
        caption = viewer.windowTitle();
        text = viewer.view()->toPlainText();
        QVERIFY(viewer.view()->isReadOnly());
        // Queued rather than called at once, so that it ends the viewer's event loop and lets
        // PokazPomocFunkcji return.
        QTimer::singleShot(0, &viewer, &QDialog::accept);
    });
    QCOMPARE(caption, QStringLiteral("F07"));
    QCOMPARE(text, QStringLiteral("Pomoc\nDruga"));
}

void TestSetupLinkUi::rtfText()
{
    const QByteArray rtf
        = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
          "{\\*\\generator Writer;}\\pard\\f0\\fs20 \\'a3\\'f3d\\'9f\\par\r\n"
          "A\\tab B \\{x\\} \\\\ \\u8364?\\line end}";
    QCOMPARE(rtfToPlainText(rtf), QStringLiteral("Łódź\nA\tB {x} \\ €\nend"));
}

QTEST_MAIN(TestSetupLinkUi)
#include "tst_setuplinkui.moc"
