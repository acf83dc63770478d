/*
 * Runs the polling cycle end to end: measurement workers talk over an in-memory bus to three
 * simulated devices, and their results are stored in a database created in a temporary folder. A
 * counting factory sits between the cycle and the real worker factory, so the test can see how
 * many workers overlapped. The set-up slot must run first, because it creates the database and the
 * three LOGGERS rows that the tiles are built from. The test then starts the timer and rereads the
 * stored times until every row has changed.
 */
#include <QtTest>

#include <atomic>

#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "vyx/comm/PortOptions.h"
#include "vyx/comm/TFkomunikacja.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1Schema.h"
#include "vyx/ui/cycle/ActiveControllerList.h"
#include "vyx/ui/cycle/PollingCycle.h"
#include "vyx/ui/cycle/Tdm1CycleDatabase.h"
#include "vyx/ui/cycle/ThreadFactory.h"
#include "vyx/ui/cycle/TileBoard.h"

using namespace vyx;

namespace {

// Settings of every simulated controller: the defaults.
struct MagazynDomyslny final : MagazynPomiaru {
    bool CzytajUstawienia(int, TSterownikUstawienia& u) override
    {
        u = TSterownikUstawienia{};
        return true;
    }
    int NumerKrokuPoNazwie(int, const QString&) override { return 1; }
};

// Counts the workers that run at once, from their start to their completion.
class LicznikWatkow final : public FabrykaWatkowCyklu {
public:
    LicznikWatkow(FabrykaWatkowCyklu& wlasciwa, std::atomic<int>& txThreads) : m_w(wlasciwa), m_tx(txThreads) {}
    void uruchomPomiar(const TDaneBiezace& dane, KoniecPomiaru koniec) override
    {
        zacznij();
        // The counter drops before the caller's completion runs, so a worker started from inside
        // that completion is not counted as overlapping: 1 falls to 0, the new start makes it 1
        // again and the peak stays 1. The callback holds this, so the counter must outlive the
        // workers.
        m_w.uruchomPomiar(dane, [this, koniec](const TDaneBiezace& d, int s) {
            --dzialajace;
            koniec(d, s);
        });
    }
    void uruchomOdczyt(const TRekordOdczytu& r, const TDaneBiezace& d, PostepOdczytu p, KoniecOdczytu k) override
    {
        zacznij();
        m_w.uruchomOdczyt(r, d, p, [this, k] {
            --dzialajace;
            k();
        });
    }
    int dzialajace = 0;
    int najwiecej = 0;
    int najwiecejTx = 0;
    int starty = 0;

private:
    // Called before the wrapped factory gets the request, so m_tx is sampled as the cycle left it
    // at the moment of the start.
    void zacznij()
    {
        ++starty;
        najwiecej = std::max(najwiecej, ++dzialajace);
        najwiecejTx = std::max(najwiecejTx, m_tx.load());
    }
    FabrykaWatkowCyklu& m_w;
    std::atomic<int>& m_tx;
};

}  // namespace

