/*
 * Feeds hand-made replies to the Prek-50 and Qvex 700 decoders and compares the decoded fields,
 * then packs and unpacks Qvex 700 program steps. A data row gives the bytes as text, replyBytes
 * builds a reply of the needed length from it, the decoder fills a struct, and a name-to-value map
 * picks the field that the row is about. Status and current-values replies fill the same TOdczyty,
 * from which PrzepiszOdczytyQvex700 makes the general readings. The slots share no data, so their
 * order does not matter.
 */
#include <QtTest>

#include <map>

#include "common/text/DelphiTime.h"
#include "tests/common/bus/ReplyBytes.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/commands/CzescProgramuQvex700.h"
#include "vyx/comm/readings/OdczytyNaDane.h"

using namespace vyx;

// The Prek-50 current-values decoder against replies assembled byte by byte here.
class TestDekodery : public QObject {
    Q_OBJECT

private slots:
    void prek_data()
    {
        // An entry in bajty is a decimal byte position and a hex value, so "31=1E" puts 30 into
        // byte 31.
        QTest::addColumn<QString>("bajty");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<double>("oczekiwane");
        // F448 is -3000 as a signed word and would be -300.0 in tenths. It marks a missing value
        // instead and must come out as -200000.0.
        QTest::newRow("value 1 F448 absent") << "21=F4,22=48"
                                             << "Wartosc1" << -200000.0;
        QTest::newRow("value 1 00FA") << "21=00,22=FA"
                                      << "Wartosc1" << 25.0;
        // FF38 is -200 as a signed 16-bit word, high byte first, and so -20.0 in tenths.
        QTest::newRow("value 3 negative") << "25=FF,26=38"
                                          << "Wartosc3" << -20.0;
        // The flag word has its low byte first, unlike the measured values and counters of the
        // same reply; the next row gives 256 for the opposite byte.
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
        // Byte 13 is hex 19, so the hour is 25. An impossible time or day gives 0.0 as the whole
        // date, not a corrected one.
        QTest::newRow("hour 25: no date") << "10=18,11=01,12=01,13=19"
                                          << "CzasUrzadzenia" << 0.0;
        QTest::newRow("31 February: no date") << "10=19,11=1F,12=02"
                                              << "CzasUrzadzenia" << 0.0;
        // The clock bytes run year, day, month, hour, minute, second, with the year counted from
        // 2000: hex 18 is 24, so 2024. Swapping day and month would give 3 May.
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
        // QHash::value returns 0.0 for an unknown name, so a misspelled field in a row expecting
        // 0.0 would pass without this check.
        QVERIFY(pola.contains(pole));
        QCOMPARE(pola.value(pole), oczekiwane);
    }

