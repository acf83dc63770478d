/*
 * Exercises the user editor, the user list and the main menu's commands against one real database
 * that lives for the whole run. Three users are stored at the start, and tests that add a user
 * before the list checks delete it again, since those checks expect three rows. Messages go to a
 * scripted prompt, which records them and is cleared before each test. Commands that open a window
 * do not return until it closes, so a timer is started first; it finds the open window, notes its
 * state and closes it, and the checks follow.
 */
#include <memory>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "vyx/core/ProcessSettings.h"

#include "common/prompt/ScriptedPrompt.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/config/controllers/list/ControllerListWindow.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/users/PasswordHash.h"
#include "vyx/core/users/UserRights.h"
#include "vyx/core/users/UserStore.h"
#include "vyx/history/TFormFiltrProcesow.h"
#include "vyx/history/TFormProcesyLista.h"
#include "vyx/ui/MainMenuCommands.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/users/TFormUser.h"
#include "vyx/ui/users/TFormUserList.h"

using namespace vyx;

// The user editor and list windows, and the menu's login, user list and process list
// commands on a real database.
class TestUserWindows : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Shared by the tests in this class: rows written by one are seen by those that run after it.
    std::unique_ptr<Tdm1> dm_;
    ui::ScriptedPrompt prompt_;
    // Declared after prompt_, so it is destroyed first and the installed prompt does not outlive
    // its object.
    std::unique_ptr<ui::ScopedPrompt> scoped_;

    // Returns the first field of the first row, or an invalid QVariant when there is no row. With
    // toInt() a missing row therefore reads as 0, the same as a stored 0.
    QVariant scalar(const QString& sql)
    {
        db::Query q(dm_->IBTransactionGet, QStringList{sql});
        q.open();
        return q.isEmpty() ? QVariant() : q.field(0);
    }

    // The index is a position in the rights list, not the level stored: index 2 gives bolek level
    // 50 and index 3 gives adam level 100, as the login tests show. A failing QVERIFY here leaves
    // only this helper; the calling test goes on.
    void addUser(const QString& login, const QString& name, int index, const QString& password)
    {
        TUzytkownikUstawienia u;
        u.login = login;
        u.nazwa = name;
        u.uprawnienia = index;
        u.haslo = password;
        QVERIFY(DodajUzytkownika(*dm_, u, 4));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        dm_ = currentSchemaModule(dir_.filePath(QStringLiteral("vyx3.gdb")));
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        // Inserted out of alphabetical order, so a list that starts with adam must have been
        // sorted.
        addUser("zosia", "Zofia", 1, "z");
        addUser("adam", "Adam", 3, "a");
        addUser("bolek", "Bolesław", 2, "b");
    }

    // Without this, counts such as calls().size() would include messages from earlier tests.
    void init() { prompt_.clear(); }

    // The stored password is not copied into the fields, and leaving them empty gives an empty
    // password in the result. The login can be edited only for the new, blank user here, while
    // adam's is locked.
    void editorStartsWithEmptyPasswords()
    {
        TUzytkownikUstawienia u;
        CzytajUzytkownika(*dm_, "adam", u);
        TFormUser okno(ListaUprawnien(), u);
        QVERIFY(okno.ed_haslo->text().isEmpty());
        QVERIFY(okno.ed_haslo2->text().isEmpty());
        QVERIFY(!okno.ed_login->isEnabled());
        QCOMPARE(okno.cb_prawa->currentText(), QString("Администратор"));
        QCOMPARE(okno.cb_prawa->count(), 5);
        const TUzytkownikUstawienia w = okno.wynik();
        QCOMPARE(w.uprawnienia, 3);
        QVERIFY(w.haslo.isEmpty());  // kept by the store
        TUzytkownikUstawienia nowy;
        TFormUser pusty(ListaUprawnien(), nowy);
        QVERIFY(pusty.ed_login->isEnabled());
    }

    // Level 75 matches none of the five standard rights, so the editor offers a sixth entry that
    // shows the number. Leaving it selected returns kUprawnieniaBezZmian, which keeps an ordinary
    // edit from changing the level; choosing entry 4 returns 4.
    void editorKeepsALevelOutsideTheList()
    {
        TUzytkownikUstawienia u;
        u.login = "x";
        u.uprawnienia = kUprawnieniaBezZmian;
        u.poziomZapisany = 75;
        TFormUser okno(ListaUprawnien(), u);
        QCOMPARE(okno.cb_prawa->count(), 6);
        QCOMPARE(okno.cb_prawa->currentText(), QString("Оператор (75)"));
        QCOMPARE(okno.wynik().uprawnienia, kUprawnieniaBezZmian);
        okno.cb_prawa->setCurrentIndex(4);
        QCOMPARE(okno.wynik().uprawnienia, 4);
    }

    void differentPasswordsRefuseClosing()
    {
        TUzytkownikUstawienia u;
        TFormUser okno(ListaUprawnien(), u);
        // Closing is judged by isVisible(), so the window has to be shown first; a dialog that was
        // not shown would look closed from the start.
        okno.show();
        okno.ed_haslo->setText("abc");
        okno.ed_haslo2->setText("abd");
        okno.reject();  // cancel is refused too
        QVERIFY(okno.isVisible());
        okno.accept();
        QVERIFY(okno.isVisible());
        // One message for each refused attempt: the reject() and the accept().
        QCOMPARE(prompt_.calls().size(), 2);
        QCOMPARE(prompt_.calls()[0].caption, QString("Заметка"));
        QCOMPARE(prompt_.calls()[0].text, QString("Введенные пароли не совпадают. Еще раз введите пароли"));
        okno.ed_haslo2->setText("abc");
        okno.accept();
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.wynik().haslo, QString("abc"));
    }

    // A name its column cannot store keeps the editor open with a warning; the corrected
    // user is the one stored.
    void unstorableNameIsRefusedBeforeTheInsert()
    {
        TFormUserList okno(*dm_);
        bool refused = false;
        // Queued before nowy(), which runs the editor's event loop and returns after the editor
        // closes; the timer fires inside that loop.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* edytor = qobject_cast<TFormUser*>(w); edytor && edytor->isVisible()) {
                    edytor->ed_login->setText("ewa");
                    // The character is U+1F332, and the warning is expected to name it by that
                    // code.
                    edytor->ed_nazwa->setText("Ewa \U0001F332");
                    edytor->accept();
                    // Evaluated while the editor is still open, because the corrected name is
                    // accepted right afterwards and the row then exists. Both halves matter: the
                    // window stayed, and nothing was inserted.
                    refused = edytor->isVisible()
                        && scalar("select count(*) from USER_VYX where LOGIN_VYX = 'ewa'").toInt() == 0;
                    edytor->ed_nazwa->setText("Ewa");
                    edytor->accept();
                }
        });
        okno.nowy();
        QVERIFY(refused);
        QCOMPARE(prompt_.calls().size(), 1);
        const QString message = prompt_.calls()[0].text;
        // The warning names the field at fault and leaves out the login field, whose text "ewa"
        // can be stored.
        QVERIFY2(message.contains("«Фамилия»: ") && message.contains("U+1F332"), qPrintable(message));
        QVERIFY2(!message.contains("«Потребитель»"), qPrintable(message));
        QCOMPARE(scalar("select USER_NAME from USER_VYX where LOGIN_VYX = 'ewa'").toString(), QString("Ewa"));
        // The row is removed because later tests count exactly three users.
        db::Query q(dm_->IBTransactionSet, {QStringLiteral("delete from USER_VYX where LOGIN_VYX = 'ewa'")});
        QVERIFY(db::runWrite(q));
    }

    // A login that exists already is refused by the database: the list says so with the
    // database's message, and the stored user keeps its name.
    void existingLoginIsReported()
    {
        addUser(QStringLiteral("jan"), QStringLiteral("Jan"), 1, QStringLiteral("x"));
        TFormUserList okno(*dm_);
        // One accept() is enough to end nowy() here: the editor itself has no objection to the
        // login, and the clash shows up at the insert.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* edytor = qobject_cast<TFormUser*>(w); edytor && edytor->isVisible()) {
                    edytor->ed_login->setText("jan");
                    edytor->ed_nazwa->setText("Drugi Jan");
                    edytor->accept();
                }
        });
        okno.nowy();
        QCOMPARE(prompt_.calls().size(), 1);
        const QString message = prompt_.calls()[0].text;
        // The fixed first line with its line break is 26 characters long, so a size above 30 means
        // that at least five characters of the database's own text follow it.
        QVERIFY2(message.startsWith(QStringLiteral("Пользователь не сохранён.\n")) && message.size() > 30,
                 qPrintable(message));
        QCOMPARE(scalar("select USER_NAME from USER_VYX where LOGIN_VYX = 'jan'").toString(), QString("Jan"));
        // Puts the table back to the three users that listSortsByTitle() expects.
        db::Query q(dm_->IBTransactionSet, {QStringLiteral("delete from USER_VYX where LOGIN_VYX = 'jan'")});
        QVERIFY(db::runWrite(q));
    }

    void listSortsByTitle()
    {
        TFormUserList okno(*dm_);
        okno.zaladuj();
        QCOMPARE(okno.model()->rowCount(), 3);
        // The first click on a title sorts ascending and a second click on the same title reverses
        // it: adam comes first, then zosia.
        okno.kliknijTytul(0);
        QCOMPARE(okno.model()->item(0, 0)->text(), QString("adam"));
        QCOMPARE(okno.model()->item(0, 2)->text(), QString("Администратор"));
        okno.kliknijTytul(0);
        QCOMPARE(okno.model()->item(0, 0)->text(), QString("zosia"));
        QCOMPARE(okno.grid()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Comparing the sort clause, not the rows, shows that the click on column 2 left both the
        // column and the direction alone.
        const QString before = okno.klauzulaSortowania();
        okno.kliknijTytul(2);  // the rights text does not sort
        QCOMPARE(okno.klauzulaSortowania(), before);
        // Moving to another column starts ascending again. Had the descending order been kept,
        // Zofia would come first instead of Adam.
        okno.kliknijTytul(1);
        QCOMPARE(okno.model()->item(0, 1)->text(), QString("Adam"));
    }

    void menuLoginAndLogout()
    {
        MainWindowState state;
        TMainForm form(state);
        MenuInstalacja menu = zainstalujMenu(form, *dm_, nullptr);
        // Each entry is a login and a password divided by the first '|'. The first pair carries
        // quotes and an OR condition, which would match a row if the text were pasted into the
        // SQL.
        QStringList answers{"x' OR '1'='1|x' OR '1'='1", "adam|a"};
        menu.polecenia->prompts.pytaj = [&](QString& l, QString& h) {
            const QString a = answers.takeFirst();
            l = a.section('|', 0, 0);
            h = a.section('|', 1);
            return true;
        };
        const int events = scalar("select count(*) from MYEVENTS").toInt();
        // Set beforehand so that the check after the login can tell that the command gave the flag
        // back as it found it.
        state.moznaZamknacBaze = true;
        QAction* login = form.menuAction("Logowanie1");
        login->trigger();  // the injection text
        QCOMPARE(state.rightsLevel, 0);
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].text, QString("Введен неправильный пароль"));
        QCOMPARE(prompt_.calls()[0].caption, QString("Warning"));
        QVERIFY(!form.menuAction("Serwis1")->isEnabled());
        login->trigger();
        QCOMPARE(state.rightsLevel, 100);
        QCOMPARE(state.userName, QString("Adam"));
        QVERIFY(form.menuAction("Serwis1")->isEnabled());
        QCOMPARE(login->text(), QString("Выход из системы"));
        QVERIFY(state.moznaZamknacBaze);
        const int adamId = scalar("select ID_OPERATOR from USER_VYX where LOGIN_VYX = 'adam'").toInt();
        // The refused and the accepted attempt together add two events, the newest being event 1
        // under adam's id. The logout further down adds none, so the same total is expected there.
        QCOMPARE(scalar("select count(*) from MYEVENTS").toInt(), events + 2);
        QCOMPARE(scalar("select first 1 EVENT1 from MYEVENTS order by ID_EV desc").toInt(), 1);
        QCOMPARE(scalar("select first 1 ID_OPERATOR from MYEVENTS order by ID_EV desc").toInt(), adamId);
        login->trigger();  // logout
        QCOMPARE(state.rightsLevel, 0);
        QVERIFY(!form.menuAction("Serwis1")->isEnabled());
        QCOMPARE(scalar("select count(*) from MYEVENTS").toInt(), events + 2);
    }

    // The result is the rights level, with 0 for no login. A wrong password gives 0 and one
    // warning, while an empty login gives 0 silently, so the message count stays at 1.
    void silentLoginFromTheIni()
    {
        int id = 0;
        QString name;
        QCOMPARE(zalogujPrzyStarcie(*dm_, "bolek", "b", id, name), 50);
        QCOMPARE(name, QString("Bolesław"));
        QCOMPARE(zalogujPrzyStarcie(*dm_, "bolek", "zle", id, name), 0);
        QCOMPARE(prompt_.calls().size(), 1);  // the warning once
        QCOMPARE(zalogujPrzyStarcie(*dm_, "", "", id, name), 0);
        QCOMPARE(prompt_.calls().size(), 1);
    }

    void userListCommandLogsEvent30()
    {
        MainWindowState state;
        // Set directly, without a login, so the 7 found in the event can only have come from the
        // window state.
        state.operatorId = 7;
        TMainForm form(state);
        MenuInstalacja menu = zainstalujMenu(form, *dm_, nullptr);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* list = qobject_cast<TFormUserList*>(w); list && list->isVisible()) {
                    // The close flag has to be down while the list is open; the check after the
                    // trigger sees it raised again.
                    seen = list->model()->rowCount() == 3 && !state.moznaZamknacBaze;
                    // Closing the list lets trigger() return; without it the test would hang.
                    list->accept();
                }
        });
        state.moznaZamknacBaze = true;
        form.menuAction("Listauytkownikw1")->trigger();
        QVERIFY(seen);
        QVERIFY(state.moznaZamknacBaze);
        QCOMPARE(scalar("select first 1 EVENT1 from MYEVENTS order by ID_EV desc").toInt(), 30);
        QCOMPARE(scalar("select first 1 ID_OPERATOR from MYEVENTS order by ID_EV desc").toInt(), 7);
    }

    void processItemOpensTheList()
    {
        MainWindowState state;
        TMainForm form(state);
        MenuInstalacja menu = zainstalujMenu(form, *dm_, nullptr);
        bool seen = false;
        // The filter runs first; its OK opens the list, which is read on its worker before the
        // list window shows (the window's events run meanwhile): it is closed once it shows.
        QTimer::singleShot(0, [&] { menu.filtrProcesow->accept(); });
        QTimer close;
        close.setInterval(10);
        // Polls every 10 ms, since the moment the list appears depends on the worker. The query is
        // open while the window shows and must be closed again once the command has ended.
        connect(&close, &QTimer::timeout, this, [&] {
            if (!menu.oknoProcesow->isVisible())
                return;
            close.stop();
            seen = menu.procesy->IBQueryMain.isOpen();
            menu.oknoProcesow->accept();
        });
        close.start();
        form.menuAction("Procesy1")->trigger();
        QVERIFY(seen);
        QVERIFY(!menu.procesy->ListaNieaktualna);
        QVERIFY(!menu.procesy->IBQueryMain.isOpen());
    }

    // An archive's process filter starts on the archive's own days.
    void archiveFilterStartsOnTheArchiveDays()
    {
        ProcessSettings& p = processSettings();
        p.TylkoPodglad = true;
        p.archiveStart = QDate(2025, 3, 14);
        p.archiveEnd = QDate(2025, 4, 1);
        MainWindowState state;
        TMainForm form(state);
        MenuInstalacja menu = zainstalujMenu(form, *dm_, nullptr);
        // The settings are global to the process, so they are put back before the first check: a
        // failing QCOMPARE returns at once and would leave the later tests in view-only mode. It
        // also shows that the filter takes its dates during zainstalujMenu().
        p.TylkoPodglad = false;
        p.archiveStart = p.archiveEnd = QDate();
        QCOMPARE(menu.filtrProcesow->dt_d1->date(), QDate(2025, 3, 14));
        QCOMPARE(menu.filtrProcesow->dt_d2->date(), QDate(2025, 4, 1));
    }

    // The item is off at level 50 and on at 99, so the boundary lies between them; these rows do
    // not fix it more closely.
    void controllerListItemFollowsTheRights_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("on");
        QTest::newRow("nobody") << 0 << false;
        QTest::newRow("operator") << 50 << false;
        QTest::newRow("technologist") << 99 << true;
        QTest::newRow("administrator") << 100 << true;
    }
    void controllerListItemFollowsTheRights()
    {
        QFETCH(int, level);
        QFETCH(bool, on);
        MainWindowState state;
        TMainForm form(state);
        MenuInstalacja menu = zainstalujMenu(form, *dm_, nullptr);
        state.rightsLevel = level;
        // Changing the level in the state does not alter the menu by itself; this call applies it
        // to the actions.
        form.UstawUprawnienia();
        QCOMPARE(form.menuAction("Listasterownikw1")->isEnabled(), on);
    }

    void controllerListItemStopsTheTrafficMeanwhile()
    {
        MainWindowState state;
        state.operatorId = 9;
        state.rightsLevel = 100;
        state.moznaZamknacBaze = true;
        TMainForm form(state);
        MenuInstalacja menu = zainstalujMenu(form, *dm_, nullptr);
        form.UstawUprawnienia();
        const int events = scalar("select count(*) from MYEVENTS").toInt();
        bool seen = false, stopped = false, logged = false, adminButtons = false;
        // Stopping waits for the workers with the events running: look until the list shows.
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* list = qobject_cast<ControllerListWindow*>(w); list && list->isVisible()) {
                    look.stop();
                    seen = true;
                    // Sampled while the list is open, because the command undoes all three once
                    // the list closes.
                    stopped = BreakTransmit.load() && !form.readOutButton()->isEnabled() && !state.moznaZamknacBaze;
                    // The event must already be stored when the list shows, not written on
                    // closing.
                    logged = scalar("select count(*) from MYEVENTS").toInt() == events + 1;
                    adminButtons = list->przyciskNowy()->isVisible();
                    list->reject();
                }
        });
        look.start();
        // Remembered because the button must get back its earlier state, whichever that was, and
        // not simply be enabled.
        const bool readOutBefore = form.readOutButton()->isEnabled();
        QVERIFY(form.menuAction("Listasterownikw1")->isEnabled());
        form.menuAction("Listasterownikw1")->trigger();
        QVERIFY(seen);
        QVERIFY(stopped);
        QVERIFY(logged);
        QVERIFY(adminButtons);
        // Resumed after it.
        QVERIFY(!BreakTransmit.load());
        QVERIFY(!form.TimerDeadlock.isActive());
        QCOMPARE(form.readOutButton()->isEnabled(), readOutBefore);  // given back as it was
        QVERIFY(state.moznaZamknacBaze);
        QCOMPARE(scalar("select first 1 EVENT1 from MYEVENTS order by ID_EV desc").toInt(), 33);
        QCOMPARE(scalar("select first 1 ID_OPERATOR from MYEVENTS order by ID_EV desc").toInt(), 9);
    }

    // The start's login of a user an older database keeps without a password: the program
    // does not open with the empty password; the user chooses one, typed twice, first.
    void emptyPasswordChosenAtTheStartLogin()
    {
        // This user is not deleted afterwards, so the test has to stay behind those that expect
        // three users.
        addUser("pusty", "Pusty", 1, QString());
        const int level = scalar("select USER_RIGHTS from USER_VYX where LOGIN_VYX = 'pusty'").toInt();
        // A failed login returns 0, so a user with level 0 could not show the difference between
        // success and refusal.
        QVERIFY(level > 0);
        int id = 0;
        QString name;
        // Cancelled: no login, the stored password stays empty.
        prompt_.clear();
        QCOMPARE(zalogujPrzyStarcie(*dm_, "pusty", "", id, name), 0);
        QCOMPARE(prompt_.calls().size(), 1);  // the question only
        // Two different answers: a warning and the question again; then the same twice.
        prompt_.clear();
        // The first pair differs and the second matches. That makes five calls: two questions, the
        // warning at index 2, then two more questions.
        for (const char* answer : {"Nowe1", "Inne", "Nowe1", "Nowe1"})
            prompt_.answerHiddenText(answer);
        QCOMPARE(zalogujPrzyStarcie(*dm_, "pusty", "", id, name), level);
        QCOMPARE(name, QString("Pusty"));
        QCOMPARE(prompt_.calls().size(), 5);
        QCOMPARE(prompt_.calls().at(2).kind, ui::ScriptedPrompt::Kind::Message);
        // The empty password no longer logs in; the chosen one does.
        prompt_.clear();
        QCOMPARE(zalogujPrzyStarcie(*dm_, "pusty", "", id, name), 0);
        QCOMPARE(zalogujPrzyStarcie(*dm_, "pusty", "Nowe1", id, name), level);
        // The chosen password must be stored as a hash, not as the text typed.
        QVERIFY(isPasswordHash(scalar("select USER_PASSWD from USER_VYX where LOGIN_VYX = 'pusty'").toString()));
    }
};

QTEST_MAIN(TestUserWindows)
#include "tst_userwindows.moc"
