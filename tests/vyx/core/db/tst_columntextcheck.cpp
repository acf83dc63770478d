/*
 * Compares the verdict of a text check with what a Firebird engine really does to the same text.
 * One temporary database holds a single table T, whose columns differ in character set but are all
 * declared five characters long. Two connections stay open through all the tests: one writes and
 * reads, the other, attached as UTF8, only reads. Each text first goes to the check, whose result
 * and message are examined, and then to roundTrip, which must succeed exactly when the check
 * accepted it.
 */
#include <memory>

#include <QTemporaryDir>
#include <QtTest>

#include "vyx/core/db/ColumnTextCheck.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

// The check of texts against their columns, on a database whose columns have the
// character sets the program's tables use, through a UNICODE_FSS connection as the
// program opens it. Each row is also written and read back: a text the check lets through
// must come back unchanged, one it refuses must not.
class TestColumnTextCheck : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Both connections are declared after dir_, and members are destroyed in reverse order, so
    // they are gone before the directory with the database file is removed.
    std::unique_ptr<db::Connection> db_;
    std::unique_ptr<db::Connection> utf8_;  // a reader whose texts the engine converts

    // Runs one statement in a transaction of its own and commits it, so that later transactions on
    // either connection see the new table or the emptied one. A db::Error passes through to the
    // caller; roundTrip calls this inside its try block for that reason.
    void exec(const QString& sql)
    {
        db::Transaction t(*db_);
        t.start();
        db::Statement st(t, sql);
        st.execute();
        t.commit();
    }

    // Looks at the first row only, which is enough because roundTrip empties T before it inserts
    // one row. The transaction is new on each call, so it starts after the insert was committed.
    static bool readBack(db::Connection& c, const QString& column, QString& back)
    {
        db::Transaction t(c);
        t.start();
        db::Statement sel(t, QStringLiteral("select %1 from T").arg(column));
        sel.execute();
        // The result tells a missing row from an empty text. For the empty W5 text, back would
        // equal the text even if nothing had been stored.
        const bool found = sel.next();
        if (found)
            back = sel.asString(0);
        sel.close();
        t.commit();
        return found;
    }

    // Writes the text into a fresh row and reads it back through both connections; false
    // when the engine refuses or a reader gets another text.
    bool roundTrip(const QString& column, const QString& text, QString& back)
    {
        // Any db::Error in here, from the insert as well as from a later read, counts as the
        // engine not keeping the text. The caller then gets false and not an aborted test.
        try {
            exec(QStringLiteral("delete from T"));
            db::Transaction t(*db_);
            t.start();
            db::Statement ins(t, QStringLiteral("insert into T (%1) values (?)").arg(column));
            ins.setText(0, text);
            ins.execute();
            t.commit();
            QString converted;
            const bool same = readBack(*db_, column, back) && back == text;
            const bool both = readBack(*utf8_, column, converted) && converted == text;
            // Here back equals the text although the other reader got something else, so a failure
            // message built from back alone would show no difference. The second reader's text is
            // added to it.
            if (same && !both)
                back = QStringLiteral("%1 (through UTF8: %2)").arg(back, converted);
            return same && both;
        } catch (const db::Error&) {
            return false;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        db::ConnectionParams p;
        p.databaseName = dir_.filePath(QStringLiteral("charsets.fdb"));
        p.user = QStringLiteral("SYSDBA");
        db_ = std::make_unique<db::Connection>(p, db::AttachmentRole::Window);
        // Nothing above sets a character set, so this pins the one a connection gets by default.
        // The round trips are meaningful for the program only with that set.
        QCOMPARE(db_->params().charset, QStringLiteral("UNICODE_FSS"));
        // UTF8 becomes the default set of the database, and U5, declared without a set, takes it
        // over. The "default" row of the column test relies on this.
        db_->createDatabase(QStringLiteral("UTF8"));
        exec(QStringLiteral("create table T (U5 varchar(5), F5 varchar(5) character set UNICODE_FSS, "
                            "W5 varchar(5) character set WIN1250, A5 varchar(5) character set ASCII, "
                            "C5 varchar(5) character set WIN1251, N5 varchar(5) character set NONE)"));
        // A copy of the first connection's parameters leads to the same file and user; only the
        // character set differs. The attach has to follow createDatabase, since the file must
        // exist by then.
        db::ConnectionParams utf8 = db_->params();
        utf8.charset = QStringLiteral("UTF8");
        utf8_ = std::make_unique<db::Connection>(utf8, db::AttachmentRole::Window);
        utf8_->attach();
    }

    void columnsComeFromTheDatabase_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("charset");
        QTest::newRow("default") << "U5"
                                 << "UTF8";
        QTest::newRow("fss") << "F5"
                             << "UNICODE_FSS";
        QTest::newRow("1250") << "W5"
                              << "WIN1250";
        QTest::newRow("ascii") << "A5"
                               << "ASCII";
        QTest::newRow("1251") << "C5"
                              << "WIN1251";
    }
    // Table and column are passed in lower case to show that the lookup ignores case. The length
    // must come back in characters: the engine reserves 20 bytes for a UTF8 varchar(5), yet 5 is
    // expected.
    void columnsComeFromTheDatabase()
    {
        QFETCH(QString, column);
        QFETCH(QString, charset);
        db::Transaction t(*db_);
        db::ColumnTextCheck check(t);
        const db::TextColumn c = check.column(QStringLiteral("t"), column.toLower());
        QCOMPARE(c.charset, charset);
        QCOMPARE(c.length, 5);
        QVERIFY_THROWS_EXCEPTION(db::Error, check.column(QStringLiteral("T"), QStringLiteral("NO_SUCH")));
    }

    // In each row, unstorable lists the characters the message must name, once each, and tooLong
    // tells whether the length is to be refused as well. Both may apply to one text.
    void textsAgainstCharsets_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unstorable");
        QTest::addColumn<bool>("tooLong");
        const QString smile = QStringLiteral("\U0001F600");
        // The connection carries no character outside the BMP, whatever the column.
        QTest::newRow("utf8 ascii") << "U5"
                                    << "abc"
                                    << "" << false;
        QTest::newRow("utf8 polish") << "U5"
                                     << "żółw"
                                     << "" << false;
        QTest::newRow("utf8 emoji") << "U5"
                                    << "ab" + smile << smile << false;
        // Four letters and one emoji are 5 characters but 6 UTF-16 units. With tooLong false, the
        // row fails if the length is taken from QString::size().
        QTest::newRow("utf8 emoji counts one") << "U5"
                                               << "abcd" + smile << smile << false;
        QTest::newRow("utf8 long") << "U5"
                                   << "abcdef"
                                   << "" << true;
        // Six characters are one too many, although their 12 bytes would fit the 20 bytes of a
        // UTF8 varchar(5). The limit is in characters.
        QTest::newRow("utf8 long cyrillic") << "U5"
                                            << "жукжук"
                                            << "" << true;
        // Half of a surrogate pair is not a character and has no UTF-8 form, so it must be refused
        // and named by its own code, D800.
        QTest::newRow("utf8 lone surrogate")
            << "U5" << QString("a") + QChar(0xD800) + "b" << QString(QChar(0xD800)) << false;
        QTest::newRow("fss cyrillic") << "F5"
                                      << "абвгд"
                                      << "" << false;
        QTest::newRow("fss emoji") << "F5"
                                   << "ab" + smile + smile << smile << false;
        // Firebird would store this over-long text whole, past the declared length.
        QTest::newRow("fss long") << "F5"
                                  << "abcdefg"
                                  << "" << true;
        QTest::newRow("1250 polish") << "W5"
                                     << "żółw"
                                     << "" << false;
        QTest::newRow("1250 euro") << "W5"
                                   << "€ž"
                                   << "" << false;
        QTest::newRow("1250 cyrillic") << "W5"
                                       << "жук"
                                       << "жук" << false;
        // Windows-1250 assigns no character to byte 0x81, so U+0081 has to be refused and not
        // passed on as that byte.
        QTest::newRow("1250 undefined byte")
            << "W5" << QString("a") + QChar(0x81) + "b" << QString(QChar(0x81)) << false;
        QTest::newRow("1250 empty") << "W5"
                                    << ""
                                    << "" << false;
        QTest::newRow("1251 cyrillic") << "C5"
                                       << "жук"
                                       << "" << false;
        QTest::newRow("1251 polish") << "C5"
                                     << "żuk"
                                     << "ż" << false;
        QTest::newRow("ascii plain") << "A5"
                                     << "ab-1"
                                     << "" << false;
        QTest::newRow("ascii accent") << "A5"
                                      << "é"
                                      << "é" << false;
        // Five letters and an emoji make 6 characters, over the limit of 5, and ASCII has neither
        // ï nor the emoji. The message must report the length and both characters.
        QTest::newRow("ascii both") << "A5"
                                    << "naïve" + smile << "ï" + smile << true;
    }
    void textsAgainstCharsets()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QString, unstorable);
        QFETCH(bool, tooLong);
        db::Transaction t(*db_);
        db::ColumnTextCheck check(t);
        const bool fits = check.check(QStringLiteral("Pole"), QStringLiteral("T"), column, text);
        QCOMPARE(fits, unstorable.isEmpty() && !tooLong);
        QCOMPARE(check.ok(), fits);
        const QString message = check.message();
        QCOMPARE(message.isEmpty(), fits);
        if (!fits)
            QVERIFY2(message.contains(QStringLiteral("«Pole»")), qPrintable(message));
        // Walks UTF-16 units and joins a high surrogate with the low one after it; the extra ++i
        // skips the second half. A lone surrogate stays as it is.
        for (qsizetype i = 0; i < unstorable.size(); ++i) {
            char32_t ch = unstorable[i].unicode();
            if (unstorable[i].isHighSurrogate() && i + 1 < unstorable.size() && unstorable[i + 1].isLowSurrogate()) {
                ch = QChar::surrogateToUcs4(unstorable[i], unstorable[i + 1]);
                ++i;
            }
            // Codes are padded to four digits and longer ones are left alone: ï gives U+00EF, the
            // emoji U+1F600.
            const QString code = QString::number(uint(ch), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            QVERIFY2(message.contains(QStringLiteral("U+") + code), qPrintable(message));
        }
        QCOMPARE(message.contains(QStringLiteral("допускается не более 5")), tooLong);

        // What the engine does with it.
        QString back;
        const bool same = roundTrip(column, text, back);
        // Fails in both directions: when the check lets through a text the engine changes or
        // rejects, and when it refuses one that both readers get back intact.
        QVERIFY2(
            same == fits,
            qPrintable(QStringLiteral("engine %1, came back \"%2\"").arg(same ? "kept it" : "did not keep it", back)));
    }

    // The sets without characters store the bytes the connection sends: UTF-8 here.
    void noneCountsBytes()
    {
        QCOMPARE(db::fitText({QStringLiteral("NONE"), 5}, QStringLiteral("abcd")).tooLong, false);
        // Five characters, but ż takes two bytes in UTF-8, which makes 6 bytes against a limit of
        // 5.
        QCOMPARE(db::fitText({QStringLiteral("NONE"), 5}, QStringLiteral("abcdż")).tooLong, true);
        // The lower-case name must be recognised as NONE. Taken for an unknown set it would be
        // held to ASCII, and both characters would be reported.
        QCOMPARE(db::unstorableCharacters(QStringLiteral("none"), QStringLiteral("ż\U0001F600")), QString());
        // A set without tables of ours holds ASCII only.
        QCOMPARE(db::unstorableCharacters(QStringLiteral("KOI8R"), QStringLiteral("ab ж")), QStringLiteral("ж"));
    }

    // One check object gathers the refusals of several fields. The three lines are a heading and
    // one line for each refused field, in the order of the calls; the accepted field in between
    // adds nothing.
    void oneLinePerRefusedField()
    {
        db::Transaction t(*db_);
        db::ColumnTextCheck check(t);
        QVERIFY(
            !check.check(QStringLiteral("Pierwsze"), QStringLiteral("T"), QStringLiteral("A5"), QStringLiteral("ż")));
        QVERIFY(check.check(QStringLiteral("Dobre"), QStringLiteral("T"), QStringLiteral("U5"), QStringLiteral("ok")));
        QVERIFY(!check.check(QStringLiteral("Drugie"), QStringLiteral("T"), QStringLiteral("F5"),
                             QStringLiteral("123456")));
        const QStringList lines = check.message().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].startsWith(QStringLiteral("«Pierwsze»: ")));
        QVERIFY(lines[2].startsWith(QStringLiteral("«Drugie»: ")));
        // A check that cannot read its columns refuses with the database's own message.
        const QString failed = db::ColumnTextCheck::refusal(t, [](db::ColumnTextCheck& c) {
            // The column does not exist, so this call throws, and refusal has to turn the
            // exception into a text that still names the column.
            c.check(QStringLiteral("X"), QStringLiteral("T"), QStringLiteral("NO_SUCH"), QStringLiteral("x"));
        });
        QVERIFY2(failed.startsWith(QStringLiteral("Не удалось проверить тексты перед сохранением.\n")),
                 qPrintable(failed));
        QVERIFY2(failed.contains(QStringLiteral("NO_SUCH")), qPrintable(failed));
    }
};

QTEST_GUILESS_MAIN(TestColumnTextCheck)
#include "tst_columntextcheck.moc"
