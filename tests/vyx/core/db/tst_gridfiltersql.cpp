/*
 * Tests functions that rewrite SQL statements held as lists of lines, and a filter that judges
 * single rows in memory; no database is opened. ZbudujZapytanieFiltra takes a statement and the
 * conditions typed by a user and returns new lines together with the values to bind. ZmienPorzadek
 * only replaces the sort order. Expected lines are compared exactly, so spaces at their ends and
 * doubled ones inside are part of the result.
 */
#include <QtTest>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/GridFilter.h"

using namespace db;

// The filter panel's statement rewrite, the grid frame's sort rewrite and the row filter.
class TestGridFilterSql : public QObject {
    Q_OBJECT

    static QStringList loggers() { return {"Select *", "From LOGGERS", "order by CAPTION_LOGGER"}; }

private slots:
    // Each condition is a field, the typed text and a flag for negation. The last two columns hold
    // the resulting lines and the bound values in parameter order.
    void rewrite_data()
    {
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QVector<WarunekFiltra>>("conditions");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("values");
        // The text is trimmed, put in upper case and wrapped in percent signs, so " abc " is bound
        // as %ABC%. Together with upper() on the field this finds the text anywhere in it, in any
        // case. The two spaces before "like" surround the place where "not" goes when the
        // condition is negated.
        QTest::newRow("one edit") << loggers() << QVector<WarunekFiltra>{{"CAPTION_LOGGER", " abc ", false}}
                                  << QStringList{"Select *", "From LOGGERS", " where ",
                                                 "upper(CAPTION_LOGGER)  like :GRID_FILTR_0", "order by CAPTION_LOGGER"}
                                  << QStringList{"%ABC%"};
        // Parameters are numbered from 0 in the order of the conditions, and all conditions share
        // one line, joined by "and".
        QTest::newRow("two edits joined")
            << loggers() << QVector<WarunekFiltra>{{"CAPTION_LOGGER", "a", false}, {"LAN_IP", "1", false}}
            << QStringList{"Select *", "From LOGGERS", " where ",
                           "upper(CAPTION_LOGGER)  like :GRID_FILTR_0 and upper(LAN_IP)  like :GRID_FILTR_1",
                           "order by CAPTION_LOGGER"}
            << QStringList{"%A%", "%1%"};
        QTest::newRow("negated") << loggers() << QVector<WarunekFiltra>{{"LAN_IP", "x", true}}
                                 << QStringList{"Select *", "From LOGGERS", " where ",
                                                "upper(LAN_IP) not like :GRID_FILTR_0", "order by CAPTION_LOGGER"}
                                 << QStringList{"%X%"};
        // The statement already has a WHERE, so the new condition is joined to that line with
        // "and"; a second "where" would make the statement invalid.
        QTest::newRow("base condition kept")
            << QStringList{"Select *", "From LOGGERS", "where ACTIVE_STATUS>0", "order by CAPTION_LOGGER"}
            << QVector<WarunekFiltra>{{"CAPTION_LOGGER", "k", false}}
            << QStringList{"Select *", "From LOGGERS", "where ACTIVE_STATUS>0 and ",
                           "upper(CAPTION_LOGGER)  like :GRID_FILTR_0", "order by CAPTION_LOGGER"}
            << QStringList{"%K%"};
        // A text of spaces only counts as no condition: no parameter appears and the base comes
        // back unchanged.
        QTest::newRow("no edit gives the base back")
            << QStringList{"Select *", "From LOGGERS", "where ACTIVE_STATUS>0", "order by CAPTION_LOGGER"}
            << QVector<WarunekFiltra>{{"CAPTION_LOGGER", "   ", false}}
            << QStringList{"Select *", "From LOGGERS", "where ACTIVE_STATUS>0", "order by CAPTION_LOGGER"}
            << QStringList{};
        // The WHERE on the marked line belongs to the subselect. It must not be taken for the
        // statement's own, or the condition would land behind the wrong clause; a new "where" is
        // therefore placed before the ORDER BY. The marker itself stays in the text.
        QTest::newRow("--SKIP line keeps its WHERE")
            << QStringList{"Select L.*, (select count(*) from PROCES_MAIN p", "where p.ID_LOGGER = L.ID_LOGGER) --SKIP",
                           "as ILE From LOGGERS L", "order by CAPTION_LOGGER"}
            << QVector<WarunekFiltra>{{"CAPTION_LOGGER", "o", false}}
            << QStringList{"Select L.*, (select count(*) from PROCES_MAIN p",
                           "where p.ID_LOGGER = L.ID_LOGGER) --SKIP",
                           "as ILE From LOGGERS L",
                           " where ",
                           "upper(CAPTION_LOGGER)  like :GRID_FILTR_0",
                           "order by CAPTION_LOGGER"}
            << QStringList{"%O%"};
        // One line with its WHERE: the line is not written twice.
        QTest::newRow("one-line statement")
            << QStringList{"select * from LOGGERS where ACTIVE_STATUS>0 order by CAPTION_LOGGER"}
            << QVector<WarunekFiltra>{{"LAN_IP", "1", false}}
            << QStringList{"select * from LOGGERS where ACTIVE_STATUS>0  and ", "upper(LAN_IP)  like :GRID_FILTR_0",
                           "order by CAPTION_LOGGER"}
            << QStringList{"%1%"};
        // An apostrophe or an SQL fragment is a value, never statement text.
        QTest::newRow("quote is bound") << loggers() << QVector<WarunekFiltra>{{"CAPTION_LOGGER", "l'aquila", false}}
                                        << QStringList{"Select *", "From LOGGERS", " where ",
                                                       "upper(CAPTION_LOGGER)  like :GRID_FILTR_0",
                                                       "order by CAPTION_LOGGER"}
                                        << QStringList{"%L'AQUILA%"};
        // The words inside the quoted constant are not a clause. Cutting there would tear the
        // constant apart, so only the ORDER BY on the second line counts.
        QTest::newRow("ORDER BY inside a constant stays")
            << QStringList{"select * from T where NOTE <> 'order by X'", "order by ID"}
            << QVector<WarunekFiltra>{{"NOTE", "z", false}}
            << QStringList{"select * from T where NOTE <> 'order by X' and ", "upper(NOTE)  like :GRID_FILTR_0",
                           "order by ID"}
            << QStringList{"%Z%"};
    }
    void rewrite()
    {
        QFETCH(QStringList, base);
        QFETCH(QVector<WarunekFiltra>, conditions);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, values);
        const ZapytanieFiltra z = ZbudujZapytanieFiltra(base, conditions);
        QCOMPARE(z.linie, expected);
        QStringList bound;
        for (const auto& [name, value] : z.parametry)
            bound << value;
        QCOMPARE(bound, values);
        // Looks for the typed text in the finished statement, in upper case as it would appear
        // there. Texts of up to three characters are passed over, since a single letter such as A
        // occurs in any of these statements; in this data only "l'aquila" is long enough.
        for (const WarunekFiltra& w : conditions)
            if (w.tekst.trimmed().size() > 3)
                QVERIFY(!z.linie.join('\n').contains(w.tekst.trimmed().toUpper()));
    }

    void ownerOrderReplacesTheBase()
    {
        // With no conditions only the order changes: the clause handed in takes the place of the
        // base's own ORDER BY and is not added to it.
        const ZapytanieFiltra z = ZbudujZapytanieFiltra(loggers(), {}, KlauzulaPorzadku("LAN_IP", true));
        QCOMPARE(z.linie, (QStringList{"Select *", "From LOGGERS", " order by LAN_IP desc"}));
    }

    // A field name becomes part of the statement text and cannot be bound like a value, so
    // anything that is not a plain name, or a name with one qualifier such as c.DT, must throw.
    // Both rewriting functions are held to this.
    void fieldNamesAreChecked_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("injection") << "CAPTION_LOGGER) or (1=1";
        QTest::newRow("comment") << "A--";
        QTest::newRow("empty") << "";
        QTest::newRow("three parts") << "a.b.c";
    }
    void fieldNamesAreChecked()
    {
        QFETCH(QString, field);
        QVERIFY_THROWS_EXCEPTION(db::Error, ZbudujZapytanieFiltra(loggers(), {{field, "x", false}}));
        QVERIFY_THROWS_EXCEPTION(db::Error, ZmienPorzadek(loggers(), field, false));
    }

    // The old ORDER BY is cut from its line up to the end, and the new clause goes to the end of
    // the last line. An ascending sort gets no extra word, a descending one gets "desc".
    void titleSort_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("events") << QStringList{"SELECT * FROM MYEVENTS c left join user_vyx d on "
                                               "c.id_operator=d.id_operator ORDER BY DT desc"}
                                << false
                                << QStringList{"SELECT * FROM MYEVENTS c left join user_vyx d on "
                                               "c.id_operator=d.id_operator  order by c.DT"};
        // The first line loses "order by A" but keeps the space before it. The last line is empty,
        // so the new clause is all it holds afterwards.
        QTest::newRow("every line cut, clause on the last")
            << QStringList{"select * from T order by A", "where 1=1", ""} << true
            << QStringList{"select * from T ", "where 1=1", " order by c.DT desc"};
        QTest::newRow("no order yet") << QStringList{"select * from T"} << true
                                      << QStringList{"select * from T order by c.DT desc"};
    }
    void titleSort()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, descending);
        QFETCH(QStringList, expected);
        QCOMPARE(ZmienPorzadek(lines, "c.DT", descending), expected);
    }

    // The filter text is "ab" in every row. It must be found anywhere in the value and in any
    // case: "xAbY" contains it, "xy" does not, and negation turns both answers round.
    void rowFilter_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("negated");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("NAME=AB, xaby") << "xaby" << false << true;
        QTest::newRow("NAME=AB, XABY") << "XABY" << false << true;
        QTest::newRow("NAME=AB, xAbY") << "xAbY" << false << true;
        QTest::newRow("NAME=AB, xy") << "xy" << false << false;
        QTest::newRow("NAME<>AB, xaby") << "xaby" << true << false;
        QTest::newRow("NAME<>AB, xy") << "xy" << true << true;
    }
    void rowFilter()
    {
        QFETCH(QString, value);
        QFETCH(bool, negated);
        QFETCH(bool, accepted);
        GridFilter f;
        f.dodaj("NAME", "ab", negated);
        // The text form keeps the value in upper case and ends each condition with a tab, so "ab"
        // reads as NAME=AB or, negated, NAME<>AB.
        QCOMPARE(f.tekst(), negated ? QStringLiteral("NAME<>AB\t") : QStringLiteral("NAME=AB\t"));
        // The filter fetches values by field name through the callback. Any other name would get
        // an empty string, so a wrong name makes the rows that need a match fail.
        QCOMPARE(f.przyjmuje([&](const QString& field) { return field == "NAME" ? value : QString(); }), accepted);
    }

    void rowFilterItemsAllHold()
    {
        GridFilter f;
        f.dodaj("A", "x", false);
        f.dodaj("B", "  ", false);  // a blank edit adds nothing
        f.dodaj("B", "y", true);
        QCOMPARE(f.tekst(), QStringLiteral("A=X\tB<>Y\t"));
        const auto row
            = [](QString a, QString b) { return [a, b](const QString& field) { return field == "A" ? a : b; }; };
        QVERIFY(f.przyjmuje(row("x", "z")));
        // Here A matches and only the negated condition on B fails; in the next line B holds and A
        // fails. Either one is enough to reject the row.
        QVERIFY(!f.przyjmuje(row("x", "y")));
        QVERIFY(!f.przyjmuje(row("z", "z")));
    }
};

QTEST_GUILESS_MAIN(TestGridFilterSql)
#include "tst_gridfiltersql.moc"
