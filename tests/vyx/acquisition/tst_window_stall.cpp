#include <QtTest>

#include <atomic>
#include <csignal>
#include <map>
#include <thread>

#include <QElapsedTimer>
#include <QScopeGuard>

#include "CyklTestowy.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/HoldingRelay.h"
#include "tests/vyx/core/db/AttachHelpersEnded.h"
#include "tests/vyx/core/db/PrivateServer.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/acquisition/PollingCycle.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/db/WindowStandStill.h"

using namespace vyx;

namespace {

// The longest time the window thread's event loop stood still while it runs: a timer of
// 20 ms notes the longest gap between two of its ticks. Beside it a thread that waits for
// nothing but its own 20 ms notes the longest time the machine kept the process from running at
// all (a loaded machine can leave every thread without a core for a while): that time is no
// wait of the window's.
class PomiarPrzestoju : public QObject {
public:
    PomiarPrzestoju()
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 teraz = zegar_.elapsed();
            najdluzszy_ = std::max(najdluzszy_, teraz - ostatni_);
            ostatni_ = teraz;
        });
    }
    ~PomiarPrzestoju()
    {
        koniec_ = true;
        if (wzorzec_.joinable())
            wzorzec_.join();
    }
    void zacznij()
    {
        zegar_.start();
        ostatni_ = 0;
        najdluzszy_ = 0;
        maszyna_ = 0;
        timer_.start();
        if (!wzorzec_.joinable())
            wzorzec_ = std::thread([this] {
                while (!koniec_) {
                    QElapsedTimer krok;
                    krok.start();
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    const qint64 ponad = krok.elapsed() - 20;
                    if (ponad > maszyna_.load())
                        maszyna_.store(ponad);
                }
            });
    }
    qint64 najdluzszy() const { return najdluzszy_; }
    // The test's own call on the window thread, measured apart, has ended: the event loop
    // runs from here (what it has waiting, the window's painting first, then the timers).
    void wywolanieTestuSkonczone() { ostatni_ = zegar_.elapsed(); }
    // The longest time beyond its 20 ms that the waiting thread got no core.
    qint64 opoznienieMaszyny() const { return maszyna_.load(); }
    // The window's bound, a half second, and what the machine itself kept from the process.
    qint64 granica() const { return db::CallBound::kWindowLimitMs + 500 + opoznienieMaszyny(); }
    QString opis(qint64 przestoj) const
    {
        return QStringLiteral("the window stood still %1 ms (limit %2 ms, of which the machine's own delay %3 ms)")
            .arg(przestoj)
            .arg(granica())
            .arg(opoznienieMaszyny());
    }

private:
    QTimer timer_;
    QElapsedTimer zegar_;
    qint64 ostatni_ = 0;
    qint64 najdluzszy_ = 0;
    std::thread wzorzec_;
    std::atomic<bool> koniec_{false};
    std::atomic<qint64> maszyna_{0};
};

}  // namespace

