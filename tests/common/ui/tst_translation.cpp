/*
 * Loads the Russian translation once and compares the texts that reach the user: captions recorded
 * by a scripted prompt, then buttons and titles read from the windows.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>

#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/TFMyMessageDLG.h"
#include "common/ui/TForm_ProcesInfo2.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace ui;

// With the Russian translation loaded the shared windows show the texts the
// supervision program uses.
class TestTranslation : public QObject {
    Q_OBJECT
    QTranslator translator_;

private slots:
    // QtTest runs this slot once before the others. The translator is a member because it must
    // stay alive as long as the tests look up texts.
    void initTestCase()
    {
        QVERIFY(translator_.load(QStringLiteral(":/i18n/common_ui_ru.qm")));
        QVERIFY(QCoreApplication::installTranslator(&translator_));
    }

    void captionsOfTheShortForms()
    {
        ScriptedPrompt script;
        ScopedPrompt guard(script);
        PokazBlad(QStringLiteral("x"));
        PokazUwage(QStringLiteral("x"));
        PokazInfo(QStringLiteral("x"));
        ZapytajTakNie(QStringLiteral("x"));
        // The whole list is compared, so the order of the four calls above matters and an
        // additional call would fail too.
        QStringList captions;
        for (const auto& call : script.calls())
            captions << call.caption;
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("Ошибка"), QStringLiteral("Внимание"), QStringLiteral("Информация"),
                              QStringLiteral("Вопрос")}));
    }

    void windowTexts()
    {
        TFMyMessageDLG dialog(QStringLiteral("x"));
        QCOMPARE(dialog.yesButton()->text(), QStringLiteral("Да"));
        QCOMPARE(dialog.noButton()->text(), QStringLiteral("Нет"));
        // This title stays the same in Russian.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Brindelax"));

        TpasekPostepu bar;
        QCOMPARE(bar.cancelButton()->text(), QStringLiteral("аннулируй"));

        Postep2Linie link = PokazPostep2Linie(0, 1, 0, 1, QString(), false, nullptr, QString(), QString());
        QCOMPARE(link->window()->windowTitle(), QStringLiteral("Состояние выполняемого действия"));
        QCOMPARE(link->window()->cancelButton()->text(), QStringLiteral("аннулируй"));
        ZamknijPostep2Linie(link);
        // The window need not be gone as soon as the closing call returns, so the check repeats
        // while events run, up to the time limit.
        QTRY_VERIFY_WITH_TIMEOUT(!link->window(), helpers::testLimitMs());
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