// The cycle with real measurement threads against three simulated HLS controllers and
// the embedded database, driven by its timer.
class TestCycleSim : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Tdm1> m_dm;

    // Last read time of each controller by ID_LOGGER, queried afresh on each call, so two calls
    // can be compared to see whether a new state was stored.
    QMap<int, QDateTime> czasyOdczytu()
    {
        QMap<int, QDateTime> m;
        db::Query q(m_dm->IBTransactionGet, {"select ID_LOGGER, READ_LASTREADED from LOGGERS"});
        q.open();
        for (; !q.eof(); q.next())
            m[q.field(0).toInt()] = q.field(1).toDateTime();
        return m;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Tdm1Config config;
        config.databaseName = m_dir.filePath(Tdm1::nazwaPlikuBazy());
        Tdm1StartSteps steps;
        schema::installSchemaStartSteps(steps, {});
        m_dm = std::make_unique<Tdm1>(config, Tdm1Services{}, steps);
        QCOMPARE(m_dm->DataModuleCreate(), Tdm1::StartStatus::Connected);
        for (int id = 1; id <= 3; ++id) {
            // The :ID parameter fills both ID_LOGGER and ADDRESS485, so controllers 1 to 3 answer
            // at bus addresses 1 to 3, where the test puts its simulated devices.
            db::Query q(m_dm->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS) values (:ID, :CAPTION, 1, :ID, 9600, 1, 'hls2000', 1)"});
            q.setParam("ID", id);
            q.setParam("CAPTION", QStringLiteral("Komora %1").arg(id));
            QVERIFY(m_dm->WykonajZapis(q));
        }
    }

    // The module is released here, while m_dir still exists; the folder is removed later, with the
    // test object.
    void cleanupTestCase() { m_dm.reset(); }

    void trzySterownikiWDziesiecSekund()
    {
        sim::SimBus bus;
        for (std::uint8_t a = 1; a <= 3; ++a)
            bus.addDevice(a, sim::createPersonality("hls2000"));
        TFkomunikacja kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bus));
        OpcjePomiaru opcje;
        // The wait hook returns at once, so pauses requested through it cost the test no time.
        opcje.czekaj = [](int) {};
        FabrykaWatkowVyx watki(kom, [] { return std::make_unique<MagazynDomyslny>(); }, opcje);

        std::atomic<bool> breakTransmit{false};
        std::atomic<int> tx{0};
        LicznikWatkow licznik(watki, tx);
        ListaSterownikowZapytanie lista(m_dm->IBQuerySterownikiMonitor);
        lista.otworz();
        FabrykaKafelkowZastepczych fk;
        TablicaKafelkow kafelki(fk);
        kafelki.ZbudujKafelki(lista, 1000, 200, 150);
        QCOMPARE(kafelki.liczbaKafelkow(), 3);

        PollingCycle cykl(lista, kafelki, licznik, breakTransmit, tx);
        Tdm1Sterowniki sterowniki(*m_dm);
        BazaCyklu baza = BazaCykluTdm1(*m_dm);
        baza.zapiszStanBiezacy = [&](const TDaneBiezace& d) { sterowniki.ZapiszStanBiezacy(d); };
        cykl.setBaza(baza);
        QTimer timer;
        cykl.przylaczTimer(timer);
        QCOMPARE(timer.interval(), 1200);

        // Taken before the timer starts: a controller counts as stored once its time is valid and
        // differs from this snapshot.
        const QMap<int, QDateTime> przed = czasyOdczytu();
        timer.start();
        QElapsedTimer zegar;
        zegar.start();
        bool wszystkie = false;
        while (!wszystkie && zegar.elapsed() < 10000) {
            // qWait keeps the event loop running, which the timer needs to fire; a plain sleep
            // would stall the cycle.
            QTest::qWait(100);
            const QMap<int, QDateTime> teraz = czasyOdczytu();
            wszystkie = true;
            for (int id = 1; id <= 3; ++id)
                wszystkie = wszystkie && teraz.value(id).isValid() && teraz.value(id) != przed.value(id);
        }
        timer.stop();
        QVERIFY2(wszystkie, "every controller's live state stored within 10 s");
        QCOMPARE(licznik.najwiecej, 1);
        // The peak starts at 0, so exactly 1 shows that the cycle had already raised tx when it
        // asked for a worker, and that it never stood higher at a start.
        QCOMPARE(licznik.najwiecejTx, 1);
        QVERIFY(licznik.starty >= 3);
        for (int id = 1; id <= 3; ++id) {
            auto* k = static_cast<KafelekZastepczy*>(kafelki.kafelekSterownika(id));
            QVERIFY(k->odswiezenia >= 1);
            QCOMPARE(k->dane.StatusTransmisji, 0);
            QCOMPARE(k->dane.TypUrzadzenia, QString("hls2000"));
        }
        // Closing: traffic stops, the running measurement ends and nothing starts.
        breakTransmit = true;
        // Waiting here also keeps the bus, the port and the factories, all locals of this slot,
        // alive until the running transmission has been counted out.
        QTRY_COMPARE_WITH_TIMEOUT(tx.load(), 0, 5000);
    }
};

QTEST_GUILESS_MAIN(TestCycleSim)
#include "tst_cycle_sim.moc"
