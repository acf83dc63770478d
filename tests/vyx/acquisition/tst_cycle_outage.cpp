#include <QtTest>

#include <csignal>

#include <QScopeGuard>

#include "CyklTestowy.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/AttachHelpersEnded.h"
#include "tests/vyx/core/db/PrivateServer.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/acquisition/PollingCycle.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"

using namespace vyx;

// The polling cycle as the program builds it, on a database of a Firebird server of
// its own, reading the log of a simulated HLS controller while the server is stopped
// (or killed) for several passes and started again.
class TestCycleOutage : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;  // the program folder: run log and page dumps
    dbtest::PrivateServer serwer_{QStringLiteral("outage")};

    QString nazwa(const QString& plik) const
    {
        return QStringLiteral("localhost/%1:%2/data/%3").arg(serwer_.port()).arg(serwer_.dir(), plik);
    }

    // The server killed by its process id, as a crash would end it.
    bool zabijSerwer()
    {
        const pid_t id = serwer_.pid();
        if (id <= 0 || ::kill(id, SIGKILL) != 0)
            return false;
        QElapsedTimer t;
        t.start();
        while (::kill(id, 0) == 0 && t.elapsed() < helpers::testLimitMs())
            QThread::msleep(50);
        return ::kill(id, 0) != 0;
    }

    QStringList linieDziennika() const
    {
        QFile f(folder_.filePath(QLatin1String(kRunLogFile)));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    int liczLinie(const QString& tekst) const
    {
        int n = 0;
        for (const QString& l : linieDziennika())
            n += l.contains(tekst) ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        processSettings().setProgramFolder(folder_.path());
        QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("data")));
        const QString dane = serwer_.dir() + QStringLiteral("/data");
        QVERIFY(QDir().mkpath(dane));
        // Both databases are made with the embedded engine before the server serves them.
        QVERIFY(nowaBazaTestowa(dane));
        createDatalogDatabase(dane + QLatin1Char('/') + datalogFileName(), QStringLiteral("SYSDBA"), {});
        QVERIFY(serwer_.start());
    }

    void cleanupTestCase()
    {
        serwer_.stop();
        // Attaches given up on the held server end here, not in the program's exit.
        QVERIFY(dbtest::attachHelpersEnded(helpers::testLimitMs()));
    }

    // How the server goes away: stopped by its script, killed, or held (SIGSTOP) so that it
    // takes every request and answers none; and whether a log reader is writing a page then
    // or the polls keep an attachment between visits.
    void przerwaSerwera_data()
    {
        QTest::addColumn<QString>("sposob");
        QTest::addColumn<bool>("przyStronie");
        QTest::addColumn<int>("id");
        QTest::newRow("server stopped at a page") << "stop" << true << 31;
        QTest::newRow("server killed at a page") << "kill" << true << 32;
        QTest::newRow("server hung at a page") << "hang" << true << 33;
    }
    void przerwaSerwera() { przerwa(); }

    // The same between two visits (a test of its own, so that the rows run in two parts side
    // by side).
    void przerwaSerweraMiedzyWizytami_data()
    {
        QTest::addColumn<QString>("sposob");
        QTest::addColumn<bool>("przyStronie");
        QTest::addColumn<int>("id");
        QTest::newRow("server killed between visits") << "kill" << false << 34;
        QTest::newRow("server hung between visits") << "hang" << false << 35;
    }
    void przerwaSerweraMiedzyWizytami() { przerwa(); }

