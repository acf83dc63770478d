/*
 * Checks the tile's rules with no window and no database: a set of fake services supplies the
 * settings, the clock and the names, and logs the alarm events. A test makes a tile with
 * nowyKafelek, adjusts the fake services or the alarm limits, passes a live record through odswiez
 * and reads the model's labels, view and timers. The services are consulted at each refresh, so a
 * test can move the clock or change a setting between two of them. The last test compares the
 * value-table texts of the listed device types with a stored table.
 */
#include <QtTest>

#include "TileFixtures.h"
#include "common/text/DelphiTime.h"
#include "common/text/NumberFormat.h"
#include "tests/common/platform/TestFolders.h"
#include "vyx/acquisition/TileModel.h"
#include "vyx/acquisition/TileRefresh.h"

using namespace vyx;

namespace {

// Every text of a tile's value table, program and product lines, in one line per label.
QString opisTabeli(const TileModel& k)
{
    QStringList l;
    auto e = [&](const char* nazwa, const EtykietaKafelka& et) {
        // A hidden label is written with its text and the word hidden, so a change of either shows
        // up in the table. The three-argument arg() fills its markers in one pass, so a label text
        // that itself contains %3 stays as it is.
        l << QStringLiteral("%1=[%2]%3")
                 .arg(QLatin1String(nazwa), et.tekst, et.widoczna ? QString() : QStringLiteral(" hidden"));
    };
    e("Program", k.EtykietaProgram);
    e("WartoscProgram", k.WartoscProgram);
    e("Produkt", k.EtykietaProdukt);
    e("WartoscProdukt", k.WartoscProdukt);
    e("Stan", k.EtykietaStanu);
    e("Zadane", k.NaglowekZadane);
    for (int i = 0; i < 6; ++i)
        e(qPrintable(QStringLiteral("Wiersz%1").arg(i + 1)), k.EtykietaWiersza[i]);
    for (int i = 0; i < 4; ++i) {
        e(qPrintable(QStringLiteral("Zadana%1").arg(i + 1)), k.Zadana[i]);
        e(qPrintable(QStringLiteral("Biezaca%1").arg(i + 1)), k.Biezaca[i]);
    }
    e("NumerKroku", k.NumerKrokuEtykieta);
    e("NazwaKroku", k.NazwaKrokuEtykieta);
    return l.join(QLatin1Char('\n'));
}

}  // namespace

// The tile's rules without a window: state texts, identifier split, buffer fill, process
// alarm with a moved clock, alarm events, views, and the value-table texts per device type.
class TestTileRules : public QObject {
    Q_OBJECT

    UslugiProbne f_;
    // Declared after f_, so the tile is destroyed before the fake services it was built on.
    std::unique_ptr<TileModel> k_;
    UstawieniaAlarmuProcesu alarm_;

    // Replaces the previous tile, so a reference returned earlier must not be used after a second
    // call. It also resets the fake services and the alarm limits: a test sets those after this
    // call, and again for a second tile.
    TileModel& nowyKafelek(const QString& typ)
    {
        f_ = UslugiProbne{};
        f_.ust = ustawieniaProbne(typ);
        k_ = std::make_unique<TileModel>(f_.uslugi());
        k_->Tag = 1;
        k_->setTypSterownika(typ);
        k_->FormatTemperatury = f_.ust.FORMAT_TEMPERATURE;
        k_->ReadlogProcent = -1;
        alarm_ = UstawieniaAlarmuProcesu{};
        return *k_;
    }
    // Takes the record by value, so what the refresh writes into it is lost to the caller. A test
    // that checks the record itself calls OdswiezKafelek directly.
    void odswiez(TDaneBiezace d, bool siec = false) { OdswiezKafelek(k_.get(), d, alarm_, siec); }

private slots:
    // The expected texts, such as "72.5 °C", have a decimal point, whatever the machine's own
    // locale is.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void stateTexts_data()
    {
        QTest::addColumn<int>("stan");
        QTest::addColumn<bool>("recznie");
        QTest::addColumn<QString>("tekst");
        // The manual flag is tried with state 0, where it replaces the stop text; state 11 gives
        // the manual text without it. Numbers with no text of their own, here 5 and -1, come out
        // as a question mark.
        QTest::newRow("0") << 0 << false << QStringLiteral(" С Т О П ");
        QTest::newRow("0 manual") << 0 << true << QStringLiteral(" В Р У Ч Н У Ю ");
        QTest::newRow("1") << 1 << false << QStringLiteral(" А В Т О - С Т А Р Т ");
        QTest::newRow("2") << 2 << false << QStringLiteral(" П А У З А ");
        QTest::newRow("10") << 10 << false << QStringLiteral(" С Т А Р Т ");
        QTest::newRow("11") << 11 << false << QStringLiteral(" В Р У Ч Н У Ю ");
        QTest::newRow("5") << 5 << false << QStringLiteral(" ? ");
        QTest::newRow("-1") << -1 << false << QStringLiteral(" ? ");
    }
    void stateTexts()
    {
        QFETCH(int, stan);
        QFETCH(bool, recznie);
        QFETCH(QString, tekst);
        QCOMPARE(TekstStanu(stan, recznie), tekst);
    }

