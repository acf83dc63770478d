/*
 * Tests the windows of the VQ-02 tool with a fake converter or with no line at all. The first test
 * drives a search through Vq02Program, where FakeLink hands each request to FakeConverter and the
 * main window shows the result. The others exercise the progress window, the message boxes and the
 * self-closing message window on their own. Several effects arrive through the event loop, so the
 * tests process events before they look at the outcome.
 */
#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include "FakeConverter.h"
#include "FakeLink.h"
#include "common/prompt/ScriptedPrompt.h"
#include "configurators/Vq02MainModel.h"
#include "configurators/config_vq02/FormInfo.h"
#include "configurators/config_vq02/FormMain.h"
#include "configurators/config_vq02/SearchProgressWindow.h"
#include "configurators/config_vq02/Vq02Program.h"
#include "configurators/config_vq02/WidgetPrompts.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vq02;

class TestVq02Windows : public QObject {
    Q_OBJECT
private slots:
    void searchShowsConverterSettings()
    {
        FakeLink link;
        FakeConverter converter;
        converter.link = &link;
        link.responder = [&](const QByteArray& r) { return converter.answer(r); };
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02Program program(
            link, [] { return QStringList{"COM3"}; }, &prompts, &pauses);
        QVERIFY(!program.start({}));
        FormMain& window = program.mainWindow();
        QCOMPARE(window.windowTitle(), QStringLiteral("Configuration Tool for VQ-02   1.00"));
        window.show();
        QCOMPARE(window.pages()->currentIndex(), 0);
        // Without a port on the command line only the search is on offer at first. The simulator
        // tests start with /COM:3 and find the same button enabled.
        QVERIFY(!window.findChild<QPushButton*>("but_connect")->isEnabled());

        window.findChild<QPushButton*>("but_default")->click();
        QCoreApplication::processEvents();
        QCOMPARE(window.pages()->currentIndex(), 1);
        QCOMPARE(window.findChild<QLabel*>("infoValue5")->text(), QStringLiteral("5000 "));
        QCOMPARE(window.findChild<QLabel*>("infoValue0")->text(), QStringLiteral("1.10 (1029)"));
        QVERIFY(window.findChild<QPushButton*>("but_reset")->isEnabled());
        QVERIFY(prompts.shown.isEmpty());
        const QString picture = QDir::temp().filePath(QStringLiteral("vq02-main-fake.png"));
        QVERIFY(window.grab().save(picture));
    }

    void searchProgressWindow()
    {
        QWidget owner;
        int cancels = 0;
        SearchProgressWindow progress([&] { ++cancels; });
        progress.setOwner(&owner);
        progress.open("Searching...", 2, 7);
        // A QPointer turns null when the window is deleted, so the last check can tell a deleted
        // window from a hidden one without touching freed memory.
        QPointer<ui::TForm_ProcesInfo2> window = progress.window();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Searching..."));
        QCOMPARE(window->cancelButton()->text(), QStringLiteral("cancel"));
        // The order of the arguments changes halfway: the numbers come as overall 1, then item 3,
        // but the texts come as item first (baud rate), then overall (port).
        progress.update(1, 3, "Baud rate: 9600", "Comport: COM3");
        QCoreApplication::processEvents();
        QCOMPARE(window->overallBar()->value(), 1);
        QCOMPARE(window->itemBar()->value(), 3);
        QCOMPARE(window->itemLabel()->text(), QStringLiteral("Baud rate: 9600"));
        QCOMPARE(window->overallLabel()->text(), QStringLiteral("Comport: COM3"));
        // Cancel only asks; the window stays until the search closes it.
        window->cancelButton()->click();
        window->cancelButton()->click();
        // The clicks only queue the callback, so the count is still 0 here. Once events are
        // processed both arrive, which makes 2: a second click is not merged with the first, and
        // the callback must cope with being called again.
        QCOMPARE(cancels, 0);
        QCoreApplication::processEvents();
        QCOMPARE(cancels, 2);
        QVERIFY(window->isVisible());
        progress.close();
        QCoreApplication::processEvents();
        // processEvents() does not carry out a pending deleteLater(), so the deferred deletions
        // are sent explicitly. Either outcome is accepted below, a deleted window or a hidden one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull() || !window->isVisible());
    }

    void boxesGoThroughTheSharedPrompt()
    {
        ui::ScriptedPrompt scripted;
        // Routes the boxes to the scripted prompt for the rest of this function, so no real dialog
        // waits for an answer. One scripted Yes serves exactly one question.
        ui::ScopedPrompt guard(scripted);
        WidgetPrompts boxes;
        boxes.errorBox("Device not responding");
        boxes.warningBox("No comports found!");
        boxes.informationBox("Settings sent.");
        scripted.answerQuestion(true);
        QVERIFY(boxes.questionBox("Are You sure?"));
        QVERIFY(!boxes.questionBox("Are You sure?"));  // unscripted: closed, No
        const QList<ui::ScriptedPrompt::Call>& calls = scripted.calls();
        QCOMPARE(calls.size(), 5);
        QCOMPARE(calls[0].caption, QStringLiteral("Error"));
        QCOMPARE(calls[0].icon, ui::MessageIcon::Error);
        QCOMPARE(calls[1].caption, QStringLiteral("Warning"));
        QCOMPARE(calls[2].caption, QStringLiteral("Information"));
        QCOMPARE(calls[3].caption, QStringLiteral("Question"));
        QCOMPARE(calls[3].text, QStringLiteral("Are You sure?"));
    }

    void messageWindowClosesOnItsTimer()
    {
        FormInfo info(nullptr);
        info.pokazOkno(QColor(255, 0, 0), "Device disconnected !", 50);
        QVERIFY(info.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!info.isVisible(), helpers::testLimitMs());
        // Ten seconds is far longer than the check takes, so the window being hidden right after
        // the click must come from the click and not from the timer. It also shows that a window
        // closed by its timer can be opened again.
        info.pokazOkno(QColor(0, 0, 255), "x", 10000);
        QTest::mouseClick(&info, Qt::LeftButton);
        QVERIFY(!info.isVisible());
    }
};

QTEST_MAIN(TestVq02Windows)
#include "tst_vq02_windows.moc"
