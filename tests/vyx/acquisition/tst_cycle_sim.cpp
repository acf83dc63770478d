/*
 * Runs the polling cycle with real worker threads against simulated controllers and checks what
 * reaches the tiles, the controllers and a Firebird database. A test first writes its LOGGERS rows
 * and fills a simulated bus, and only then builds the station or the program's own assembly,
 * because the list of active controllers is read at that moment. It then makes passes, by hand or
 * by timer, and waits for the worker count to fall to zero before it checks results. The database
 * is shared by the tests, so each one chooses which controllers are active.
 */
#include <QtTest>

#include <QJsonDocument>

#include <atomic>
#include <functional>
#include <map>

#include "common/platform/Timing.h"
#include "sim/HlsPageBuilder.h"
#include "sim/HlsPersonality.h"
#include "sim/HlsProcessPages.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/Prek50Personality.h"
#include "sim/PrekRecordBuilder.h"
#include "sim/PtyEndpoint.h"
#include "sim/Qvex700Personality.h"
#include "sim/Qvex700RecordBuilder.h"
#include "sim/SimBus.h"
#include "sim/TcpEndpoint.h"
#include "sim/TerminalPersonality.h"
#include "sim/Tkr023Personality.h"
#include "sim/TkrRecordBuilder.h"
#include "sim/TksImageBuilder.h"
#include "sim/TksPersonality.h"
#include "sim/Vq02ConverterPersonality.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/acquisition/ActiveControllerList.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/acquisition/MeasurementStore.h"
#include "vyx/acquisition/PollingCycle.h"
#include "vyx/acquisition/Tdm1CycleDatabase.h"
#include "vyx/acquisition/ThreadFactory.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/comm/link/PortOptions.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "sim/LoopbackHost.h"

using namespace vyx;

namespace {

// Counts the workers that run at once, from their start to their completion.
class LicznikWatkow final : public CycleThreadFactory {
public:
    // Both arguments are kept by reference, so the wrapped factory and the counter must outlive
    // this object. In Stanowisko they are declared above it for that reason.
    LicznikWatkow(CycleThreadFactory& wlasciwa, std::atomic<int>& txThreads)
        : w_(wlasciwa)
        , tx_(txThreads)
    {
    }
    // Notes the start, then hands the work to the wrapped factory with a completion of its own
    // around the cycle's. The completion captures this object, so it must still exist when the
    // last worker ends.
    void uruchomPomiar(const TDaneBiezace& dane, KoniecPomiaru koniec) override
    {
        rodzaje.push_back("pomiar");
        // Called before the thread is started, so a time taken in the hook is the start of the
        // visit, without the time the measurement itself takes.
        if (naPomiar)
            naPomiar(dane.IdLoggera);
        // Counted before the worker is started: a completion that came at once would otherwise
        // lower the count before it was raised.
        zacznij();
        w_.uruchomPomiar(dane, [this, koniec](const TDaneBiezace& d, int s) {
            // Lowered before the cycle's completion runs. If that completion starts the next
            // worker, the finished one no longer counts and najwiecej does not report an overlap
            // that never was.
            --dzialajace;
            koniec(d, s);
        });
    }
    // Counts a read as uruchomPomiar counts a measurement. The progress callback goes through
    // untouched; only the completion is wrapped, and it too lowers the count before the cycle
    // hears of the end.
    void uruchomOdczyt(const TRekordOdczytu& r, const TDaneBiezace& d, PostepOdczytu p, KoniecOdczytu k) override
    {
        rodzaje.push_back("odczyt");
        // Kept beside rodzaje so that a test can count the reads of one controller among several,
        // as the test of the failed forced read does.
        odczytyId.push_back(r.IdSterownika);
        zacznij();
        w_.uruchomOdczyt(r, d, p, [this, k](bool zapisano, const QString& blad) {
            --dzialajace;
            k(zapisano, blad);
        });
    }
    std::vector<QString> rodzaje;                 // "pomiar" or "odczyt", in start order
    std::vector<int> odczytyId;                   // the controller of each read, in start order
    std::function<void(int idLoggera)> naPomiar;  // called as a measurement starts
    // Workers started and not yet completed. This is a plain int, so starts and completions must
    // come on one thread.
    int dzialajace = 0;
    // The highest value dzialajace has reached; 1 means that no two workers overlapped.
    int najwiecej = 0;
    // The highest value of the cycle's own counter seen at a start. It is sampled before the
    // worker is handed on, so a value of 1 also shows that the cycle had counted the worker before
    // asking for it.
    int najwiecejTx = 0;
    // Measurements and reads together, so it can be larger than the number of polls.
    int starty = 0;

private:
    // Common to both kinds of start. The count is raised first and compared afterwards, so the new
    // worker is part of the maximum: with none running, the first start gives 1.
    void zacznij()
    {
        ++starty;
        najwiecej = std::max(najwiecej, ++dzialajace);
        najwiecejTx = std::max(najwiecejTx, tx_.load());
    }
    CycleThreadFactory& w_;
    std::atomic<int>& tx_;
};

// The cycle as the program puts it together: the bus master over the simulated line,
// real threads (counted), the active-controller list of the module, placeholder tiles
// and the live write of the controller routines.
struct Stanowisko {
    // The order of the members matters, as they are built from top to bottom and later ones are
    // given earlier ones: licznik takes watki and tx, and cykl takes the list, the tiles, the
    // counter and both flags. The cycle is thus made last and destroyed first.
    platform::ManualTiming pauzy;  // the measurement threads' pauses cost no time
    TFkomunikacja kom;
    ThreadFactory watki;
    std::atomic<bool> breakTransmit{false};
    std::atomic<int> tx{0};
    LicznikWatkow licznik{watki, tx};
    ListaSterownikowZapytanie lista;
    FabrykaKafelkowZastepczych fk;
    TileBoard kafelki{fk};
    Tdm1Sterowniki sterowniki;
    PollingCycle cykl{lista, kafelki, licznik, breakTransmit, tx};

    // Static because it is called in the constructor's initializer list and needs nothing of the
    // station but the clock passed in. The options hold a pointer to that clock, so it has to live
    // as long as the measurements that use it.
    static OpcjePomiaru bezPauz(platform::Timing& pauzy)
    {
        OpcjePomiaru o;
        o.timing = &pauzy;
        return o;
    }

    // `naLinii`: the bus master opens its serial port (COMn through the port map) instead
    // of talking to `bus` in memory.
    // `timing`: the bus master's waits (a manual clock makes them cost no time).
    Stanowisko(sim::SimBus& bus, Tdm1& dm, bool naLinii = false, platform::Timing& timing = platform::Timing::real())
        : kom(PortOptions{}, naLinii ? nullptr : std::make_unique<sim::MemoryPort>(bus), true, timing)
        , watki(kom, FabrykaMagazynuPomiaruBazy(dm), dm.parametryMagazynu(), bezPauz(pauzy))
        , lista(dm.IBQuerySterownikiMonitor)
        , sterowniki(dm)
    {
        // The list is opened before the tiles are built from it. LOGGERS rows and their
        // ACTIVE_STATUS must therefore be in the database before a station is constructed; a
        // controller switched on later gets no tile here.
        lista.otworz();
        kafelki.ZbudujKafelki(lista, 1000, 200, 150);
        // Starts from the module's ordinary set of database hooks and changes two of them, so the
        // rest of the cycle's database work stays as it is. The changes are made before setBaza
        // hands the set over.
        BazaCyklu baza = BazaCykluTdm1(dm);
        // The live state is written through this station's own sterowniki, which is why the lambda
        // holds the station and the station must not move or end before the cycle.
        baza.zapiszStanBiezacy
            = [this](const TDaneBiezace& d, const QDateTime& czas) { return sterowniki.ZapiszStanBiezacy(d, czas); };
        // Every pass makes its visit: a pass that stops for the window's time (its database work
        // slow beside other work) is tst_polling_cycle's matter, and would leave these tests'
        // visits to the machine's speed.
        baza.czasOknaMinal = {};
        cykl.setBaza(baza);
    }

