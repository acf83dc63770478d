#include <QtTest>

#include <QLabel>
#include <QProgressBar>

#include "tests/common/platform/HelperPrograms.h"
#include "vyx/ui/TfOczekiwanieopty.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

// The network copy's wait window with recorded database steps.
class TestOptimisationWait : public QObject {
    Q_OBJECT

    struct Zapis {
        QStringList kroki;
        bool zadanie = true;  // the database tool's request stands
        int sprawdzen = 0;
    };

    static UslugiOczekiwania uslugi(Zapis& z, int maksMs = 600000)
    {
        UslugiOczekiwania u;
        u.rozlaczBaze = [&z] { z.kroki << "rozlacz"; };
        u.polaczBaze = [&z] {
            z.kroki << "polacz";
            throw std::runtime_error("server down");  // ignored
        };
        u.zamykanieTrwa = [&z] {
            ++z.sprawdzen;
            return z.zadanie;
        };
        u.ustawZamykanie = [&z](int w) { z.kroki << QString::number(w); };
        u.pauza = [](int) {};
        u.maksCzekanieMs = maksMs;
        return u;
    }

private slots:
    // Released and acknowledged, waiting while the request stands, then connected again
    // and closed; the user cannot close it meanwhile.
    void czekaNaWycofanie()
    {
        Zapis z;
        TfOczekiwanieopty okno(uslugi(z));
        QCOMPARE(okno.windowTitle(), QString("Oczekiwanie na serwer"));
        QCOMPARE(okno.size(), QSize(430, 100));
        QCOMPARE(okno.Label1->text(), QString("Подождите, пожалуйста... Сервер осуществляет оптимизацию базы."));
        QCOMPARE(okno.ProgressBar1->value(), 1);
        okno.show();
        QTRY_COMPARE_WITH_TIMEOUT(z.kroki, (QStringList{"rozlacz", "2"}), helpers::testLimitMs());
        QVERIFY(okno.Timersprawdz.isActive());
        QCOMPARE(okno.TimerMaxCzekanie.interval(), 600000);
        // The program looks at the request every 2 s; the test has it look at once each time.
        QCOMPARE(okno.Timersprawdz.interval(), 2000);
        okno.Timersprawdz.setInterval(0);
        QVERIFY(testshots::save(okno, QStringLiteral("optimisation-wait")));
        // Closing is refused.
        QVERIFY(!okno.close());
        okno.reject();
        QVERIFY(okno.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(z.sprawdzen >= 2, helpers::testLimitMs());
        QVERIFY(okno.isVisible());
        z.zadanie = false;
        QTRY_VERIFY_WITH_TIMEOUT(!okno.isVisible(), helpers::testLimitMs());
        QCOMPARE(z.kroki, (QStringList{"rozlacz", "2", "polacz"}));
        QCOMPARE(okno.ProgressBar1->value(), 99);
        QCOMPARE(okno.result(), int(QDialog::Accepted));
    }

    // Waiting too long: the copy gives up, writes 0 itself and connects again.
    void czekaZaDlugo()
    {
        Zapis z;
        TfOczekiwanieopty okno(uslugi(z, 50));  // ahead of the first look at the request (2 s)
        okno.show();
        QTRY_VERIFY_WITH_TIMEOUT(!okno.isVisible(), helpers::testLimitMs());
        QCOMPARE(z.kroki, (QStringList{"rozlacz", "2", "polacz", "0"}));
        QVERIFY(!okno.Timersprawdz.isActive());
    }
};

QTEST_MAIN(TestOptimisationWait)
#include "tst_optimisationwait.moc"
