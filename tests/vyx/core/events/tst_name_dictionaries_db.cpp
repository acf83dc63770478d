/*
 * Drives the writers of the program, operator, identifier and step names and the Qvex 700 program
 * store, then compares the tables with what isql-fb reports. A case takes a fresh controller key,
 * puts in the rows that exist beforehand, calls one writer and compares the complete listing, so
 * extra or lost rows show as well. Triggers created in initTestCase make the database itself
 * refuse certain writes, which separates failures during a write from texts refused before it. The
 * cases share one database and stay apart through their controller keys, which also serve as group
 * keys.
 */
#include <QtEndian>
#include <QtTest>

#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"

#include "vyx/core/catalog/ProgramQvex700Image.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/ProgramQvex700Store.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/events/Tdm1NazwyZapis.h"

using namespace vyx;

// The writers of the name dictionaries, the group copies, the program identifiers and the
// stored Qvex 700 programs on an embedded database brought to the current schema, checked
// with isql-fb. Test triggers refuse every name "FAIL" (and deleting a step name "FAIL").
class TestNameDictionaries : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after the folder and before the writer, so on destruction the writer goes first,
    // then the database, then the folder with its file.
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<Tdm1NazwyZapis> zapis_;
    int nextController_ = 1000;

    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }
    // A controller key no other case uses.
    int freshController() { return ++nextController_; }

    // Values are bound by position, so the list must follow the order in which the parameters
    // appear in the statement. A failure is recorded against the running case but ends only this
    // helper.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        q.setParams(values);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // The rows of a select as isql-fb lists them ("COLUMN value", one line per column).
    QStringList isql(const QString& select)
    {
        // isql-fb reads through a connection of its own and so sees only committed rows. A match
        // therefore also proves that the writer committed its transaction.
        const dbtest::ToolResult res = dbtest::isql(dbPath(), QStringLiteral("set list on;\n") + select + ";\n");
        // The failure is returned as a line of the listing, so the caller's QCOMPARE fails and
        // prints the tool's output.
        if (res.exitCode != 0)
            return {QStringLiteral("isql failed: ") + res.output};
        // List mode pads the column names; simplified() reduces the padding to one blank. It also
        // trims the end, so an empty value leaves just the column name.
        QStringList lines;
        for (const QString& line : res.output.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        return lines;
    }
    void isqlWrite(const QString& statements)
    {
        const dbtest::ToolResult res = dbtest::isql(dbPath(), statements + QStringLiteral("\ncommit;\n"));
        // Both are checked, because the tool can go on after a failed statement and the exit code
        // alone would not show it.
        QVERIFY2(res.exitCode == 0 && !res.output.contains(QLatin1String("Statement failed")), qPrintable(res.output));
    }
    static QString programsSql(int controller)
    {
        // The ORDER BY is needed because the rows are compared as one flat list of lines. A column
        // that is NULL is listed as <null>, which keeps it apart from 0.
        return QStringLiteral("select NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, ID_PROCES from "
                              "NAZWY_PROGRAMOW where ID_LOGGER = %1 order by NR_PROGRAMU")
            .arg(controller);
    }
    static QString operatorsSql(int controller)
    {
        return QStringLiteral("select ID_OPERATOR, NAZWA from OPERATORZY where ID_STEROWNIKA = %1 "
                              "order by ID_OPERATOR")
            .arg(controller);
    }
    static QString identifiersSql(int controller)
    {
        return QStringLiteral("select IDENTYFIKATOR, ID_RODZAJ, NAZWA from IDENTYFIKATORY2 where ID_LOGGER = "
                              "%1 order by IDENTYFIKATOR, ID_RODZAJ")
            .arg(controller);
    }
    QStringList programs(int controller) { return isql(programsSql(controller)); }
    QStringList operators(int controller) { return isql(operatorsSql(controller)); }
    QStringList identifiers(int controller) { return isql(identifiersSql(controller)); }
    // The controller's three dictionaries in that order, read by one run of isql-fb.
    QStringList dictionaries(int controller)
    {
        // The selects are joined with semicolons, and isql() adds the last one. A dictionary
        // without rows adds no lines, so three empty ones give an empty list.
        return isql(QStringList{programsSql(controller), operatorsSql(controller), identifiersSql(controller)}.join(
            QStringLiteral(";\n")));
    }

    static TProgramQvex700 sampleProgram(const QString& name, int number)
    {
        TProgramQvex700 p;
        p.nazwa = name;
        // The program holds a zero-based index: number 5 is stored as 4.
        p.nr_prog = number - 1;
        for (int k = 0; k < TProgramQvex700::kLiczbaKrokow; ++k) {
            TKrokQvex700& s = p.kroki[size_t(k)];
            // Neighbouring fields differ by 37 and neighbouring steps by 100, so a shifted or
            // swapped field is noticed. Negative values occur as well: step 0, field 3 gives 100 -
            // 111 = -11.
            for (int f = 1; f <= TKrokQvex700::kLiczbaPol; ++f)
                s.ustawPole(f, (k + 1) * 100 - f * 37);
            // The bytes pass 127 from step 1 on (8 + 0 + 120 = 128), which would expose a signed
            // read. The cast keeps the low eight bits, so the sum may run past 255.
            for (int r = 0; r < TKrokQvex700::kLiczbaRezerw; ++r)
                s.rezerwa[size_t(r)] = quint8(k * 8 + r + 120);
        }
        return p;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        zapis_ = std::make_unique<Tdm1NazwyZapis>(*dm_);
        // The exception must exist before the triggers, whose bodies refer to it.
        exec("create exception E_TEST_REFUSAL 'refused by a test trigger'");
        // The triggers also fire for a case's own inserts, so FAIL cannot be put into these tables
        // beforehand. The group tables are not guarded; there a member named FAIL can be stored
        // and fails only when it is copied.
        const QStringList guarded{"NAZWY_PROGRAMOW.NAZWA_PROG", "OPERATORZY.NAZWA", "IDENTYFIKATORY2.NAZWA",
                                  "IDENTY_PROG.CAPTION_PROGRAM"};
        for (const QString& g : guarded) {
            const QString table = g.section('.', 0, 0), column = g.section('.', 1, 1);
            exec(QStringLiteral("create trigger T_%1_FAIL for %1 active before insert or update as begin "
                                "if (new.%2 = 'FAIL') then exception E_TEST_REFUSAL; end")
                     .arg(table, column));
        }
        // Only the delete is guarded, so a step name FAIL can be inserted first and then resist
        // deletion. A delete trigger has only the old row to look at.
        exec("create trigger T_NAZWY_KROKOW_FAIL for NAZWY_KROKOW active before delete as begin "
             "if (old.NAZWA_PROG = 'FAIL') then exception E_TEST_REFUSAL; end");
    }

    // --- single names ------------------------------------------------------------------

    void programNameSimple_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("rows");
        const QStringList old{"NR_PROGRAMU 5", "NAZWA_PROG stara", "SZAC_CZAS 30", "ODCHYLKA 4", "ID_PROCES 0"};
        QTest::newRow("update keeps time and deviation")
            << true << "L'Aquila" << true
            << QStringList{"NR_PROGRAMU 5", "NAZWA_PROG L'Aquila", "SZAC_CZAS 30", "ODCHYLKA 4", "ID_PROCES 0"};
        // This writer takes no time or deviation: an insert leaves both NULL, an update leaves the
        // existing values alone. ID_PROCES 0 marks the name as global.
        QTest::newRow("insert as a global name")
            << false << "Колбаса" << true
            << QStringList{"NR_PROGRAMU 5", "NAZWA_PROG Колбаса", "SZAC_CZAS <null>", "ODCHYLKA <null>", "ID_PROCES 0"};
        QTest::newRow("update failed by a trigger") << true << "FAIL" << false << old;
        QTest::newRow("insert failed by a trigger") << false << "FAIL" << false << QStringList{};
    }
    void programNameSimple()
    {
        QFETCH(bool, exists);
        QFETCH(QString, name);
        QFETCH(bool, stored);
        QFETCH(QStringList, rows);
        const int c = freshController();
        if (exists)
            exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, ID_PROCES) "
                 "values (:A, 5, 'stara', 30, 4, 0)",
                 {c});
        QString error;
        // exists is passed on to the writer, which updates or inserts accordingly, so it must
        // agree with the row prepared above.
        QCOMPARE(zapis_->ZapiszNazweProgramuProsta(c, 5, name, exists, &error), stored);
        // The error text is filled exactly when the write fails.
        QCOMPARE(error.isEmpty(), stored);
        QCOMPARE(programs(c), rows);
        // Reads the name back on the main module's own connection too, not only through isql-fb.
        if (stored)
            QCOMPARE(Tdm1Nazwy(*dm_).NazwaProgramuKrotko(c, 5), name);
    }

    void programName_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("rows");
        const QStringList old{"NR_PROGRAMU 8", "NAZWA_PROG stara", "SZAC_CZAS 30", "ODCHYLKA 4", "ID_PROCES 0"};
        QTest::newRow("update ignores the process key")
            << true << "Ветчина" << true
            << QStringList{"NR_PROGRAMU 8", "NAZWA_PROG Ветчина", "SZAC_CZAS 95", "ODCHYLKA 12", "ID_PROCES 0"};
        QTest::newRow("insert stores the process key")
            << false << "L'Aquila" << true
            << QStringList{"NR_PROGRAMU 8", "NAZWA_PROG L'Aquila", "SZAC_CZAS 95", "ODCHYLKA 12", "ID_PROCES 77"};
        QTest::newRow("update failed by a trigger") << true << "FAIL" << false << old;
        QTest::newRow("insert failed by a trigger") << false << "FAIL" << false << QStringList{};
    }
    void programName()
    {
        QFETCH(bool, exists);
        QFETCH(QString, name);
        QFETCH(bool, stored);
        QFETCH(QStringList, rows);
        const int c = freshController();
        if (exists)
            exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, ID_PROCES) "
                 "values (:A, 8, 'stara', 30, 4, 0)",
                 {c});
        // 77 is the process key, 95 the time and 12 the deviation. The update writes name, time
        // and deviation but leaves ID_PROCES at 0; only the insert stores 77.
        QCOMPARE(zapis_->ZapiszNazweProgramu(c, 8, 77, name, 95, 12, exists), stored);
        QCOMPARE(programs(c), rows);
    }

    void operatorName_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("update") << true << "O'Brien" << true << QStringList{"ID_OPERATOR 3", "NAZWA O'Brien"};
        QTest::newRow("insert") << false << "Иванов" << true << QStringList{"ID_OPERATOR 3", "NAZWA Иванов"};
        QTest::newRow("update failed by a trigger")
            << true << "FAIL" << false << QStringList{"ID_OPERATOR 3", "NAZWA Stary"};
        QTest::newRow("insert failed by a trigger") << false << "FAIL" << false << QStringList{};
    }
    void operatorName()
    {
        QFETCH(bool, exists);
        QFETCH(QString, name);
        QFETCH(bool, stored);
        QFETCH(QStringList, rows);
        const int c = freshController();
        if (exists)
            exec("insert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values (:A, 3, 'Stary')", {c});
        // The trigger rows show that a failed update keeps the old name and a failed insert leaves
        // no row.
        QCOMPARE(zapis_->ZapiszNazweOperatora(c, 3, name, exists), stored);
        QCOMPARE(operators(c), rows);
        if (stored)
            QCOMPARE(Tdm1Nazwy(*dm_).NazwaOperatora(c, 3), name);
    }

    void identifierName_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("rows");
        // The controller also has the same identifier under kind 2: never touched.
        const QString other = QStringLiteral("IDENTYFIKATOR K'01|ID_RODZAJ 2|NAZWA inny");
        QTest::newRow("update") << true << "L'Aquila" << true
                                << (QStringList{"IDENTYFIKATOR K'01", "ID_RODZAJ 1", "NAZWA L'Aquila"}
                                    + other.split('|'));
        QTest::newRow("insert") << false << "Говядина" << true
                                << (QStringList{"IDENTYFIKATOR K'01", "ID_RODZAJ 1", "NAZWA Говядина"}
                                    + other.split('|'));
        QTest::newRow("update failed by a trigger")
            << true << "FAIL" << false
            << (QStringList{"IDENTYFIKATOR K'01", "ID_RODZAJ 1", "NAZWA stary"} + other.split('|'));
        QTest::newRow("insert failed by a trigger") << false << "FAIL" << false << other.split('|');
    }
    void identifierName()
    {
        QFETCH(bool, exists);
        QFETCH(QString, name);
        QFETCH(bool, stored);
        QFETCH(QStringList, rows);
        const int c = freshController();
        // In SQL text the apostrophe has to be doubled; the same identifier goes to the writer
        // below as K'01, unescaped.
        exec("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) values (:A, 'K''01', 2, 'inny')",
             {c});
        if (exists)
            exec("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) "
                 "values (:A, 'K''01', 1, 'stary')",
                 {c});
        // The kind is part of the key: the call names kind 1, so the kind 2 row with the same
        // identifier must come out unchanged in each run.
        QCOMPARE(zapis_->ZapiszIdentyfikator(c, 1, "K'01", name, exists), stored);
        QCOMPARE(identifiers(c), rows);
    }

    // Texts a column cannot hold unchanged are refused before anything is written.
    void unstorableNamesAreRefused_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("name");
        QTest::newRow("program name too long") << 0 << QString(101, u'x');
        // A character outside the BMP takes two UTF-16 units. This name is short, so it is refused
        // for its content and not for its length.
        QTest::newRow("program name outside the BMP") << 1 << QStringLiteral("Ser \U0001F9C0");
        QTest::newRow("operator name too long") << 2 << QString(101, u'ы');
        QTest::newRow("identifier too long") << 3 << QString(31, u'1');
        QTest::newRow("identifier name outside the BMP") << 4 << QStringLiteral("\U0001F356");
    }
    void unstorableNamesAreRefused()
    {
        QFETCH(int, writer);
        QFETCH(QString, name);
        const int c = freshController();
        QString error;
        // Starts as true so that a writer number without a case below fails the test.
        bool ok = true;
        switch (writer) {
        case 0:
            ok = zapis_->ZapiszNazweProgramuProsta(c, 1, name, false, &error);
            break;
        case 1:
            ok = zapis_->ZapiszNazweProgramu(c, 1, 0, name, 1, 1, false, &error);
            break;
        case 2:
            ok = zapis_->ZapiszNazweOperatora(c, 1, name, false, &error);
            break;
        // Here the identifier itself is the bad text and the name is valid; case 4 turns this
        // round.
        case 3:
            ok = zapis_->ZapiszIdentyfikator(c, 1, name, "n", false, &error);
            break;
        case 4:
            ok = zapis_->ZapiszIdentyfikator(c, 1, "A", name, false, &error);
            break;
        }
        QVERIFY(!ok);
        // This opening belongs to refusals made before the write; groupCopyRollsBackWhole relies
        // on it to tell them from database errors.
        QVERIFY2(error.startsWith(QStringLiteral("Данные не сохранены.")), qPrintable(error));
        QCOMPARE(dictionaries(c), QStringList{});
    }

    // --- step names --------------------------------------------------------------------

    void deleteStepNames_data()
    {
        QTest::addColumn<QString>("globalName");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("global names of the number go") << "Сушка" << true;
        QTest::newRow("a failing delete keeps everything") << "FAIL" << false;
    }
    void deleteStepNames()
    {
        QFETCH(QString, globalName);
        QFETCH(bool, deleted);
        // The keys are handed out in rising order, so c sorts before other. The expected list
        // below depends on that.
        const int c = freshController(), other = freshController();
        const QString insert = QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, ID_PROCES, ID_DATA, "
                                              "NAZWA_PROG) values (:A, :B, :C, :D, :E)");
        exec(insert, {c, 3, 0, 0, globalName});
        // The same step number, but recorded in process 55: deleting the global names must not
        // take it along.
        exec(insert, {c, 3, 55, 10, "w procesie"});
        exec(insert, {c, 4, 0, 0, "czwarty"});
        exec(insert, {other, 3, 0, 0, "inny sterownik"});
        // Only rows with this controller, this number and ID_PROCES 0 may go. The other three
        // differ from that in one respect each: process, number or controller.
        QCOMPARE(zapis_->UsunNazwyKrokow(c, 3), deleted);
        const QString list = QStringLiteral("select ID_LOGGER, NR_PROGRAMU, ID_PROCES from NAZWY_KROKOW where "
                                            "ID_LOGGER in (%1, %2) order by ID_LOGGER, NR_PROGRAMU, ID_PROCES")
                                 .arg(c)
                                 .arg(other);
        QStringList expected;
        // Adds the three lines of one row. The calls must follow the ORDER BY of the select:
        // controller, number, process.
        auto row = [&](int l, int n, int p) {
            expected << QStringLiteral("ID_LOGGER %1").arg(l) << QStringLiteral("NR_PROGRAMU %1").arg(n)
                     << QStringLiteral("ID_PROCES %1").arg(p);
        };
        // The global row is expected only when its deletion was refused; it then sorts first, as
        // process 0 comes before 55.
        if (!deleted)
            row(c, 3, 0);
        row(c, 3, 55);
        row(c, 4, 0);
        row(other, 3, 0);
        QCOMPARE(isql(list), expected);
    }

    // --- group copies --------------------------------------------------------------------

    void operatorGroup_data()
    {
        QTest::addColumn<QStringList>("had");  // "number=name" the controller had
        QTest::addColumn<QStringList>("after");
        QTest::newRow("controller without operators")
            << QStringList{} << QStringList{"ID_OPERATOR 1", "NAZWA Anna",    "ID_OPERATOR 2",
                                            "NAZWA Борис",   "ID_OPERATOR 3", "NAZWA O'Neil"};
        QTest::newRow("operators the controller had keep their names")
            << QStringList{"2=Vera", "9=Zoe"}
            << QStringList{"ID_OPERATOR 1", "NAZWA Anna",   "ID_OPERATOR 2", "NAZWA Vera",
                           "ID_OPERATOR 3", "NAZWA O'Neil", "ID_OPERATOR 9", "NAZWA Zoe"};
    }
    void operatorGroup()
    {
        QFETCH(QStringList, had);
        QFETCH(QStringList, after);
        // The group can reuse the controller's number because groups and controllers are kept in
        // different tables.
        const int c = freshController(), group = c;
        // Splits "2=Vera" at the equals sign into number 2 and name Vera.
        for (const QString& h : had)
            exec("insert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values (:A, :B, :C)",
                 {c, h.section('=', 0, 0).toInt(), h.section('=', 1)});
        const QString member
            = QStringLiteral("insert into OPER_W_GR (ID_GRUPY, ID_OPERATOR, NAZWA) values (:A, :B, :C)");
        // Members are put in out of order; the listing sorts by number, so the order of copying
        // does not matter.
        exec(member, {group, 3, "O'Neil"});
        exec(member, {group, 1, "Anna"});
        exec(member, {group, 2, "Борис"});
        // The copy only adds operators the controller lacks: 1 and 3 are inserted, 2 stays Vera
        // although the group says Борис, and 9, which the group does not have, stays too.
        QVERIFY(zapis_->WyslijGrupeOperatorow(c, group));
        QCOMPARE(operators(c), after);
        // Sent again (a member renamed meanwhile): nothing changes.
        exec("update OPER_W_GR set NAZWA = 'Renamed' where ID_GRUPY = :A", {group});
        // After the first copy the controller has all the members, so a second one finds nothing
        // to add and the new names in the group do not reach it.
        QVERIFY(zapis_->WyslijGrupeOperatorow(c, group));
        QCOMPARE(operators(c), after);
    }

    void programGroup_data()
    {
        QTest::addColumn<bool>("hadProgram2");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("names inserted without time and deviation")
            << false << QStringList{"NR_PROGRAMU 1",   "NAZWA_PROG Ser", "SZAC_CZAS <null>",    "ODCHYLKA <null>",
                                    "ID_PROCES 0",     "NR_PROGRAMU 2",  "NAZWA_PROG Kiełbasa", "SZAC_CZAS <null>",
                                    "ODCHYLKA <null>", "ID_PROCES 0"};
        QTest::newRow("a name of the same number overwritten, time and deviation kept")
            << true << QStringList{"NR_PROGRAMU 1", "NAZWA_PROG Ser", "SZAC_CZAS <null>",    "ODCHYLKA <null>",
                                   "ID_PROCES 0",   "NR_PROGRAMU 2",  "NAZWA_PROG Kiełbasa", "SZAC_CZAS 45",
                                   "ODCHYLKA 7",    "ID_PROCES 0"};
    }
    void programGroup()
    {
        QFETCH(bool, hadProgram2);
        QFETCH(QStringList, after);
        const int c = freshController(), group = c;
        if (hadProgram2)
            exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, ID_PROCES) "
                 "values (:A, 2, 'stara', 45, 7, 0)",
                 {c});
        const QString member = QStringLiteral("insert into PROG_W_GR (ID_GRUPY, ID_PROGRAMU, NAZWA, SZAC_CZAS, "
                                              "ODCHYLKA) values (:A, :B, :C, :D, :E)");
        // The members carry times and deviations of their own (90 and 9, 20 and 3) to prove that
        // the copy leaves them behind.
        exec(member, {group, 2, "Kiełbasa", 90, 9});
        exec(member, {group, 1, "Ser", 20, 3});
        // Unlike the operator copy, this one overwrites: program 2 takes the group's name, but
        // keeps 45 and 7 if the row existed and gets NULL in both if it did not.
        QVERIFY(zapis_->WyslijGrupeProgramow(c, group));
        QCOMPARE(programs(c), after);
    }

    void identifierGroup()
    {
        const int c = freshController(), group = c;
        const QString had = QStringLiteral("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) "
                                           "values (:A, :B, :C, :D)");
        exec(had, {c, "A1", 1, "stary"});
        // The group has no member of kind 3, so this row must survive the copy.
        exec(had, {c, "A1", 3, "zostaje"});
        const QString member = QStringLiteral("insert into IDENT_W_GR2 (ID_GRUPY, IDENTYFIKATOR, ID_NAGLOWEK, NAZWA) "
                                              "values (:A, :B, :C, :D)");
        // The member's ID_NAGLOWEK becomes the ID_RODZAJ of the copied row. A1 of kind 1 therefore
        // overwrites the existing name, while A1 of kind 2 and B'2 are new rows.
        exec(member, {group, "A1", 1, "Wołowina"});
        exec(member, {group, "A1", 2, "Другое"});
        exec(member, {group, "B'2", 1, "X"});
        QVERIFY(zapis_->WyslijGrupeIdentyfikatorow(c, group));
        QCOMPARE(identifiers(c),
                 (QStringList{"IDENTYFIKATOR A1", "ID_RODZAJ 1", "NAZWA Wołowina", "IDENTYFIKATOR A1", "ID_RODZAJ 2",
                              "NAZWA Другое", "IDENTYFIKATOR A1", "ID_RODZAJ 3", "NAZWA zostaje", "IDENTYFIKATOR B'2",
                              "ID_RODZAJ 1", "NAZWA X"}));
    }

    // One failing member (a trigger, or a name its column cannot hold) leaves the
    // controller's dictionary as it was.
    void groupCopyRollsBackWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("badName");
        QTest::addColumn<bool>("refusal");  // refused before the write, with the message
        QTest::newRow("programs, trigger") << 0 << "FAIL" << false;
        QTest::newRow("programs, name too long") << 0 << QString(120, u'p') << true;
        QTest::newRow("operators, trigger") << 1 << "FAIL" << false;
        QTest::newRow("identifiers, trigger") << 2 << "FAIL" << false;
        QTest::newRow("identifiers, name too long") << 2 << QString(120, u'i') << true;
    }
    void groupCopyRollsBackWhole()
    {
        QFETCH(int, kind);
        QFETCH(QString, badName);
        QFETCH(bool, refusal);
        const int c = freshController(), group = c;
        // All three dictionaries get a row, whichever kind is copied, so the comparison at the end
        // also shows that a copy does not reach into the other two.
        exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (:A, 1, 'p1', 0)",
             {c});
        exec("insert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values (:A, 7, 'o7')", {c});
        exec("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) values (:A, 'I1', 1, 'i1')",
             {c});
        // Taken after the rows above are in and before the copy, as the state that has to come
        // back.
        const QStringList before = dictionaries(c);
        QString error;
        bool ok = true;
        switch (kind) {
        case 0:
            // Program 1 exists as p1 and would be renamed. The bad member lies between two good
            // ones, so a copy that kept the good members would show up in the listing.
            exec("insert into PROG_W_GR (ID_GRUPY, ID_PROGRAMU, NAZWA) values (:A, 1, 'nowy')", {group});
            exec("insert into PROG_W_GR (ID_GRUPY, ID_PROGRAMU, NAZWA) values (:A, 2, :B)", {group, badName});
            exec("insert into PROG_W_GR (ID_GRUPY, ID_PROGRAMU, NAZWA) values (:A, 3, 'trzeci')", {group});
            ok = zapis_->WyslijGrupeProgramow(c, group, &error);
            break;
        case 1:
            exec("insert into OPER_W_GR (ID_GRUPY, ID_OPERATOR, NAZWA) values (:A, 1, 'pierwszy')", {group});
            exec("insert into OPER_W_GR (ID_GRUPY, ID_OPERATOR, NAZWA) values (:A, 2, :B)", {group, badName});
            ok = zapis_->WyslijGrupeOperatorow(c, group, &error);
            break;
        case 2:
            // I1 would overwrite an existing name and I2 would be a new row, so both an update and
            // an insert are at stake.
            exec("insert into IDENT_W_GR2 (ID_GRUPY, IDENTYFIKATOR, ID_NAGLOWEK, NAZWA) values (:A, 'I1', 1, 'n')",
                 {group});
            exec("insert into IDENT_W_GR2 (ID_GRUPY, IDENTYFIKATOR, ID_NAGLOWEK, NAZWA) values (:A, 'I2', 1, :B)",
                 {group, badName});
            ok = zapis_->WyslijGrupeIdentyfikatorow(c, group, &error);
            break;
        }
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        // The fixed opening may appear only for a name refused in advance; a trigger failure has
        // to report some other text.
        QCOMPARE(error.startsWith(QStringLiteral("Данные не сохранены.")), refusal);
        QCOMPARE(dictionaries(c), before);
    }

    // --- program identifiers -----------------------------------------------------------

    void programIdentifiers()
    {
        exec("insert into IDENTY_PROG (ID_PROGRAM, CAPTION_PROGRAM) values (4101, :C)", {QStringLiteral("L'Aquila")});
        dm_->OtworzListeProgramow(QStringLiteral("CAPTION_PROGRAM"));
        // Only a lower bound is checked, which leaves room for entries other than 4101.
        QVERIFY(dm_->IBQueryProgramAll.recordCount() >= 1);
    }

    // --- stored Qvex 700 programs --------------------------------------------------------

    void qvex700StoreAndRead_data()
    {
        QTest::addColumn<QString>("existing");  // "", "null" (ID_PROCES NULL) or "zero"
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("insert") << ""
                                << "L'Aquila" << 3;
        QTest::newRow("update of a row with ID_PROCES NULL") << "null"
                                                             << "Грудинка" << 7;
        // An empty name is stored as given, also for 101, the program number that
        // NazwaProgramuKrotko shows under a fixed name.
        QTest::newRow("update of a global row") << "zero"
                                                << "" << 101;
    }
    void qvex700StoreAndRead()
    {
        QFETCH(QString, existing);
        QFETCH(QString, name);
        QFETCH(int, number);
        const int c = freshController();
        // The prepared row has ID_PROCES NULL or 0; both count as the stored program and must be
        // updated in place.
        if (!existing.isEmpty())
            exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, "
                                "ODCHYLKA, ID_PROCES) values (:A, :B, 'stara', 60, 5, %1)")
                     .arg(existing == "null" ? "null" : "0"),
                 {c, number});
        const TProgramQvex700 program = sampleProgram(name, number);
        QVERIFY(ZapiszProgramQvex700(*dm_, c, number, program));
        // An update keeps the row's 60 and 5, while an insert writes 0 to both columns, not NULL
        // as ZapiszNazweProgramuProsta leaves them.
        const QString time = existing.isEmpty() ? "0" : "60", deviation = existing.isEmpty() ? "0" : "5";
        // The select does not filter by program number, so a second row inserted in place of an
        // update would add lines and fail. ID_PROCES must be 0 afterwards even if it was NULL, and
        // the image is 16916 bytes long.
        QCOMPARE(
            isql(QStringLiteral("select NAZWA_PROG, SZAC_CZAS, ODCHYLKA, ID_PROCES, octet_length(PRG_BLB) as N "
                                "from NAZWY_PROGRAMOW where ID_LOGGER = %1")
                     .arg(c)),
            (QStringList{"NAZWA_PROG " + name, "SZAC_CZAS " + time, "ODCHYLKA " + deviation, "ID_PROCES 0", "N 16916"})
                .replaceInStrings(QRegularExpression(" $"), QString()));
        // The target starts out with a different name and index, and with a step name that the
        // program lacks, so anything the read fails to set remains visible in the comparison.
        TProgramQvex700 read = sampleProgram(QStringLiteral("other"), 50);
        read.nazwy_krokow[0] = QStringLiteral("cleared by the read");
        QVERIFY(CzytajProgramQvex700(*dm_, c, number, read));
        QCOMPARE(read, program);
    }

    // The name comes from NAZWA_PROG (at most 50 characters), the index from the number.
    void qvex700NameAndIndexFromRow()
    {
        const int c = freshController();
        TProgramQvex700 program = sampleProgram(QString(60, u'н'), 4);
        program.nr_prog = 77;
        // The store accepts the 60 characters; the cut to 50 happens on reading. The letter takes
        // two bytes in UTF-8, so the 50 counts characters and not bytes.
        QVERIFY(ZapiszProgramQvex700(*dm_, c, 4, program));
        TProgramQvex700 read;
        QVERIFY(CzytajProgramQvex700(*dm_, c, 4, read));
        QCOMPARE(read.nazwa, QString(50, u'н'));
        // The index is the row's number minus one, 4 - 1 = 3; the 77 set in the program does not
        // come back.
        QCOMPARE(read.nr_prog, 3);
        QCOMPARE(read.kroki, program.kroki);
    }

    // Blobs of other sizes (set by isql-fb, or longer than an image): the bytes they hold,
    // zeros after them.
    void qvex700BlobOfAnotherSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("viaIsql");
        // Step 58 starts at 100 + 168 * 58 = 9844 and would end at 10012, so the blob stops inside
        // it and its last 12 bytes count as zero.
        QTest::newRow("10,000 bytes") << 10000 << true;
        // Step 5 starts at 100 + 168 * 5 = 940, which leaves it 60 bytes: its leading bytes are
        // there, the reserve bytes from offset 60 on read as zero, and later steps are all zero.
        QTest::newRow("1,000 bytes") << 1000 << true;
        // Longer than the 16916 bytes of a stored image; what lies beyond the image has to be
        // ignored.
        QTest::newRow("20,000 bytes") << 20000 << false;
        // The blob column is not set at all. The row still counts as a program, with its name and
        // index and zeros in the steps.
        QTest::newRow("no blob") << 0 << false;
    }
    void qvex700BlobOfAnotherSize()
    {
        QFETCH(int, size);
        QFETCH(bool, viaIsql);
        const int c = freshController();
        QByteArray blob(size, '\0');
        // Neighbouring bytes differ by 7 modulo 256, so reading at a wrong offset gives wrong
        // values: byte 0 is 3, byte 36 is 255 and byte 37 wraps to 6.
        for (int i = 0; i < size; ++i)
            blob[i] = char((i * 7 + 3) & 0xFF);
        exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (:A, 9, 'Blob', 0)",
             {c});
        if (viaIsql)
            isqlWrite(QStringLiteral("update NAZWY_PROGRAMOW set PRG_BLB = x'%1' where ID_LOGGER = %2;")
                          .arg(QString::fromLatin1(blob.toHex()))
                          .arg(c));
        else if (size > 0)
            exec("update NAZWY_PROGRAMOW set PRG_BLB = :B where ID_LOGGER = :A", {blob, c});
        // Confirms that the hex literal arrived in full length, since a blob cut short on the way
        // would test another size than the row names.
        if (viaIsql)
            QCOMPARE(isql(QStringLiteral("select octet_length(PRG_BLB) as N from NAZWY_PROGRAMOW where ID_LOGGER = %1")
                              .arg(c)),
                     QStringList{QStringLiteral("N %1").arg(size)});

        TProgramQvex700 read;
        QVERIFY(CzytajProgramQvex700(*dm_, c, 9, read));
        // Builds the image the reader should have worked from: the blob cut to the image size, or
        // filled up with zeros. qMax keeps the fill from going negative for the 20,000 bytes.
        const QByteArray padded = blob.left(kRozmiarObrazuProgramuQvex700)
            + QByteArray(qMax(0, kRozmiarObrazuProgramuQvex700 - int(size)), '\0');
        QCOMPARE(read.nazwa, QStringLiteral("Blob"));
        QCOMPARE(read.nr_prog, 8);
        for (int k = 0; k < TProgramQvex700::kLiczbaKrokow; ++k) {
            // Steps start at byte 100 and take 168 bytes each. Field f is a little-endian 32-bit
            // number at 4 * (f - 1), so field 3 of step 1 lies at 100 + 168 + 8 = 276.
            const int at = 100 + 168 * k;
            for (int f = 1; f <= TKrokQvex700::kLiczbaPol; ++f)
                QCOMPARE(read.kroki[size_t(k)].pole(f),
                         qFromLittleEndian<qint32>(padded.constData() + at + 4 * (f - 1)));
            // Reserve bytes start at offset 60 of the step and sit two bytes apart; only the first
            // byte of each pair is compared.
            for (int r = 0; r < TKrokQvex700::kLiczbaRezerw; ++r)
                QCOMPARE(read.kroki[size_t(k)].rezerwa[size_t(r)], quint8(padded[at + 60 + 2 * r]));
        }
    }

    void qvex700Failures()
    {
        const int c = freshController();
        TProgramQvex700 untouched = sampleProgram(QStringLiteral("keep"), 2);
        untouched.nazwy_krokow[5] = QStringLiteral("kept");
        // A filled copy, because a failed read must leave the caller's program exactly as it was,
        // step names included.
        TProgramQvex700 read = untouched;
        QVERIFY(!CzytajProgramQvex700(*dm_, c, 2, read));  // no row
        QCOMPARE(read, untouched);

        // A name recorded in a process is no stored program.
        exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (:A, 2, 'proc', 9)",
             {c});
        QVERIFY(!CzytajProgramQvex700(*dm_, c, 2, read));
        QCOMPARE(read, untouched);

        // Gives the next call an existing row to update. When the trigger refuses that update, the
        // first version has to remain.
        QVERIFY(ZapiszProgramQvex700(*dm_, c, 5, sampleProgram(QStringLiteral("first"), 5)));
        QString error;
        QVERIFY(!ZapiszProgramQvex700(*dm_, c, 5, sampleProgram(QStringLiteral("FAIL"), 5), &error));  // trigger
        QVERIFY(!error.isEmpty());
        // Number 6 has no row yet, so this is the insert path; the trigger must leave no half-made
        // row behind.
        QVERIFY(!ZapiszProgramQvex700(*dm_, c, 6, sampleProgram(QStringLiteral("FAIL"), 6)));
        // Too long a name is refused before the write, which the opening of the message shows.
        QVERIFY(!ZapiszProgramQvex700(*dm_, c, 7, sampleProgram(QString(101, u'z'), 7), &error));
        QVERIFY(error.startsWith(QStringLiteral("Данные не сохранены.")));
        // Of the numbers tried, only 2 (the process name) and 5 (the first version) may exist;
        // rows 6 and 7 must not have been created.
        QCOMPARE(isql(QStringLiteral("select NR_PROGRAMU, NAZWA_PROG from NAZWY_PROGRAMOW where ID_LOGGER = %1 "
                                     "order by NR_PROGRAMU")
                          .arg(c)),
                 (QStringList{"NR_PROGRAMU 2", "NAZWA_PROG proc", "NR_PROGRAMU 5", "NAZWA_PROG first"}));
        // read still holds the program "keep" from the failed reads above, so equality here shows
        // that a successful read replaces it.
        QVERIFY(CzytajProgramQvex700(*dm_, c, 5, read));
        QCOMPARE(read, sampleProgram(QStringLiteral("first"), 5));
    }
};

// Runs without a GUI. The moc file has to be included here because the Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(TestNameDictionaries)
#include "tst_name_dictionaries_db.moc"
