// The Qvex 700 on the embedded database: the event history over rows an outside writer
// (isql-fb) put into QVEX700_LOG (the proposed range, the query by controller and range,
// "Tylko procesy" and the colours), and the live view of a simulated Qvex 700 polled by
// the real cycle.
#include <QtTest>

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include <atomic>

#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/comm/link/PortOptions.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Query.h"
#include "vyx/ui/details/DbDetailViewServices.h"
#include "vyx/ui/details/DetailWindow.h"
#include "vyx/ui/details/Qvex700History.h"
#include "vyx/ui/details/TfHistoriaqvex700.h"
#include "vyx/ui/details/TileDetails.h"
#include "vyx/ui/grids/TFWybor.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vyx;

namespace {

// "%2.2X " text of 32 bytes: the code's bytes 12.. and the process number at 28.
QString dane(const QByteArray& od12, int proces)
{
    // The record is filled as raw bytes and printed last, each byte as two upper-case hex digits
    // and a space, so 32 bytes give 96 characters. The process number goes in low byte first: 42
    // becomes "2A 00" and 65535 becomes "FF FF".
    QByteArray r(32, '\0');
    r.replace(12, od12.size(), od12);
    r[28] = char(proces & 0xFF);
    r[29] = char(proces >> 8);
    QString t;
    for (char b : r)
        t += QStringLiteral("%1 ").arg(quint8(b), 2, 16, QLatin1Char('0')).toUpper();
    return t;
}

// The injected clock of these tests. Its 30 seconds make the cut to the minute visible: 12:00:30
// is proposed as 12:00:00.
const QDateTime kTeraz(QDate(2026, 3, 16), QTime(12, 0, 30));

}  // namespace

// The slots run in the order of declaration over one database. initTestCase fills the event rows
// that the history tests only read, and widokZaSterownikiem later adds the controller row it
// needs.
class TestQvex700HistoryDb : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so the data module is destroyed before the temporary folder that holds
    // its database is removed.
    std::unique_ptr<Tdm1> dm_;

