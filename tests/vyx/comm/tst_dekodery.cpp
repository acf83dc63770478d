#include <QtTest>

#include "common/text/DelphiTime.h"
#include "vyx/comm/BiezaceDekodery.h"

// The current-values decoders against replies assembled byte by byte here.
class TestDekodery : public QObject {
    Q_OBJECT

    // A reply of `n` zero bytes with the given "offset=hex" settings applied.
    static QByteArray odpowiedz(int n, const QString& bajty)
    {
        QByteArray b(n, '\0');
        for (const QString& para : bajty.split(',', Qt::SkipEmptyParts)) {
            const QStringList kv = para.split('=');
            b[kv[0].trimmed().toInt()] = static_cast<char>(kv[1].trimmed().toInt(nullptr, 16));
        }
        return b;
    }

    static double wartoscPola(const TOdczyty& o, const QString& nazwa)
    {
        if (nazwa == "stan1") return o.stan1;
        if (nazwa == "stan2") return o.stan2;
        if (nazwa == "JestQvex1000") return o.JestQvex1000;
        if (nazwa == "TempKom") return o.TempKom;
        if (nazwa == "TempBat") return o.TempBat;
        if (nazwa == "AdresOstRej") return o.AdresOstRej;
        if (nazwa == "AdresPoprzRej") return o.AdresPoprzRej;
        if (nazwa == "MinutaCyklu") return o.MinutaCyklu;
        if (nazwa == "JestOdpowiedzPanela") return o.JestOdpowiedzPanela;
        if (nazwa == "StanOdpowiedziPanela") return o.StanOdpowiedziPanela;
        if (nazwa == "ZadTempKom") return o.ZadTempKom;
        if (nazwa == "ZadTempBat") return o.ZadTempBat;
        if (nazwa == "zadWilg") return o.zadWilg;
        if (nazwa == "zadDelta") return o.zadDelta;
        if (nazwa == "wilgoc") return o.wilgoc;
        if (nazwa == "TempPlyty") return o.TempPlyty;
        if (nazwa == "TempKomMokry") return o.TempKomMokry;
        if (nazwa == "TempDymu") return o.TempDymu;
        if (nazwa == "K10") return o.K10;
        if (nazwa == "K11") return o.K11;
        if (nazwa == "K12") return o.K12;
        if (nazwa == "rok") return o.rok;
        if (nazwa == "nr_krok") return o.nr_krok;
        if (nazwa == "oper") return o.oper;
        if (nazwa == "przekazniki") return o.slowoPrzekaznikow();
        if (nazwa == "alarm") return o.alarm;
        qFatal("unknown field %s", qPrintable(nazwa));
    }

private slots:
    void uklady_data()
    {
        QTest::addColumn<QString>("uklad");
        QTest::addColumn<QString>("bajty");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<double>("oczekiwane");

        QTest::newRow("hls state 0x42: stan1") << "hls" << "22=42" << "stan1" << 2.0;
        QTest::newRow("hls state 0x42: Qvex 1000") << "hls" << "22=42" << "JestQvex1000" << 1.0;
        QTest::newRow("hls state 0x02: no Qvex 1000") << "hls" << "22=02" << "JestQvex1000" << 0.0;
        QTest::newRow("hls chamber FF38") << "hls" << "11=FF,12=38" << "TempKom" << -20.0;
        QTest::newRow("hls core 0x00FA") << "hls" << "13=00,14=FA" << "TempBat" << 25.0;
        QTest::newRow("hls read page FFFF") << "hls" << "19=FF,20=FF" << "AdresPoprzRej" << 4095.0;
        QTest::newRow("hls read page 0FFF") << "hls" << "19=0F,20=FF" << "AdresPoprzRej" << 4095.0;
        QTest::newRow("hls read page 1000") << "hls" << "19=10,20=00" << "AdresPoprzRej" << 4096.0;
        QTest::newRow("hls write page FFFF kept") << "hls" << "17=FF,18=FF" << "AdresOstRej" << 65535.0;
        QTest::newRow("hls cycle minute 75") << "hls" << "37=4B" << "MinutaCyklu" << 15.0;
        QTest::newRow("hls panel answered") << "hls" << "61=01" << "JestOdpowiedzPanela" << 1.0;
        QTest::newRow("hls panel byte 1") << "hls" << "61=01" << "StanOdpowiedziPanela" << 1.0;
        QTest::newRow("hls panel byte 2: no answer") << "hls" << "61=02" << "JestOdpowiedzPanela" << 0.0;
        QTest::newRow("hls panel byte 2 kept") << "hls" << "61=02" << "StanOdpowiedziPanela" << 2.0;
        QTest::newRow("hls relays: byte 39 most significant") << "hls" << "39=01,40=02,41=03,42=04" << "przekazniki"
                                                              << double(0x01020304);
        QTest::newRow("hls set core tenths") << "hls" << "32=03,33=E8" << "ZadTempBat" << 100.0;
        QTest::newRow("hls set humidity 34") << "hls" << "34=50" << "zadWilg" << 80.0;
        QTest::newRow("hls set delta 35") << "hls" << "35=05" << "zadDelta" << 5.0;
        QTest::newRow("hls plate tenths") << "hls" << "43=01,44=00" << "TempPlyty" << 25.6;
        QTest::newRow("hls wet bulb") << "hls" << "45=FF,46=FF" << "TempKomMokry" << -0.1;
        QTest::newRow("hls smoke") << "hls" << "47=00,48=64" << "TempDymu" << 10.0;
        QTest::newRow("hls K10") << "hls" << "57=00,58=0A" << "K10" << 1.0;
        QTest::newRow("hls K11 absent") << "hls" << "" << "K11" << -300.0;
        QTest::newRow("hls K12 absent") << "hls" << "" << "K12" << -300.0;
        QTest::newRow("hls year") << "hls" << "5=18" << "rok" << 2024.0;
        QTest::newRow("hls operator") << "hls" << "60=07" << "oper" << 7.0;

        QTest::newRow("vrl cycle minute 75") << "vrl" << "37=4B" << "MinutaCyklu" << 75.0;
        QTest::newRow("vrl whole state byte") << "vrl" << "22=42" << "stan1" << 66.0;
        QTest::newRow("vrl no Qvex 1000") << "vrl" << "22=42" << "JestQvex1000" << 0.0;
        QTest::newRow("vrl core not divided") << "vrl" << "13=00,14=FA" << "TempBat" << 250.0;
        QTest::newRow("vrl set core not divided") << "vrl" << "32=00,33=50" << "ZadTempBat" << 80.0;
        QTest::newRow("vrl delta at 34") << "vrl" << "34=05,35=50" << "zadDelta" << 5.0;
        QTest::newRow("vrl humidity at 35") << "vrl" << "34=05,35=50" << "zadWilg" << 80.0;
        QTest::newRow("vrl plate one byte") << "vrl" << "43=C8,44=11" << "TempPlyty" << 200.0;
        QTest::newRow("vrl wet one byte") << "vrl" << "43=C8,44=11" << "TempKomMokry" << 17.0;
        QTest::newRow("vrl smoke one byte") << "vrl" << "47=FF" << "TempDymu" << 255.0;
        QTest::newRow("vrl panel byte not kept") << "vrl" << "61=01" << "StanOdpowiedziPanela" << 0.0;
        QTest::newRow("vrl panel flag") << "vrl" << "61=01" << "JestOdpowiedzPanela" << 1.0;

        QTest::newRow("tkr chamber F448 absent") << "tkr" << "5=F4,6=48" << "TempKom" << -200000.0;
        QTest::newRow("tkr chamber tenths") << "tkr" << "5=03,6=20" << "TempKom" << 80.0;
        QTest::newRow("tkr core raw") << "tkr" << "7=00,8=48" << "TempBat" << 72.0;
        QTest::newRow("tkr core negative absent") << "tkr" << "7=FF,8=FF" << "TempBat" << -300.0;
        QTest::newRow("tkr state 8 is working") << "tkr" << "19=08" << "stan1" << 10.0;
        QTest::newRow("tkr state 4 is stopped") << "tkr" << "19=04" << "stan1" << 0.0;
        QTest::newRow("tkr step 0 set chamber 36") << "tkr" << "35=41,36=5A,37=32,40=1,41=2,42=3" << "ZadTempKom" << 90.0;
        QTest::newRow("tkr step 0 set core 35") << "tkr" << "35=41,36=5A,37=32,40=1,41=2,42=3" << "ZadTempBat" << 65.0;
        QTest::newRow("tkr step 0 humidity 37") << "tkr" << "35=41,36=5A,37=32,40=1,41=2,42=3" << "wilgoc" << 50.0;
        QTest::newRow("tkr step 1 set chamber 41") << "tkr" << "17=01,35=41,36=5A,37=32,40=1,41=2,42=3" << "ZadTempKom"
                                                  << 2.0;
        QTest::newRow("tkr step 1 humidity 42") << "tkr" << "17=01,35=41,36=5A,37=32,40=1,41=2,42=3" << "zadWilg" << 3.0;
        QTest::newRow("tkr relays: byte 44 least significant") << "tkr" << "44=01,45=02,46=03,47=04" << "przekazniki"
                                                               << double(0x04030201);
        QTest::newRow("tkr year") << "tkr" << "9=18" << "rok" << 2024.0;
        QTest::newRow("tkr cycle minute 32") << "tkr" << "32=4B" << "MinutaCyklu" << 75.0;
    }

