/*
 * Writes KEV-120 list entries and operators through Tdm1Kev and reads them back with SQL or the
 * name lookups. The database is made once in initTestCase and keeps its rows from case to case, so
 * each case works on list numbers, operators or controllers of its own. The key rules checked are
 * that entry numbers and codes belong to one list, and that a name lookup which finds nothing
 * returns the code.
 */
#include <QtTest>

#include "tests/vyx/core/events/TestDatabase.h"

#include "tests/vyx/core/db/QueryBinding.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Kev.h"
#include "vyx/core/events/Tdm1Nazwy.h"

using namespace vyx;

// The KEV-120 operator table and identifier lists, and the controller operator names, on
// an embedded database brought to the current schema.
class TestKevLists : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<Tdm1Kev> kev_;

    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // Returns the columns of the first row only, or an empty list when nothing matches, so a
    // missing row fails the comparison and is not read as blanks.
    QVariantList row(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionGet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        q.open();
        QVariantList r;
        if (!q.isEmpty())
            for (int i = 0; i < q.fieldCount(); ++i)
                r << q.field(i);
        return r;
    }
    QList<int> numbers(int list)
    {
        db::Query q(dm_->IBTransactionGet,
                    {QStringLiteral("select ID_NUMBER from KEV120_ID1_ID8 where ID1_ID8 = :L order by 1")});
        q.setParams({list});
        q.open();
        QList<int> r;
        for (q.first(); !q.eof(); q.next())
            r << q.field(0).toInt();
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        kev_ = std::make_unique<Tdm1Kev>(*dm_);
    }

    // The next number is the highest present plus one: 1, 2, 7 gives 8, and the gap at 3 is not
    // filled. An empty list starts at 1. Each row uses another list, so the entries of one run do
    // not count in the next.
    void nextNumber_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty list") << 3 << QList<int>{} << 1;
        QTest::newRow("1, 2, 7") << 4 << QList<int>{1, 2, 7} << 8;
    }
    void nextNumber()
    {
        QFETCH(int, list);
        QFETCH(QList<int>, present);
        QFETCH(int, expected);
        for (int n : present)
            QVERIFY(kev_->DodajIdKEV(list, n, true, QStringLiteral("N%1").arg(n), QStringLiteral("C%1").arg(n)));
        QCOMPARE(kev_->DodajIdKEVNastepny(list, true, "Nowy", "NEW"), expected);
        QCOMPARE(row("select ID_CODE, ID_NAME, ID_ACTIVE from KEV120_ID1_ID8 where ID1_ID8 = :L and ID_NUMBER = :N",
                     {list, expected}),
                 (QVariantList{"NEW", "Nowy", 1}));
    }

    // A code the list already holds is refused at once, not retried under new numbers.
    void codeAlreadyInListIsRefused()
    {
        QVERIFY(kev_->DodajIdKEV(5, 1, true, "A", "A1"));
        QCOMPARE(kev_->DodajIdKEVNastepny(5, true, "B", "B1"), 2);
        QCOMPARE(kev_->DodajIdKEVNastepny(5, true, "again", "B1"), -1);  // the list holds the code
        // The refused call must leave no entry behind, under 3 or another number.
        QCOMPARE(numbers(5), (QList<int>{1, 2}));
    }

    void changeAndDeleteEntry()
    {
        QVERIFY(kev_->DodajIdKEV(6, 1, true, "Szynka", "0001"));
        QVERIFY(kev_->ZmienIdKEV(6, 1, "Boczek", "0002"));
        QCOMPARE(kev_->NazwaIdKEV(6, "0002"), QString("Boczek"));
        // After the change the old code is unknown, and an unknown code is returned as its own
        // name.
        QCOMPARE(kev_->NazwaIdKEV(6, "0001"), QString("0001"));
        QVERIFY(kev_->UsunIdKEV(6, 1));
        QCOMPARE(numbers(6), QList<int>{});
    }

    void nameOfCodeOnlyInAnotherList()
    {
        QVERIFY(kev_->DodajIdKEV(7, 1, true, "Kurczak", "K'01"));
        QCOMPARE(kev_->NazwaIdKEV(7, "K'01"), QString("Kurczak"));
        // Codes are looked up within one list: list 8 does not see the entry of list 7. The
        // apostrophe would break SQL text put together without quoting.
        QCOMPARE(kev_->NazwaIdKEV(8, "K'01"), QString("K'01"));
    }

    void changeOperatorKeepsActiveFlag()
    {
        exec("update KEV120_OPERATORS set OPERATOR_ACTIVE = 0 where ID_OPERATOR = 12");
        // The call takes no active flag, so the 0 set before must survive it. The PIN 0042 is text
        // and keeps its leading zeros.
        QVERIFY(kev_->ZmienOperatoraKEV(12, "O'Brien", "1234567890123456", "0042"));
        QCOMPARE(row("select OPERATOR_NAME, OPERATOR_CODE, OPERATOR_PIN, OPERATOR_ACTIVE from KEV120_OPERATORS where "
                     "ID_OPERATOR = 12"),
                 (QVariantList{"O'Brien", "1234567890123456", "0042", 0}));
        // The neighbouring operator shows that only row 12 was touched.
        QCOMPARE(row("select OPERATOR_ACTIVE from KEV120_OPERATORS where ID_OPERATOR = 13"), QVariantList{1});
    }

    void controllerOperatorName()
    {
        exec("insert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values (:A, :B, :C)", {4, 9, "Kowalski"});
        Tdm1Nazwy nazwy(*dm_);
        // Controller and operator number together form the key; changing either one finds nothing
        // and gives an empty name.
        QCOMPARE(nazwy.NazwaOperatora(4, 9), QString("Kowalski"));
        QCOMPARE(nazwy.NazwaOperatora(5, 9), QString());
        QCOMPARE(nazwy.NazwaOperatora(4, 8), QString());
    }
};

QTEST_GUILESS_MAIN(TestKevLists)
#include "tst_kev_lists.moc"