private slots:
    void initTestCase()
    {
        // Text formatted through the default QLocale must not follow the regional settings of the
        // machine, since the tests compare exact strings.
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
        processSettings().setProgramFolder(dir_.path());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        // Rows of two controllers around the proposed range (2026-03-14 12:00 to
        // 2026-03-16 12:00, both cut to the minute).
        struct Row {
            int id;
            const char* data;
            int typ;
            QString dane;
        };
        // A plain literal given as QByteArray ends at its first zero byte, so "\x05\x00\x00\x00"
        // passes one byte and the rest comes from the zero-filled record. "AB\0C" must keep the C
        // after the zero, so it gives its length of 4.
        const QList<Row> rows = {
            {7, "2026-03-14 11:59:59", 1, dane({}, 42)},                        // before the range
            {7, "2026-03-14 12:00:00", 513, dane("\x02\x00", 42)},              // first
            {7, "2026-03-15 08:00:00", 531, dane("\x05\x00\x00\x00", 0)},       // no process
            {7, "2026-03-15 09:00:00", 1, dane({}, 65535)},                     // no process
            {7, "2026-03-16 11:59:00", 542, dane(QByteArray("AB\0C", 4), 42)},  // last
            {7, "2026-03-16 12:00:20", 1, dane({}, 42)},                        // after the cut end
            {8, "2026-03-15 08:00:00", 513, dane("\x02\x00", 1)},               // another controller
        };
        // arg() replaces both occurrences of %3, so the description repeats the type number: type
        // 513 is stored with "typ 513", which domyslnyZakres reads back.
        QString sql;
        for (const Row& r : rows)
            sql += QStringLiteral("insert into QVEX700_LOG (ID_STEROWNIKA, DATA, TYP_ZDARZENIA, OPIS_TYPU, DANE) "
                                  "values (%1, '%2', %3, 'typ %3', '%4');\n")
                       .arg(r.id)
                       .arg(QLatin1String(r.data))
                       .arg(r.typ)
                       .arg(r.dane);
        // Until the commit the rows are invisible to the connection of dm_, which reads them in
        // the tests.
        sql += QStringLiteral("commit;\n");
        const auto wynik = dbtest::isql(dir_.filePath(QStringLiteral("vyx3.gdb")), sql);
        QVERIFY2(wynik.exitCode == 0, qPrintable(wynik.output));
    }

    void cleanupTestCase()
    {
        // Qt Test calls this slot even when initTestCase stopped at a failed check, and dm_ can
        // still be null then.
        if (dm_)
            dm_->DataModuleDestroy();
    }

    // The real picker proposes the last two days up to now; OK shows the rows of the
    // range and the controller, by time, with the calculated fields and colours.
    void domyslnyZakres()
    {
        // A failed check inside a lambda leaves only the lambda, so the flags let the test
        // function itself prove that the callbacks ran.
        bool wybrano = false;
        // PokazHistorieQvex700 blocks in the modal picker, so the timer is armed before the call
        // and fires inside the dialog's own event loop.
        QTimer::singleShot(50, [&] {
            auto* okno = qobject_cast<TFWybor*>(QApplication::activeModalWidget());
            QVERIFY(okno);
            QCOMPARE(okno->windowTitle(), QStringLiteral("Wybierz daty"));
            QCOMPARE(
                okno->zakres(),
                (ZakresDat{QDateTime(QDate(2026, 3, 14), QTime(12, 0)), QDateTime(QDate(2026, 3, 16), QTime(12, 0))}));
            wybrano = true;
            okno->Button3->click();
        });
        OpcjeHistoriiQvex700 o;
        o.teraz = [] { return kTeraz; };
        QList<int> typy, procesy;
        QStringList szczegoly;
        bool pokazano = false;
        o.pokaz = [&](TfHistoriaqvex700& okno) {
            pokazano = true;
            Qvex700History& h = okno.historia();
            for (int r = 0; r < h.rowCount(); ++r) {
                typy << h.zdarzenie(r).typ;
                procesy << h.zdarzenie(r).idProcesu;
                szczegoly << h.zdarzenie(r).szczegoly;
            }
            QCOMPARE(h.data(h.index(0, Qvex700History::Opis)).toString(), QStringLiteral("typ 513"));
            // Row 0 is type 513 and gets the red font, row 1 has process 0 and gets the silver
            // background, and row 3 belongs to process 42 and has no background.
            QCOMPARE(h.data(h.index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
            QCOMPARE(h.data(h.index(1, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 192, 192));
            QVERIFY(!h.data(h.index(3, 0), Qt::BackgroundRole).isValid());
            // Only processes hides the two rows of no process without reading again, and
            // unticking shows them.
            okno.CheckBox1->click();
            // Row numbers count the visible rows: with the events of processes 0 and 65535 hidden,
            // type 542 moves from row 3 to row 1.
            QCOMPARE(h.rowCount(), 2);
            QCOMPARE(h.zdarzenie(1).typ, 542);
            okno.CheckBox1->click();
            QCOMPARE(h.rowCount(), 4);
            okno.show();
            if (const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR"); !folder.isEmpty())
                QVERIFY(okno.grab().save(folder + QStringLiteral("/qvex700_history_db.png")));
        };
        QVERIFY(PokazHistorieQvex700(*dm_, 7, nullptr, o));
        QVERIFY(wybrano);
        QVERIFY(pokazano);
        // Of the six rows of controller 7, 11:59:59 falls before the start and 12:00:20 after the
        // end of 12:00:00; the row exactly at the start stays in.
        QCOMPARE(typy, (QList<int>{513, 531, 1, 542}));
        QCOMPARE(procesy, (QList<int>{42, 0, 65535, 42}));
        // Program and cycle are stored from zero, so bytes 02 00 read as program 3 and cycle 1.
        // The zero byte inside the identifier is dropped, which joins AB and C.
        QCOMPARE(szczegoly,
                 (QStringList{"PROG: 3 CYKL: 1", "ALARM: 5",
                              "AIN1: 0.0 AIN2: 0.0 AIN3: 0.0 AIN4: 0.0 AIN5: 0.0 AIN6: 0.0 H: 0", "ID: ABC"}));
    }

    // A cancelled picker opens nothing.
    void anulowanie()
    {
        OpcjeHistoriiQvex700 o;
        o.teraz = [] { return kTeraz; };
        QDateTime proponowanyStart, proponowanyKoniec;
        o.wybierzZakres = [&](QDateTime& s, QDateTime& k, const QString&) {
            proponowanyStart = s;
            proponowanyKoniec = k;
            return false;
        };
        bool pokazano = false;
        o.pokaz = [&](TfHistoriaqvex700&) { pokazano = true; };
        QVERIFY(!PokazHistorieQvex700(*dm_, 7, nullptr, o));
        QVERIFY(!pokazano);
        // The hook sees the proposal with its 30 seconds; the cut to the minute belongs to the
        // real picker, which it replaces here.
        QCOMPARE(proponowanyStart, kTeraz.addDays(-2));
        QCOMPARE(proponowanyKoniec, kTeraz);
    }

    // A simulated Qvex 700 polled by the cycle while its view, opened through the details
    // table, is open: the values, the F10 grid and the relays follow the controller.
    void widokZaSterownikiem()
    {
        // Address 3 must match the device put on the simulated bus below, and id 7 is the number
        // by which the details table and the priority checks find the controller.
        db::Query q(dm_->IBTransactionSet,
                    {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, "
                     "BAUDRATE, PROTOCOL, DEVICETYPE, ACTIVE_STATUS) values (7, 'Qvex 7', 1, "
                     "3, 9600, 0, 'qvex700', 1)"});
        QVERIFY(dm_->WykonajZapis(q));
        sim::SimBus bus;
        bus.addDevice(3, sim::createPersonality("qvex700"));
        sim::Qvex700Personality* qvex = nullptr;
        bus.withDevice<sim::Qvex700Personality>(3, [&](sim::Qvex700Personality& d) { qvex = &d; });
        QVERIFY(qvex);
        // Temperatures are held in tenths of a degree: 655 is shown as 65.5 and 612 as 61.2.
        qvex->state().chamber = 655;
        qvex->state().core = 612;
        qvex->state().humidity = 400;
        qvex->state().state1 = 3;  // running

        TFkomunikacja kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bus));
        std::atomic<bool> br{false};
        std::atomic<int> tx{0};
        OpcjeCyklu o;
        CycleAssembly zestaw(*dm_, kom, br, tx, o);
        OknoCyklu okno;
        okno.moznaZamknacBaze = [] { return false; };
        zestaw.cykl().setOkno(okno);
        QTimer timer;
        zestaw.uruchom(timer);
        // The guard is declared after the cycle, its timer and the two atomics, so it runs before
        // they are destroyed, also when a check returns early. It raises br, stops the timer and
        // waits until tx is back at 0.
        auto koniec = qScopeGuard([&] {
            br = true;
            timer.stop();
            QTRY_COMPARE_WITH_TIMEOUT(tx.load(), 0, helpers::testLimitMs());
        });
        TileDetails szczegoly;
        szczegoly.znajdzKafelek = [&](int id) {
            auto* k = dynamic_cast<TileModelAdapter*>(zestaw.kafelki().kafelekSterownika(id));
            return k ? &k->model() : nullptr;
        };
        szczegoly.ustawPriorytet = [&](int id) { zestaw.cykl().UstawSterownikPriorytetowy(id); };
        bool sprawdzono = false;
        szczegoly.dodajWidok(QStringLiteral("Tfszczegolyqvex700"), [&](TileModel& m, const WidokSzczegolow&) {
            // The priority is held while the view is open: 7 inside this callback and 0 again once
            // PokazSzczegolyKafelka has returned.
            QCOMPARE(zestaw.cykl().sterownikPriorytetowy(), 7);
            const auto okno = UtworzWidok(m, QStringLiteral("Tfszczegolyqvex700"), UslugiWidokuZBazy(*dm_), {});
            DetailWindow& widok = *okno;
            widok.OdswiezWidok();
            widok.Timer1->start();
            widok.show();
            // The first poll may not have finished yet, so the check waits; Timer1 keeps
            // refreshing the view meanwhile.
            QTRY_COMPARE_WITH_TIMEOUT(widok.L_temp->text(), QStringLiteral("65.5"), helpers::testLimitMs());
            QCOMPARE(widok.Label5->text(), QStringLiteral("61.2"));
            QCOMPARE(widok.StringGridF10->item(0, 1)->text(), QStringLiteral("65.5"));
            QCOMPARE(widok.StringGridF10->item(2, 1)->text(), QStringLiteral("61.2"));
            QCOMPARE(widok.L_Sterownik->text(), QStringLiteral("Qvex 7"));
            qvex->state().chamber = 333;
            QTRY_COMPARE_WITH_TIMEOUT(widok.L_temp->text(), QStringLiteral("33.3"), helpers::testLimitMs());
            QTest::keyClick(&widok, Qt::Key_F10);
            if (const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR"); !folder.isEmpty())
                QVERIFY(widok.grab().save(folder + QStringLiteral("/qvex700_view_sim.png")));
            sprawdzono = true;
        });
        szczegoly.PokazSzczegolyKafelka(7);
        QVERIFY(sprawdzono);
        QCOMPARE(zestaw.cykl().sterownikPriorytetowy(), 0);
    }

    // A range of another controller or without rows shows an empty grid.
    void pustyWynik_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("koniec");
        QTest::addColumn<int>("wierszy");
        QTest::newRow("controller 8") << 8 << QDateTime(QDate(2026, 3, 1), QTime()) << kTeraz << 1;
        QTest::newRow("controller 9") << 9 << QDateTime(QDate(2026, 3, 1), QTime()) << kTeraz << 0;
        // Both ends carry seconds and match a stored row exactly. All six rows of controller 7
        // count, so the query includes both ends and does not cut them to the minute.
        QTest::newRow("ends included") << 7 << QDateTime(QDate(2026, 3, 14), QTime(11, 59, 59))
                                       << QDateTime(QDate(2026, 3, 16), QTime(12, 0, 20)) << 6;
        QTest::newRow("before") << 7 << QDateTime(QDate(2026, 1, 1), QTime()) << QDateTime(QDate(2026, 2, 1), QTime())
                                << 0;
    }

    void pustyWynik()
    {
        QFETCH(int, id);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, koniec);
        QFETCH(int, wierszy);
        QCOMPARE(CzytajZdarzeniaQvex700(*dm_, id, start, koniec).size(), wierszy);
    }
};

QTEST_MAIN(TestQvex700HistoryDb)
#include "tst_qvex700_history_db.moc"