    void uklady()
    {
        QFETCH(QString, uklad);
        QFETCH(QString, bajty);
        QFETCH(QString, pole);
        QFETCH(double, oczekiwane);
        TOdczyty o;
        o.alarm = 99;  // the decoder clears the record first
        bool ok = false;
        if (uklad == "hls")
            ok = DekodujBiezaceHLS2000(odpowiedz(64, bajty), o);
        else if (uklad == "vrl")
            ok = DekodujBiezaceVRL500(odpowiedz(64, bajty), o);
        else
            ok = DekodujBiezaceTKR023(odpowiedz(62, bajty), o);
        QVERIFY(ok);
        QCOMPARE(o.alarm, 0);
        QCOMPARE(wartoscPola(o, pole), oczekiwane);
    }

    void krotkaOdpowiedzDajePustyRekord()
    {
        TOdczyty o;
        o.nr_prog = 5;
        QVERIFY(!DekodujBiezaceHLS2000(QByteArray(63, '\x01'), o));
        QCOMPARE(o, TOdczyty{});
        QVERIFY(!DekodujBiezaceTKR023(QByteArray(61, '\x01'), o));
        QVERIFY(!DekodujBiezaceVRL500(QByteArray(), o));
    }

    void prek_data()
    {
        QTest::addColumn<QString>("bajty");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<double>("oczekiwane");
        QTest::newRow("value 1 F448 absent") << "21=F4,22=48" << "Wartosc1" << -200000.0;
        QTest::newRow("value 1 00FA") << "21=00,22=FA" << "Wartosc1" << 25.0;
        QTest::newRow("value 3 negative") << "25=FF,26=38" << "Wartosc3" << -20.0;
        QTest::newRow("flag word low byte first") << "27=01,28=00" << "SlowoFlag" << 1.0;
        QTest::newRow("flag word high byte") << "27=00,28=01" << "SlowoFlag" << 256.0;
        QTest::newRow("counter 3 big-endian") << "36=00,37=00,38=01,39=2C" << "Licznik3" << 300.0;
        QTest::newRow("counter 1 negative") << "6=FF,7=FF,8=FF,9=FE" << "Licznik1" << -2.0;
        QTest::newRow("set value 2") << "42=02,43=9F" << "Zadana2" << 67.1;
        QTest::newRow("status") << "46=04" << "Status" << 4.0;
        QTest::newRow("state byte") << "5=07" << "StanBajt" << 7.0;
        QTest::newRow("hours and minutes") << "30=02,31=1E" << "Minuty" << 30.0;
        QTest::newRow("counter 4") << "47=00,48=01,49=00,50=00" << "Licznik4" << 65536.0;
        QTest::newRow("hour 25: no date") << "10=18,11=01,12=01,13=19" << "CzasUrzadzenia" << 0.0;
        QTest::newRow("31 February: no date") << "10=19,11=1F,12=02" << "CzasUrzadzenia" << 0.0;
        QTest::newRow("2024-03-05 14:07:09") << "10=18,11=05,12=03,13=0E,14=07,15=09" << "CzasUrzadzenia"
                                           << text::toDelphiDate(QDate(2024, 3, 5), QTime(14, 7, 9));
    }