    // In state 0 the relay word can mean manual work. 0x21 (bits 0 and 5) and 1 (bit 0) give the
    // manual text, 8 (bit 3) and 0 do not, and tks2100 keeps the stop text even with relay word 1.
    void tks026ManualMode_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<quint32>("przekazniki");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("tks026 relays 0x21") << "tks026" << 0x21u << QStringLiteral(" В Р У Ч Н У Ю ");
        QTest::newRow("tks026 relays 8") << "tks026" << 8u << QStringLiteral(" С Т О П ");
        QTest::newRow("tks026 relays 0") << "tks026" << 0u << QStringLiteral(" С Т О П ");
        QTest::newRow("vq-026 relays 1") << "vq-026" << 1u << QStringLiteral(" В Р У Ч Н У Ю ");
        QTest::newRow("tks2100 relays 1") << "tks2100" << 1u << QStringLiteral(" С Т О П ");
    }
    void tks026ManualMode()
    {
        QFETCH(QString, typ);
        QFETCH(quint32, przekazniki);
        QFETCH(QString, tekst);
        TileModel& k = nowyKafelek(typ);
        TDaneBiezace d = rekordProbny(typ);
        d.Stan = 0;
        odswiez(d);
        QVERIFY(k.EtykietaStanu.widoczna);
        QCOMPARE(k.EtykietaStanu.tekst, QStringLiteral(" С Т О П "));
        // The same state with another relay word still changes the text.
        d.Przekazniki = przekazniki;
        odswiez(d);
        QCOMPARE(k.EtykietaStanu.tekst, tekst);
        // The state text takes the place of the program's value, so that value is hidden while the
        // tile shows a stopped or manual controller.
        QVERIFY(!k.WartoscProgram.widoczna);
    }

    void newTile()
    {
        TileModel& k = nowyKafelek("hls2000");
        // Before the first refresh the state is -1, which keeps "nothing read yet" apart from 0,
        // the stopped state.
        QCOMPARE(k.stanSterownika(), -1);
        QVERIFY(k.EtykietaProgram.widoczna && k.EtykietaProdukt.widoczna);
        QCOMPARE(k.EtykietaProgram.tekst, QStringLiteral("Программа"));
        QCOMPARE(k.EtykietaProdukt.tekst, QStringLiteral("Продукт"));
        QVERIFY(k.WartoscProgram.tekst.isEmpty() && k.WartoscProdukt.tekst.isEmpty());
        QVERIFY(!k.EtykietaStanu.widoczna);
        QCOMPARE(k.Widok, 1);
    }

    void identifierSplit_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("dziel");
        QTest::addColumn<QStringList>("wynik");
        // Lengths 4, 0, 6 cut "ABCD123456" into "ABCD" and "123456"; the 0 takes no characters and
        // leaves the second identifier alone.
        QTest::newRow("split 4,0,6") << "tks2100" << true << QStringList{"ABCD", "stary2", "123456"};
        // Without the split the whole text goes into the first identifier, and the lengths have no
        // effect.
        QTest::newRow("no split") << "tks2100" << false << QStringList{"ABCD123456", "stary2", "stary3"};
        QTest::newRow("hls untouched") << "hls2000" << true << QStringList{"stary1", "stary2", "stary3"};
        // kon-vq works the other way round, from the first identifier to IdentyfikatorWyrobu, so
        // with the split off its three identifiers stay.
        QTest::newRow("kon-vq from id1") << "kon-vq" << false << QStringList{"stary1", "stary2", "stary3"};
    }
    void identifierSplit()
    {
        QFETCH(QString, typ);
        QFETCH(bool, dziel);
        QFETCH(QStringList, wynik);
        TDaneBiezace d = rekordProbny(typ);
        d.IdentyfikatorWyrobu = QStringLiteral("ABCD123456");
        d.Identyfikatory[0] = "stary1";
        d.Identyfikatory[1] = "stary2";
        d.Identyfikatory[2] = "stary3";
        TSterownikUstawienia u;
        u.PODZIEL_ID_WYROBU = dziel;
        u.DLUGOSC_PODZIAL = {4, 0, 6, 0, 0, 0, 0, 0};
        UzupelnijIdentyfikatory(d, u);
        QCOMPARE((QStringList{d.Identyfikatory[0], d.Identyfikatory[1], d.Identyfikatory[2]}), wynik);
    }

    // The first identifier is both source and target here, so the product identifier has to be
    // taken from it before the split overwrites it. The cut works on the shortened "12345678":
    // with lengths 3, 3, 5 the last piece is "78", where the full text would have given "78XYZ".
    void identifierSplitShortTextAndKonVq()
    {
        TDaneBiezace d = rekordProbny("kon-vq");
        d.Identyfikatory[0] = QStringLiteral("12345678XYZ");
        TSterownikUstawienia u;
        u.PODZIEL_ID_WYROBU = true;
        u.DLUGOSC_PODZIAL = {3, 3, 5, 0, 0, 0, 0, 0};
        UzupelnijIdentyfikatory(d, u);
        QCOMPARE(d.IdentyfikatorWyrobu, QStringLiteral("12345678"));
        QCOMPARE(d.Identyfikatory[0], QStringLiteral("123"));
        QCOMPARE(d.Identyfikatory[1], QStringLiteral("456"));
        QCOMPARE(d.Identyfikatory[2], QStringLiteral("78"));  // fewer at the end of the text
    }

    void refreshStoresSplitInTheRecord()
    {
        nowyKafelek("tks2100");
        // Changed after the tile was built: the refresh asks the services for the settings each
        // time, so the new ones count.
        f_.ust.PODZIEL_ID_WYROBU = true;
        f_.ust.DLUGOSC_PODZIAL = {4, 0, 6, 0, 0, 0, 0, 0};
        TDaneBiezace d = rekordProbny("tks2100");
        d.IdentyfikatorWyrobu = QStringLiteral("ABCD123456");
        OdswiezKafelek(k_.get(), d, alarm_, false);
        QCOMPARE(d.Identyfikatory[0], QStringLiteral("ABCD"));  // the main window's record
        QCOMPARE(k_->Identyfikator[2], QStringLiteral("123456"));
        // Network mode: the record is taken as read from the database.
        TDaneBiezace n = rekordProbny("tks2100");
        n.IdentyfikatorWyrobu = QStringLiteral("ABCD123456");
        OdswiezKafelek(k_.get(), n, alarm_, true);
        QVERIFY(n.Identyfikatory[0].isEmpty());
    }

    // The addresses form a ring, and half of it being 12288 makes it 24576 long. Wrapped: 100 -
    // 24000 + 24576 = 676, or 2.75 %, rounded to 3. Ahead: 23900 of 24576 is 97.25 %, rounded to
    // 97. Equal addresses mean an empty buffer, not a full one.
    void bufferFill_data()
    {
        QTest::addColumn<int>("zapis");
        QTest::addColumn<int>("odczyt");
        QTest::addColumn<int>("procent");
        QTest::newRow("wrapped") << 100 << 24000 << 3;
        QTest::newRow("ahead") << 24000 << 100 << 97;
        QTest::newRow("read up") << 500 << 500 << 0;
        QTest::newRow("half") << 12288 << 0 << 50;
    }
    void bufferFill()
    {
        QFETCH(int, zapis);
        QFETCH(int, odczyt);
        QFETCH(int, procent);
        QCOMPARE(ZapelnienieBufora(zapis, odczyt), procent);
        nowyKafelek("tks2100");
        TDaneBiezace d = rekordProbny("tks2100");
        // The last page's address is the write position and the previous page's the read position;
        // swapped, "wrapped" would give 97 instead of 3.
        d.AdresOstatniejStrony = zapis;
        d.AdresPoprzedniejStrony = odczyt;
        odswiez(d);
        QCOMPARE(k_->ZapelnienieBufora, procent);
    }

    void processAlarmTimer()
    {
        const double minuta = text::JednaMinuta();
        TileModel& k = nowyKafelek("hls2000");
        // The active flag, then the hold time and the allowed excess, first for temperature and
        // then for humidity.
        alarm_ = {true, 10 * minuta, 3, 10 * minuta, 5};
        TDaneBiezace d = rekordProbny("hls2000");
        d.Kanaly[0] = 78;  // 3 above the set 75: no timer
        odswiez(d);
        QCOMPARE(k.PoczatekOdchylkiTemp, 0.0);
        // 3.5 above the set value, more than the allowed 3, so the timer starts. It holds the
        // clock's time at this refresh, not an elapsed time, and 0 means that it is not running.
        d.Kanaly[0] = 78.5f;
        const double start = f_.teraz;
        odswiez(d);
        QCOMPARE(k.PoczatekOdchylkiTemp, start);
        f_.teraz = start + 10 * minuta;  // not more than the hold time yet
        odswiez(d);
        QCOMPARE(k.NumerAlarmu, 0);
        QVERIFY(!k.alarmJest());
        // One second past the hold time raises alarm 199, the number of the temperature excess;
        // the humidity excess has 198.
        f_.teraz = start + 10 * minuta + text::JednaSekunda();
        odswiez(d);
        QCOMPARE(k.NumerAlarmu, 199);
        QVERIFY(k.alarmJest());
        QCOMPARE(k.Widok, 3);
        // The fake services log an opened alarm as "+controller:number" and a closing as
        // "-controller:from-to", so "-1:1-199" below closes the numbers 1 to 199 of controller 1.
        QVERIFY(f_.alarmy.contains("+1:199"));
        // Back to 3 above: the timer clears and the alarm with it.
        d.Kanaly[0] = 78;
        f_.alarmy.clear();
        odswiez(d);
        QCOMPARE(k.PoczatekOdchylkiTemp, 0.0);
        QVERIFY(!k.alarmJest());
        QCOMPARE(k.Widok, 1);
        QVERIFY(f_.alarmy.contains("-1:1-199"));
    }

    // State 9 freezes the timer: an excess seen in it starts nothing, and a timer already running
    // is kept. State 0 clears it, though the temperature is still 5 above the set value.
    void processAlarmState9()
    {
        const double minuta = text::JednaMinuta();
        TileModel& k = nowyKafelek("hls2000");
        alarm_ = {true, 10 * minuta, 3, 10 * minuta, 5};
        TDaneBiezace d = rekordProbny("hls2000");
        d.Kanaly[0] = 80;
        d.Stan = 9;
        odswiez(d);
        QCOMPARE(k.PoczatekOdchylkiTemp, 0.0);  // state 9 does not start it
        d.Stan = 10;
        odswiez(d);
        const double start = k.PoczatekOdchylkiTemp;
        QVERIFY(start != 0);
        d.Stan = 9;
        // The clock moves so that a timer started anew would hold another time than start and fail
        // the comparison. One minute stays well below the hold time of ten.
        f_.teraz += minuta;
        odswiez(d);
        QCOMPARE(k.PoczatekOdchylkiTemp, start);  // nor clears it
        d.Stan = 0;
        odswiez(d);
        QCOMPARE(k.PoczatekOdchylkiTemp, 0.0);
    }

    void processAlarmHumidityWinsAndMissingSensor()
    {
        const double minuta = text::JednaMinuta();
        TileModel& k = nowyKafelek("hls2000");
        alarm_ = {true, 1 * minuta, 3, 1 * minuta, 5};
        TDaneBiezace d = rekordProbny("hls2000");
        d.Kanaly[0] = 80;
        d.Wilgotnosc = 70;
        // Two refreshes are needed: the first starts both timers, the second, two minutes later,
        // finds both past their one minute. Only one number can be shown, and the humidity's 198
        // takes precedence over 199.
        odswiez(d);
        f_.teraz += 2 * minuta;
        odswiez(d);
        QCOMPARE(k.NumerAlarmu, 198);
        // A humidity of 101 (no sensor) is no excess.
        TileModel& k2 = nowyKafelek("hls2000");
        // Set again because nowyKafelek has just reset the limits; without this the check would
        // pass for lack of an active alarm.
        alarm_ = {true, 1 * minuta, 3, 1 * minuta, 5};
        TDaneBiezace b = rekordProbny("hls2000");
        b.Wilgotnosc = 101;
        odswiez(b);
        f_.teraz += 2 * minuta;
        odswiez(b);
        QCOMPARE(k2.PoczatekOdchylkiWilg, 0.0);
        QVERIFY(!k2.alarmJest());
    }

    void processAlarmInactive()
    {
        TileModel& k = nowyKafelek("hls2000");
        // With hold times of 0 nothing but the inactive flag keeps the alarm back. The timer is
        // started all the same, so it runs independently of the flag.
        alarm_ = {false, 0, 3, 0, 5};
        TDaneBiezace d = rekordProbny("hls2000");
        d.Kanaly[0] = 90;
        odswiez(d);
        f_.teraz += 1;
        odswiez(d);
        QVERIFY(k.PoczatekOdchylkiTemp != 0);
        QVERIFY(!k.alarmJest());
    }

    void noConnectionEvents()
    {
        TileModel& k = nowyKafelek("tks2100");
        TDaneBiezace d = rekordProbny("tks2100");
        d.StatusTransmisji = 200;
        odswiez(d);
        // The whole list is compared, so an additional event would fail too.
        QCOMPARE(f_.alarmy, QStringList{"+1:200"});
        QCOMPARE(k.Widok, 3);
        QCOMPARE(k.EtykietaAlarmu.tekst, QStringLiteral("Нет связи"));
        QCOMPARE(k.liniaWyrobu(), QStringLiteral("Нет связи"));
        f_.alarmy.clear();
        d.StatusTransmisji = 0;
        odswiez(d);
        // An answered poll closes 200 by itself and then the range 1 to 199, since this record
        // reports no alarm of the controller either.
        QCOMPARE(f_.alarmy, (QStringList{"-1:200-200", "-1:1-199"}));
        QCOMPARE(k.Widok, 1);
        // Network mode writes no events.
        f_.alarmy.clear();
        d.StatusTransmisji = 200;
        odswiez(d, true);
        QVERIFY(f_.alarmy.isEmpty());
    }

    // A poll that gets no answer leaves 0 in every measured field, the state included: the
    // tile shows the transfer result in the state's place and keeps the last values read,
    // marked as not current, until the controller answers again.
    void noAnswerShowsTransferResult_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("stan");
        QTest::addColumn<QString>("linia");  // the state line while it answers; empty: hidden
        // Which state hides the line depends on the type: 10 for hls2000, 4 for prek-50. Where the
        // line is hidden while the controller answers, the label can become visible only through
        // the transfer result.
        QTest::newRow("hls2000 running") << "hls2000" << 10 << QString();
        QTest::newRow("qvex700 manual") << "qvex700" << 11 << QStringLiteral(" В Р У Ч Н У Ю ");
        QTest::newRow("tks2100 stopped") << "tks2100" << 0 << QStringLiteral(" С Т О П ");
        QTest::newRow("tks026 paused") << "tks026" << 2 << QStringLiteral(" П А У З А ");
        QTest::newRow("prek-50 running") << "prek-50" << 4 << QString();
        QTest::newRow("kev120 terminal") << "kev120" << 10 << QString();
    }
    void noAnswerShowsTransferResult()
    {
        QFETCH(QString, typ);
        QFETCH(int, stan);
        QFETCH(QString, linia);
        TileModel& k = nowyKafelek(typ);
        // Only the controller and its type are filled in; the other fields keep their defaults, as
        // after a poll without an answer.
        TDaneBiezace cisza;
        cisza.IdLoggera = 1;
        cisza.TypUrzadzenia = typ;
        auto values = [&k] {
            QStringList w;
            for (int i = 0; i < 4; ++i)
                w << k.Zadana[i].tekst << k.Biezaca[i].tekst;
            return w;
        };
        // Takes the values just before the refresh and compares them after it, so it serves both
        // for a tile that has never been answered and for one with values. Its checks return from
        // the lambda only: a failure is recorded, but the test goes on.
        auto noAnswer = [&](int kod, const QString& tekst) {
            const QStringList przed = values();
            cisza.StatusTransmisji = kod;
            odswiez(cisza);
            QVERIFY(k.EtykietaStanu.widoczna);
            QCOMPARE(k.EtykietaStanu.tekst, tekst);
            QVERIFY(!k.WartoscProgram.widoczna && !k.WartoscProdukt.widoczna);
            QVERIFY(k.valuesNotCurrent);
            QCOMPARE(values(), przed);                      // the last values read stay
            QCOMPARE(k.DaneBiezace.Stan, 0);                // the record as the poll wrote it
            QVERIFY(k.kolorNazwy != KolorNazwy::Czerwony);  // its clock 0 is no clock an hour off
        };
        // Builds a fresh record each time with the same contents, which is why the values at the
        // end must equal those read the first time.
        auto answers = [&] {
            TDaneBiezace d = rekordProbny(typ);
            d.Stan = stan;
            odswiez(d);
            QCOMPARE(k.EtykietaStanu.widoczna, !linia.isEmpty());
            if (!linia.isEmpty())
                QCOMPARE(k.EtykietaStanu.tekst, linia);
            QVERIFY(!k.valuesNotCurrent);
        };
        // Silent from the start, then answering, silent with two results, answering again.
        noAnswer(200, QStringLiteral("Нет связи"));
        answers();
        const QStringList odczytane = values();
        noAnswer(200, QStringLiteral("Нет связи"));
        // Both silent records have state 0, so the text has to follow the transfer code and not a
        // change of state. Code 200 has a text of its own; 320 is shown by its number.
        noAnswer(320, QStringLiteral("Błąd 320"));
        answers();
        QCOMPARE(values(), odczytane);
    }

    void controllerAlarmText()
    {
        TileModel& k = nowyKafelek("hls2000");
        TDaneBiezace d = rekordProbny("hls2000");
        d.Alarm = true;
        d.NumerAlarmu = 12;
        odswiez(d);
        QCOMPARE(k.Widok, 3);
        // The text for this type comes from the services, here the fake ones. The tks2100 below,
        // with no name to show, gets the bare number.
        QCOMPARE(k.EtykietaAlarmu.tekst, QStringLiteral("Alarm HLS 12"));
        QCOMPARE(k.liniaWyrobu(), QStringLiteral("Alarm HLS 12"));
        QVERIFY(f_.alarmy.contains("+1:12"));
        TileModel& t = nowyKafelek("tks2100");
        TDaneBiezace e = rekordProbny("tks2100");
        e.Alarm = true;
        e.NumerAlarmu = 7;
        odswiez(e);
        QCOMPARE(t.EtykietaAlarmu.tekst, QStringLiteral("ERROR-7"));
    }

    // Terminal types put two temperatures into the product line, captioned TK and TB or T1 and T2
    // by type, and leave the state and time lines empty. A lost connection replaces the
    // temperatures.
    void terminalLines()
    {
        TileModel& k = nowyKafelek("kev120");
        TDaneBiezace d = rekordProbny("kev120");
        odswiez(d);
        QCOMPARE(k.liniaWyrobu(), QStringLiteral("TK: 72.5 °C  TB: 55.3 °C"));
        QVERIFY(k.liniaStanu().isEmpty());
        QVERIFY(k.liniaCzasu().isEmpty());
        d.StatusTransmisji = 200;
        odswiez(d);
        QCOMPARE(k.liniaWyrobu(), QStringLiteral("Нет связи"));
        TileModel& r = nowyKafelek("rav120");
        TDaneBiezace e = rekordProbny("rav120");
        // Below absolute zero, so no real reading: the line shows stars in its place and drops the
        // unit as well.
        e.Kanaly[1] = -300;
        odswiez(e);
        QCOMPARE(r.liniaWyrobu(), QStringLiteral("T1: 72.5 °C  T2:  *** "));
    }

    void stateAndTimeLines()
    {
        TileModel& k = nowyKafelek("vrl-500");
        TDaneBiezace d = rekordProbny("vrl-500");
        odswiez(d);
        // vrl-500 names the program and the step, tks051n only the program. The blank after the
        // number in the tks051n text is part of what is compared.
        QCOMPARE(k.liniaStanu(), QStringLiteral("Программа 3, Шаг 4"));
        QCOMPARE(k.liniaCzasu(), QStringLiteral("01:23:09  ( 02:05 )"));
        QCOMPARE(k.liniaWyrobu(), QStringLiteral("Program 3"));
        TileModel& t = nowyKafelek("tks051n");
        TDaneBiezace e = rekordProbny("tks051n");
        odswiez(e);
        QCOMPARE(t.liniaStanu(), QStringLiteral("Программа 3 "));
        // Stopped: no time line, the product line is empty, the state line keeps its value.
        e.Stan = 0;
        odswiez(e);
        QVERIFY(t.liniaCzasu().isEmpty());
        QVERIFY(t.liniaWyrobu().isEmpty());
        QCOMPARE(t.liniaStanu(), QStringLiteral("Программа 3 "));
    }

    void productByIdentifier()
    {
        TileModel& k = nowyKafelek("tks2100");
        f_.ust.TYP_PRODUKTU = 1;
        // Counted from 1: product number 2 selects Identyfikatory[1], hence the caption "Id2".
        f_.ust.NUMER_PRODUKTU = 2;
        TDaneBiezace d = rekordProbny("tks2100");
        d.Identyfikatory[1] = QStringLiteral("555");
        // With the split on, the second length could overwrite the "555" just set; with it off the
        // refresh writes only the first identifier.
        f_.ust.PODZIEL_ID_WYROBU = false;
        odswiez(d);
        QCOMPARE(k.liniaWyrobu(), QStringLiteral("Id2 555"));
        QCOMPARE(k.WartoscProgram.tekst, QStringLiteral("Program 3"));  // TYP_PRODUKTU > 0: the program's name
    }

    // View 1 is the value table, 3 the alarm and 4 the chart. The view and the selected icon are
    // separate: an alarm changes the view and leaves the selection alone.
    void alarmClearReturnsToValueTable()
    {
        TileModel& k = nowyKafelek("hls2000");
        k.IkonaClick(TileModel::Ikona::Wartosci);  // nothing while the table is selected
        QCOMPARE(k.Widok, 1);
        k.IkonaClick(TileModel::Ikona::Wykresu);
        QCOMPARE(k.Widok, 4);
        QVERIFY(k.WykresWidoczny);
        // Images 11 and 14 mark the chart as selected, 12 and 13 the value table.
        QCOMPARE(k.obrazIkonyWykresu, 11);
        QCOMPARE(k.obrazIkonyWartosci, 14);
        k.setAlarmJest(true);
        QCOMPARE(k.Widok, 3);
        QVERIFY(k.bladAnimowany);
        k.setAlarmJest(false);
        // The tile goes to the table even though the chart was open when the alarm came.
        QCOMPARE(k.Widok, 1);
        QVERIFY(!k.bladAnimowany);
        QCOMPARE(k.obrazIkonyWykresu, 11);  // the icons keep the chart selection
        // The view is already 1, but the chart is still the selected icon, so this click is not
        // ignored as the first one was: it hides the chart and switches both images.
        k.IkonaClick(TileModel::Ikona::Wartosci);
        QCOMPARE(k.Widok, 1);
        QVERIFY(!k.WykresWidoczny);
        QCOMPARE(k.obrazIkonyWykresu, 12);
        QCOMPARE(k.obrazIkonyWartosci, 13);
    }

    void prek50NeverShowsState()
    {
        TileModel& k = nowyKafelek("prek-50");
        TDaneBiezace d = rekordProbny("prek-50");
        // State 4 comes between others so that the program's value has to appear and then
        // disappear again on the same tile.
        for (int stan : {0, 2, 10, 4, 1}) {
            d.Stan = stan;
            odswiez(d);
            QVERIFY(!k.EtykietaStanu.widoczna);
            QCOMPARE(k.WartoscProgram.widoczna, stan == 4);
        }
    }

    // In state 11 this type shows the manual text and only in state 10 its program, so the two
    // neighbouring states must not be treated as one range.
    void hlsShowsProgramOnlyInState10()
    {
        TileModel& k = nowyKafelek("qvex700");
        TDaneBiezace d = rekordProbny("qvex700");
        d.Stan = 11;
        odswiez(d);
        QVERIFY(k.EtykietaStanu.widoczna);
        QCOMPARE(k.EtykietaStanu.tekst, QStringLiteral(" В Р У Ч Н У Ю "));
        d.Stan = 10;
        odswiez(d);
        QVERIFY(!k.EtykietaStanu.widoczna);
        QVERIFY(k.WartoscProgram.widoczna);
        // tks2100 shows the program from state 10 on, including 11.
        TileModel& t = nowyKafelek("tks2100");
        TDaneBiezace e = rekordProbny("tks2100");
        e.Stan = 11;
        odswiez(e);
        QVERIFY(!t.EtykietaStanu.widoczna);
    }

    void nameColour()
    {
        TileModel& k = nowyKafelek("hls2000");
        k.setOnline(true);
        QCOMPARE(k.kolorNazwy, KolorNazwy::Limonkowy);
        TDaneBiezace d = rekordProbny("hls2000");
        // A controller clock 59 minutes behind is still tolerated, one 61 minutes ahead is not.
        // The refresh also replaces the lime set by setOnline, so that colour lasts only until the
        // next record.
        d.CzasSterownika = f_.teraz - 59 * text::JednaMinuta();
        odswiez(d);
        QCOMPARE(k.kolorNazwy, KolorNazwy::Bialy);
        k.setOnline2(true);
        QCOMPARE(k.kolorNazwy, KolorNazwy::Zolty);
        k.setOnline2(false);
        k.setOnline(true);
        d.CzasSterownika = f_.teraz + 61 * text::JednaMinuta();
        odswiez(d);
        QCOMPARE(k.kolorNazwy, KolorNazwy::Czerwony);
    }

    // Humidity 101 is shown as missing on the types tried here. 0 is a real reading for hls2000,
    // tkr023 and tks026, but means no sensor for tks2100, tks106n and tks150. The wiersz column is
    // the index in Biezaca, which is 1 for tks026 and 2 for the others.
    void humidityDisplay_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<float>("wilgotnosc");
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("hls2000 101") << "hls2000" << 101.0f << 2 << "***";
        QTest::newRow("hls2000 0") << "hls2000" << 0.0f << 2 << "  0 %";
        QTest::newRow("tks2100 0") << "tks2100" << 0.0f << 2 << "***";
        QTest::newRow("tks106n 0") << "tks106n" << 0.0f << 2 << "***";
        QTest::newRow("tks150 0") << "tks150" << 0.0f << 2 << "***";
        QTest::newRow("tks2100 101") << "tks2100" << 101.0f << 2 << "***";
        QTest::newRow("tkr023 0") << "tkr023" << 0.0f << 2 << "  0 ";
        QTest::newRow("tks026 101") << "tks026" << 101.0f << 1 << "***";
        QTest::newRow("tks026 0") << "tks026" << 0.0f << 1 << "  0 %";
        QTest::newRow("kev120 101") << "kev120" << 101.0f << 2 << "***";
        QTest::newRow("rav120 55.5") << "rav120" << 55.5f << 2 << "55.5";
    }
    void humidityDisplay()
    {
        QFETCH(QString, typ);
        QFETCH(float, wilgotnosc);
        QFETCH(int, wiersz);
        QFETCH(QString, tekst);
        TileModel& k = nowyKafelek(typ);
        TDaneBiezace d = rekordProbny(typ);
        d.Wilgotnosc = wilgotnosc;
        odswiez(d);
        QCOMPARE(k.Biezaca[wiersz].tekst, tekst);
    }

    void unknownTypeDrawsNoValues()
    {
        TileModel& k = nowyKafelek("zel401");
        odswiez(rekordProbny("zel401"));
        for (const EtykietaKafelka& e : k.Biezaca)
            QVERIFY(e.tekst.isEmpty());
        for (const EtykietaKafelka& e : k.Zadana)
            QVERIFY(e.tekst.isEmpty());
        // The program line does not depend on the type's value layout: it shows the bare number
        // even when no values are drawn.
        QCOMPARE(k.WartoscProgram.tekst, QStringLiteral("3"));
    }

    void trendOnePointPerMinuteAndAxes()
    {
        TileModel& k = nowyKafelek("hls2000");
        TDaneBiezace d = rekordProbny("hls2000");
        odswiez(d);
        // Only 30 seconds after the first point, so no second one is added. The next step brings
        // the distance to 90 seconds, and a point is added then.
        f_.teraz += text::JednaSekunda() * 30;
        odswiez(d);
        QCOMPARE(k.serie[TileModel::Niebieska].punkty.size(), size_t(1));
        QCOMPARE(k.serie[TileModel::Zielona].punkty.size(), size_t(1));
        QCOMPARE(k.osLewa, (ZakresOsi{20, 74}));  // 72.5 + 1 to the nearest, halves to even
        f_.teraz += text::JednaMinuta();
        d.Kanaly[1] = 10.5f;
        odswiez(d);
        QCOMPARE(k.serie[TileModel::Czerwona].punkty.size(), size_t(2));
        // The new 10.5 lies below the axis start of 20, so the lower end moves down to 9 while the
        // upper end stays.
        QCOMPARE(k.osLewa, (ZakresOsi{9, 74}));
        d.Stan = 0;
        odswiez(d);
        // Stopping empties the series and returns the axis to its default range. The set value
        // becomes a single blank, not an empty text.
        QVERIFY(k.serie[TileModel::Niebieska].punkty.empty());
        QCOMPARE(k.osLewa, (ZakresOsi{20, 30}));
        QCOMPARE(k.Zadana[0].tekst, QStringLiteral(" "));
    }

    void fynUsesUnitsAndRightAxis()
    {
        TileModel& k = nowyKafelek("fyn120");
        odswiez(rekordProbny("fyn120"));
        QCOMPARE(k.Biezaca[0].tekst, QStringLiteral("72.5 °C"));
        QCOMPARE(k.Biezaca[2].tekst, QStringLiteral("1.5 bar"));
        QVERIFY(k.Biezaca[3].tekst.isEmpty());
        // This type draws the red series against the right axis, which starts at 0, unlike the
        // left axis of hls2000 with its 20.
        QCOMPARE(k.serie[TileModel::Czerwona].os, OsWykresu::Prawa);
        QCOMPARE(k.osPrawa, (ZakresOsi{0, 56}));
    }

    void formatMasks()
    {
        // 5.25 is exact in binary, so a rounding of halves to even would give 5.2; the expected
        // 5.3 rounds the half up.
        QCOMPARE(text::FormatujLiczbe("%3.1f °C", 5.25), QStringLiteral("5.3 °C"));
        QCOMPARE(text::FormatujLiczbe("%5.1f", 5.5), QStringLiteral("  5.5"));
        // The width counts the digits only: 65 is padded to three places, and the doubled percent
        // sign becomes one.
        QCOMPARE(text::FormatujLiczbe("%3.0f %%", 65), QStringLiteral(" 65 %"));
        QCOMPARE(text::FormatujLiczbe("%s%n%3.0f", 7), QStringLiteral("%s%n  7"));  // other conversions stay text
        QCOMPARE(text::GodzinyMinuty(83), QStringLiteral("01:23"));
    }

    // The texts of the value table for one fixed live record per device type.
    void labelTable()
    {
        QString wynik;
        for (const QString& typ : wszystkieTypy()) {
            // A new tile for each type, so that no text or visibility is carried over from the one
            // before. The order of wszystkieTypy fixes the order of the blocks in the stored
            // table.
            nowyKafelek(typ);
            odswiez(rekordProbny(typ));
            wynik += QStringLiteral("# ") + typ + QLatin1Char('\n') + opisTabeli(*k_) + QLatin1Char('\n');
        }
        // TILE_LABELS_WRITE=1 writes the table anew (after a change of the texts, looked over before
        // it is committed); a missing table fails, as a table that differs does.
        QFile wzor(helpers::testSourceDir() + QStringLiteral("/tile_labels.txt"));
        // Only the variable's presence counts: TILE_LABELS_WRITE=0 writes the table as well.
        if (qEnvironmentVariableIsSet("TILE_LABELS_WRITE")) {
            QVERIFY(wzor.open(QIODevice::WriteOnly));
            wzor.write(wynik.toUtf8());
            // Leaves the test here, so a run that has just written the table is reported as
            // skipped and not as a pass against its own output.
            QSKIP("label table written");
        }
        QVERIFY2(wzor.open(QIODevice::ReadOnly),
                 qPrintable(wzor.fileName() + QStringLiteral(": ") + wzor.errorString()));
        const QStringList oczekiwane = QString::fromUtf8(wzor.readAll()).split(QLatin1Char('\n'));
        const QStringList jest = wynik.split(QLatin1Char('\n'));
        // Runs to the end of the longer list. value(i) gives an empty text past the end of the
        // shorter one, so a missing or surplus line with text in it fails, and the first differing
        // line is the one reported.
        for (int i = 0; i < qMax(oczekiwane.size(), jest.size()); ++i)
            QCOMPARE(jest.value(i), oczekiwane.value(i));
    }
};

QTEST_GUILESS_MAIN(TestTileRules)
#include "tst_tile_rules.moc"
