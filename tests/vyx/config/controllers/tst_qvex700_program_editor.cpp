// The Qvex 700 program editor on its own: the grid and its overlay fields with their
// limits, the step-name list, the washing program, "*.q7pog" files, Clear, the closing
// question, the layout, and Read, Send and Compare through a scripted controller link.

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/prompt/ScriptedPrompt.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/config/controllers/programs/TFormPorownaj.h"
#include "vyx/config/controllers/programs/TFormProgramQvex700.h"
#include "vyx/config/controllers/programs/Qvex700ProgramGrid.h"
#include "vyx/core/catalog/ProgramQvex700Image.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

namespace {

// index is the zero-based program number: program(6) is program 7 to the user. Row 4 of the grid
// is used most, and there AI1.1 is 60 + 4 = 64, the humidity 40 and the minutes 30.
TProgramQvex700 program(qint32 index)
{
    TProgramQvex700 p;
    p.nazwa = QStringLiteral("Wedzenie");
    p.nr_prog = index;
    for (int n = 0; n < TProgramQvex700::kLiczbaKrokow; ++n) {
        TKrokQvex700& k = p.kroki[size_t(n)];
        k.nazwa_kroku = n % 4;
        k.godziny = 1;
        k.minuty = 30;
        k.ai1_1 = 60 + n;
        k.ai1_3 = -5;
        k.wilgotnosc = 40;
        k.delta = 125;
        // Additions are in tenths and start below zero: -15, -5, 5 and so on, shown as -1.5, -0.5
        // and 0.5. This covers the sign as well as the decimal point.
        for (int i = 0; i < TKrokQvex700::kLiczbaDodatkow; ++i)
            k.dodatki[size_t(i)] = 10 * i - 15;
        p.nazwy_krokow[size_t(n)] = QStringLiteral("Suszenie %1").arg(n + 1);
        p.nazwy_krokow_mycia[size_t(n)] = QStringLiteral("Mycie %1").arg(n + 1);
    }
    return p;
}

// The two channel names end up in the column titles "AI1.1 Komora" and "AI1.3 Baton", and in the
// messages that name those columns.
TSterownikUstawienia settings()
{
    TSterownikUstawienia u;
    u.DEVICETYPE = QStringLiteral("qvex700");
    u.KANAL_NAZWA[0] = QStringLiteral("Komora");
    u.KANAL_NAZWA[1] = QStringLiteral("Baton");
    return u;
}

// A cell without an item reads as empty text, so a missing item shows up as a failed comparison
// and not as a crash.
QString cell(const QTableWidget* t, int row, int column)
{
    const QTableWidgetItem* i = t->item(row, column);
    return i ? i->text() : QString();
}

// A controller link that answers from scripted values and counts its calls.
struct FakeLink {
    // What the check before a transfer returns. The tests let 0 and 1 through to the transfer,
    // while 2, 11 and 200 stop it.
    int check = 0;
    int readResult = 0;
    int sendResult = 0;
    TProgramQvex700 controller;
    int reads = 0, sends = 0, resets = 0;
    // The last program passed to wyslij, kept also when the scripted send fails.
    TProgramQvex700 sent;
    // The callbacks capture this, so a test can change check, readResult or sendResult after
    // otworz() and the next call uses the new value.
    LaczeEdytoraQvex700 link()
    {
        LaczeEdytoraQvex700 l;
        l.sprawdz = [this](const TSterownikUstawienia&) { return check; };
        l.pobierz = [this](const TSterownikUstawienia&, int numer, TProgramQvex700& p) {
            ++reads;
            // The target is emptied before the result is decided. An editor that took over the
            // program of a failed read would lose its contents, and the test would notice.
            p = TProgramQvex700{};
            if (readResult != 0)
                return readResult;
            p = controller;
            // numer counts from 1 and nr_prog from 0: reading program 9 gives index 8, whatever
            // index the scripted controller program holds.
            p.nr_prog = numer - 1;
            return 0;
        };
        l.wyslij = [this](const TSterownikUstawienia&, TProgramQvex700& p) {
            ++sends;
            sent = p;
            return sendResult;
        };
        l.resetuj = [this] { ++resets; };
        return l;
    }
};

}  // namespace

// Each test opens its own editor with a FakeLink, plays the user through the fields and buttons,
// and then looks at the record, the link's counters and the recorded prompts. Shared between tests
// are prompt_, cleared by init(), and dir_, which is not cleared.
class TestQvex700ProgramEditor : public QObject {
    Q_OBJECT

    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    // Files stay here from test to test. filesAndClear() expects its saved file to be the only
    // one, so a test that writes here has to be declared after it; Qt Test runs the functions in
    // the order of declaration.
    QTemporaryDir dir_;