private:
    void przerwa()
    {
        QFETCH(QString, sposob);
        QFETCH(bool, przyStronie);
        QFETCH(int, id);
        // The set-up's attaches wait as long as a start may on a loaded machine.
        db::CallBound::instance().setLimitMs(helpers::testLimitMs());
        const std::uint8_t adres = std::uint8_t(id - 30);
        QFile::remove(folder_.filePath(QLatin1String(kRunLogFile)));
        {
            std::unique_ptr<Tdm1> dm = modulNaSerwerze(serwer_, serwer_.port());
            QVERIFY(dm);
            QVERIFY(nowySterownik(*dm, id, adres));

            Tdm2Config c2;
            c2.databaseName = nazwa(datalogFileName());
            c2.user = QStringLiteral("SYSDBA");
            c2.password = serwer_.password();
            c2.localIp = QStringLiteral("127.0.0.1");
            Tdm2 dm2(c2);
            {
                // The set-up's attach has the watch's whole limit, as the program's start has.
                const db::CallBound::StartUp setUp;
                QVERIFY(dm2.Polacz());
            }

            CyklTestowy cykl(
                *dm, adres, [&] { dm2.Rozlacz(); }, [&] { return dm2.Polacz(); });
            CycleAssembly& zestaw = *cykl.zestaw;
            int zegaryBezBazy = 0;
            ObowiazkiCyklu obowiazki = zestaw.cykl().obowiazki();
            obowiazki.zegarBezBazy = [&] { ++zegaryBezBazy; };
            zestaw.cykl().setObowiazki(obowiazki);
            int przebiegi = 0;
            connect(&cykl.timer, &QTimer::timeout, this, [&] { ++przebiegi; });
            // Whatever fails below, the held request is let go and the workers end first.
            auto koniec = qScopeGuard([&] {
                serwer_.hold(false);
                QVERIFY(cykl.zakoncz());
            });
            // A held server is given up after 2 s without an answer and a try of 2 s (an attach
            // to a server that answers has 4 s, also on a loaded machine).
            db::CallBound::instance().setLimitMs(4000);
            zestaw.uruchom(cykl.timer);
            QCOMPARE(cykl.timer.interval(), 400);

            const auto utraty = [&] { return liczLinie(QStringLiteral("database connection lost")); };
            const auto powroty = [&] { return liczLinie(QStringLiteral("database connection restored")); };
            int utratyPrzed = 0;  // the losses logged before the server went away
            const auto przerwij = [&] {
                if (sposob == QLatin1String("kill"))
                    return zabijSerwer();
                if (sposob == QLatin1String("hang"))
                    return serwer_.hold(true);
                return serwer_.run(QStringLiteral("stop"));
            };
            if (przyStronie) {
                QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() >= 2, helpers::testLimitMs());
                cykl.sterownik->uzbrojona = true;
                QTRY_VERIFY_WITH_TIMEOUT(cykl.sterownik->zatrzymana(), helpers::testLimitMs());
                // The reader holds its page: the server goes away before it writes it.
                utratyPrzed = utraty();
                QVERIFY(przerwij());
                cykl.sterownik->zwolnij();
            } else {
                // The whole log read; the polls go on and keep their attachment between
                // visits: the server goes away while none of them runs.
                QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() == kStrony, helpers::testLimitMs());
                const int wizyty = zestaw.cykl().liczbaWizyt();
                QTRY_VERIFY_WITH_TIMEOUT(zestaw.cykl().liczbaWizyt() >= wizyty + 2 && cykl.tx.load() == 0,
                                         helpers::testLimitMs());
                utratyPrzed = utraty();
                QVERIFY(przerwij());
            }
            // A held server too: the passes go on, and within a bounded wait they know the
            // database lost.
            QTRY_VERIFY_WITH_TIMEOUT(utraty() > utratyPrzed, helpers::testLimitMs());
            const int probyPrzed = zestaw.cykl().liczbaPonownychPolaczen();
            const int przebiegiPrzed = przebiegi;
            const auto* kafelek = dynamic_cast<const TileModelAdapter*>(zestaw.kafelki().kafelekSterownika(id));
            QVERIFY(kafelek);
            // The tile tells that the database is lost, not that the controller is silent.
            QCOMPARE(kafelek->model().transmitStatus(), kWynikBazaNiedostepna);
            QCOMPARE(kafelek->model().EtykietaStanu.tekst, QStringLiteral("База данных недоступна"));
            QVERIFY(kafelek->model().EtykietaStanu.widoczna);
            QCOMPARE(kafelek->model().liniaWyrobu(), QStringLiteral("База данных недоступна"));

            // Several passes without the server: one try each, nothing visited; the clock
            // runs on. Waited for by the passes, as many as a loaded machine needs time for.
            const int zegaryPrzed = zegaryBezBazy;
            QTRY_VERIFY2_WITH_TIMEOUT(zegaryBezBazy - zegaryPrzed >= 5,
                                      qPrintable(QString::number(zegaryBezBazy - zegaryPrzed)), helpers::testLimitMs());
            QVERIFY(zestaw.cykl().bazaUtracona());
            QCOMPARE(cykl.przeczytane(), przyStronie ? 2 : kStrony);
            // No worker is left waiting on the held server: the cycle could end now.
            QTRY_COMPARE_WITH_TIMEOUT(cykl.tx.load(), 0, helpers::testLimitMs());
            QVERIFY(sposob == QLatin1String("hang") ? serwer_.hold(false) : serwer_.run(QStringLiteral("start")));
            QTRY_VERIFY_WITH_TIMEOUT(powroty() >= utraty(), helpers::testLimitMs());
            const int proby = zestaw.cykl().liczbaPonownychPolaczen() - probyPrzed;
            QVERIFY2(proby >= 5 && proby <= przebiegi - przebiegiPrzed,
                     qPrintable(QStringLiteral("%1 tries in %2 passes").arg(proby).arg(przebiegi - przebiegiPrzed)));

            // Polling and reading go on by themselves, up to the last page; the polls after
            // the outage answer as before it.
            QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() == kStrony, helpers::testLimitMs());
            const int wizyty = zestaw.cykl().liczbaWizyt();
            QTRY_VERIFY_WITH_TIMEOUT(zestaw.cykl().liczbaWizyt() >= wizyty + 3, helpers::testLimitMs());
            // Each loss is followed by its return (a server slow on a loaded machine may cost
            // the passes the connection once more).
            QTRY_VERIFY_WITH_TIMEOUT(!zestaw.cykl().bazaUtracona() && powroty() == utraty(), helpers::testLimitMs());
            koniec.dismiss();
            QVERIFY(cykl.zakoncz());
            QVERIFY(utraty() > utratyPrzed);
            QCOMPARE(powroty(), utraty());
            QCOMPARE(liczLinie(QStringLiteral("controller link")), 0);

            // The test's own reads wait as a start's calls do: the window's 2 s bound is the
            // program's to meet, not a check's beside heavy load.
            db::CallBound::instance().setLimitMs(helpers::testLimitMs());
            const db::CallBound::StartUp odczyt;
            // The DATALOG module came back with the main database.
            QVERIFY(dm2.isConnected());
            db::Query procesy(dm2.IBTransactionLOG, {"select count(*) from PROCESY"});
            procesy.open();
            procesy.close();

            // Every sample once: the page held at the outage was written after it. Read over an
            // attachment of the test's own: the window's may have been cut in the cycle's last
            // pass, and the cycle, ended, no longer makes it again.
            const std::unique_ptr<Tdm1> odczytu = modulNaSerwerze(serwer_, serwer_.port());
            QVERIFY(odczytu);
            db::Query probki(odczytu->IBTransactionGet,
                             {"select count(*), count(distinct d.SAMPLE_DT), count(distinct m.ID_PROCES)",
                              " from PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES",
                              " where m.ID_LOGGER = :ID"});
            probki.setParam("ID", id);
            probki.open();
            QCOMPARE(probki.field(0).toInt(), kProbki);
            QCOMPARE(probki.field(1).toInt(), kProbki);
            QCOMPARE(probki.field(2).toInt(), 1);
            probki.close();
        }

        // The database is sound. A validation needs the database to itself: the server lets go
        // of an attachment whose connection was cut only once it notices the cut.
        helpers::HelperRun gfix;
        QString wynik;
        const auto sprawdz = [&] {
            gfix = helpers::run(helpers::program("gfix"),
                                {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                                 QStringLiteral("SYSDBA"), QStringLiteral("-password"), serwer_.password(),
                                 nazwa(Tdm1::nazwaPlikuBazy())});
            wynik = QString::fromUtf8(gfix.output + gfix.errors).trimmed();
            return !wynik.contains(QLatin1String("secondary server attachments cannot validate"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(sprawdz(), qPrintable(wynik), helpers::testLimitMs());
        QVERIFY2(gfix.ok && wynik.isEmpty(), qPrintable(gfix.failure + wynik));
    }
};

QTEST_GUILESS_MAIN(TestCycleOutage)
#include "tst_cycle_outage.moc"
