#include <QtTest>

#include "common/text/DelphiTime.h"
#include "tests/common/bus/ReplyBytes.h"
#include "vyx/comm/BiezaceDekodery.h"

// The Prek-50 current-values decoder against replies assembled byte by byte here.
class TestDekodery : public QObject {
    Q_OBJECT

private slots:
    void prek_data()
    {
        QTest::addColumn<QString>("bajty");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<double>("oczekiwane");
        QTest::newRow("value 1 F448 absent") << "21=F4,22=48"
                                             << "Wartosc1" << -200000.0;
        QTest::newRow("value 1 00FA") << "21=00,22=FA"
                                      << "Wartosc1" << 25.0;
        QTest::newRow("value 3 negative") << "25=FF,26=38"
                                          << "Wartosc3" << -20.0;
        QTest::newRow("flag word low byte first") << "27=01,28=00"
                                                  << "SlowoFlag" << 1.0;
        QTest::newRow("flag word high byte") << "27=00,28=01"
                                             << "SlowoFlag" << 256.0;
        QTest::newRow("counter 3 big-endian") << "36=00,37=00,38=01,39=2C"
                                              << "Licznik3" << 300.0;
        QTest::newRow("counter 1 negative") << "6=FF,7=FF,8=FF,9=FE"
                                            << "Licznik1" << -2.0;
        QTest::newRow("set value 2") << "42=02,43=9F"
                                     << "Zadana2" << 67.1;
        QTest::newRow("status") << "46=04"
                                << "Status" << 4.0;
        QTest::newRow("state byte") << "5=07"
                                    << "StanBajt" << 7.0;
        QTest::newRow("hours and minutes") << "30=02,31=1E"
                                           << "Minuty" << 30.0;
        QTest::newRow("counter 4") << "47=00,48=01,49=00,50=00"
                                   << "Licznik4" << 65536.0;
        QTest::newRow("hour 25: no date") << "10=18,11=01,12=01,13=19"
                                          << "CzasUrzadzenia" << 0.0;
        QTest::newRow("31 February: no date") << "10=19,11=1F,12=02"
                                              << "CzasUrzadzenia" << 0.0;
        QTest::newRow("2024-03-05 14:07:09")
            << "10=18,11=05,12=03,13=0E,14=07,15=09"
            << "CzasUrzadzenia" << text::toDelphiDate(QDate(2024, 3, 5), QTime(14, 7, 9));
    }

    void prek()
    {
        QFETCH(QString, bajty);
        QFETCH(QString, pole);
        QFETCH(double, oczekiwane);
        TDanePrek d;
        QVERIFY(DekodujBiezacePrek(d, replyBytes(100, bajty)));
        const QHash<QString, double> pola{{"Wartosc1", d.Wartosc1},
                                          {"Wartosc3", d.Wartosc3},
                                          {"SlowoFlag", d.SlowoFlag},
                                          {"Licznik3", d.Licznik3},
                                          {"Licznik1", d.Licznik1},
                                          {"Zadana2", d.Zadana2},
                                          {"Status", d.Status},
                                          {"StanBajt", d.StanBajt},
                                          {"Minuty", d.Minuty},
                                          {"Licznik4", d.Licznik4},
                                          {"CzasUrzadzenia", d.CzasUrzadzenia}};
        QVERIFY(pola.contains(pole));
        QCOMPARE(pola.value(pole), oczekiwane);
    }

    void prekProgramIKrotkaOdpowiedz()
    {
        TDanePrek d;
        QVERIFY(DekodujBiezacePrek(d, replyBytes(100, "18=41,19=42,20=43")));
        QCOMPARE(d.Program, QByteArray("ABC"));
        QVERIFY(!DekodujBiezacePrek(d, QByteArray(50, '\x05')));
        QCOMPARE(d, TDanePrek{});
    }
};

QTEST_GUILESS_MAIN(TestDekodery)
#include "tst_dekodery.moc"
