/*
 * Checks the mapping between numeric rights levels, their captions and their places in a pick
 * list, and then the storage and checking of passwords. The password tests make a stored value
 * with hashPassword and feed it to checkPassword, which tells a hash match, a clear text match and
 * a mismatch apart. The slots share no state, so they can run in any order.
 */
#include <QElapsedTimer>
#include <QtTest>

#include "vyx/core/users/PasswordHash.h"
#include "vyx/core/users/UserRights.h"

using namespace vyx;

class TestUserRights : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on range edges: 98 is still an operator while 99 is not, and 255 still has a
    // caption while 256 has none. Levels 2, 256 and -1 must give an empty text.
    void levelTexts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "<Отсутствие>";
        QTest::newRow("1") << 1 << "Минимум";
        QTest::newRow("2") << 2 << "";
        QTest::newRow("50") << 50 << "Оператор";
        QTest::newRow("98") << 98 << "Оператор";
        QTest::newRow("99") << 99 << "Технолог";
        QTest::newRow("100") << 100 << "Администратор";
        QTest::newRow("255") << 255 << "Администратор";
        QTest::newRow("256") << 256 << "";
        QTest::newRow("1000") << 1000 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void levelTexts()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QCOMPARE(TekstUprawnien(level), text);
    }

    void pickList()
    {
        QCOMPARE(ListaUprawnien(), (QStringList{"<Отсутствие>", "Минимум", "Оператор", "Администратор", "Технолог"}));
        // Not ascending: 100 stands at index 3 and 99 at index 4, so an index can't be derived by
        // sorting levels.
        const int levels[] = {0, 1, 50, 100, 99};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(PoziomUprawnienZIndeksu(i), levels[i]);
            QCOMPARE(IndeksZPoziomuUprawnien(levels[i]), i);
            QVERIFY(PoziomNaLiscie(levels[i]));
        }
        QCOMPARE(PoziomUprawnienZIndeksu(5), 0);
        QCOMPARE(PoziomUprawnienZIndeksu(-1), 0);
        // Index 0 is the answer for an unlisted level and also for the real level 0, hence the
        // separate PoziomNaLiscie.
        QCOMPARE(IndeksZPoziomuUprawnien(60), 0);
        QVERIFY(!PoziomNaLiscie(60));
    }

    void hashFitsTheColumnAndIsSalted()
    {
        // A low cost of 4 keeps the test quick.
        const QString a = hashPassword("tajne", 4);
        const QString b = hashPassword("tajne", 4);
        QCOMPARE(a.size(), kPasswordHashLength);
        QVERIFY(isPasswordHash(a));
        QVERIFY(a != b);  // fresh salt each time
        QVERIFY(!a.contains("tajne"));
        QCOMPARE(checkPassword(a, "tajne"), PasswordCheck::Matches);
        QCOMPARE(checkPassword(b, "tajne"), PasswordCheck::Matches);
    }

    void hashComparesTrimmedAndCaseSensitive()
    {
        const QString h = hashPassword("  Haslo1 ", 4);
        QCOMPARE(checkPassword(h, "Haslo1"), PasswordCheck::Matches);
        QCOMPARE(checkPassword(h, "haslo1"), PasswordCheck::Wrong);
        QCOMPARE(checkPassword(h, ""), PasswordCheck::Wrong);
        // Both sides are trimmed, so two blanks match the hash of an empty password.
        QCOMPARE(checkPassword(hashPassword("", 4), "  "), PasswordCheck::Matches);
    }

    void clearPasswordsOfOlderDatabases()
    {
        QCOMPARE(checkPassword("abc  ", "abc"), PasswordCheck::MatchesClearText);
        QCOMPARE(checkPassword("abc", "ABC"), PasswordCheck::Wrong);
        QCOMPARE(checkPassword("", ""), PasswordCheck::MatchesClearText);
        // A text of the right length that is no hash is a clear password.
        const QString fifty(50, QLatin1Char('$'));
        QVERIFY(!isPasswordHash(fifty));
        QCOMPARE(checkPassword(fifty, fifty), PasswordCheck::MatchesClearText);
    }

    void forgedCostIsRefused()
    {
        QString h = hashPassword("x", 4);
        h[1] = QLatin1Char('V');  // 2^31 iterations
        // The altered text must still count as a hash, or Wrong could come from the clear text
        // comparison instead of the refused cost.
        QVERIFY(isPasswordHash(h));
        QElapsedTimer t;
        t.start();
        QCOMPARE(checkPassword(h, "x"), PasswordCheck::Wrong);
        QVERIFY(t.elapsed() < 10000);  // not the hours 2^31 rounds would take, on any machine
    }

    void defaultCostTakesReasonableTime()
    {
        QElapsedTimer t;
        t.start();
        const QString h = hashPassword("x");
        // Index 1 carries the cost, here the default one.
        QCOMPARE(h.at(1), QLatin1Char('G'));
        QCOMPARE(checkPassword(h, "x"), PasswordCheck::Matches);
        qInfo() << "default hash and check:" << t.elapsed() << "ms";
    }
};

QTEST_GUILESS_MAIN(TestUserRights)
#include "tst_userrights.moc"