    // Qvex 700 status: data byte k is reply byte 5 + k, 16-bit values low byte first.
    void statusQvex700_data()
    {
        QTest::addColumn<QString>("bajty");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<double>("wartosc");
        // Clock, data bytes 96..101 = 5, 3, 24, 14, 7, 9.
        const QString zegar = "101=05,102=03,103=18,104=0E,105=07,106=09";
        QTest::newRow("day") << zegar << "dzien" << 5.0;
        QTest::newRow("month") << zegar << "miesiac" << 3.0;
        QTest::newRow("year") << zegar << "rok" << 2024.0;
        QTest::newRow("hour") << zegar << "godzina" << 14.0;
        QTest::newRow("minute") << zegar << "minuta" << 7.0;
        QTest::newRow("second") << zegar << "sekunda" << 9.0;
        QTest::newRow("program 0 is 1") << ""
                                        << "nr_prog" << 1.0;
        QTest::newRow("program 4 is 5") << "10=04"
                                        << "nr_prog" << 5.0;
        // The two bytes are added, not read as a word (which would give 300).
        QTest::newRow("set humidity added") << "28=2C,29=01"
                                            << "zadWilg" << 45.0;
        // C8 and 0F are 200 and 15; their sum 215 gives 21.5, which rounds to 22.
        QTest::newRow("set delta (a + b) / 10") << "34=C8,35=0F"
                                                << "zadDelta" << 22.0;
        // Hex 19 is 25, so the result is 2.5. A tie goes to the even number, 2, where rounding
        // half up would give 3.
        QTest::newRow("set delta tie to even") << "34=19"
                                               << "zadDelta" << 2.0;
        QTest::newRow("version 24 bits") << "5=D2,6=04,7=01"
                                         << "wersja" << double(0x104D2);
        QTest::newRow("cycle minutes 150 = 2 h") << "18=96"
                                                 << "GodzinaCyklu" << 2.0;
        QTest::newRow("cycle minutes 150 = 30 min") << "18=96"
                                                    << "MinutaCyklu" << 30.0;
        // The word is 259 minutes, low byte first: 4 times 60 is 240, and 19 are left.
        QTest::newRow("set minutes 0x0103 = 4 h") << "21=03,22=01"
                                                  << "ZadGodzinaCyklu" << 4.0;
        QTest::newRow("set minutes 0x0103 = 19 min") << "21=03,22=01"
                                                     << "ZadMinutaCyklu" << 19.0;
        // FFF6 is -10 as a signed word, so the set value is -1.0; read unsigned it would be
        // 6552.6.
        QTest::newRow("set chamber signed tenths") << "24=F6,25=FF"
                                                   << "ZadTempKom" << -1.0;
        QTest::newRow("set core tenths") << "26=2A,27=03"
                                         << "ZadTempBat" << 81.0;
        QTest::newRow("step") << "23=07"
                              << "nr_krok" << 7.0;
        QTest::newRow("state") << "9=03"
                               << "stan1" << 3.0;
        QTest::newRow("newest record 24 bits") << "97=20,98=01,99=02"
                                               << "AdresOstRej" << double(0x020120);
    }
    void statusQvex700()
    {
        QFETCH(QString, bajty);
        QFETCH(QString, pole);
        QFETCH(double, wartosc);
        bus::TOdczyty o;
        o.alarm = 5;  // cleared by the decode
        QVERIFY(DekodujStatusQVEX700(replyBytes(kDlugoscStatusuQVEX700, bajty), o));
        // std::map::at throws on an unknown name, so a misspelled field cannot pass as zero.
        const std::map<QString, double> pola{{"dzien", o.dzien},
                                             {"miesiac", o.miesiac},
                                             {"rok", o.rok},
                                             {"godzina", o.godzina},
                                             {"minuta", o.minuta},
                                             {"sekunda", o.sekunda},
                                             {"nr_prog", o.nr_prog},
                                             {"zadWilg", o.zadWilg},
                                             {"zadDelta", o.zadDelta},
                                             {"wersja", o.wersja},
                                             {"GodzinaCyklu", o.GodzinaCyklu},
                                             {"MinutaCyklu", o.MinutaCyklu},
                                             {"ZadGodzinaCyklu", o.ZadGodzinaCyklu},
                                             {"ZadMinutaCyklu", o.ZadMinutaCyklu},
                                             {"ZadTempKom", o.ZadTempKom},
                                             {"ZadTempBat", o.ZadTempBat},
                                             {"nr_krok", o.nr_krok},
                                             {"stan1", o.stan1},
                                             {"AdresOstRej", o.AdresOstRej}};
        QCOMPARE(pola.at(pole), wartosc);
        QCOMPARE(o.alarm, 0);
        QCOMPARE(o.oper, 0);
    }

    void statusQvex700Krotki()
    {
        bus::TOdczyty o;
        o.TempKom = 5;
        // A refused reply must not leave old readings behind: the decoder returns false and the
        // struct equals a fresh one, so the 5 set above is gone.
        QVERIFY(!DekodujStatusQVEX700(QByteArray(170, '\x01'), o));
        QCOMPARE(o, bus::TOdczyty{});
    }

    // The words are signed tenths with the low byte first: 83 FF is FF83, or -125, hence -12.5,
    // and 59 02 is 0259, or 601, hence 60.1. For humidity, 8F 02 is 655, or 65.5, which becomes
    // the whole number 66.
    void biezaceQvex700()
    {
        // Chamber -12.5, wet bulb 60.1, core 70.0, plate 1.0, smoke 2.5, K6 -0.1;
        // humidity 655 tenths -> 66 (nearest); relays 01 02 03 04.
        const QByteArray b = replyBytes(kDlugoscBiezacychQVEX700,
                                        "6=83,7=FF,8=59,9=02,10=BC,11=02,12=0A,14=19,16=FF,17=FF,46=8F,47=02,"
                                        "52=01,53=02,54=03,55=04");
        bus::TOdczyty o;
        // This decoder fills in its own fields and must not reset the struct, or the data of an
        // earlier status read would be lost.
        o.nr_prog = 9;  // from the status read: kept
        QVERIFY(DekodujBiezaceQVEX700(b, o));
        QCOMPARE(o.TempKom, -12.5);
        QCOMPARE(o.TempKomMokry, 60.1);
        QCOMPARE(o.TempBat, 70.0);
        QCOMPARE(o.TempPlyty, 1.0);
        QCOMPARE(o.TempDymu, 2.5);
        QCOMPARE(o.K6, -0.1);
        QCOMPARE(o.wilgoc, 66);
        QCOMPARE(o.nr_prog, 9);
        // Byte 52 is the most significant byte of the relay word.
        QCOMPARE(o.slowoPrzekaznikow(), 0x01020304u);
    }