    // The kinds are kept apart: OwnMessage for messages about a typed value, Message for the boxes
    // of files and transfers, Question for the closing question. Texts pile up until
    // prompt_.clear(), so a second box makes the count 2.
    QStringList texts(ui::ScriptedPrompt::Kind kind) const
    {
        QStringList l;
        for (const auto& c : prompt_.calls())
            if (c.kind == kind)
                l << c.text;
        return l;
    }
    // Types into the overlay field of a cell and leaves it with Enter.
    static void type(TFormProgramQvex700& e, int row, int column, const QString& text)
    {
        // Opens the field over the cell; which of the two line edits appears depends on whether
        // the column holds tenths. Column 1 uses the step-name list and cannot be typed this way.
        // A failed QVERIFY here leaves this helper but not the calling test.
        e.edytujKomorke(row, column);
        QLineEdit* f = q7grid::kolumnaDziesietna(column) ? e.poleDziesietne() : e.poleCalkowite();
        QVERIFY(f->isVisible());
        f->setText(text);
        QTest::keyClick(f, Qt::Key_Return);
        QVERIFY(!f->isVisible());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // Titles, messages and buttons are compared in Russian, so this must come before the first
        // editor is built.
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
    }
    void cleanupTestCase() { scoped_.reset(); }
    void init() { prompt_.clear(); }

