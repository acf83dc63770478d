// The log reads of every family end to end, as the program runs them: the polling cycle as
// the program builds it (its timer, its window's bound, real worker threads, the readers'
// store kept between runs) over simulated controllers on an in-memory line and the embedded
// database. Every record is asked for once and stored once while the logs grow and a TKR
// 023's counter does not answer now and then; a store that fails is said on the tile and in
// the run log, and the read goes on once the store works.
#include <QtTest>

#include <QJsonDocument>

#include <map>

#include "sim/FaultPlan.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/Prek50Personality.h"
#include "sim/PrekRecordBuilder.h"
#include "sim/Qvex700Personality.h"
#include "sim/Qvex700RecordBuilder.h"
#include "sim/SimBus.h"
#include "sim/TerminalPersonality.h"
#include "sim/Tkr023Personality.h"
#include "sim/TkrRecordBuilder.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/acquisition/PollingCycle.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/comm/link/PortOptions.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"

using namespace vyx;

namespace {

const QDateTime kStart(QDate(2026, 3, 14), QTime(6, 0, 0));

// The controllers of the tests: id, bus address, type and name.
struct Sterownik {
    int id;
    std::uint8_t adres;
    QString typ;
    QString nazwa;
};

// A TKR 023 record of the test's process, n minutes after its start (the first starts it).
QByteArray rekordTkr(int n)
{
    sim::TkrRecordBuilder r;
    r.kind = n == 0 ? 2 : 4;
    r.time = kStart.addSecs(60 * n);
    r.program = 3;
    r.processNumber = 9;
    r.chamber = 700 + n;
    return r.page();
}

// The request frames of one command of one controller, in order, each repeat of the one just
// before it left out (the master's own try again after a reply it did not take).
QList<QByteArray> ramki(const sim::SimBus& bus, std::uint8_t adres, char litera, int podkomenda)
{
    QList<QByteArray> r;
    for (const auto& e : bus.journal().entries())
        if (e.address == adres && e.request.size() >= 5 && e.request.at(1) == litera
            && quint8(e.request.at(2)) == podkomenda)
            r << e.request.mid(5, e.request.size() - 7);
    return sim::withoutRepeats(r);
}

// What `f` reads of the device at the address (the type's value-made default when there is none).
template <class P, class F>
auto zUrzadzenia(sim::SimBus& bus, std::uint8_t adres, F f)
{
    decltype(f(std::declval<P&>())) v{};
    bus.withDevice<P>(adres, [&](P& p) { v = f(p); });
    return v;
}

// The frames asked for more than once.
QStringList powtorzone(const QList<QByteArray>& lista)
{
    std::map<QByteArray, int> ile;
    for (const QByteArray& r : lista)
        ++ile[r];
    QStringList p;
    for (const auto& [r, n] : ile)
        if (n > 1)
            p << QStringLiteral("%1 asked %2 times").arg(QString::fromLatin1(r.toHex(' '))).arg(n);
    return p;
}

}  // namespace

