/*
 * Checks how current-values replies of three layouts, hls, vrl and tkr, are decoded into a
 * TOdczyty record. Each table row names the bytes to set, the field to look at and the value
 * expected; replyBytes() builds the reply, a decoder fills the record, and wartoscPola() fetches
 * the field by name as a double. A second table decodes the same HLS reply twice, once with the
 * default reading and once with kSetupToolReading, to pin where the two agree and where they
 * differ. Replies that are too short must be refused and leave an empty record.
 */
#include <QtTest>

#include "common/bus/TOdczyty.h"
#include "tests/common/bus/ReplyBytes.h"

using namespace bus;

// The current-values decoders against replies assembled byte by byte here.
class TestOdczyty : public QObject {
    Q_OBJECT

    static double wartoscPola(const TOdczyty& o, const QString& nazwa)
    {
        // Turns a field name from a table row into that field's value. Integers and flags become
        // doubles so that one column type serves them all; a double holds a 32-bit relay word
        // exactly. A field used in a new row must be added here under the same name.
        const QHash<QString, double> pola{{"rok", o.rok},
                                          {"miesiac", o.miesiac},
                                          {"dzien", o.dzien},
                                          {"godzina", o.godzina},
                                          {"minuta", o.minuta},
                                          {"sekunda", o.sekunda},
                                          {"SekundaCyklu", o.SekundaCyklu},
                                          {"zadWilg", o.zadWilg},
                                          {"nr_prog", o.nr_prog},
                                          {"nr_cykl", o.nr_cykl},
                                          {"nr_krok", o.nr_krok},
                                          {"GodzinaCyklu", o.GodzinaCyklu},
                                          {"MinutaCyklu", o.MinutaCyklu},
                                          {"wilgoc", o.wilgoc},
                                          {"wersja", o.wersja},
                                          {"ZadGodzinaCyklu", o.ZadGodzinaCyklu},
                                          {"ZadMinutaCyklu", o.ZadMinutaCyklu},
                                          {"AdresOstRej", o.AdresOstRej},
                                          {"AdresPoprzRej", o.AdresPoprzRej},
                                          {"LicznikRej", o.LicznikRej},
                                          {"IlBlokRej", o.IlBlokRej},
                                          {"ZadTempKom", o.ZadTempKom},
                                          {"ZadTempBat", o.ZadTempBat},
                                          {"TempKom", o.TempKom},
                                          {"TempBat", o.TempBat},
                                          {"TempPlyty", o.TempPlyty},
                                          {"TempDymu", o.TempDymu},
                                          {"TempKomMokry", o.TempKomMokry},
                                          {"K6", o.K6},
                                          {"K7", o.K7},
                                          {"K8", o.K8},
                                          {"K9", o.K9},
                                          {"K10", o.K10},
                                          {"K11", o.K11},
                                          {"K12", o.K12},
                                          {"jednTemp", o.jednTemp},
                                          {"czestotliwosc", o.czestotliwosc},
                                          {"stan1", o.stan1},
                                          {"stan2", o.stan2},
                                          {"alarm", o.alarm},
                                          {"zadDelta", o.zadDelta},
                                          {"JestOdpowiedzPanela", o.JestOdpowiedzPanela},
                                          {"przekazniki", o.slowoPrzekaznikow()},
                                          {"oper", o.oper},
                                          {"JestQvex1000", o.JestQvex1000},
                                          {"StanOdpowiedziPanela", o.StanOdpowiedziPanela}};
        // Without this stop, value() would return 0.0 for a misspelt name, and a row that expects
        // 0 would pass without testing anything.
        if (!pola.contains(nazwa))
            qFatal("unknown field %s", qPrintable(nazwa));
        return pola.value(nazwa);
    }