    void stanQvex700_data()
    {
        QTest::addColumn<int>("stan1");
        QTest::addColumn<int>("stan");
        QTest::addColumn<bool>("pracuje");
        // Stan keeps 2, turns 3 into 10 and gives 0 for the other states tested, while Pracuje is
        // true for each nonzero state. State 1 therefore counts as working although its Stan is 0.
        QTest::newRow("0 stop") << 0 << 0 << false;
        QTest::newRow("1") << 1 << 0 << true;
        QTest::newRow("2 pause") << 2 << 2 << true;
        QTest::newRow("3 running") << 3 << 10 << true;
        QTest::newRow("4") << 4 << 0 << true;
        QTest::newRow("8") << 8 << 0 << true;
    }
    void stanQvex700()
    {
        QFETCH(int, stan1);
        bus::TOdczyty o;
        o.stan1 = static_cast<std::uint8_t>(stan1);
        o.nr_prog = 3;
        // The cycle is counted from 0 in the readings and from 1 in the result, so 0 becomes 1.
        // The program number stays 3, because the status decoder has already added its one.
        o.nr_cykl = 0;
        o.nr_krok = 4;
        o.AdresOstRej = 77;
        vyx::TDaneBiezace d;
        PrzepiszOdczytyQvex700(o, 55, d);
        QTEST(int(d.Stan), "stan");
        QTEST(d.Pracuje, "pracuje");
        QCOMPARE(d.NumerProgramu, 3);
        QCOMPARE(d.NumerCyklu, 1);
        QCOMPARE(d.Faza, 4);
        QCOMPARE(d.AdresOstatniejStrony, 77);
        QCOMPARE(d.AdresPoprzedniejStrony, 55);
        QCOMPARE(d.Alarm, false);
        QCOMPARE(d.NumerAlarmu, 0);
    }

    void opisWersji_data()
    {
        QTest::addColumn<int>("wersja");
        QTest::addColumn<QString>("tekst");
        // From 999 up the number splits at the thousands and the rest is not padded, so 1005
        // becomes "1.5". Below that it splits at the hundreds with two digits kept, so 504 becomes
        // "5.04".
        QTest::newRow("999") << 999 << "0.999";
        QTest::newRow("998") << 998 << "9.98";
        QTest::newRow("1005") << 1005 << "1.5";
        QTest::newRow("1234") << 1234 << "1.234";
        QTest::newRow("504") << 504 << "5.04";
    }
    void opisWersji()
    {
        QFETCH(int, wersja);
        QTEST(WezOpisWersji(wersja), "tekst");
    }

    // A step of part 1 (step 12) packed and unpacked: the wire bytes the tables give.
    void krokProgramuNaLinii()
    {
        vyx::TProgramQvex700 p;
        p.nr_prog = 0x105;  // only the low byte travels
        // k has to be a reference: the fields set through it must end up in p, which is what gets
        // packed.
        vyx::TKrokQvex700& k = p.kroki[11];
        // The values stand in field order, 1 to 15, which is not the wire order: hours and minutes
        // are fields 6 and 7 but travel right after field 1, and field 5 comes last.
        const int pola[15] = {3, 85, 12, 55, -40, 2, 30, -1, 2, -3, 4, -5, 6, -7, 8};
        for (int n = 1; n <= 15; ++n)
            k.ustawPole(n, pola[n - 1]);
        const QByteArray d = SpakujCzescProgramu(p, 1);
        QCOMPARE(d.size(), kDlugoscCzesciProgramu);
        // The low byte of 0x105 comes first and the part number 1 second.
        QCOMPARE(d.left(4), QByteArray::fromHex("05010000"));
        // The steps start at byte 52 and take 36 bytes each. Index 11 is the second step of part
        // 1, so it lies one step further on.
        const QByteArray krok = d.mid(52 + 36, 36);
        QCOMPARE(krok.mid(0, 1), QByteArray::fromHex("03"));
        QCOMPARE(krok.mid(1, 2), QByteArray::fromHex("9600"));  // 2 h 30 min
        QCOMPARE(krok.mid(3, 2), QByteArray::fromHex("5203"));  // 85 * 10
        QCOMPARE(krok.mid(5, 2), QByteArray::fromHex("7800"));
        QCOMPARE(krok.mid(7, 2), QByteArray::fromHex("3700"));
        // These are the eight additions, fields 8 to 15, as signed words with the low byte first:
        // ffff is -1 and 0200 is 2.
        QCOMPARE(krok.mid(9, 16), QByteArray::fromHex("ffff0200fdff0400fbff0600f9ff0800"));
        QCOMPARE(krok.mid(25, 2), QByteArray::fromHex("d8ff"));
        QCOMPARE(krok.mid(27), QByteArray(9, '\0'));

        vyx::TProgramQvex700 z;
        RozpakujKrokiCzesci(d, 0, 1, z);
        QCOMPARE(z.kroki[11], k);
        // Step 11 travels in the same part but was never set, so it must come back as a default
        // step.
        QCOMPARE(z.kroki[10], vyx::TKrokQvex700{});
    }

