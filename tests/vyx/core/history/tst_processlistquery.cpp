/*
 * Checks that ProcessListQuery, opened on a real database, gives the same ids, fields and row
 * positions as db::Query gives for the same SQL. initTestCase builds the database once, and the
 * tests after it share its controllers and processes. A test hands SQL lines to a query, sets
 * parameters if there are any, opens it, and only then reads through the model or the cursor. The
 * two reading helpers turn both sides into lists of texts, so they can be compared cell by cell.
 */
#include <memory>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/history/ProcessListQuery.h"

using namespace vyx;

// The process list's query over more rows than one block: the rows read as they are asked
// for, in the list's order, against the same SQL read whole.
class TestProcessListQuery : public QObject {
    Q_OBJECT

    static constexpr int kProcesy = 2 * ProcessListRows::kBlok + 7;

    // Declared before the module because members are destroyed in reverse order: the module lets
    // go of the database file first, then the folder is removed.
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;

    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QString error;
        if (!db::runWrite(q, &error))
            QFAIL(qPrintable(error));
    }

    // The SQL read whole by the plain query.
    static QList<QStringList> whole(Tdm1& dm, const QStringList& sql)
    {
        db::Query q(dm.IBTransactionGet, sql);
        q.open();
        QList<QStringList> r;
        for (int row = 0; row < q.recordCount(); ++row) {
            QStringList w;
            for (int c = 0; c < q.fieldCount(); ++c)
                w << q.model().value(row, c).toString();
            r << w;
        }
        return r;
    }

    static QList<QStringList> shown(ProcessListQuery& q)
    {
        QList<QStringList> r;
        // From the end backwards: every block is read out of order once.
        for (int row = q.recordCount() - 1; row >= 0; --row) {
            QStringList w;
            for (int c = 0; c < q.fieldCount(); ++c)
                w << q.model().value(row, c).toString();
            // Prepending undoes the backward read, so entry 0 is again the first row of the list.
            r.prepend(w);
        }
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = currentSchemaModule(dir_.filePath(QStringLiteral("vyx3.gdb")));
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        const QString logger = "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values (:ID, :C, :T)";
        // Controllers 1 and 3 share a caption, which gives the caption order rows with equal keys.
        exec(logger, {1, "Komora B", "hls-500"});
        exec(logger, {2, "Komora A", "tks026"});
        exec(logger, {3, "Komora B", "hls2000"});
        const QString proces = "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR, ID1) values"
                               " (:ID, :LOGGER, :START, :PROGRAM, :ID1)";
        // Process i starts (i * 37) % 101 minutes after this: i = 1 at 08:37, i = 2 at 09:14, i =
        // 3 at 08:10. 37 and 101 have no common factor, so a start time repeats only after 101
        // processes.
        const QDateTime t0(QDate(2026, 3, 1), QTime(8, 0));
        // Start times against the key order; every seventh process of a controller that is gone.
        for (int i = 1; i <= kProcesy + kProcesy / 7; ++i)
            exec(proces,
                 {i, i % 7 == 0 ? 99 : 1 + i % 3, t0.addSecs(((i * 37) % 101) * 60), i % 5,
                  QStringLiteral("P%1").arg(i % 4)});
    }

    void rowsOnDemandMatchTheWholeRead_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("start") << " ORDER BY C.START_DT ";
        QTest::newRow("controller desc") << "ORDER by D.CAPTION_LOGGER desc";
        QTest::newRow("program") << "ORDER by C.PROGRAM_NR";
    }
    void rowsOnDemandMatchTheWholeRead()
    {
        QFETCH(QString, order);
        QStringList sql = domyslneZapytanieProcesow();
        // The last line of the default query is its ORDER BY, so replacing it changes the order
        // alone.
        sql.last() = order;
        ProcessListQuery q(dm_->IBTransactionGet, sql);
        q.open();
        const QList<QStringList> expected = whole(*dm_, sql);
        QVERIFY(expected.size() > 2 * ProcessListRows::kBlok);
        QCOMPARE(q.recordCount(), expected.size());
        // The ids and the key order are those of the whole read; rows with equal keys may
        // come in another order, so each row is compared with its own process's.
        const QList<QStringList> rows = shown(q);
        // Picks the column the ORDER BY sorts on; its values must agree row by row even where rows
        // with equal keys are swapped.
        const int key = q.model().fieldIndex(sql.last().contains("CAPTION")       ? "CAPTION_LOGGER"
                                                 : sql.last().contains("PROGRAM") ? "PROGRAM_NR"
                                                                                  : "START_DT");
        QHash<QString, QStringList> byId;
        for (const QStringList& w : expected)
            byId.insert(w[0], w);
        for (int row = 0; row < rows.size(); ++row) {
            QCOMPARE(rows[row], byId.value(rows[row][0]));
            QCOMPARE(rows[row][key], expected[row][key]);
            // idAt and rowOfId must be inverses: the id at a row leads back to the same row.
            QCOMPARE(q.model().idAt(row), rows[row][0].toInt());
            QCOMPARE(q.model().rowOfId(rows[row][0].toInt()), row);
        }
    }

    void conditionsAndParameters()
    {
        QStringList sql = domyslneZapytanieProcesow();
        sql.insert(1, "AND (C.PROGRAM_NR = :PROGRAM_NR)");
        ProcessListQuery q(dm_->IBTransactionGet, sql);
        QCOMPARE(q.paramNames(), QStringList{"PROGRAM_NR"});
        q.setParam("PROGRAM_NR", 3);
        q.open();
        QVERIFY(q.recordCount() > 0);
        for (q.first(); !q.eof(); q.next())
            QCOMPARE(q.field("PROGRAM_NR").toInt(), 3);
        // recNo counts from 0, so after the last next() it equals the count, one past the last
        // row.
        QCOMPARE(q.recNo(), q.recordCount());
        QCOMPARE(q.sqlLines(), sql);
    }

    void processGoneAfterOpeningShowsItsIdOnly()
    {
        // Deleted after the ids were read, before its block was: the row stays, without its
        // fields.
        ProcessListQuery stale(dm_->IBTransactionGet, domyslneZapytanieProcesow());
        // A start in 2030 is later than those of initTestCase, so the default order puts this
        // process last, where last() finds it. Its controller 2 exists, so the null caption
        // further down comes from the lost process.
        exec("insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR) values (901, 2, :S, 4)",
             {QDateTime(QDate(2030, 1, 1), QTime(0, 0))});
        stale.open();
        const int count = stale.recordCount();
        exec("delete from PROCES_MAIN where ID_PROCES = 901");
        stale.last();
        QCOMPARE(stale.field("ID_PROCES").toInt(), 901);
        QVERIFY(stale.field("START_DT").isNull());
        QVERIFY(stale.field("CAPTION_LOGGER").isNull());
        // A wrong field name throws even on a row without data, so it cannot be mistaken for a
        // null value.
        QVERIFY_THROWS_EXCEPTION(db::Error, stale.field("NO_SUCH_FIELD"));
        // Opening again reads the ids afresh and drops the deleted process.
        stale.open();
        QCOMPARE(stale.recordCount(), count - 1);
    }

    void otherSqlIsReadWhole()
    {
        ProcessListQuery q(dm_->IBTransactionGet, {"select ID_LOGGER, CAPTION_LOGGER from LOGGERS", "order by 1"});
        q.open();
        QCOMPARE(q.recordCount(), 3);
        q.setRecNo(1);
        QCOMPARE(q.field("CAPTION_LOGGER").toString(), QString("Komora A"));
        QCOMPARE(q.model().rowOfId(3), 2);
        // The query was open on the controllers until now; a failed open must not leave it
        // reporting that it is open.
        q.setSql({"select * from NO_SUCH_TABLE"});
        QVERIFY_THROWS_EXCEPTION(db::Error, q.open());
        QVERIFY(!q.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestProcessListQuery)
#include "tst_processlistquery.moc"
