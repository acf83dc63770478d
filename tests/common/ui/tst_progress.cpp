#include <QtTest>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QToolButton>

#include "common/platform/MainThreadWait.h"
#include "common/platform/ProgramEnd.h"
#include "common/ui/ProgressWaitView.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/TForm_ProcesInfo2.h"
#include "common/ui/WidgetPrompt.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/ControlWalk.h"

using namespace ui;

namespace {

// Watches for the message box the next prompt call opens: notes its owner, lets events
// run a while (a queued close or deletion would take the box away then), then presses
// its button as a user would.
struct BoxWatch {
    QTimer timer;
    QPointer<QMessageBox> box;
    QWidget* owner = nullptr;
    bool survived = false;
    std::function<void()> whileOpen;

    BoxWatch()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!b || !b->isVisible() || box)
                return;
            timer.stop();
            box = b;
            owner = b->parentWidget();
            if (whileOpen)
                whileOpen();
            // Tied to the watch: a watch gone before it fires (its box went with its owner)
            // leaves nothing behind that a later test would meet.
            QTimer::singleShot(100, &timer, [this] {
                survived = !box.isNull() && box->isVisible();
                if (box)
                    box->defaultButton() ? box->defaultButton()->click() : box->buttons().first()->click();
            });
        });
        timer.start();
    }
};

}  // namespace

class TestProgress : public QObject {
    Q_OBJECT

    Postep2Linie open(const QString& caption = QString())
    {
        return PokazPostep2Linie(0, 10, 0, 100, caption, false, nullptr, QStringLiteral("Operatorzy"),
                                 QStringLiteral("Strona 1"));
    }

private slots:
    void twoBarWindowOpens()
    {
        Postep2Linie link = open();
        TForm_ProcesInfo2* window = link->window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Stan wykonywanej czynności"));
        QCOMPARE(window->overallBar()->maximum(), 10);
        QCOMPARE(window->itemBar()->maximum(), 100);
        QCOMPARE(window->overallBar()->value(), 0);
        QCOMPARE(window->overallLabel()->text(), QStringLiteral("Operatorzy"));
        QCOMPARE(window->itemLabel()->text(), QStringLiteral("Strona 1"));
        ZamknijPostep2Linie(link);
        QTRY_VERIFY_WITH_TIMEOUT(!link->window(), helpers::testLimitMs());

        Postep2Linie titled = open(QStringLiteral("Zapis terminala"));
        QCOMPARE(titled->window()->windowTitle(), QStringLiteral("Zapis terminala"));
        ZamknijPostep2Linie(titled);
        QTRY_VERIFY_WITH_TIMEOUT(!titled->window(), helpers::testLimitMs());
    }