    // Every value the Qvex 700 editor admits reads back as itself (the set values below zero
    // too); a value its field cannot carry is named by its grid column and step.
    void krokProgramuKrawedzie_data()
    {
        QTest::addColumn<int>("pole");     // step field 1..15
        QTest::addColumn<int>("kolumna");  // the editor grid's column
        QTest::addColumn<int>("wartosc");
        QTest::addColumn<bool>("przechodzi");
        QTest::newRow("AI1.1 -99") << 2 << 4 << -99 << true;
        QTest::newRow("AI1.1 200") << 2 << 4 << 200 << true;
        QTest::newRow("AI1.3 -99") << 3 << 5 << -99 << true;
        // Temperatures travel in tenths, and 32770 is above 32767, the highest signed 16-bit
        // value.
        QTest::newRow("AI1.3 3277") << 3 << 5 << 3277 << false;
        // Humidity is unsigned and unscaled, so 65535 just fits and -1 does not; delta is signed
        // and has to stop at 32767.
        QTest::newRow("humidity 65535") << 4 << 6 << 65535 << true;
        QTest::newRow("humidity -1") << 4 << 6 << -1 << false;
        QTest::newRow("delta 9999") << 5 << 7 << 9999 << true;
        QTest::newRow("delta 40000") << 5 << 7 << 40000 << false;
        QTest::newRow("hours 99") << 6 << 2 << 99 << true;
        // 1092 hours are 65520 minutes, which a 16-bit word could hold, but with 59 minutes added
        // the sum would be 65579. The row expects the refusal even with the minutes at zero.
        QTest::newRow("hours 1092") << 6 << 2 << 1092 << false;
        // 60 minutes would be read back as one hour and 0 minutes.
        QTest::newRow("minutes 60") << 7 << 3 << 60 << false;
        QTest::newRow("addition 8 -500") << 15 << 15 << -500 << true;
        QTest::newRow("step name 256") << 1 << 1 << 256 << false;
    }
    void krokProgramuKrawedzie()
    {
        QFETCH(int, pole);
        QFETCH(int, kolumna);
        QFETCH(int, wartosc);
        QFETCH(bool, przechodzi);
        vyx::TProgramQvex700 p;
        p.nr_prog = 6;
        p.kroki[23].ustawPole(pole, wartosc);
        const setup::wire::Faults bledy = ProgramQvex700PozaLinia(p);
        if (!przechodzi) {
            // A refused value must give exactly one fault. Step and record are counted from 1, so
            // index 23 is reported as 24 and nr_prog 6 as 7.
            QCOMPARE(bledy.size(), 1);
            QCOMPARE(bledy[0].field.id, kolumna);
            QCOMPARE(bledy[0].step, 24);
            QCOMPARE(bledy[0].record, 7);
            QCOMPARE(bledy[0].value, qint64(wartosc));
            return;
        }
        QVERIFY(bledy.isEmpty());
        vyx::TProgramQvex700 z;
        // Index 23 travels in part 2, so that part must be both packed and unpacked.
        RozpakujKrokiCzesci(SpakujCzescProgramu(p, 2), 0, 2, z);
        QCOMPARE(z.kroki[23].pole(pole), wartosc);
    }

    void prekProgramIKrotkaOdpowiedz()
    {
        TDanePrek d;
        QVERIFY(DekodujBiezacePrek(d, replyBytes(100, "18=41,19=42,20=43")));
        QCOMPARE(d.Program, QByteArray("ABC"));
        // d still holds "ABC" from the first call, so this also shows that a short reply clears
        // the struct.
        QVERIFY(!DekodujBiezacePrek(d, QByteArray(50, '\x05')));
        QCOMPARE(d, TDanePrek{});
    }
};

QTEST_GUILESS_MAIN(TestDekodery)
#include "tst_dekodery.moc"