    // Every field of the HLS layout set to a value of its own.
    static constexpr const char* kPelnaOdpowiedz
        = "5=1A,6=0C,7=0D,8=09,9=2D,10=1E,11=FF,12=85,13=03,14=E8,15=41,16=01,17=12,18=34,19=00,20=07,21=32,"
          "22=C3,23=07,24=05,25=04,26=02,27=03,28=01,29=1E,30=02,31=BC,32=02,33=58,34=50,35=05,36=02,37=2A,"
          "38=11,39=11,40=22,41=33,42=44,43=01,44=00,45=FF,46=FF,47=00,48=64,49=00,50=0A,51=00,52=14,53=FF,"
          "54=EC,55=00,56=1E,57=00,58=28,59=77,60=09,61=01";

private slots:
    // One row sets just the bytes that matter and leaves the rest at zero, so a decoder that looks
    // at the wrong offset gives a different value. Many vrl and tkr rows repeat the bytes or the
    // field of an hls row to show that the layouts treat them differently.
    void uklady_data()
    {
        QTest::addColumn<QString>("uklad");
        // Offsets are decimal and values are hexadecimal, so "37=4B" puts 75 into byte 37.
        QTest::addColumn<QString>("bajty");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<double>("oczekiwane");

        // Byte 22 carries the state together with flags: 0x42 is 0x40 + 2, and stan1 gets the 2.
        // The full reply further down uses 0xC3 and expects 3, so bit 0x80 is left out as well.
        QTest::newRow("hls state 0x42: stan1") << "hls"
                                               << "22=42"
                                               << "stan1" << 2.0;
        // Bit 0x40 of the same byte is the flag; the next row clears just that bit and the flag
        // goes.
        QTest::newRow("hls state 0x42: Qvex 1000") << "hls"
                                                   << "22=42"
                                                   << "JestQvex1000" << 1.0;
        QTest::newRow("hls state 0x02: no Qvex 1000") << "hls"
                                                      << "22=02"
                                                      << "JestQvex1000" << 0.0;
        // The word is signed and in tenths: 0xFF38 is -200, so -20.0.
        QTest::newRow("hls chamber FF38") << "hls"
                                          << "11=FF,12=38"
                                          << "TempKom" << -20.0;
        QTest::newRow("hls core 0x00FA") << "hls"
                                         << "13=00,14=FA"
                                         << "TempBat" << 25.0;
        // In the default reading, 0xFFFF comes out as page 4095, the same value that 0x0FFF gives
        // directly.
        QTest::newRow("hls read page FFFF") << "hls"
                                            << "19=FF,20=FF"
                                            << "AdresPoprzRej" << 4095.0;
        QTest::newRow("hls read page 0FFF") << "hls"
                                            << "19=0F,20=FF"
                                            << "AdresPoprzRej" << 4095.0;
        // This row rules out a plain 12-bit mask, which would turn 0x1000 into 0. Pages above 4095
        // pass through unchanged.
        QTest::newRow("hls read page 1000") << "hls"
                                            << "19=10,20=00"
                                            << "AdresPoprzRej" << 4096.0;
        // The replacement made for the read page does not apply to the write page.
        QTest::newRow("hls write page FFFF kept") << "hls"
                                                  << "17=FF,18=FF"
                                                  << "AdresOstRej" << 65535.0;
        // Minutes past the hour are brought back below 60 in the default reading: 75 becomes 15.
        QTest::newRow("hls cycle minute 75") << "hls"
                                             << "37=4B"
                                             << "MinutaCyklu" << 15.0;
        QTest::newRow("hls panel answered") << "hls"
                                            << "61=01"
                                            << "JestOdpowiedzPanela" << 1.0;
        QTest::newRow("hls panel byte 1") << "hls"
                                          << "61=01"
                                          << "StanOdpowiedziPanela" << 1.0;
        // Only the value 1 counts as an answer. With 2 the flag stays off, while
        // StanOdpowiedziPanela still keeps the byte as received.
        QTest::newRow("hls panel byte 2: no answer") << "hls"
                                                     << "61=02"
                                                     << "JestOdpowiedzPanela" << 0.0;
        QTest::newRow("hls panel byte 2 kept") << "hls"
                                               << "61=02"
                                               << "StanOdpowiedziPanela" << 2.0;
        // Four different byte values make a swapped order visible: byte 39 becomes the top byte of
        // 0x01020304.
        QTest::newRow("hls relays: byte 39 most significant") << "hls"
                                                              << "39=01,40=02,41=03,42=04"
                                                              << "przekazniki" << double(0x01020304);
        QTest::newRow("hls set core tenths") << "hls"
                                             << "32=03,33=E8"
                                             << "ZadTempBat" << 100.0;
        QTest::newRow("hls set humidity 34") << "hls"
                                             << "34=50"
                                             << "zadWilg" << 80.0;
        QTest::newRow("hls set delta 35") << "hls"
                                          << "35=05"
                                          << "zadDelta" << 5.0;
        // Bytes 43 and 44 form one big-endian word here: 0x0100 is 256 tenths, so 25.6.
        QTest::newRow("hls plate tenths") << "hls"
                                          << "43=01,44=00"
                                          << "TempPlyty" << 25.6;
        // 0xFFFF is an ordinary reading of -1 tenth in this field, not a mark for a missing value.
        QTest::newRow("hls wet bulb") << "hls"
                                      << "45=FF,46=FF"
                                      << "TempKomMokry" << -0.1;
        QTest::newRow("hls smoke") << "hls"
                                   << "47=00,48=64"
                                   << "TempDymu" << 10.0;
        QTest::newRow("hls K10") << "hls"
                                 << "57=00,58=0A"
                                 << "K10" << 1.0;
        // The full reply, which sets bytes 5 to 61, also expects -300 for K11 and K12. The decoder
        // supplies that value itself and does not take it from the reply.
        QTest::newRow("hls K11 absent") << "hls"
                                        << ""
                                        << "K11" << -300.0;
        QTest::newRow("hls K12 absent") << "hls"
                                        << ""
                                        << "K12" << -300.0;
        QTest::newRow("hls year") << "hls"
                                  << "5=18"
                                  << "rok" << 2024.0;
        QTest::newRow("hls operator") << "hls"
                                      << "60=07"
                                      << "oper" << 7.0;

        // The same byte as in the hls row, but here 75 stays 75.
        QTest::newRow("vrl cycle minute 75") << "vrl"
                                             << "37=4B"
                                             << "MinutaCyklu" << 75.0;
        // No bits are split off in this layout: 0x42 arrives whole as 66, and the next row shows
        // that its 0x40 bit does not raise the Qvex flag.
        QTest::newRow("vrl whole state byte") << "vrl"
                                              << "22=42"
                                              << "stan1" << 66.0;
        QTest::newRow("vrl no Qvex 1000") << "vrl"
                                          << "22=42"
                                          << "JestQvex1000" << 0.0;
        // The core word is used as it stands: 0x00FA gives 250, where the hls layout gives 25.0.
        QTest::newRow("vrl core not divided") << "vrl"
                                              << "13=00,14=FA"
                                              << "TempBat" << 250.0;
        QTest::newRow("vrl set core not divided") << "vrl"
                                                  << "32=00,33=50"
                                                  << "ZadTempBat" << 80.0;
        // Bytes 34 and 35 have swapped roles compared with hls: here 34 is the delta and 35 the
        // humidity. Both rows set both bytes, so a mix-up would give 80 for 5 or the reverse.
        QTest::newRow("vrl delta at 34") << "vrl"
                                         << "34=05,35=50"
                                         << "zadDelta" << 5.0;
        QTest::newRow("vrl humidity at 35") << "vrl"
                                            << "34=05,35=50"
                                            << "zadWilg" << 80.0;
        // Plate and wet bulb take one whole-degree byte each: 0xC8 is 200 and 0x11 is 17. Read in
        // the hls manner, the two bytes would merge into a single word.
        QTest::newRow("vrl plate one byte") << "vrl"
                                            << "43=C8,44=11"
                                            << "TempPlyty" << 200.0;
        QTest::newRow("vrl wet one byte") << "vrl"
                                          << "43=C8,44=11"
                                          << "TempKomMokry" << 17.0;
        // The byte is unsigned, so 0xFF is 255 and not -1.
        QTest::newRow("vrl smoke one byte") << "vrl"
                                            << "47=FF"
                                            << "TempDymu" << 255.0;
        // This layout sets the answer flag from byte 61 but leaves StanOdpowiedziPanela at its
        // cleared 0.
        QTest::newRow("vrl panel byte not kept") << "vrl"
                                                 << "61=01"
                                                 << "StanOdpowiedziPanela" << 0.0;
        QTest::newRow("vrl panel flag") << "vrl"
                                        << "61=01"
                                        << "JestOdpowiedzPanela" << 1.0;

        // As a signed word 0xF448 is -3000, which would be -300.0 in tenths. The decoder reports
        // -200000 for it instead, a different mark from the -300 of the core below.
        QTest::newRow("tkr chamber F448 absent") << "tkr"
                                                 << "5=F4,6=48"
                                                 << "TempKom" << -200000.0;
        QTest::newRow("tkr chamber tenths") << "tkr"
                                            << "5=03,6=20"
                                            << "TempKom" << 80.0;
        // Chamber and core differ in scale in this layout: the chamber's 0x0320 is 800 tenths, so
        // 80.0, while the core's 0x0048 is 72 whole degrees.
        QTest::newRow("tkr core raw") << "tkr"
                                      << "7=00,8=48"
                                      << "TempBat" << 72.0;
        // A negative core word stands for an absent value and becomes -300, not -1.
        QTest::newRow("tkr core negative absent") << "tkr"
                                                  << "7=FF,8=FF"
                                                  << "TempBat" << -300.0;
        // The state byte is translated, not copied: 8 becomes 10 here, and 4 becomes 0 in the next
        // row.
        QTest::newRow("tkr state 8 is working") << "tkr"
                                                << "19=08"
                                                << "stan1" << 10.0;
        QTest::newRow("tkr state 4 is stopped") << "tkr"
                                                << "19=04"
                                                << "stan1" << 0.0;
        // Byte 17 selects the step whose set values are read. The reply holds a set for step 0 at
        // 35 to 37 and other numbers at 40 to 42, so reading the wrong step shows at once. For
        // step 0 the chamber is byte 36, 0x5A = 90.
        QTest::newRow("tkr step 0 set chamber 36") << "tkr"
                                                   << "35=41,36=5A,37=32,40=1,41=2,42=3"
                                                   << "ZadTempKom" << 90.0;
        QTest::newRow("tkr step 0 set core 35") << "tkr"
                                                << "35=41,36=5A,37=32,40=1,41=2,42=3"
                                                << "ZadTempBat" << 65.0;
        QTest::newRow("tkr step 0 humidity 37") << "tkr"
                                                << "35=41,36=5A,37=32,40=1,41=2,42=3"
                                                << "wilgoc" << 50.0;
        // With step 1 the offsets move on by 5: the chamber comes from 41 instead of 36 and the
        // humidity from 42 instead of 37.
        QTest::newRow("tkr step 1 set chamber 41") << "tkr"
                                                   << "17=01,35=41,36=5A,37=32,40=1,41=2,42=3"
                                                   << "ZadTempKom" << 2.0;
        QTest::newRow("tkr step 1 humidity 42") << "tkr"
                                                << "17=01,35=41,36=5A,37=32,40=1,41=2,42=3"
                                                << "zadWilg" << 3.0;
        // The order is the reverse of hls: the first byte, 44, is the lowest, so 01 02 03 04 gives
        // 0x04030201.
        QTest::newRow("tkr relays: byte 44 least significant") << "tkr"
                                                               << "44=01,45=02,46=03,47=04"
                                                               << "przekazniki" << double(0x04030201);
        QTest::newRow("tkr year") << "tkr"
                                  << "9=18"
                                  << "rok" << 2024.0;
        QTest::newRow("tkr cycle minute 32") << "tkr"
                                             << "32=4B"
                                             << "MinutaCyklu" << 75.0;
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
        // The reply length belongs to the layout: 64 bytes for hls and vrl, 62 for tkr. Any other
        // layout name ends up in the tkr decoder.
        if (uklad == "hls")
            ok = DekodujBiezaceHLS2000(replyBytes(64, bajty), o);
        else if (uklad == "vrl")
            ok = DekodujBiezaceVRL500(replyBytes(64, bajty), o);
        else
            ok = DekodujBiezaceTKR023(replyBytes(62, bajty), o);
        QVERIFY(ok);
        // No row here expects an alarm, so 0 proves that the 99 was cleared. A row that sets an
        // alarm byte would fail at this line and belongs in another test.
        QCOMPARE(o.alarm, 0);
        QCOMPARE(wartoscPola(o, pole), oczekiwane);
    }