    void prek()
    {
        QFETCH(QString, bajty);
        QFETCH(QString, pole);
        QFETCH(double, oczekiwane);
        TDanePrek d;
        QVERIFY(DekodujBiezacePrek(d, odpowiedz(100, bajty)));
        const QHash<QString, double> pola{{"Wartosc1", d.Wartosc1}, {"Wartosc3", d.Wartosc3},
                                          {"SlowoFlag", d.SlowoFlag}, {"Licznik3", d.Licznik3},
                                          {"Licznik1", d.Licznik1},   {"Zadana2", d.Zadana2},
                                          {"Status", d.Status},       {"StanBajt", d.StanBajt},
                                          {"Minuty", d.Minuty},       {"Licznik4", d.Licznik4},
                                          {"CzasUrzadzenia", d.CzasUrzadzenia}};
        QVERIFY(pola.contains(pole));
        QCOMPARE(pola.value(pole), oczekiwane);
    }

    void prekProgramIKrotkaOdpowiedz()
    {
        TDanePrek d;
        QVERIFY(DekodujBiezacePrek(d, odpowiedz(100, "18=41,19=42,20=43")));
        QCOMPARE(d.Program, QByteArray("ABC"));
        QVERIFY(!DekodujBiezacePrek(d, QByteArray(50, '\x05')));
        QCOMPARE(d, TDanePrek{});
    }
};

QTEST_GUILESS_MAIN(TestDekodery)
#include "tst_dekodery.moc"
