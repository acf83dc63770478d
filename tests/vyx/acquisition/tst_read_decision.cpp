/*
 * Checks when CzyCzytacRejestracje answers that a controller's log should be read, and what it
 * writes back while deciding. Each call passes in the current time, so waits of seconds or hours
 * are tested without sleeping or reading the real clock. Two tests run from tables of rows; the
 * others take one input and one state through a series of calls. The function changes both the
 * input and the state, so the order of calls inside such a test matters.
 */
#include <QtTest>

#include "vyx/acquisition/ReadLogDecision.h"

using namespace vyx;

namespace {

// The other times are offsets from this fixed moment, so results do not depend on when the tests
// run.
const QDateTime kStart(QDate(2026, 3, 2), QTime(8, 0, 0));

// A decision state past the start gate with no skip pending.
StanDecyzjiOdczytu stanGotowy()
{
    StanDecyzjiOdczytu s;
    s.startBramki = kStart;
    s.licznikPominiec = 0;
    return s;
}

}  // namespace

// Qt Test feeds each slot from the slot of the same name ending in _data, where there is one.
// Every test builds its own input and state, so none relies on another having run first.
class TestReadDecision : public QObject {
    Q_OBJECT
private slots:
    void regulaTypu_data();
    void regulaTypu();
    void bramkaIPominiecie();
    void zegarCofniety();
    void tks051nStabilnosc();
    void wymuszonyOdczyt();
    void przerwaPoNieudanymWymuszeniu_data();
    void przerwaPoNieudanymWymuszeniu();
};

// Values in a row must follow the order and types of the addColumn calls, because QFETCH looks
// them up by column name and type.
void TestReadDecision::regulaTypu_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("aktywny");
    QTest::addColumn<int>("poprzedni");
    QTest::addColumn<int>("ostatni");
    QTest::addColumn<bool>("czytaj");

    // Page-ring and terminal families: any difference.
    const QStringList stronicowe{"kev120", "rav120", "fyn120", "qvex700", "ziz-500", "hls-500",     "hls2000",
                                 "hlsmas", "belora", "kon-vq", "vq-026",  "vrl-500", "kon-vq-q500", "qvx1000"};
    for (const QString& t : stronicowe) {
        const QByteArray n = t.toLatin1();
        QTest::newRow(n + " equal") << t << false << 10 << 10 << false;
        QTest::newRow(n + " one new") << t << false << 10 << 11 << true;
        // The last address is behind the previous one here (10 after 11), so the rule has to be
        // "not equal" rather than "greater", and a running process must not raise the limit.
        QTest::newRow(n + " behind, in process") << t << true << 11 << 10 << true;
    }
    QTest::newRow("prek-50 idle 1") << "prek-50" << false << 0 << 1 << true;
    QTest::newRow("prek-50 idle 0") << "prek-50" << false << 0 << 0 << false;
    QTest::newRow("prek-50 process 5") << "prek-50" << true << 0 << 5 << false;
    QTest::newRow("prek-50 process 6") << "prek-50" << true << 0 << 6 << true;
    // A difference of 1 is not enough for this type, while 2 is. The 0xFFFF row expects no read
    // despite the huge difference.
    QTest::newRow("tkr023 d=1") << "tkr023" << false << 10 << 11 << false;
    QTest::newRow("tkr023 d=2") << "tkr023" << false << 10 << 12 << true;
    QTest::newRow("tkr023 0xFFFF") << "tkr023" << false << 0 << 0xFFFF << false;
    // The TKS family and every other code.
    const QStringList inne{"tks2100", "tks106n", "tks150", "tks050n", "tks026", "unknown"};
    for (const QString& t : inne) {
        const QByteArray n = t.toLatin1();
        QTest::newRow(n + " idle d=1") << t << false << 10 << 11 << true;
        QTest::newRow(n + " idle equal") << t << false << 10 << 10 << false;
        QTest::newRow(n + " process d=200") << t << true << 0 << 200 << false;
        QTest::newRow(n + " process d=201") << t << true << 0 << 201 << true;
    }
    // Only the in-process limit is checked here. The idle answer for this type depends on trzeci
    // over time, which tks051nStabilnosc covers.
    QTest::newRow("tks051n in process d=201") << "tks051n" << true << 0 << 201 << true;
    QTest::newRow("tks051n in process d=1") << "tks051n" << true << 0 << 1 << false;
}

