/*
 * Checks how the backup settings form turns a stored record into widget values and back, and what
 * its OK, cancel and run-now buttons leave in that record. The first test fills a form directly
 * and reads it back without showing it. The other two call EdytujKopieBezpieczenstwa, which blocks
 * while the form is modal, so the prompt answers and a zero-delay timer that does the clicking
 * must be set up before the call. Once it returns, they check the record and the prompt's recorded
 * calls.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include "common/prompt/ScriptedPrompt.h"
#include "vyx/ui/TFormUstawKopia.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

// The backup settings window offscreen, its questions and boxes scripted.
class BackupWindowTest : public QObject {
    Q_OBJECT

private slots:
    void choicesOfStoredFrequencies_data()
    {
        QTest::addColumn<int>("zapisana");
        QTest::addColumn<int>("wybor");
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("daily") << 1 << 1;
        QTest::newRow("weekly") << 7 << 2;
        QTest::newRow("monthly") << 30 << 3;
        // No list entry stands for 14, so the combo box must end up with index -1 rather than the
        // nearest choice.
        QTest::newRow("14 days: nothing chosen") << 14 << -1;
    }
    void choicesOfStoredFrequencies()
    {
        QFETCH(int, zapisana);
        QFETCH(int, wybor);
        TKopiaBezpieczenstwa k;
        k.Czestotliwosc = zapisana;
        k.GodzinaKopii = QTime(22, 30);
        k.KatalogKopii = QStringLiteral("/kopie");
        TFormUstawKopia okno({});
        okno.wypelnij(k);
        QCOMPARE(okno.cbCzestotliwosc->currentIndex(), wybor);
        QCOMPARE(okno.dtpGodzina->displayFormat(), QStringLiteral("HH:mm"));
        TKopiaBezpieczenstwa wynik;
        okno.PobierzUstawieniaKopii(wynik);
        QCOMPARE(wynik.Czestotliwosc, zapisana == 14 ? 0 : zapisana);  // 14 is saved as off
        QCOMPARE(wynik.GodzinaKopii, QTime(22, 30));
        QCOMPARE(wynik.KatalogKopii, QStringLiteral("/kopie"));
    }

    // OK after opening a stored 14 stores 0; the folder browser's choice replaces the text,
    // its cancel keeps it.
    void okStoresTheWindowsValues()
    {
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt uzyty(prompt);
        prompt.answerPicker(QStringLiteral("/mnt/kopie"));
        prompt.answerPicker(QString());
        TKopiaBezpieczenstwa k;
        k.Czestotliwosc = 14;
        k.KatalogKopii = QStringLiteral("/stare");
        k.DataOstatniejKopii = 46000;
        // Queued before the modal call below, this fires inside that call's event loop, when the
        // form is the active modal widget; started afterwards it would never get to click.
        QTimer::singleShot(0, [] {
            auto* okno = qobject_cast<TFormUstawKopia*>(QApplication::activeModalWidget());
            QVERIFY(okno);
            // Takes the first queued picker answer, /mnt/kopie; the next click takes the empty
            // one, which must not erase it.
            okno->btnWybierz->click();
            okno->btnWybierz->click();  // cancelled
            okno->dtpGodzina->setTime(QTime(3, 15));
            QVERIFY(testshots::save(*okno, QStringLiteral("backup-window")));
            okno->btnOk->click();
        });
        QVERIFY(EdytujKopieBezpieczenstwa(k, {}));
        QCOMPARE(k.Czestotliwosc, 0);
        QCOMPARE(k.GodzinaKopii, QTime(3, 15));
        QCOMPARE(k.KatalogKopii, QStringLiteral("/mnt/kopie"));
        // Pressing OK must leave the last-backup date alone, as the form only edits the schedule
        // and folder.
        QCOMPARE(k.DataOstatniejKopii, 46000);
        QCOMPARE(prompt.calls().first().caption, QStringLiteral("Выбрать каталог"));
    }

    // Run now (confirmed) hands the backup a record of the window's values and the stored
    // last-backup date; cancel afterwards keeps what run now stored. No runs on "No".
    void runNowThenCancel_data()
    {
        QTest::addColumn<bool>("udana");
        QTest::newRow("backup done") << true;
        QTest::newRow("backup failed") << false;
    }
    void runNowThenCancel()
    {
        QFETCH(bool, udana);
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt uzyty(prompt);
        prompt.answerQuestion(false);
        prompt.answerQuestion(true);
        TKopiaBezpieczenstwa k;
        k.Czestotliwosc = 1;
        k.GodzinaKopii = QTime(22, 0);
        k.KatalogKopii = QStringLiteral("/kopie");
        k.DataOstatniejKopii = 46000;
        QList<TKopiaBezpieczenstwa> podane;
        const auto wykonaj = [&](TKopiaBezpieczenstwa& r) {
            // The copy is taken before the record is changed, so the checks on podane see what the
            // window passed in: date 46000, even in the row that then sets 46100.
            podane << r;
            r.KatalogKopii = QStringLiteral("/kopie");
            if (udana) {
                r.DataOstatniejKopii = 46100;
                r.PlikKopii = QStringLiteral("/kopie/vyx3_20260310_120000.gbk");
            }
            r.BladKopii = !udana;
            return udana;
        };
        QTimer::singleShot(0, [] {
            auto* okno = qobject_cast<TFormUstawKopia*>(QApplication::activeModalWidget());
            QVERIFY(okno);
            // Index 2 is weekly, so the callback must receive 7 instead of the stored 1, which
            // shows that run now reads the widgets.
            okno->cbCzestotliwosc->setCurrentIndex(2);
            okno->btnWykonaj->click();  // "No"
            okno->btnWykonaj->click();  // "Yes"
            okno->btnAnuluj->click();
        });
        // False because the form was closed with cancel, yet k already holds the 7 and the outcome
        // that run now wrote.
        QVERIFY(!EdytujKopieBezpieczenstwa(k, wykonaj));
        // Two clicks but one run: the first was answered "No".
        QCOMPARE(podane.size(), 1);
        QCOMPARE(podane.first().Czestotliwosc, 7);
        QCOMPARE(podane.first().GodzinaKopii, QTime(22, 0));
        QCOMPARE(podane.first().DataOstatniejKopii, 46000);
        QCOMPARE(k.Czestotliwosc, 7);
        QCOMPARE(k.DataOstatniejKopii, udana ? 46100 : 46000);
        QCOMPARE(k.BladKopii, !udana);
        // The result box comes last, after the two confirmation questions.
        const ui::ScriptedPrompt::Call& wynik = prompt.calls().last();
        QCOMPARE(prompt.calls().at(0).text, QStringLiteral("Подтвердите создание резервной копии"));
        QCOMPARE(wynik.icon, udana ? ui::MessageIcon::Information : ui::MessageIcon::Error);
        QCOMPARE(wynik.text,
                 udana ? QStringLiteral("Создание резервной копии завершено: /kopie/vyx3_20260310_120000.gbk")
                       : QStringLiteral("Резервное копирование завершилось с ошибкой "));
    }
};

QTEST_MAIN(BackupWindowTest)
#include "tst_backupwindow.moc"