// The polling cycle as the program builds it, on a Firebird server of its own reached through
// a relay that holds the server (SIGSTOP) at a chosen step: of a polling pass on the window
// thread (the connection check's statement, the live state's write and its commit), between
// two visits, in the middle of a reconnect, and at the statements of a log read on its worker.
// The window thread never stands still longer than its bound and a half second, and the
// cycle goes on, up to the end of the log, once the server runs again.
class TestWindowStall : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;  // the program folder: run log and page dumps
    dbtest::PrivateServer serwer_{QStringLiteral("stall")};

    int liczLinie(const QString& plik, const QString& tekst) const
    {
        QFile f(folder_.filePath(plik));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return int(QString::fromUtf8(f.readAll()).count(tekst));
    }

    // The test's own reads once a row's cycle has ended wait as a start's calls do: the window's
    // 2 s bound is the program's to meet, not a check's beside heavy load.
    struct OdczytTestu {
        OdczytTestu() { db::CallBound::instance().setLimitMs(helpers::testLimitMs()); }
        const db::CallBound::StartUp calaGranica;
    };

    // The controller's samples stored, each once (-1 when one is stored twice; -2 when the
    // server cannot be reached). Read over an attachment of the test's own: the window's may
    // have been cut in the cycle's last pass, and the cycle, ended, no longer makes it again.
    int probkiSterownika(int id)
    {
        const OdczytTestu odczyt;
        const std::unique_ptr<Tdm1> dm = modulNaSerwerze(serwer_, serwer_.port());
        if (!dm)
            return -2;
        db::Query probki(dm->IBTransactionGet,
                         {"select count(*), count(distinct d.SAMPLE_DT) from PROCES_DATA_026 d",
                          " join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES where m.ID_LOGGER = :ID"});
        probki.setParam("ID", id);
        probki.open();
        const int n = probki.field(0).toInt();
        const int rozne = probki.field(1).toInt();
        probki.close();
        return n == rozne ? n : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        processSettings().setProgramFolder(folder_.path());
        QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("data")));
        QVERIFY(QDir().mkpath(serwer_.dir() + QStringLiteral("/data")));
        QVERIFY(nowaBazaTestowa(serwer_.dir() + QStringLiteral("/data")));
        QVERIFY(serwer_.start());
    }

    void cleanupTestCase()
    {
        serwer_.stop();
        // Attaches given up on the held server end here, not in the program's exit.
        QVERIFY(dbtest::attachHelpersEnded(helpers::testLimitMs()));
    }

    // Where the server is held: at the n-th request the window sends from the start of the
    // connection check or of the live state's write, at the n-th request of the reconnect's
    // attach, between two visits, or at the n-th request of a log read between two pages.
    void przestojOkna_data()
    {
        QTest::addColumn<QString>("gdzie");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("id");
        QTest::newRow("connection check, its prepare") << "sprawdzenie" << 1 << 41;
        QTest::newRow("connection check, its fetch") << "sprawdzenie" << 3 << 42;
        QTest::newRow("live state write, its prepare") << "zapis" << 1 << 43;
        QTest::newRow("live state write, its commit") << "zapis" << 3 << 44;
        QTest::newRow("between visits") << "przerwa" << 0 << 45;
    }
    void przestojOkna() { przestoj(); }

    // The same, held in the reconnect's attach or in a log read (a test of its own, so that the
    // rows run in two parts side by side).
    void przestojOknaPrzyPolaczeniuIOdczycie_data()
    {
        QTest::addColumn<QString>("gdzie");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("id");
        QTest::newRow("reconnect, at the connect") << "polaczenie" << 1 << 46;
        QTest::newRow("reconnect, after the connect's answer") << "polaczenie" << 2 << 47;
        QTest::newRow("log read, its next statement") << "odczyt" << 1 << 48;
        QTest::newRow("log read, a later statement") << "odczyt" << 4 << 49;
        QTest::newRow("log read, its commit") << "odczyt" << 8 << 50;
    }

    void przestojOknaPrzyPolaczeniuIOdczycie() { przestoj(); }