    void krotkaOdpowiedzDajePustyRekord()
    {
        TOdczyty o;
        // A leftover value that must vanish even though the decoder refuses the reply.
        o.nr_prog = 5;
        // The reply is one byte short and filled with ones, so a partly decoded record would
        // differ from the empty one. The tkr check below is likewise one byte under its 62.
        QVERIFY(!DekodujBiezaceHLS2000(QByteArray(63, '\x01'), o));
        QCOMPARE(o, TOdczyty{});
        QVERIFY(!DekodujBiezaceTKR023(QByteArray(61, '\x01'), o));
        QVERIFY(!DekodujBiezaceVRL500(QByteArray(), o));
    }

    // The supervision program's reading and the setup tool's reading of the same HLS
    // replies, each column holding what that program's own decoder used to give; the
    // one decoder gives both, the setup tool's through kSetupToolReading.
    void obaProgramy_data()
    {
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<QString>("bajty");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<double>("nadzor");  // vyx
        QTest::addColumn<double>("setup");   // the setup tool

        // The expected values follow from kPelnaOdpowiedz. For example, bytes 11 and 12 are FF 85,
        // which is -123 tenths or -12.3; bytes 32 and 33 are 02 58, which is 600 tenths or 60.0;
        // bytes 53 and 54 are FF EC, which is -20 tenths or -2.0. The last three entries stay 0
        // although bytes 5 to 61 are set, because this layout does not fill them.
        const QList<std::tuple<const char*, double>> pelna{{"rok", 2026},
                                                           {"miesiac", 12},
                                                           {"dzien", 13},
                                                           {"godzina", 9},
                                                           {"minuta", 45},
                                                           {"sekunda", 30},
                                                           {"TempKom", -12.3},
                                                           {"TempBat", 100.0},
                                                           {"wilgoc", 65},
                                                           {"jednTemp", 1},
                                                           {"AdresOstRej", 0x1234},
                                                           {"AdresPoprzRej", 7},
                                                           {"czestotliwosc", 50},
                                                           {"stan1", 3},
                                                           {"stan2", 7},
                                                           {"alarm", 5},
                                                           {"nr_prog", 4},
                                                           {"nr_cykl", 2},
                                                           {"nr_krok", 3},
                                                           {"ZadGodzinaCyklu", 1},
                                                           {"ZadMinutaCyklu", 30},
                                                           {"ZadTempKom", 70.0},
                                                           {"ZadTempBat", 60.0},
                                                           {"zadWilg", 80},
                                                           {"zadDelta", 5},
                                                           {"GodzinaCyklu", 2},
                                                           {"MinutaCyklu", 42},
                                                           {"SekundaCyklu", 17},
                                                           {"przekazniki", double(0x11223344)},
                                                           {"TempPlyty", 25.6},
                                                           {"TempKomMokry", -0.1},
                                                           {"TempDymu", 10.0},
                                                           {"K6", 1.0},
                                                           {"K7", 2.0},
                                                           {"K8", -2.0},
                                                           {"K9", 3.0},
                                                           {"K10", 4.0},
                                                           {"K11", -300.0},
                                                           {"K12", -300.0},
                                                           {"oper", 9},
                                                           {"JestOdpowiedzPanela", 1},
                                                           {"wersja", 0},
                                                           {"LicznikRej", 0},
                                                           {"IlBlokRej", 0}};
        // Both columns get the same number. That works because the full reply keeps to values on
        // which the readings agree, such as minute 42 and read page 7; the cases that differ have
        // rows of their own below.
        for (const auto& [pole, wartosc] : pelna)
            QTest::addRow("full reply: %s", pole) << 64 << QString(kPelnaOdpowiedz) << pole << wartosc << wartosc;

        // Where the two programs read the same bytes differently.
        QTest::newRow("read page FFFF") << 64 << "19=FF,20=FF"
                                        << "AdresPoprzRej" << 4095.0 << 65535.0;
        // One below 0xFFFF both readings keep the page as sent, so only the exact value 0xFFFF is
        // treated specially.
        QTest::newRow("read page FFFE") << 64 << "19=FF,20=FE"
                                        << "AdresPoprzRej" << 65534.0 << 65534.0;
        QTest::newRow("cycle minute 75") << 64 << "37=4B"
                                         << "MinutaCyklu" << 15.0 << 75.0;
        // 59 is the highest minute that the default reading leaves alone, so this row guards the
        // edge of the wrap.
        QTest::newRow("cycle minute 59") << 64 << "37=3B"
                                         << "MinutaCyklu" << 59.0 << 59.0;
        // The panel flag is the third byte from the end of the reply as received; the
        // setup tool's own decoder read byte 61, the same byte on the 64-byte replies its
        // transaction delivers.
        QTest::newRow("66-byte reply: panel flag byte 63") << 66 << "61=00,63=01"
                                                           << "JestOdpowiedzPanela" << 1.0 << 1.0;
        // section() keeps the text before ",61=", so bytes 5 to 60 are set. The year byte is
        // present, yet at 63 bytes the reply is refused and rok is 0 instead of 2026.
        QTest::newRow("short reply: cleared")
            << 63 << QString(kPelnaOdpowiedz).section(",61=", 0, 0) << "rok" << 0.0 << 0.0;
        // A refused reply leaves K11 at 0, not at the -300 of a decoded one, so 0 here does not
        // mean a measured temperature.
        QTest::newRow("short reply: K11 cleared") << 63 << "5=1A"
                                                  << "K11" << 0.0 << 0.0;
    }

    void obaProgramy()
    {
        QFETCH(int, dlugosc);
        QFETCH(QString, bajty);
        QFETCH(QString, pole);
        QFETCH(double, nadzor);
        QFETCH(double, setup);
        const QByteArray odpowiedz = replyBytes(dlugosc, bajty);
        TOdczyty o;
        // The return value is checked along with the field: true for the 64- and 66-byte rows,
        // false for the 63-byte ones.
        QCOMPARE(DekodujBiezaceHLS2000(odpowiedz, o), dlugosc >= kDlugoscBiezacychHLS);
        QCOMPARE(wartoscPola(o, pole), nadzor);
        // The same record is used again without a reset. The decoder clears it first, so nothing
        // from the default reading can carry over into this check.
        QCOMPARE(DekodujBiezaceHLS2000(odpowiedz, o, kSetupToolReading), dlugosc >= kDlugoscBiezacychHLS);
        QCOMPARE(wartoscPola(o, pole), setup);
    }
};

QTEST_GUILESS_MAIN(TestOdczyty)
#include "tst_odczyty.moc"
