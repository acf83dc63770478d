// The dictionary windows and their editors over an embedded database, with the scripted
// prompt; the tables checked with isql-fb.

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "common/prompt/ScriptedPrompt.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/config/dictionaries/Tfeditident.h"
#include "vyx/config/dictionaries/TFGrupyIdent.h"
#include "vyx/config/dictionaries/TFNowyCzujnikN.h"
#include "vyx/config/dictionaries/Tfoperedit.h"
#include "vyx/config/dictionaries/TFGrupyOperatorow.h"
#include "vyx/config/dictionaries/Tfeditprog.h"
#include "vyx/config/dictionaries/TFGrupyProgramow.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/ProgramGroups.h"

using namespace vyx;

namespace {

// Does nothing unless VYX_SCREENSHOT_DIR is set, so an ordinary run writes no pictures. With it
// set, the window is saved in that folder as name plus .png.
void screenshot(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    w.show();
    // Pending show and layout events are handled first, so that the grabbed picture has the
    // window's laid-out state.
    QCoreApplication::processEvents();
    w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    w.hide();
}

}  // namespace

// The tests share one database and run in the order they are declared, so rows left by one are
// input to the next: numberNameEditorNumbersNewRows leaves operator groups 1 and 7, which
// numberNameEditorWritesOnlyChanges and operatorGroups need, and identifiers leaves kinds 3 and 4
// for identifierEditorNeedsKind. Moving a test, running one alone or changing its rows can break
// those after it.
class TestDictionaries : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed before the temporary directory holding the database
    // is removed.
    std::unique_ptr<Tdm1> dm_;
    ui::ScriptedPrompt prompt_;
    // Refers to prompt_ and is declared after it, so it goes first even when cleanupTestCase has
    // not reset it.
    std::unique_ptr<ui::ScopedPrompt> promptInUse_;

    // Runs statements through isql on the same database the windows use. Both the exit code and
    // the output text are checked, so a refused statement that shows only in the text also fails.
    void sql(const QString& statements)
    {
        const dbtest::ToolResult r = dbtest::isql(dm_->config().databaseName, statements);
        QVERIFY2(r.exitCode == 0 && !r.output.contains(QLatin1String("Statement failed")), qPrintable(r.output));
    }
    // The values of column R as isql-fb lists them.
    QStringList rows(const QString& select)
    {
        // In list mode isql prints each column on a line of its own, its name first. The select
        // must therefore name its single value R: a line "R    7|Siedem" gives "7|Siedem", and
        // headings and blank lines are dropped.
        const dbtest::ToolResult r = dbtest::isql(dm_->config().databaseName,
                                                  QStringLiteral("set list on; ") + select + QStringLiteral(";\n"));
        // One entry for each record, in the order of the select. Trimming removes the padding, so
        // blanks at the ends of a stored value cannot be checked this way.
        QStringList out;
        for (const QString& line : r.output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("R ")))
                out << line.mid(2).trimmed();
        return out;
    }
    // Texts of the messages and yes/no questions recorded since the last prompt_.clear(), oldest
    // first; last() is thus the newest one.
    QStringList ownTexts() const
    {
        QStringList t;
        for (const auto& c : prompt_.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::OwnMessage || c.kind == ui::ScriptedPrompt::Kind::OwnYesNo)
                t << c.text;
        return t;
    }
    // Row and column count from 0 in the order the grid's model has now, so the result follows
    // sorting. A cell that does not exist gives an empty text.
    static QString cell(const QTableView* grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }

private slots:
    // Creates the database and puts the scripted prompt in place before any window exists. The
    // trigger raises G_ZMIANY for each updated row of GRUPY_OPER, but not for inserts, which lets
    // a test tell a skipped update from one that writes the same values. The check constraint
    // gives the tests a name, ZLA, that the database itself refuses.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        promptInUse_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // An update counter and a refused name on the operator groups.
        sql(QStringLiteral("create generator G_ZMIANY;\nset term ^;\ncreate trigger T_ZMIANY for GRUPY_OPER before "
                           "update as declare variable x bigint; begin x = gen_id(G_ZMIANY, 1); end^\nset term ;^\n"
                           "alter table GRUPY_OPER add constraint CHK_GRUPY_OPER_TEST check (NAZWA <> 'ZLA');\n"));
    }
    void cleanupTestCase()
    {
        promptInUse_.reset();
        // This slot also runs after a failed initTestCase, when dm_ can still be null.
        if (dm_)
            dm_->DataModuleDestroy();
    }
    // Runs before each test and each data row, so a test sees only its own prompts.
    void init() { prompt_.clear(); }

    void numberNameEditorNumbersNewRows()
    {
        // The names are given in lower case here and in upper case in the next test; both must
        // find the table.
        const TabelaNrNazwa t = *tabelaNrNazwa(QStringLiteral("grupy_oper"), QStringLiteral("id_grupy"));
        {
            // The key -1 opens the editor for a new row, and the number it proposes is read-only.
            // On the empty table that is 1.
            TFNowyCzujnikN ed(*dm_, t, -1);
            QCOMPARE(ed.poleNumeru()->text(), QStringLiteral("1"));
            QVERIFY(ed.poleNumeru()->isReadOnly());
            QTest::keyClicks(ed.poleNazwy(), QStringLiteral("Zmiana A"));
            // The editor is never executed as a dialog; zapisz is called directly and the accepted
            // signal shows that it would have closed.
            QSignalSpy ok(&ed, &QDialog::accepted);
            ed.zapisz();
            QCOMPARE(ok.count(), 1);
        }
        sql(QStringLiteral("insert into GRUPY_OPER (ID_GRUPY, NAZWA) values (7, 'Siedem');\n"));
        TFNowyCzujnikN ed(*dm_, t, -1);
        // The proposal is the highest number plus one: with 1 and 7 stored it is 8, and the gap
        // from 2 to 6 is not filled. This editor is not saved, so the table keeps two rows.
        QCOMPARE(ed.poleNumeru()->text(), QStringLiteral("8"));
        QCOMPARE(rows(QStringLiteral("select ID_GRUPY || '|' || NAZWA as R from GRUPY_OPER order by 1")),
                 (QStringList{QStringLiteral("1|Zmiana A"), QStringLiteral("7|Siedem")}));
        // Only the fixed tables are served.
        QVERIFY(!tabelaNrNazwa(QStringLiteral("LOGGERS"), QStringLiteral("ID_LOGGER")));
        // A known table name followed by other text must give no value either; the whole name has
        // to match.
        QVERIFY(!tabelaNrNazwa(QStringLiteral("GRUPY_OPER; drop table X"), QStringLiteral("ID_GRUPY")));
    }

    void numberNameEditorWritesOnlyChanges()
    {
        const TabelaNrNazwa t = *tabelaNrNazwa(QStringLiteral("GRUPY_OPER"), QStringLiteral("ID_GRUPY"));
        {
            TFNowyCzujnikN ed(*dm_, t, 7);
            QCOMPARE(ed.poleNazwy()->text(), QStringLiteral("Siedem"));
            QVERIFY(!ed.zmieniony());
            QSignalSpy ok(&ed, &QDialog::accepted);
            // Saving without a change still accepts the dialog, but must send no update.
            ed.zapisz();
            QCOMPARE(ok.count(), 1);
        }
        // An increment of 0 reads the generator without moving it. The value 0 shows that the
        // trigger has not run, so the save above wrote nothing.
        QCOMPARE(rows(QStringLiteral("select gen_id(G_ZMIANY, 0) as R from rdb$database")), QStringList{"0"});
        {
            // Refused by the database: the editor stays open.
            TFNowyCzujnikN ed(*dm_, t, 7);
            // The field is emptied first because typing adds to the loaded text; "SiedemZLA" would
            // pass the constraint and the refusal would not be tested.
            ed.poleNazwy()->clear();
            QTest::keyClicks(ed.poleNazwy(), QStringLiteral("ZLA"));
            // finished is emitted for both accept and reject, so a count of 0 means that the
            // editor has not closed in either way.
            QSignalSpy konc(&ed, &QDialog::finished);
            ed.zapisz();
            QCOMPARE(konc.count(), 0);
            // Cancel after a change asks; No keeps it open, Yes closes.
            prompt_.answerOwnYesNo(ui::kOwnNo);
            ed.anuluj();
            QCOMPARE(konc.count(), 0);
            QCOMPARE(ownTexts().last(),
                     QStringLiteral("Хочешь ли выйти из режима редактирования без записи изменений?"));
            prompt_.answerOwnYesNo(ui::kOwnYes);
            ed.anuluj();
            QCOMPARE(konc.count(), 1);
        }
        QCOMPARE(rows(QStringLiteral("select NAZWA as R from GRUPY_OPER where ID_GRUPY = 7")), QStringList{"Siedem"});
        // The questions of the block above are still recorded and would fail the isEmpty check
        // below.
        prompt_.clear();
        {
            TFNowyCzujnikN ed(*dm_, t, 7);
            QSignalSpy konc(&ed, &QDialog::finished);
            // Nothing was edited, so cancelling closes at once and asks nothing.
            ed.anuluj();
            QCOMPARE(konc.count(), 1);
            QVERIFY(prompt_.calls().isEmpty());
        }
    }

    // Needs groups 1 and 7 from the tests before; group 7 stands in row 1 of the main grid. The
    // test deletes it at the end and leaves only group 1.
    void operatorGroups()
    {
        TFGrupyOperatorow okno(*dm_);
        okno.odswiez();
        okno.siatkaGlowna()->selectRow(1);  // group 7
        QCOMPARE(okno.biezacyKlucz(), 7);
        int zaproponowany = 0;
        // Stands in for the operator dialog. The window passes the proposed number in numer and
        // takes the values back by reference; true means accepted. tylkoOdczyt is false when
        // adding and true when editing an existing operator.
        okno.edytorOperatora = [&](int& numer, QString& nazwa, bool tylkoOdczyt) {
            zaproponowany = numer;
            if (!tylkoOdczyt)
                nazwa = QStringLiteral("Anna O'Neil");
            else
                nazwa = QStringLiteral("Anna Nowa");
            return true;
        };
        okno.dodajOperatora();
        QCOMPARE(zaproponowany, 1);
        // The second proposal is 2 because the first operator has been stored under 1.
        okno.dodajOperatora();
        QCOMPARE(zaproponowany, 2);
        // The apostrophe has to reach the table and come back unchanged.
        QCOMPARE(cell(okno.siatkaSzczegolow(), 0, 1), QStringLiteral("Anna O'Neil"));
        // An existing number: the message and no row.
        okno.edytorOperatora = [](int& numer, QString& nazwa, bool) {
            // Number 1 already belongs to an operator of group 7, so the accepted values must
            // still be refused.
            numer = 1;
            nazwa = QStringLiteral("Dubel");
            return true;
        };
        okno.dodajOperatora();
        QCOMPARE(ownTexts(), QStringList{QStringLiteral("Оператор с указанным номером уже записанный")});
        // Accepts only when tylkoOdczyt is set. Were an edit to open with the number writable, the
        // name would stay as it was and the row check below would fail.
        okno.edytorOperatora = [](int&, QString& nazwa, bool tylkoOdczyt) {
            nazwa = tylkoOdczyt ? QStringLiteral("Anna Nowa") : QString();
            return tylkoOdczyt;
        };
        okno.siatkaSzczegolow()->selectRow(0);
        okno.edytujOperatora();
        // The answer is queued before the call that asks, since usunOperatora waits for its reply
        // inside the call.
        prompt_.answerOwnYesNo(ui::kOwnYes);
        okno.siatkaSzczegolow()->selectRow(1);
        okno.usunOperatora();
        // Operator 1 has the edited name, operator 2 is deleted and the refused "Dubel" was never
        // stored.
        QCOMPARE(rows(QStringLiteral("select ID_OPERATOR || '|' || NAZWA as R from OPER_W_GR where ID_GRUPY = 7")),
                 QStringList{QStringLiteral("1|Anna Nowa")});
        // Deleting the group removes its operators first.
        okno.siatkaGlowna()->selectRow(1);
        prompt_.answerOwnYesNo(ui::kOwnYes);
        okno.usunGrupe();
        QCOMPARE(ownTexts().last(), QStringLiteral("Хочешь ли удалить выбранную группу?"));
        QCOMPARE(rows(QStringLiteral("select count(*) as R from OPER_W_GR where ID_GRUPY = 7")), QStringList{"0"});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from GRUPY_OPER where ID_GRUPY = 7")), QStringList{"0"});
        screenshot(okno, QStringLiteral("grupy_operatorow"));
    }

    // Each row gives the mode, the button to press and the result expected from
    // PokazGrupyOperatorow. By now GRUPY_OPER holds only group 1.
    void chooseOrClose_data()
    {
        QTest::addColumn<bool>("wybor");
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<int>("wynik");
        QTest::newRow("closed") << true << "BitBtnZamknij" << 0;
        QTest::newRow("chosen") << true << "BitBtnWybierz" << 1;
        QTest::newRow("viewing") << false << "BitBtnZamknij" << 0;
    }
    void chooseOrClose()
    {
        QFETCH(bool, wybor);
        QFETCH(QString, przycisk);
        QFETCH(int, wynik);
        // Starts as the opposite of the expected value, so the last comparison fails if the timer
        // never reached the window.
        bool widoczny = !wybor;
        // The window reads its lists on its worker before it shows (its events run
        // meanwhile): the click comes once it shows.
        QTimer klik;
        klik.setInterval(10);
        connect(&klik, &QTimer::timeout, this, [&] {
            // Until the window is up this is null or a widget of another type, and the cast gives
            // null; the timer then tries again 10 ms later.
            auto* okno = qobject_cast<DictionaryWindow*>(QApplication::activeModalWidget());
            if (!okno)
                return;
            // Stopped before the click, so that no later tick can press a button a second time.
            klik.stop();
            widoczny = okno->przycisk(QStringLiteral("BitBtnWybierz"))->isVisible();
            okno->przycisk(przycisk)->click();
        });
        // Must be started before the call below, which returns only once the window has been
        // closed by the click.
        klik.start();
        QCOMPARE(PokazGrupyOperatorow(*dm_, wybor), wynik);
        QCOMPARE(widoczny, wybor);
    }

    // Times are kept in minutes and shown as three digits of hours and two of minutes: 125 is 2 *
    // 60 + 5, shown as 002:05, and 630 is 10 * 60 + 30, shown as 010:30.
    void programDialogTimes_data()
    {
        QTest::addColumn<int>("minuty");
        QTest::addColumn<QString>("pole");
        QTest::newRow("0") << 0 << "000:00";
        QTest::newRow("125") << 125 << "002:05";
        QTest::newRow("630") << 630 << "010:30";
    }
    void programDialogTimes()
    {
        QFETCH(int, minuty);
        QFETCH(QString, pole);
        Tfeditprog ed(1, QString(), minuty, 0, true);
        QCOMPARE(ed.poleCzasu()->displayText(), pole);
        QVERIFY(ed.poleNumeru()->isReadOnly());
        // The way back: the same text put in the field must give the minutes it came from.
        Tfeditprog nowy(1, QString(), 0, 0, false);
        nowy.poleCzasu()->setText(pole);
        QCOMPARE(nowy.minuty(), std::optional<int>(minuty));
        // The grid's form differs from the dialog's: the hours are not padded, so 90 is 1:30 and
        // not 001:30.
        QCOMPARE(GrupyProgramow::czasDoSiatki(90), QStringLiteral("1:30"));
    }
    void programDialogRefusesBlankTime()
    {
        Tfeditprog ed(1, QString(), 0, 0, false);
        // Fills only part of the hours and none of the minutes, so there is no complete time to
        // save. zapisz must show one message and leave the dialog open for a correction.
        ed.poleCzasu()->setText(QStringLiteral("01"));
        QSignalSpy ok(&ed, &QDialog::accepted);
        ed.zapisz();
        QCOMPARE(ok.count(), 0);
        QCOMPARE(ownTexts().size(), 1);
        ed.poleCzasu()->setText(QStringLiteral("001:15"));
        ed.zapisz();
        QCOMPARE(ok.count(), 1);
    }

    // Programs 1, 2 and 5 leave a gap in the numbers, and their names B, A, C run against them, so
    // the first row of the grid tells which order is in force.
    void programGroups()
    {
        sql(QStringLiteral("insert into GRUPY_PROGRAMOW (ID_GRUPY, NAZWA) values (3, 'Wędliny');\n"
                           "insert into PROG_W_GR (ID_GRUPY, ID_PROGRAMU, NAZWA, SZAC_CZAS, ODCHYLKA) values (3, 1, "
                           "'B', 90, 5);\n"
                           "insert into PROG_W_GR (ID_GRUPY, ID_PROGRAMU, NAZWA, SZAC_CZAS, ODCHYLKA) values (3, 2, "
                           "'A', 10, 0);\n"
                           "insert into PROG_W_GR (ID_GRUPY, ID_PROGRAMU, NAZWA, SZAC_CZAS, ODCHYLKA) values (3, 5, "
                           "'C', 0, 0);\n"));
        TFGrupyProgramow okno(*dm_);
        okno.odswiez();
        QCOMPARE(okno.biezacyKlucz(), 3);
        QCOMPARE(cell(okno.siatkaSzczegolow(), 0, 2), QStringLiteral("1:30"));
        int zaproponowany = 0;
        // Stands in for the program dialog: it notes the proposed number, keeps it and fills in
        // the rest. The time is passed in minutes.
        okno.edytorProgramu = [&](int& numer, QString& nazwa, int& minuty, int& odchylka, bool) {
            zaproponowany = numer;
            nazwa = QStringLiteral("Szynka");
            minuty = 630;
            odchylka = 15;
            return true;
        };
        okno.dodajProgram();
        // Again the highest number plus one, 5 + 1, although 3 and 4 are free.
        QCOMPARE(zaproponowany, 6);
        // Returns number 2, which group 3 already has. The rows read back below must still show
        // program 2 as A with 10 minutes.
        okno.edytorProgramu = [](int& numer, QString& nazwa, int&, int&, bool) {
            numer = 2;
            nazwa = QStringLiteral("Dubel");
            return true;
        };
        okno.dodajProgram();
        QCOMPARE(ownTexts(), QStringList{QStringLiteral("Программа с указанным номером уже записанная")});
        QCOMPARE(rows(QStringLiteral("select ID_PROGRAMU || '|' || NAZWA || '|' || SZAC_CZAS || '|' || ODCHYLKA as R "
                                     "from PROG_W_GR where ID_GRUPY = 3 order by ID_PROGRAMU")),
                 (QStringList{"1|B|90|5", "2|A|10|0", "5|C|0|0", "6|Szynka|630|15"}));
        // The title of the name column orders by name.
        okno.sortujProgramy(1);
        QCOMPARE(cell(okno.siatkaSzczegolow(), 0, 1), QStringLiteral("A"));
        // Column 0 is the number, so program 1, named B, comes first again.
        okno.sortujProgramy(0);
        QCOMPARE(cell(okno.siatkaSzczegolow(), 0, 1), QStringLiteral("B"));
        QString drukowane;
        // Takes the place of the printer and receives the query to be printed. It must hold the
        // programs of the group: 1, 2, 5 and the added 6.
        okno.drukarka = [&](const db::Query& q) { drukowane = QString::number(q.recordCount()); };
        okno.drukuj();
        QCOMPARE(drukowane, QStringLiteral("4"));
        screenshot(okno, QStringLiteral("grupy_programow"));
        prompt_.answerOwnYesNo(ui::kOwnYes);
        okno.usunGrupe();
        // Deleting the group must take its four programs with it and leave no rows behind in
        // PROG_W_GR.
        QCOMPARE(rows(QStringLiteral("select count(*) as R from PROG_W_GR where ID_GRUPY = 3")), QStringList{"0"});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from GRUPY_PROGRAMOW")), QStringList{"0"});
    }

    void productProgramDialog_data()
    {
        QTest::addColumn<bool>("edytowalny");
        QTest::newRow("editable") << true;
        QTest::newRow("fixed") << false;
    }
    void productProgramDialog()
    {
        QFETCH(bool, edytowalny);
        TProgramUstawienia p{4, QStringLiteral("Kiełbasa")};
        TFormProgramEdit ed(edytowalny, p);
        // The flag governs only the number field; the type list has a single entry and stays
        // disabled in both cases.
        QCOMPARE(ed.poleNumeru()->isEnabled(), edytowalny);
        QCOMPARE(ed.listaTypow()->count(), 1);
        QCOMPARE(ed.listaTypow()->itemText(0), QStringLiteral("TKS 026"));
        QVERIFY(!ed.listaTypow()->isEnabled());
        // Setting a value from code works on a disabled field too, so the result is the same for
        // both data rows.
        ed.poleNumeru()->setValue(7);
        ed.poleNazwy()->setText(QStringLiteral("Boczek"));
        QCOMPARE(ed.program(), (TProgramUstawienia{7, QStringLiteral("Boczek")}));
    }

    // Starts with no identifier groups and three kinds, 3, 4 and 9. Kinds 3 and 4 get used and
    // stay in the table for the next test; 9 stays unused so that it can be deleted.
    void identifiers()
    {
        sql(QStringLiteral("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (3, 'Partia');\n"
                           "insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (4, 'Produkt');\n"
                           "insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (9, 'Wolny');\n"));
        {
            // A new group without kinds stores -1 in the twelve kind columns.
            TForm9 ed(*dm_, -1, GrupyIdent::kBezRodzajow);
            QCOMPARE(ed.poleNumeru()->text(), QStringLiteral("1"));
            QCOMPARE(ed.lista(0)->count(), 3);
            ed.poleNazwy()->setText(QStringLiteral("Linia"));
            QSignalSpy ok(&ed, &QDialog::accepted);
            ed.zapisz();
            QCOMPARE(ok.count(), 1);
        }
        // Samples the first, sixth and twelfth kind columns, joined without a separator: three
        // times -1 gives "-1-1-1".
        QCOMPARE(rows(QStringLiteral("select ID_NAGLOWEK1 || ID_NAGLOWEK6 || ID_NAGLOWEK12 as R from "
                                     "GRUPY_IDENTYFIKATOROW where ID_GRUPY = 1")),
                 QStringList{"-1-1-1"});
        TFGrupyIdent okno(*dm_);
        okno.odswiez();
        QCOMPARE(okno.biezacyKlucz(), 1);
        // A quote, a semicolon and a comment mark, which would break a statement built by pasting
        // the text in; it must be stored, found, edited and printed as plain data.
        const QString trudny = QStringLiteral("AB'C; --");
        int rodzaj = 3;
        QString nazwa = QStringLiteral("Pierwszy");
        // Captures rodzaj and nazwa by reference, so changing those variables between calls
        // changes what the next dialog returns. The identifier is filled in only when adding.
        okno.edytorIdentyfikatora = [&](int& r, QString& i, QString& n, bool tylkoOdczyt) {
            if (!tylkoOdczyt)
                i = trudny;
            r = rodzaj;
            n = nazwa;
            return true;
        };
        okno.dodajIdentyfikator();
        // The same identifier with the same kind is refused. With kind 4 it is accepted further
        // down, so the key within a group is the pair of both.
        okno.dodajIdentyfikator();
        QCOMPARE(ownTexts(), QStringList{QStringLiteral("Указанный идентификатор уже записанный")});
        rodzaj = 4;
        okno.dodajIdentyfikator();
        QCOMPARE(okno.siatkaSzczegolow()->tabela()->rowCount(), 2);
        QCOMPARE(cell(okno.siatkaSzczegolow(), 0, 0), trudny);
        // The detail grid shows the name of the kind, Partia, where the table stores its number 3.
        QCOMPARE(cell(okno.siatkaSzczegolow(), 0, 1), QStringLiteral("Partia"));
        nazwa = QStringLiteral("Nowa nazwa");
        okno.siatkaSzczegolow()->selectRow(0);
        // The callback now returns kind 4 for the row of kind 3. The rows below show that only the
        // name is written: kind 3 keeps its number and the row of kind 4 is untouched.
        okno.edytujIdentyfikator();
        QCOMPARE(rows(QStringLiteral("select IDENTYFIKATOR || '|' || ID_NAGLOWEK || '|' || NAZWA as R from IDENT_W_GR2 "
                                     "order by ID_NAGLOWEK")),
                 (QStringList{trudny + "|3|Nowa nazwa", trudny + "|4|Pierwszy"}));
        // A used kind stays, with a message; an unused one goes without a question.
        {
            TFRodzajeIdent rodzaje(*dm_);
            rodzaje.odswiez();
            rodzaje.siatkaGlowna()->selectRow(0);
            QCOMPARE(rodzaje.biezacyKlucz(), 3);
            // Drops the duplicate message recorded above, so that the counts below start from
            // zero.
            prompt_.clear();
            rodzaje.usun();
            QCOMPARE(ownTexts().size(), 1);
            rodzaje.siatkaGlowna()->selectRow(2);
            QCOMPARE(rodzaje.biezacyKlucz(), 9);
            rodzaje.usun();
            // Still one message, the one for kind 3; deleting kind 9 added none.
            QCOMPARE(ownTexts().size(), 1);
            QCOMPARE(rows(QStringLiteral("select ID_NAGLOWEK as R from IDENT_NAGLOWKI order by 1")),
                     (QStringList{"3", "4"}));
            screenshot(rodzaje, QStringLiteral("rodzaje_identyfikatorow"));
        }
        sql(QStringLiteral("update GRUPY_IDENTYFIKATOROW set ID_NAGLOWEK2 = 4 where ID_GRUPY = 1;\n"));
        // Kind 4 is now used both by an identifier in IDENT_W_GR2 and by a kind column of group 1;
        // a single value is returned for the two uses.
        QCOMPARE(GrupyIdent::uzycieRodzaju(*dm_, 4), GrupyIdent::UzycieRodzaju::IdentyfikatoryGrup);
        okno.siatkaSzczegolow()->selectRow(0);
        prompt_.answerOwnYesNo(ui::kOwnYes);
        okno.usunIdentyfikator();
        // Both rows had the same identifier, so deleting one must match on the kind as well; only
        // the row of kind 4 remains.
        QCOMPARE(rows(QStringLiteral("select ID_NAGLOWEK as R from IDENT_W_GR2")), QStringList{"4"});
        QString drukowane;
        okno.drukarka = [&](const db::Query& q) { drukowane = q.field(QStringLiteral("IDENTYFIKATOR")).toString(); };
        okno.drukuj();
        QCOMPARE(drukowane, trudny);
        screenshot(okno, QStringLiteral("grupy_identyfikatorow"));
        prompt_.answerOwnYesNo(ui::kOwnYes);
        okno.usunGrupe();
        QCOMPARE(rows(QStringLiteral("select count(*) as R from IDENT_W_GR2")), QStringList{"0"});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from GRUPY_IDENTYFIKATOROW")), QStringList{"0"});
        // Kind 4 itself still exists, but the group and its identifiers are gone, so no use of it
        // is left.
        QCOMPARE(GrupyIdent::uzycieRodzaju(*dm_, 4), GrupyIdent::UzycieRodzaju::Brak);
    }

    // Relies on kinds 3 and 4 left by identifiers. A kind of -1 means that none is chosen, and
    // saving is refused with a message until one is.
    void identifierEditorNeedsKind()
    {
        Tfeditident ed(*dm_, -1, QStringLiteral("X1"), QString(), false);
        QCOMPARE(ed.rodzaj(), -1);
        QSignalSpy ok(&ed, &QDialog::accepted);
        ed.zapisz();
        QCOMPARE(ok.count(), 0);
        QCOMPARE(ownTexts(), QStringList{QStringLiteral("Укажите, пожалуйста вид идентификатора")});
        // Looked up by the kind's number held as item data, not by its position in the list, which
        // depends on the kinds stored.
        ed.listaRodzajow()->setCurrentIndex(ed.listaRodzajow()->findData(4));
        ed.zapisz();
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ed.rodzaj(), 4);
        // With the last argument true, neither the identifier nor the kind can be changed, but the
        // kind is still selected and returned.
        Tfeditident tylko(*dm_, 3, QStringLiteral("X1"), QStringLiteral("N"), true);
        QVERIFY(tylko.poleIdentyfikatora()->isReadOnly());
        QVERIFY(!tylko.listaRodzajow()->isEnabled());
        QCOMPARE(tylko.rodzaj(), 3);
    }

    void operatorEditor()
    {
        Tfoperedit ed(5, QStringLiteral("Jan"), true);
        QVERIFY(ed.poleNumeru()->isReadOnly());
        QCOMPARE(ed.poleNazwy()->maxLength(), 100);
    }
};

// Supplies main with a QApplication, which the widgets need. The class is defined in this source
// file, so its moc output has to be included after it.
QTEST_MAIN(TestDictionaries)
#include "tst_dictionaries.moc"
