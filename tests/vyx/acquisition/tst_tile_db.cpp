/*
 * Runs the tile refresh against a test database made in a temporary folder, then reads the tables
 * back with plain SQL to see what was stored. Each test adds its own controller, builds a
 * TileModel over the database services, feeds it hand-filled live records through OdswiezKafelek
 * and checks both the tile's texts and the rows. The database and its services are made once, in
 * initTestCase, and shared, so the queries are narrowed to the test's own ID_LOGGER.
 */
#include <QtTest>

#include "tests/vyx/core/events/TestDatabase.h"

#include "TileFixtures.h"
#include "vyx/acquisition/DbTileServices.h"
#include "vyx/acquisition/TileModel.h"
#include "vyx/acquisition/TileRefresh.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"

using namespace vyx;

// The tile refresh over the main database module: the alarm events it records, the names it
// looks up and the identifiers the live-state write then stores.
class TestTileDb : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after the folder and before the three services built on it: members are destroyed
    // in reverse order, so the services go first, then the module, then the folder with the
    // database.
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<Tdm1Sterowniki> st_;
    std::unique_ptr<Tdm1Zdarzenia> ev_;
    std::unique_ptr<Tdm1Nazwy> nazwy_;

    // QVERIFY2 returns only from this helper: a failed write fails the test with the SQL as its
    // message, but the calling test runs on.
    void exec(const QString& sql)
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // Flattens the result row by row into one list, empty when nothing matches. The SQL must name
    // the parameter :ID.
    QVariantList rows(const QString& sql, int id)
    {
        db::Query q(dm_->IBTransactionGet, QStringList{sql});
        q.setParam(QStringLiteral("ID"), id);
        q.open();
        QVariantList r;
        for (q.first(); !q.eof(); q.next())
            for (int c = 0; c < q.fieldCount(); ++c)
                r << q.field(c);
        return r;
    }
    int addController(const QString& typ, bool podziel)
    {
        TSterownikUstawienia r = NowySterownik();
        r.CAPTION_LOGGER = QStringLiteral("Komora ") + typ;
        r.DEVICETYPE = typ;
        r.ACTIVE_STATUS = 1;
        r.FORMAT_TEMPERATURE = QStringLiteral("%3.1f °C");
        r.PODZIEL_ID_WYROBU = podziel;
        // A length of 0 leaves that identifier as it was, which splitIdentifiersStored relies on
        // for its second one.
        r.DLUGOSC_PODZIAL = {4, 0, 6, 0, 0, 0, 0, 0};
        return st_->DodajSterownik(r) ? r.ID_LOGGER : 0;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        st_ = std::make_unique<Tdm1Sterowniki>(*dm_);
        ev_ = std::make_unique<Tdm1Zdarzenia>(*dm_);
        nazwy_ = std::make_unique<Tdm1Nazwy>(*dm_);
    }

    // A poll without an answer opens alarm 200; the next answered poll closes it.
    void noConnectionAlarmRow()
    {
        const int id = addController(QStringLiteral("tks2100"), false);
        QVERIFY(id > 0);
        TileModel k(UslugiKafelkaZBazy(*st_, *ev_, *nazwy_));
        k.Tag = id;
        k.setTypSterownika(QStringLiteral("tks2100"));
        const QString sql = QStringLiteral("select ALARM_NUMBER, EMAIL from ALARM_EVENTS where ID_LOGGER = :ID");

        TDaneBiezace d = rekordProbny(QStringLiteral("tks2100"), id);
        d.StatusTransmisji = 200;
        OdswiezKafelek(&k, d, {}, false);
        // One row of two columns. A duplicate row would make four values, so the same comparison
        // after the second refresh also catches a repeated insert.
        QCOMPARE(rows(sql, id), (QVariantList{200, 0}));
        QCOMPARE(k.EtykietaAlarmu.tekst, vyx::OpisBleduTransmisji(200, QStringLiteral("tks2100")));
        QVERIFY(!k.EtykietaAlarmu.tekst.isEmpty());
        OdswiezKafelek(&k, d, {}, false);  // still no answer: one row
        QCOMPARE(rows(sql, id), (QVariantList{200, 0}));

        d.StatusTransmisji = 0;
        OdswiezKafelek(&k, d, {}, false);
        // Closing the alarm takes its row out of ALARM_EVENTS; it does not stay there marked as
        // ended.
        QVERIFY(rows(sql, id).isEmpty());
        QCOMPARE(k.Widok, 1);
    }

    // The controller's own alarm: its row and its name on the tile.
    void controllerAlarmRowAndName()
    {
        const int id = addController(QStringLiteral("hls2000"), false);
        // Stored under 11, yet shown for alarm 12 below: the name's number is one less than the
        // number the controller reports.
        exec(QStringLiteral("insert into NAZWY_ALARMOW (ID_LOGGER, NR_ALARMU, NAZWA_AL) values (%1, 11, 'Brak wody')")
                 .arg(id));
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (%1, "
                            "3, 'Parówki', 0)")
                 .arg(id));
        TileModel k(UslugiKafelkaZBazy(*st_, *ev_, *nazwy_));
        k.Tag = id;
        k.setTypSterownika(QStringLiteral("hls2000"));
        TDaneBiezace d = rekordProbny(QStringLiteral("hls2000"), id);
        OdswiezKafelek(&k, d, {}, false);
        QCOMPARE(k.liniaWyrobu(), QStringLiteral("Parówki"));
        QCOMPARE(k.EtykietaWiersza[0].tekst, QStringLiteral("Температура в камере"));  // defaults of the reader
        d.Alarm = true;
        d.NumerAlarmu = 12;
        OdswiezKafelek(&k, d, {}, false);
        QCOMPARE(k.EtykietaAlarmu.tekst, QStringLiteral("ERROR-12 Brak wody"));
        QCOMPARE(k.liniaWyrobu(), QStringLiteral("ERROR-12 Brak wody"));
        // The event keeps the reported number 12, not the 11 under which the name is stored.
        QCOMPARE(rows(QStringLiteral("select ALARM_NUMBER from ALARM_EVENTS where ID_LOGGER = :ID"), id),
                 QVariantList{12});
        d.Alarm = false;
        d.NumerAlarmu = 0;
        OdswiezKafelek(&k, d, {}, false);
        QVERIFY(rows(QStringLiteral("select ALARM_NUMBER from ALARM_EVENTS where ID_LOGGER = :ID"), id).isEmpty());
    }

    // The identifiers split by the refresh reach the controller's row through the live write.
    void splitIdentifiersStored()
    {
        const int id = addController(QStringLiteral("tks2100"), true);
        TileModel k(UslugiKafelkaZBazy(*st_, *ev_, *nazwy_));
        k.Tag = id;
        k.setTypSterownika(QStringLiteral("tks2100"));
        TDaneBiezace d = rekordProbny(QStringLiteral("tks2100"), id);
        d.IdentyfikatorWyrobu = QStringLiteral("ABCD123456");
        d.Identyfikatory[1] = QStringLiteral("drugi");
        // Must run before the write: the refresh puts "ABCD" and "123456" into d itself, and
        // ZapiszStanBiezacy then stores what d holds.
        OdswiezKafelek(&k, d, {}, false);
        QVERIFY(st_->ZapiszStanBiezacy(d));
        QCOMPARE(
            rows(QStringLiteral("select READ_KEV_ID1, READ_KEV_ID2, READ_KEV_ID3 from LOGGERS where ID_LOGGER = :ID"),
                 id),
            (QVariantList{"ABCD", "drugi", "123456"}));
    }
};

QTEST_GUILESS_MAIN(TestTileDb)
#include "tst_tile_db.moc"
