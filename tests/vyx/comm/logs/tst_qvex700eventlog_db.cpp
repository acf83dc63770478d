// The Qvex 700 event list (QVEX700_LOG) as the page parser fills it: pages built by the
// simulator's record builder, stored through the reader's page store on the embedded
// engine, and read back by isql-fb.
#include <QtTest>

#include "common/text/TextUtils.h"
#include "sim/Qvex700RecordBuilder.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/comm/logs/qvex700/Qvex700EventLog.h"
#include "vyx/comm/logs/qvex700/Qvex700PageInterpreter.h"
#include "vyx/core/db/Error.h"

using B = sim::Qvex700RecordBuilder;
using namespace vyx;

namespace {

const QDateTime kStart(QDate(2026, 3, 14), QTime(8, 30, 0));
const B::Channels kCh{650, 111, 320, 400, 222, 500};

QDateTime at(int seconds)
{
    return kStart.addSecs(seconds);
}

// A row of QVEX700_LOG as isql-fb prints it.
struct Wiersz {
    QString data;
    int typ = 0;
    QString opis;
    QString opis2;
    QString dane;
};

}  // namespace

class Qvex700EventLogTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    int controller_ = 800;

    // One page from address 0 through the reader's page store; false when it was rolled back.
    bool store(const QByteArray& page, int writeAddress)
    {
        vyx::Qvex700Writer s(*module_);
        vyx::TSterownikUstawienia u;
        u.ID_LOGGER = controller_;
        try {
            s.zacznij();
            PrzetworzStroneQVEX700(page, s, controller_, writeAddress, u, 0);
            s.zapiszWskaznik(32, controller_);
            s.zatwierdz();
            return true;
        } catch (const std::exception&) {
            s.wycofaj();
            return false;
        }
    }

    // The controller's rows by time and type, read by isql-fb.
    QList<Wiersz> rows()
    {
        const QString sql
            = QStringLiteral("set heading off;\nset list on;\nset blob all;\n"
                             "select DATA, TYP_ZDARZENIA, OPIS_TYPU, '<' || coalesce(OPIS_TYPU2, 'NULL') || '>' "
                             "as OPIS2, DANE from QVEX700_LOG where ID_STEROWNIKA = %1 order by DATA, "
                             "TYP_ZDARZENIA;\n")
                  .arg(controller_);
        const auto r = dbtest::isql(dir_.filePath(QStringLiteral("vyx3.gdb")), sql);
        if (r.exitCode != 0 || qEnvironmentVariableIsSet("DEBUG_ISQL"))
            qWarning().noquote() << r.output;
        QList<Wiersz> out;
        Wiersz w;
        bool blob = false;  // the blob's text follows its id on the next line
        for (const QString& linia : r.output.split(QLatin1Char('\n'))) {
            if (blob) {
                if (linia.trimmed().isEmpty())
                    continue;
                w.dane = linia;
                out << w;
                blob = false;
                continue;
            }
            const QString nazwa = linia.section(QLatin1Char(' '), 0, 0);
            const QString wartosc = linia.mid(nazwa.size()).trimmed();
            if (nazwa == QLatin1String("DATA"))
                w = Wiersz{wartosc};
            else if (nazwa == QLatin1String("TYP_ZDARZENIA"))
                w.typ = wartosc.toInt();
            else if (nazwa == QLatin1String("OPIS_TYPU"))
                w.opis = wartosc;
            else if (nazwa == QLatin1String("OPIS2"))
                w.opis2 = wartosc;
            else if (nazwa == QLatin1String("DANE"))
                blob = true;
        }
        return out;
    }

    int count(const QString& table, const QString& column)
    {
        const auto r = dbtest::isql(dir_.filePath(QStringLiteral("vyx3.gdb")),
                                    QStringLiteral("set heading off;\nselect count(*) from %1 where %2 = %3;\n")
                                        .arg(table, column)
                                        .arg(controller_));
        return r.output.trimmed().toInt();
    }

    QList<QByteArray> records()
    {
        return {
            B::processStart(at(0), 42, 3, kCh),
            B::sample(at(60), 42, kCh, 55),
            B::record(B::Sample, QDateTime(), 42),  // no valid time: no row
            B::event(B::AlarmStart, at(90), 42, 0, 6),
            B::identifier(1, at(100), 42, "ABC"),
            B::allSetValues(at(110), 42, 125, 0, 2, 800, 700, 60),
            B::sample(at(120), 42, kCh, 56),
            B::sample(at(180), 42, kCh, 57),  // past the write address
        };
    }