    // A typed value is checked against its column's limits: the message, and the limit crossed.
    void limits_data()
    {
        // stored is the raw value in the step, shown the text of the cell. From column 7 on they
        // differ by a factor of ten: 123 is shown as "12.3".
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString range = QStringLiteral("Неверный диапазон параметров  ");
        // The value is pulled to the limit it crossed, 59 here, and not put back to the 30 it had
        // before.
        QTest::newRow("minutes 120") << 3 << "120" << 59 << range + "0 .. 59"
                                     << "59";
        QTest::newRow("minutes -5") << 3 << "-5" << 0 << range + "0 .. 59"
                                    << "0";
        QTest::newRow("hours 99") << 2 << "99" << 99 << ""
                                  << "99";
        // The typed value equals the stored one, so this row checks that an edit without effect
        // does not enable OK.
        QTest::newRow("hours as they were") << 2 << "1" << 1 << ""
                                            << "1";
        QTest::newRow("AI1.1 -100") << 4 << "-100" << -99 << range + "-99 .. 200"
                                    << "-99";
        // Two things at once: spaces around the number are ignored, and the upper limit itself is
        // allowed.
        QTest::newRow("AI1.3 200") << 5 << " 200 " << 200 << ""
                                   << "200";
        // Not a number: the step keeps its value; the message names the field and its limits.
        QTest::newRow("humidity x") << 6 << "x" << 40 << "Это не числовой формат (Влажность: 0 .. 99)"
                                    << "40";
        // An empty field is not taken as 0. The step keeps its 64, and the message names the
        // column with its channel.
        QTest::newRow("AI1.1 empty") << 4 << "" << 64 << "Это не числовой формат (AI1.1 Komora: -99 .. 200)"
                                     << "64";
        // 1000.0 is 10000 tenths, one above the limit of 9999, so 999.9 remains.
        QTest::newRow("delta 1000.0") << 7 << "1000.0" << 9999 << range + "0 ... 999.9"
                                      << "999.9";
        QTest::newRow("delta 12.34") << 7 << "12.34" << 123 << ""
                                     << "12.3";
        // 0.25 is 2.5 tenths, exactly between 2 and 3, and goes to the even 2. Rounding halves
        // upwards would give 0.3.
        QTest::newRow("delta 0.25, ties to even") << 7 << "0.25" << 2 << ""
                                                  << "0.2";
        QTest::newRow("delta with a comma") << 7 << "3,5" << 35 << ""
                                            << "3.5";
        QTest::newRow("addition 1 -60.0") << 8 << "-60.0" << -500 << range + "-50 ... 200"
                                          << "-50.0";
        // 200.01 is 2000.1 tenths and rounds to 2000, which is within the limit. The value is
        // rounded before it is checked, so no message appears.
        QTest::newRow("addition 8 200.01") << 15 << "200.01" << 2000 << ""
                                           << "200.0";
        // The kept value is that of program(): 10 * 2 - 15 = 5 tenths.
        QTest::newRow("addition 3 x") << 10 << "x" << 5 << "Это не числовой формат (ДОБАВЛЕНИЕ3: -50 ... 200)"
                                      << "0.5";
    }
    void limits()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        TFormProgramQvex700 e;
        FakeLink link;
        e.otworz(program(6), {}, settings(), true, link.link());
        e.show();
        QVERIFY(!e.przyciskOk()->isEnabled());
        type(e, 4, column, typed);
        QCOMPARE(q7grid::pole(e.program().kroki[4], column), stored);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::OwnMessage), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(cell(e.siatka(), 4, column), shown);
        // The other steps and the other fields of the step are untouched.
        TProgramQvex700 expected = program(6);
        // Worked out from the data, not from the editor. A value pulled to a limit counts as a
        // change (30 to 59), while rejected text and a retyped old value do not.
        const bool changed = q7grid::pole(expected.kroki[4], column) != stored;
        q7grid::ustawPole(expected.kroki[4], column, stored);
        // Compares the whole step array, so an edit that spills into another step or field fails
        // here.
        QCOMPARE(e.program().kroki, expected.kroki);
        // A refused value is no change: nothing lights OK, and closing asks nothing.
        QCOMPARE(e.przyciskOk()->isEnabled(), changed);
        prompt_.clear();
        // Yes for the closing question. When nothing changed the answer stays unused, and the last
        // check expects that no question came.
        prompt_.answerQuestion(true);
        e.przyciskAnuluj()->click();
        QVERIFY(!e.isVisible());
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Question).size(), changed ? 1 : 0);
    }

    // The grid: titles with the channel names, the texts of the columns, the number label,
    // the step-name list from the copy, and a value picked from it.
    void gridAndStepNames()
    {
        TFormProgramQvex700 e;
        FakeLink link;
        TProgramQvex700 p = program(7);
        // Two name numbers the list cannot hold, one below and one above it. They show how such a
        // record is displayed and what editing does to it.
        p.kroki[2].nazwa_kroku = -3;
        p.kroki[3].nazwa_kroku = 51;
        e.otworz(p, {}, settings(), false, link.link());
        QCOMPARE(e.windowTitle(), QStringLiteral("Правка параметров программ - онлайн "));
        QCOMPARE(e.etykietaNumeru()->text(), QStringLiteral("8"));
        QCOMPARE(e.poleNazwy()->text(), QStringLiteral("Wedzenie"));
        QVERIFY(e.poleNazwy()->isEnabled());
        QCOMPARE(e.poleNazwy()->maxLength(), 15);
        QStringList titles;
        for (int k = 0; k < e.siatka()->columnCount(); ++k)
            titles << e.siatka()->horizontalHeaderItem(k)->text();
        QCOMPARE(titles,
                 (QStringList{"Шаг", "Название шага", "часов", "минут", "AI1.1 Komora", "AI1.3 Baton", "Влажность",
                              "Дельта", "ДОБАВЛЕНИЕ1", "ДОБАВЛЕНИЕ2", "ДОБАВЛЕНИЕ3", "ДОБАВЛЕНИЕ4", "ДОБАВЛЕНИЕ5",
                              "ДОБАВЛЕНИЕ6", "ДОБАВЛЕНИЕ7", "ДОБАВЛЕНИЕ8"}));
        QCOMPARE(e.siatka()->rowCount(), 50);
        // The helper texts are padded on the left, to 6 places for the step number and hours and
        // to 12 for AI1.1. The grid cells checked below hold them without the padding.
        QCOMPARE(q7grid::tekstNumeru(1), QStringLiteral("     1"));
        QCOMPARE(q7grid::tekstNumeru(50), QStringLiteral("    50"));
        QCOMPARE(q7grid::tekstKomorki(p, false, 2, q7grid::Godziny), QStringLiteral("     1"));
        // The step argument counts from 1 here: step 2 gives the AI1.1 value 61, which the grid
        // shows in row 1.
        QCOMPARE(q7grid::tekstKomorki(p, false, 2, q7grid::Ai11), QStringLiteral("          61"));
        QCOMPARE(cell(e.siatka(), 0, 1), QStringLiteral("OFF"));
        QCOMPARE(cell(e.siatka(), 1, 1), QStringLiteral("ST1: Suszenie 1"));
        QCOMPARE(cell(e.siatka(), 2, 1), QStringLiteral("OFF"));  // negative
        // Without a name just the number and colon are left, and the cell drops the space after
        // the colon.
        QCOMPARE(cell(e.siatka(), 3, 1), QStringLiteral("ST51:"));
        QCOMPARE(cell(e.siatka(), 1, 4), QStringLiteral("61"));
        QCOMPARE(cell(e.siatka(), 1, 5), QStringLiteral("-5"));
        QCOMPARE(cell(e.siatka(), 1, 7), QStringLiteral("12.5"));
        QCOMPARE(cell(e.siatka(), 1, 8), QStringLiteral("-1.5"));
        // "OFF" and 50 names make 51 entries, so an entry's position equals the step-name number
        // that is stored.
        QCOMPARE(e.poleListy()->count(), 51);
        QCOMPARE(e.poleListy()->itemText(0), QStringLiteral("OFF"));
        QCOMPARE(e.poleListy()->itemText(50), QStringLiteral("ST50: Suszenie 50"));
        // Column 1 through the list: placed on the step's number; the picked entry stored.
        e.show();
        e.edytujKomorke(1, 1);
        QVERIFY(e.poleListy()->isVisible());
        QCOMPARE(e.poleListy()->currentIndex(), 1);
        e.poleListy()->setCurrentIndex(12);
        // Esc closes the list but does not undo the choice: the picked 12 is stored.
        QTest::keyClick(e.poleListy(), Qt::Key_Escape);
        QVERIFY(!e.poleListy()->isVisible());
        QCOMPARE(e.program().kroki[1].nazwa_kroku, 12);
        QCOMPARE(cell(e.siatka(), 1, 1), QStringLiteral("ST12: Suszenie 12"));
        // A number past the list offers no entry; leaving without one stores 0.
        e.edytujKomorke(3, 1);
        QCOMPARE(e.poleListy()->currentIndex(), -1);
        // Raises the signal of a click on another cell, which ends the editing. With no entry
        // selected 0 is stored, so the 51 is lost merely by opening and leaving the list.
        e.siatka()->cellClicked(0, 0);
        QVERIFY(!e.poleListy()->isVisible());
        QCOMPARE(e.program().kroki[3].nazwa_kroku, 0);
        // The name field writes the record.
        QTest::keyClicks(e.poleNazwy(), QStringLiteral("X"));
        QCOMPARE(e.program().nazwa, QStringLiteral("WedzenieX"));
        QVERIFY(e.zmieniony());
    }

    // The washing program: "МОЙКА" in the label and the disabled name field, "SW" names.
    void washingProgram()
    {
        TFormProgramQvex700 e;
        FakeLink link;
        // Index 100 is the washing program. It is recognised by this number; nothing else in the
        // record marks it.
        e.otworz(program(100), {}, settings(), true, link.link());
        QCOMPARE(e.windowTitle(), QStringLiteral("Правка параметров программ - офлайн "));
        QCOMPARE(e.etykietaNumeru()->text(), QStringLiteral("МОЙКА"));
        QCOMPARE(e.poleNazwy()->text(), QStringLiteral("МОЙКА"));
        QVERIFY(!e.poleNazwy()->isEnabled());
        QCOMPARE(cell(e.siatka(), 1, 1), QStringLiteral("SW1: Mycie 1"));
        QCOMPARE(e.poleListy()->itemText(3), QStringLiteral("SW3: Mycie 3"));
        QCOMPARE(e.program().nazwa, QStringLiteral("Wedzenie"));  // the record keeps its name
    }

    // "*.q7pog": saved from program 7 and opened in program 12 keeps index 11; a file of
    // the wrong size changes nothing; Clear leaves "OFF" everywhere and the name lists.
    void filesAndClear()
    {
        FakeLink link;
        const QString file = dir_.filePath(QStringLiteral("p7"));
        {
            TFormProgramQvex700 e;
            TProgramQvex700 p = program(6);
            // A value that program() does not produce, so that finding 17 after loading proves the
            // step came from the file.
            p.kroki[0].minuty = 17;
            e.otworz(p, {}, settings(), true, link.link());
            // The picker returns a name without an extension, and the editor has to add ".q7pog"
            // itself.
            prompt_.answerPicker(file);
            e.zapiszPlik();
        }
        const QString saved = file + QStringLiteral(".q7pog");
        QCOMPARE(QFileInfo(saved).size(), qint64(kRozmiarObrazuProgramuQvex700));
        // Nothing but the finished file may remain: no copy without the extension and no temporary
        // file.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("p7.q7pog")});

        TFormProgramQvex700 e;
        TProgramQvex700 p12 = program(11);
        p12.nazwa = QStringLiteral("Dwanascie");
        // Makes the editor's name list differ from the one in the file, so that it shows which of
        // the two survives the loading.
        for (auto& n : p12.nazwy_krokow)
            n = QStringLiteral("inne");
        e.otworz(p12, {}, settings(), true, link.link());
        // A short file: a message, nothing changed.
        const QString shortFile = dir_.filePath(QStringLiteral("short.q7pog"));
        {
            QFile f(shortFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A correct image cut down to 16000 bytes: its contents are fine, and only the length
            // can give it away.
            f.write(ProgramQvex700NaObraz(program(3)).left(16000));
        }
        prompt_.answerPicker(shortFile);
        e.otworzPlik();
        QCOMPARE(e.program(), p12);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message).size(), 1);
        QVERIFY(!e.przyciskOk()->isEnabled());
        // A file that is not there gets a message as well and changes nothing. The count of 2
        // includes the box for the short file.
        prompt_.answerPicker(dir_.filePath(QStringLiteral("missing.q7pog")));
        e.otworzPlik();
        QCOMPARE(e.program(), p12);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message).size(), 2);

        prompt_.answerPicker(saved);
        e.otworzPlik();
        // The name and the steps come from the file; the program index and the step-name list stay
        // those of the open program. Loading the file of program 7 therefore changes program 12
        // and does not turn it into program 7.
        QCOMPARE(e.program().nr_prog, 11);
        QCOMPARE(e.program().nazwa, QStringLiteral("Wedzenie"));
        QCOMPARE(e.program().kroki[0].minuty, 17);
        QCOMPARE(e.program().nazwy_krokow, p12.nazwy_krokow);
        QCOMPARE(e.etykietaNumeru()->text(), QStringLiteral("12"));
        QVERIFY(e.przyciskOk()->isEnabled());

        // Clear: No keeps the record; Yes zeroes it, the index and the name lists stay.
        const TProgramQvex700 before = e.program();
        // No answer is scripted here, and the question then counts as answered with No.
        e.wyczysc();
        QCOMPARE(e.program(), before);
        prompt_.answerQuestion(true);
        e.wyczysc();
        QCOMPARE(prompt_.calls().last().text, QStringLiteral("Вы подтверждаете сброс данных для текущего окна "));
        QCOMPARE(e.program().nazwa, QString());
        QCOMPARE(e.poleNazwy()->text(), QString());
        QCOMPARE(e.program().nr_prog, 11);
        for (int r = 0; r < 50; ++r)
            QCOMPARE(cell(e.siatka(), r, 1), QStringLiteral("OFF"));
        QCOMPARE(cell(e.siatka(), 0, 7), QStringLiteral("0.0"));
        QCOMPARE(e.program().nazwy_krokow, p12.nazwy_krokow);
        QCOMPARE(e.poleListy()->itemText(2), QStringLiteral("ST2: inne"));
    }

    // Closing while OK is enabled asks; No keeps the window open.
    void closingQuestion_data()
    {
        // The warning depends on the mode: offline the changes are not saved, online they have not
        // been sent to the controller.
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("question");
        QTest::newRow("offline") << true << "Примечание  Изменения не сохранились  Выйти из настроек ";
        QTest::newRow("online") << false
                                << "Примечание  Изменения не были отправлены на контроллер  Выйти из настроек ";
    }
    void closingQuestion()
    {
        QFETCH(bool, offline);
        QFETCH(QString, question);
        FakeLink link;
        TProgramQvex700 p = program(2);
        // Starts as true, so that a callback leaving early with -1 or -2 cannot pass: result would
        // still be true at the check below.
        bool result = true;
        bool asked = false;
        // The last argument stands in for the modal run of the dialog. The cast holds because
        // EdytujProgramQvex700() passes its own editor window to it.
        const bool ok = EdytujProgramQvex700(p, {}, settings(), offline, link.link(), nullptr, [&](QDialog& d) {
            auto& e = static_cast<TFormProgramQvex700&>(d);
            d.show();
            // Unchanged: Cancel closes without a question.
            if (e.przyciskOk()->isEnabled())
                return -1;
            type(e, 0, 3, QStringLiteral("5"));
            // No answer is scripted, so the question counts as No and the window has to stay. The
            // Esc below gets a Yes and closes it.
            e.przyciskAnuluj()->click();
            asked = texts(ui::ScriptedPrompt::Kind::Question) == QStringList{question};
            if (!d.isVisible())
                return -2;
            prompt_.answerQuestion(true);
            QTest::keyClick(&d, Qt::Key_Escape);
            result = d.isVisible();
            return d.result();
        });
        QVERIFY(asked);
        QVERIFY(!result);
        QVERIFY(!ok);
        // The editor works on its own copy: the caller's program stays as it was when the dialog
        // is cancelled, although step 1 had been edited.
        QCOMPARE(p, program(2));
        QCOMPARE(link.sends, 0);
    }

    // OK: offline accepts what was edited; online sends it first, also when the send fails.
    void okButton_data()
    {
        // errors counts the message boxes. The last row shows that a failed send gives one box but
        // does not undo OK.
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("sendResult");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("errors");
        QTest::newRow("offline") << true << 0 << 0 << 0;
        QTest::newRow("online") << false << 0 << 1 << 0;
        QTest::newRow("online, send fails") << false << 337 << 1 << 1;
    }
    void okButton()
    {
        QFETCH(bool, offline);
        QFETCH(int, sendResult);
        QFETCH(int, sends);
        QFETCH(int, errors);
        FakeLink link;
        link.sendResult = sendResult;
        TProgramQvex700 p = program(4);
        const bool ok = EdytujProgramQvex700(p, {}, settings(), offline, link.link(), nullptr, [&](QDialog& d) {
            auto& e = static_cast<TFormProgramQvex700&>(d);
            d.show();
            type(e, 9, 2, QStringLiteral("7"));
            e.przyciskOk()->click();
            return d.result();
        });
        // OK returns true in all three rows, also after the failed send, so the edited program
        // reaches the caller and is not lost with the connection.
        QVERIFY(ok);
        QCOMPARE(p.kroki[9].godziny, 7);
        QCOMPARE(p.nazwy_krokow, program(4).nazwy_krokow);
        QCOMPARE(link.sends, sends);
        // What went out must be what the caller gets back, the edit just typed included.
        if (sends)
            QCOMPARE(link.sent, p);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message).size(), errors);
        QVERIFY(texts(ui::ScriptedPrompt::Kind::Question).isEmpty());
    }

    // Read and Compare through the check before a transfer: a refused check warns with its
    // text, a failed read resets the lock and names its cause, a good read reloads; Compare lists the
    // differences or says the program matches.
    void readAndCompare()
    {
        FakeLink link;
        link.controller = program(0);
        link.controller.nazwa = QStringLiteral("Sterownik");
        link.controller.kroki[5].minuty = 12;
        TFormProgramQvex700 e;
        e.otworz(program(8), {}, settings(), true, link.link());
        e.show();
        // The check refuses, so the read must not start. The box joins the reason with the step
        // that was stopped.
        link.check = 11;
        e.czytaj();
        QCOMPARE(link.reads, 0);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message),
                 QStringList{QStringLiteral("Неправильный пароль : проверка перед чтением")});
        prompt_.clear();
        // 1 lets the transfer go on, just as 0 does, so this time it is the read itself that
        // fails.
        link.check = 1;
        link.readResult = 2;
        e.czytaj();
        QCOMPARE(link.reads, 1);
        // A failed read resets the lock, so the next transfer does not lean on a check made before
        // the fault.
        QCOMPARE(link.resets, 1);
        // The failed read says so, with its cause.
        const QStringList failed = texts(ui::ScriptedPrompt::Kind::Message);
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().contains(QStringLiteral(": чтение программы")) && failed.first().size() > 20,
                 qPrintable(failed.first()));
        QCOMPARE(prompt_.calls().size(), 1);
        prompt_.clear();
        QVERIFY(!e.przyciskOk()->isEnabled());
        // check still holds 1 from above, so this read gets through and succeeds.
        link.readResult = 0;
        e.przyciskCzytaj()->click();
        // A good read says so.
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message),
                 QStringList{QStringLiteral("Программа 9 считана из контроллера.")});
        QCOMPARE(e.program().nazwa, QStringLiteral("Sterownik"));
        // The scripted controller program has index 0. The 8 comes from the number that was asked
        // for, so the read stays on program 9.
        QCOMPARE(e.program().nr_prog, 8);
        QCOMPARE(e.poleNazwy()->text(), QStringLiteral("Sterownik"));
        QCOMPARE(e.program().nazwy_krokow, program(8).nazwy_krokow);
        QVERIFY(e.przyciskOk()->isEnabled());

        int shown = 0;
        // Counts how often the list window would open and closes it at once. Without a difference
        // it must not open at all.
        e.porownanie().pokaz = [&](QDialog&) {
            ++shown;
            return 0;
        };
        e.porownaj();
        QCOMPARE(shown, 0);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message).last(),
                 QStringLiteral("Установка ПРОГРАММЫ контроллера в соответствии с программой."));
        // The controller holds 12 minutes in step 6, so 13 makes exactly one difference.
        type(e, 5, 3, QStringLiteral("13"));
        e.porownaj();
        QCOMPARE(shown, 1);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message).last(),
                 QStringLiteral("Обнаружены различия в параметрах программы \rПричиной могут быть ограничения  "
                                "наложенные в настройках контроллера "));
        QCOMPARE(e.porownanie().windowTitle(), QStringLiteral("Результат сравнения Настройки ПРОГРАММЫ "));
        QCOMPARE(e.porownanie().wiersze().size(), 1);
        QCOMPARE(e.porownanie().wiersze()[0].nazwa, QStringLiteral("Шаг 6 Время (Минуты)"));
        QCOMPARE(e.program().kroki[5].minuty, 13);  // the working record stays
    }

    // Send (offline): a refused check shows its text in an error box and sends nothing; a
    // program that went out says so.
    void sendButton()
    {
        FakeLink link;
        TFormProgramQvex700 e;
        e.otworz(program(8), {}, settings(), true, link.link());
        QVERIFY(e.przyciskWyslij()->isEnabled());
        // The refused check has to stop the sending before the link is used, which sends staying 0
        // shows.
        link.check = 11;
        e.przyciskWyslij()->click();
        QCOMPARE(link.sends, 0);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message),
                 QStringList{QStringLiteral("Неправильный пароль : проверка перед отправкой")});
        link.check = 0;
        e.przyciskWyslij()->click();
        QCOMPARE(link.sends, 1);
        // The record counts from 0 and the message from 1, so index 8 is reported as program 9.
        QCOMPARE(link.sent.nr_prog, 8);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message).size(), 2);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message).last(), QStringLiteral("Программа 9 записана в контроллер."));
    }

    // A failed send names the step that failed and why, a bare code with its kind.
    void sendFailureBoxes_data()
    {
        // A box has two parts, the reason and the step that failed. When check refuses, the step
        // is the check and sendResult is not reached; otherwise it is the sending.
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("sendResult");
        QTest::addColumn<QString>("box");
        QTest::newRow("password refused")
            << 11 << 0 << QStringLiteral("Неправильный пароль : проверка перед отправкой");
        QTest::newRow("in a process") << 2 << 0
                                      << QStringLiteral("Контроллер в процессе  Отправка настроек будет невозможна : "
                                                        "проверка перед отправкой");
        QTest::newRow("state not read") << 200 << 0 << QStringLiteral("Отсутствие связи: проверка перед отправкой");
        // Code 8 from the sending and 200 from the check give the same reason, no connection. Just
        // the step named after it tells them apart.
        QTest::newRow("no answer") << 0 << 8 << QStringLiteral("Отсутствие связи: отправка программы");
        // A code without a text of its own is shown as a number, with the kind of failure in
        // brackets so that the number is not left unexplained.
        QTest::newRow("bad reply") << 0 << 320 << QStringLiteral("Ошибка нр.320: отправка программы (неверный ответ)");
        QTest::newRow("reply from another address")
            << 1 << 10 << QStringLiteral("Ошибка нр.10: отправка программы (неверный ответ)");
        QTest::newRow("line failed without a code")
            << 0 << -1 << QStringLiteral("Ошибка нр.-1: отправка программы (ответ не получен)");
        QTest::newRow("port missing") << 0 << 300 << QStringLiteral("Выбранный порт недоступен: отправка программы");
    }
    void sendFailureBoxes()
    {
        QFETCH(int, check);
        QFETCH(int, sendResult);
        QFETCH(QString, box);
        FakeLink link;
        link.check = check;
        link.sendResult = sendResult;
        TFormProgramQvex700 e;
        e.otworz(program(8), {}, settings(), true, link.link());
        e.przyciskWyslij()->click();
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message), QStringList{box});
        // The text alone is not enough: the box must also carry the error icon.
        QCOMPARE(prompt_.calls().constLast().icon, ui::MessageIcon::Error);
    }

    // A program holding a value outside its column's limits (from a file written elsewhere)
    // opens with their list; Send refuses it naming them, and nothing goes to the controller.
    void valuesOutsideLimitsAreNotSent()
    {
        FakeLink link;
        TFormProgramQvex700 e;
        e.otworz(program(8), {}, settings(), true, link.link());
        TProgramQvex700 spoilt = program(8);
        // 75 minutes exceed 59, and 12000 tenths are 1200.0, above 999.9. Typed into the grid both
        // would be pulled to the limit, so they are put straight into the record.
        spoilt.kroki[2].minuty = 75;
        spoilt.kroki[4].delta = 12000;
        const QString path = dir_.filePath(QStringLiteral("spoilt.q7pog"));
        // Writing the file does not check the limits, which is what makes it possible to prepare
        // such a file here.
        QVERIFY(q7grid::zapiszPlik(path, spoilt));
        prompt_.answerPicker(path);
        // Loading keeps the values and lists them. They are not corrected silently, so the user
        // decides what to do with them before sending.
        e.otworzPlik();
        const QStringList warned = texts(ui::ScriptedPrompt::Kind::Message);
        QCOMPARE(warned.size(), 1);
        QVERIFY2(warned.first().contains(QStringLiteral("Шаг 3, минут: 75 (допустимо 0 .. 59)")),
                 qPrintable(warned.first()));
        QVERIFY2(warned.first().contains(QStringLiteral("Шаг 5, Дельта: 1200.0 (допустимо 0.0 .. 999.9)")),
                 qPrintable(warned.first()));
        prompt_.clear();
        e.przyciskWyslij()->click();
        QCOMPARE(link.sends, 0);
        QCOMPARE(texts(ui::ScriptedPrompt::Kind::Message).size(), 1);
        QVERIFY(texts(ui::ScriptedPrompt::Kind::Message).first().contains(QStringLiteral("Шаг 3, минут: 75")));
    }

    // A value its word cannot carry is named as its column shows it: the delta and the
    // additions in tenths, the set values whole.
    void wireLinesAsTheColumnsShow_data()
    {
        // These values go past what a signed 16-bit word can hold, -32768 to 32767. That is wider
        // than the column limits and is checked separately from them.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("delta") << int(q7grid::Delta) << 40000
                               << QStringLiteral("Шаг 3, Дельта: 4000.0 (линия передаёт -3276.8 .. 3276.7)");
        // Columns after the delta are the additions in order, so Delta + 8 is addition 8.
        QTest::newRow("addition 8") << int(q7grid::Delta) + 8 << -40000
                                    << QStringLiteral("Шаг 3, ДОБАВЛЕНИЕ8: -4000.0 (линия передаёт -3276.8 .. 3276.7)");
        // The set value is kept whole but its range is 3276, a tenth of 32767: 4000 would need
        // 40000 in the word. The range is printed without decimals, as the column shows it.
        QTest::newRow("AI1.1") << int(q7grid::Ai11) << 4000
                               << QStringLiteral("Шаг 3, AI1.1 Komora: 4000 (линия передаёт -3276 .. 3276)");
    }
    void wireLinesAsTheColumnsShow()
    {
        QFETCH(int, column);
        QFETCH(int, value);
        QFETCH(QString, line);
        TProgramQvex700 p = program(8);
        // ustawPole() stores the value as given, so the record can hold one that typing would not
        // let in.
        q7grid::ustawPole(p.kroki[2], column, value);
        QCOMPARE(q7grid::poZaLinia(p, q7grid::tytuly(QStringLiteral("Komora"), QStringLiteral("Baton"))),
                 QStringList{line});
    }

    // Layout: at least 500 x 450, OK and Cancel 10 pixels either side of the middle; the
    // OK button of each mode; Read and Send offline only. Pictures of both modes.
    void layoutAndPictures_data()
    {
        // The mode decides the text and width of OK, whether Read and Send are enabled, and
        // whether the note about them is visible.
        QTest::addColumn<bool>("offline");
        QTest::newRow("online") << false;
        QTest::newRow("offline") << true;
    }
    void layoutAndPictures()
    {
        QFETCH(bool, offline);
        FakeLink link;
        TFormProgramQvex700 e;
        e.otworz(program(2), {}, settings(), offline, link.link());
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        // Asks for less than the minimum on purpose; the window has to stay at 500 x 450 or more.
        e.resize(300, 200);
        QCoreApplication::processEvents();
        QVERIFY(e.width() >= 500 && e.height() >= 450);
        for (const QSize s : {QSize(500, 450), QSize(960, 620)}) {
            e.resize(s);
            // Lets the resize and the layout finish before positions are read. Without it the
            // buttons could still be where the old size put them.
            QCoreApplication::processEvents();
            const int middle = e.width() / 2;
            // mapTo() turns the button's position into window coordinates, whatever widget it sits
            // in. At a width of 960 the middle is 480, so OK ends at 470 and Cancel begins at 490.
            QCOMPARE(e.przyciskOk()->mapTo(&e, QPoint(0, 0)).x() + e.przyciskOk()->width(), middle - 10);
            QCOMPARE(e.przyciskAnuluj()->mapTo(&e, QPoint(0, 0)).x(), middle + 10);
        }
        QCOMPARE(e.przyciskOk()->text(),
                 offline ? QStringLiteral("Записать") : QStringLiteral("Записать в контроллер"));
        QVERIFY(e.przyciskOk()->width() >= (offline ? 90 : 140));
        QCOMPARE(e.przyciskAnuluj()->text(), QStringLiteral("аннулируй"));
        QCOMPARE(e.przyciskCzytaj()->isEnabled(), offline);
        QCOMPARE(e.przyciskWyslij()->isEnabled(), offline);
        QVERIFY(e.przyciskPorownaj()->isEnabled());
        // Greyed online, Read and Send say why: the note beside them and their hints.
        QCOMPARE(e.uwagaOnline()->isVisible(), !offline);
        QCOMPARE(e.uwagaOnline()->text(), QStringLiteral("«Чтение» и «Записать» работают только в режиме офлайн"));
        for (QWidget* b : {static_cast<QWidget*>(e.przyciskCzytaj()), static_cast<QWidget*>(e.przyciskWyslij())})
            QCOMPARE(b->toolTip().contains(QStringLiteral("Записать в контроллер")), !offline);
        bool nameLabel = false;
        // Looks for the label by its text among all labels of the window.
        for (const QLabel* l : e.findChildren<QLabel*>())
            nameLabel = nameLabel || l->text() == QStringLiteral("Название программы");
        QVERIFY(nameLabel);
        // Makes an edit and leaves a field open over another cell, so that the picture shows a
        // changed value and an overlay in place.
        type(e, 2, 7, QStringLiteral("4.5"));
        e.edytujKomorke(3, 5);
        QVERIFY(testshots::save(e,
                                QStringLiteral("qvex700-program-editor-%1")
                                    .arg(offline ? QStringLiteral("offline") : QStringLiteral("online"))));
        // Closes the field that was left open for the picture before the editor goes out of scope.
        e.ukryjPola();
    }
};

// As the Q_OBJECT class is defined in a .cpp, the moc output has to be included after it; without
// it the class's meta-object would be missing at link time.
QTEST_MAIN(TestQvex700ProgramEditor)
#include "tst_qvex700_program_editor.moc"
