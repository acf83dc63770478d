// The program's end reaches every loop a window runs: message boxes, file pickers, pop-up
// menus, a dialog hidden with its owner, a dialog whose own show ran a box when the end came
// (the end's reject reached it before its loop began), a dialog shown once the end has begun.
// And a dialog that closes itself during its own show never leaves an invisible loop running.
#include <functional>

#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "common/platform/ProgramEnd.h"
#include "common/prompt/Prompt.h"
#include "common/ui/DialogDismissal.h"
#include "common/ui/WidgetPrompt.h"
#include "tests/common/platform/HelperPrograms.h"

namespace {

// A dialog whose show runs a box first, as a window whose opening read fails says so.
class BoxInItsShow : public QDialog {
protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        ui::prompt().message(ui::MessageIcon::Warning, QStringLiteral("Uwaga"), QStringLiteral("Nie odczytano."));
    }
};

// A dialog that closes itself during its own show.
class ClosesInItsShow : public QDialog {
protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        reject();
    }
};

// Fails the test should a loop never return (the test would hang otherwise).
struct HangGuard {
    QTimer timer;
    HangGuard()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] { qFatal("a window's loop did not return"); });
        timer.start(helpers::testLimitMs());
    }
};

// Ends the program (as a stop signal does on the window thread) once `reached` holds.
struct EndWhen {
    QTimer look;
    bool ended = false;
    explicit EndWhen(std::function<bool()> reached)
    {
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [this, reached] {
            if (ended || !reached())
                return;
            ended = true;
            ui::dismissDialogs();
        });
        look.start();
    }
};

template <typename T>
bool modalIs()
{
    return qobject_cast<T*>(QApplication::activeModalWidget()) != nullptr;
}

}  // namespace

class TestDialogDismissal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ui::useWidgetPrompt();
        ui::watchDialogLoops();
    }
    void cleanup() { platform::newProgramRun(); }

    void everyLoopReturnsAtTheEnd_data()
    {
        QTest::addColumn<QString>("open");
        QTest::newRow("question box") << "question";
        QTest::newRow("file picker") << "file";
        QTest::newRow("pop-up menu") << "menu";
        QTest::newRow("dialog hidden with its owner") << "owner hidden";
        QTest::newRow("box in a dialog's own show") << "box in show";
        QTest::newRow("dialog shown after the end began") << "after";
    }
    void everyLoopReturnsAtTheEnd()
    {
        QFETCH(QString, open);
        HangGuard guard;
        if (open == QLatin1String("question")) {
            EndWhen end(modalIs<QMessageBox>);
            QVERIFY(!ui::prompt().question(QStringLiteral("Pytanie"), QStringLiteral("Czy na pewno?")));
            QVERIFY(end.ended);
        } else if (open == QLatin1String("file")) {
            EndWhen end(modalIs<QFileDialog>);
            QCOMPARE(ui::prompt().openFileName(QStringLiteral("Otwórz"), QDir::tempPath(), QString()), QString());
            QVERIFY(end.ended);
        } else if (open == QLatin1String("menu")) {
            QMenu menu;
            menu.addAction(QStringLiteral("Pozycja"));
            EndWhen end([] { return QApplication::activePopupWidget() != nullptr; });
            QCOMPARE(menu.exec(QPoint(10, 10)), nullptr);
            QVERIFY(end.ended);
        } else if (open == QLatin1String("owner hidden")) {
            // The main window's close hides the dialogs it owns; their loops go on.
            QWidget owner;
            owner.show();
            QDialog dialog(&owner);
            EndWhen end([&] {
                if (!dialog.isVisible() || !owner.isVisible())
                    return !owner.isVisible();
                owner.hide();
                return false;
            });
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            QVERIFY(end.ended);
        } else if (open == QLatin1String("box in show")) {
            // The end rejects the dialog while its show still runs the box: its loop begins
            // after that, and still returns.
            BoxInItsShow dialog;
            EndWhen end(modalIs<QMessageBox>);
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            QVERIFY(end.ended);
            QVERIFY(!dialog.isVisible());
        } else {
            ui::dismissDialogs();
            QDialog dialog;
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Uwaga"), QStringLiteral("Tekst"), QMessageBox::Ok);
            box.exec();
            QVERIFY(!box.isVisible());
        }
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Not at the end: a dialog that closed itself while it was shown returns from its loop.
    void aDialogClosedInItsOwnShowReturns()
    {
        HangGuard guard;
        ClosesInItsShow dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!platform::programEnding());
    }
};

QTEST_MAIN(TestDialogDismissal)
#include "tst_dialogdismissal.moc"
