/*
 * Checks the database layer's text functions alone, with no database opened: named parameters to
 * question marks, keyword search, script splitting, sort-field names, string literals and the hint
 * for a failed connection. Most checks come as a pair of slots, where the one ending in _data
 * fills a table and Qt Test runs its partner once for each row. The rows are independent, so new
 * cases can be added in any order.
 */
#include <QtTest>

#include "vyx/core/db/Connection.h"
#include "vyx/core/db/SqlScript.h"
#include "vyx/core/db/SqlText.h"
#include "vyx/core/db/Tdm1.h"

class TestSqlText : public QObject {
    Q_OBJECT
private slots:
    void positional_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // Names come back in capitals whatever their case in the SQL, so :com is listed as COM.
        QTest::newRow("named") << "select * from LOGGERS where ID_LOGGER = :ID_LOGGER and COM=:com"
                               << "select * from LOGGERS where ID_LOGGER = ? and COM=?"
                               << QStringList{"ID_LOGGER", "COM"};
        // One entry per place, not per name: ":a + :A" has two question marks and so lists A
        // twice, which keeps names and places in step.
        QTest::newRow("repeated") << ":a + :A"
                                  << "? + ?" << QStringList{"A", "A"};
        // A doubled quote does not end the constant: in 'it''s :y' the :y is still inside it, and
        // only :z after it becomes a parameter.
        QTest::newRow("string constant") << "select ':x', 'it''s :y' from t where a=:z"
                                         << "select ':x', 'it''s :y' from t where a=?" << QStringList{"Z"};
        QTest::newRow("comments") << "select 1 -- :a\nfrom t /* :b */ where c=:c"
                                  << "select 1 -- :a\nfrom t /* :b */ where c=?" << QStringList{"C"};
        QTest::newRow("quoted identifier") << "select \":q\" from t"
                                           << "select \":q\" from t" << QStringList{};
        // Question marks already in the text take a place in the list too, with an empty name, so
        // that the index of a name stays the index of its mark.
        QTest::newRow("question marks") << "insert into t values (?, ?)"
                                        << "insert into t values (?, ?)" << QStringList{"", ""};
    }
    void positional()
    {
        QFETCH(QString, sql);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        const db::PositionalSql p = db::toPositional(sql);
        QCOMPARE(p.text, text);
        QCOMPARE(p.names, names);
    }

    void keywords_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("at");
        QTest::newRow("own line") << "order by CAPTION_LOGGER" << 0;
        QTest::newRow("any case and spacing") << "select * from t Order \t  By x" << 16;
        // A result of -1 means not found; words inside a constant do not count.
        QTest::newRow("inside a constant") << "select 'order by' from t" << -1;
        // "border by" holds the letters of "order by" from position 8, but the match has to start
        // at a word's beginning.
        QTest::newRow("part of a name") << "select border by from t" << -1;
        // The search must go on past the constant, which has the same words at 9, and report the
        // clause at 19.
        QTest::newRow("constant then clause") << "where a='ORDER BY' order by b" << 19;
        QTest::newRow("none") << "select * from t" << -1;
    }
    void keywords()
    {
        QFETCH(QString, sql);
        QFETCH(int, at);
        QCOMPARE(int(db::findKeywords(sql, QStringLiteral("ORDER BY"))), at);
    }

    void scripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("plain") << "create table A (X int);\n alter table A add Y int ;"
                               << QStringList{"create table A (X int)", "alter table A add Y int"};
        // The SET TERM lines change the terminator and are not returned as statements. While it is
        // ^, the semicolons of the trigger's body stay in the text; after the change back,
        // "commit;" ends at a semicolon again.
        QTest::newRow("set term") << "SET TERM ^ ;\nCREATE TRIGGER T FOR A BEFORE INSERT AS\nBEGIN\n"
                                     "  IF (NEW.X IS NULL) THEN NEW.X = 1;\nEND^\nSET TERM ; ^\ncommit;"
                                  << QStringList{"CREATE TRIGGER T FOR A BEFORE INSERT AS\nBEGIN\n"
                                                 "  IF (NEW.X IS NULL) THEN NEW.X = 1;\nEND",
                                                 "commit"};
        // A comment goes with the statement after it, and the last statement is returned even
        // though no terminator closes it.
        QTest::newRow("terminators in constants and comments")
            << "insert into A values ('a;b'); -- c;d\n/* e;f */ select 1 from rdb$database"
            << QStringList{"insert into A values ('a;b')", "-- c;d\n/* e;f */ select 1 from rdb$database"};
        QTest::newRow("empty statements") << " ; ;\n" << QStringList{};
    }
    void scripts()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QCOMPARE(db::splitScript(script), statements);
    }

    // A field is accepted as a plain name or with one qualifier before it (p.START_DT). Empty
    // text, a leading digit, a second dot or anything that could continue the statement is
    // refused.
    void sortFields()
    {
        QVERIFY(db::isSortField("CAPTION_LOGGER"));
        QVERIFY(db::isSortField("p.START_DT"));
        QVERIFY(db::isSortField("COM"));
        QVERIFY(!db::isSortField(""));
        QVERIFY(!db::isSortField("COM; drop table LOGGERS"));
        QVERIFY(!db::isSortField("1"));
        QVERIFY(!db::isSortField("a.b.c"));
        QVERIFY(!db::isSortField("COM--"));
    }

    void literal() { QCOMPARE(db::sqlStringLiteral("it's"), QStringLiteral("'it''s'")); }

    void serverHint_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("database");
        QTest::addColumn<int>("hint");  // 0 file, 1 Firebird server, 2 server and TCP/IP
        QTest::newRow("no server") << "Unable to complete network request to host \"localhost\".\n"
                                      "Failed to establish a connection."
                                   << "localhost/3051:/data/vyx.gdb" << 1;
        QTest::newRow("wrong path on a server") << "I/O error during \"open\" operation for file \"/x.gdb\"\n"
                                                   "Error while trying to open file\nNo such file or directory"
                                                << "server:/x.gdb" << 2;
        // With the texts of both failures in one message, the hint of the open error wins over
        // that of the failed connection.
        QTest::newRow("both texts") << "Failed to establish a connection. Error while trying to open"
                                    << "10.0.0.5:/x.gdb" << 2;
        // For a database named with a host, a message that matches nothing special still gets hint
        // 2.
        QTest::newRow("other") << "Your user name and password are not defined."
                               << "host:/db/x.gdb" << 2;
        QTest::newRow("server silent at the attach")
            << "The database server 127.0.0.1/3051 did not answer the attach within 10000 ms"
            << "127.0.0.1/3051:/data/vyx3.gdb" << 3;
        QTest::newRow("server slow at the attach")
            << "The database server 127.0.0.1/3051 has not finished the attach within 10000 ms"
            << "127.0.0.1/3051:/data/vyx3.gdb" << 3;
        // The same message as in "wrong path on a server" gives hint 0 here, because the name has
        // no host before the path.
        QTest::newRow("embedded, wrong path") << "I/O error during \"open\" operation for file \"/x.gdb\"\n"
                                                 "Error while trying to open file\nNo such file or directory"
                                              << "/x.gdb" << 0;
        QTest::newRow("embedded, relative") << "Your user name and password are not defined."
                                            << "data/vyx.gdb" << 0;
    }
    void serverHint()
    {
        QFETCH(QString, message);
        QFETCH(QString, database);
        QFETCH(int, hint);
        // The hint column is an index into this list, so the order matters; index 3 is the text
        // for an attach that ran into its time limit. Whole texts are compared, with spacing and
        // the closing \r.
        const QStringList hints{
            QString::fromUtf8("Проверьте путь к файлу базы данных и права доступа к нему.\r"),
            QString::fromUtf8("Проверьте, запущенный ли сервер Firebird\r"),
            QString::fromUtf8("Проверьте, запущенный ли сервер Interbase.\r\n"
                              "Если проблема будет повторяться проверьте, пожалуйчта,  "
                              "установлено ли в компьютере протокол TCPIP\r"),
            QString::fromUtf8("Сервер базы данных не ответил в установленное время (vyx3.ini, "
                              "DataBaseWaitSec): проверьте, работает ли сервер и его компьютер.\r")};
        QCOMPARE(Tdm1::podpowiedzBrakuPolaczenia(message, database), hints.at(hint));
    }
};

// No application object is made, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestSqlText)
#include "tst_sqltext.moc"