private:
    void przestoj()
    {
        QFETCH(QString, gdzie);
        QFETCH(int, n);
        QFETCH(int, id);
        // The set-up's attaches wait as long as a start may on a loaded machine; the held
        // server then meets the workers' limit below.
        db::CallBound::instance().setLimitMs(helpers::testLimitMs());
        const pid_t serwerPid = serwer_.pid();
        QVERIFY(serwerPid > 0);
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(serwer_.port(), serwerPid));
        QFile::remove(folder_.filePath(QLatin1String(kRunLogFile)));

        std::unique_ptr<Tdm1> dm = modulNaSerwerze(serwer_, relay.port());
        QVERIFY(dm);
        QVERIFY(nowySterownik(*dm, id, id - 40));
        CyklTestowy cykl(*dm, std::uint8_t(id - 40));
        // Whatever fails below, the server runs again before the cycle ends.
        const auto wznow = qScopeGuard([&] { ::kill(serwerPid, SIGCONT); });
        PollingCycle& c = cykl.zestaw->cykl();
        // The window's own steps, where the relay is armed on the window thread itself, at
        // each such step until it holds: on a loaded machine a step can be cut at the window's
        // bound before its n-th request, and the window then goes on over a new connection,
        // whose requests the earlier arming does not count.
        std::atomic<bool> uzbroj{false};
        BazaCyklu baza = c.baza();
        const auto sprawdzenie = baza.polaczenieZerwane;
        baza.polaczenieZerwane = [&, sprawdzenie](QString& przyczyna) {
            if (gdzie == QLatin1String("sprawdzenie") && uzbroj.load() && !relay.held())
                relay.holdAtRequest(n);
            return sprawdzenie(przyczyna);
        };
        const auto zapis = baza.zapiszStanBiezacy;
        baza.zapiszStanBiezacy = [&, zapis](const TDaneBiezace& d, const QDateTime& czas) {
            if (gdzie == QLatin1String("zapis") && uzbroj.load() && !relay.held())
                relay.holdAtRequest(n);
            return zapis(d, czas);
        };
        c.setBaza(baza);
        // The workers' limit; the window's bound is shorter.
        db::CallBound::instance().setLimitMs(4000);
        PomiarPrzestoju pomiar;
        cykl.zestaw->uruchom(cykl.timer);

        if (gdzie == QLatin1String("odczyt")) {
            // The reader stands between two pages: held at its next statements once it goes on.
            QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() >= 2, helpers::testLimitMs());
            cykl.sterownik->uzbrojona = true;
            QTRY_VERIFY_WITH_TIMEOUT(cykl.sterownik->zatrzymana(), helpers::testLimitMs());
            pomiar.zacznij();
            relay.holdAtRequest(n);
            cykl.sterownik->zwolnij();
        } else {
            // The whole log read first: the passes then only poll.
            QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() == kStrony, helpers::testLimitMs());
            const int wizyty = c.liczbaWizyt();
            QTRY_VERIFY_WITH_TIMEOUT(c.liczbaWizyt() >= wizyty + 2 && cykl.tx.load() == 0, helpers::testLimitMs());
            if (gdzie == QLatin1String("przerwa")) {
                pomiar.zacznij();
                QCOMPARE(::kill(serwerPid, SIGSTOP), 0);
            } else if (gdzie == QLatin1String("polaczenie")) {
                // The window's connection goes (the test's own step, its detach not measured);
                // the next pass connects again, through the relay.
                relay.holdAtAttach(n);
                dm->RozlaczBaze();
                pomiar.zacznij();
            } else {
                pomiar.zacznij();
                uzbroj = true;
            }
        }
        if (gdzie != QLatin1String("przerwa"))
            QTRY_VERIFY_WITH_TIMEOUT(relay.held(), helpers::testLimitMs());
        uzbroj = false;
        // Held past the workers' limit: everything waiting on the server has been given up.
        QTest::qWait(6000);
        const qint64 przestoj = pomiar.najdluzszy();
        const qint64 granica = pomiar.granica();
        QCOMPARE(::kill(serwerPid, SIGCONT), 0);
        QVERIFY2(przestoj <= granica, qPrintable(pomiar.opis(przestoj)));

        // The cycle goes on: back to the database, the whole log read, further visits.
        QTRY_COMPARE_WITH_TIMEOUT(liczLinie(QLatin1String(kRunLogFile), QStringLiteral("database connection restored")),
                                  liczLinie(QLatin1String(kRunLogFile), QStringLiteral("database connection lost")),
                                  helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() == kStrony, helpers::testLimitMs());
        const int wizyty = c.liczbaWizyt();
        QTRY_VERIFY_WITH_TIMEOUT(c.liczbaWizyt() >= wizyty + 2, helpers::testLimitMs());
        QVERIFY2(pomiar.najdluzszy() <= pomiar.granica(), qPrintable(pomiar.opis(pomiar.najdluzszy())));
        qInfo("the window's longest stand-still: %lld ms while held, %lld ms in all (the machine's own delay %lld ms)",
              qlonglong(przestoj), qlonglong(pomiar.najdluzszy()), qlonglong(pomiar.opoznienieMaszyny()));
        QVERIFY(cykl.zakoncz());
        QCOMPARE(liczLinie(QLatin1String(kRunLogFile), QStringLiteral("controller link")), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dm->isConnected(), helpers::testLimitMs());
        QCOMPARE(probkiSterownika(id), kProbki);
    }

