#include <QtTest>

#include <atomic>

#include "CycleFakes.h"
#include "common/platform/Timing.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/acquisition/ActiveControllerList.h"
#include "vyx/acquisition/PollingCycle.h"
#include "vyx/acquisition/Tdm1CycleDatabase.h"
#include "vyx/acquisition/TileBoard.h"

using namespace vyx;

// The cycle on the embedded database: the active-controller list, the read-time stamp
// and the reconnect after the connection was broken from outside.
class TestCycleDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    platform::ManualTiming zegar_;  // the reconnect's pause costs no time

    bool wstaw(int id, const QString& nazwa, int aktywny)
    {
        db::Query q(dm_->IBTransactionSet,
                    {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS)",
                     "values (:ID, :CAPTION, 1, :ID, 'hls2000', :ACTIVE)"});
        q.setParam("ID", id);
        q.setParam("CAPTION", nazwa);
        q.setParam("ACTIVE", aktywny);
        return dm_->WykonajZapis(q);
    }

    // Ends every other attachment of the database, as a server restart or an
    // administrator would.
    void zerwijPolaczenia()
    {
        db::Connection inne(dm_->parametryMagazynu(), db::AttachmentRole::Window);
        inne.attach();
        db::Transaction t(inne);
        t.start();
        db::Query q(t, {"delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION"});
        q.execSql();
        t.commit();
        inne.detach();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        QVERIFY(wstaw(1, "Wędzarnia B", 1));
        QVERIFY(wstaw(2, "Parzelnik A", 1));
        QVERIFY(wstaw(3, "Nieczynny", 0));
        QVERIFY(wstaw(4, "Wędzarnia C", 2));
    }

    void cleanupTestCase() { dm_.reset(); }

    void listaAktywnych()
    {
        ListaSterownikowZapytanie lista(dm_->IBQuerySterownikiMonitor);
        QCOMPARE(dm_->IBQuerySterownikiMonitor.text(), sqlListySterownikowAktywnych());
        lista.otworz();
        std::vector<int> ids;
        for (; !lista.koniec(); lista.nastepny())
            ids.push_back(lista.idBiezacego());
        QCOMPARE(ids, (std::vector<int>{2, 1, 4}));
        // Past the end the last row stays current.
        QCOMPARE(lista.idBiezacego(), 4);
        lista.otworzPonownieNa(1);
        QCOMPARE(lista.idBiezacego(), 1);
        QVERIFY(!lista.naPierwszym());
        lista.otworzPonownieNa(99);
        QVERIFY(lista.koniec());
    }

    void stempelOdczytu()
    {
        const QDateTime czas(QDate(2026, 3, 2), QTime(9, 15, 30));
        QVERIFY(ZapiszCzasOdczytu(*dm_, 2, czas));
        db::Query q(dm_->IBTransactionGet, {"select OSTATNI_ODCZYT_REJ from LOGGERS where ID_LOGGER = 2"});
        q.open();
        QCOMPARE(q.field(0).toDateTime(), czas);
    }

    void ponownePolaczenieTylkoPoZerwaniu()
    {
        ListaSterownikowZapytanie lista(dm_->IBQuerySterownikiMonitor);
        lista.otworz();
        FabrykaKafelkowZastepczych fk;
        TileBoard kafelki(fk);
        FabrykaReczna watki;
        std::atomic<bool> br{false};
        std::atomic<int> th{0};
        PollingCycle cykl(lista, kafelki, watki, br, th);
        cykl.setBaza(BazaCykluTdm1(*dm_, {}, {}, zegar_));
        QStringList dziennik;
        cykl.setDziennik([&dziennik](const QString& linia) { dziennik << linia; });
        OknoCyklu w;
        w.moznaZamknacBaze = [] { return true; };
        cykl.setOkno(w);

        // Passes until one visits a controller: a pass whose database work used the window's time
        // (beside heavy disk work) stops before its visit, and the next one takes it up. Each pass
        // is an event of its own, as the timer's are: passes back to back, with no return to the
        // event loop, would share one stand-still of the window.
        const auto odwiedz = [&] {
            const std::size_t przed = watki.wizyty.size();
            QElapsedTimer t;
            t.start();
            while (watki.wizyty.size() == przed && t.elapsed() < helpers::testLimitMs()) {
                QCoreApplication::processEvents();
                cykl.TimerMainTimer();
            }
            return watki.wizyty.size() > przed;
        };
        QVERIFY(!PolaczenieZerwane(*dm_));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(odwiedz());
            watki.zakonczPomiar();
        }
        QCOMPARE(cykl.liczbaPonownychPolaczen(), 0);

        zerwijPolaczenia();
        QVERIFY(dm_->isConnected());
        QVERIFY(PolaczenieZerwane(*dm_));
        zegar_.clearWaits();
        // Passes until one connects again: a pass whose check used the window's time says the
        // loss and leaves the reconnect to the next one.
        QElapsedTimer doPolaczenia;
        doPolaczenia.start();
        while (cykl.liczbaPonownychPolaczen() == 0 && doPolaczenia.elapsed() < helpers::testLimitMs()) {
            QCoreApplication::processEvents();
            cykl.TimerMainTimer();
        }
        QCOMPARE(cykl.liczbaPonownychPolaczen(), 1);
        QCOMPARE(zegar_.waits().size(), 1);  // the pause between closing and opening, on the clock given
        QCOMPARE(zegar_.waits().at(0).ms, 100);
        QVERIFY(!PolaczenieZerwane(*dm_));
        // The loss line says what the check met.
        QCOMPARE(dziennik,
                 (QStringList{"database connection lost: connection shutdown", "database connection restored"}));
        // The pass goes on to the controller it was on (or the next one does, as above).
        if (watki.wizyty.size() < 4)
            QVERIFY(odwiedz());
        QCOMPARE(watki.wizyty.size(), size_t(4));
        watki.zakonczPomiar();
        QVERIFY(odwiedz());
        QCOMPARE(cykl.liczbaPonownychPolaczen(), 1);
        QCOMPARE(watki.wizyty, (std::vector<int>{2, 1, 4, 2, 1}));
    }

    // The DATALOG module is let go of around every reconnect; one that does not come
    // back is tried again once a pass until it does.
    void datalogPoPonownymPolaczeniu()
    {
        int rozlaczenia = 0;
        std::vector<bool> proby;
        std::vector<bool> wyniki{false, false, true};
        BazaCyklu b = BazaCykluTdm1(
            *dm_, [&] { ++rozlaczenia; },
            [&] {
                const bool jest = wyniki.at(proby.size());
                proby.push_back(jest);
                return jest;
            },
            zegar_);
        b.ponowDatalog();
        QVERIFY(proby.empty());  // connected all along: nothing to do
        b.polaczPonownie();
        QCOMPARE(rozlaczenia, 1);
        QCOMPARE(proby.size(), size_t(1));
        b.ponowDatalog();
        b.ponowDatalog();
        b.ponowDatalog();
        QCOMPARE(proby, (std::vector<bool>{false, false, true}));
        QVERIFY(dm_->isConnected());
    }
};

QTEST_GUILESS_MAIN(TestCycleDatabase)
#include "tst_cycle_database.moc"
