/*
 * Drives the alarm dialogs through their widgets and checks what they hand back or store: mail
 * settings, notification levels and the process deviation alarm. Windows that can be tested alone
 * are filled with wypelnij, changed, and read with odczytaj. The tests of the modal functions
 * queue a zero timer first, and its callback works the dialog from inside the dialog's own event
 * loop. The level list runs against a test database opened once in initTestCase and kept for the
 * whole class, so a test that needs an empty table must clear it itself.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimeEdit>
#include <QtTest>

#include "common/prompt/ScriptedPrompt.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"
#include "vyx/ui/alarms/TForm6.h"
#include "vyx/ui/alarms/TForm5.h"
#include "vyx/ui/alarms/TFormUstawMail.h"
#include "vyx/ui/alarms/TForm2.h"

using namespace vyx;

namespace {

// The value of a key of "vyx3.ini" [main] as Python's configparser reads it.
QString iniValue(const QString& file, const QString& key)
{
    const helpers::HelperRun python
        = helpers::runPython({QStringLiteral("-c"),
                              QStringLiteral("import configparser,sys\n"
                                             "c=configparser.ConfigParser(interpolation=None)\n"
                                             "c.optionxform=str\n"
                                             "c.read(sys.argv[1])\n"
                                             "print(c['main'].get(sys.argv[2], '<none>'))"),
                              file, key});
    // The failure travels back as the value, so the comparison in the calling test fails and
    // prints the reason.
    if (!python.ok)
        return QStringLiteral("<error: %1>").arg(python.failure);
    return QString::fromUtf8(python.output).trimmed();
}

// Does nothing unless VYX_SCREENSHOT_DIR is set, so a normal run neither shows nor hides the
// widget here.
void screenshot(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Grows the widget to its size hint where it is smaller, and keeps a larger size as it is.
    w.resize(w.size().expandedTo(w.sizeHint()));
    w.show();
    // Lets pending layout and paint events run before the picture is grabbed.
    QCoreApplication::processEvents();
    w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    // Leaves the widget hidden: a caller that goes on using it on screen has to show it again.
    w.hide();
}

// Initialised by position, so the order must follow the members of TMailUstaw. The 1, 8 and 6 are
// ping, pingCzas and pingStart; as they differ, mailWindowRecord would notice two of them swapped.
const TMailUstaw kStored{"smtp.example", 587, "vyx@example", "tajne", "vyx", 1, 8, 6, false};

}  // namespace

// The mail settings window, the notification levels and the process deviation alarm.
class TestAlarmWindows : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declaration order matters: members are destroyed in reverse, so ev_, which is built on *dm_,
    // goes first, then dm_, and the folder holding the database last.
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<Tdm1Zdarzenia> ev_;

private slots:
    // A check that fails here makes Qt Test skip the test functions, so none of them runs with a
    // null dm_ or ev_.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        ev_ = std::make_unique<Tdm1Zdarzenia>(*dm_);
    }

    void mailWindowFill()
    {
        QTemporaryDir folder;
        TFormUstawMail w({folder.path(), false, {}});
        // The window is not shown in this test, so isVisible() would be false throughout;
        // isVisibleTo(&w) tells whether the panel would appear along with its window.
        QVERIFY(!w.panelStatusu()->isVisibleTo(&w));
        w.wypelnij(kStored);
        QCOMPARE(w.port()->text(), QStringLiteral("587"));
        QVERIFY(w.panelStatusu()->isVisibleTo(&w));
        // Switch off at opening: the group stays enabled, the boxes keep the parent's colour.
        QVERIFY(!w.przelacznik()->isChecked());
        QVERIFY(w.grupa()->isEnabled());
        const QColor parent = w.grupa()->palette().color(QPalette::Window);
        for (QWidget* p : w.pola())
            QCOMPARE(p->palette().color(QPalette::Base), parent);
        // The switch has to go on first: setChecked(false) on a box that is already off emits no
        // signal, and the group would stay enabled as it was after filling.
        w.przelacznik()->setChecked(true);
        for (QWidget* p : w.pola())
            QCOMPARE(p->palette().color(QPalette::Base), w.palette().color(QPalette::Base));
        w.przelacznik()->setChecked(false);
        QVERIFY(!w.grupa()->isEnabled());

        // Stored SSL: the stored port is what shows; port 0 shows 25.
        TMailUstaw ssl = kStored;
        ssl.ssl = true;
        // Neither 465 nor 25, the ports that ticking and unticking SSL put in, so the check below
        // fails if filling the window lets the SSL box overwrite the stored port.
        ssl.port = 2525;
        TFormUstawMail w2({folder.path(), false, {}});
        w2.wypelnij(ssl);
        QCOMPARE(w2.port()->text(), QStringLiteral("2525"));
        // SSL is still set in this record, yet the fallback is 25 and not 465.
        ssl.port = 0;
        TFormUstawMail w3({folder.path(), false, {}});
        w3.wypelnij(ssl);
        QCOMPARE(w3.port()->text(), QStringLiteral("25"));
    }

    void sslSetsThePort()
    {
        QTemporaryDir folder;
        TFormUstawMail w({folder.path(), false, {}});
        w.wypelnij(kStored);
        // An odd port goes in before each toggle, so the number checked afterwards can only come
        // from the toggle. Unticking gives 25, not the stored 587 and not the port typed before.
        w.port()->setText(QStringLiteral("1234"));
        w.ssl()->setChecked(true);
        QCOMPARE(w.port()->text(), QStringLiteral("465"));
        w.port()->setText(QStringLiteral("1234"));
        w.ssl()->setChecked(false);
        QCOMPARE(w.port()->text(), QStringLiteral("25"));
    }

    void mailWindowRecord_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << "587" << 587;
        QTest::newRow("abc") << "ABC" << 25;
        QTest::newRow("empty") << "" << 25;
    }
    void mailWindowRecord()
    {
        QFETCH(QString, port);
        QFETCH(int, expected);
        QTemporaryDir folder;
        TFormUstawMail w({folder.path(), false, {}});
        w.wypelnij(kStored);
        w.port()->setText(port);
        // Only the port text was changed; the other fields must come back as they were filled in,
        // and a text that is no number turns into 25 instead of blocking the read.
        const TMailUstaw u = w.odczytaj();
        QCOMPARE(u.port, expected);
        QCOMPARE(u.serwer, kStored.serwer);
        QCOMPARE(u.haslo, kStored.haslo);
        QCOMPARE(u.ping, 1);
        QCOMPARE(u.pingCzas, 8);
        QCOMPARE(u.pingStart, 6);
    }

    // The password is kept scrambled in a 100-character row: one the row cannot hold so
    // (outside Latin-1, or longer than 49 characters) is refused and the window stays open.
    void passwordTheRowCannotHoldIsRefused()
    {
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt scoped(prompt);
        QTemporaryDir folder;
        TMailUstaw u = kStored;
        bool stayedOpen = false;
        // Queued before the modal call below, which blocks until the window closes. The timer
        // fires inside that window's event loop, where activeModalWidget() finds it.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TFormUstawMail*>(QApplication::activeModalWidget());
            QVERIFY(w);
            auto* haslo = w->findChild<QLineEdit*>(QStringLiteral("Edit5"));
            auto* ok = w->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
            QVERIFY(haslo && ok);
            // The first text has only 8 characters, so its Cyrillic letters are the reason for
            // refusal; the second is plain ASCII and one character over the limit of 49.
            for (const QString& refused : {QStringLiteral("Пароль 1"), QString(50, QLatin1Char('a'))}) {
                haslo->setText(refused);
                ok->click();
            }
            // Two messages, one for each refused password, with the window still up. The result is
            // kept in a variable because the window is gone by the time the test body checks it.
            stayedOpen = w->isVisible() && prompt.calls().size() == 2;
            haslo->setText(QStringLiteral("Haslo 1"));
            ok->click();
        });
        QVERIFY(EdytujUstawieniaPoczty(u, {folder.path(), false, {}}));
        QVERIFY(stayedOpen);
        QCOMPARE(u.haslo, QStringLiteral("Haslo 1"));
    }

    // Alarm mail switched on without a server or with a sender that is no address: OK
    // refuses with a message naming the field and the window stays open.
    void mailSettingsThatCannotWorkAreRefused_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("named");
        QTest::newRow("no server") << ""
                                   << "vyx@example"
                                   << "Сервер исходящей почты (SMTP)";
        QTest::newRow("sender no address") << "smtp.example"
                                           << "vyx"
                                           << "Aдрес E-mail отправителя";
    }
    void mailSettingsThatCannotWorkAreRefused()
    {
        QFETCH(QString, server);
        QFETCH(QString, sender);
        QFETCH(QString, named);
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt scoped(prompt);
        QTemporaryDir folder;
        TMailUstaw u = kStored;
        bool stayedOpen = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TFormUstawMail*>(QApplication::activeModalWidget());
            QVERIFY(w);
            // The address and server are checked only while the switch is on, so it is set before
            // the texts go in.
            w->przelacznik()->setChecked(true);
            w->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(server);
            w->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(sender);
            auto* ok = w->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
            ok->click();
            stayedOpen = w->isVisible();
            // Switched off, the same settings are kept.
            w->przelacznik()->setChecked(false);
            // The texts are unchanged since the refusal. This click closes the window without a
            // second message, which is why one prompt call is expected below, and in the "no
            // server" row the empty server is returned in the record.
            ok->click();
        });
        QVERIFY(EdytujUstawieniaPoczty(u, {folder.path(), false, {}}));
        QVERIFY(stayedOpen);
        QCOMPARE(prompt.calls().size(), 1);
        QVERIFY2(prompt.calls().first().text.startsWith(named), qPrintable(prompt.calls().first().text));
        QCOMPARE(u.serwer, server);
    }

    // A level's address must be a mail address: save refuses anything else.
    void levelAddressMustBeAnAddress()
    {
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt scoped(prompt);
        TPoziom p;
        bool stayedOpen = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TForm6*>(QApplication::activeModalWidget());
            QVERIFY(w);
            // The name is filled in first, so that a refusal can only be about the address.
            w->nazwa()->setText(QStringLiteral("Мастер"));
            auto* save = w->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
            // In turn: empty, no @, nothing after the @, and a space inside. Each must bring one
            // message, four in all; call 1 checked below belongs to the second text, which the
            // message quotes.
            for (const QString& wrong :
                 {QString(), QStringLiteral("мастер"), QStringLiteral("m@"), QStringLiteral("m @zaklad.pl")}) {
                w->adres()->setText(wrong);
                save->click();
            }
            stayedOpen = w->isVisible();
            w->adres()->setText(QStringLiteral("master@zaklad.pl"));
            save->click();
        });
        QVERIFY(EdytujPoziom(true, p));
        QVERIFY(stayedOpen);
        QCOMPARE(prompt.calls().size(), 4);
        QVERIFY(prompt.calls().at(1).text.startsWith(QStringLiteral("Адрес E-Mail: \"мастер\"")));
        QCOMPARE(p.LEVEL_EMAIL, QStringLiteral("master@zaklad.pl"));
    }

    // Switching off is written and reported just like switching on. In archive mode OK still
    // returns true, but no ini file appears and no event is raised.
    void okWritesTheSwitchAndTheEvent_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << false << true;
        QTest::newRow("off") << false << false;
        QTest::newRow("archive mode") << true << true;
    }
    void okWritesTheSwitchAndTheEvent()
    {
        QFETCH(bool, archive);
        QFETCH(bool, on);
        QTemporaryDir folder;
        int events = 0;
        TMailUstaw u = kStored;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TFormUstawMail*>(QApplication::activeModalWidget());
            QVERIFY(w);
            w->przelacznik()->setChecked(on);
            screenshot(*w, on ? QStringLiteral("mail_settings_on") : QStringLiteral("mail_settings_off"));
            // Needed after screenshot(), which hides the window when it takes a picture.
            w->show();
            w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        QVERIFY(EdytujUstawieniaPoczty(u, {folder.path(), archive, [&] { ++events; }}));
        const QString ini = folder.filePath(QStringLiteral("vyx3.ini"));
        if (archive)
            QVERIFY(!QFile::exists(ini));
        else
            QCOMPARE(iniValue(ini, QStringLiteral("TimerAlarmSend_Enabled")),
                     on ? QStringLiteral("True") : QStringLiteral("False"));
        QCOMPARE(events, archive ? 0 : 1);
        QCOMPARE(u.serwer, kStored.serwer);  // the record comes back for the caller to save
    }

    void cancelChangesNothing()
    {
        QTemporaryDir folder;
        int events = 0;
        TMailUstaw u = kStored;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TFormUstawMail*>(QApplication::activeModalWidget());
            QVERIFY(w);
            // The switch is changed before the rejection, so there is a change that could wrongly
            // reach the ini file or raise the event.
            w->przelacznik()->setChecked(true);
            w->reject();
        });
        QVERIFY(!EdytujUstawieniaPoczty(u, {folder.path(), false, [&] { ++events; }}));
        QCOMPARE(events, 0);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("vyx3.ini"))));
    }

    // New levels through the list window: 1 in an empty table, then highest + 1.
    void levelsAddedAndEdited()
    {
        // The database is shared by the whole class; without this, levels already in the table
        // would shift the numbers expected below.
        db::Query del(dm_->IBTransactionSet, {QStringLiteral("delete from ALARM_LEVELS")});
        QVERIFY(dm_->WykonajZapis(del));
        TForm5 list(*ev_);
        int opened = 0;
        // Takes the place of the modal editor: the list passes the record and whether it is new,
        // and the lambda fills a TForm6, changes it and reads it back without running it. True
        // means accepted.
        list.edytuj = [&](bool nowy, TPoziom& p, QWidget* parent) {
            ++opened;
            TForm6 editor(parent);
            editor.wypelnij(nowy, p);
            if (nowy) {
                // A new level must open with a blank number. Returning false here adds no row, so
                // the row count checked after the first click fails.
                if (!editor.numer()->text().isEmpty())
                    return false;
                editor.nazwa()->setText(QStringLiteral("Мастер %1").arg(opened));
                editor.opoznienie()->setValue(2000);  // beyond the range: 1000
                editor.adres()->setText(QStringLiteral("m%1@example").arg(opened));
                editor.numer()->setText(QStringLiteral("77"));  // never taken
            } else {
                // One step down from the stored 1000 gives the 999 read back from the database at
                // the end.
                editor.opoznienie()->stepBy(-1);
            }
            if (opened == 1)
                screenshot(editor, QStringLiteral("alarm_level_editor"));
            editor.odczytaj(p);
            return true;
        };
        list.show();
        list.NowyClick();
        QCOMPARE(list.siatka()->model()->rowCount(), 1);
        QCOMPARE(list.siatka()->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(list.siatka()->model()->index(0, 2).data().toString(), QStringLiteral("1000"));
        list.NowyClick();
        list.NowyClick();
        // A gap below: the next one still takes highest + 1.
        db::Query gap(dm_->IBTransactionSet, {QStringLiteral("delete from ALARM_LEVELS where LEVEL_NUMBER = 2")});
        // Levels 1, 2 and 3 become 1 and 3. The next number is 3 + 1 = 4; counting rows instead
        // would give 2 + 1 = 3, a duplicate.
        QVERIFY(dm_->WykonajZapis(gap));
        // The delete went straight to the database, past the list, so the list has to read its
        // rows again.
        list.odswiez();
        list.NowyClick();
        QStringList numbers;
        for (int r = 0; r < list.siatka()->model()->rowCount(); ++r)
            numbers << list.siatka()->model()->index(r, 0).data().toString();
        QCOMPARE(numbers, (QStringList{"1", "3", "4"}));
        // Edit the current row (the last one after the reread keeps its place).
        list.siatka()->setCurrentIndex(list.siatka()->model()->index(0, 0));
        // Return on the window opens the current row for editing. Row 0 is level 1, so the result
        // is read from the database under that number.
        QTest::keyClick(&list, Qt::Key_Return);
        TPoziom p;
        ev_->CzytajPoziom(1, p);
        QCOMPARE(p.LEVEL_TIME, 999);
        QCOMPARE(p.LEVEL_NAME, QStringLiteral("Мастер 1"));
        screenshot(list, QStringLiteral("alarm_levels"));
    }

    // A text that is not a whole number falls back to 10, so "2.5" is not cut to 2. A negative
    // number is kept as typed.
    void deviationTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("abc") << "abc" << 10;
        QTest::newRow("empty") << "" << 10;
        QTest::newRow("2.5") << "2.5" << 10;
        QTest::newRow("-3") << "-3" << -3;
    }
    void deviationTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        TForm2 w;
        UstawieniaAlarmuProcesu u;
        u.aktywny = true;
        // Times are fractions of a day, with 1440 minutes to the day: 1 h 30 min is 90 / 1440 =
        // 0.0625.
        u.czasTemp = (1 * 60 + 30) / 1440.0;
        u.czasWilg = 45 / 1440.0;
        w.wypelnij(u);
        QVERIFY(w.panel()->isVisibleTo(&w));
        w.roznicaTemp()->setText(text);
        w.roznicaWilg()->setText(text);
        const UstawieniaAlarmuProcesu back = w.odczytaj();
        QCOMPARE(back.roznicaTemp, expected);
        QCOMPARE(back.roznicaWilg, expected);
        QVERIFY(back.aktywny);
        QCOMPARE(w.czasTemp()->time(), QTime(1, 30));
        // Compared in whole minutes, so a tiny floating-point remainder from the conversion to a
        // time and back does not matter.
        QCOMPARE(qRound(back.czasWilg * 1440), 45);
        if (text == QLatin1String("7"))
            screenshot(w, QStringLiteral("process_alarm"));
    }

    void processAlarmStoredAsTexts()
    {
        // The stored texts must not follow the user's locale; with Russian as the default, TRUE
        // and 01:30:00 still have to come out in this fixed form.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        UstawieniaAlarmuProcesu u;
        u.aktywny = true;
        u.czasTemp = (1 * 60 + 30) / 1440.0;
        u.roznicaTemp = 4;
        u.czasWilg = 45 / 1440.0;
        u.roznicaWilg = 6;
        // Stands in for the settings table: saving writes through one callback and reading looks
        // up the same names through the other. Saving again replaces the value under the same key,
        // so TRUE becomes FALSE.
        QMap<QString, QString> rows;
        ZapiszAlarmProcesu([&](const QString& n, const QString& v) { rows[n] = v; }, u);
        QCOMPARE(rows.value("ALARM_PROCES_ACTIVE"), QStringLiteral("TRUE"));
        QCOMPARE(rows.value("ALARM_PROCES_TIME"), QStringLiteral("01:30:00"));
        QCOMPARE(rows.value("ALARM_PROCES_TIME_HUM"), QStringLiteral("00:45:00"));
        QCOMPARE(rows.value("ALARM_PROCES_HUM_DIFF"), QStringLiteral("6"));
        const UstawieniaAlarmuProcesu back = CzytajAlarmProcesu([&](const QString& n) { return rows.value(n); });
        QVERIFY(back.aktywny);
        QCOMPARE(qRound(back.czasTemp * 1440), 90);
        QCOMPARE(back.roznicaTemp, 4);
        u.aktywny = false;
        ZapiszAlarmProcesu([&](const QString& n, const QString& v) { rows[n] = v; }, u);
        QCOMPARE(rows.value("ALARM_PROCES_ACTIVE"), QStringLiteral("FALSE"));
        // The default locale applies to the whole process, so C is set again for whatever runs
        // next.
        QLocale::setDefault(QLocale::c());
    }
};

// Creates the QApplication that widgets need; a GUI-less main would not do here. The .moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAlarmWindows)
#include "tst_alarm_windows.moc"