private slots:
    // A connection that stops passing bytes while the server answers new ones (a firewall that
    // lost it): the window's calls on it end within the bound (cancelled, then the attachment
    // closed), though every try of the server's port is answered; the window attaches again
    // through new connections, the log reader goes on when the bytes pass again, and every
    // sample is stored once.
    void polaczenieBezOdpowiedzi()
    {
        db::CallBound::instance().setLimitMs(helpers::testLimitMs());
        const int id = 52;
        const pid_t serwerPid = serwer_.pid();
        QVERIFY(serwerPid > 0);
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(serwer_.port(), serwerPid));
        QFile::remove(folder_.filePath(QLatin1String(kRunLogFile)));
        std::unique_ptr<Tdm1> dm = modulNaSerwerze(serwer_, relay.port());
        QVERIFY(dm);
        QVERIFY(nowySterownik(*dm, id, id - 40));
        CyklTestowy cykl(*dm, std::uint8_t(id - 40));
        const auto przepusc = qScopeGuard([&] { relay.passAgain(); });
        PollingCycle& c = cykl.zestaw->cykl();
        db::CallBound::instance().setLimitMs(4000);
        PomiarPrzestoju pomiar;
        cykl.zestaw->uruchom(cykl.timer);

        // In the middle of the log read, the connections open now (the window's, the reader's)
        // pass nothing any more.
        QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() >= 2, helpers::testLimitMs());
        pomiar.zacznij();
        const int przed = relay.accepted();
        relay.dropOpenConnections();
        // A call of the window on its connection: given up at its bound, though the watch's try
        // of the server's port (a connection of its own) is answered; the error says why.
        QElapsedTimer t;
        t.start();
        QString blad;
        try {
            db::Query q(dm->IBTransactionGet, {"select count(*) from LOGGERS"});
            q.open();
            q.close();
        } catch (const db::Error& e) {
            blad = e.message();
        }
        const qint64 czekalo = t.elapsed();
        pomiar.wywolanieTestuSkonczone();
        QCOMPARE(blad, db::CallBound::windowCutText());
        QVERIFY2(
            czekalo <= pomiar.granica(),
            qPrintable(
                QStringLiteral("the window's call waited %1 ms (limit %2 ms)").arg(czekalo).arg(pomiar.granica())));
        QVERIFY(relay.accepted() > przed);
        // The passes go on meanwhile.
        QTest::qWait(8000);
        QVERIFY2(pomiar.najdluzszy() <= pomiar.granica(), qPrintable(pomiar.opis(pomiar.najdluzszy())));
        const qint64 przestoj = pomiar.najdluzszy();

        relay.passAgain();
        QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() == kStrony, helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(
            liczLinie(QLatin1String(kRunLogFile), QStringLiteral("database connection lost")) >= 1
                && liczLinie(QLatin1String(kRunLogFile), QStringLiteral("database connection restored"))
                    == liczLinie(QLatin1String(kRunLogFile), QStringLiteral("database connection lost")),
            helpers::testLimitMs());
        const int wizyty = c.liczbaWizyt();
        QTRY_VERIFY_WITH_TIMEOUT(c.liczbaWizyt() >= wizyty + 2, helpers::testLimitMs());
        // The run log says why the connection was found lost.
        QVERIFY(liczLinie(QLatin1String(kRunLogFile),
                          QStringLiteral("database connection lost: ") + db::CallBound::windowCutText())
                >= 1);
        QVERIFY2(pomiar.najdluzszy() <= pomiar.granica(), qPrintable(pomiar.opis(pomiar.najdluzszy())));
        qInfo("the window's longest stand-still: %lld ms while the connections passed nothing, %lld ms in all (the "
              "machine's own delay %lld ms)",
              qlonglong(przestoj), qlonglong(pomiar.najdluzszy()), qlonglong(pomiar.opoznienieMaszyny()));
        QVERIFY(cykl.zakoncz());
        QCOMPARE(liczLinie(QLatin1String(kRunLogFile), QStringLiteral("controller link")), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dm->isConnected(), helpers::testLimitMs());
        QCOMPARE(probkiSterownika(id), kProbki);
    }

    // Another attachment holds the LOGGERS rows of every controller polled (one, or four) until
    // three of the window's writes met the lock: the window's live-state writes meet the lock for 1 s at most each (the server's own
    // lock time-out) and are kept for the next passes; events of the window handled back to
    // back (a measurement's end posted while a pass met the lock) count as one stand-still in
    // the window's own record, and the window's longest stand-still stays within the bound.
    // Once the lock goes every row holds its controller's newest state.
    void blokadaWiersza_data()
    {
        QTest::addColumn<int>("pierwszy");
        QTest::addColumn<int>("liczba");
        QTest::newRow("one controller") << 53 << 1;
        QTest::newRow("four controllers") << 71 << 4;
    }

    void blokadaWiersza()
    {
        QFETCH(int, pierwszy);
        QFETCH(int, liczba);
        db::CallBound::instance().setLimitMs(helpers::testLimitMs());
        std::unique_ptr<Tdm1> dm = modulNaSerwerze(serwer_, serwer_.port());
        QVERIFY(dm);
        for (int i = 0; i < liczba; ++i)
            QVERIFY(nowySterownik(*dm, pierwszy + i, pierwszy - 40 + i, i == 0));
        CyklTestowy cykl(*dm, std::uint8_t(pierwszy - 40));
        for (int i = 1; i < liczba; ++i)
            cykl.dodajSterownik(std::uint8_t(pierwszy - 40 + i));
        PollingCycle& c = cykl.zestaw->cykl();
        const auto przeczytaneWszystkie = [&] {
            int n = 0;
            for (int i = 0; i < liczba; ++i)
                n += cykl.przeczytane(std::uint8_t(pierwszy - 40 + i)) == kStrony ? 1 : 0;
            return n;
        };
        // What the window last handed the live-state write of each controller, and how many
        // writes met the lock.
        std::map<int, QDateTime> ostatni;
        std::atomic<int> nieudane{0};
        int udanePoBlokadzie = 0;
        std::atomic<bool> trzyma{false};
        std::atomic<bool> puszczona{false};
        BazaCyklu baza = c.baza();
        const auto zapis = baza.zapiszStanBiezacy;
        baza.zapiszStanBiezacy = [&, zapis](const TDaneBiezace& d, const QDateTime& czas) {
            ostatni[d.IdLoggera] = czas;
            const bool udany = zapis(d, czas);
            if (!udany && trzyma.load())
                ++nieudane;
            udanePoBlokadzie += udany && puszczona.load() ? 1 : 0;
            return udany;
        };
        c.setBaza(baza);
        db::CallBound::instance().setLimitMs(4000);
        cykl.zestaw->uruchom(cykl.timer);
        QTRY_COMPARE_WITH_TIMEOUT(przeczytaneWszystkie(), liczba, helpers::testLimitMs());

        // The other writer: its own attachment, on a thread of its own, holds the rows until three
        // of the window's writes have met the lock (or the test's limit has passed). Its update
        // meets the window's own writes of the rows (a conflict with one committed since its
        // transaction began): it tries again in a new transaction until it holds the rows.
        std::thread inny([&] {
            try {
                db::Connection polaczenie(dm->parametryMagazynu(), db::AttachmentRole::Worker);
                polaczenie.attach();
                db::Transaction t(polaczenie);
                QElapsedTimer proby;
                proby.start();
                for (;;) {
                    t.start();
                    try {
                        db::Statement(t,
                                      QStringLiteral("update LOGGERS set CAPTION_LOGGER = CAPTION_LOGGER "
                                                     "where ID_LOGGER between %1 and %2")
                                          .arg(pierwszy)
                                          .arg(pierwszy + liczba - 1))
                            .execute();
                        break;
                    } catch (const db::Error& e) {
                        t.rollbackQuietly();
                        if (!e.isWriteConflict() || proby.elapsed() > helpers::testLimitMs())
                            throw;
                    }
                }
                trzyma = true;
                QElapsedTimer trzymany;
                trzymany.start();
                while (nieudane.load() < 3 && trzymany.elapsed() < helpers::testLimitMs())
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                t.commit();
            } catch (const db::Error& e) {
                qWarning() << e.message();
            }
            trzyma = false;
            puszczona = true;
        });
        const auto dolacz = qScopeGuard([&] { inny.join(); });
        QTRY_VERIFY_WITH_TIMEOUT(trzyma.load() || puszczona.load(), helpers::testLimitMs());
        QVERIFY(trzyma.load());
        PomiarPrzestoju pomiar;
        pomiar.zacznij();
        db::WindowStandStill::resetRecord();
        QTRY_VERIFY_WITH_TIMEOUT(puszczona.load(), helpers::testLimitMs());
        const qint64 przestoj = pomiar.najdluzszy();
        const db::WindowStandStill::Record zapisPostojow = db::WindowStandStill::record();
        QVERIFY2(przestoj <= pomiar.granica(), qPrintable(pomiar.opis(przestoj)));
        QVERIFY2(nieudane >= 3, qPrintable(QString::number(nieudane.load())));

        // Once the lock goes, the writes go through, those kept included.
        QTRY_VERIFY_WITH_TIMEOUT(udanePoBlokadzie >= 2 * liczba && c.liczbaOczekujacychZapisow() == 0,
                                 helpers::testLimitMs());
        QVERIFY(cykl.zakoncz());
        QCOMPARE(c.liczbaOczekujacychZapisow(), 0);
        qInfo("the window's longest stand-still while the rows were held: %lld ms (the machine's own delay %lld ms); "
              "in the window's own record %lld ms, %d stand-stills of which %d went on from the one before; %d "
              "writes met the lock",
              qlonglong(przestoj), qlonglong(pomiar.opoznienieMaszyny()), qlonglong(zapisPostojow.longestMs),
              zapisPostojow.count + zapisPostojow.carried, zapisPostojow.carried, nieudane.load());
        const OdczytTestu odczyt;
        // Read over an attachment of the test's own, as the samples are.
        const std::unique_ptr<Tdm1> odczytu = modulNaSerwerze(serwer_, serwer_.port());
        QVERIFY(odczytu);
        db::Query wiersz(odczytu->IBTransactionGet, {"select READ_LASTREADED from LOGGERS where ID_LOGGER = :ID"});
        for (int i = 0; i < liczba; ++i) {
            wiersz.setParam("ID", pierwszy + i);
            wiersz.open();
            QCOMPARE(wiersz.field(0).toDateTime(), ostatni[pierwszy + i]);
            wiersz.close();
        }
    }

    // Eight controllers polled and their logs read while the server freezes (SIGSTOP) for
    // 60 s: the window's longest stand-still over the whole run stays within the bound, and
    // once the server runs again every log is read whole, every sample stored once.
    void zamrozonySerwerOsmiuSterownikow()
    {
        db::CallBound::instance().setLimitMs(helpers::testLimitMs());
        const int pierwszy = 61;
        const int liczba = 8;
        const pid_t serwerPid = serwer_.pid();
        QVERIFY(serwerPid > 0);
        QFile::remove(folder_.filePath(QLatin1String(kRunLogFile)));
        std::unique_ptr<Tdm1> dm = modulNaSerwerze(serwer_, serwer_.port());
        QVERIFY(dm);
        for (int i = 0; i < liczba; ++i)
            QVERIFY(nowySterownik(*dm, pierwszy + i, pierwszy - 40 + i, i == 0));
        CyklTestowy cykl(*dm, std::uint8_t(pierwszy - 40));
        for (int i = 1; i < liczba; ++i)
            cykl.dodajSterownik(std::uint8_t(pierwszy - 40 + i));
        const auto wznow = qScopeGuard([&] { ::kill(serwerPid, SIGCONT); });
        const auto przeczytaneWszystkie = [&] {
            int n = 0;
            for (int i = 0; i < liczba; ++i)
                n += cykl.przeczytane(std::uint8_t(pierwszy - 40 + i)) == kStrony ? 1 : 0;
            return n;
        };
        db::CallBound::instance().setLimitMs(4000);
        PomiarPrzestoju pomiar;
        pomiar.zacznij();
        cykl.zestaw->uruchom(cykl.timer);

        // Frozen once a few logs are read, while the others are still to read.
        QTRY_VERIFY_WITH_TIMEOUT(przeczytaneWszystkie() >= 2, helpers::testLimitMs());
        QCOMPARE(::kill(serwerPid, SIGSTOP), 0);
        QTest::qWait(60000);
        const qint64 przestoj = pomiar.najdluzszy();
        QCOMPARE(::kill(serwerPid, SIGCONT), 0);
        QVERIFY2(przestoj <= pomiar.granica(), qPrintable(pomiar.opis(przestoj)));

        QTRY_COMPARE_WITH_TIMEOUT(przeczytaneWszystkie(), liczba, helpers::testLimitMs());
        QTRY_COMPARE_WITH_TIMEOUT(liczLinie(QLatin1String(kRunLogFile), QStringLiteral("database connection restored")),
                                  liczLinie(QLatin1String(kRunLogFile), QStringLiteral("database connection lost")),
                                  helpers::testLimitMs());
        QVERIFY(cykl.zakoncz());
        QVERIFY2(pomiar.najdluzszy() <= pomiar.granica(), qPrintable(pomiar.opis(pomiar.najdluzszy())));
        qInfo("the window's longest stand-still: %lld ms while the server was frozen, %lld ms over the run (the "
              "machine's own delay %lld ms)",
              qlonglong(przestoj), qlonglong(pomiar.najdluzszy()), qlonglong(pomiar.opoznienieMaszyny()));
        QTRY_VERIFY_WITH_TIMEOUT(dm->isConnected(), helpers::testLimitMs());
        for (int i = 0; i < liczba; ++i)
            QCOMPARE(probkiSterownika(pierwszy + i), kProbki);
    }

    // The program's start meets a server that stops answering as the cycle starts: starting
    // the cycle (the list opened and the tiles built on the window thread) gives up within the
    // window's bound and throws nothing; the passes go on without the server, and once it
    // answers again the first pass with the database builds the tiles and the log is read.
    void startPrzyWstrzymanymSerwerze()
    {
        db::CallBound::instance().setLimitMs(helpers::testLimitMs());
        const int id = 54;
        const pid_t serwerPid = serwer_.pid();
        QVERIFY(serwerPid > 0);
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(serwer_.port(), serwerPid));
        QFile::remove(folder_.filePath(QLatin1String(kRunLogFile)));
        std::unique_ptr<Tdm1> dm = modulNaSerwerze(serwer_, relay.port());
        QVERIFY(dm);
        QVERIFY(nowySterownik(*dm, id, id - 40));
        CyklTestowy cykl(*dm, std::uint8_t(id - 40));
        const auto wznow = qScopeGuard([&] { ::kill(serwerPid, SIGCONT); });
        db::CallBound::instance().setLimitMs(4000);

        // Held at the start's first request.
        relay.holdAtRequest(1);
        PomiarPrzestoju pomiar;
        pomiar.zacznij();
        QElapsedTimer t;
        t.start();
        QString blad;
        try {
            cykl.zestaw->uruchom(cykl.timer);
        } catch (const std::exception& e) {
            blad = QString::fromLocal8Bit(e.what());
        }
        const qint64 czekalo = t.elapsed();
        pomiar.wywolanieTestuSkonczone();
        QCOMPARE(blad, QString());
        QVERIFY(relay.held());
        QVERIFY2(czekalo <= pomiar.granica(),
                 qPrintable(QStringLiteral("the start waited %1 ms (limit %2 ms)").arg(czekalo).arg(pomiar.granica())));
        QCOMPARE(cykl.zestaw->kafelki().liczbaKafelkow(), 0);
        QVERIFY(cykl.zestaw->cykl().kafelkiCzekaja());
        QVERIFY(cykl.timer.isActive());
        // The passes without the server.
        QTest::qWait(5000);
        QVERIFY2(pomiar.najdluzszy() <= pomiar.granica(), qPrintable(pomiar.opis(pomiar.najdluzszy())));

        QCOMPARE(::kill(serwerPid, SIGCONT), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!cykl.zestaw->cykl().kafelkiCzekaja(), helpers::testLimitMs());
        QCOMPARE(cykl.zestaw->kafelki().liczbaKafelkow(), 1);
        QVERIFY(cykl.zestaw->kafelki().kafelekSterownika(id));
        QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() == kStrony, helpers::testLimitMs());
        QVERIFY(cykl.zakoncz());
        QCOMPARE(probkiSterownika(id), kProbki);
    }

    // The server paused 3 s while a window call waits on it and a log read is under way: the
    // window's call is given up after its bound, while the reader, whose limit is longer, goes
    // on with the server and reads the whole log in its one run without an error line.
    void pauzaPodczasWywolaniaOkna()
    {
        db::CallBound::instance().setLimitMs(10000);
        const int id = 51;
        const pid_t serwerPid = serwer_.pid();
        QVERIFY(serwerPid > 0);
        QFile::remove(folder_.filePath(QLatin1String(kRunLogFile)));
        QFile::remove(folder_.filePath(QStringLiteral("RaportSystem.txt")));
        std::unique_ptr<Tdm1> dm = modulNaSerwerze(serwer_, serwer_.port());
        QVERIFY(dm);
        QVERIFY(nowySterownik(*dm, id, id - 40));
        CyklTestowy cykl(*dm, std::uint8_t(id - 40));
        const auto wznow = qScopeGuard([&] { ::kill(serwerPid, SIGCONT); });
        cykl.zestaw->uruchom(cykl.timer);
        QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() >= 2, helpers::testLimitMs());
        cykl.sterownik->uzbrojona = true;
        QTRY_VERIFY_WITH_TIMEOUT(cykl.sterownik->zatrzymana(), helpers::testLimitMs());

        // The server pauses; the reader goes on to its next page and waits on the server, and
        // so does a call of the window.
        QCOMPARE(::kill(serwerPid, SIGSTOP), 0);
        std::thread wznowienie([serwerPid] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            ::kill(serwerPid, SIGCONT);
        });
        const auto dolacz = qScopeGuard([&] { wznowienie.join(); });
        cykl.sterownik->zwolnij();
        PomiarPrzestoju pomiar;
        pomiar.zacznij();
        QElapsedTimer t;
        t.start();
        bool udane = true;
        try {
            db::Query q(dm->IBTransactionGet, {"select count(*) from LOGGERS"});
            q.open();
            q.close();
        } catch (const db::Error&) {
            udane = false;
        }
        const qint64 czekalo = t.elapsed();
        QVERIFY2(
            !udane && czekalo <= pomiar.granica(),
            qPrintable(
                QStringLiteral("the window's call waited %1 ms (limit %2 ms)").arg(czekalo).arg(pomiar.granica())));

        // The reader reads the whole log in the one run: no page was asked for twice, as after
        // a run that failed on the database; no statement of it failed.
        QTRY_VERIFY_WITH_TIMEOUT(cykl.przeczytane() == kStrony, helpers::testLimitMs());
        QCOMPARE(cykl.sterownik->zadaniaStron.load(), kStrony);
        // The window's own connection, given up, is made again by the cycle.
        // (A live server slow on a loaded machine may cost the window its connection once more.)
        QTRY_VERIFY_WITH_TIMEOUT(
            liczLinie(QLatin1String(kRunLogFile), QStringLiteral("database connection lost")) >= 1
                && liczLinie(QLatin1String(kRunLogFile), QStringLiteral("database connection restored"))
                    == liczLinie(QLatin1String(kRunLogFile), QStringLiteral("database connection lost")),
            helpers::testLimitMs());
        QVERIFY(cykl.zakoncz());
        QCOMPARE(liczLinie(QStringLiteral("RaportSystem.txt"), QStringLiteral("Error")), 0);
        QCOMPARE(liczLinie(QLatin1String(kRunLogFile), QStringLiteral("controller link")), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dm->isConnected(), helpers::testLimitMs());
        QCOMPARE(probkiSterownika(id), kProbki);
    }
};

QTEST_GUILESS_MAIN(TestWindowStall)
#include "tst_window_stall.moc"
