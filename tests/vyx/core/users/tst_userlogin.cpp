/*
 * Exercises the user store, the login and the login events on a real database in a temporary
 * folder. initTestCase() makes the database and the user "admin" once; init() resets only the
 * counters and the dialog script, so changes to the data carry over from test to test. Qt Test
 * runs the slots in the order of their declaration, and that order matters: one test renames
 * "admin" and later ones expect the new name, the last but one deletes all users, and the last
 * disconnects the database. prompts() stands in for the windows with scripted answers.
 */
#include <memory>

#include <QTemporaryDir>
#include <QtTest>

#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/users/EventLog.h"
#include "vyx/core/users/PasswordHash.h"
#include "vyx/core/users/UserLogin.h"
#include "vyx/core/users/UserStore.h"

using namespace vyx;

// Users, login and login events on a database brought to the current schema.
class TestUserLogin : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_ and therefore destroyed before it, so the module lets go of the database
    // file before the folder is removed.
    std::unique_ptr<Tdm1> dm_;
    int warnings_ = 0;
    // Counted apart from warnings_, because a login into a database without users is refused with
    // a message of its own.
    int noUserBoxes_ = 0;
    QStringList dialogs_;  // logins and passwords the scripted dialog answers, "login|password" or "cancel"
    int dialogShown_ = 0;
    bool newPasswordWindow_ = true;  // the window that has a user choose a password
    QString newPassword_;            // its answer, empty: cancelled
    QStringList newPasswordAsked_;   // the logins it was shown for

    // Builds the callbacks that the login code uses instead of real windows. They hold `this`,
    // count their calls and take their answers from the members at the time of the call, so a test
    // can change the script after this returns. Only the presence of noweHaslo is settled here:
    // without newPasswordWindow_ it stays empty, which means that there is no such window.
    LoginPrompts prompts()
    {
        LoginPrompts p;
        if (newPasswordWindow_)
            p.noweHaslo = [this](const QString& login) {
                newPasswordAsked_ << login;
                return newPassword_;
            };
        p.zleHaslo = [this] { ++warnings_; };
        p.noUserYet = [this] { ++noUserBoxes_; };
        p.pytaj = [this](QString& login, QString& haslo) {
            ++dialogShown_;
            // A used-up script answers like a cancelled dialog, so a login that asks more often
            // than planned ends instead of looping forever.
            if (dialogs_.isEmpty())
                return false;
            const QString a = dialogs_.takeFirst();
            if (a == QLatin1String("cancel"))
                return false;
            // The first bar separates the two parts, and later bars stay in the password. The
            // entry "|" gives an empty login and an empty password.
            login = a.section(QLatin1Char('|'), 0, 0);
            haslo = a.section(QLatin1Char('|'), 1);
            return true;
        };
        return p;
    }

    // Reads through the module's read transaction and returns the first field of the first row. No
    // row gives an invalid QVariant, which toInt() turns into 0 and toString() into an empty text.
    // The parameter is bound only when one is given, so statements without :P can be used as well.
    QVariant scalar(const QString& sql, const QVariant& param = {})
    {
        db::Query q(dm_->IBTransactionGet, QStringList{sql});
        if (param.isValid())
            q.setParam(QStringLiteral("P"), param);
        q.open();
        return q.isEmpty() ? QVariant() : q.field(0);
    }

    // Writes through the module's write transaction by way of runWrite(). An error is printed and
    // reported as false, so callers wrap the call in QVERIFY; otherwise a failed preparation would
    // show up only as a puzzling result later. The keys of the map are parameter names without the
    // colon.
    bool exec(const QString& sql, const QVariantMap& params = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        for (auto it = params.begin(); it != params.end(); ++it)
            q.setParam(it.key(), it.value());
        QString error;
        const bool ok = db::runWrite(q, &error);
        if (!ok)
            qWarning() << error;
        return ok;
    }

    // Calls the login with the scripted prompts. The operator id starts with the caller's value
    // and is handed back whatever the result, so a test can pass in a marker and see whether the
    // login overwrote it.
    int login(const QString& l, const QString& h, QString* name = nullptr, int* id = nullptr)
    {
        QString n;
        int op = id ? *id : 0;
        const int r = ZalogujUzytkownika(*dm_, n, op, l, h, prompts());
        if (name)
            *name = n;
        if (id)
            *id = op;
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = currentSchemaModule(dir_.filePath(QStringLiteral("vyx3.gdb")));
        // This runs the start-up that brings the new file to the current schema; the queries and
        // stores below need the connection it makes.
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);

        TUzytkownikUstawienia admin;
        admin.login = "admin";
        admin.nazwa = "Kowalski";
        // This is a position in the list of levels, not the level itself; storedAsSaltedHash()
        // shows what is stored for it.
        admin.uprawnienia = 3;
        admin.haslo = "Sekret1";
        QVERIFY(DodajUzytkownika(*dm_, admin, 4));
    }

    // Tests also call this halfway through, to start another scenario with cleared counters and an
    // empty script. The database is left as it is.
    void init()
    {
        warnings_ = 0;
        noUserBoxes_ = 0;
        dialogShown_ = 0;
        dialogs_.clear();
        newPasswordWindow_ = true;
        newPassword_.clear();
        newPasswordAsked_.clear();
    }

    void storedAsSaltedHash()
    {
        const QString stored = scalar("select USER_PASSWD from USER_VYX where LOGIN_VYX = :P", "admin").toString();
        QVERIFY(isPasswordHash(stored));
        QVERIFY(!stored.contains("Sekret1"));
        // The record holds a list position, the column a level: 3 is stored as 100. Other tests
        // show that 2 is stored as 50 and 4 as 99.
        QCOMPARE(scalar("select USER_RIGHTS from USER_VYX where LOGIN_VYX = :P", "admin").toInt(), 100);
        QVERIFY(scalar("select ID_OPERATOR from USER_VYX where LOGIN_VYX = :P", "admin").toInt() > 0);
    }

    void readNeverGivesThePassword()
    {
        TUzytkownikUstawienia u;
        CzytajUzytkownika(*dm_, "admin", u);
        QCOMPARE(u.login, QString("admin"));
        QCOMPARE(u.nazwa, QString("Kowalski"));
        QCOMPARE(u.uprawnienia, 3);
        QVERIFY(u.haslo.isEmpty());
        // The record still holds the data of "admin", so this also shows that reading an unknown
        // login clears the old values instead of leaving them.
        CzytajUzytkownika(*dm_, "nobody", u);
        QVERIFY(u.login.isEmpty());
        QCOMPARE(u.uprawnienia, 0);
    }

    void editKeepsPasswordWhenLeftEmpty()
    {
        const QString before = scalar("select USER_PASSWD from USER_VYX where LOGIN_VYX = :P", "admin").toString();
        TUzytkownikUstawienia u;
        CzytajUzytkownika(*dm_, "admin", u);
        u.nazwa = "Kowalski Jan";
        // Reading left the password in the record empty, and an empty one means here that the
        // stored password is kept.
        QVERIFY(ZmienUzytkownika(*dm_, u, 4));
        // The stored text itself is compared: a new salted hash of the same password would still
        // log in, but would differ here.
        QCOMPARE(scalar("select USER_PASSWD from USER_VYX where LOGIN_VYX = :P", "admin").toString(), before);
        QCOMPARE(scalar("select USER_NAME from USER_VYX where LOGIN_VYX = :P", "admin").toString(),
                 QString("Kowalski Jan"));
        QCOMPARE(login("admin", "Sekret1"), 100);
    }

    void editWithNewPassword()
    {
        // Written straight into the table, so the password is stored as clear text and not as a
        // hash.
        QVERIFY(exec(
            "insert into USER_VYX (LOGIN_VYX, USER_NAME, USER_RIGHTS, USER_PASSWD) values ('ewa', 'Ewa', 1, 'x')"));
        TUzytkownikUstawienia u;
        CzytajUzytkownika(*dm_, "ewa", u);
        u.haslo = "nowe";
        u.uprawnienia = 2;
        QVERIFY(ZmienUzytkownika(*dm_, u, 4));
        QCOMPARE(scalar("select USER_RIGHTS from USER_VYX where LOGIN_VYX = :P", "ewa").toInt(), 50);
        // The old password must stop working as soon as the new one is stored.
        QCOMPARE(login("ewa", "x"), 0);
        QCOMPARE(login("ewa", "nowe"), 50);
    }

    void levelOutsideTheListIsKept()
    {
        QVERIFY(exec(
            "insert into USER_VYX (LOGIN_VYX, USER_NAME, USER_RIGHTS, USER_PASSWD) values ('op75', 'Op', 75, 'p')"));
        TUzytkownikUstawienia u;
        CzytajUzytkownika(*dm_, "op75", u);
        // The level 75 has no position in the list. The record then carries a marker for
        // "unchanged" and keeps the number itself in poziomZapisany, so that saving a new name
        // does not alter the rights.
        QCOMPARE(u.uprawnienia, kUprawnieniaBezZmian);
        QCOMPARE(u.poziomZapisany, 75);
        u.nazwa = "Operator 75";
        QVERIFY(ZmienUzytkownika(*dm_, u, 4));
        QCOMPARE(scalar("select USER_RIGHTS from USER_VYX where LOGIN_VYX = :P", "op75").toInt(), 75);
        // Choosing a level from the list still changes it.
        u.uprawnienia = 4;
        QVERIFY(ZmienUzytkownika(*dm_, u, 4));
        QCOMPARE(scalar("select USER_RIGHTS from USER_VYX where LOGIN_VYX = :P", "op75").toInt(), 99);
    }

    void existingLoginIsRefused()
    {
        TUzytkownikUstawienia u;
        u.login = "admin";
        u.nazwa = "Intruz";
        u.uprawnienia = 3;
        QVERIFY(!DodajUzytkownika(*dm_, u, 4));
        // The expected name is the one that editKeepsPasswordWhenLeftEmpty() stored earlier; the
        // refused call must not have overwritten it.
        QCOMPARE(scalar("select USER_NAME from USER_VYX where LOGIN_VYX = :P", "admin").toString(),
                 QString("Kowalski Jan"));
        // A refused insert must also end its write transaction, or it would stay open for the next
        // write.
        QVERIFY(!dm_->IBTransactionSet.isActive());
    }

    void loginChecks_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("warnings");
        QTest::newRow("right") << "admin"
                               << "Sekret1" << 100 << 0;
        // Blanks at the end of a typed password do not count, whereas the case of the letters
        // does, as the next row shows.
        QTest::newRow("trailing blanks") << "admin"
                                         << "Sekret1  " << 100 << 0;
        QTest::newRow("wrong case") << "admin"
                                    << "sekret1" << 0 << 1;
        QTest::newRow("wrong") << "admin"
                               << "x" << 0 << 1;
        QTest::newRow("unknown") << "kto"
                                 << "Sekret1" << 0 << 1;
        // The quotes must be taken as part of the text. If they became part of the statement, the
        // condition '1'='1' would hold for every row; the expected result is that of an unknown
        // login.
        QTest::newRow("injection in login") << "x' OR '1'='1"
                                            << "x' OR '1'='1" << 0 << 1;
        QTest::newRow("injection with known password") << "admin' --"
                                                       << "Sekret1" << 0 << 1;
        QTest::newRow("injection in password") << "admin"
                                               << "' OR '1'='1" << 0 << 1;
    }
    void loginChecks()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(int, level);
        QFETCH(int, warnings);
        QString name;
        // A marker that no successful login gives, since real ids are above 0.
        int id = -5;
        // The fetched variable `login` hides the method of the same name, hence `this->`.
        QCOMPARE(this->login(login, password, &name, &id), level);
        QCOMPARE(warnings_, warnings);
        QCOMPARE(noUserBoxes_, 0);  // other users exist
        QCOMPARE(dialogShown_, 0);  // a given login never shows the dialog
        if (level > 0) {
            QCOMPARE(name, QString("Kowalski Jan"));
            QVERIFY(id > 0);
        } else {
            QCOMPARE(id, -5);  // the operator id is written only on success
            QVERIFY(name.isEmpty());
        }
    }

    void clearPasswordConvertedAtFirstLogin()
    {
        QVERIFY(exec("insert into USER_VYX (LOGIN_VYX, USER_NAME, USER_RIGHTS, USER_PASSWD) values ('stary', 'Stary', "
                     "99, 'haslo ')"));
        // A refused login must leave the clear text alone; the conversion happens only once the
        // password has been proved right.
        QCOMPARE(login("stary", "zle"), 0);
        QCOMPARE(scalar("select USER_PASSWD from USER_VYX where LOGIN_VYX = :P", "stary").toString(),
                 QString("haslo "));
        // The stored text is "haslo " with a blank at its end, yet "haslo" matches, because blanks
        // at the end do not count.
        QCOMPARE(login("stary", "haslo"), 99);
        const QString stored = scalar("select USER_PASSWD from USER_VYX where LOGIN_VYX = :P", "stary").toString();
        QVERIFY(isPasswordHash(stored));
        // The second login is checked against the new hash, which shows that the conversion kept
        // the password.
        QCOMPARE(login("stary", "haslo"), 99);
        QCOMPARE(login("stary", stored), 0);  // the hash itself is no password
    }

    // An older database's user with an empty password: an empty password never logs in;
    // the user chooses a password at that login, and only then is logged in.
    void emptyStoredPassword_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("warnings");
        // A hash of the empty password is not an empty text, so the login has to recognise this
        // case by checking it and not by looking for a blank column.
        const QString emptyHash = hashPassword(QString(), 4);
        QTest::newRow("clear empty, password chosen") << QString() << QString() << true << "Nowe haslo" << 99 << 0;
        QTest::newRow("blanks, password chosen") << "  "
                                                 << " " << true << "Nowe haslo" << 99 << 0;
        QTest::newRow("hash of empty, password chosen") << emptyHash << QString() << true << "Nowe haslo" << 99 << 0;
        // Cancelling is the user's own choice and brings no warning, while the row without a
        // window ends in the ordinary refusal with one.
        QTest::newRow("choice cancelled") << QString() << QString() << true << QString() << 0 << 0;
        // A choice of blanks only is treated like a cancelled one, as it would amount to an empty
        // password again.
        QTest::newRow("blank choice") << emptyHash << QString() << true << "   " << 0 << 0;
        QTest::newRow("no window to choose") << QString() << QString() << false << QString() << 0 << 1;
        // Typing some password for such a user is an ordinary wrong login: a warning, and no offer
        // to choose a new one.
        QTest::newRow("a password typed") << QString() << "cos" << true << "Nowe haslo" << 0 << 1;
    }
    void emptyStoredPassword()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, window);
        QFETCH(QString, chosen);
        QFETCH(int, level);
        QFETCH(int, warnings);
        // The rows share one database, so the user left by the previous row is removed first.
        QVERIFY(exec("delete from USER_VYX where LOGIN_VYX = 'pusty'"));
        QVERIFY(exec("insert into USER_VYX (LOGIN_VYX, USER_NAME, USER_RIGHTS, USER_PASSWD) "
                     "values ('pusty', 'Pusty', 99, :P)",
                     {{"P", stored}}));
        newPasswordWindow_ = window;
        newPassword_ = chosen;
        QString name;
        int id = -5;
        QCOMPARE(login("pusty", typed, &name, &id), level);
        QCOMPARE(warnings_, warnings);
        // The window appears only if there is one and the typed password is blank. It is shown
        // once and gets the login it is for.
        QCOMPARE(newPasswordAsked_, window && typed.trimmed().isEmpty() ? QStringList{"pusty"} : QStringList{});
        const QString after = scalar("select USER_PASSWD from USER_VYX where LOGIN_VYX = :P", "pusty").toString();
        if (level > 0) {
            QCOMPARE(name, QString("Pusty"));
            QVERIFY(isPasswordHash(after));
            QCOMPARE(checkPassword(after, chosen), PasswordCheck::Matches);
            // Clears the scripted answer, so that the logins below cannot pass by choosing a
            // password again.
            init();
            QCOMPARE(login("pusty", QString()), 0);  // the empty password is gone
            QCOMPARE(login("pusty", chosen), 99);
        } else {
            QCOMPARE(id, -5);
            QCOMPARE(after, stored);  // nothing changed
        }
    }

    void interactiveLogin()
    {
        // OK with an empty login: warning, the dialog again; then a right login.
        dialogs_ << "|"
                 << "admin|Sekret1";
        QString name;
        int id = 0;
        // An empty login and password make the function ask through the dialog instead of checking
        // given ones.
        QCOMPARE(ZalogujUzytkownika(*dm_, name, id, {}, {}, prompts()), 100);
        QCOMPARE(dialogShown_, 2);
        QCOMPARE(warnings_, 1);
        // A wrong password ends after one check.
        init();
        // The second entry would succeed, but must not be used: only an empty login brings the
        // dialog back, a wrong password does not.
        dialogs_ << "admin|zle"
                 << "admin|Sekret1";
        QCOMPARE(ZalogujUzytkownika(*dm_, name, id, {}, {}, prompts()), 0);
        QCOMPARE(dialogShown_, 1);
        // Cancel.
        init();
        dialogs_ << "cancel";
        QCOMPARE(ZalogujUzytkownika(*dm_, name, id, {}, {}, prompts()), 0);
        QCOMPARE(warnings_, 0);
    }

    void loginEventsWithTheOperator()
    {
        const int before = scalar("select count(*) from MYEVENTS").toInt();
        const int adminId = scalar("select ID_OPERATOR from USER_VYX where LOGIN_VYX = :P", "admin").toInt();
        // Level 0 means that nobody is logged in. PrzelaczLogowanie() switches between the two
        // states: at level 0 it asks for a login, above that it logs out, so the same call is made
        // three times with different effects.
        int level = 0, op = 0;
        QString name;
        dialogs_ << "admin|Sekret1";
        PrzelaczLogowanie(*dm_, level, op, name, prompts());
        QCOMPARE(level, 100);
        QCOMPARE(op, adminId);
        PrzelaczLogowanie(*dm_, level, op, name, prompts());  // logout: no event
        QCOMPARE(level, 0);
        dialogs_ << "x' OR '1'='1|x' OR '1'='1";
        PrzelaczLogowanie(*dm_, level, op, name, prompts());
        QCOMPARE(level, 0);
        // Three calls, but two new events: the login and the refused one.
        QCOMPARE(scalar("select count(*) from MYEVENTS").toInt(), before + 2);
        db::Query q(dm_->IBTransactionGet,
                    QStringList{"select EVENT1, ID_OPERATOR, ID_STATUS, DT from MYEVENTS order by ID_EV"});
        q.open();
        // Sorted by ID_EV, the two new events come last. Record numbers count from 0, so with 5
        // rows number 3 is the second last, the successful login; next() then moves to the refused
        // one.
        q.setRecNo(q.recordCount() - 2);
        QCOMPARE(q.field(0).toInt(), kZdarzenieLogowanie);
        QCOMPARE(q.field(1).toInt(), adminId);
        QCOMPARE(q.field(2).toInt(), 0);
        QVERIFY(q.field(3).toDateTime().secsTo(QDateTime::currentDateTime()) < 60);
        q.next();
        QCOMPARE(q.field(0).toInt(), kZdarzenieBledneLogowanie);
    }

    void replacedEventWriter()
    {
        QList<int> codes;
        // The writer refers to the local list `codes`, so it must not stay in place after this
        // function has ended.
        setEventWriter([&](int kod, int, int, const QDateTime&) { codes << kod; });
        int level = 0, op = 0;
        QString name;
        dialogs_ << "cancel";
        PrzelaczLogowanie(*dm_, level, op, name, prompts());
        // An empty writer takes the replacement out again. This comes before the check, because a
        // failing QCOMPARE would return and leave the reference to `codes` dangling.
        setEventWriter({});
        // A cancelled dialog is reported with the same code as a refused login.
        QCOMPARE(codes, QList<int>{kZdarzenieBledneLogowanie});
    }

    // A new database has no user: the refusal says so instead of blaming the password.
    void noUserYet()
    {
        // Removes "admin" too, so tests that need a user have to be declared above this one.
        QVERIFY(exec("delete from USER_VYX"));
        QCOMPARE(login("admin", "Sekret1"), 0);
        dialogs_ << "admin|Sekret1";
        QString name;
        int id = 0;
        QCOMPARE(ZalogujUzytkownika(*dm_, name, id, {}, {}, prompts()), 0);
        // One box from the login with given values and one from the login through the dialog.
        QCOMPARE(noUserBoxes_, 2);
        QCOMPARE(warnings_, 0);
        // Without the box of its own, the warning stands in.
        LoginPrompts plain = prompts();
        plain.noUserYet = {};
        QCOMPARE(ZalogujUzytkownika(*dm_, name, id, "admin", "Sekret1", plain), 0);
        QCOMPARE(warnings_, 1);
    }

    void databaseFailureGivesMinusOne()
    {
        // Nothing connects the database again, so this test has to stay the last one.
        dm_->RozlaczBaze();
        // -1 tells a failed database apart from a refused login, which gives 0, and the user is
        // not warned about the password.
        QCOMPARE(login("admin", "Sekret1"), -1);
        QCOMPARE(warnings_, 0);
        dialogs_ << "admin|Sekret1"
                 << "admin|Sekret1";
        QString name;
        int id = 0;
        QCOMPARE(ZalogujUzytkownika(*dm_, name, id, {}, {}, prompts()), -1);
        // The second answer stays unused: the dialog comes back after an empty login, but not
        // after a database failure.
        QCOMPARE(dialogShown_, 1);
    }
};

QTEST_GUILESS_MAIN(TestUserLogin)
#include "tst_userlogin.moc"
