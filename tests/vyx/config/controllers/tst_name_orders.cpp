// Names in the orders of actions a user takes in the controller settings window, on the
// program's own road (the controller list opens the window) over an embedded database and
// simulated controllers on one line: a Cyrillic HLS 2000 (A, address 6), a "Polska" one (B,
// address 7) and a TKS 2100 (C, address 9). Each row compares what the editor shows, the
// bytes that reached the controller and the database rows after leaving the page, after
// closing the window and after the window was opened again. No row may show a changed letter
// without a question answered.

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>

#include "common/ui/PagesInRows.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/text/CodePages.h"
#include "sim/HlsPersonality.h"
#include "sim/PersonalityFactory.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "sim/TksPersonality.h"
#include "tests/vyx/config/controllers/ConnectionControls.h"
#include "tests/vyx/config/controllers/PortMapFile.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/config/controllers/list/ControllerListWindow.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/config/controllers/pages/SetupPage.h"
#include "vyx/config/controllers/pages/TksNamesPage.h"
#include "vyx/config/controllers/programs/TFListaProgramow.h"
#include "vyx/config/controllers/programs/TFProgramMycia.h"
#include "vyx/config/dictionaries/DictionaryGrid.h"
#include "vyx/config/technology/TechnologyFiles.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Tdm1.h"

using namespace vyx;

namespace {

constexpr std::uint8_t kAddressA = 6;
constexpr std::uint8_t kAddressB = 7;
constexpr std::uint8_t kAddressC = 9;
constexpr std::uint8_t kAddressD = 10;  // a second TKS 2100
constexpr qint32 kA = 81;
constexpr qint32 kB = 82;
constexpr qint32 kC = 83;

const QString kStored = QStringLiteral("СТАРОЕ");  // program 5 of A as the database keeps it
const QString kOnA = QStringLiteral("КОЛБАСА");    // program 5 as A holds it
const QString kOnB = QStringLiteral("BETA");       // program 5 as B holds it
const QString kOperator = QStringLiteral("Иванов");
const QString kTksStored = QStringLiteral("STARY");
const QString kTksTyped = QStringLiteral("ŁÓDŹ");

QString cell(const QTableWidget* t, int row, int column)
{
    const QTableWidgetItem* i = t->item(row, column);
    return i ? i->text() : QString();
}

// Runs `work` on the modal window that the next call opens (looked for until it shows).
template <typename Window>
void onModal(std::function<void(Window&)> work)
{
    auto* t = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, tries, work] {
        auto* w = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!w && ++*tries < 500)
            return;
        t->stop();
        t->deleteLater();
        QVERIFY2(w, "no modal window");
        work(*w);
    });
    t->start(10);
}

// The 14 name bytes of the program writes handed to the controller at `address` (inner 'G'
// 0x0B blocks through its module).
QList<QByteArray> programNamesSent(const sim::SimBus& bus, std::uint8_t address)
{
    QList<QByteArray> sent;
    for (const auto& e : bus.journal().entries())
        if (e.request.size() > 25 && std::uint8_t(e.request[0]) == address && e.request[5] == 'G'
            && std::uint8_t(e.request[6]) == 0x0B)
            sent << e.request.mid(11, 14);
    return sent;
}

// Program reads asked of the controller at `address` (inner 'F' 0x0B blocks).
int programReads(const sim::SimBus& bus, std::uint8_t address)
{
    int n = 0;
    for (const auto& e : bus.journal().entries())
        n += e.request.size() > 6 && std::uint8_t(e.request[0]) == address && e.request[5] == 'F'
            && std::uint8_t(e.request[6]) == 0x0B;
    return n;
}

// A TKS 2100 program name as its name frame carries it: the Windows-1251 bytes filled to 16
// with '_', each less 32.
QByteArray tksWire(const QString& name)
{
    QByteArray b = text::nazwaDoAnsi(text::Cyrylica, name).left(16).leftJustified(16, '_');
    for (char& c : b)
        c = char(quint8(c) - 32);
    return b;
}

}  // namespace