void TestReadDecision::regulaTypu()
{
    QFETCH(QString, typ);
    QFETCH(bool, aktywny);
    QFETCH(int, poprzedni);
    QFETCH(int, ostatni);
    QFETCH(bool, czytaj);

    WejscieDecyzjiOdczytu we;
    we.typ = typ;
    we.aktywny = aktywny;
    we.poprzedni = poprzedni;
    we.ostatni = ostatni;
    we.ostatniOdczyt = kStart.addSecs(3600);  // read lately: no forced read
    StanDecyzjiOdczytu s = stanGotowy();
    QCOMPARE(CzyCzytacRejestracje(we, s, {}, kStart.addSecs(3600 + 60)), czytaj);
    // A forced read sets both addresses to 0, so unchanged values show that the answer came from
    // the type rule alone.
    QCOMPARE(we.poprzedni, poprzedni);
    QCOMPARE(we.ostatni, ostatni);
}

void TestReadDecision::bramkaIPominiecie()
{
    WejscieDecyzjiOdczytu we;
    we.typ = "hls2000";
    we.poprzedni = 1;
    we.ostatni = 5;
    StanDecyzjiOdczytu s = stanGotowy();
    // The addresses differ (1 and 5), so only the start gate can refuse. It opens at 15 seconds
    // inclusive: 14 is refused, 15 passes.
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, kStart.addSecs(14)));
    QVERIFY(CzyCzytacRejestracje(we, s, {}, kStart.addSecs(15)));
    s.licznikPominiec = 1;
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, kStart.addSecs(600)));
}

void TestReadDecision::zegarCofniety()
{
    WejscieDecyzjiOdczytu we;
    we.typ = "hls2000";
    we.ostatni = 5;
    StanDecyzjiOdczytu s = stanGotowy();
    const QDateTime wczesniej = kStart.addSecs(-3600);
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, wczesniej));
    // The gate start must move back with the clock. If it stayed at kStart, the next call would
    // come 3584 seconds before the start and be refused.
    QCOMPARE(s.startBramki, wczesniej);
    QVERIFY(CzyCzytacRejestracje(we, s, {}, wczesniej.addSecs(16)));  // the wait did not grow
}

// An idle tks051n is read once trzeci has kept its value for more than a minute. The state carries
// the value and its time between calls, so the steps cannot be reordered.
void TestReadDecision::tks051nStabilnosc()
{
    WejscieDecyzjiOdczytu we;
    we.typ = "tks051n";
    we.trzeci = 7;
    we.ostatniOdczyt = kStart;
    StanDecyzjiOdczytu s = stanGotowy();
    const QDateTime t0 = kStart.addSecs(60);
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, t0));
    QCOMPARE(s.ostatniTrzeci, 7);
    QCOMPARE(s.czasStabilny, t0);
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, t0.addSecs(60)));  // exactly one minute: not yet
    QVERIFY(CzyCzytacRejestracje(we, s, {}, t0.addSecs(61)));
    // A change restarts the minute (the pair is one for all tks051n controllers).
    we.trzeci = 8;
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, t0.addSecs(90)));
    QCOMPARE(s.czasStabilny, t0.addSecs(90));
    // Counted from the change at 90 seconds, this is only 30 seconds; the next call, at 151, is 61
    // seconds after it and passes.
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, t0.addSecs(120)));
    QVERIFY(CzyCzytacRejestracje(we, s, {}, t0.addSecs(151)));
    we.trzeci = 0;
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, t0.addSecs(400)));
}

