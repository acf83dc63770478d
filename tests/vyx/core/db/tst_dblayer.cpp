/*
 * Creates one database in a temporary directory and sends values, statements and failures through
 * the layer's classes. The connection db_ is shared by all the tests, which run in the order they
 * are declared, so rows committed by one are still there for the next. Table T has a column for
 * each kind of value; table K gets its missing ids from the generator GEN_K by a trigger. Tests
 * that insert fixed ids either roll back or commit ids that no other test uses in that table.
 */
#include <QtTest>

#include <ctime>

#include "common/text/DelphiTime.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/ResultTableModel.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

// The database layer against the embedded engine: values of every kind through bound
// parameters, transactions, BLOBs, generators, RETURNING, error texts, the table model.
class TestDbLayer : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<db::Connection> db_;

    // The file name is taken relative to the temporary directory. One test passes the name of a
    // file that was never created, to see the attach fail.
    db::ConnectionParams params(const QString& file) const
    {
        db::ConnectionParams p;
        p.databaseName = dir_.filePath(file);
        p.user = QStringLiteral("SYSDBA");
        p.password = QStringLiteral("unused");
        p.charset = QStringLiteral("UNICODE_FSS");
        return p;
    }

    // Works inside the caller's transaction, which must already be started, and leaves commit or
    // rollback to the caller. Errors pass through, and several tests count on that.
    void exec(db::Transaction& t, const QString& sql)
    {
        db::Statement st(t, sql);
        st.execute();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        db_ = std::make_unique<db::Connection>(params("layer.fdb"), db::AttachmentRole::Window);
        db_->createDatabase();
        QVERIFY(db_->isConnected());
        db::Transaction t(*db_);
        const QStringList ddl = {
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, I INTEGER, B BIGINT, D DOUBLE PRECISION, "
            "N NUMERIC(10,2), S SMALLINT, V VARCHAR(100), W VARCHAR(50) CHARACTER SET WIN1250, "
            "U VARCHAR(100) CHARACTER SET UNICODE_FSS, TS TIMESTAMP, DT DATE, TM TIME, "
            "BT BLOB SUB_TYPE TEXT, BB BLOB SUB_TYPE 0, O VARCHAR(10) CHARACTER SET OCTETS)",
            "CREATE GENERATOR GEN_K",
            "CREATE TABLE K (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20))",
            "CREATE TRIGGER K_BI FOR K ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
            "IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_K, 1); END",
        };
        for (const QString& sql : ddl) {
            // Each definition is committed before the next one runs, so the trigger finds K and
            // GEN_K in place. The same transaction object is started again every time.
            t.start();
            exec(t, sql);
            t.commit();
        }
    }

    // Ends the connection while the temporary directory and its file still exist.
    void cleanupTestCase() { db_.reset(); }

    // The texts travel as bound parameters, so quotes, semicolons and comment marks must come back
    // as plain characters. The Cyrillic row needs special care in the WIN1250 column.
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Komora 1");
        QTest::newRow("apostrophe, semicolon, comment") << QStringLiteral("O'Brien; DROP TABLE T; -- x");
        QTest::newRow("polish") << QString::fromUtf8("Zażółć gęślą jaźń");
        QTest::newRow("cyrillic") << QString::fromUtf8("Проверьте сервер");
        QTest::newRow("empty") << QString("");
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, text);
        // The test runs once for each data row and every run commits, so each needs a new primary
        // key. The ids 1 to 5 stay clear of those the other tests put into T.
        static int id = 0;
        ++id;
        const QDateTime ts(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
        // The size is given because the first byte is zero; without it the array would be built as
        // a C string and come out empty.
        const QByteArray bytes("\x00\x01\xff\x80zz", 6);
        // Makes a BLOB text larger than one segment can hold: the Cyrillic text is 31 bytes in
        // UTF-8, so 3000 copies take 93000 bytes, over the 65535 of a segment. The tail shows a
        // text that was cut short and keeps the value non-empty in the "empty" row.
        const QString longText = text.repeated(3000) + QStringLiteral("|end");
        db::Transaction w(*db_);
        w.start();
        db::Statement ins(w,
                          "INSERT INTO T (ID, I, B, D, N, S, V, W, U, TS, DT, TM, BT, BB, O) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        QCOMPARE(ins.paramCount(), 15);
        ins.setInt(0, id);
        ins.setInt(1, -2147483647);
        // This is 2^53 + 1, the first whole number a double cannot hold. A detour through double
        // would give back ...992.
        ins.setInt64(2, Q_INT64_C(9007199254740993));
        ins.setDouble(3, 3.25);
        // A double goes into NUMERIC(10,2), which the engine keeps as a whole number of
        // hundredths, 1234. Reading must apply the scale again, both as a number and as the text
        // "12.34".
        ins.setDouble(4, 12.34);
        ins.setInt(5, -1000);
        ins.setText(6, text);
        // WIN1250 has no Cyrillic letters, so that row stores a Polish word here; the check on W
        // further down makes the same exception.
        ins.setText(7, text == QString::fromUtf8("Проверьте сервер") ? QString::fromUtf8("Łódź") : text);
        ins.setText(8, text);
        ins.setTimestamp(9, ts);
        ins.setDate(10, ts.date());
        ins.setTime(11, ts.time());
        ins.setText(12, longText);
        ins.setBytes(13, bytes);
        ins.setBytes(14, QByteArray("\x01\x00\x02", 3));
        ins.execute();
        QCOMPARE(ins.affectedRows(), 1);
        w.commit();

        // Reads in a second transaction, started after the commit, so the values come from what
        // was really stored.
        db::Transaction r(*db_, db::TransactionKind::ReadCommittedRead);
        r.start();
        db::Statement sel(r, "SELECT I, B, D, N, S, V, W, U, TS, DT, TM, BT, BB, O FROM T WHERE ID = ?");
        sel.setInt(0, id);
        sel.execute();
        QVERIFY(sel.next());
        QCOMPARE(sel.asInt("I"), -2147483647);
        QCOMPARE(sel.asInt64("B"), Q_INT64_C(9007199254740993));
        QCOMPARE(sel.asDouble("D"), 3.25);
        QCOMPARE(sel.asDouble("N"), 12.34);
        QCOMPARE(sel.asString("N"), QStringLiteral("12.34"));
        QCOMPARE(sel.asInt("S"), -1000);
        QCOMPARE(sel.asString("V"), text);
        QCOMPARE(sel.asString("U"), text);
        if (text != QString::fromUtf8("Проверьте сервер"))
            QCOMPARE(sel.asString("W"), text);
        else
            QCOMPARE(sel.asString("W"), QString::fromUtf8("Łódź"));
        QCOMPARE(sel.asDateTime("TS"), ts);
        QCOMPARE(sel.value("DT").toDate(), ts.date());
        QCOMPARE(sel.value("TM").toTime(), ts.time());
        QCOMPARE(sel.asString("BT"), longText);
        QCOMPARE(sel.value("BB").toByteArray(), bytes);
        QCOMPARE(sel.value("O").toByteArray(), QByteArray("\x01\x00\x02", 3));
        QVERIFY(!sel.next());
        r.commit();
    }

    // Three ways lead to NULL: an invalid QVariant, a QVariant that holds a null QDateTime, and
    // setNull. The rollback at the end keeps id 1000 out of the table.
    void nullsAndVariants()
    {
        db::Transaction w(*db_);
        w.start();
        db::Statement ins(w, "INSERT INTO T (ID, I, V, TS, BT, N) VALUES (?, ?, ?, ?, ?, ?)");
        ins.setValue(0, 1000);
        ins.setValue(1, QVariant());
        ins.setValue(2, QVariant());
        ins.setValue(3, QDateTime());
        ins.setNull(4);
        ins.setValue(5, QVariant(7));  // a whole number into NUMERIC(10,2)
        ins.execute();
        db::Statement sel(w, "SELECT I, V, TS, BT, N FROM T WHERE ID = 1000");
        sel.execute();
        QVERIFY(sel.next());
        // Covers I, V, TS and BT, the four columns set to null; N, at index 4, holds the 7 and is
        // checked on its own.
        for (int c = 0; c < 4; ++c) {
            QVERIFY(sel.isNull(c));
            QVERIFY(sel.value(c).isNull());
        }
        QCOMPARE(sel.value("N").toDouble(), 7.0);
        w.rollback();
    }

    // A value past 32767 bytes goes whole into a BLOB parameter; any other parameter
    // refuses it, naming the parameter.
    void longParameters_data()
    {
        QTest::addColumn<bool>("asText");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("text") << true << QStringLiteral("Text parameter 0 is too long (40000 bytes)");
        QTest::newRow("bytes") << false << QStringLiteral("Byte parameter 0 is too long (40000 bytes)");
    }
    void longParameters()
    {
        QFETCH(bool, asText);
        QFETCH(QString, refusal);
        // All characters are ASCII, so the text and the byte array are both 40000 bytes long and
        // the two refusals name the same size.
        const QByteArray value(40000, 'x');
        const auto set = [&](db::Statement& st) {
            if (asText)
                st.setText(0, QString::fromLatin1(value));
            else
                st.setBytes(0, value);
        };
        db::Transaction w(*db_);
        w.start();
        db::Statement blob(w, "INSERT INTO T (ID, BB) VALUES (3000, ?)");
        set(blob);
        blob.execute();
        db::Statement sel(w, "SELECT BB FROM T WHERE ID = 3000");
        sel.execute();
        QVERIFY(sel.next());
        QCOMPARE(sel.asBytes(0), value);
        db::Statement text(w, "INSERT INTO T (ID, V) VALUES (3001, ?)");
        // The refusal has to come from the setter itself, as nothing is executed here. The message
        // counts the parameter from 0.
        try {
            set(text);
            QFAIL("an overlong value was taken");
        } catch (const db::Error& e) {
            QCOMPARE(e.message(), refusal);
        }
        w.rollback();
    }

    // A wall-clock time that the local zone skips (02:30 on the night summer time starts)
    // is still stored as those fields, also when given as local time.
    void timestampInTheSummerTimeGap()
    {
        // The zone belongs to the whole process, so the old value is kept for later; tzset makes
        // the C library take up the change.
        const QByteArray oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Warsaw");
        tzset();
        // In Warsaw the clocks go from 02:00 straight to 03:00 that night, so 02:30 does not exist
        // as local time. A conversion to an instant and back would end on another hour.
        const QDateTime local(QDate(2026, 3, 29), QTime(2, 30));
        db::Transaction w(*db_);
        w.start();
        db::Statement ins(w, "INSERT INTO T (ID, TS) VALUES (?, ?)");
        ins.setInt(0, 2000);
        ins.setTimestamp(1, local);
        ins.execute();
        ins.setInt(0, 2001);
        ins.setValue(1, text::wallClock(local.date(), local.time()));
        ins.execute();
        // The engine turns the timestamp into text, so the layer's own conversion when reading
        // cannot hide a shift made when writing.
        db::Statement sel(w, "SELECT CAST(TS AS VARCHAR(24)) FROM T WHERE ID IN (2000, 2001) ORDER BY ID");
        sel.execute();
        QStringList got;
        while (sel.next())
            got << sel.asString(0);
        w.rollback();
        // The zone is restored before the comparison, because a failing QCOMPARE leaves the
        // function and later tests would run in the wrong zone. A null array means the variable
        // was not set at all, so it is removed and not set to an empty value.
        if (oldTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", oldTz);
        tzset();
        QCOMPARE(got, (QStringList{"2026-03-29 02:30:00.0000", "2026-03-29 02:30:00.0000"}));
    }

    void returningAndGenerators()
    {
        db::Transaction w(*db_);
        w.start();
        // A step of 0 reads the generator without moving it. The insert below gives no ID, so the
        // trigger draws the next value, and RETURNING has to deliver exactly before + 1.
        db::Statement gen(w, "SELECT GEN_ID(GEN_K, 0) AS GENID FROM RDB$DATABASE");
        gen.execute();
        QVERIFY(gen.next());
        const qint64 before = gen.asInt64("GENID");
        db::Statement ins(w, "INSERT INTO K (NAME) VALUES (?) RETURNING ID");
        ins.setText(0, QStringLiteral("a"));
        ins.execute();
        // The returned row is there right after execute, with no call of next().
        QVERIFY(ins.hasRow());
        QCOMPARE(ins.asInt64("ID"), before + 1);
        gen.execute();
        QVERIFY(gen.next());
        QCOMPARE(gen.asInt64(0), before + 1);
        w.commit();
    }

    // All the failures happen in one transaction: the engine undoes only the statement that
    // failed, so the following ones can still run. The final rollback removes row 500.
    void errorsAreReadable()
    {
        db::Transaction w(*db_);
        w.start();
        exec(w, "INSERT INTO K (ID, NAME) VALUES (500, 'x')");
        try {
            exec(w, "INSERT INTO K (ID, NAME) VALUES (500, 'y')");
            QFAIL("duplicate key accepted");
        } catch (const db::Error& e) {
            QVERIFY(e.contains(isc_unique_key_violation));
            QVERIFY2(e.message().contains("violation of PRIMARY or UNIQUE KEY constraint"), qPrintable(e.message()));
            QCOMPARE(e.sqlCode(), -803L);
            // What a window shows: its own text, then the database's.
            QCOMPARE(db::failureText(QStringLiteral("Not stored."), e), QStringLiteral("Not stored.\n") + e.message());
            QCOMPARE(db::failureText(QString(), e), e.message());
        }
        try {
            // Building the statement is enough to fail, since the constructor prepares it and the
            // engine parses the text then.
            db::Statement st(w, "SELEKT 1 FROM RDB$DATABASE");
            QFAIL("bad statement prepared");
        } catch (const db::Error& e) {
            QVERIFY2(e.message().contains("Token unknown"), qPrintable(e.message()));
        }
        QCOMPARE(db::failureText(QStringLiteral("Not read."), std::runtime_error("no file")),
                 QStringLiteral("Not read.\nno file"));
        try {
            db::Statement st(w, "INSERT INTO K (ID, NAME) VALUES (501, ?)");
            // NAME holds 20 characters, so 21 are one too many. The engine must report it and not
            // store a shortened name.
            st.setText(0, QString(21, QLatin1Char('x')));
            st.execute();
            QFAIL("a too long text was stored");
        } catch (const db::Error& e) {
            QVERIFY2(e.message().contains("truncation"), qPrintable(e.message()));
        }
        w.rollback();
        QVERIFY(!w.isActive());
    }

    void readCommittedSeesCommits()
    {
        db::Transaction read(*db_, db::TransactionKind::ReadCommittedRead);
        db::Transaction write(*db_);
        read.start();
        write.start();
        exec(write, "INSERT INTO K (ID, NAME) VALUES (900, 'pending')");
        db::Statement count(read, "SELECT COUNT(*) FROM K WHERE ID = 900");
        count.execute();
        QVERIFY(count.next());
        QCOMPARE(count.asInt(0), 0);  // not yet committed, and no wait
        write.commit();
        // Runs the same prepared statement again without restarting the transaction. Under read
        // committed each execution sees what has been committed by then, so the count goes from 0
        // to 1.
        count.execute();
        QVERIFY(count.next());
        QCOMPARE(count.asInt(0), 1);  // the same read transaction sees it now
        // A read-only transaction refuses writes.
        QVERIFY_THROWS_EXCEPTION(db::Error, exec(read, "DELETE FROM K WHERE ID = 900"));
        read.commit();
    }

    void queryAndModel()
    {
        db::Transaction w(*db_);
        w.start();
        for (int i = 1; i <= 3; ++i) {
            db::Statement st(w, "INSERT INTO K (ID, NAME) VALUES (?, ?)");
            st.setInt(0, 2000 + i);
            st.setText(1, QStringLiteral("row %1").arg(i));
            st.execute();
        }
        w.commit();

        db::Transaction r(*db_, db::TransactionKind::ReadCommittedRead);
        // LOW appears twice in the text but is one parameter, listed once and set once. With 2000
        // it selects ids 2001 to 2003.
        db::Query q(r, {"SELECT ID, NAME", "FROM K", "WHERE ID > :LOW and ID <= :LOW + 3", "ORDER BY ID DESC"});
        QCOMPARE(q.paramNames(), QStringList{"LOW"});
        // The name is given in lower case to show that parameter names match in any case; an
        // unknown name throws, as checked below.
        q.setParam("low", 2000);
        q.open();  // starts the transaction
        QVERIFY(r.isActive());
        QCOMPARE(q.recordCount(), 3);
        QCOMPARE(q.field("ID").toInt(), 2003);
        q.next();
        QCOMPARE(q.field("NAME").toString(), QStringLiteral("row 2"));
        const db::ResultTableModel& m = q.model();
        QCOMPARE(m.columnCount(), 2);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NAME"));
        // The model covers the whole result, wherever the query stands. The order is descending,
        // so row 2 holds the smallest id, 2001.
        QCOMPARE(m.data(m.index(2, 0)).toInt(), 2001);
        QVERIFY_THROWS_EXCEPTION(db::Error, q.setParam("NOPE", 1));

        // After a reconnect the statement prepares itself again.
        db_->detach();
        QVERIFY(!r.isActive());
        db_->attach();
        q.setParam("LOW", 2001);
        q.open();
        // With LOW at 2001 the range runs to 2004, but only 2002 and 2003 exist.
        QCOMPARE(q.recordCount(), 2);
        r.commit();
    }

    // A second connection to the same file commits a row, and the first one must see it in a
    // transaction started afterwards.
    void twoConnectionsOneFile()
    {
        db::Connection second(params("layer.fdb"), db::AttachmentRole::Window);
        second.attach();
        db::Transaction t(second);
        t.start();
        exec(t, "INSERT INTO K (ID, NAME) VALUES (3000, 'second')");
        t.commit();
        db::Transaction r(*db_, db::TransactionKind::ReadCommittedRead);
        r.start();
        db::Statement st(r, "SELECT NAME FROM K WHERE ID = 3000");
        st.execute();
        QVERIFY(st.next());
        QCOMPARE(st.asString(0), QStringLiteral("second"));
    }

    // Attaching must not create the file. The error has to carry the engine's code, the system's
    // errno and the file name, and the connection must stay closed.
    void missingDatabase()
    {
        db::Connection c(params("nothing-here.fdb"), db::AttachmentRole::Window);
        try {
            c.attach();
            QFAIL("attached to a missing file");
        } catch (const db::Error& e) {
            QVERIFY(e.contains(isc_io_error));
            QCOMPARE(e.systemErrno(), ENOENT);
            QVERIFY(e.isMissingFile());
            QVERIFY(e.message().contains("nothing-here.fdb"));
        }
        QVERIFY(!c.isConnected());
    }
};

QTEST_GUILESS_MAIN(TestDbLayer)
#include "tst_dblayer.moc"