class TestNameOrders : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    sim::SimBus bus_;
    std::unique_ptr<sim::PtyEndpoint> pty_;
    // The module's pauses on a manual clock: nothing sleeps between the conversations.
    platform::ManualTiming timing_;
    std::unique_ptr<TFkomunikacja> kom_;
    std::unique_ptr<TechnologyFiles> files_;
    // Shows the window's small dialogs (the SETUP difference list); unset: modally.
    std::function<int(QDialog&)> showDialog_;

    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // Column R of a select as isql-fb lists it.
    QStringList rows(const QString& select)
    {
        const dbtest::ToolResult r = dbtest::isql(dbPath(), QStringLiteral("set list on; ") + select + ";\n");
        QStringList out;
        for (const QString& line : r.output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("R ")))
                out << line.mid(2).trimmed();
        return out;
    }
    QString programName(qint32 id, int number)
    {
        return rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where ID_LOGGER = %1 and NR_PROGRAMU "
                                   "= %2 and coalesce(ID_PROCES, 0) = 0")
                        .arg(id)
                        .arg(number))
            .value(0);
    }
    // The row's address and code page: "6/1".
    QString rowConnection(qint32 id)
    {
        return rows(QStringLiteral("select ADDRESS485 || '/' || coalesce(STRONA_KODOWA, 0) as R from LOGGERS where "
                                   "ID_LOGGER = %1")
                        .arg(id))
            .value(0);
    }
    void addRow(qint32 id, int address, const QString& type, int page)
    {
        exec(QStringLiteral("delete from LOGGERS where ID_LOGGER = :ID"), {id});
        exec(QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, DEVICETYPE, "
                            "ACTIVE_STATUS, STRONA_KODOWA) values (:ID, :NAME, 1, :ADDRESS, 19200, :TYPE, 0, :PAGE)"),
             {id, QStringLiteral("Komora %1").arg(id), address, type, page});
    }
    sim::HlsPersonality& hls(std::uint8_t address)
    {
        sim::HlsPersonality* p = nullptr;
        bus_.withDevice<sim::HlsPersonality>(address, [&](sim::HlsPersonality& d) { p = &d; });
        return *p;
    }
    sim::TksPersonality& tks()
    {
        sim::TksPersonality* p = nullptr;
        bus_.withDevice<sim::TksPersonality>(kAddressC, [&](sim::TksPersonality& d) { p = &d; });
        return *p;
    }
    // An HLS 2000 through its module whose program 5 is `name` in `page`, its menu descriptor
    // naming its language.
    void addHls(std::uint8_t address, int language, int page, const QString& name)
    {
        bus_.removeDevice(address);
        bus_.clearFaults(address);
        bus_.addDevice(address, sim::createPersonality(QStringLiteral("hls2000")));
        sim::HlsPersonality& h = hls(address);
        h.setModuleMode(true);
        h.state().panelDelayPolls = 0;
        h.sections().setup[99] = 400;  // two parts a program
        h.sections().programBlocks = 2;
        QByteArray menu(6, '\0');
        menu[3] = char(language);
        h.setMenuInfo(menu);
        h.sections().programs[4].name = text::nazwaDoUrzadzenia(page, name).leftJustified(14, ' ');
    }
    static void toPage(ControllerSettingsWindow& w, Strona s) { w.strony()->setCurrentWidget(w.strona(s)); }
    // The window of controller `id`, opened from the controller list; `inside` runs in it and
    // says how it closes.
    void openWindow(qint32 id, const std::function<int(ControllerSettingsWindow&)>& inside)
    {
        KontekstListySterownikow k;
        k.poziomUprawnien = [] { return 100; };
        k.oknoSterownika.kom = kom_.get();
        k.oknoSterownika.technologia = files_.get();
        k.oknoSterownika.pokaz = inside;
        k.oknoSterownika.pokazOkno = showDialog_;
        Tdm1Sterowniki controllers(*dm_);
        ControllerListWindow list(*dm_, controllers, k);
        list.show();
        list.przejdzDo(id);
        list.EdytujBiezacy();
    }
    static int close(ControllerSettingsWindow& w, bool ok)
    {
        if (!ok)
            return int(QDialog::Rejected);
        w.accept();
        return w.result();
    }
    void namesRead(ControllerSettingsWindow& w)
    {
        toPage(w, Strona::PN);
        prompt_.answerQuestion(true);  // "Отсчитать из установки"
        w.stronaNazw()->przyciskCzytaj()->click();
    }
    bool languageWarning() const
    {
        for (const auto& c : prompt_.calls())
            if (c.text.startsWith(QStringLiteral("Не удалось прочитать язык контроллера")))
                return true;
        return false;
    }
    int letterQuestions() const
    {
        int n = 0;
        for (const auto& c : prompt_.calls())
            n += c.text.startsWith(QStringLiteral("Кодовая страница"));
        return n;
    }

    // The table of the orders of actions: the rows whose language read fails (or whose
    // address is changed to B's) and whose action reads (or sends).
    static void orderRows(bool languageLost, bool sends)
    {
        QTest::addColumn<int>("kept");         // A's code page as its row keeps it
        QTest::addColumn<bool>("menuLost");    // A's menu descriptor never comes back
        QTest::addColumn<int>("address");      // typed into A's window before the action
        QTest::addColumn<QString>("action");   // what the user does then
        QTest::addColumn<int>("letters");      // the letters question: -1 not asked, 0 "No", 1 "Yes"
        QTest::addColumn<bool>("ok");          // the window closed with OK (else Cancel)
        QTest::addColumn<QString>("shown");    // what the editor shows of the name afterwards
        QTest::addColumn<QByteArray>("wire");  // the name bytes the controller got (empty: none)
        QTest::addColumn<bool>("read");        // the controller's programs were read
        QTest::addColumn<bool>("warned");      // "the controller's language could not be read"
        QTest::addColumn<QString>("leaving");  // the database's name after leaving the page
        QTest::addColumn<QString>("closed");   // ... after the window closed
        QTest::addColumn<QString>("row");      // the row's address and code page after it closed
        QTest::addColumn<QString>("again");    // A's program 5 read in A's window opened again
        const QByteArray none;
        const QByteArray cyrillic = text::nazwaDoUrzadzenia(text::Cyrylica, kStored).leftJustified(14, ' ');
        const QByteArray polska = text::nazwaDoUrzadzenia(text::Polska, kStored).leftJustified(14, ' ');
        const QByteArray operatorPolska = text::nazwaDoUrzadzenia(text::Polska, kOperator).leftJustified(16, ' ');
        const QByteArray operatorCyrillic = text::nazwaDoUrzadzenia(text::Cyrylica, kOperator).leftJustified(16, ' ');

        // The language read failing before a read.
        if (languageLost && !sends) {
            QTest::newRow("no page kept, language lost: names read stops")
                << 0 << true << 6 << "names read" << -1 << true << kStored << none << false << true << kStored
                << kStored << "6/0" << kOnA;
            QTest::newRow("page kept, language lost: names read in the kept page")
                << 1 << true << 6 << "names read" << -1 << true << kOnA << none << true << false << kOnA << kOnA
                << "6/1" << kOnA;
            QTest::newRow("no page kept, language lost: editor read stops")
                << 0 << true << 6 << "editor read" << -1 << true << kStored << none << false << true << kStored
                << kStored << "6/0" << kOnA;
            QTest::newRow("page kept, language lost: editor read in the kept page")
                << 1 << true << 6 << "editor read" << -1 << true << kOnA << none << true << false << kOnA << kOnA
                << "6/1" << kOnA;
        }
        // The language read failing before a send.
        if (languageLost && sends) {
            QTest::newRow("no page kept, language lost: editor send stops")
                << 0 << true << 6 << "editor send" << -1 << true << kStored << none << false << true << kStored
                << kStored << "6/0" << kOnA;
            QTest::newRow("page kept, language lost: editor send in the kept page")
                << 1 << true << 6 << "editor send" << -1 << true << kStored << cyrillic << false << false << kStored
                << kStored << "6/1" << kStored;
            QTest::newRow("no page kept, language lost: operators send stops")
                << 0 << true << 6 << "operators send" << -1 << true << kStored << none << false << true << kStored
                << kStored << "6/0" << kOnA;
            QTest::newRow("page kept, language lost: operators send in the kept page")
                << 1 << true << 6 << "operators send" << -1 << true << kStored << operatorCyrillic << false << false
                << kStored << kStored << "6/1" << kOnA;
        }
        // The address changed to B's before a read.
        if (!languageLost && !sends) {
            QTest::newRow("address 7, names read, Cancel")
                << 1 << false << 7 << "names read" << -1 << false << kOnB << none << true << false << kStored << kStored
                << "6/1" << kOnA;
            QTest::newRow("address 7, names read, OK") << 1 << false << 7 << "names read" << -1 << true << kOnB << none
                                                       << true << false << kStored << kOnB << "7/2" << kOnA;
            QTest::newRow("address 7, names read, back to 6, OK")
                << 1 << false << 7 << "names read, address 6" << -1 << true << kStored << none << true << false
                << kStored << kStored << "6/1" << kOnA;
            QTest::newRow("address 7, editor read, Cancel")
                << 1 << false << 7 << "editor read" << -1 << false << kOnB << none << true << false << kStored
                << kStored << "6/1" << kOnA;
            QTest::newRow("address 7, editor read, OK") << 1 << false << 7 << "editor read" << -1 << true << kOnB
                                                        << none << true << false << kStored << kOnB << "7/2" << kOnA;
        }
        // The address changed to B's before a send.
        if (!languageLost && sends) {
            QTest::newRow("address 7, editor send, No, Cancel")
                << 1 << false << 7 << "editor send" << 0 << false << kStored << none << false << false << kStored
                << kStored << "6/1" << kOnA;
            QTest::newRow("address 7, editor send, Yes, OK")
                << 1 << false << 7 << "editor send" << 1 << true << kStored << polska << false << false << kStored
                << kStored << "7/2" << kOnA;
            QTest::newRow("address 7, operators send, No, Cancel")
                << 1 << false << 7 << "operators send" << 0 << false << kStored << none << false << false << kStored
                << kStored << "6/1" << kOnA;
            QTest::newRow("address 7, operators send, Yes, OK")
                << 1 << false << 7 << "operators send" << 1 << true << kStored << operatorPolska << false << false
                << kStored << kStored << "7/2" << kOnA;
        }
    }
    // A's window: the action after the address typed, then the window closed; the rows as
    // they are; then A's window opened again, its address set back to 6 where needed and its
    // names read and confirmed: A's own names in A's own page.
    void runOrder()
    {
        QFETCH(int, kept);
        QFETCH(bool, menuLost);
        QFETCH(int, address);
        QFETCH(QString, action);
        QFETCH(int, letters);
        QFETCH(bool, ok);
        QFETCH(QString, shown);
        QFETCH(QByteArray, wire);
        QFETCH(bool, read);
        QFETCH(bool, warned);
        QFETCH(QString, leaving);
        QFETCH(QString, closed);
        QFETCH(QString, row);
        QFETCH(QString, again);
        addHls(kAddressA, 17, text::Cyrylica, kOnA);
        addHls(kAddressB, 0, text::Polska, kOnB);
        addRow(kA, kAddressA, QStringLiteral("hls2000"), kept);
        exec(QStringLiteral("delete from NAZWY_PROGRAMOW"));
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, "
                            "ID_PROCES) values (:ID, 5, :NAME, 90, 3, 0)"),
             {kA, kStored});
        exec(QStringLiteral("delete from OPERATORZY"));
        exec(QStringLiteral("insert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) values (:ID, 1, :NAME)"),
             {kA, kOperator});
        if (menuLost) {
            sim::FaultRule menu;
            menu.letter = 'G';
            menu.subCommand = 0x09;
            menu.innerLetter = 'D';
            menu.innerId = 0x20;
            menu.kind = sim::FaultKind::Lost;
            bus_.addFault(kAddressA, menu);
        }
        files_->rekordTypu(u"hls2000").wyzeruj();
        prompt_.clear();
        bus_.journal().clear();
        const std::uint8_t reached = std::uint8_t(address);

        QString editorShows;
        QString afterLeaving;
        openWindow(kA, [&](ControllerSettingsWindow& w) {
            w.show();
            toPage(w, Strona::PN);
            w.adres()->setValue(address);
            NamesPage& names = *w.stronaNazw();
            if (action.startsWith(QLatin1String("names read"))) {
                namesRead(w);
                if (action.endsWith(QLatin1String("address 6")))
                    w.adres()->setValue(kAddressA);
                editorShows = cell(names.siatkaProgramow(), 4, 1);
            } else if (action == QLatin1String("editor read")) {
                names.siatkaProgramow()->setCurrentCell(4, 1);
                onModal<TFProgramMycia>([&](TFProgramMycia& e) {
                    e.przyciskCzytaj()->click();
                    editorShows = e.poleNazwy()->text();
                    e.przyciskZapisz()->click();
                });
                names.przyciskProgramu()->click();
            } else if (action == QLatin1String("editor send")) {
                names.siatkaProgramow()->setCurrentCell(4, 1);
                onModal<TFProgramMycia>([&](TFProgramMycia& e) {
                    editorShows = e.poleNazwy()->text();
                    if (letters >= 0)
                        prompt_.answerQuestion(letters == 1);
                    prompt_.answerOwnYesNo(ui::kOwnNo);  // no restart after the send
                    e.przyciskWyslij()->click();
                    e.przyciskZapisz()->click();
                });
                names.przyciskProgramu()->click();
            } else if (action == QLatin1String("operators send")) {
                toPage(w, Strona::Op);
                editorShows = cell(names.siatkaProgramow(), 4, 1);
                if (letters >= 0)
                    prompt_.answerQuestion(letters == 1);
                w.findChild<QPushButton*>(QStringLiteral("BtnWyslijOperatorow"))->click();
            }
            toPage(w, Strona::Tr);  // leaving the names page stores its grids
            afterLeaving = programName(kA, 5);
            return close(w, ok);
        });
        bus_.clearFaults(kAddressA);

        QCOMPARE(editorShows, shown);
        QCOMPARE(languageWarning(), warned);
        QCOMPARE(letterQuestions(), letters >= 0 ? 1 : 0);
        QCOMPARE(programReads(bus_, reached) > 0, read);
        QList<QByteArray> got = programNamesSent(bus_, reached);
        if (action == QLatin1String("operators send"))
            got = hls(reached).operators().pagesStored() > 0 ? QList<QByteArray>{hls(reached).operators().field(0)}
                                                             : QList<QByteArray>{};
        if (wire.isEmpty()) {
            QVERIFY(got.isEmpty());
        } else {
            QVERIFY(!got.isEmpty());
            for (const QByteArray& b : got)
                QCOMPARE(b, wire);
        }
        QCOMPARE(afterLeaving, leaving);
        QCOMPARE(programName(kA, 5), closed);
        QCOMPARE(rowConnection(kA), row);

        // A's window again: it shows what the database kept; A's names read at A's address, in
        // A's page, stored with A's row.
        prompt_.clear();
        QString shownAgain, readAgain;
        openWindow(kA, [&](ControllerSettingsWindow& w) {
            w.show();
            toPage(w, Strona::PN);
            shownAgain = cell(w.stronaNazw()->siatkaProgramow(), 4, 1);
            w.adres()->setValue(kAddressA);
            namesRead(w);
            readAgain = cell(w.stronaNazw()->siatkaProgramow(), 4, 1);
            toPage(w, Strona::Tr);
            return close(w, true);
        });
        QCOMPARE(shownAgain, closed);
        QCOMPARE(readAgain, again);
        QCOMPARE(programName(kA, 5), again);
        QCOMPARE(rowConnection(kA), QStringLiteral("6/1"));
        QVERIFY(!languageWarning());
        QCOMPARE(letterQuestions(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = baseSchemaModule(dbPath());
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
        pty_ = std::make_unique<sim::PtyEndpoint>(bus_);
        QVERIFY2(pty_->start(), qPrintable(pty_->errorString()));
        QVERIFY(mapCom1ToTerminal(dir_.path(), pty_->slavePath()));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, nullptr, true, timing_);
        kom_->UstawParametry();
        files_ = std::make_unique<TechnologyFiles>(dir_.path());
    }
    void cleanupTestCase()
    {
        kom_.reset();
        pty_.reset();
        scoped_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }

    void languageLostReads_data() { orderRows(true, false); }
    void languageLostReads() { runOrder(); }
    void languageLostSends_data() { orderRows(true, true); }
    void languageLostSends() { runOrder(); }
    void addressChangedReads_data() { orderRows(false, false); }
    void addressChangedReads() { runOrder(); }
    void addressChangedSends_data() { orderRows(false, true); }
    void addressChangedSends() { runOrder(); }

    // A SETUP read on B's connection brings B's values into A's window; with the address set
    // back to A's they go with B's connection: the grid shows A's stored values again, the
    // label above it no longer B's information text, and neither OK nor Cancel stores B's
    // values under A. Nothing is written to either
    // controller.
    void setupReadOnAnotherConnection_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void setupReadOnAnotherConnection()
    {
        QFETCH(bool, ok);
        addHls(kAddressA, 17, text::Cyrylica, kOnA);
        addHls(kAddressB, 0, text::Polska, kOnB);
        hls(kAddressA).sections().setup[59] = 33;
        hls(kAddressB).sections().setup[59] = 4242;
        hls(kAddressB).sections().setup[98] = 4711;  // the read's information text
        const auto setupOfA = hls(kAddressA).sections().setup;
        const auto setupOfB = hls(kAddressB).sections().setup;
        addRow(kA, kAddressA, QStringLiteral("hls2000"), 1);
        exec(QStringLiteral("delete from SETUP where ID_LOGGER = :ID"), {kA});
        exec(QStringLiteral("insert into SETUP (ID_LOGGER, F59) values (:ID, 11)"), {kA});
        prompt_.clear();
        const auto gridHolds = [](ControllerSettingsWindow& w, int value) {
            QTableWidget* g = w.stronaSetup()->siatka();
            for (int r = 0; r < g->rowCount(); ++r)
                if (cell(g, r, 2).trimmed() == QString::number(value))
                    return true;
            return false;
        };
        qint32 read = 0, back = 0;
        bool readInGrid = false, readInGridAfter = true;
        QString information, informationAfter;
        openWindow(kA, [&](ControllerSettingsWindow& w) {
            w.show();
            w.adres()->setValue(kAddressB);
            toPage(w, Strona::Se);
            w.stronaSetup()->przyciskOdczytu()->click();
            read = w.wiedza().setup().wartosci()[59];
            readInGrid = gridHolds(w, 4242);
            information = w.stronaSetup()->informacja()->text();
            w.adres()->setValue(kAddressA);
            back = w.wiedza().setup().wartosci()[59];
            readInGridAfter = gridHolds(w, 4242);
            informationAfter = w.stronaSetup()->informacja()->text();
            return close(w, ok);
        });
        QCOMPARE(read, 4242);
        QVERIFY(readInGrid);
        QCOMPARE(information, QStringLiteral("4711"));
        QCOMPARE(back, 11);
        QVERIFY(!readInGridAfter);
        // B's information text goes with B's values.
        QCOMPARE(informationAfter, QString());
        QCOMPARE(rows(QStringLiteral("select F59 as R from SETUP where ID_LOGGER = %1").arg(kA)),
                 QStringList{QStringLiteral("11")});
        QCOMPARE(rowConnection(kA), QStringLiteral("6/1"));
        QVERIFY(hls(kAddressA).sections().setup == setupOfA);
        QVERIFY(hls(kAddressB).sections().setup == setupOfB);
    }

    // The SETUP values in the orders of actions around one turn of the address away and back,
    // A's row holding F10 = 0 and F59 = 11, A holding F10 = 5 and F59 = 33: what the user typed
    // or sent stays in the grid and reaches the row on OK; what a Read brought and nobody sent
    // goes with the connection it came on, and a box names it.
    void setupAcrossAConnectionChange_data()
    {
        QTest::addColumn<QStringList>("actions");  // before the change and back
        QTest::addColumn<int>("f59");              // the grid's F59 after the change and back
        QTest::addColumn<int>("f10");
        QTest::addColumn<int>("onA");       // A's F59 afterwards
        QTest::addColumn<bool>("dropped");  // a box names the values that went back to the row's
        QTest::newRow("typed, Compare") << QStringList{"type 77", "compare"} << 77 << 0 << 33 << false;
        QTest::newRow("Read, typed, Send") << QStringList{"read", "type 1", "send"} << 1 << 5 << 1 << false;
        QTest::newRow("Read, typed") << QStringList{"read", "type 1"} << 1 << 0 << 33 << true;
        QTest::newRow("typed, Read") << QStringList{"type 77", "read"} << 11 << 0 << 33 << true;
    }
    void setupAcrossAConnectionChange()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, f59);
        QFETCH(int, f10);
        QFETCH(int, onA);
        QFETCH(bool, dropped);
        addHls(kAddressA, 17, text::Cyrylica, kOnA);
        addHls(kAddressB, 0, text::Polska, kOnB);
        hls(kAddressA).sections().setup[10] = 5;
        hls(kAddressA).sections().setup[59] = 33;
        addRow(kA, kAddressA, QStringLiteral("hls2000"), 1);
        exec(QStringLiteral("delete from SETUP where ID_LOGGER = :ID"), {kA});
        exec(QStringLiteral("insert into SETUP (ID_LOGGER, F01, F10, F59) values (:ID, 6, 0, 11)"), {kA});
        prompt_.clear();
        showDialog_ = [](QDialog&) { return int(QDialog::Accepted); };
        const auto cleanup = qScopeGuard([this] { showDialog_ = nullptr; });
        const auto valueCell = [](ControllerSettingsWindow& w, int position) -> QTableWidgetItem* {
            QTableWidget* g = w.stronaSetup()->siatka();
            for (int r = 0; r < g->rowCount(); ++r)
                if (cell(g, r, 0).trimmed() == QStringLiteral("F%1").arg(position, 2, 10, QLatin1Char('0')))
                    return g->item(r, 2);
            return nullptr;
        };
        int shown59 = -1, shown10 = -1;
        QStringList boxes;
        openWindow(kA, [&](ControllerSettingsWindow& w) {
            w.show();
            toPage(w, Strona::Se);
            for (const QString& a : actions) {
                if (a.startsWith(QLatin1String("type ")))
                    valueCell(w, 59)->setText(a.mid(5));
                else if (a == QLatin1String("compare"))
                    w.stronaSetup()->przyciskPorownania()->click();
                else if (a == QLatin1String("read"))
                    w.stronaSetup()->przyciskOdczytu()->click();
                else if (a == QLatin1String("send")) {
                    prompt_.answerQuestion(true);
                    w.stronaSetup()->przyciskWysylki()->click();
                }
            }
            prompt_.clear();
            w.adres()->setValue(kAddressB);
            w.adres()->setValue(kAddressA);
            for (const auto& c : prompt_.calls())
                boxes << c.text;
            shown59 = valueCell(w, 59)->text().trimmed().toInt();
            shown10 = valueCell(w, 10)->text().trimmed().toInt();
            return close(w, true);
        });
        QCOMPARE(shown59, f59);
        QCOMPARE(shown10, f10);
        // What the grid showed is what the row holds.
        QCOMPARE(rows(QStringLiteral("select F59 || '/' || F10 as R from SETUP where ID_LOGGER = %1").arg(kA)),
                 QStringList{QStringLiteral("%1/%2").arg(f59).arg(f10)});
        QCOMPARE(hls(kAddressA).sections().setup[59], onA);
        QCOMPARE(rowConnection(kA), QStringLiteral("6/1"));
        if (!dropped) {
            QCOMPARE(boxes, QStringList());
        } else {
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes[0].startsWith(QStringLiteral("Подключение изменилось: значения SETUP, отсчитанные с "
                                                        "контроллера прежнего подключения, больше не показаны.")),
                     qPrintable(boxes[0]));
            QVERIFY2(boxes[0].contains(QLatin1String("F10")), qPrintable(boxes[0]));
            // F59 typed after the read stays: it is not among them.
            QCOMPARE(boxes[0].contains(QLatin1String("F59")), f59 != 1);
        }
    }

    // The page question of a controller that does not tell its language (a Qvex 500 on its
    // direct link): the page chosen, once a read in it went through, is kept with the row on
    // OK and proposed by the next window's question, which says it was chosen for this
    // controller; a correction replaces it; a window closed with Cancel keeps nothing.
    void pageChosenForAControllerThatTellsNone()
    {
        const QString polish = QStringLiteral("KIEŁBASA ŚL");
        bus_.removeDevice(kAddressA);
        bus_.clearFaults(kAddressA);
        bus_.addDevice(kAddressA, sim::createPersonality(QStringLiteral("kon-vq-q500")));
        hls(kAddressA).setModuleMode(false);  // no module to tell its language through
        hls(kAddressA).sections().programs[4].name
            = text::nazwaDoUrzadzenia(text::Polska, polish).leftJustified(14, ' ');
        addRow(kA, kAddressA, QStringLiteral("kon-vq-q500"), 0);
        files_->rekordTypu(u"kon-vq-q500").wyzeruj();
        const QStringList pages{QStringLiteral("Кириллица"), QStringLiteral("Польская"),
                                QStringLiteral("PC852 (центральноевропейская)")};
        const auto chosenPage = [this] {
            return rows(QStringLiteral("select coalesce(STRONA_WYBRANA, 0) as R from LOGGERS where ID_LOGGER = %1")
                            .arg(kA))
                .value(0)
                .toInt();
        };
        // One window: program 5 read in the editor with `choice` at the question; the question
        // and the name read are returned.
        const auto readInWindow = [&](int choice, bool ok, QString& question, QString& name) {
            prompt_.clear();
            prompt_.answerChoice(choice);
            openWindow(kA, [&](ControllerSettingsWindow& w) {
                w.show();
                toPage(w, Strona::PN);
                w.stronaNazw()->siatkaProgramow()->setCurrentCell(4, 1);
                onModal<TFProgramMycia>([&](TFProgramMycia& e) {
                    e.przyciskCzytaj()->click();
                    name = e.poleNazwy()->text();
                    e.przyciskZapisz()->click();
                });
                w.stronaNazw()->przyciskProgramu()->click();
                toPage(w, Strona::Tr);
                return close(w, ok);
            });
            for (const auto& c : prompt_.calls())
                if (c.kind == ui::ScriptedPrompt::Kind::Choice)
                    question = c.text;
        };
        // The program's own page proposed and taken: the name comes garbled, the read went through.
        QString question, name;
        readInWindow(0, true, question, name);
        QVERIFY2(
            question.contains(QStringLiteral("Предлагается «Кириллица» — собственная кодовая страница программы.")),
            qPrintable(question));
        QVERIFY(name != polish);
        QCOMPARE(chosenPage(), int(text::Cyrylica));

        // Proposed as chosen for this controller; corrected: the name whole.
        question.clear();
        readInWindow(int(text::Polska - text::Cyrylica), true, question, name);
        QVERIFY2(question.contains(QStringLiteral("Предлагается «Кириллица» — выбрана для этого контроллера")),
                 qPrintable(question));
        QCOMPARE(name, polish);
        QCOMPARE(chosenPage(), int(text::Polska));

        // The correction proposed; another choice in a window closed with Cancel keeps nothing.
        for (int choice : {0, -1}) {
            question.clear();
            readInWindow(choice, false, question, name);
            QVERIFY2(
                question.contains(QStringLiteral("Предлагается «%1» — выбрана для этого контроллера").arg(pages[1])),
                qPrintable(question));
            QCOMPARE(chosenPage(), int(text::Polska));
        }
    }

    void tksNameWithLettersOutsideItsPage_data()
    {
        QTest::addColumn<int>("letters");      // the answers to the letters question
        QTest::addColumn<QString>("shown");    // the editor's name after the send
        QTest::addColumn<QByteArray>("wire");  // the name frame's bytes the controller got
        QTest::addColumn<QString>("closed");   // the database's name once the window closed
        // "No": nothing goes out, the editor keeps the name typed; its exit asks again, "No"
        // keeps it open and its close box leaves the name as the database had it.
        QTest::newRow("No") << 0 << kTksTyped << QByteArray() << kTksStored;
        // "Yes": the name goes out with "?" for the letters, the editor shows what went.
        const QString changed = text::nazwaZAnsi(text::Cyrylica, text::nazwaDoAnsi(text::Cyrylica, kTksTyped));
        QTest::newRow("Yes") << 1 << changed << tksWire(kTksTyped) << changed;
    }
    // A TKS 2100 program name with "Ł", "Ó" and "Ź", which Windows-1251 lacks, typed into its
    // program editor and sent.
    void tksNameWithLettersOutsideItsPage()
    {
        QFETCH(int, letters);
        QFETCH(QString, shown);
        QFETCH(QByteArray, wire);
        QFETCH(QString, closed);
        bus_.removeDevice(kAddressC);
        bus_.addDevice(kAddressC, sim::createPersonality(QStringLiteral("tks2100")));
        addRow(kC, kAddressC, QStringLiteral("tks2100"), 0);
        exec(QStringLiteral("delete from NAZWY_PROGRAMOW"));
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, "
                            "ID_PROCES) values (:ID, 1, :NAME, 0, 0, 0)"),
             {kC, kTksStored});
        files_->tks2100().wyzeruj();
        prompt_.clear();
        bus_.journal().clear();
        QString opened, afterSend;
        int questionsAtSend = 0;
        openWindow(kC, [&](ControllerSettingsWindow& w) {
            w.show();
            toPage(w, Strona::P2);
            auto* page = w.findChild<TksNamesPage*>();
            page->siatka()->selectRow(0);
            onModal<TFListaProgramow>([&](TFListaProgramow& e) {
                opened = e.poleNazwy()->text();
                e.poleNazwy()->setText(kTksTyped);
                prompt_.answerQuestion(letters == 1);
                e.przyciskWyslij()->click();
                questionsAtSend = letterQuestions();
                afterSend = e.poleNazwy()->text();
                if (letters == 1) {
                    e.przyciskZatwierdz()->click();
                } else {
                    prompt_.answerQuestion(false);
                    e.przyciskZatwierdz()->click();
                    QVERIFY(e.isVisible());  // "No" keeps the editor open
                    e.reject();
                }
            });
            page->przyciskProgramu()->click();
            return close(w, true);
        });
        QCOMPARE(opened, kTksStored);
        QCOMPARE(questionsAtSend, 1);
        QVERIFY2(prompt_.calls().value(0).text.contains(QStringLiteral("Программа 1 «ŁÓDŹ»: Ł Ó Ź")),
                 qPrintable(prompt_.calls().value(0).text));
        QCOMPARE(afterSend, shown);
        const QByteArray got = tks().program(1).name;
        QCOMPARE(got, wire.isEmpty() ? QByteArray(16, '\0') : wire);
        QCOMPARE(programName(kC, 1), closed);
        // Opened again: the list shows what the database keeps.
        QString listed;
        openWindow(kC, [&](ControllerSettingsWindow& w) {
            toPage(w, Strona::P2);
            listed = w.findChild<TksNamesPage*>()->siatka()->tabela()->item(0, 1)->text();
            return close(w, false);
        });
        QCOMPARE(listed, closed);
    }

    void tksNamesReadHoldsTheConnection_data()
    {
        QTest::addColumn<int>("from");  // the form's address when the read begins
        QTest::addColumn<int>("to");    // the address set under the read
        QTest::newRow("from the row's connection to another") << int(kAddressC) << int(kAddressD);
        QTest::newRow("from another connection back to the row's") << int(kAddressD) << int(kAddressC);
    }
    // A TKS 2100 names read holds the form's connection: while it runs the connection's
    // fields take no typing, and a change no control lets through (the form set under the
    // read) keeps nothing read after it. Neither the read nor OK stores one of D's names
    // under C.
    void tksNamesReadHoldsTheConnection()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        for (const std::uint8_t address : {kAddressC, kAddressD}) {
            bus_.removeDevice(address);
            bus_.addDevice(address, sim::createPersonality(QStringLiteral("tks2100")));
            bus_.withDevice<sim::TksPersonality>(address, [address](sim::TksPersonality& t) {
                for (int n = 1; n <= 50; ++n) {
                    sim::TksPersonality::StoredProgram p;
                    p.name = tksWire(QStringLiteral("%1 %2").arg(address == kAddressC ? 'C' : 'D').arg(n));
                    t.setProgram(n, p);
                }
            });
        }
        addRow(kC, kAddressC, QStringLiteral("tks2100"), 0);
        exec(QStringLiteral("delete from NAZWY_PROGRAMOW"));
        prompt_.clear();
        QStringList usableDuringRead{QStringLiteral("not looked at")};
        int typed = -1;
        openWindow(kC, [&](ControllerSettingsWindow& w) {
            w.show();
            w.adres()->setValue(from);
            toPage(w, Strona::P2);
            auto* page = w.findChild<TksNamesPage*>();
            QTimer underTheRead;
            bool done = false;
            connect(&underTheRead, &QTimer::timeout, [&] {
                if (done || !w.laczeZajete() || page->wskaznik()->value() < 3)
                    return;
                done = true;
                usableDuringRead = usableConnectionControls(w);
                typed = addressAfterTyping(w, QString::number(to));
                w.adres()->setValue(to);  // what no control lets through
            });
            underTheRead.start(1);
            page->przyciskCzytaj()->click();
            underTheRead.stop();
            w.adres()->setValue(kAddressC);
            return close(w, true);
        });
        QCOMPARE(usableDuringRead, QStringList());
        QCOMPARE(typed, from);
        QStringList said;
        for (const auto& c : prompt_.calls())
            said << c.text;
        QCOMPARE(said,
                 QStringList{QStringLiteral("Подключение изменилось во время чтения названий: прочитанное после "
                                            "изменения не сохранено.")});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW where ID_LOGGER = %1 and NAZWA_PROG "
                                     "starting with 'D '")
                          .arg(kC)),
                 QStringList{QStringLiteral("0")});
        // What was read on C's own connection before the change is C's.
        const QStringList stored = rows(
            QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where ID_LOGGER = %1 and NAZWA_PROG <> ''")
                .arg(kC));
        for (const QString& name : stored)
            QVERIFY2(name.startsWith(QLatin1String("C ")), qPrintable(name));
        // Begun on another connection, what came before the change was kept for OK with that
        // connection, and the change forgot it.
        QCOMPARE(stored.isEmpty(), from != kAddressC);
        QCOMPARE(rowConnection(kC), QStringLiteral("9/0"));
    }

    void washingFileAcrossPages_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("No") << 0 << QByteArray();
        QTest::newRow("Yes") << 1 << text::nazwaDoUrzadzenia(text::Polska, kOnA).leftJustified(14, ' ');
    }
    // A "*.p1w" written from the Cyrillic controller's editor carries its page; opened in the
    // "Polska" controller's editor it shows its name whole, and its send asks about the
    // letters that page lacks.
    void washingFileAcrossPages()
    {
        QFETCH(int, letters);
        QFETCH(QByteArray, wire);
        addHls(kAddressA, 17, text::Cyrylica, kOnA);
        addHls(kAddressB, 0, text::Polska, kOnB);
        addRow(kA, kAddressA, QStringLiteral("hls2000"), text::Cyrylica);
        addRow(kB, kAddressB, QStringLiteral("hls2000"), text::Polska);
        exec(QStringLiteral("delete from NAZWY_PROGRAMOW"));
        files_->rekordTypu(u"hls2000").wyzeruj();
        const QString file = dir_.filePath(QStringLiteral("kolbasa.p1w"));
        QFile::remove(file);
        prompt_.clear();
        openWindow(kA, [&](ControllerSettingsWindow& w) {
            w.show();
            toPage(w, Strona::PN);
            w.stronaNazw()->siatkaProgramow()->setCurrentCell(4, 1);
            onModal<TFProgramMycia>([&](TFProgramMycia& e) {
                e.poleNazwy()->setText(kOnA);
                prompt_.answerPicker(file);
                e.przyciskNaDysk()->click();
                e.przyciskAnuluj()->click();
            });
            w.stronaNazw()->przyciskProgramu()->click();
            return close(w, false);
        });
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.right(3), QByteArray("W51"));
        QCOMPARE(bytes.mid(1, quint8(bytes.at(0))), text::nazwaDoAnsi(text::Cyrylica, kOnA));

        prompt_.clear();
        bus_.journal().clear();
        QString opened;
        openWindow(kB, [&](ControllerSettingsWindow& w) {
            w.show();
            toPage(w, Strona::PN);
            w.stronaNazw()->siatkaProgramow()->setCurrentCell(4, 1);
            onModal<TFProgramMycia>([&](TFProgramMycia& e) {
                prompt_.answerPicker(file);
                e.przyciskZDysku()->click();
                opened = e.poleNazwy()->text();
                prompt_.answerQuestion(letters == 1);
                prompt_.answerOwnYesNo(ui::kOwnNo);  // no restart after the send
                e.przyciskWyslij()->click();
                e.przyciskZapisz()->click();
            });
            w.stronaNazw()->przyciskProgramu()->click();
            toPage(w, Strona::Tr);
            return close(w, true);
        });
        QCOMPARE(opened, kOnA);
        QCOMPARE(letterQuestions(), 1);
        const QList<QByteArray> got = programNamesSent(bus_, kAddressB);
        if (wire.isEmpty())
            QVERIFY(got.isEmpty());
        for (const QByteArray& b : got)
            QCOMPARE(b, wire);
        // The database keeps the name whole; the row its own page.
        QCOMPARE(programName(kB, 5), kOnA);
        QCOMPARE(rowConnection(kB), QStringLiteral("7/2"));
    }
};

QTEST_MAIN(TestNameOrders)
#include "tst_name_orders.moc"
