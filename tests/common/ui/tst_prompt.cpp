/*
 * Checks the program's prompts in two ways: a scripted prompt shows what the free functions ask
 * for and how answers map to results, and real Qt windows show what a user would see and press.
 * Most tests install a prompt through ScopedPrompt, which makes the free functions and prompt()
 * use it. A call that opens a modal window blocks in its own event loop, so whenModalShown must be
 * armed beforehand; its timer fires inside that loop and presses the buttons. Layout, caption and
 * screen-fit tests build or show the dialogs and measure them, without waiting for an answer.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <QLineEdit>
#include <QThread>

#include "common/prompt/GuiThreadPrompt.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/CaptionFallback.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TFKomunikat.h"
#include "common/ui/TMymessageDlg.h"
#include "common/ui/TFMyMessageDLG.h"
#include "common/ui/TFormHaslo.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/ScreenFit.h"
#include "common/ui/WidgetPrompt.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/Screenshot.h"

using namespace ui;

namespace {

// Acts on the modal window that the next call opens, once it is shown.
void whenModalShown(std::function<void(QWidget*)> action)
{
    // The timer has no parent and outlives this function, freeing itself once it has met a visible
    // modal window. It polls until then, so every call here must be followed by one that opens
    // such a window.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before the action runs: an action that lets events through would otherwise
            // be started again by the next tick. deleteLater is needed because this code runs
            // inside the timer's own signal, and deleting the timer here would destroy the running
            // lambda with the action it holds.
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

}  // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the table from which its
// namesake runs once per row.
class TestPrompt : public QObject {
    Q_OBJECT
private slots:
    // `which` selects the function in the switch of the test. Rows 0 and 1 pass their caption in;
    // rows 2 to 4 call the short forms, which take just a text, so there the column holds the
    // caption the function itself must supply.
    void boxesThroughThePrompt_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("caption");
        QTest::newRow("PokazInformacje") << 0 << int(MessageIcon::Information) << QStringLiteral("Ustawienia");
        QTest::newRow("PokazOstrzezenie") << 1 << int(MessageIcon::Warning) << QStringLiteral("Ustawienia");
        QTest::newRow("PokazBlad") << 2 << int(MessageIcon::Error) << QStringLiteral("Błąd");
        QTest::newRow("PokazUwage") << 3 << int(MessageIcon::Warning) << QStringLiteral("Uwaga");
        QTest::newRow("PokazInfo") << 4 << int(MessageIcon::Information) << QStringLiteral("Informacja");
    }
    void boxesThroughThePrompt()
    {
        QFETCH(int, which);
        QFETCH(int, icon);
        QFETCH(QString, caption);
        ScriptedPrompt script;
        ScopedPrompt guard(script);
        const QString text = QStringLiteral("Нет связи");
        // The first two functions return a result, which must be true under the scripted prompt
        // although no answer was queued; the other three are called for the recorded message
        // alone.
        switch (which) {
        case 0:
            QVERIFY(PokazInformacje(caption, text));
            break;
        case 1:
            QVERIFY(PokazOstrzezenie(caption, text));
            break;
        case 2:
            PokazBlad(text);
            break;
        case 3:
            PokazUwage(text);
            break;
        case 4:
            PokazInfo(text);
            break;
        }
        // Exactly one record: a function that asked twice or bypassed the installed prompt fails
        // here, before first() is used.
        QCOMPARE(script.calls().size(), 1);
        const auto& call = script.calls().first();
        QCOMPARE(call.kind, ScriptedPrompt::Kind::Message);
        QCOMPARE(int(call.icon), icon);
        QCOMPARE(call.caption, caption);
        QCOMPARE(call.text, text);
    }

    void scriptedAnswers()
    {
        ScriptedPrompt script;
        ScopedPrompt guard(script);
        // One answer for two questions: the first takes Yes from the queue, the second finds it
        // empty.
        script.answerQuestion(true);
        QVERIFY(PytanieTakNie(QStringLiteral("Usuń"), QStringLiteral("Usunąć proces?")));
        QVERIFY(!ZapytajTakNie(QStringLiteral("Usunąć?")));  // nothing scripted: No
        // Call 1 is the second question; ZapytajTakNie takes no caption, so this one comes from
        // the function.
        QCOMPARE(script.calls().at(1).caption, QStringLiteral("Pytanie"));

        // Two answers for three questions: kOwnYes gives 6, the 2 gives 7, and the third question,
        // with the queue empty, gives 7 as well.
        script.answerOwnYesNo(kOwnYes);
        script.answerOwnYesNo(2);  // anything but Yes counts as No
        QCOMPARE(PytanieWlasne(QStringLiteral("a")), 6);
        QCOMPARE(PytanieWlasne(QStringLiteral("b")), 7);
        QCOMPARE(PytanieWlasne(QStringLiteral("c")), 7);
        // The records run on through the whole test: calls 0 and 1 were the plain questions, so 2
        // is the first PytanieWlasne.
        QCOMPARE(script.calls().at(2).caption, QStringLiteral("Brindelax"));

        // The open picker uses up the one scripted path, so the save picker after it returns an
        // empty string, as if cancelled.
        script.answerPicker(QStringLiteral("/tmp/a.p1w"));
        QCOMPARE(prompt().openFileName(QStringLiteral("Otwórz"), QStringLiteral("/tmp"), QStringLiteral("*.p1w")),
                 QStringLiteral("/tmp/a.p1w"));
        QCOMPARE(prompt().saveFileName(QStringLiteral("Zapisz"), QStringLiteral("/tmp"), QString()), QString());

        PokazKomunikat(QStringLiteral("Gotowe"));
        QCOMPARE(script.calls().last().kind, ScriptedPrompt::Kind::OwnMessage);
        QCOMPARE(script.calls().last().text, QStringLiteral("Gotowe"));
    }

    // The hidden text question: scripted (the call keeps the label, never the answer), and
    // in the program's prompt the password window, asked from a worker through the main
    // thread.
    void hiddenTextQuestion()
    {
        // Asked directly on the object, so no ScopedPrompt is needed in this test.
        ScriptedPrompt script;
        script.answerHiddenText(QStringLiteral("1234"));
        QCOMPARE(script.hiddenText(QStringLiteral("Пароль:")), QStringLiteral("1234"));
        QCOMPARE(script.hiddenText(QStringLiteral("Пароль:")), QString());  // nothing scripted: cancelled
        QCOMPARE(script.calls().size(), 2);
        QCOMPARE(script.calls().at(0).kind, ScriptedPrompt::Kind::HiddenText);
        QCOMPARE(script.calls().at(0).text, QStringLiteral("Пароль:"));

        WidgetPrompt widgets;
        GuiThreadPrompt onMain(widgets);
        // "77" is typed in both rounds: OK must return it, and Cancel must give an empty string
        // although the field was filled.
        for (const bool ok : {true, false}) {
            bool onGui = false;
            // onGui stays false unless this action runs, so the check after the loop also proves
            // that a window was opened. A QVERIFY in here returns from the lambda, not from the
            // test.
            whenModalShown([&](QWidget* w) {
                auto* d = qobject_cast<TFormHaslo*>(w);
                QVERIFY(d);
                onGui = QThread::currentThread() == qApp->thread();
                QCOMPARE(d->etykieta()->text(), QStringLiteral("Пароль:"));
                QTest::keyClicks(d->pole(), QStringLiteral("77"));
                (ok ? d->przyciskOk() : d->przyciskAnuluj())->click();
            });
            // Differs from both expected results, so an answer that was not written back shows up
            // as a failure.
            QString answer = QStringLiteral("unset");
            QThread* worker = QThread::create([&] { answer = onMain.hiddenText(QStringLiteral("Пароль:")); });
            worker->start();
            // The wait has to keep the main thread's events running: the window opens there and
            // the timer presses its button there. A plain worker->wait() would block the very
            // thread the worker is waiting for, and neither would get on.
            QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), helpers::testLimitMs());
            // QThread::create leaves the thread object to the caller, and it may be deleted once
            // it has finished.
            delete worker;
            QVERIFY(onGui);
            QCOMPARE(answer, ok ? QStringLiteral("77") : QString());
        }
    }

    void scopedPromptRestoresThePrevious()
    {
        ScriptedPrompt outer;
        ScopedPrompt a(outer);
        {
            // Guards nest: b is destroyed before inner at the closing brace and puts outer back,
            // not some default prompt.
            ScriptedPrompt inner;
            ScopedPrompt b(inner);
            QCOMPARE(&prompt(), static_cast<Prompt*>(&inner));
        }
        QCOMPARE(&prompt(), static_cast<Prompt*>(&outer));
    }

    void questionBoxEnterMeansNo()
    {
        WidgetPrompt widgets;
        QString caption;
        // Capturing the local by reference works because question() returns after the box has
        // closed, and Enter is what closes it here.
        whenModalShown([&caption](QWidget* box) {
            caption = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(!widgets.question(QStringLiteral("Pytanie"), QStringLiteral("Usunąć?")));
        QCOMPARE(caption, QStringLiteral("Pytanie"));

        // The same question again, answered with the Yes button, shows that the false above came
        // from Enter and not from a fixed result.
        whenModalShown([](QWidget* box) {
            auto* messageBox = qobject_cast<QMessageBox*>(box);
            QVERIFY(messageBox);
            messageBox->button(QMessageBox::Yes)->click();
        });
        QVERIFY(widgets.question(QStringLiteral("Pytanie"), QStringLiteral("Usunąć?")));
    }

    // A choice: one button per option beside Cancel; Enter and Esc cancel; the scripted
    // prompt answers from its queue and cancels without one.
    void choiceAmongOptions()
    {
        WidgetPrompt widgets;
        const QStringList options{QStringLiteral("Кириллица"), QStringLiteral("Польская"), QStringLiteral("PC852")};
        QStringList buttons;
        // The '&' marks a keyboard shortcut and may be put into a button's text by the platform,
        // so it is removed before comparing. text() returns a copy, so the button keeps its own.
        whenModalShown([&buttons](QWidget* box) {
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                buttons << b->text().remove(QLatin1Char('&'));
            testshots::save(*box, QStringLiteral("prompt-choice"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        // -1 stands for a cancelled choice; an option answers with its index in the list.
        QCOMPARE(widgets.choice(QStringLiteral("Подтверждение"), QStringLiteral("Какая страница?"), options), -1);
        for (const QString& o : options)
            QVERIFY2(buttons.contains(o), qPrintable(buttons.join(QLatin1Char('|'))));
        // Three options and Cancel make four buttons, so an extra or doubled button fails even
        // when all the options are there.
        QCOMPARE(buttons.size(), options.size() + 1);

        whenModalShown([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(widgets.choice(QStringLiteral("Подтверждение"), QStringLiteral("Какая страница?"), options), -1);

        whenModalShown([](QWidget* box) {
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                if (b->text().remove(QLatin1Char('&')) == QStringLiteral("PC852"))
                    b->click();
        });
        // "PC852" is the third option, so its index is 2.
        QCOMPARE(widgets.choice(QStringLiteral("Подтверждение"), QStringLiteral("Какая страница?"), options), 2);

        ScriptedPrompt scripted;
        // One scripted index for two calls: the first returns 1, the second finds the queue empty
        // and returns -1.
        scripted.answerChoice(1);
        QCOMPARE(scripted.choice(QStringLiteral("P"), QStringLiteral("T"), options), 1);
        QCOMPARE(scripted.choice(QStringLiteral("P"), QStringLiteral("T"), options), -1);
        QCOMPARE(scripted.calls().size(), 2);
        QCOMPARE(scripted.calls()[0].kind, ScriptedPrompt::Kind::Choice);
        // The record joins the question and its options with line breaks, so one comparison covers
        // the wording and the order.
        QCOMPARE(scripted.calls()[0].text, QStringLiteral("T\nКириллица\nПольская\nPC852"));
    }

    // The own question, with Cancel offered (a command that may be called off) or not: a way
    // of closing it other than Yes and No answers Cancel where it is offered, else No.
    void ownYesNoAnswers_data()
    {
        // The actions are 0 Yes, 1 No, 2 closing the window, 3 Escape and 4 the Cancel button; the
        // results are 6 for Yes, 7 for No and 2 for Cancel. Action 4 has no row without Cancel,
        // because cancelButton() is then null.
        QTest::addColumn<bool>("cancelOffered");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("Tak") << false << 0 << 6;
        QTest::newRow("Nie") << false << 1 << 7;
        QTest::newRow("close button") << false << 2 << 7;
        QTest::newRow("Escape") << false << 3 << 7;
        QTest::newRow("with Cancel: Tak") << true << 0 << 6;
        QTest::newRow("with Cancel: Nie") << true << 1 << 7;
        QTest::newRow("with Cancel: close button") << true << 2 << 2;
        QTest::newRow("with Cancel: Escape") << true << 3 << 2;
        QTest::newRow("with Cancel: Anuluj") << true << 4 << 2;
    }
    void ownYesNoAnswers()
    {
        QFETCH(bool, cancelOffered);
        QFETCH(int, action);
        QFETCH(int, result);
        WidgetPrompt widgets;
        // Makes both prompt() and PytanieWlasne below open the real window instead of a scripted
        // answer.
        ScopedPrompt guard(widgets);
        QString caption;
        whenModalShown([action, cancelOffered, &caption](QWidget* window) {
            auto* dialog = qobject_cast<TFMyMessageDLG*>(window);
            QVERIFY(dialog);
            caption = dialog->windowTitle();
            QCOMPARE(dialog->cancelButton() != nullptr, cancelOffered);
            if (cancelOffered) {
                // Three buttons side by side, none over another, all inside the box.
                QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Anuluj"));
                QCOMPARE(dialog->cancelButton()->y(), dialog->yesButton()->y());
                // QRect::right() is the last column inside the button, so a strict "less than"
                // already means that the two do not overlap.
                QVERIFY(dialog->noButton()->geometry().right() < dialog->cancelButton()->x());
                QVERIFY(dialog->rect().contains(dialog->cancelButton()->geometry()));
                QVERIFY(testshots::save(*dialog, QStringLiteral("own-question-with-cancel")));
            }
            switch (action) {
            case 0:
                dialog->yesButton()->click();
                break;
            case 1:
                dialog->noButton()->click();
                break;
            case 2:
                dialog->close();
                break;
            case 3:
                QTest::keyClick(dialog, Qt::Key_Escape);
                break;
            case 4:
                dialog->cancelButton()->click();
                break;
            }
        });
        // The two calls differ in offering Cancel; `action` then decides how the box is closed
        // while this call blocks.
        QCOMPARE(cancelOffered ? prompt().ownYesNoCancel(QStringLiteral("Zapisać zmiany?"))
                               : PytanieWlasne(QStringLiteral("Zapisać zmiany?")),
                 result);
        QCOMPARE(caption, QStringLiteral("Brindelax"));
    }

    void ownYesNoLayout()
    {
        // The dialog is measured without being shown, so its constructor must already have placed
        // the buttons and the label.
        TFMyMessageDLG dialog(QStringLiteral("x"));
        const QPushButton* yes = dialog.yesButton();
        const QPushButton* no = dialog.noButton();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Brindelax"));
        // Before any button is pressed the result is already No, which is what a box closed in
        // another way returns.
        QCOMPARE(dialog.wynik(), 7);
        // right() and bottom() are the last pixels inside, hence the extra 1: with Yes ending at
        // column 84 and No starting at 90, 90 - 84 - 1 gives a gap of 5.
        QCOMPARE(no->x() - yes->geometry().right() - 1, 5);
        QCOMPARE(yes->y(), no->y());
        QCOMPARE(dialog.height() - yes->geometry().bottom() - 1, 5);
        QVERIFY(dialog.width() >= 2 * yes->width() + 20);
        // The left and right margins may differ by one pixel, since an odd remainder cannot be
        // halved.
        QVERIFY(qAbs(yes->x() - (dialog.width() - no->geometry().right() - 1)) <= 1);  // centred
        QVERIFY(dialog.label()->geometry().bottom() < yes->y());
    }

    void ownMessageIsAsWideAsItsText()
    {
        // Forty wide letters make the text, not the caption, decide the width of the box.
        const QString longText(40, QLatin1Char('W'));
        TMymessageDlg dialog(longText);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Komunikat"));  // not the program's internal name
        QCOMPARE(dialog.label()->text(), longText);
        QVERIFY(!dialog.label()->wordWrap());
        QCOMPARE(dialog.width(), dialog.label()->width() + 20);
        QCOMPARE(dialog.height(), dialog.label()->height() + dialog.button()->height() + 30);

        // With no text the caption sets the width, so the box does not shrink below what
        // captionWidth asks for its title and font.
        TMymessageDlg small(QString{});
        QCOMPARE(small.width(), captionWidth(small.windowTitle(), small.font()));
    }

    // A box with a short text keeps its whole caption in a desktop's title bar: its caption
    // in bold and room for the title bar's icon and buttons (a box of 140 px showed
    // "Ko…at"); the yes/no box also for a caption the window it opens over lends it.
    void boxesShowTheirWholeCaption()
    {
        // An estimate made apart from the dialogs' own code: the bold caption plus 100 px.
        const auto roomFor = [](const QWidget& box) {
            QFont bold = box.font();
            bold.setBold(true);
            return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 100;
        };
        TMymessageDlg done(QStringLiteral("Operacja zakończona"));
        QVERIFY2(done.width() >= roomFor(done), qPrintable(QString::number(done.width())));
        testshots::save(done, QStringLiteral("own-message-box"));

        QMainWindow owner;
        owner.setWindowTitle(QStringLiteral(" HLS Setup 6.5 - a project with a long name"));
        owner.show();
        // Installed before question.show(), because an empty caption is filled in when the window
        // is shown; the box must then be wide enough for a title it did not have when it was
        // built.
        CaptionFallback::install();
        TFMyMessageDLG question(QStringLiteral("?"), QString(), &owner);
        question.show();
        QCOMPARE(question.windowTitle(), owner.windowTitle());
        QVERIFY2(question.width() >= roomFor(question), qPrintable(QString::number(question.width())));
        testshots::save(question, QStringLiteral("own-yes-no-box"));
    }

    void ownMessageClosesWithOk()
    {
        WidgetPrompt widgets;
        ScopedPrompt guard(widgets);
        // Set by the action, so the test also fails if PokazKomunikat returns without opening its
        // window.
        bool seen = false;
        whenModalShown([&seen](QWidget* window) {
            auto* dialog = qobject_cast<TMymessageDlg*>(window);
            QVERIFY(dialog);
            seen = dialog->label()->text() == QStringLiteral("Нет связи");
            dialog->button()->click();
        });
        PokazKomunikat(QStringLiteral("Нет связи"));
        QVERIFY(seen);
    }

    void noticeWindow()
    {
        QVERIFY(!TFKomunikat::exists());
        {
            TFKomunikat notice;
            QVERIFY(TFKomunikat::exists());
            QCOMPARE(notice.windowTitle(), QStringLiteral("Brindelax"));
            notice.show();
            QVERIFY(QTest::qWaitForWindowExposed(&notice));
            // A click on the window hides it but does not destroy it; the object lives to the end
            // of the block, and after that exists() must be false again.
            QTest::mouseClick(&notice, Qt::LeftButton);
            QVERIFY(notice.isHidden());
        }
        QVERIFY(!TFKomunikat::exists());
    }

    // A box with a very long text still fits the smallest screen, and loses none of it.
    void longTextFitsTheScreen_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QString words;
        // The loop stops at or just past 2000 characters; left(2000) below cuts the text to the
        // exact length.
        while (words.size() < 2000)
            words += QStringLiteral("Ошибка ввода-вывода файла ");
        // A single word without spaces offers no place to wrap, so the box has to break inside it.
        const QString unbroken(2000, QLatin1Char('x'));
        // Mixes a line break of its own, ordinary words and a run of 1000 letters joined to a
        // path.
        const QString database = QStringLiteral("Проверьте сервер\r\n") + words.left(1000) + QStringLiteral("/data/")
            + unbroken.left(1000);
        for (const auto& [name, box] :
             {std::pair{"own message", 0}, std::pair{"own yes/no", 1}, std::pair{"platform box", 2}}) {
            // Three texts for each of the three boxes, nine rows in all.
            QTest::addRow("%s, words", name) << box << words.left(2000);
            QTest::addRow("%s, one word", name) << box << unbroken;
            QTest::addRow("%s, mixed", name) << box << database;
        }
    }
    void longTextFitsTheScreen()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        // Owns whichever box the row builds, so it is freed even when a check below returns early.
        std::unique_ptr<QWidget> window;
        QString shown;
        if (box == 0) {
            auto* dialog = new TMymessageDlg(text);
            shown = dialog->label()->text();
            window.reset(dialog);
        } else if (box == 1) {
            auto* dialog = new TFMyMessageDLG(text);
            shown = dialog->findChild<QLabel*>()->text();
            window.reset(dialog);
        } else {
            // makeBox builds the message box without running it, so it can be shown and measured
            // here without blocking.
            std::unique_ptr<QMessageBox> message
                = WidgetPrompt::makeBox(MessageIcon::Error, QStringLiteral("Błąd"), text, QMessageBox::Ok);
            shown = message->text();
            window = std::move(message);
        }
        window->show();
        QVERIFY2(window->width() <= kSmallestScreenWidth, qPrintable(QString::number(window->width())));
        QVERIFY(shown.count(QLatin1Char('\n')) >= 1);
        // All whitespace is taken out of both texts, so added line breaks do not count but a lost
        // letter does: "ab\ncd" and "abcd" both become "abcd".
        const auto squeezed = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
        QCOMPARE(squeezed(shown), squeezed(text));
    }
    // A window shown without a caption takes its owner's, else the main window's, never the
    // program's inner name; a caption of its own stays.
    void captionlessWindowsTakeTheOwnersCaption()
    {
        // Qt can fall back on the application name for a title, so it is set to a value that none
        // of the expected captions contains.
        QApplication::setApplicationName(QStringLiteral("SetupHLS"));
        useWidgetPrompt();
        QMainWindow main;
        main.setWindowTitle(QStringLiteral("HLS Setup 2.01"));
        main.show();

        // The progress window (no parent, no caption) over the main window, shown twice: the
        // second show takes the caption of the window it then opens over.
        TpasekPostepu progress;
        progress.pokaz(1, 10, QStringLiteral("..."), false);
        QCOMPARE(progress.windowTitle(), QStringLiteral("HLS Setup 2.01"));
        progress.hide();
        main.setWindowTitle(QStringLiteral("Projekt"));
        progress.pokaz(2, 10, QStringLiteral("..."), false);
        QCOMPARE(progress.windowTitle(), QStringLiteral("Projekt"));
        progress.hide();

        // The own Yes/No box with an empty caption, opened over a dialog: the dialog's caption.
        QDialog transfer(&main);
        transfer.setWindowTitle(QStringLiteral("Transmisja projektu do sterownika"));
        transfer.show();
        QString shown;
        // The caption is read while the box is open; reject() then ends exec(), which would
        // otherwise wait for a user.
        whenModalShown([&shown](QWidget* box) {
            shown = box->windowTitle();
            static_cast<QDialog*>(box)->reject();
        });
        // The second argument is the caption, empty here, which leaves it to the owner. The box
        // further down uses the constructor without it and so has a title from the start.
        TFMyMessageDLG question(QStringLiteral("Reset device?"), QString(), &transfer);
        question.exec();
        QCOMPARE(shown, QStringLiteral("Transmisja projektu do sterownika"));

        // A caption of its own stays.
        whenModalShown([&shown](QWidget* box) {
            shown = box->windowTitle();
            static_cast<QDialog*>(box)->reject();
        });
        TFMyMessageDLG own(QStringLiteral("?"), &transfer);
        own.exec();
        QCOMPARE(shown, QStringLiteral("Brindelax"));
        // captionFor names the owner's caption even for a box that has its own; keeping that own
        // caption is decided elsewhere, when the window is shown.
        QCOMPARE(CaptionFallback::captionFor(&own), QStringLiteral("Transmisja projektu do sterownika"));
    }
};

// Creates the QApplication that the widgets need. The .moc include below is required because the
// Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