private slots:
    void initTestCase()
    {
        dm_ = readerdb::openDatabase(dir_);
        QVERIFY(dm_);
        module_ = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
    }

    void cleanupTestCase()
    {
        module_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }

    void init()
    {
        ++controller_;
        readerdb::exec(*module_,
                       "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, "
                       "DEVICETYPE, ACTIVE_STATUS, READ_ADDRESSPREVREG) values (?, 'Qvex', 1, 7, 9600, 0, 'qvex700', "
                       "0, 0)",
                       {controller_});
    }

    // One row per record up to the write address with a valid time; DANE decodes back to
    // the record's bytes; a page read again adds nothing.
    void onePerValidRecord()
    {
        const QList<QByteArray> r = records();
        QVERIFY(store(B::page(r), 6));
        const QList<Wiersz> w = rows();
        const QList<int> uzyte = {0, 1, 3, 4, 5, 6};
        QCOMPARE(w.size(), uzyte.size());
        const QStringList opisy = {"Start procesu", "Próbka", "Alarm", "Identyfikator 1", "Wartości zadane", "Próbka"};
        for (int i = 0; i < uzyte.size(); ++i) {
            const QByteArray& rekord = r[uzyte[i]];
            QCOMPARE(w[i].typ, quint8(rekord[0]) | quint8(rekord[1]) << 8);
            QCOMPARE(w[i].opis, opisy[i]);
            QCOMPARE(w[i].opis2, QStringLiteral("<>"));
            QCOMPARE(w[i].dane.size(), 96);
            QCOMPARE(text::TekstHexNaBajty(w[i].dane, 32), rekord);
            QCOMPARE(w[i].dane, vyx::qvexlog::DaneZdarzeniaQvex700(rekord));
        }
        QVERIFY2(w[0].data.startsWith(QStringLiteral("2026-03-14 08:30:00")), qPrintable(w[0].data));
        QVERIFY(w[5].data.startsWith(QStringLiteral("2026-03-14 08:32:00")));

        QVERIFY(store(B::page(r), 6));
        QCOMPARE(rows().size(), uzyte.size());
        // The later records arrive with the next write address.
        QVERIFY(store(B::page(r), 7));
        QCOMPARE(rows().size(), uzyte.size() + 1);
    }

    // A statement failing in the middle of a page leaves no row of the page, in the event
    // list or in the process tables.
    void failureLeavesNothing()
    {
        readerdb::exec(*module_, "create exception E_QVEX_TEST 'refused'");
        readerdb::exec(*module_,
                       QStringLiteral("create trigger T_QVEX_TEST for QVEX700_LOG before insert as begin "
                                      "if (new.ID_STEROWNIKA = %1 and new.TYP_ZDARZENIA = 542) then "
                                      "exception E_QVEX_TEST; end")
                           .arg(controller_));
        auto drop = qScopeGuard([&] {
            readerdb::exec(*module_, "drop trigger T_QVEX_TEST");
            readerdb::exec(*module_, "drop exception E_QVEX_TEST");
        });
        QVERIFY(!store(B::page(records()), 6));
        QCOMPARE(rows().size(), 0);
        QCOMPARE(count(QStringLiteral("PROCES_MAIN"), QStringLiteral("ID_LOGGER")), 0);
    }

    // Names of the types, the hex code for the others.
    void typeNames_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("opis");
        QTest::newRow("sample") << 0x0001 << "Próbka";
        QTest::newRow("process start") << 0x0201 << "Start procesu";
        QTest::newRow("identifier 12") << 0x0229 << "Identyfikator 12";
        QTest::newRow("unnamed") << 0x0700 << "0x0700";
        QTest::newRow("unnamed, letters") << 0x0A1F << "0x0A1F";
    }

    void typeNames()
    {
        QFETCH(int, typ);
        QFETCH(QString, opis);
        QCOMPARE(vyx::qvexlog::OpisTypuQvex700(quint16(typ)), opis);
        QVERIFY(opis.size() <= 50);
    }
};

QTEST_GUILESS_MAIN(Qvex700EventLogTest)
#include "tst_qvex700eventlog_db.moc"