class TestLogFamilies : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;

    // One row of a select as isql-fb, an outside reader of the file, sees it: column -> text.
    QMap<QString, QString> wiersz(const QString& select)
    {
        const auto r = dbtest::isql(dir_.filePath("vyx3.gdb"), QStringLiteral("set list on;\n") + select + ";\n");
        QMap<QString, QString> w;
        for (const QString& linia : r.output.split('\n')) {
            const QStringList p = linia.simplified().split(' ');
            if (p.size() >= 2)
                w[p[0]] = p.mid(1).join(' ');
        }
        return w;
    }

    // The controller's samples stored, and how many of them at distinct times.
    std::pair<int, int> probki(int id)
    {
        const auto w = wiersz(QStringLiteral("select count(*) as PROBKI, count(distinct d.SAMPLE_DT) as ROZNE "
                                             "from PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES "
                                             "where m.ID_LOGGER = %1")
                                  .arg(id));
        return {w.value("PROBKI", "-1").toInt(), w.value("ROZNE", "-1").toInt()};
    }

    int pozycja(int id)
    {
        return wiersz(QStringLiteral("select READ_ADDRESSPREVREG as P from LOGGERS where ID_LOGGER = %1").arg(id))
            .value("P", "-1")
            .toInt();
    }

    void zapisz(const QString& sql)
    {
        const db::CallBound::StartUp setUp;
        db::Transaction t(dm_->IBDatabaseVyx);
        t.start();
        db::Statement(t, sql).execute();
        t.commit();
    }

    // The given controllers, the only active ones.
    void tylko(const QList<Sterownik>& lista)
    {
        zapisz("update LOGGERS set ACTIVE_STATUS = 0");
        for (const Sterownik& s : lista)
            zapisz(
                QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, "
                               "DEVICETYPE, ACTIVE_STATUS, READ_ADDRESSPREVREG) values (%1, '%2', 1, %3, 9600, 1, "
                               "'%4', 1, 0)")
                    .arg(s.id)
                    .arg(s.nazwa)
                    .arg(int(s.adres))
                    .arg(s.typ));
    }

    // The polling cycle as the program builds it, on the test's database, polling the bus.
    struct Cykl {
        Cykl(Tdm1& dm, sim::SimBus& bus)
            : kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bus))
            , zestaw(dm, kom, br, tx, opcje())
        {
            zestaw.cykl().stanDecyzji().opoznienieBramkiSek = 0;
            OknoCyklu okno;
            okno.moznaZamknacBaze = [] { return true; };
            zestaw.cykl().setOkno(okno);
            zestaw.cykl().setDziennik([this](const QString& linia) { dziennik << linia; });
            zestaw.uruchom(timer);
        }
        ~Cykl() { zakoncz(); }
        static OpcjeCyklu opcje()
        {
            OpcjeCyklu o;
            o.interwalMs = 400;
            return o;
        }
        bool zakoncz()
        {
            br = true;
            timer.stop();
            QElapsedTimer t;
            t.start();
            while (tx.load() != 0 && t.elapsed() < helpers::testLimitMs())
                QTest::qWait(50);
            return tx.load() == 0;
        }
        // The note of a log not stored on the controller's tile.
        QString notaKafelka(int id)
        {
            auto* k = dynamic_cast<TileModelAdapter*>(zestaw.kafelki().kafelekSterownika(id));
            return k ? k->model().bladZapisu() : QStringLiteral("(no tile)");
        }

        TFkomunikacja kom;
        std::atomic<bool> br{false};
        std::atomic<int> tx{0};
        QTimer timer;
        QStringList dziennik;
        CycleAssembly zestaw;
    };

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        processSettings().setProgramFolder(dir_.path());
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("data")));
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        // The samples of the controllers listed in TEST_REFUSE are refused, as by a database
        // that cannot store them.
        zapisz("create table TEST_REFUSE (ID_LOGGER integer)");
        zapisz("create exception E_TEST_REFUSE 'refused by the test'");
        zapisz("create trigger T_TEST_REFUSE for PROCES_DATA_026 before insert as begin "
               "if (exists(select 1 from TEST_REFUSE r join PROCES_MAIN m on m.ID_LOGGER = r.ID_LOGGER "
               "where m.ID_PROCES = new.ID_PROCES)) then exception E_TEST_REFUSE; end");
        db::CallBound::instance().setLimitMs(helpers::testLimitMs());
    }

    void cleanupTestCase() { dm_.reset(); }

    // A TKR 023, a Qvex 700, an HLS 2000 and a Prek-50 polled together while the logs of three
    // of them grow; the TKR 023's record counter does not answer twice on the way (its poll
    // still succeeds). Every record is stored once, no TKR or HLS record is asked for again
    // after a good answer, the Qvex 700 never goes back to an earlier page (it reads its
    // newest page again as it fills), and no store fails.
    void everyRecordOnce()
    {
        const Sterownik tkr{11, 7, "tkr023", "TKR"}, qvex{12, 5, "qvex700", "Qvex"}, hls{13, 3, "hls2000", "HLS"},
            prek{14, 4, "prek-50", "Prek"};
        tylko({tkr, qvex, hls, prek});
        sim::SimBus bus;
        for (const Sterownik& s : {tkr, qvex, hls, prek})
            bus.addDevice(s.adres, sim::createPersonality(s.typ));
        int rekordyTkr = 0;
        const auto dodajTkr = [&](int ile) {
            bus.withDevice<sim::Tkr023Personality>(tkr.adres, [&](sim::Tkr023Personality& d) {
                for (int i = 0; i < ile; ++i, ++rekordyTkr)
                    d.state().pages[rekordyTkr + 1] = rekordTkr(rekordyTkr);
                d.state().counter = rekordyTkr + 1;
                d.state().running = true;
            });
        };
        dodajTkr(8);
        bus.withDevice<sim::Qvex700Personality>(qvex.adres, [&](sim::Qvex700Personality& d) {
            d.configure(QJsonDocument::fromJson(R"({"state1": 3, "chamber": 700, "core": 450, "log": [
                {"minutesAgo": 240, "samples": 50, "program": 2, "process": 31},
                {"minutesAgo": 90, "samples": 30, "program": 4, "process": 32, "ends": false}]})")
                            .object());
        });
        // Samples of the open process a minute apart, from 20 minutes ago on.
        const QDateTime teraz = QDateTime::currentDateTime().addSecs(-1200);
        const QDateTime qvexT0(teraz.date(), QTime(teraz.time().hour(), teraz.time().minute()));
        int probkiQvex = 0;
        const auto dodajQvex = [&](int ile) {
            bus.withDevice<sim::Qvex700Personality>(qvex.adres, [&](sim::Qvex700Personality& d) {
                for (int i = 0; i < ile; ++i, ++probkiQvex)
                    d.state().log.push_back(sim::Qvex700RecordBuilder::sample(qvexT0.addSecs(60 * probkiQvex), 32,
                                                                              {701 + probkiQvex, 0, 451, 0, 0, 0}, 50));
                d.state().lastRecord = int(d.state().log.size()) - 1;
            });
        };
        bus.withDevice<sim::Personality>(hls.adres, [](sim::Personality& d) {
            d.configure(QJsonObject{{"writePage", 0},
                                    {"readPage", 0},
                                    {"log",
                                     QJsonArray{QJsonObject{{"start", "2026-03-14T06:00:00"},
                                                            {"pages", 4},
                                                            {"program", 2},
                                                            {"process", 7},
                                                            {"interval", 1}}}}});
        });
        int rekordyPrek = 0;
        const auto dodajPrek = [&](int ile) {
            bus.withDevice<sim::Prek50Personality>(prek.adres, [&](sim::Prek50Personality& d) {
                for (int i = 0; i < ile; ++i, ++rekordyPrek) {
                    sim::PrekRecordBuilder r;
                    r.time = kStart.addSecs(60 * rekordyPrek);
                    r.chamber = 700 + rekordyPrek;
                    d.state().records.push_back(r.record());
                }
            });
        };
        dodajPrek(8);
        const auto licznikMilczy = [&] {
            sim::FaultRule f;
            f.letter = 'F';
            f.subCommand = 0x04;
            f.kind = sim::FaultKind::Silent;
            f.times = 3;  // every try of one counter read
            bus.addFault(tkr.adres, f);
        };
        const auto stronyTkr = [&] { return ramki(bus, tkr.adres, 'F', 0x02).size(); };

        Cykl c(*dm_, bus);
        // The counter is silent once three TKR records are read and again once six are; the
        // logs grow on the way.
        QTRY_VERIFY_WITH_TIMEOUT(stronyTkr() >= 3, helpers::testLimitMs());
        licznikMilczy();
        dodajQvex(3);
        QTRY_VERIFY_WITH_TIMEOUT(stronyTkr() >= 6, helpers::testLimitMs());
        licznikMilczy();
        dodajTkr(4);
        QTRY_VERIFY_WITH_TIMEOUT(
            zUrzadzenia<sim::Prek50Personality>(bus, prek.adres, [](sim::Prek50Personality& d) { return d.deletes(); })
                >= 1,
            helpers::testLimitMs());
        dodajPrek(5);
        dodajQvex(2);

        // 12 TKR records, 80 + 5 Qvex 700 samples, 4 HLS pages of 27 samples (the last 24),
        // 13 Prek-50 records.
        const std::map<int, int> wszystkie{{tkr.id, 12}, {qvex.id, 85}, {hls.id, 27 * 3 + 24}, {prek.id, 13}};
        const auto przeczytane = [&] {
            for (const auto& [id, n] : wszystkie)
                if (probki(id).first < n)
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(przeczytane(), helpers::testLimitMs());
        QVERIFY(c.zakoncz());

        for (const auto& [id, n] : wszystkie)
            QCOMPARE(probki(id), std::make_pair(n, n));
        QCOMPARE(pozycja(tkr.id), 12);
        const QStringList tkrPowtorzone = powtorzone(ramki(bus, tkr.adres, 'F', 0x02));
        QVERIFY2(tkrPowtorzone.isEmpty(), qPrintable(tkrPowtorzone.join("; ")));
        QCOMPARE(ramki(bus, tkr.adres, 'F', 0x02).size(), 12);
        const QStringList hlsPowtorzone = powtorzone(ramki(bus, hls.adres, 'D', 0x01));
        QVERIFY2(hlsPowtorzone.isEmpty(), qPrintable(hlsPowtorzone.join("; ")));
        // The Qvex 700's pages in the order asked: never an earlier one.
        int poprzednia = -1;
        for (const QByteArray& r : ramki(bus, qvex.adres, 'F', 0x05)) {
            const int adres = quint8(r.at(0)) | quint8(r.at(1)) << 8;
            QVERIFY2(adres >= poprzednia, qPrintable(QStringLiteral("page %1 after %2").arg(adres).arg(poprzednia)));
            poprzednia = adres;
        }
        QVERIFY2(c.dziennik.filter("log not stored").isEmpty(), qPrintable(c.dziennik.join('\n')));
        for (int id : {tkr.id, qvex.id, hls.id, prek.id})
            QVERIFY(c.notaKafelka(id).isEmpty());
    }

    // What a read brought could not be stored: refused by the database (each family), or the
    // TKR 023's row held by another writer past every try. The run log says it once, the tile
    // shows it, nothing is stored and the read position stays; once the store works the read
    // goes on, every record is stored once, the tile's note goes and the run log says so.
    void storeFailureShownAndReadGoesOn_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("wierszTrzymany");
        QTest::addColumn<int>("wszystkie");
        QTest::newRow("tkr023 refused") << "tkr023" << false << 6;
        QTest::newRow("tkr023 row held") << "tkr023" << true << 6;
        QTest::newRow("qvex700 refused") << "qvex700" << false << 40;
        QTest::newRow("hls2000 refused") << "hls2000" << false << 27 + 24;
        QTest::newRow("prek-50 refused") << "prek-50" << false << 8;
        QTest::newRow("kev120 refused") << "kev120" << false << 55;
    }
    void storeFailureShownAndReadGoesOn()
    {
        QFETCH(QString, typ);
        QFETCH(bool, wierszTrzymany);
        QFETCH(int, wszystkie);
        static int nastepny = 20;
        const Sterownik s{++nastepny, 6, typ, QStringLiteral("Komora %1").arg(nastepny)};
        tylko({s});
        sim::SimBus bus;
        bus.addDevice(s.adres, sim::createPersonality(typ));
        if (typ == "tkr023") {
            bus.withDevice<sim::Tkr023Personality>(s.adres, [&](sim::Tkr023Personality& d) {
                for (int i = 0; i < wszystkie; ++i)
                    d.state().pages[i + 1] = rekordTkr(i);
                d.state().counter = wszystkie + 1;
            });
        } else if (typ == "qvex700") {
            bus.withDevice<sim::Personality>(s.adres, [](sim::Personality& d) {
                d.configure(QJsonDocument::fromJson(R"({"state1": 3, "log": [
                    {"minutesAgo": 90, "samples": 40, "program": 4, "process": 32, "ends": false}]})")
                                .object());
            });
        } else if (typ == "hls2000") {
            bus.withDevice<sim::Personality>(s.adres, [](sim::Personality& d) {
                d.configure(QJsonObject{{"writePage", 0},
                                        {"readPage", 0},
                                        {"log",
                                         QJsonArray{QJsonObject{{"start", "2026-03-14T06:00:00"},
                                                                {"pages", 2},
                                                                {"program", 2},
                                                                {"process", 7},
                                                                {"interval", 1}}}}});
            });
        } else if (typ == "prek-50") {
            bus.withDevice<sim::Prek50Personality>(s.adres, [&](sim::Prek50Personality& d) {
                for (int i = 0; i < wszystkie; ++i) {
                    sim::PrekRecordBuilder r;
                    r.time = kStart.addSecs(60 * i);
                    r.chamber = 700 + i;
                    d.state().records.push_back(r.record());
                }
            });
        } else {
            bus.withDevice<sim::Personality>(s.adres, [](sim::Personality& d) {
                d.configure(QJsonDocument::fromJson(R"({"log": [
                    {"minutesAgo": 300, "samples": 50, "ids": [["1111"], ["2222"]]},
                    {"minutesAgo": 120, "samples": 5}]})")
                                .object());
            });
        }
        // Where the controller's log stands: nothing taken off it while the store fails.
        const auto stanSterownika = [&] {
            if (typ == "tkr023" || typ == "qvex700")
                return pozycja(s.id);
            if (typ == "hls2000")
                return zUrzadzenia<sim::HlsPersonality>(bus, s.adres,
                                                        [](sim::HlsPersonality& d) { return d.state().readPage; });
            if (typ == "prek-50")
                return zUrzadzenia<sim::Prek50Personality>(bus, s.adres,
                                                           [](sim::Prek50Personality& d) { return d.deletes(); });
            return zUrzadzenia<sim::TerminalPersonality>(
                bus, s.adres, [](sim::TerminalPersonality& d) { return d.state().readPage; });
        };
        const int przed = stanSterownika();

        std::unique_ptr<db::Connection> inny;
        std::unique_ptr<db::Transaction> trzyma;
        if (wierszTrzymany) {
            // Another writer's transaction holds the controller's row.
            const db::CallBound::StartUp setUp;
            inny = std::make_unique<db::Connection>(dm_->parametryMagazynu(), db::AttachmentRole::Worker);
            inny->attach();
            trzyma = std::make_unique<db::Transaction>(*inny, db::TransactionKind::ReadCommittedWrite);
            trzyma->start();
            db::Statement(*trzyma,
                          QStringLiteral("update LOGGERS set CAPTION_LOGGER = CAPTION_LOGGER where "
                                         "ID_LOGGER = %1")
                              .arg(s.id))
                .execute();
        } else {
            zapisz(QStringLiteral("insert into TEST_REFUSE (ID_LOGGER) values (%1)").arg(s.id));
        }

        Cykl c(*dm_, bus);
        const QString niezapisany = QStringLiteral("log not stored: ") + s.nazwa + QStringLiteral(": ");
        QTRY_VERIFY_WITH_TIMEOUT(!c.dziennik.filter(niezapisany).isEmpty() && !c.notaKafelka(s.id).isEmpty(),
                                 helpers::testLimitMs());
        const QString nota = c.notaKafelka(s.id);
        QVERIFY2(nota.contains(wierszTrzymany ? "conflict" : "refused by the test"), qPrintable(nota));
        qInfo("%s: %s", qPrintable(typ), qPrintable(c.dziennik.filter(niezapisany).first()));
        // Read again and refused again: still one line.
        const int odczyty = int(bus.journal().count());
        QTRY_VERIFY_WITH_TIMEOUT(bus.journal().count() > odczyty + 10, helpers::testLimitMs());
        QCOMPARE(c.dziennik.filter(niezapisany).size(), 1);
        QCOMPARE(probki(s.id).first, 0);
        QCOMPARE(stanSterownika(), przed);

        if (trzyma) {
            const db::CallBound::StartUp setUp;
            trzyma->commit();
        } else {
            zapisz(QStringLiteral("delete from TEST_REFUSE"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(probki(s.id).first >= wszystkie && c.notaKafelka(s.id).isEmpty(),
                                 helpers::testLimitMs());
        QVERIFY(c.zakoncz());
        QCOMPARE(probki(s.id), std::make_pair(wszystkie, wszystkie));
        QCOMPARE(c.dziennik.filter(niezapisany).size(), 1);
        QCOMPARE(c.dziennik.filter(QStringLiteral("log stored again: ") + s.nazwa).size(), 1);
        QVERIFY(c.dziennik.indexOf(QRegularExpression("log stored again: .*"))
                > c.dziennik.indexOf(QRegularExpression("log not stored: .*")));
    }
};

QTEST_MAIN(TestLogFamilies)
#include "tst_log_families.moc"
