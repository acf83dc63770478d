#include <QtTest>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QThread>

#include "common/prompt/Prompt.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/NobodyToAnswer.h"
#include "common/ui/WidgetPrompt.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace ui;

namespace {

// A main window that counts how often it is asked to close.
class CountingWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

}  // namespace

// A windowed program started by a test on the offscreen platform with VYX_NOBODY_TO_ANSWER set
// (this test's environment): its first box starts the program's orderly end. The real program
// on another platform, where the variable changes nothing, is in the start-up test of vyx.
class TestNobodyToAnswer : public QObject {
    Q_OBJECT
private slots:
    void aBoxEndsTheProgramThroughItsClose()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QVERIFY(qEnvironmentVariableIsSet(kNobodyToAnswerVariable));
        useWidgetPrompt();
        CountingWindow main;
        main.show();
        QCOMPARE(programExitCode(3), 3);

        // A prompt of the test's own, which waits for nobody, still gets every box.
        {
            ScriptedPrompt scripted;
            ScopedPrompt inUse(scripted);
            QCOMPARE(&prompt(), static_cast<Prompt*>(&scripted));
        }

        // A box: answered as a cancelled one at once, nothing shown; the window closes as a
        // user closes it, and the program's exit code becomes 70.
        QVERIFY(!prompt().question(QStringLiteral("Pytanie"), QStringLiteral("Czy na pewno?")));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!main.isVisible(), helpers::testLimitMs());
        QCOMPARE(main.closes, 1);
        QCOMPARE(programExitCode(0), kNobodyToAnswerExitCode);

        // A box asked on a worker is answered there at once as well.
        int answer = -1;
        std::unique_ptr<QThread> worker(
            QThread::create([&answer] { answer = prompt().ownYesNo(QStringLiteral("?")); }));
        worker->start();
        QVERIFY(worker->wait(helpers::testLimitMs()));
        QCOMPARE(answer, kOwnNo);
        QCOMPARE(prompt().openFileName(QStringLiteral("Otwórz"), QString(), QString()), QString());

        // What the program shows from then on goes as well: a window closes, a dialog run by
        // its own loop is rejected.
        CountingWindow later;
        later.show();
        QTRY_VERIFY_WITH_TIMEOUT(!later.isVisible(), helpers::testLimitMs());
        QDialog dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestNobodyToAnswer)
#include "tst_nobody_to_answer.moc"
