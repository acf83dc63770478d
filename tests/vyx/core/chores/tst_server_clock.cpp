#include <QtTest>

#include "common/text/DelphiTime.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/core/chores/ServerClock.h"

using namespace vyx;

// The server clock against KONFIGURACJA of an embedded database, with a clock the
// test moves.
class TestServerClock : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    QDateTime teraz_;

    int wierszy()
    {
        db::Query q(dm_->IBTransactionGet, {"select count(*) from konfiguracja"});
        q.open();
        const int n = q.field(0).toInt();
        q.close();
        dm_->IBTransactionGet.rollbackQuietly();
        return n;
    }
    QDateTime zapisany()
    {
        const auto t = konfiguracjaZegaraZBazy(*dm_).czytajCzasSerwera();
        return t ? text::wallClock(t->date(), t->time()) : QDateTime();
    }
    void ustawCzasSerwera(const QDateTime& t) { konfiguracjaZegaraZBazy(*dm_).zapiszCzasSerwera(t); }
    ServerClock zegar(bool siec)
    {
        return ServerClock(konfiguracjaZegaraZBazy(*dm_), siec, [this] { return teraz_; });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
    }
    void cleanupTestCase() { dm_.reset(); }

    void init()
    {
        db::Query q(dm_->IBTransactionSet, {"delete from konfiguracja"});
        QVERIFY(dm_->WykonajZapis(q));
        teraz_ = text::wallClock(QDate(2026, 3, 14), QTime(10, 0, 0));
    }

    // The server copy makes the row, writes its time and rewrites it only once it is more
    // than a minute off.
    void kopiaSerwera()
    {
        ServerClock z = zegar(false);
        QCOMPARE(wierszy(), 0);
        WskazanieZegara w = z.ObslugaZegaraSerwera();
        QCOMPARE(wierszy(), 1);
        QCOMPARE(zapisany(), teraz_);
        QCOMPARE(w.tekst, text::CzasTekst(QTime(10, 0, 0)));
        QVERIFY(!w.czerwony);
        const QDateTime pierwszy = teraz_;
        for (int s = 1; s <= 60; ++s) {
            teraz_ = pierwszy.addSecs(s);
            w = z.ObslugaZegaraSerwera();
            QCOMPARE(zapisany(), pierwszy);
        }
        QCOMPARE(w.tekst, text::CzasTekst(QTime(10, 1, 0)));
        teraz_ = pierwszy.addSecs(61);
        z.ObslugaZegaraSerwera();
        QCOMPARE(zapisany(), teraz_);
        QCOMPARE(wierszy(), 1);
        // A stored time ahead of the copy is put right as well.
        ustawCzasSerwera(teraz_.addSecs(3600));
        z.ObslugaZegaraSerwera();
        QCOMPARE(zapisany(), teraz_);
    }

    // The network copy follows the server's writes, counts on for a minute when they
    // stop, then stands, and warns once it is more than 5 minutes off.
    void kopiaSieciowa()
    {
        ServerClock serwer = zegar(false);
        serwer.ObslugaZegaraSerwera();
        ServerClock z = zegar(true);
        teraz_ = teraz_.addSecs(20);  // the copy's own clock runs 20 s ahead of the last write
        WskazanieZegara w = z.ObslugaZegaraSerwera();
        QCOMPARE(w.tekst, text::CzasTekst(QTime(10, 0, 0)));
        QVERIFY(!w.czerwony);
        const QDateTime start = teraz_;
        for (int s = 1; s < 60; ++s) {
            teraz_ = start.addSecs(s);
            w = z.ObslugaZegaraSerwera();
            QCOMPARE(w.tekst, text::CzasTekst(QTime(10, 0, s)));
        }
        // A minute after the last change the clock stands, without a warning while it is
        // at most 5 minutes behind (10:00:59 against 10:05:59 at s = 339).
        for (int s : {60, 61, 120, 200, 300, 339}) {
            teraz_ = start.addSecs(s);
            w = z.ObslugaZegaraSerwera();
            QCOMPARE(w.tekst, text::CzasTekst(QTime(10, 0, 59)));
            QVERIFY(!w.czerwony);
        }
        // 10:00:59 shown, more than 5 minutes behind the copy's clock.
        teraz_ = start.addSecs(340);
        w = z.ObslugaZegaraSerwera();
        QVERIFY(w.czerwony);
        QCOMPARE(w.tekst, text::CzasTekst(QTime(10, 0, 59)) + " ПРОВЕРЬТЕ СЕРВЕР VYX");
        // The server writes again: the copy shows its time.
        ustawCzasSerwera(teraz_);
        w = z.ObslugaZegaraSerwera();
        QVERIFY(!w.czerwony);
        QCOMPARE(w.tekst, text::CzasTekst(QTime(10, 6, 0)));
    }

    // A network copy never writes, not even the missing row.
    void kopiaSieciowaBezWiersza()
    {
        ServerClock z = zegar(true);
        const WskazanieZegara w = z.ObslugaZegaraSerwera();
        QCOMPARE(wierszy(), 0);
        QVERIFY(w.czerwony);
        QVERIFY(w.tekst.endsWith("ПРОВЕРЬТЕ СЕРВЕР VYX"));
    }

    // Without the database the clock runs on its own time; a network copy warns, since
    // the server's time is unknown then.
    void bezBazy()
    {
        ServerClock serwer = zegar(false);
        ServerClock siec = zegar(true);
        for (int s : {0, 1, 2}) {
            teraz_ = text::wallClock(QDate(2026, 3, 14), QTime(10, 0, s));
            const WskazanieZegara a = serwer.BezBazy();
            QCOMPARE(a.tekst, text::CzasTekst(teraz_.time()));
            QVERIFY(!a.czerwony);
            const WskazanieZegara b = siec.BezBazy();
            QCOMPARE(b.tekst, text::CzasTekst(teraz_.time()) + " ПРОВЕРЬТЕ СЕРВЕР VYX");
            QVERIFY(b.czerwony);
        }
        QCOMPARE(wierszy(), 0);  // nothing written
    }
};

QTEST_GUILESS_MAIN(TestServerClock)
#include "tst_server_clock.moc"