    // A test that ended early leaves no worker running on what goes with the station.
    ~Stanowisko()
    {
        // Set before the wait, so that running workers break off their traffic instead of
        // finishing long reads.
        breakTransmit = true;
        QElapsedTimer t;
        t.start();
        // The wait has a limit, so a stuck worker cannot hang the whole run. QTest::qWait keeps
        // the event loop turning, which a plain sleep would not, so completions delivered through
        // the loop can still arrive and lower tx.
        while (tx.load() != 0 && t.elapsed() < helpers::testLimitMs())
            QTest::qWait(20);
    }

    // The cast is unchecked. It holds because the board is built with the placeholder factory fk;
    // with another factory the tiles would be of another type.
    KafelekZastepczy* kafelek(int id) { return static_cast<KafelekZastepczy*>(kafelki.kafelekSterownika(id)); }
};

}  // namespace

// The cycle with real measurement threads against three simulated HLS controllers and
// the embedded database, driven by its timer.
class TestCycleSim : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // One database for all the tests. Rows written by one test are still there in the next, hence
    // the separate controller ids and the update that sets ACTIVE_STATUS to 0 at the start of most
    // tests.
    std::unique_ptr<Tdm1> dm_;

    // Runs a select that must contain the parameter :ID and returns its rows as maps from column
    // name to value. With no matching row the list is empty; callers use value(0), which then
    // gives an empty map, so a missing row ends as an invalid value in the comparison and not as a
    // crash.
    QList<QVariantMap> wiersze(const QString& sql, int id)
    {
        db::Query q(dm_->IBTransactionGet, {sql});
        q.setParam("ID", id);
        q.open();
        QList<QVariantMap> w;
        for (; !q.eof(); q.next()) {
            QVariantMap m;
            for (int i = 0; i < q.fieldCount(); ++i)
                m[q.fieldName(i)] = q.field(i);
            w << m;
        }
        return w;
    }

    // The single row of a select as isql-fb, an outside reader of the file, sees it:
    // column name (or alias) -> text; empty when isql-fb fails.
    QMap<QString, QString> wierszIsql(const QString& select)
    {
        // With "set list on" isql prints each column on a line of its own, the name first and the
        // value after it, which makes the output easy to split. Being a separate connection, it
        // sees committed data only, so a value found here was really written.
        const auto r = dbtest::isql(dir_.filePath("vyx3.gdb"), QStringLiteral("set list on;\n") + select + ";\n");
        QMap<QString, QString> wiersz;
        if (r.exitCode != 0)
            return wiersz;
        for (const QString& linia : r.output.split('\n')) {
            const QStringList p = linia.simplified().split(' ');
            // The first word is the column and the rest is joined again, so a time such as "KONIEC
            // 2026-03-14 08:00:00" keeps both its parts. Lines without a value are passed over,
            // and a lookup of that column gives an empty string. If a select returned several
            // rows, the last would overwrite the others.
            if (p.size() >= 2)
                wiersz[p[0]] = p.mid(1).join(' ');
        }
        return wiersz;
    }

    // The column list goes into the statement as it stands, and the same names are the keys of the
    // returned map.
    QMap<QString, QString> wierszLoggersIsql(const QString& kolumny, int id)
    {
        return wierszIsql(QStringLiteral("select %1 from LOGGERS where ID_LOGGER = %2").arg(kolumny).arg(id));
    }

    // Gives READ_LASTREADED for every controller by its id. One whose state has not been stored
    // yet has an invalid time, so callers test isValid before they compare.
    QMap<int, QDateTime> czasyOdczytu()
    {
        QMap<int, QDateTime> m;
        db::Query q(dm_->IBTransactionGet, {"select ID_LOGGER, READ_LASTREADED from LOGGERS"});
        q.open();
        for (; !q.eof(); q.next())
            m[q.field(0).toInt()] = q.field(1).toDateTime();
        return m;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        processSettings().setProgramFolder(dir_.path());
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("data")));
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        // The id serves as the RS-485 address as well, so these rows match devices put on a bus at
        // addresses 1 to 3. Later tests switch these same rows on again instead of adding new
        // ones.
        for (int id = 1; id <= 3; ++id) {
            db::Query q(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS) values (:ID, :CAPTION, 1, :ID, 9600, 1, 'hls2000', 1)"});
            q.setParam("ID", id);
            q.setParam("CAPTION", QStringLiteral("Komora %1").arg(id));
            QVERIFY(dm_->WykonajZapis(q));
        }
    }

    // The database is closed here, while the temporary folder that holds its file still exists.
    void cleanupTestCase() { dm_.reset(); }

    // The timer's passes poll the controllers one after another, one worker at a time, until
    // each one's live state is stored (passes that meet a running worker do nothing).
    void trzySterownikiKolejno()
    {
        // This test needs the three rows of initTestCase to be the only active ones. Qt Test runs
        // the slots in the order of their declaration, so it has to stay ahead of the tests that
        // add controllers or switch these off.
        sim::SimBus bus;
        for (std::uint8_t a = 1; a <= 3; ++a)
            bus.addDevice(a, sim::createPersonality("hls2000"));
        // Declared after the bus, here and in the tests below, so it is destroyed first: its
        // destructor waits for the workers while the bus they talk to still exists.
        Stanowisko s(bus, *dm_);
        QCOMPARE(s.kafelki.liczbaKafelkow(), 3);
        QTimer timer;
        s.cykl.przylaczTimer(timer);
        QCOMPARE(timer.interval(), 1200);

        // Taken before the timer starts, so that a changed time can only come from this test's
        // polls.
        const QMap<int, QDateTime> przed = czasyOdczytu();
        // A controller counts as polled when its stored time is valid and differs from the one
        // noted before. The wait is thus for results in the database and not for a number of timer
        // ticks, which would depend on the speed of the machine.
        const auto wszystkieZapisane = [&] {
            const QMap<int, QDateTime> teraz = czasyOdczytu();
            for (int id = 1; id <= 3; ++id)
                if (!teraz.value(id).isValid() || teraz.value(id) == przed.value(id))
                    return false;
            return true;
        };
        timer.start();
        QTRY_VERIFY_WITH_TIMEOUT(wszystkieZapisane(), helpers::testLimitMs());
        // Stopped before the counters are read, so that no further pass starts between the checks.
        timer.stop();
        QCOMPARE(s.licznik.najwiecej, 1);
        QCOMPARE(s.licznik.najwiecejTx, 1);
        // At least three, not exactly three: the cycle may come round to a controller again before
        // the last of the three has been stored.
        QVERIFY(s.licznik.starty >= 3);
        for (int id = 1; id <= 3; ++id) {
            auto* k = s.kafelek(id);
            QVERIFY(k->odswiezenia >= 1);
            QCOMPARE(k->dane.StatusTransmisji, 0);
            QCOMPARE(k->dane.TypUrzadzenia, QString("hls2000"));
        }
        // Closing: traffic stops, the running measurement ends and nothing starts.
        s.breakTransmit = true;
        QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
    }

    // An HLS controller with an unread page: the measurement sees it, the reader stores
    // it, the tile shows the read and the next pass measures first.
    void odczytStronyHls()
    {
        {
            // All earlier controllers are switched off, so that the list holds just the one
            // inserted next and a single pass is certain to visit it.
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS) values (10, 'Komora HLS', 1, 5, 9600, 1, 'hls2000', 1)"});
            QVERIFY(dm_->WykonajZapis(w));
        }
        sim::SimBus bus;
        bus.addDevice(5, sim::createPersonality("hls2000"));
        sim::HlsPersonality* hls = nullptr;
        // The pointer is kept after withDevice returns. It is used before the station exists and
        // again after tx is back at zero, that is, while no worker talks to the device.
        bus.withDevice<sim::HlsPersonality>(5, [&](sim::HlsPersonality& d) { hls = &d; });
        QVERIFY(hls);
        const QDateTime t0(QDate(2026, 3, 14), QTime(8, 30, 0));
        sim::HlsPageBuilder strona;
        sim::HlsPageBuilder::Start st;
        st.time = t0;
        st.interval = 1;
        st.storedProgram = 2;
        st.processNumber = 12;
        st.measurementLength = 9;
        st.operatorNumber = 1;
        strona.start(st);
        for (int i = 0; i < 5; ++i) {
            sim::HlsPageBuilder::Sample p;
            p.chamber = 1500 + 10 * i;
            p.core = p.chamber / 2;
            p.humidity = 50;
            p.flags = i == 0 ? 0x84 : 0x04;
            strona.measurement(p, 9);
        }
        // Page 1 is filled, writePage is 1 and readPage 0, so exactly one page is unread. The
        // check after the first pass expects readPage to be 1, which shows that the controller was
        // told its page had been taken.
        hls->state().pages[1] = strona.page();
        hls->state().readPage = 0;
        hls->state().writePage = 1;

        Stanowisko s(bus, *dm_);
        QCOMPARE(s.kafelki.liczbaKafelkow(), 1);
        KafelekZastepczy* kafelek = s.kafelek(10);
        PollingCycle& cykl = s.cykl;
        std::atomic<int>& tx = s.tx;
        LicznikWatkow& licznik = s.licznik;
        // The clock is set an hour back, which tells a time taken from the cycle's clock apart
        // from one taken from the machine's. Its milliseconds are cut off, so the time read back
        // from the database can be compared with it exactly.
        QDateTime zegar = QDateTime::currentDateTime().addSecs(-3600);
        zegar.setTime(QTime(zegar.time().hour(), zegar.time().minute(), zegar.time().second()));
        // The lambda reads the variable by reference, so each addSecs below moves the cycle's time
        // at once, with no real waiting.
        cykl.setZegar([&] { return zegar; });
        zegar = zegar.addSecs(20);  // past the first 15 seconds

        // One pass may hold two workers, a measurement and the read it gives rise to. The wait is
        // therefore for tx to reach zero and not for a single completion.
        const auto przebieg = [&] {
            cykl.TimerMainTimer();
            QTRY_COMPARE_WITH_TIMEOUT(tx.load(), 0, helpers::testLimitMs());
        };
        przebieg();
        QCOMPARE(licznik.rodzaje, (std::vector<QString>{"pomiar", "odczyt"}));
        // The history of the read gauge on the tile: it begins at 0, must contain 1000, and ends
        // with -1 once the read is over.
        QCOMPARE(kafelek->historiaProcentow.front(), 0);
        QCOMPARE(kafelek->historiaProcentow.back(), -1);
        QVERIFY(std::find(kafelek->historiaProcentow.begin(), kafelek->historiaProcentow.end(), 1000)
                != kafelek->historiaProcentow.end());
        QVERIFY(!kafelek->online2);
        QCOMPARE(kafelek->liniaCzasu, QString("Считывание "));
        // Equality with zegar, which runs an hour behind the machine, proves that the last-read
        // time comes from the cycle's clock.
        QCOMPARE(wiersze("select OSTATNI_ODCZYT_REJ from LOGGERS where ID_LOGGER = :ID", 10)
                     .value(0)
                     .value("OSTATNI_ODCZYT_REJ")
                     .toDateTime(),
                 zegar);
        // The page held one start and five measurements, so one process header and five sample
        // rows are expected.
        const auto naglowki = wiersze("select ID_PROCES from PROCES_MAIN where ID_LOGGER = :ID", 10);
        QCOMPARE(naglowki.size(), 1);
        QCOMPARE(
            wiersze("select ID_DATA from PROCES_DATA_026 where ID_PROCES = :ID", naglowki[0].value("ID_PROCES").toInt())
                .size(),
            5);
        QCOMPARE(hls->state().readPage, 1);

        // Next pass: a measurement, and no read with nothing left to read.
        zegar = zegar.addSecs(2);
        przebieg();
        QCOMPARE(licznik.rodzaje, (std::vector<QString>{"pomiar", "odczyt", "pomiar"}));
        QCOMPARE(licznik.najwiecej, 1);
        // Still one header: the second pass did not store the page again.
        QCOMPARE(wiersze("select ID_PROCES from PROCES_MAIN where ID_LOGGER = :ID", 10).size(), 1);
    }

    // One poll of a terminal and one of a TKS controller (MODBUS): the live state reaches
    // the tile and the controller's LOGGERS row.
    void pomiarTerminalaITks_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("adres");
        QTest::newRow("kev120") << "kev120" << 11;
        QTest::newRow("tks2100") << "tks2100" << 12;
    }
    void pomiarTerminalaITks()
    {
        QFETCH(QString, typ);
        QFETCH(int, adres);
        // Gives ids 41 and 42, so the two data rows insert different controllers into the shared
        // database.
        const int id = 30 + adres;
        {
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS) values (:ID, 'Pomiar', 1, :A, 9600, 1, :T, 1)"});
            w.setParam("ID", id);
            w.setParam("A", adres);
            w.setParam("T", typ);
            QVERIFY(dm_->WykonajZapis(w));
        }
        sim::SimBus bus;
        const auto a = static_cast<std::uint8_t>(adres);
        bus.addDevice(a, sim::createPersonality(typ));
        // Both families are loaded with the same state, each in its own form: chamber 80.5, core
        // 61.2, humidity 45, running, last page 77. The checks below can therefore be common to
        // both.
        if (typ == "kev120") {
            bus.withDevice<sim::TerminalPersonality>(a, [](sim::TerminalPersonality& t) {
                t.state().channel1 = 805;
                t.state().channel2 = 612;
                t.state().humidity = 45;
                t.state().state = 1;
                t.state().writePage = 77;
            });
        } else {
            bus.withDevice<sim::TksPersonality>(a, [](sim::TksPersonality& t) {
                // The low byte comes first: 0x03 * 256 + 0x25 = 805, which is 80.5 in tenths. The
                // core is laid out the same way, 0x02 * 256 + 0x64 = 612.
                t.setByte(28, 0x25);  // chamber 80.5: 0x0325 tenths
                t.setByte(29, 0x03);
                t.setByte(32, 0x64);  // core 61.2: 0x0264 tenths
                t.setByte(33, 0x02);
                t.setByte(34, 45);
                t.setByte(0, 0x02);  // running
                t.setByte(78, 77);
            });
        }

        Stanowisko s(bus, *dm_);
        // No reader is made for the log, so the outcome of the pass rests on the measurement
        // alone, although the page number 77 would suggest unread pages.
        s.watki.setTworzCzytnik([](const TRekordOdczytu&, const TDaneBiezace&) { return nullptr; });
        QCOMPARE(s.kafelki.liczbaKafelkow(), 1);
        QDateTime zegar = QDateTime::currentDateTime();
        zegar.setTime(QTime(zegar.time().hour(), zegar.time().minute(), zegar.time().second()));
        s.cykl.setZegar([&] { return zegar; });
        zegar = zegar.addSecs(20);
        s.cykl.TimerMainTimer();
        QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
        KafelekZastepczy* kafelek = s.kafelek(id);
        QCOMPARE(kafelek->dane.StatusTransmisji, 0);
        QCOMPARE(kafelek->dane.Kanaly[0], 80.5f);
        QCOMPARE(kafelek->dane.Kanaly[1], 61.2f);
        QVERIFY(kafelek->dane.Pracuje);
        // The tile holds degrees and the row holds tenths: 80.5 becomes 805, 61.2 becomes 612 and
        // the humidity of 45 becomes 450.
        const auto w = wierszLoggersIsql(
            "READ_TEMPCHAMBER, READ_TEMPBAR, READ_HUMIDITY, READ_ADDRESSLASTREG, READ_STATUSTRANSMISJI", id);
        QCOMPARE(w.value("READ_TEMPCHAMBER"), QString("805"));  // tenths
        QCOMPARE(w.value("READ_TEMPBAR"), QString("612"));
        QCOMPARE(w.value("READ_HUMIDITY"), QString("450"));
        QCOMPARE(w.value("READ_ADDRESSLASTREG"), QString("77"));
        QCOMPARE(w.value("READ_STATUSTRANSMISJI"), QString("0"));
    }

    // The controller's last-read time moves only with a read that stored its page.
    void czasOdczytuTylkoPoZapisie_data()
    {
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<bool>("przesuniety");
        QTest::newRow("page stored") << "stored" << true;
        QTest::newRow("page read fails") << "silent" << false;
        QTest::newRow("no reader for the family") << "no reader" << false;
    }

    void czasOdczytuTylkoPoZapisie()
    {
        QFETCH(QString, przypadek);
        QFETCH(bool, przesuniety);
        // An old time that cannot be mistaken for the cycle's clock: when no page is stored it has
        // to be found again unchanged.
        const QDateTime dawniej(QDate(2026, 1, 5), QTime(6, 0, 0));
        {
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            // The three data rows use the same id, so the controller left by the previous one is
            // removed first and each case begins with the old last-read time.
            db::Query d(dm_->IBTransactionSet, {"delete from LOGGERS where ID_LOGGER = 20"});
            QVERIFY(dm_->WykonajZapis(d));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS, OSTATNI_ODCZYT_REJ)",
                         " values (20, 'Komora 20', 1, 6, 9600, 1, 'hls2000', 1, :T)"});
            w.setParam("T", dawniej);
            QVERIFY(dm_->WykonajZapis(w));
        }
        sim::SimBus bus;
        bus.addDevice(6, sim::createPersonality("hls2000"));
        sim::HlsProcess proces;
        proces.firstSample = QDateTime(QDate(2026, 3, 14), QTime(8, 0, 0));
        bus.withDevice<sim::HlsPersonality>(6, [&](sim::HlsPersonality& d) {
            d.state().pages[1] = sim::hlsProcessPages(proces).front();
            d.state().readPage = 0;
            d.state().writePage = 1;
        });
        if (przypadek == "silent") {
            // Only the request for the log page is disturbed. The measurement still succeeds and
            // finds the unread page, so the read does start and fails on its own.
            sim::FaultRule r;
            r.letter = 'D';
            r.subCommand = 0x01;
            bus.addFault(6, r);
        }

        Stanowisko s(bus, *dm_);
        // The read is still started by the cycle, but the factory has no reader to give it.
        if (przypadek == "no reader")
            s.watki.setTworzCzytnik([](const TRekordOdczytu&, const TDaneBiezace&) { return nullptr; });
        QDateTime zegar = QDateTime::currentDateTime();
        zegar.setTime(QTime(zegar.time().hour(), zegar.time().minute(), zegar.time().second()));
        s.cykl.setZegar([&] { return zegar; });
        zegar = zegar.addSecs(20);  // past the first 15 seconds
        s.cykl.TimerMainTimer();
        QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
        // The same sequence is expected in all three cases. A started read is no proof of a stored
        // page, so the difference must show in the stored time alone.
        QCOMPARE(s.licznik.rodzaje, (std::vector<QString>{"pomiar", "odczyt"}));
        QCOMPARE(wiersze("select OSTATNI_ODCZYT_REJ from LOGGERS where ID_LOGGER = :ID", 20)
                     .value(0)
                     .value("OSTATNI_ODCZYT_REJ")
                     .toDateTime(),
                 przesuniety ? zegar : dawniej);
    }

    // The cycle as the program body makes it, on the main window's timer: its tiles
    // refresh with the database's hooks, so a controller's alarm is recorded.
    void zestawProgramu()
    {
        {
            // One statement switches controller 2 on and all the others off.
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = iif(ID_LOGGER = 2, 1, 0)"});
            QVERIFY(dm_->WykonajZapis(q));
        }
        sim::SimBus bus;
        bus.addDevice(2, sim::createPersonality("hls2000"));
        bus.withDevice<sim::HlsPersonality>(2, [](sim::HlsPersonality& d) { d.state().alarm = 5; });
        TFkomunikacja kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bus));
        std::atomic<bool> breakTransmit{false};
        std::atomic<int> tx{0};
        FabrykaKafelkowModelu fabryka;
        // This test builds the assembly directly, without Stanowisko, so it has no destructor that
        // waits for workers and must stop the traffic itself. The assembly is declared after
        // everything it is given, so that it is destroyed before them.
        CycleAssembly zestaw(*dm_, kom, breakTransmit, tx, {}, &fabryka);
        const auto alarmy = [this] {
            db::Query q(dm_->IBTransactionGet, {"select count(*) from ALARM_EVENTS where ID_LOGGER = 2"});
            q.open();
            return q.field(0).toInt();
        };
        QTimer timerMain;
        // Read before uruchom, which starts the timer; a time read later might already be that of
        // the first poll.
        const QDateTime przed = czasyOdczytu().value(2);
        zestaw.uruchom(timerMain);
        QVERIFY(timerMain.isActive());
        QCOMPARE(timerMain.interval(), 1200);
        QCOMPARE(zestaw.kafelki().liczbaKafelkow(), 1);
        // The new time alone is not enough: tx must be zero as well, so that the worker which
        // wrote it has been completed. The alarm has a wait of its own, as it may be recorded
        // later than the live state.
        QTRY_VERIFY_WITH_TIMEOUT(czasyOdczytu().value(2) != przed && tx.load() == 0, helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(alarmy() > 0, helpers::testLimitMs());
        // The flag is raised before the timer is stopped, and the wait follows both: with no timer
        // running, no new pass can raise tx again.
        breakTransmit = true;
        timerMain.stop();
        QTRY_COMPARE_WITH_TIMEOUT(tx.load(), 0, helpers::testLimitMs());

        // A modal window changed the active controllers: the list and tiles follow.
        const auto aktywne = [this](const char* warunek) {
            // The condition becomes part of the SQL text, so it has to be a literal of this test.
            // "ID_LOGGER in (2, 3)" leaves two controllers active and "1 = 0" leaves none.
            db::Query q(
                dm_->IBTransactionSet,
                {QStringLiteral("update LOGGERS set ACTIVE_STATUS = iif(%1, 1, 0)").arg(QLatin1String(warunek))});
            QVERIFY(dm_->WykonajZapis(q));
        };
        aktywne("ID_LOGGER in (2, 3)");
        // The list is read again first, because the new tiles are built from it, and the old tiles
        // are removed before the new ones are made.
        zestaw.odswiezListe();
        zestaw.usunKafelki();
        zestaw.zbudujKafelki();
        QCOMPARE(zestaw.kafelki().liczbaKafelkow(), 2);
        QVERIFY(!zestaw.listaPusta());
        aktywne("1 = 0");
        // Only the list is refreshed here; listaPusta answers from the list, whatever tiles are
        // still on the board.
        zestaw.odswiezListe();
        QVERIFY(zestaw.listaPusta());
    }

    // A running Qvex 700 on the bus: one pass of the cycle measures it in a real
    // measurement thread and the live state reaches its LOGGERS row.
    void pomiarQvex700DoBazy()
    {
        {
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS) values (30, 'Wędzarnia', 1, 6, 9600, 1, 'qvex700', 1)"});
            QVERIFY(dm_->WykonajZapis(w));
        }
        sim::SimBus bus;
        bus.addDevice(6, sim::createPersonality("qvex700"));
        sim::Qvex700Personality* q = nullptr;
        bus.withDevice<sim::Qvex700Personality>(6, [&](sim::Qvex700Personality& d) { q = &d; });
        QVERIFY(q);
        // The values are chosen so that a stored column shows its conversion: the state and
        // program differ from their stored form, while the chamber and the identifier come through
        // unchanged.
        q->state().state1 = 3;
        q->state().program = 6;
        q->state().chamber = 805;
        q->state().relays = {0x01, 0x02, 0x03, 0x04};
        q->state().identifiers[0] = "PARTIA-7";

        Stanowisko s(bus, *dm_);
        QCOMPARE(s.kafelki.liczbaKafelkow(), 1);
        s.cykl.TimerMainTimer();
        QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
        QVERIFY(s.kafelek(30)->odswiezenia >= 1);
        QCOMPARE(s.kafelek(30)->dane.StatusTransmisji, 0);

        const auto wiersz = wierszLoggersIsql("READ_STATUSTRANSMISJI, READ_STAN_STEROWNIKA, READ_PROGRAMNUMER, "
                                              "READ_TEMPCHAMBER, READ_RELAYS32, READ_KEV_ID1",
                                              30);
        QCOMPARE(wiersz.value("READ_STATUSTRANSMISJI"), QString("0"));
        QCOMPARE(wiersz.value("READ_STAN_STEROWNIKA"), QString("10"));
        // The controller counts programs from 0 and the database from 1, so program 6 is stored as
        // 7.
        QCOMPARE(wiersz.value("READ_PROGRAMNUMER"), QString("7"));
        QCOMPARE(wiersz.value("READ_TEMPCHAMBER").toInt(), 805);
        // The four relay bytes make one number with the first byte highest: 01 02 03 04 gives
        // 0x01020304, which isql prints as 16909060.
        QCOMPARE(wiersz.value("READ_RELAYS32").toLongLong(), 0x01020304LL);
        QCOMPARE(wiersz.value("READ_KEV_ID1"), QString("PARTIA-7"));
    }
    // A Qvex 700 behind a VQ-02 converter (DEVICECODE "VQ"): the program's thread factory
    // probes the converter first; a converter that does not answer leaves the controller
    // unread with the probe's result, one that answers lets the poll read it.
    void qvex700ZaKonwerterem_data()
    {
        QTest::addColumn<bool>("konwerterOdpowiada");
        QTest::addColumn<int>("status");
        QTest::newRow("converter answers") << true << 0;
        QTest::newRow("converter silent") << false << 8;
    }
    void qvex700ZaKonwerterem()
    {
        QFETCH(bool, konwerterOdpowiada);
        QFETCH(int, status);
        // An id for each data row, since both rows insert into the same database.
        const int id = konwerterOdpowiada ? 70 : 71;
        {
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, DEVICECODE, ACTIVE_STATUS) values (:ID, 'Za konwerterem', 1, 8, 9600, 1,",
                         " 'qvex700', 'VQ', 1)"});
            w.setParam("ID", id);
            QVERIFY(dm_->WykonajZapis(w));
        }
        sim::SimBus bus;
        auto qvex = std::make_unique<sim::Qvex700Personality>();
        qvex->state().state1 = 3;
        qvex->state().chamber = 805;
        auto konwerter = std::make_unique<sim::Vq02ConverterPersonality>();
        // The converter takes ownership of the Qvex, so its state has to be set before this line.
        // The bus knows just the converter, at address 8, and reaches the Qvex through it.
        konwerter->setBehind(std::move(qvex));
        bus.addDevice(8, std::move(konwerter));
        if (!konwerterOdpowiada) {
            sim::FaultRule r;
            r.kind = sim::FaultKind::Silent;
            r.letter = 'F';
            // Only the probe of the converter goes unanswered; the requests 0x01 and 0x02 would
            // still get an answer. If none of those is seen later, it is because the poll gave up
            // after the probe.
            r.subCommand = 0x00;
            bus.addFault(8, r);
        }

        Stanowisko s(bus, *dm_);
        s.watki.setTworzCzytnik([](const TRekordOdczytu&, const TDaneBiezace&) { return nullptr; });
        QCOMPARE(s.kafelki.liczbaKafelkow(), 1);
        s.cykl.TimerMainTimer();
        QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
        QCOMPARE(s.kafelek(id)->dane.StatusTransmisji, status);
        // Counts the requests with letter F and sub-command 0x01 or 0x02 in the bus journal; each
        // match adds 1. The length is tested first, so a short request is not read past its end.
        int odczytyQvex = 0;
        for (const auto& w : bus.journal().entries())
            odczytyQvex
                += w.request.size() > 2 && w.request[1] == 'F' && (w.request[2] == 0x01 || w.request[2] == 0x02);
        const auto wiersz = wierszLoggersIsql("READ_STATUSTRANSMISJI, READ_TEMPCHAMBER", id);
        // A failed poll is stored as well: with the converter silent the row gets status 8, the
        // same value the tile shows.
        QCOMPARE(wiersz.value("READ_STATUSTRANSMISJI"), QString::number(status));
        if (konwerterOdpowiada) {
            QCOMPARE(odczytyQvex, 2);
            QCOMPARE(wiersz.value("READ_TEMPCHAMBER").toInt(), 805);
        } else {
            QCOMPARE(odczytyQvex, 0);
        }
    }

    // A VQ-02 converter of the vq-026 kind is polled for its own values; the program
    // number it reports counts from 0.
    void pomiarVq026()
    {
        {
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS) values (72, 'Konwerter', 1, 9, 9600, 1, 'vq-026', 1)"});
            QVERIFY(dm_->WykonajZapis(w));
        }
        sim::SimBus bus;
        auto konwerter = std::make_unique<sim::Vq02ConverterPersonality>();
        // The converter has no device behind it in this test, so the values checked below can only
        // be its own.
        konwerter->vq026 = true;
        konwerter->program = 4;
        konwerter->state = 0x04;
        konwerter->chamberTenths = 652;
        bus.addDevice(9, std::move(konwerter));

        Stanowisko s(bus, *dm_);
        s.watki.setTworzCzytnik([](const TRekordOdczytu&, const TDaneBiezace&) { return nullptr; });
        s.cykl.TimerMainTimer();
        QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
        QCOMPARE(s.kafelek(72)->dane.StatusTransmisji, 0);
        const auto wiersz
            = wierszLoggersIsql("READ_STATUSTRANSMISJI, READ_PROGRAMNUMER, READ_STAN_STEROWNIKA, READ_TEMPCHAMBER", 72);
        QCOMPARE(wiersz.value("READ_STATUSTRANSMISJI"), QString("0"));
        // The reported program 4 counts from 0 and is stored as 5.
        QCOMPARE(wiersz.value("READ_PROGRAMNUMER"), QString("5"));
        QCOMPARE(wiersz.value("READ_STAN_STEROWNIKA"), QString("10"));
        QCOMPARE(wiersz.value("READ_TEMPCHAMBER").toInt(), 652);
    }

    // A Prek-50 and a TKR 023 with logged records: one pass of the cycle each measures
    // the controller and starts its family's reader, which stores the records.
    void odczytPrekTkr_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("probki");
        // The number of samples each controller is given and the number of rows expected after one
        // pass.
        QTest::newRow("prek-50") << "prek-50" << 8;
        QTest::newRow("tkr023") << "tkr023" << 1;
    }
    void odczytPrekTkr()
    {
        QFETCH(QString, typ);
        QFETCH(int, probki);
        const int id = typ == "prek-50" ? 50 : 51;
        {
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS, READ_ADDRESSPREVREG) values (:ID, 'Komora', 1, 7, 9600, 1,",
                         " :TYP, 1, 0)"});
            w.setParam("ID", id);
            w.setParam("TYP", typ);
            QVERIFY(dm_->WykonajZapis(w));
        }
        sim::SimBus bus;
        bus.addDevice(7, sim::createPersonality(typ));
        const QDateTime t0(QDate(2026, 3, 14), QTime(8, 30, 20));
        if (typ == "prek-50") {
            bus.withDevice<sim::Prek50Personality>(7, [&](sim::Prek50Personality& d) {
                for (int i = 0; i < probki; ++i) {
                    sim::PrekRecordBuilder r;
                    // The records are a minute apart and the chamber rises from 700 to 707, so the
                    // lowest stored temperature, 700, shows that the first record arrived.
                    r.time = t0.addSecs(60 * i);
                    r.chamber = 700 + i;
                    d.state().records.push_back(r.record());
                }
            });
        } else {
            bus.withDevice<sim::Tkr023Personality>(7, [&](sim::Tkr023Personality& d) {
                sim::TkrRecordBuilder r;
                r.kind = 2;
                r.time = t0;
                r.program = 3;
                r.processNumber = 9;
                r.chamber = 700;
                d.state().pages[1] = r.page();
                // Page 1 is filled and the counter stands at 2. After the read the controller's
                // row is expected to hold 1, the page just stored.
                d.state().counter = 2;
            });
        }

        Stanowisko s(bus, *dm_);
        QDateTime zegar = QDateTime::currentDateTime();
        zegar.setTime(QTime(zegar.time().hour(), zegar.time().minute(), zegar.time().second()));
        s.cykl.setZegar([&] { return zegar; });
        zegar = zegar.addSecs(20);  // past the first 15 seconds
        s.cykl.TimerMainTimer();
        QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
        QCOMPARE(s.licznik.rodzaje, (std::vector<QString>{"pomiar", "odczyt"}));

        // The inner join counts just those processes that have samples, so a header stored without
        // its data would not pass as a result.
        const auto wiersz = wierszIsql(QStringLiteral("select count(distinct m.ID_PROCES) as PROCESY, "
                                                      "count(d.ID_DATA) as PROBKI, min(d.TEMPERATURE) as NAJNIZSZA "
                                                      "from PROCES_MAIN m join PROCES_DATA_026 d on d.ID_PROCES = "
                                                      "m.ID_PROCES where m.ID_LOGGER = %1")
                                           .arg(id));
        QCOMPARE(wiersz.value("PROCESY"), QString("1"));
        QCOMPARE(wiersz.value("PROBKI").toInt(), probki);
        QCOMPARE(wiersz.value("NAJNIZSZA").toInt(), 700);
        // The two families keep the progress of a read in different places. The Prek-50 has its
        // records deleted once they are stored, whereas for the TKR 023 the last page read is
        // remembered in LOGGERS.
        if (typ == "prek-50") {
            bus.withDevice<sim::Prek50Personality>(7, [](sim::Prek50Personality& d) {
                QCOMPARE(d.deletes(), 1);
                QVERIFY(d.state().records.empty());
            });
        } else {
            QCOMPARE(wiersze("select READ_ADDRESSPREVREG from LOGGERS where ID_LOGGER = :ID", id)
                         .value(0)
                         .value("READ_ADDRESSPREVREG")
                         .toInt(),
                     1);
        }
    }

    // A Qvex 700 with an unread log: each pass measures it (the newest record's address)
    // and starts its reader, which stores one page a run; within a few passes both
    // processes are in PROCES_MAIN with every sample once. Over a serial line (a
    // pseudo-terminal reached through the port map) and through the LAN adapter (TCP).
    void odczytQvex700_data()
    {
        QTest::addColumn<bool>("przezLan");
        QTest::newRow("serial line") << false;
        QTest::newRow("LAN adapter") << true;
    }
    void odczytQvex700()
    {
        QFETCH(bool, przezLan);
        const int id = przezLan ? 171 : 170;
        // The same serial number goes to the LOGGERS row, the controller and the LAN adapter, and
        // the three have to stay equal.
        const std::uint32_t numerSeryjny = 0x00700071;
        const QString adresLan = loopbackHost(71);
        {
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS, LAN_ACTIVE, LAN_IP, NUMER_SERYJNY)",
                         " values (:ID, 'Komora Qvex', 3, 5, 9600, 1, 'qvex700', 1, :LAN, :IP, :NR)"});
            w.setParam("ID", id);
            w.setParam("LAN", przezLan ? 1 : 0);
            w.setParam("IP", adresLan);
            // The value, 7340145, fits in a signed 32-bit column, so the cast does not change it.
            w.setParam("NR", qint32(numerSeryjny));
            QVERIFY(dm_->WykonajZapis(w));
        }
        // Behind the adapter the controller answers as address 1.
        sim::SimBus bus;
        const std::uint8_t adres = przezLan ? 1 : 5;
        bus.addDevice(adres, sim::createPersonality("qvex700"));
        bus.withDevice<sim::Qvex700Personality>(adres, [&](sim::Qvex700Personality& d) {
            d.configure(QJsonDocument::fromJson(R"({"state1": 3, "chamber": 700, "core": 450, "log": [
                {"minutesAgo": 240, "samples": 60, "program": 2, "process": 31},
                {"minutesAgo": 90, "samples": 45, "program": 4, "process": 32, "ends": false}]})")
                            .object());
            d.state().serial = numerSeryjny;
            // The 60 samples of the first process take 62 records and the 45 of the second, which
            // has not ended, take 46. Numbered from 0, the newest of these 108 records is 107.
            QCOMPARE(d.state().lastRecord, 62 + 46 - 1);
        });
        // Both endpoints are declared before the station, so the line or the adapter is still
        // there while the station's destructor waits for its workers.
        std::unique_ptr<sim::PtyEndpoint> linia;
        std::unique_ptr<sim::TcpEndpoint> adapter;
        const QByteArray folder = qgetenv("PROGRAM_FOLDER");
        // Puts the variable back on every way out of the test, a failed check included, so that
        // later tests do not inherit this port map.
        const auto przywroc = qScopeGuard([&] { qputenv("PROGRAM_FOLDER", folder); });
        if (przezLan) {
            adapter = std::make_unique<sim::TcpEndpoint>(bus, numerSeryjny, adresLan);
            QVERIFY2(adapter->start(), qPrintable(adapter->errorString()));
        } else {
            linia = std::make_unique<sim::PtyEndpoint>(bus);
            QVERIFY2(linia->start(), qPrintable(linia->errorString()));
            QFile ini(dir_.filePath("ustawienia.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // Maps COM3, the port in the controller's LOGGERS row, to the slave side of the
            // pseudo-terminal. The number here and the COM value inserted above must agree.
            ini.write("[Porty]\r\nCOM3=" + linia->slavePath().toLocal8Bit() + "\r\n");
            ini.close();
            qputenv("PROGRAM_FOLDER", dir_.path().toLocal8Bit());
        }

        sim::SimBus pusta;  // the serial line of the LAN case: nobody there
        // In the LAN case the in-memory serial line is an empty bus, so samples that arrive can
        // only have come through the TCP adapter. In the serial case the bus master opens the
        // mapped port itself.
        Stanowisko s(przezLan ? pusta : bus, *dm_, !przezLan);
        QDateTime zegar = QDateTime::currentDateTime();
        zegar.setTime(QTime(zegar.time().hour(), zegar.time().minute(), zegar.time().second()));
        s.cykl.setZegar([&] { return zegar; });
        const auto probki = [&] {
            return wierszIsql(QStringLiteral("select count(distinct m.ID_PROCES) as PROCESY, count(d.ID_DATA) as "
                                             "PROBKI, min(m.END_DT) as KONIEC, max(m.PROGRAM_NR) as PROGRAM "
                                             "from PROCES_MAIN m join PROCES_DATA_026 d on d.ID_PROCES = m.ID_PROCES "
                                             "where m.ID_LOGGER = %1")
                                  .arg(id));
        };
        int przebiegi = 0;
        // Stops at the pass after which all 60 + 45 = 105 samples are stored. The break comes
        // before the increment, so przebiegi is the number of that pass counted from 0; without a
        // break it ends at 12 and the check below fails.
        for (; przebiegi < 12; ++przebiegi) {
            zegar = zegar.addSecs(20);
            s.cykl.TimerMainTimer();
            QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
            if (probki().value("PROBKI").toInt() == 105)
                break;
        }
        const int odczyty = int(std::count(s.licznik.rodzaje.begin(), s.licznik.rodzaje.end(), QString("odczyt")));
        QVERIFY2(odczyty >= 4, qPrintable(QString::number(odczyty)));  // 108 records: four pages
        // Less than 8, counted from 0, means that the log was complete within eight passes.
        QVERIFY2(przebiegi < 8, qPrintable(QString::number(przebiegi)));

        // The start rows hold the first samples: 60 and 45 rows.
        auto wiersz = probki();
        QCOMPARE(wiersz.value("PROCESY"), QString("2"));
        QCOMPARE(wiersz.value("PROBKI").toInt(), 105);
        QCOMPARE(wiersz.value("PROGRAM"), QString("4"));
        QVERIFY(!wiersz.value("KONIEC").isEmpty());
        // The address of the newest record stored, equal to the controller's lastRecord; the next
        // read starts from this mark.
        QCOMPARE(wierszLoggersIsql("READ_ADDRESSPREVREG", id).value("READ_ADDRESSPREVREG"), QString("107"));

        // The controller logs two more samples into the newest page: the page is read
        // again and only they are added.
        bus.withDevice<sim::Qvex700Personality>(adres, [&](sim::Qvex700Personality& d) {
            const QDateTime t = QDateTime::currentDateTime().addSecs(-600);
            for (int i = 0; i < 2; ++i)
                d.state().log.push_back(sim::Qvex700RecordBuilder::sample(
                    QDateTime(t.date(), QTime(t.time().hour(), t.time().minute())).addSecs(60 * i), 32,
                    {701, 0, 451, 0, 0, 0}, 50));
            // Has to follow the log by hand: 108 records and two more make 110, so the newest is
            // 109.
            d.state().lastRecord = int(d.state().log.size()) - 1;
        });
        // More passes than the one changed page needs. Rereading that page must not double its old
        // rows: exactly 105 + 2 = 107 samples are expected.
        for (int i = 0; i < 3; ++i) {
            zegar = zegar.addSecs(20);
            s.cykl.TimerMainTimer();
            QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
        }
        wiersz = probki();
        QCOMPARE(wiersz.value("PROCESY"), QString("2"));
        QCOMPARE(wiersz.value("PROBKI").toInt(), 107);
        QCOMPARE(wierszLoggersIsql("READ_ADDRESSPREVREG", id).value("READ_ADDRESSPREVREG"), QString("109"));
        s.breakTransmit = true;
        QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
    }

    // A tks2100 never read before: the pass measures it and the generic reader brings its
    // register image in; the rows are exactly the image builder's, the tile shows the read.
    void odczytObrazuTks()
    {
        const int id = 53;
        {
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS) values (:ID, 'Komora TKS', 1, 14, 19200, 1, 'tks2100', 1)"});
            w.setParam("ID", id);
            QVERIFY(dm_->WykonajZapis(w));
        }
        sim::TksImageBuilder obraz;
        sim::TksImageBuilder::Block blok;
        blok.processNumber = 7;
        blok.header.year = 2026;
        blok.header.month = 3;
        blok.header.day = 14;
        blok.header.hour = 6;
        blok.header.interval = 5;
        obraz.at(6000).block(blok);
        // The values rise with every sample, so the first row has the lowest temperature and the
        // last the highest; the min and max of the select can stand for both ends of the log.
        for (int i = 0; i < 25; ++i)
            obraz.sample(55, 20 + i, 70 + i);
        sim::SimBus bus;
        bus.addDevice(14, sim::createPersonality("tks2100"));
        bus.withDevice<sim::TksPersonality>(
            14, [&](sim::TksPersonality& t) { t.registerMemory().setImage(obraz.image()); });

        Stanowisko s(bus, *dm_);
        QDateTime zegar = QDateTime::currentDateTime();
        zegar.setTime(QTime(zegar.time().hour(), zegar.time().minute(), zegar.time().second()));
        s.cykl.setZegar([&] { return zegar; });
        zegar = zegar.addSecs(20);
        s.cykl.TimerMainTimer();
        QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
        QCOMPARE(s.licznik.rodzaje, (std::vector<QString>{"pomiar", "odczyt"}));

        const auto wiersz = wierszIsql(QStringLiteral("select count(distinct m.ID_PROCES) as PROCESY, "
                                                      "count(d.ID_DATA) as PROBKI, min(d.TEMPERATURE) as NAJNIZSZA, "
                                                      "max(d.TEMPERATURE) as NAJWYZSZA, max(d.SAMPLE_DT) as KONIEC "
                                                      "from PROCES_MAIN m join PROCES_DATA_026 d on d.ID_PROCES = "
                                                      "m.ID_PROCES where m.ID_LOGGER = %1")
                                           .arg(id));
        // The image builder works out the rows that its image stands for, so the expected numbers
        // follow the image if the samples above are changed.
        const auto oczekiwane = obraz.expectedRows();
        QCOMPARE(wiersz.value("PROCESY"), QString("1"));
        QCOMPARE(wiersz.value("PROBKI").toInt(), int(oczekiwane.size()));
        QCOMPARE(wiersz.value("NAJNIZSZA").toInt(), oczekiwane.first().chamber);
        QCOMPARE(wiersz.value("NAJWYZSZA").toInt(), oczekiwane.last().chamber);
        // The block starts at 06:00 with a step of 5 minutes, so the 25th sample falls 24 * 5 =
        // 120 minutes later, at 08:00.
        QVERIFY2(wiersz.value("KONIEC").startsWith(QStringLiteral("2026-03-14 08:00:00")),
                 qPrintable(wiersz.value("KONIEC")));
        bus.withDevice<sim::TksPersonality>(14, [](sim::TksPersonality& t) {
            // The reader confirmed the image to the controller once and did not clear its memory.
            QCOMPARE(t.registerMemory().confirms(), 1);
            QCOMPARE(t.registerMemory().clears(), 0);
        });
        const auto* k = s.kafelek(id);
        QVERIFY(std::find(k->historiaProcentow.begin(), k->historiaProcentow.end(), 990) != k->historiaProcentow.end());
        QCOMPARE(k->historiaProcentow.back(), -1);
        QCOMPARE(k->liniaCzasu, QString("Считывание "));
        // The row was inserted without a last-read time, so any valid time here was set by this
        // read.
        QVERIFY(wiersze("select OSTATNI_ODCZYT_REJ from LOGGERS where ID_LOGGER = :ID", id)
                    .value(0)
                    .value("OSTATNI_ODCZYT_REJ")
                    .toDateTime()
                    .isValid());
    }

    // A TKS controller whose register image never reads, never read before (so due for a
    // forced read), beside two healthy HLS controllers. The bus master waits on a manual
    // clock that is also the cycle's, so each failed try costs its time-out on that clock
    // and nothing on the machine's: the failed forced read is not tried again for 15
    // minutes, so over ten visits of each controller it is tried once (one run-log line),
    // and the healthy controllers' visits keep their interval, apart from the one the try
    // fell in.
    void nieudanyWymuszonyOdczytNieWstrzymujeInnych()
    {
        const int idTks = 60;
        {
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            // Controllers 1 and 2 were inserted by initTestCase and are switched on again here,
            // beside the TKS controller added next.
            db::Query a(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 1 where ID_LOGGER in (1, 2)"});
            QVERIFY(dm_->WykonajZapis(a));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS) values (:ID, 'Komora TKS', 1, 14, 19200, 1, 'tks2100', 1)"});
            w.setParam("ID", idTks);
            QVERIFY(dm_->WykonajZapis(w));
        }
        sim::SimBus bus;
        bus.addDevice(1, sim::createPersonality("hls2000"));
        bus.addDevice(2, sim::createPersonality("hls2000"));
        bus.addDevice(14, sim::createPersonality("tks2100"));
        sim::FaultRule obrazMilczy;  // the image blocks ('D', register 0x01nn) never answer
        obrazMilczy.letter = 'D';
        obrazMilczy.subCommand = 0x01;
        bus.addFault(14, obrazMilczy);

        QDateTime start = QDateTime::currentDateTime();
        start.setTime(QTime(start.time().hour(), start.time().minute(), start.time().second()));
        platform::ManualTiming linia;
        Stanowisko s(bus, *dm_, false, linia);
        // The cycle's time is the start plus whatever has passed on the line's clock. A time-out
        // on the bus thus moves the cycle's time too, as it would in a real run.
        s.cykl.setZegar([&] { return start.addMSecs(linia.nowMs()); });
        QStringList dziennik;
        s.cykl.setDziennik([&](const QString& wiersz) { dziennik << wiersz; });
        std::map<int, std::vector<qint64>> wizyty;
        // Notes on the line's clock when each measurement starts; the intervals between visits are
        // worked out from these times.
        s.licznik.naPomiar = [&](int id) { wizyty[id].push_back(linia.nowMs()); };

        linia.advance(20000);  // past the first 15 seconds
        // Thirty passes among three controllers in turn give each ten visits. The timer's share is
        // 30 * 1.2 = 36 s, so even with the time-outs the run ends before the 15 minutes are over
        // and a second try would be an error.
        for (int przebieg = 0; przebieg < 30; ++przebieg) {
            linia.advance(1200);  // the timer's interval
            s.cykl.TimerMainTimer();
            QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
        }
        QCOMPARE(int(wizyty[idTks].size()), 10);
        QCOMPARE(std::count(s.licznik.odczytyId.begin(), s.licznik.odczytyId.end(), idTks), 1);
        QCOMPARE(dziennik.filter(QStringLiteral("forced log read failed: Komora TKS")).size(), 1);
        // The read failed, so the controller still has no last-read time; a valid one would make
        // it look freshly read.
        QVERIFY(!wiersze("select OSTATNI_ODCZYT_REJ from LOGGERS where ID_LOGGER = :ID", idTks)
                     .value(0)
                     .value("OSTATNI_ODCZYT_REJ")
                     .toDateTime()
                     .isValid());

        for (int id : {1, 2}) {
            std::vector<qint64> odstepy;
            for (size_t i = 1; i < wizyty[id].size(); ++i)
                odstepy.push_back(wizyty[id][i] - wizyty[id][i - 1]);
            // Ten visits have nine intervals between them. The check also guards the index size()
            // - 2 used below.
            QCOMPARE(int(odstepy.size()), 9);
            std::sort(odstepy.begin(), odstepy.end());
            // One interval holds the failed try; the others stay within 20 % of the shortest.
            QVERIFY2(odstepy[odstepy.size() - 2] <= odstepy.front() * 12 / 10,
                     qPrintable(QStringLiteral("%1 ms, %2 ms").arg(odstepy.front()).arg(odstepy[odstepy.size() - 2])));
        }
        // The image never arrived, so the controller must not have been told that it was taken.
        bus.withDevice<sim::TksPersonality>(14,
                                            [](sim::TksPersonality& t) { QCOMPARE(t.registerMemory().confirms(), 0); });
    }

    // A KEV-120 with unread log pages: each pass of the cycle measures it and starts the
    // terminal reader, which stores one process page a run; over several passes every
    // process and sample arrives once and the read gauge moves.
    void odczytKev120()
    {
        const int id = 52;
        {
            db::Query q(dm_->IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
            QVERIFY(dm_->WykonajZapis(q));
            db::Query w(dm_->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, ACTIVE_STATUS) values (:ID, 'Wedzarnia', 1, 8, 9600, 1, 'kev120', 1)"});
            w.setParam("ID", id);
            QVERIFY(dm_->WykonajZapis(w));
        }
        sim::SimBus bus;
        bus.addDevice(8, sim::createPersonality("kev120"));
        bus.withDevice<sim::TerminalPersonality>(8, [](sim::TerminalPersonality& d) {
            // Two processes are logged, the first with identifiers and the second without. The 50
            // samples of the first need two process pages and the 5 of the second need one.
            d.configure(QJsonDocument::fromJson(R"({"log": [
                {"minutesAgo": 300, "samples": 50, "ids": [["1111"], ["2222"]]},
                {"minutesAgo": 120, "samples": 5}]})")
                            .object());
            QCOMPARE(d.state().writePage, 4);  // 1 identifier page, 2 + 1 process pages
        });

        Stanowisko s(bus, *dm_);
        QDateTime zegar = QDateTime::currentDateTime();
        zegar.setTime(QTime(zegar.time().hour(), zegar.time().minute(), zegar.time().second()));
        s.cykl.setZegar([&] { return zegar; });
        int odczyty = 0;
        // Ends once the controller's read page has caught up with its write page, which says that
        // every page was taken. Twenty passes are an upper limit; a log still unfinished then
        // shows in the counts below.
        for (int przebieg = 0; przebieg < 20; ++przebieg) {
            zegar = zegar.addSecs(20);
            s.cykl.TimerMainTimer();
            QTRY_COMPARE_WITH_TIMEOUT(s.tx.load(), 0, helpers::testLimitMs());
            bool wszystko = false;
            bus.withDevice<sim::TerminalPersonality>(
                8, [&](sim::TerminalPersonality& d) { wszystko = d.state().readPage == d.state().writePage; });
            if (wszystko)
                break;
        }
        odczyty = int(std::count(s.licznik.rodzaje.begin(), s.licznik.rodzaje.end(), QString("odczyt")));
        // The reader stores one process page a run, so three process pages need at least three
        // reads.
        QVERIFY2(odczyty >= 3, qPrintable(QString::number(odczyty)));

        const auto wiersz = wierszIsql(QStringLiteral("select count(distinct m.ID_PROCES) as PROCESY, "
                                                      "count(d.ID_DATA) as PROBKI, max(m.ID1) as ID1, "
                                                      "min(m.END_DT) as KONIEC "
                                                      "from PROCES_MAIN m join PROCES_DATA_026 d on d.ID_PROCES = "
                                                      "m.ID_PROCES where m.ID_LOGGER = %1")
                                           .arg(id));
        QCOMPARE(wiersz.value("PROCESY"), QString("2"));
        QCOMPARE(wiersz.value("PROBKI").toInt(), 55);
        // The identifier "1111" is stored filled up with zeros to 16 characters. The maximum picks
        // it out because the second process was logged without identifiers.
        QCOMPARE(wiersz.value("ID1"), QString("1111000000000000"));
        QVERIFY(!wiersz.value("KONIEC").isEmpty());
        const auto* k = s.kafelek(id);
        QVERIFY(std::find_if(k->historiaProcentow.begin(), k->historiaProcentow.end(), [](int v) { return v > 0; })
                != k->historiaProcentow.end());
    }
};

// A main without a GUI: the timers, the waits and the completions need an event loop, but no
// display.
QTEST_GUILESS_MAIN(TestCycleSim)
#include "tst_cycle_sim.moc"