    void valuesFromAWorkerThread()
    {
        Postep2Linie link = open();
        QPointer<TForm_ProcesInfo2> window = link->window();
        QSemaphore step;
        std::unique_ptr<QThread> worker(QThread::create([link, &step] {
            UstawPostep2Linie(link, 3, 40, QStringLiteral("Lista 2"), QStringLiteral("Strona 2"));
            step.acquire();
            UstawPostep2Linie(link, 25, -1);  // above the maximum; item bar and texts unchanged
            step.acquire();
            UstawPostep2Linie(link, -5, 60, QString(300, QLatin1Char('x')), QString());
            step.acquire();
            ZamknijPostep2Linie(link);
        }));
        worker->start();

        QTRY_COMPARE_WITH_TIMEOUT(window->overallBar()->value(), 3, helpers::testLimitMs());
        QCOMPARE(window->itemBar()->value(), 40);
        QCOMPARE(window->overallLabel()->text(), QStringLiteral("Lista 2"));
        QCOMPARE(window->itemLabel()->text(), QStringLiteral("Strona 2"));

        step.release();
        QTRY_COMPARE_WITH_TIMEOUT(window->overallBar()->value(), 10, helpers::testLimitMs());  // a full bar
        QCOMPARE(window->itemBar()->value(), 40);
        QCOMPARE(window->overallLabel()->text(), QStringLiteral("Lista 2"));
        QCOMPARE(window->itemLabel()->text(), QStringLiteral("Strona 2"));

        step.release();
        QTRY_COMPARE_WITH_TIMEOUT(window->itemBar()->value(), 60, helpers::testLimitMs());
        QCOMPARE(window->overallBar()->value(), 10);  // negative: left as it was
        QCOMPARE(window->overallLabel()->text(), QString(200, QLatin1Char('x')));
        QCOMPARE(window->itemLabel()->text(), QStringLiteral("Strona 2"));

        step.release();
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), helpers::testLimitMs());
        QVERIFY(worker->wait(helpers::testLimitMs()));
        UstawPostep2Linie(link, 1, 1);  // the window is gone: nothing happens
        ZamknijPostep2Linie(link);
        QVERIFY(!link->window());
    }

    void cancelReachesTheOwnerAndKeepsTheWindow()
    {
        Postep2Linie link = open();
        QPointer<TForm_ProcesInfo2> window = link->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy cancelled(window.data(), &TForm_ProcesInfo2::cancelRequested);

        QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
        QCOMPARE(cancelled.count(), 1);
        QTest::qWait(20);
        QVERIFY(!window.isNull());
        QVERIFY(window->isVisible());

        // The close button cancels as well, and the window stays until the owner closes it;
        // Escape does nothing.
        QVERIFY(!window->close());
        QCOMPARE(cancelled.count(), 2);
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::qWait(20);
        QCOMPARE(cancelled.count(), 2);
        QVERIFY(!window.isNull());
        QVERIFY(window->isVisible());

        ZamknijPostep2Linie(link);
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), helpers::testLimitMs());
    }

    // The message shown after a task's progress window closes: the box belongs to the
    // window that started the task, never to the progress window, which frees itself.
    void messageAfterTheProgressWindowCloses()
    {
        QDialog owner;
        owner.setWindowModality(Qt::ApplicationModal);  // as a window run with exec()
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        Postep2Linie link = PokazPostep2Linie(0, 10, 0, 100, QString(), false, &owner, QStringLiteral("Operatorzy"),
                                              QStringLiteral("Strona 1"));
        QPointer<TForm_ProcesInfo2> window = link->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window.data(), helpers::testLimitMs());
        ZamknijPostep2Linie(link);
        QVERIFY(!window->isVisible());  // gone at once on the main thread

        WidgetPrompt widgets;
        BoxWatch watch;
        widgets.message(MessageIcon::Information, QStringLiteral("Komunikat"), QStringLiteral("Odczytano"));
        QVERIFY(watch.survived);
        QCOMPARE(watch.owner, &owner);
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), helpers::testLimitMs());
    }

    // A box whose owner goes while it is open is not freed twice.
    void boxWhoseOwnerGoes()
    {
        auto* owner = new QDialog;
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner));
        owner->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), owner, helpers::testLimitMs());
        WidgetPrompt widgets;
        BoxWatch watch;
        watch.whileOpen = [owner] { owner->deleteLater(); };
        QVERIFY(!widgets.question(QStringLiteral("Pytanie"), QStringLiteral("Dalej?")));
        QVERIFY(!watch.survived);
    }

    void oneBarWindow()
    {
        TpasekPostepu& bar = pasekPostepu();
        QCOMPARE(bar.cancelButton()->text(), QStringLiteral("Anuluj"));
        QVERIFY(bar.isHidden());
        bar.wyczyscPrzerwanie();
        PokazPostep(3, 8, QStringLiteral("Weryfikacja"));
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.gauge()->maximum(), 8);
        QCOMPARE(bar.gauge()->value(), 3);
        QCOMPARE(bar.label()->text(), QStringLiteral("Weryfikacja"));
        PokazPostep(12, 8, QStringLiteral("Koniec"), true);
        QCOMPARE(bar.gauge()->value(), 8);

        QVERIFY(!bar.przerwano());
        QTest::mouseClick(bar.cancelButton(), Qt::LeftButton);
        QVERIFY(bar.przerwano());
        QVERIFY(bar.isVisible());  // only the flag: the task hides the window
        bar.wyczyscPrzerwanie();
        QVERIFY(!bar.przerwano());
        // Closing the window is the cancel too; it stays until the task hides it.
        QVERIFY(!bar.close());
        QVERIFY(bar.przerwano());
        QVERIFY(bar.isVisible());
        bar.wyczyscPrzerwanie();
        // Once the program ends the flag reads as raised.
        platform::beginProgramEnd();
        QVERIFY(bar.przerwano());
        platform::newProgramRun();
        QVERIFY(!bar.przerwano());
        bar.hide();
    }

    // A wait of the main thread for work that never ends by itself, shown in the one-bar
    // window: closing that window, or the program's end, cancels the wait, and the window goes
    // with its modality. A wait begun once the program ends is cancelled before it shows.
    void waitEndsWithItsWindowOrTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("window closed") << "close";
        QTest::newRow("program ends while it waits") << "end";
        QTest::newRow("program ended before it began") << "ended";
    }
    void waitEndsWithItsWindowOrTheProgram()
    {
        QFETCH(QString, how);
        useProgressWindowForWaits();
        const auto noView = qScopeGuard([] {
            platform::setWaitViewFactory({});
            platform::newProgramRun();
        });
        TpasekPostepu& bar = pasekPostepu();
        if (how == QLatin1String("ended"))
            platform::beginProgramEnd();
        int cancels = 0;
        bool shownModal = false;
        platform::MainThreadWait wait(QStringLiteral("Odczyt"), [&cancels] { ++cancels; });
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!bar.isVisible() || shownModal)
                return;
            shownModal = bar.windowModality() == Qt::ApplicationModal;
            if (how == QLatin1String("close"))
                bar.close();
            else
                platform::beginProgramEnd();
        });
        watch.start();
        // Bounded by the test's limit: nothing finishes the work.
        QTimer::singleShot(helpers::testLimitMs(), &watch, [&wait] { wait.finish(); });
        QVERIFY(!wait.run());
        QVERIFY(wait.cancelled());
        QCOMPARE(cancels, 1);
        QCOMPARE(shownModal, how != QLatin1String("ended"));
        QVERIFY(bar.isHidden());
        QCOMPARE(bar.windowModality(), Qt::NonModal);
        if (how == QLatin1String("close"))
            QVERIFY(!bar.przerwano());  // left clear for the next task
    }

    // A task started from a window run with exec() shows its progress while that window is
    // modal: the progress window's cancel button takes a mouse click all the same. The
    // two-bar window is tried with no owner and with an owner outside the modal window.
    void cancelClickedWhileAModalWindowRuns_data()
    {
        QTest::addColumn<int>("window");  // 0 one-bar, 1 two-bar without owner, 2 two-bar of another window
        QTest::newRow("one-bar") << 0;
        QTest::newRow("two-bar, no owner") << 1;
        QTest::newRow("two-bar, owner outside") << 2;
    }
    void cancelClickedWhileAModalWindowRuns()
    {
        QFETCH(int, window);
        QWidget outside;
        outside.show();
        QDialog modal;
        bool cancelled = false;
        bool shown = false;
        QTimer::singleShot(0, &modal, [&] {
            if (window == 0) {
                TpasekPostepu& bar = pasekPostepu();
                bar.wyczyscPrzerwanie();
                PokazPostep(1, 10, QStringLiteral("Odczyt"));
                shown = QTest::qWaitForWindowExposed(&bar);
                controltest::clickAsAUser(bar.cancelButton());
                cancelled = bar.przerwano();
                bar.hide();
                bar.wyczyscPrzerwanie();
            } else {
                Postep2Linie link = PokazPostep2Linie(0, 10, 0, 10, QString(), false, window == 2 ? &outside : nullptr,
                                                      QString(), QString());
                TForm_ProcesInfo2* progress = link->window();
                QObject::connect(progress, &TForm_ProcesInfo2::cancelRequested, [&] { cancelled = true; });
                shown = QTest::qWaitForWindowExposed(progress);
                controltest::clickAsAUser(progress->cancelButton());
                ZamknijPostep2Linie(link);
            }
            modal.reject();
        });
        modal.exec();
        QVERIFY(shown);
        QVERIFY(cancelled);
    }
};

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