void TestReadDecision::wymuszonyOdczyt()
{
    const QDateTime teraz = kStart.addSecs(24 * 3600);
    WejscieDecyzjiOdczytu we;
    we.typ = "tks2100";
    we.poprzedni = 40;
    we.ostatni = 40;
    // One minute over the 300-minute limit. The addresses are equal, so only forcing can give a
    // read.
    we.ostatniOdczyt = teraz.addSecs(-301 * 60);
    StanDecyzjiOdczytu s = stanGotowy();
    QVERIFY(CzyCzytacRejestracje(we, s, {}, teraz));
    QCOMPARE(we.poprzedni, 0);
    QCOMPARE(we.ostatni, 0);

    // 300 minutes exactly, a running process, the setting off, or a page-ring type: no.
    we = {};
    we.typ = "tks2100";
    we.poprzedni = we.ostatni = 40;
    we.ostatniOdczyt = teraz.addSecs(-300 * 60);
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, teraz));
    we.ostatniOdczyt = teraz.addSecs(-301 * 60);
    we.aktywny = true;
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, teraz));
    // Each blocking condition is undone before the next is tried, so every refusal has a single
    // cause.
    we.aktywny = false;
    UstawieniaOdczytuRej wylaczone;
    wylaczone.coIleWymusOdczytRej = 0;
    QVERIFY(!CzyCzytacRejestracje(we, s, wylaczone, teraz));
    for (const char* t : {"hls2000", "tkr023", "rav120"}) {
        we.typ = t;
        QVERIFY2(!CzyCzytacRejestracje(we, s, {}, teraz), t);
    }
    we.typ = "prek-50";
    // Equal zeros match the "prek-50 idle 0" row, where the type rule gives no read, leaving
    // forcing as the only possible source of one.
    we.poprzedni = we.ostatni = 0;
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, teraz));
    // 0xFFFF as the last address: never, and the addresses stay.
    we.typ = "tks2100";
    we.poprzedni = we.ostatni = 0xFFFF;
    QVERIFY(!CzyCzytacRejestracje(we, s, {}, teraz));
    QCOMPARE(we.ostatni, 0xFFFF);
    QCOMPARE(we.poprzedni, 0xFFFF);
}

// A failed forced read holds off the next one for 15 minutes; a clock moved back ends the
// pause. An ordinary read by the type rule is not held off.
void TestReadDecision::przerwaPoNieudanymWymuszeniu_data()
{
    QTest::addColumn<int>("sekundyOdNieudanego");  // -1: no failed forced read
    QTest::addColumn<int>("ostatni");              // the last address (40: nothing new)
    QTest::addColumn<bool>("czytaj");
    QTest::addColumn<bool>("wymuszony");
    QTest::newRow("no failure") << -1 << 40 << true << true;
    QTest::newRow("just failed") << 0 << 40 << false << false;
    QTest::newRow("14:59 ago") << 899 << 40 << false << false;
    QTest::newRow("15 minutes ago") << 900 << 40 << true << true;
    QTest::newRow("clock moved back") << -60 << 40 << true << true;
    // The addresses 40 and 41 differ, so the type rule asks for the read itself and wymuszony
    // stays false.
    QTest::newRow("new records, just failed") << 0 << 41 << true << false;
}

void TestReadDecision::przerwaPoNieudanymWymuszeniu()
{
    QFETCH(int, sekundyOdNieudanego);
    QFETCH(int, ostatni);
    QFETCH(bool, czytaj);
    QFETCH(bool, wymuszony);
    const QDateTime teraz = kStart.addSecs(24 * 3600);
    WejscieDecyzjiOdczytu we;
    we.typ = "tks2100";
    we.poprzedni = 40;
    we.ostatni = ostatni;
    we.ostatniOdczyt = teraz.addSecs(-301 * 60);
    // -1 is a marker and leaves nieudaneWymuszenie at its default. Other negative values are real
    // offsets: -60 puts the failure one minute in the future, as seen after the clock is moved
    // back.
    if (sekundyOdNieudanego != -1)
        we.nieudaneWymuszenie = teraz.addSecs(-sekundyOdNieudanego);
    StanDecyzjiOdczytu s = stanGotowy();
    QCOMPARE(CzyCzytacRejestracje(we, s, {}, teraz), czytaj);
    QCOMPARE(we.wymuszony, wymuszony);
    // Only a forced read resets the last address to 0; an ordinary read or a refusal leaves the
    // row's value.
    QCOMPARE(we.ostatni, wymuszony ? 0 : ostatni);
}

QTEST_APPLESS_MAIN(TestReadDecision)
#include "tst_read_decision.moc"
