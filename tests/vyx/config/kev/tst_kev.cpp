// The KEV-120 terminal configuration over an embedded database (rows checked with isql-fb)
// and simulated terminals on an in-memory line, with the scripted prompt.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include "common/ini/IniFile.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/TerminalPersonality.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/config/kev/TFormKev.h"
#include "vyx/config/kev/TFormOperatorEdit.h"
#include "vyx/config/kev/TFormListaOperKev120.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Kev.h"
#include "vyx/core/schema/IdentifierLengths.h"
#include "vyx/core/users/EventLog.h"

using namespace vyx;

namespace {

// Works only when VYX_SCREENSHOT_DIR names a folder. The window is shown and events are processed
// before the grab so that the picture is complete, and it is left hidden.
void screenshot(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    w.hide();
}

}  // namespace

// One database serves the whole run, while the bus and the communication object are made anew
// before each test. LOGGERS and MYEVENTS are emptied there too, but MY_STRINGS, KEV120_ID1_ID8 and
// KEV120_OPERATORS keep what earlier tests stored, so a new test must set the rows it depends on
// or read them first.
class TestKev : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<Tdm1Sterowniki> sterowniki_;
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> promptInUse_;
    // The port inside kom_ is built on this bus. The bus is declared first so that it is destroyed
    // after kom_, and init drops kom_ before it replaces the bus for the same reason.
    std::unique_ptr<sim::SimBus> bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;

    void sql(const QString& statements)
    {
        // isql-fb can go on after a failed statement and still end with code 0, so the output is
        // searched for its error text as well as the exit code checked.
        const dbtest::ToolResult r = dbtest::isql(dm_->config().databaseName, statements);
        // A failure marks the running test as failed but returns from sql only; the caller carries
        // on with its next line.
        QVERIFY2(r.exitCode == 0 && !r.output.contains(QLatin1String("Statement failed")), qPrintable(r.output));
    }
    QStringList rows(const QString& select)
    {
        // The closing semicolon is added here, so callers pass the bare select, and its one column
        // must be named R or the loop below finds no lines.
        const dbtest::ToolResult r = dbtest::isql(dm_->config().databaseName,
                                                  QStringLiteral("set list on; ") + select + QStringLiteral(";\n"));
        QStringList out;
        for (const QString& line : r.output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("R ")))
                out << line.mid(2).trimmed();
        return out;
    }
    QString setting(const QString& name)
    {
        // A setting without a row gives an empty text, the same as a row with an empty value, so
        // this cannot tell the two apart.
        return rows(QStringLiteral("select VALUE_STR as R from MY_STRINGS where VALUE_NAME = '%1'").arg(name)).value(0);
    }
    QList<ui::ScriptedPrompt::Call> messages() const
    {
        // Keeps the message boxes in the order they came and leaves the questions out. Tests that
        // check a question's text index prompt_.calls() instead, where questions and messages are
        // counted together.
        QList<ui::ScriptedPrompt::Call> m;
        for (const auto& c : prompt_.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::Message)
                m << c;
        return m;
    }
    // A terminal row of LOGGERS on the simulated line.
    qint32 terminal(const QString& name, int address, int deviceNumber = 5)
    {
        TSterownikUstawienia u;
        u.CAPTION_LOGGER = name;
        u.COM = 1;
        u.ADDRESS485 = quint8(address);
        u.BAUDRATE = 9600;
        u.PROTOCOL = 1;
        u.DEVICETYPE = QStringLiteral("kev120");
        u.DEVICETYPEINT = deviceNumber;
        u.ACTIVE_STATUS = 1;
        // DodajSterownik puts the new row's number into u.ID_LOGGER. A refused row gives 0, which
        // callers that need the number check for.
        if (!sterowniki_->DodajSterownik(u))
            return 0;
        return u.ID_LOGGER;
    }
    KontekstKev kontekst()
    {
        // The context holds plain pointers to sterowniki_ and kom_, so a window built with it must
        // be gone before init or cleanupTestCase replaces them. The tests keep their windows on
        // the stack for that.
        KontekstKev k;
        k.sterowniki = sterowniki_.get();
        k.kom = kom_.get();
        // Events are written with operator 5, which is the last part of the "39|id|5" rows that
        // sendToAllReportsTheSilentOne expects.
        k.zdarzenie = [this](int kod, qint32 id) { ZapiszZdarzenie(*dm_, kod, 5, id); };
        return k;
    }
    QList<QByteArray> requests(int address)
    {
        // The journal holds the frames for every address on the bus together. The first byte of a
        // request is the terminal's address, compared unsigned because char may be signed.
        QList<QByteArray> r;
        for (const auto& e : bus_->journal().entries())
            if (quint8(e.request[0]) == address)
                r << e.request;
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        sterowniki_ = std::make_unique<Tdm1Sterowniki>(*dm_);
        promptInUse_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // Gives the tests a value the database refuses: 'ZLA' in any setting makes its store fail
        // with this constraint's name in the message, while other texts and nulls pass.
        sql(QStringLiteral("alter table MY_STRINGS add constraint CHK_MY_STRINGS_TEST check (VALUE_STR is null or "
                           "VALUE_STR <> 'ZLA');\n"));
    }
    void cleanupTestCase()
    {
        // Released users first: kom_ and sterowniki_ must be gone before the database they work
        // with is shut down. dm_ is null when initTestCase failed early.
        kom_.reset();
        promptInUse_.reset();
        sterowniki_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }
    void init()
    {
        prompt_.clear();
        sql(QStringLiteral("delete from LOGGERS;\ndelete from MYEVENTS;\n"));
        // The old communication object goes before the next line destroys the bus its port refers
        // to.
        kom_.reset();
        bus_ = std::make_unique<sim::SimBus>();
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(*bus_), true, zegar_);
    }

    void settingsThroughOk_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("fromList");
        // A code length is kept within 1 to 16. 0 is raised to 1, 25 is cut to 16, and an empty
        // field counts as 16; the third column switches the name source so that both of its values
        // are stored.
        QTest::newRow("0") << "0"
                           << "1" << true;
        QTest::newRow("25") << "25"
                            << "16" << false;
        QTest::newRow("empty") << ""
                               << "16" << true;
    }
    void settingsThroughOk()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, fromList);
        TFormKev f(*dm_, kontekst());
        f.EditFirma->setText(QStringLiteral("Zakład"));
        f.EditNazwaId[0]->setText(QStringLiteral("Produkt"));
        // The fields count from 0 and the settings from 1, so field 2 is stored as
        // KEV120_ID3_CHAR_COUNT.
        f.EditDlugosc[2]->setText(typed);
        f.CheckZListy->setChecked(fromList);
        // isHidden is asked because the window is never shown: isVisible would be false for each
        // child whatever the check box did.
        QCOMPARE(f.GroupUrzadzenie->isHidden(), fromList);
        QSignalSpy ok(&f, &QDialog::accepted);
        f.BtnOK->click();
        QCOMPARE(ok.count(), 1);
        QCOMPARE(setting(QStringLiteral("KEV120_ID3_CHAR_COUNT")), stored);
        QCOMPARE(setting(QStringLiteral("KEV120_GET_FROM_LOGGERS")),
                 fromList ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(setting(QStringLiteral("KEV120_USERNAME")), QStringLiteral("Zakład"));
        // The table follows the rows once refilled.
        QCOMPARE(CzytajIlosciZnakowId(*dm_)[2], stored.toInt());
        // This shared table is checked after CzytajIlosciZnakowId has run; storing through the
        // window is not taken to be enough to refresh it.
        QCOMPARE(IlosciZnakowId[2], stored.toInt());
    }

    void lengthFieldsFollowTheirNames()
    {
        TFormKev f(*dm_, kontekst());
        // A list without a name has no length to set, so clearing the name must hide both the
        // length field and its spin buttons, and a new name must bring them back.
        f.EditNazwaId[4]->clear();
        QVERIFY(f.EditDlugosc[4]->isHidden());
        QVERIFY(f.UpDownDlugosc[4]->isHidden());
        f.EditNazwaId[4]->setText(QStringLiteral("Partia"));
        QVERIFY(!f.EditDlugosc[4]->isHidden());
        // The length is corrected in the field at once, not only at OK: 40 becomes 16 as soon as
        // it is set.
        f.EditDlugosc[4]->setText(QStringLiteral("40"));
        QCOMPARE(f.EditDlugosc[4]->text(), QStringLiteral("16"));
        // Digits only.
        f.EditNumer->clear();
        // Typed key by key, because QLineEdit does not hold text from setText against a validator.
        // Of "a7x" only the 7 gets through.
        QTest::keyClicks(f.EditNumer, QStringLiteral("a7x"));
        QCOMPARE(f.EditNumer->text(), QStringLiteral("7"));
    }

    void refusedStoreKeepsTheWindowOpen()
    {
        TFormKev f(*dm_, kontekst());
        // This field is stored as KEV120_USERNAME, where the constraint from initTestCase refuses
        // it. The dialog must then not emit accepted, so what was typed is still there to correct.
        f.EditFirma->setText(QStringLiteral("ZLA"));
        QSignalSpy ok(&f, &QDialog::accepted);
        f.BtnOK->click();
        QCOMPARE(ok.count(), 0);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].caption, QStringLiteral("Предупреждение"));
    }

    // Settings the window could not read (the connection gone as it read them, back since) are
    // not stored as the empty fields it shows: OK says so and stores nothing.
    void unreadSettingsAreNotStoredOver()
    {
        const QString before = setting(QStringLiteral("KEV120_USERNAME"));
        TFormKev f(*dm_, kontekst());
        // Emptied first, since the constructor has already read the settings into it. The check
        // for an empty field below then shows that the failed read filled nothing in.
        f.EditFirma->clear();
        dm_->RozlaczBaze();
        f.WczytajUstawieniaKev();
        // The connection and the transaction are brought back before OK, so a refusal there comes
        // from the window remembering its failed read and not from a database that is still away.
        dm_->IBDatabaseVyx.attach();
        dm_->IBTransactionGet.start();
        QCOMPARE(messages().size(), 1);
        QVERIFY(f.EditFirma->text().isEmpty());
        f.EditNazwaId[0]->setText(QStringLiteral("Nowy"));
        QSignalSpy ok(&f, &QDialog::accepted);
        f.BtnOK->click();
        QCOMPARE(ok.count(), 0);
        // The first message came from the failed read, the second from OK.
        QCOMPARE(messages().size(), 2);
        QVERIFY2(messages()[1].text.contains(QString::fromUtf8("не прочитаны")), qPrintable(messages()[1].text));
        QCOMPARE(setting(QStringLiteral("KEV120_USERNAME")), before);
        // The name typed after the failed read must be refused as well, not just the empty firm
        // name: nothing from this window may reach the rows.
        QVERIFY(setting(QStringLiteral("KEV120_ID1_NAME")) != QStringLiteral("Nowy"));
    }

    void networkModeKeepsSendDisabled_data()
    {
        QTest::addColumn<bool>("network");
        QTest::newRow("local") << false;
        QTest::newRow("network") << true;
    }
    void networkModeKeepsSendDisabled()
    {
        QFETCH(bool, network);
        terminal(QStringLiteral("T1"), 4);
        KontekstKev k = kontekst();
        k.trybSieciowy = network;
        TFormKev f(*dm_, k);
        // Two entries for one terminal: the invitation to choose sits at index 0 and the terminals
        // follow from index 1.
        QCOMPARE(f.ComboUrzadzenia->count(), 2);
        QCOMPARE(f.ComboUrzadzenia->itemText(0), QStringLiteral("<Выберите устройство>"));
        // A read needs one chosen terminal. A send does not, because index 0 means all of them, so
        // the send button is enabled from the start unless the network mode is on.
        QVERIFY(!f.BtnCzytaj->isEnabled());
        QCOMPARE(f.BtnZapisz->isEnabled(), !network);
        f.ComboUrzadzenia->setCurrentIndex(1);
        QVERIFY(f.BtnCzytaj->isEnabled());
        // Choosing a terminal enables reading but must not bring the send button back in network
        // mode.
        QCOMPARE(f.BtnZapisz->isEnabled(), !network);
        QVERIFY(f.BtnOK->isEnabled());
    }

    void sendSelectionWord_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("word");
        // Field i stands for bit i of the word: 0 and 1 ticked give 1 + 2 = 3, field 2 gives 4,
        // field 9 gives 512. Fields 2 to 9 are lists 1 to 8.
        QTest::newRow("settings and operators") << QList<int>{0, 1} << 3;
        QTest::newRow("ID1") << QList<int>{2} << 4;
        QTest::newRow("ID8") << QList<int>{9} << 512;
    }
    void sendSelectionWord()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(int, word);
        std::array<QString, 8> names;
        names[0] = QStringLiteral("Produkt");
        TFormKev120Wysylanie f(names);
        // The first two fields have fixed meanings, so list 1's name, names[0], labels field 2.
        QCOMPARE(f.pola[2]->text(), QStringLiteral("Produkt"));
        QCOMPARE(f.pola[0]->text(), QStringLiteral("Параметры"));
        for (int i : ticked)
            f.pola[size_t(i)]->setChecked(true);
        QCOMPARE(int(f.slowo()), word);
        QVERIFY(f.pola[size_t(ticked[0])]->font().bold());
        // Field 3 is ticked in none of the data rows, so it shows the plain font. A new row must
        // leave it unticked or this check fails.
        QVERIFY(!f.pola[3]->font().bold());
        if (word == 3)
            screenshot(f, QStringLiteral("kev_send_selection"));
    }

    void nothingTickedSendsNothing()
    {
        terminal(QStringLiteral("T1"), 4);
        bus_->addDevice(4, sim::createPersonality("kev120"));
        TFormKev f(*dm_, kontekst());
        // Replaces the selection window. It returns true, as if confirmed, but with an empty word,
        // which differs from cancelling and must still put no frame on the line.
        f.wyborDoWyslania = [](const QString&, const std::array<QString, 8>&, quint16& w) {
            w = 0;
            return true;
        };
        prompt_.answerOwnYesNo(ui::kOwnYes);
        f.BtnZapisz->click();
        QCOMPARE(bus_->journal().entries().size(), 0);
        QVERIFY(messages().isEmpty());
        // No event either: the log must not claim a send that did not happen.
        QVERIFY(rows(QStringLiteral("select EVENT1 as R from MYEVENTS")).isEmpty());
    }

    // Settings the database refuses to store do not go out: the warning gives the database's
    // reason, no row of the settings is stored, nothing is on the line, no event.
    void refusedStoreSendsNothing()
    {
        terminal(QStringLiteral("T1"), 4);
        bus_->addDevice(4, sim::createPersonality("kev120"));
        const QString before = setting(QStringLiteral("KEV120_USERNAME"));
        TFormKev f(*dm_, kontekst());
        // A changed firm name is stored before the refused row is reached. Finding the old value
        // afterwards proves that the earlier rows were undone together with the refused one.
        f.EditFirma->setText(before + QStringLiteral(" nowa"));
        f.EditNazwaId[7]->setText(QStringLiteral("ZLA"));  // the last but one row
        bool asked = false;
        f.wyborDoWyslania = [&](const QString&, const std::array<QString, 8>&, quint16& w) {
            asked = true;
            w = kWyborParametry;
            return true;
        };
        prompt_.answerOwnYesNo(ui::kOwnYes);
        f.BtnZapisz->click();
        // The store comes before the selection window, so the user is not asked what to send when
        // the settings could not be saved.
        QVERIFY(!asked);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].caption, QStringLiteral("Предупреждение"));
        const QString text = messages()[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("Установки KEV не сохранены в базе данных, ничего не отправлено.\n")),
                 qPrintable(text));
        // The constraint's name appears only in the database's own message, so finding it shows
        // that the real reason is passed on.
        QVERIFY2(text.contains(QLatin1String("CHK_MY_STRINGS_TEST")), qPrintable(text));
        QCOMPARE(setting(QStringLiteral("KEV120_USERNAME")), before);
        QCOMPARE(bus_->journal().entries().size(), 0);
        QVERIFY(rows(QStringLiteral("select EVENT1 as R from MYEVENTS")).isEmpty());
        QVERIFY(f.BtnZapisz->isEnabled());
    }

    // A database failure while the form is built names its cause, not a transfer code;
    // nothing goes out.
    void formFailureNamesItsCause()
    {
        terminal(QStringLiteral("T1"), 4);
        bus_->addDevice(4, sim::createPersonality("kev120"));
        // The broken column fails only when a row is read, so the table must hold at least one
        // operator or the send would succeed.
        QVERIFY(!rows(QStringLiteral("select count(*) as R from KEV120_OPERATORS")).value(0).startsWith('0'));
        // The alter itself succeeds; the division by zero happens later, when a select that takes
        // in the column fetches a row. This makes the form fail at a point after the settings were
        // stored.
        sql(QStringLiteral("alter table KEV120_OPERATORS add BROKEN computed by (1 / 0);\n"));
        TFormKev f(*dm_, kontekst());
        f.wyborDoWyslania = [](const QString&, const std::array<QString, 8>&, quint16& w) {
            w = kWyborParametry;
            return true;
        };
        prompt_.answerOwnYesNo(ui::kOwnYes);
        f.BtnZapisz->click();
        // Dropped before the first check, because a failed QCOMPARE leaves the method at once and
        // the table would stay broken for the tests that follow.
        sql(QStringLiteral("alter table KEV120_OPERATORS drop BROKEN;\n"));
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].caption, QStringLiteral("Предупреждение"));
        const QString text = messages()[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("Конфигурация KEV не отправлена.\n")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("divide")), qPrintable(text));
        // The general transfer text for code 0 must not appear: nothing was transferred, so it
        // would point the user at the line instead of the database.
        QVERIFY(!text.contains(OpisBleduTransmisji(0, QStringLiteral("KEV-120"))));
        QCOMPARE(bus_->journal().entries().size(), 0);
        QVERIFY(f.BtnZapisz->isEnabled());
    }

    void sendToAllReportsTheSilentOne()
    {
        sql(QStringLiteral("delete from KEV120_ID1_ID8 where ID1_ID8 = 1;\n"
                           "insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE) values (1, 1, "
                           "'123456', 'Szynka', 1);\n"));
        const qint32 dobry = terminal(QStringLiteral("A dobry"), 4);
        const qint32 cichy = terminal(QStringLiteral("B cichy"), 6);
        QVERIFY(dobry > 0 && cichy > 0);
        bus_->addDevice(4, sim::createPersonality("kev120"));
        bus_->addDevice(6, sim::createPersonality("kev120"));
        // The rule applies to address 6 alone, so the terminal is on the bus but its transfer
        // fails, while address 4 answers as usual.
        bus_->addFault(6, sim::FaultRule{});
        TFormKev f(*dm_, kontekst());
        // A letter outside that page would bring one more question before the first frame, as
        // lettersThePageLacksAskFirst shows, and no answer is prepared for it here.
        f.EditFirma->setText(QStringLiteral("Zaklady Miesne"));  // all letters in the terminals' page
        f.EditNazwaId[0]->setText(QStringLiteral("Produkt"));
        // The same length as the code '123456' of the entry inserted above.
        f.EditDlugosc[0]->setText(QStringLiteral("6"));
        QString caption;
        f.wyborDoWyslania = [&](const QString& c, const std::array<QString, 8>& names, quint16& w) {
            caption = c;
            // QCOMPARE returns without a value when it fails, which a function returning bool does
            // not allow. The inner lambda returns void and takes that return; the outer one then
            // goes on.
            [&] { QCOMPARE(names[0], QStringLiteral("Produkt")); }();
            w = kWyborParametry | wyborListy(1);
            return true;
        };
        prompt_.answerOwnYesNo(ui::kOwnYes);
        f.BtnZapisz->click();
        QCOMPARE(caption, QStringLiteral("Выбрать для отправления"));
        // No terminal was chosen, so the question speaks of all of them.
        QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Отправить установки до Всех установок ?"));
        QCOMPARE(messages().size(), 1);
        const QString report = messages()[0].text;
        QCOMPARE(messages()[0].caption, QStringLiteral("Сообщение"));
        // One line per terminal: a name alone means success, a name followed by " - " carries the
        // error text and its code. One silent terminal must not hide the result of the other.
        QVERIFY2(report.startsWith(QStringLiteral("Результат трансмисси \nA dobry\nB cichy - ")), qPrintable(report));
        QVERIFY(report.contains(QStringLiteral(" Code: ")));
        // The one that answered: the setup block once, then list 1's blocks only.
        const QList<QByteArray> r = requests(4);
        QVERIFY(!r.isEmpty());
        // Byte 2 of a request tells the kind of block: 1 is the setup block, 2 a block of a list,
        // and for a list byte 5 holds its number.
        QCOMPARE(quint8(r[0][2]), quint8(1));
        for (int i = 1; i < r.size(); ++i) {
            QCOMPARE(quint8(r[i][2]), quint8(2));
            QCOMPARE(quint8(r[i][5]), quint8(1));
        }
        // One setup block and 100 blocks of list 1. Operators, which are list 0, and the other
        // lists were not selected and must add nothing.
        QCOMPARE(r.size(), 1 + 100);
        // Two events, 39 and 41, for the terminal that answered and none for the silent one, so an
        // event stands for a completed transfer.
        QCOMPARE(rows(QStringLiteral("select EVENT1 || '|' || ID_STATUS || '|' || ID_OPERATOR as R from MYEVENTS "
                                     "order by EVENT1")),
                 (QStringList{QStringLiteral("39|%1|5").arg(dobry), QStringLiteral("41|%1|5").arg(dobry)}));
        // The code of list 1's first entry went out with the list's length.
        bus_->withDevice<sim::TerminalPersonality>(4, [](sim::TerminalPersonality& t) {
            // The terminal keeps the operators in lists[0], so list 1 is at index 1 and its first
            // entry at place 0.
            const TIdTerminala id = unpackIdEntry(t.state().configuration.lists[1], 0, kStronaTerminali);
            QCOMPARE(id.Nazwa, QStringLiteral("Szynka"));
            QVERIFY(id.Kod.startsWith(QStringLiteral("123456")));
        });
    }

    // The database fails after the first terminal got its settings: the sends stop there and
    // the report names the terminal that has them and those that do not (never "not sent"
    // for all of them).
    void failurePartWayNamesWhoGotTheSettings()
    {
        terminal(QStringLiteral("A pierwszy"), 4);
        terminal(QStringLiteral("B drugi"), 6);
        terminal(QStringLiteral("C trzeci"), 7);
        for (int address : {4, 6, 7})
            bus_->addDevice(address, sim::createPersonality("kev120"));
        KontekstKev k = kontekst();
        // An event is written only after a terminal has taken its settings, so throwing here fails
        // the send once terminal A already has them and before B is reached.
        k.zdarzenie = [](int, qint32) { throw db::Error(QStringLiteral("connection lost")); };
        TFormKev f(*dm_, k);
        f.EditFirma->setText(QStringLiteral("Zaklady Miesne"));  // all letters in the terminals' page
        f.wyborDoWyslania = [](const QString&, const std::array<QString, 8>&, quint16& w) {
            w = kWyborParametry;
            return true;
        };
        prompt_.answerOwnYesNo(ui::kOwnYes);
        f.BtnZapisz->click();
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].icon, ui::MessageIcon::Warning);
        // The sends stop at the failure: A is named as served, B and C as not served. Calling the
        // whole send a failure would leave the user unaware that A has changed.
        QCOMPARE(messages()[0].text,
                 QStringLiteral("Конфигурация KEV отправлена не всем терминалам.\n"
                                "connection lost\n"
                                "Получили установки: A pierwszy\n"
                                "Не получили установки: B drugi, C trzeci"));
        QVERIFY(!requests(4).isEmpty());
        // B and C must not have seen a single frame, which is what the report tells the user.
        QVERIFY(requests(6).isEmpty());
        QVERIFY(requests(7).isEmpty());
        QVERIFY(f.BtnZapisz->isEnabled());
    }

    void namesFromTheControllerList()
    {
        // The name is longer than the terminal's 16 places and the device number is 0 instead of
        // the usual 5.
        const qint32 id = terminal(QStringLiteral("Wedzarnia numer 12345"), 4, 0);
        QVERIFY(id > 0);
        bus_->addDevice(4, sim::createPersonality("kev120"));
        TFormKev f(*dm_, kontekst());
        f.EditFirma->setText(QStringLiteral("Zaklady Miesne"));  // all letters in the terminals' page
        f.CheckZListy->setChecked(true);
        // These two typed values must not go out: with CheckZListy ticked the name and number come
        // from the controller list.
        f.EditNazwaUrzadzenia->setText(QStringLiteral("Inna"));
        f.EditNumer->setText(QStringLiteral("3"));
        f.ComboUrzadzenia->setCurrentIndex(1);
        f.wyborDoWyslania = [](const QString&, const std::array<QString, 8>&, quint16& w) {
            w = kWyborParametry;
            return true;
        };
        prompt_.answerOwnYesNo(ui::kOwnYes);
        f.BtnZapisz->click();
        QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Отправить установки до Wedzarnia numer 12345 ?"));
        QCOMPARE(messages().size(), 1);
        // When each addressed terminal succeeded the report is just OK, without the list of names
        // that a partial failure brings.
        QCOMPARE(messages()[0].text, QStringLiteral("Результат трансмисси OK"));
        TDaneTerminala d;
        bus_->withDevice<sim::TerminalPersonality>(4, [&](sim::TerminalPersonality& t) {
            unpackSetupBlock(t.state().configuration.setup, d, kStronaTerminali);
        });
        // Cut to the first 16 characters, the last of them the space before "12345".
        QCOMPARE(d.Nazwa2, QStringLiteral("Wedzarnia numer "));
        // Neither the 3 typed into EditNumer nor the row's device number 0 goes out; the terminal
        // gets 11.
        QCOMPARE(d.UstawienieA, 11);
    }

    void longListSendsItsFirstEntries()
    {
        // The rows are inserted from 150 down to 1, so entries taken in insertion order would
        // begin with 0150. "set term" is needed because the block has semicolons of its own, which
        // isql-fb would take for the end of the statement.
        sql(QStringLiteral("delete from KEV120_ID1_ID8 where ID1_ID8 = 2;\nset term ^;\nexecute block as declare i "
                           "int = 150; begin while (i > 0) do begin insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, "
                           "ID_CODE, ID_NAME, ID_ACTIVE) values (2, :i, lpad(:i, 4, '0'), 'N' || :i, 1); i = i - 1; "
                           "end end^\nset term ;^\n"));
        UstawieniaKev u;
        u.nazwyId[1] = QStringLiteral("Partia");
        const TDaneTerminala d = FormularzDoKonfiguracji(u, *dm_);
        // Of 150 rows the 100 with the lowest numbers are taken, 0001 to 0100. Listy counts from
        // 0, so list 2 is at index 1, unlike the terminal's lists, where index 0 holds the
        // operators.
        QCOMPARE(int(d.Listy[1].size()), 100);
        QCOMPARE(d.Listy[1][0].Kod, QStringLiteral("0001"));
        QCOMPARE(d.Listy[1][99].Kod, QStringLiteral("0100"));
        QCOMPARE(d.Listy[1][99].Nazwa, QStringLiteral("N100"));
        // The operators in number order.
        QCOMPARE(d.Operatorzy[0].Nazwa, QStringLiteral("Оператор 0"));
        QCOMPARE(d.Operatorzy[99].Nazwa, QStringLiteral("Оператор 99"));
    }

    void readFillsTheFieldsOnly()
    {
        terminal(QStringLiteral("T1"), 4);
        bus_->addDevice(4, sim::createPersonality("kev120"));
        TDaneTerminala wzor;
        wzor.Nazwa = QStringLiteral("Zaklad Miesny");
        wzor.Nazwa2 = QStringLiteral("Terminal 1");
        wzor.UstawienieA = 7;
        wzor.NazwyList[3] = QStringLiteral("Dostawca");
        wzor.DlugosciKodow[3] = 5;
        QByteArray blok = packSetupBlock(wzor, kStronaTerminali);
        // The packed block is filled with zeros up to the size of the terminal's whole setup area,
        // so the simulated terminal holds a complete area to read from.
        blok.resize(sim::TerminalConfiguration::kSetupSize, '\0');
        bus_->withDevice<sim::TerminalPersonality>(4, [&](auto& t) { t.state().configuration.setup = blok; });
        const QString przed = setting(QStringLiteral("KEV120_USERNAME"));
        {
            TFormKev f(*dm_, kontekst());
            f.ComboUrzadzenia->setCurrentIndex(1);
            // This answers the question that comes before the values are taken over. It has to be
            // set before the click, which runs the read to its end.
            prompt_.answerQuestion(true);
            f.BtnCzytaj->click();
            QCOMPARE(prompt_.calls()[0].caption, QStringLiteral("Подтверждение"));
            QVERIFY(prompt_.calls()[0].text.endsWith(QStringLiteral("\nПринять ли установки из T1 ?")));
            QCOMPARE(messages().size(), 1);
            QCOMPARE(messages()[0].text, QStringLiteral("Конфигурация отсчитанная\n") + Lista8PoOdczycie());
            QCOMPARE(f.EditFirma->text(), QStringLiteral("Zaklad Miesny"));
            QCOMPARE(f.EditNazwaUrzadzenia->text(), QStringLiteral("Terminal 1"));
            QCOMPARE(f.EditNumer->text(), QStringLiteral("7"));
            QCOMPARE(f.EditNazwaId[3]->text(), QStringLiteral("Dostawca"));
            QCOMPARE(f.EditDlugosc[3]->text(), QStringLiteral("5"));
            QVERIFY(f.BtnCzytaj->isEnabled());
            // The read has changed the fields only; the row still has its old value, so closing
            // without OK would lose nothing on the PC.
            QCOMPARE(setting(QStringLiteral("KEV120_USERNAME")), przed);
            screenshot(f, QStringLiteral("kev_config"));
            f.Strony->setCurrentIndex(1);
            screenshot(f, QStringLiteral("kev_config_ids"));
            // OK is what stores the fields, as the check after this block shows. The click works
            // although the screenshots have hidden the window again.
            f.BtnOK->click();
        }
        QCOMPARE(setting(QStringLiteral("KEV120_USERNAME")), QStringLiteral("Zaklad Miesny"));
    }

    // Cyrillic names leave as the PC's Windows-1251 bytes without a question, and a read
    // of the terminal brings them back letter for letter into the fields, the identifier
    // list's window and its rows.
    void cyrillicConfigurationBothWays()
    {
        const auto w1251 = [](const QString& t) { return text::encode(text::CodePage::Windows1251, t); };
        terminal(QStringLiteral("Коптильня"), 4);
        bus_->addDevice(4, sim::createPersonality("kev120"));
        sql(QStringLiteral("delete from KEV120_ID1_ID8;\n"));
        Tdm1Kev kev(*dm_);
        // Stored under number 1. It travels as the first entry of the terminal's list and comes
        // back under number 0, as the row check near the end shows.
        QVERIFY(kev.DodajIdKEV(1, 1, true, QStringLiteral("Колбаса"), QStringLiteral("123456")));
        QVERIFY(kev.ZmienOperatoraKEV(5, QStringLiteral("Иванов"), QStringLiteral("1111222233334444"),
                                      QStringLiteral("1234")));
        {
            TFormKev f(*dm_, kontekst());
            f.EditFirma->setText(QStringLiteral("Мясокомбинат"));
            f.CheckZListy->setChecked(false);
            f.EditNazwaUrzadzenia->setText(QStringLiteral("Коптильня 1"));
            f.EditNazwaId[0]->setText(QStringLiteral("Продукт"));
            f.EditDlugosc[0]->setText(QStringLiteral("6"));
            // Settings, operators and list 1 go out together, so one send covers the three places
            // where Cyrillic text is packed.
            f.wyborDoWyslania = [](const QString&, const std::array<QString, 8>&, quint16& w) {
                w = kWyborParametry | kWyborOperatorzy | wyborListy(1);
                return true;
            };
            prompt_.answerOwnYesNo(ui::kOwnYes);
            f.BtnZapisz->click();
            QCOMPARE(prompt_.calls().size(), 2);  // the send's question and the report
            QCOMPARE(messages().value(0).text, QStringLiteral("Результат трансмисси OK"));
        }
        sim::TerminalConfiguration c;
        bus_->withDevice<sim::TerminalPersonality>(4, [&](auto& t) { c = t.state().configuration; });
        // The firm name starts at byte 8 of the setup and has 12 letters here, one byte each in
        // this code page. A multi-byte encoding would not fit this comparison.
        QCOMPARE(c.setup.mid(8, 12), w1251(QStringLiteral("Мясокомбинат")));
        QCOMPARE(c.setup.mid(33, 11).toHex(' '), QByteArray("ca ee ef f2 e8 eb fc ed ff 20 31"));
        // List names follow each other every 17 bytes from 54 + 17 for list 1: 16 bytes of name
        // and one that holds the code length.
        QCOMPARE(c.setup.mid(54 + 17, 7), w1251(QStringLiteral("Продукт")));
        // An operator takes 27 bytes with the name 11 bytes in, so operator 5's name starts at 5 *
        // 27 + 11 = 146.
        QCOMPARE(c.lists[0].mid(5 * 27 + 11, 6).toHex(' '), QByteArray("c8 e2 e0 ed ee e2"));
        // A default operator ("Оператор 7"), byte for byte.
        QCOMPARE(c.lists[0].mid(7 * 27 + 11, 16).toHex(' '),
                 QByteArray("ce ef e5 f0 e0 f2 ee f0 20 37 00 00 00 00 00 00"));
        // In an identifier entry the name starts at byte 8, not 11 as in an operator's, so the two
        // layouts must not be mixed up.
        QCOMPARE(c.lists[1].mid(8, 7), w1251(QStringLiteral("Колбаса")));
        // The frames on the line carry the same bytes: the setup block's firm name, the
        // operators' first block's operator 5 and list 1's first entry.
        QByteArray setupFrame, operatorsFrame, list1Frame;
        for (const QByteArray& r : requests(4)) {
            // Shorter frames are skipped first so that bytes 2, 5 and 6 below can be read without
            // running past the end.
            if (r.size() < 8 || r[1] != 'G')
                continue;
            if (r[2] == 1)
                setupFrame = r;
            else if (r[2] == 2 && r[5] == 0 && r[6] == 0)
                operatorsFrame = r;
            else if (r[2] == 2 && r[5] == 1 && r[6] == 0)
                list1Frame = r;
        }
        // The setup data starts at byte 5 of the frame, so the firm name is at 5 + 8 = 13.
        QCOMPARE(setupFrame.mid(5 + 8, 12).toHex(' '), QByteArray("cc ff f1 ee ea ee ec e1 e8 ed e0 f2"));
        // List blocks carry two more bytes, the list and block numbers, before their data.
        // Operator 5's name is therefore at 5 + 2 + 5 * 27 + 11 = 153.
        QCOMPARE(operatorsFrame.mid(5 + 2 + 5 * 27 + 11, 6).toHex(' '), QByteArray("c8 e2 e0 ed ee e2"));
        QCOMPARE(list1Frame.mid(5 + 2 + 8, 7).toHex(' '), QByteArray("ca ee eb e1 e0 f1 e0"));

        // The rows go; a read of the terminal brings them and the names back.
        sql(QStringLiteral("delete from KEV120_ID1_ID8;\n"));
        // Forgets the messages of the send, so that the first message below is the one from the
        // read.
        prompt_.clear();
        TFormKev f(*dm_, kontekst());
        // The send has stored these values and the new window has loaded them again. Without
        // clearing them the comparisons after the read would pass even if the read filled in
        // nothing.
        f.EditFirma->clear();
        f.EditNazwaUrzadzenia->clear();
        f.EditNazwaId[0]->clear();
        f.ComboUrzadzenia->setCurrentIndex(1);
        prompt_.answerQuestion(true);
        f.BtnCzytaj->click();
        QCOMPARE(messages().value(0).text, QStringLiteral("Конфигурация отсчитанная\n") + Lista8PoOdczycie());
        QCOMPARE(f.EditFirma->text(), QStringLiteral("Мясокомбинат"));
        QCOMPARE(f.EditNazwaUrzadzenia->text(), QStringLiteral("Коптильня 1"));
        QCOMPARE(f.EditNazwaId[0]->text(), QStringLiteral("Продукт"));
        screenshot(f, QStringLiteral("kev_cyrillic_read"));
        // One row only: the unused places of the terminal's list must not turn into empty rows.
        // The read writes these rows at once, without OK, unlike the names and lengths.
        QCOMPARE(rows(QStringLiteral("select ID_NUMBER || '|' || ID_CODE || '|' || ID_NAME as R from KEV120_ID1_ID8")),
                 QStringList{QStringLiteral("0|123456|Колбаса")});
        TFormListaID lista(*dm_, 1, f.EditNazwaId[0]->text(), 6);
        QCOMPARE(lista.windowTitle(), QStringLiteral("Список:  Продукт"));
        QStringList shown;
        // The first row is searched across its columns, so the check does not depend on where the
        // name column stands.
        for (int col = 0; col < lista.siatka()->tabela()->columnCount(); ++col)
            shown << lista.siatka()->tabela()->index(0, col).data().toString().trimmed();
        QVERIFY2(shown.contains(QStringLiteral("Колбаса")), qPrintable(shown.join(QLatin1Char('|'))));
        screenshot(lista, QStringLiteral("kev_cyrillic_list"));
    }

    // All eight lists named in Cyrillic, sent and read back: lists 1 to 7 come back letter
    // for letter into the fields, the settings rows, the entries and the list windows. List
    // 8's entries go out in their own blocks; its name and code length, which the setup block
    // has no place for, neither go out nor come back (the terminal's version text stays, the
    // PC's name and length stay), and both messages say so.
    void allEightListsNamedInCyrillic()
    {
        const QStringList names{QStringLiteral("Продукт"), QStringLiteral("Партия"), QStringLiteral("Поставщик"),
                                QStringLiteral("Цех"),     QStringLiteral("Смена"),  QStringLiteral("Линия"),
                                QStringLiteral("Камера"),  QStringLiteral("Ящик")};
        // A different length for each of lists 1 to 7, from 3 to 9, so that a length put into the
        // wrong list is noticed. List 8 has 6.
        const auto length = [](int n) { return n == 8 ? 6 : n + 2; };
        const auto entry = [](int n) { return QStringLiteral("Запись %1").arg(n); };
        // Cut to its list's length: list 1 gets "987", list 7 "987654321", list 8 "987654".
        const auto code = [&](int n) { return QStringLiteral("9876543210").left(length(n)); };
        const auto w1251 = [](const QString& t) { return text::encode(text::CodePage::Windows1251, t); };
        // The other tests name no list: the names go however this one ends.
        const auto unnamed = qScopeGuard([this] {
            // Runs when the method is left, including the early return of a failed check. The
            // pattern matches the name rows of lists 1 to 8.
            dbtest::isql(dm_->config().databaseName,
                         QStringLiteral("update MY_STRINGS set VALUE_STR = '' where VALUE_NAME similar to "
                                        "'KEV120_ID[1-8]_NAME';\n"));
        });
        terminal(QStringLiteral("Коптильня"), 4);
        bus_->addDevice(4, sim::createPersonality("kev120"));
        // Byte 190 is 54 + 17 * 8, just where list 8's name would begin if the pattern of the
        // other lists went on. The marker placed there shows whether a send overwrites it.
        bus_->withDevice<sim::TerminalPersonality>(
            4, [](auto& t) { t.state().configuration.setup.replace(190, 4, QByteArray("V1.2")); });
        sql(QStringLiteral("delete from KEV120_ID1_ID8;\n"));
        Tdm1Kev kev(*dm_);
        // Number 0 is the place a read gives to the first entry, so the rows read back can be
        // compared with these without any change.
        for (int n = 1; n <= 8; ++n)
            QVERIFY(kev.DodajIdKEV(n, 0, true, entry(n), code(n)));
        QStringList rowsBefore;
        for (int n = 1; n <= 8; ++n)
            rowsBefore << QStringLiteral("%1|0|%2|%3").arg(n).arg(code(n), entry(n));
        const QString allRows
            = QStringLiteral("select ID1_ID8 || '|' || ID_NUMBER || '|' || ID_CODE || '|' || ID_NAME as R from "
                             "KEV120_ID1_ID8 order by ID1_ID8, ID_NUMBER");
        QCOMPARE(rows(allRows), rowsBefore);
        {
            TFormKev f(*dm_, kontekst());
            f.EditFirma->setText(QStringLiteral("Мясокомбинат"));
            for (int n = 1; n <= 8; ++n) {
                f.EditNazwaId[size_t(n - 1)]->setText(names[n - 1]);
                f.EditDlugosc[size_t(n - 1)]->setText(QString::number(length(n)));
            }
            f.wyborDoWyslania = [](const QString&, const std::array<QString, 8>&, quint16& w) {
                w = kWyborParametry;
                // One bit is added per list, so the settings and all eight lists go out in one
                // send.
                for (int n = 1; n <= 8; ++n)
                    w |= wyborListy(n);
                return true;
            };
            prompt_.answerOwnYesNo(ui::kOwnYes);
            f.BtnZapisz->click();
            // The note about list 8 is part of the normal report, shown as information: the send
            // succeeded, and there is no second box.
            QCOMPARE(messages().size(), 1);
            QCOMPARE(messages()[0].icon, ui::MessageIcon::Information);
            QCOMPARE(messages()[0].text,
                     QStringLiteral("Результат трансмисси OK\n"
                                    "Список ID8 «Ящик»: записи отправлены.\n"
                                    "Название и длина кода ID8 в терминал не отправлены: в блоке установки "
                                    "терминала для них нет места."));
        }
        sim::TerminalConfiguration c;
        bus_->withDevice<sim::TerminalPersonality>(4, [&](auto& t) { c = t.state().configuration; });
        for (int n = 1; n <= 7; ++n) {
            // List 1's name is at 54 + 17 = 71 and list 7's at 173, each filled with zeros to 16
            // bytes, so a leftover of a longer name would be noticed.
            QCOMPARE(c.setup.mid(54 + 17 * n, 16), w1251(names[n - 1]).leftJustified(16, '\0'));
            // The length is kept less one in the low four bits, which is how 16 fits: length 3 is
            // stored as 2. For list 7 this byte is at 189, the last one before the version text.
            QCOMPARE(int(c.setup[70 + 17 * n]) & 0x0F, length(n) - 1);
        }
        // The text put there before the send is still whole, so list 8's name was not written over
        // it.
        QCOMPARE(c.setup.mid(190, 4), QByteArray("V1.2"));
        // List 8 is included here: its entries have blocks of their own and do not depend on the
        // setup block.
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(unpackIdEntry(c.lists[size_t(n)], 0, kStronaTerminali).Nazwa, entry(n));
        QByteArray setupFrame;
        for (const QByteArray& r : requests(4))
            if (r.size() > 2 && r[1] == 'G' && r[2] == 1)
                setupFrame = r;
        // Five bytes of header, 191 of setup data and two at the end make 198. The data thus ends
        // with byte 190, the first place past list 7, and that byte goes out as 0.
        QCOMPARE(setupFrame.size(), 5 + 191 + 2);
        QCOMPARE(int(setupFrame[5 + 190]), 0);
        QCOMPARE(setting(QStringLiteral("KEV120_ID8_NAME")), QStringLiteral("Ящик"));

        // The PC forgets lists 1 to 7; the terminal's list 8 gets another entry than the PC's.
        sql(QStringLiteral("update MY_STRINGS set VALUE_STR = 'x' where VALUE_NAME similar to 'KEV120_ID[1-7]_NAME';\n"
                           "update MY_STRINGS set VALUE_STR = '16' where VALUE_NAME similar to "
                           "'KEV120_ID[1-7]_CHAR_COUNT';\n"
                           "delete from KEV120_ID1_ID8 where ID1_ID8 < 8;\n"));
        // From here the terminal and the PC disagree about list 8. If the read took the list over,
        // the PC's row would change and the comparison with rowsBefore would fail.
        bus_->withDevice<sim::TerminalPersonality>(4, [](auto& t) {
            t.state().configuration.lists[8].replace(
                8, 16, text::encode(text::CodePage::Windows1251, QStringLiteral("Другое")).leftJustified(16, '\0'));
        });
        prompt_.clear();
        {
            TFormKev f(*dm_, kontekst());
            // Confirms that the window starts from the overwritten name, so the right names after
            // the read can only have come from the terminal.
            QCOMPARE(f.EditNazwaId[0]->text(), QStringLiteral("x"));
            f.ComboUrzadzenia->setCurrentIndex(1);
            prompt_.answerQuestion(true);
            f.BtnCzytaj->click();
            QCOMPARE(messages().size(), 1);
            QCOMPARE(messages()[0].text,
                     QStringLiteral("Конфигурация отсчитанная\n"
                                    "Список ID8 не считан: в блоке установки терминала нет места для его названия и "
                                    "длины кода. Название, длина кода и записи ID8 в программе не изменены."));
            // Runs to 8 on purpose: lists 1 to 7 have come from the terminal, while list 8 still
            // shows the name and length the PC had.
            for (int n = 1; n <= 8; ++n) {
                QCOMPARE(f.EditNazwaId[size_t(n - 1)]->text(), names[n - 1]);
                QCOMPARE(f.EditDlugosc[size_t(n - 1)]->text(), QString::number(length(n)));
            }
            // Stores the names and lengths that the read left in the fields; the settings checked
            // below depend on it.
            f.BtnOK->click();
        }
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(setting(QStringLiteral("KEV120_ID%1_NAME").arg(n)), names[n - 1]);
            QCOMPARE(setting(QStringLiteral("KEV120_ID%1_CHAR_COUNT").arg(n)), QString::number(length(n)));
        }
        // Lists 1 to 7 were deleted and are back from the terminal, and list 8 still has the PC's
        // entry and not the other one placed in the terminal.
        QCOMPARE(rows(allRows), rowsBefore);
        for (int n = 1; n <= 7; ++n) {
            TFormListaID lista(*dm_, n, names[n - 1], length(n));
            QCOMPARE(lista.windowTitle(), QStringLiteral("Список:  ") + names[n - 1]);
            QStringList shown;
            for (int col = 0; col < lista.siatka()->tabela()->columnCount(); ++col)
                shown << lista.siatka()->tabela()->index(0, col).data().toString().trimmed();
            // Both name and code must be shown: a code cut to the wrong length would not match
            // although the name did.
            QVERIFY2(shown.contains(entry(n)) && shown.contains(code(n)), qPrintable(shown.join(QLatin1Char('|'))));
        }
    }

    // A text with letters the terminals' page lacks asks before the first frame, naming
    // the text and the letters: No sends nothing; Yes sends them as the page turns them.
    void lettersThePageLacksAskFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void lettersThePageLacksAskFirst()
    {
        QFETCH(bool, yes);
        terminal(QStringLiteral("T1"), 4);
        bus_->addDevice(4, sim::createPersonality("kev120"));
        TFormKev f(*dm_, kontekst());
        // Of these letters ł, Ł, ó and ź are not in the page, while the d between them is, so the
        // question must list four letters and leave the d out.
        f.EditFirma->setText(QStringLiteral("Zakład Łódź"));
        f.wyborDoWyslania = [](const QString&, const std::array<QString, 8>&, quint16& w) {
            w = kWyborParametry;
            return true;
        };
        // Two kinds of question follow each other: the send's own yes/no, then the standard one
        // about the letters. Each has its own prepared answer.
        prompt_.answerOwnYesNo(ui::kOwnYes);
        prompt_.answerQuestion(yes);
        f.BtnZapisz->click();
        // Index 1, because the send's question comes first at index 0.
        QCOMPARE(prompt_.calls().value(1).caption, QStringLiteral("Подтверждение"));
        QVERIFY2(prompt_.calls().value(1).text.contains(QStringLiteral("Наименование фирмы «Zakład Łódź»: ł Ł ó ź")),
                 qPrintable(prompt_.calls().value(1).text));
        if (!yes) {
            // No must stop before the first frame, so the journal, the messages and the events are
            // all empty. The settings were to be sent, not partly sent.
            QCOMPARE(bus_->journal().entries().size(), 0);
            QVERIFY(messages().isEmpty());
            QVERIFY(rows(QStringLiteral("select EVENT1 as R from MYEVENTS")).isEmpty());
            return;
        }
        QCOMPARE(messages().value(0).text, QStringLiteral("Результат трансмисси OK"));
        // Each missing letter becomes one question mark, so the text keeps its length of 11 and
        // the letters after it stay in place.
        bus_->withDevice<sim::TerminalPersonality>(
            4, [](auto& t) { QCOMPARE(t.state().configuration.setup.mid(8, 11), QByteArray("Zak?ad ??d?")); });
    }

    void operatorEditorNeedsFullCodeAndPin_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("warning");
        // Each refused row has just one field too short by one character, so the warning tells
        // which of the two checks stopped it.
        QTest::newRow("pin of 3") << "1234567890123456"
                                  << "123"
                                  << "Требуемая длина PIN: 4";
        QTest::newRow("code of 15") << "123456789012345"
                                    << "1234"
                                    << "Требуемая длина кода: 16";
        QTest::newRow("fine") << "1234567890123456"
                              << "1234"
                              << "";
    }
    void operatorEditorNeedsFullCodeAndPin()
    {
        QFETCH(QString, code);
        QFETCH(QString, pin);
        QFETCH(QString, warning);
        TFormOperatorEdit f;
        // Read-only keeps the user from typing a code but does not stop setText, which is how the
        // test fills it in below.
        QVERIFY(f.EditKod->isReadOnly());
        f.EditNazwa->setText(QStringLiteral("Kowalski"));
        f.EditKod->setText(code);
        f.EditPin->setText(pin);
        QSignalSpy ok(&f, &QDialog::accepted);
        // Called directly instead of through a button: the checks sit in accept itself, so each
        // way of confirming passes through them.
        f.accept();
        QCOMPARE(ok.count(), warning.isEmpty() ? 1 : 0);
        if (!warning.isEmpty()) {
            QCOMPARE(messages().size(), 1);
            QCOMPARE(messages()[0].caption, QStringLiteral("Предупреждение"));
            QCOMPARE(messages()[0].text, warning);
        }
        // The data rows run the same method, so the picture is taken for one of them only.
        if (QTest::currentDataTag() == QLatin1String("pin of 3"))
            screenshot(f, QStringLiteral("kev_operator_editor"));
    }

    void operatorListEditsInPlace()
    {
        TFormListaOperKev120 f(*dm_);
        // The list has a row for each operator number from 0 to 99, so row 3 is operator 3; the
        // editor's check of the number relies on that.
        QCOMPARE(f.siatka()->tabela()->rowCount(), 100);
        QCOMPARE(f.siatka()->columnWidth(1), 175);
        f.siatka()->selectRow(3);
        f.edytor = [](int numer, QString& nazwa, QString& kod, QString& pin) {
            // The inner void lambda is needed because QCOMPARE returns without a value, while the
            // editor must return a bool.
            [&] { QCOMPARE(numer, 3); }();
            nazwa = QStringLiteral("Nowak");
            kod = QStringLiteral("1111222233334444");
            // The leading zeros must survive, so the PIN is handled as text; as a number it would
            // come back as 42.
            pin = QStringLiteral("0042");
            return true;
        };
        QTest::keyClick(f.siatka(), Qt::Key_Return);
        QCOMPARE(rows(QStringLiteral("select OPERATOR_NAME || '|' || OPERATOR_CODE || '|' || OPERATOR_PIN as R from "
                                     "KEV120_OPERATORS where ID_OPERATOR = 3")),
                 QStringList{QStringLiteral("Nowak|1111222233334444|0042")});
        // The list is filled again after the save and must return to the edited row, not jump to
        // the top.
        QCOMPARE(f.siatka()->biezacyWiersz(), 3);
    }

    void listEntryEditorNeedsTheLength()
    {
        TFormKev120IdEdit f(6);
        f.EditNazwa->setText(QStringLiteral("Szynka"));
        // Four characters where the constructor asked for six. The window warns and stays, and the
        // same window accepts the code once it is complete.
        f.EditKod->setText(QStringLiteral("1234"));
        QSignalSpy ok(&f, &QDialog::accepted);
        f.accept();
        QCOMPARE(ok.count(), 0);
        QCOMPARE(messages().value(0).text, QStringLiteral("Требуемая длина кода: 6"));
        f.EditKod->setText(QStringLiteral("123456"));
        f.accept();
        QCOMPARE(ok.count(), 1);
        screenshot(f, QStringLiteral("kev_id_editor"));
    }

    void identifierListAddsEditsAndDeletes()
    {
        sql(QStringLiteral("delete from KEV120_ID1_ID8 where ID1_ID8 = 5;\n"));
        // List 5 with codes of 4 characters; the length is handed on to the editor, which checks
        // for it below.
        TFormListaID f(*dm_, 5, QStringLiteral("Partia"), 4);
        QCOMPARE(f.windowTitle(), QStringLiteral("Список:  Partia"));
        // Ctrl+E on the empty list does nothing.
        QTest::keyClick(f.siatka(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(prompt_.calls().isEmpty());
        f.edytor = [](int& numer, int dlugosc, QString& nazwa, QString& kod) {
            [&] {
                // -1 tells the editor that the entry is new. The editor leaves it so, and the list
                // itself gives the entry number 1.
                QCOMPARE(numer, -1);
                QCOMPARE(dlugosc, 4);
            }();
            nazwa = QStringLiteral("Pierwsza");
            kod = QStringLiteral("0001");
            return true;
        };
        QTest::keyClick(f.siatka(), Qt::Key_Insert);
        QCOMPARE(rows(QStringLiteral("select ID_NUMBER || '|' || ID_CODE as R from KEV120_ID1_ID8 where ID1_ID8 = 5")),
                 QStringList{QStringLiteral("1|0001")});
        // Set before the key press, since the question is asked and answered inside it. The
        // question names the entry, so the user can see which one goes.
        prompt_.answerQuestion(true);
        QTest::keyClick(f.siatka(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(prompt_.calls().value(0).text, QStringLiteral("Удалить: Pierwsza"));
        QVERIFY(rows(QStringLiteral("select ID_NUMBER as R from KEV120_ID1_ID8 where ID1_ID8 = 5")).isEmpty());
    }

    void productListSortsAndKeepsItsPlace()
    {
        // Boczek has number 1 and Antrykot number 2, the reverse of their order by name. That lets
        // the test tell the order on opening from the sorted one.
        sql(QStringLiteral("delete from KEV120_ID1_ID8 where ID1_ID8 = 1;\n"
                           "insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE) values (1, 1, "
                           "'22', 'Boczek', 1);\n"
                           "insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE) values (1, 2, "
                           "'11', 'Antrykot', 1);\n"));
        {
            TFormProgram f(*dm_, dir_.path());
            QCOMPARE(f.windowTitle(), QStringLiteral("Список продуктов KEV"));
            QCOMPARE(f.siatka()->tabela()->index(0, 0).data().toString(), QStringLiteral("Boczek"));
            // Column 0 holds the names, so sorting by it moves Antrykot from the second row to the
            // first.
            f.sortuj(0);
            QCOMPARE(f.siatka()->tabela()->index(0, 0).data().toString(), QStringLiteral("Antrykot"));
            f.setGeometry(120, 80, 420, 300);
        }
        // Read only after the first window is gone, because the window writes its place to the
        // file as it is destroyed. The default of 0 makes a missing width fail the check.
        const ini::IniFile ini(dir_.path() + QStringLiteral("/vyx3.ini"));
        QCOMPARE(ini.ReadInteger(QStringLiteral("program"), QStringLiteral("Width"), 0), 420);
        QVERIFY(ini.SectionExists(QStringLiteral("programs")));
        // A second window on the same folder must take its width from the file, which closes the
        // round trip.
        TFormProgram f(*dm_, dir_.path());
        QCOMPARE(f.width(), 420);
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestKev)
#include "tst_kev.moc"
