/*
 * Drives the controller settings window and the FTP test window through their own buttons, pages
 * and keys, and checks what comes out on screen, on the simulated bus, in the database and in the
 * stored record. One fixture serves the whole run: a temporary database, a simulated bus behind a
 * pseudo-terminal mapped to COM1, and a second bus behind a TCP endpoint on loopback. A typical
 * test puts a simulated controller on a bus, builds a record and a window context, queues the
 * answer to a coming question, clicks a test button and then reads the widgets, the scripted
 * prompt, the bus journal or MYEVENTS. The fixture is shared, so init() empties the prompt and the
 * event table and renews the bus master, while onBus() gives the RS-485 address a known state.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include "common/ui/PagesInRows.h"
#include "common/bus/Crc16.h"
#include "common/platform/RunningProcesses.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/text/TextUtils.h"
#include "common/ui/TpasekPostepu.h"
#include "sim/PersonalityFactory.h"
#include "sim/Prek50Personality.h"
#include "sim/PtyEndpoint.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "sim/TcpEndpoint.h"
#include "sim/TerminalPersonality.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/comm/logs/HlsTestPages.h"
#include "tests/common/ui/ControlWalk.h"
#include "tests/vyx/config/controllers/PortMapFile.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/FtpGatewayTest.h"
#include "vyx/config/controllers/pages/SetupPage.h"
#include "vyx/config/controllers/pages/TFormTestFtp.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/users/EventLog.h"
#include "sim/LoopbackHost.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

namespace {

// Carries a pointer out of the bus's callback and returns it as a reference, so a test can set the
// simulated controller's state. A device of type P must already be at the address, otherwise p
// stays null. The reference ends with the device: a later onBus() or removeDevice() for that
// address leaves it dangling.
template <typename P>
P& device(sim::SimBus& bus, std::uint8_t address)
{
    P* p = nullptr;
    bus.withDevice<P>(address, [&](P& d) { p = &d; });
    Q_ASSERT(p);
    return *p;
}

// Walks the pages in the order of the Strona values and joins the keys of the visible ones, so a
// whole page set compares as one string such as "R7 PN", and a failure prints both sets.
QString pageKeys(const ControllerSettingsWindow& w)
{
    QStringList keys;
    for (int i = 0; i < kLiczbaStron; ++i)
        if (w.stronaWidoczna(static_cast<Strona>(i)))
            keys << kluczStrony(static_cast<Strona>(i));
    return keys.join(QLatin1Char(' '));
}

// Reads one column of the channel grid, by default the names in column 1. A cell without an item
// gives an empty string, so the list keeps one entry per row and positions can be compared.
QStringList channelNames(const ControllerSettingsWindow& w, int column = 1)
{
    QStringList names;
    for (int r = 0; r < w.kanaly()->rowCount(); ++r)
        names << (w.kanaly()->item(r, column) ? w.kanaly()->item(r, column)->text() : QString());
    return names;
}

}  // namespace

// The settings window's pages by device type and rights, the device test against the
// simulators (pseudo-terminal and TCP), the type-change event, the FTP gateway test.
class TestSettingsPages : public QObject {
    Q_OBJECT

    static constexpr std::uint8_t kAddress = 5;
    // Three places must agree on this number: the TCP endpoint, the simulated controller behind it
    // and the record's NUMER_SERYJNY. lanTest also expects it in the closing box.
    static constexpr std::uint32_t kSerial = 61234;
    static inline const QString kLanHost = loopbackHost(63);

    // Declared first so that it is destroyed last: the database file and the COM1 mapping lie in
    // this folder, and the members below use them.
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<Tdm1Sterowniki> st_;
    // Must outlive scoped_, which is built on a reference to it; the declaration order sees to
    // that. The tests queue answers here and read back the boxes shown.
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    // The RS-485 side. Declared ahead of pty_, whose endpoint is built on this bus.
    sim::SimBus bus_;
    std::unique_ptr<sim::PtyEndpoint> pty_;
    std::unique_ptr<TFkomunikacja> kom_;
    // The LAN side has a bus of its own, with its controller at address 1 and not at kAddress, so
    // its journal holds no RS-485 traffic.
    sim::SimBus lanBus_;
    std::unique_ptr<sim::TcpEndpoint> tcp_;
    std::unique_ptr<TFormLan> lan_;

    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }

    // Runs one writing statement, binding the values to its ? marks in order. A failing QVERIFY2
    // returns from this helper only: the test is marked as failed, but its remaining lines still
    // run.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // Reads the database with isql, apart from the module under test, so only what was really
    // written shows up. With "set list on" each column comes as a line of name and value;
    // simplified() shrinks the padding, which gives "EVENT1 60". Empty lines are dropped.
    QStringList isqlLines(const QString& select)
    {
        const dbtest::ToolResult res = dbtest::isql(dbPath(), QStringLiteral("set list on;\n") + select + ";\n");
        QStringList lines;
        for (const QString& line : res.output.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        return lines;
    }
    // The base record of the tests: port 1 and kAddress lead to the simulated bus, so a test only
    // changes what it is about. An empty type stands for a controller not yet identified, for
    // which the device test asks no question about a changed type.
    TSterownikUstawienia record(const QString& type, qint32 id = 0)
    {
        TSterownikUstawienia r = NowySterownik();
        r.ID_LOGGER = id;
        r.CAPTION_LOGGER = QStringLiteral("Komora");
        r.DEVICETYPE = type;
        r.COM = 1;
        r.ADDRESS485 = kAddress;
        r.BAUDRATE = 19200;
        return r;
    }
    // Builds what the window needs from outside: the two links, the rights level and the event
    // writer, which logs as operator 7. Call onBus() first, because the read time-out is picked
    // from what is on the bus at this moment. The pointer to kom_ goes stale at the next
    // busMaster(), so a context is good for one test only.
    KontekstOknaSterownika context(int level = 100)
    {
        KontekstOknaSterownika k;
        k.kom = kom_.get();
        k.lan = lan_.get();
        k.poziomUprawnien = [level] { return level; };
        k.zapiszZdarzenie = [this](int kod, qint32 status) { ZapiszZdarzenie(*dm_, kod, 7, status); };
        // Nothing at the address: a device test's try waits 400 ms for nothing here, not the
        // program's 2 s. A controller that answers gets the program's time-out, as its reply
        // may come late on a loaded machine.
        if (!bus_.hasDevice(kAddress))
            k.czasOdczytuTestuMs = 400;
        return k;
    }
    // Makes the state of the address known, whatever the test before left there. Faults are
    // cleared along with the device because they are set by address, and an old rule could
    // otherwise spoil the new controller's replies. A null pointer leaves the address empty, as
    // for a dead controller.
    void onBus(std::unique_ptr<sim::Personality> p)
    {
        bus_.removeDevice(kAddress);
        bus_.clearFaults(kAddress);
        if (p)
            bus_.addDevice(kAddress, std::move(p));
    }
    // The text of the last message box of the given caption.
    QString lastBox(const QString& caption) const
    {
        // Searches from the newest call backwards, so an earlier box of the same caption does not
        // hide the latest one. If there was none the result is an empty string.
        for (qsizetype i = prompt_.calls().size() - 1; i >= 0; --i)
            if (prompt_.calls()[i].caption == caption)
                return prompt_.calls()[i].text;
        return {};
    }
    // Counts the yes/no questions only, since a device test also shows message boxes through the
    // same prompt. Each comparison adds 0 or 1.
    int questions() const
    {
        int n = 0;
        for (const auto& c : prompt_.calls())
            n += c.kind == ui::ScriptedPrompt::Kind::Question;
        return n;
    }

    // The bus master with the program's own read time-outs: a reply may come late on a
    // loaded machine.
    void busMaster()
    {
        // The assignment destroys the master of the test before, so no window or context of that
        // test may still be alive here. The tests keep both as locals, which ensures it.
        kom_ = std::make_unique<TFkomunikacja>();
        kom_->UstawParametry();
    }

private slots:
    void initTestCase()
    {
        // The program's texts first, as the program loads them: the device profiles keep the default
        // channel names in the language of their first use.
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
        QVERIFY(dir_.isValid());
        dm_ = baseSchemaModule(dbPath());
        // The module has to be connected before anything below: Tdm1Sterowniki works on it, and
        // init() deletes from MYEVENTS ahead of the first test.
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        st_ = std::make_unique<Tdm1Sterowniki>(*dm_);
        // From here on the message boxes go to prompt_. Without it a box would wait for a user and
        // the run would hang.
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);

        // The bus on a pseudo-terminal, reached as COM1.
        pty_ = std::make_unique<sim::PtyEndpoint>(bus_);
        // Started before slavePath() is asked for, because the mapping on the next line needs the
        // path of a terminal that is already open.
        QVERIFY2(pty_->start(), qPrintable(pty_->errorString()));
        QVERIFY(mapCom1ToTerminal(dir_.path(), pty_->slavePath()));
        busMaster();
        // The LAN adapter on loopback.
        tcp_ = std::make_unique<sim::TcpEndpoint>(lanBus_, kSerial, kLanHost);
        QVERIFY2(tcp_->start(), qPrintable(tcp_->errorString()));
        lan_ = std::make_unique<TFormLan>(platform::Timing::real());
    }
    void cleanupTestCase()
    {
        // Taken down against the order of use: the bus master before the terminal it talks
        // through, and st_ before dm_, which it refers to.
        kom_.reset();
        pty_.reset();
        tcp_.reset();
        scoped_.reset();
        st_.reset();
        dm_.reset();
    }
    void init()
    {
        // QtTest calls init() before each data row too, not just before each test function. That
        // is why counts of boxes, questions and events below can be exact numbers for a single
        // row.
        prompt_.clear();
        busMaster();
        exec(QStringLiteral("delete from MYEVENTS"));
    }

    // The pages of each type at an administrator's rights.
    void pagesByType_data()
    {
        // QtTest pairs a function named X_data with the test X and runs X once for each row. The
        // expected keys stand in the order of the Strona values, as pageKeys() returns them.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("pages");
        // One page set shared by six types. IW is not among the keys, though
        // rightsAndOlderControllers() brings it up for hlsmas with the older-controllers box.
        const QString hls = QStringLiteral("Tr In DT Rg Se AL AN PN Op Id Ch Co Re");
        QTest::newRow("qvex700") << "qvex700"
                                 << "Tr In DT R7 AL PN Op Id Ch Co Re";
        for (const char* t : {"qvx1000", "hls2000", "hlsmas", "hls-500", "ziz-500", "kon-vq-q500"})
            QTest::newRow(t) << t << hls;
        QTest::newRow("vrl-500") << "vrl-500"
                                 << "Tr In DT Rg PN Ch Co";
        QTest::newRow("kon-vq") << "kon-vq"
                                << "Tr In DT Rg AL P2 Id IW Ch Co Re";
        QTest::newRow("belora") << "belora"
                                << "Tr In Rg AL P2 Ch Co Re";
        QTest::newRow("vq-026") << "vq-026"
                                << "Tr In DT Se AL P2 Ch Co";
        QTest::newRow("tks026") << "tks026"
                                << "Tr In DT Rg Se AL P2 Ch Co";
        QTest::newRow("tks2100") << "tks2100"
                                 << "Tr In DT Rg Se AL P2 Id IW Ch Co St";
        for (const char* t : {"tks051n", "tks050n", "tks150", "tks106n"})
            QTest::newRow(t) << t << "Tr In DT Rg Se AL P2 Id IW Ch Co";
        QTest::newRow("tkr023") << "tkr023"
                                << "Tr In DT P2 Ch Co";
        for (const char* t : {"kev120", "rav120", "fyn120"})
            QTest::newRow(t) << t << "Tr In DT Rg AL Ch Co";
        // An empty type and an unknown one end in the same four pages, so a window can still be
        // opened for a controller that was never identified.
        QTest::newRow("empty") << ""
                               << "Tr AL Ch Co";
        QTest::newRow("unknown") << "xyz99"
                                 << "Tr AL Ch Co";
    }
    void pagesByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, pages);
        // Pages, channel grid and device number are derived from the type in the constructor, so
        // the checks need neither show() nor a device test.
        TSterownikUstawienia r = record(type, 3);
        ControllerSettingsWindow w(r, context());
        QCOMPARE(pageKeys(w), pages);
        // Every page shows its caption; the channel count follows the type.
        QCOMPARE(w.kanaly()->rowCount(), type == QLatin1String("qvex700") ? 7 : 13);
        // Only fyn120 has a third column; the others have the two that channelNames() and the
        // default names rely on.
        QCOMPARE(w.kanaly()->columnCount(), type == QLatin1String("fyn120") ? 3 : 2);
        // The device number comes from the catalogue; an unknown type leaves it hidden.
        const int row = IndeksUrzadzenia(type);
        QCOMPARE(w.numerUrzadzenia()->value(), row);
        // The window is not shown here, so isVisible() would be false for each widget.
        // isVisibleTo(&w) tells whether the field would appear once the window does.
        QCOMPARE(w.numerUrzadzenia()->isVisibleTo(&w), row > 0);
        // The label's first letter is a Latin T followed by Cyrillic letters, unlike the wholly
        // Cyrillic word in the question about a changed type. Retyping it in one alphabet breaks
        // the comparison.
        QCOMPARE(w.etykietaTypu()->text(), QStringLiteral("Tип: ") + NazwaTypuSterownika(type, false));
    }

    void pageCaptions()
    {
        // A tks2100 does not show the pages Re, PN or AN, for example, yet their captions are
        // expected as well: a hidden page keeps its place and its caption.
        ControllerSettingsWindow w(record(QStringLiteral("tks2100")), context());
        // In the order of the Strona values. Two captions occur twice, because Rg and R7 share one
        // and PN and P2 share another, so a page has to be found by its Strona value and not by
        // its caption.
        const QStringList expected{"Передача",
                                   "Другие",
                                   "Дата и время контроллера",
                                   "Регистраци",
                                   "Регистраци",
                                   "Setup",
                                   "Тревога",
                                   "Названия тревог",
                                   "Названия процессов",
                                   "Операторы",
                                   "Названия процессов",
                                   "Идентификация",
                                   "ИД изделия",
                                   "КАНАЛЫ - Наименование",
                                   "Колонки в списке процессов",
                                   "Название шагов",
                                   "РЕЛЕ"};
        QStringList shown;
        // Looks each page up by its widget and only then by its index, so the captions are tied to
        // the Strona values even if the tabs stood in another order.
        for (int i = 0; i < kLiczbaStron; ++i)
            shown << w.strony()->pageName(w.strony()->indexOf(w.strona(static_cast<Strona>(i))));
        QCOMPARE(shown, expected);
    }

    // A technologist sees PN only, loaded at once; the older-controllers box shows IW at once.
    void rightsAndOlderControllers()
    {
        int namesLoaded = 0;
        // Level 99 is just below the 100 that context() uses by default, and that one step takes
        // away the administrator's pages.
        KontekstOknaSterownika k = context(99);
        // The window calls this while it is being built, before it enters its first page. An
        // arrival action put in the table here is therefore in time for a page that is current
        // from the start.
        k.zarejestrujAkcje = [&](ControllerSettingsWindow& w) {
            w.akcje().przyWejsciu[static_cast<size_t>(indeks(Strona::PN))] = [&] { ++namesLoaded; };
        };
        {
            ControllerSettingsWindow w(record(QStringLiteral("qvx1000"), 4), k);
            QCOMPARE(pageKeys(w), QStringLiteral("PN"));
            // PN is the only page, so no page change ever leads to it. The count of 1 right after
            // construction proves that the arrival action also runs for the page the window opens
            // on.
            QCOMPARE(namesLoaded, 1);
            QVERIFY(w.nazwyZmienione());
        }
        {
            // A Qvex 700 leaves the technologist one page more than the other type does: R7 stays
            // visible beside PN.
            ControllerSettingsWindow w(record(QStringLiteral("qvex700"), 4), context(99));
            QCOMPARE(pageKeys(w), QStringLiteral("R7 PN"));
        }
        ControllerSettingsWindow w(record(QStringLiteral("hlsmas"), 4), context());
        QVERIFY(!w.stronaWidoczna(Strona::IW));
        // isVisible() needs the whole chain of parents shown, and the box lies on page Id. Hence
        // the window is shown and that page made current before the box is looked at and clicked.
        w.show();
        w.strony()->setCurrentWidget(w.strona(Strona::Id));
        QVERIFY(w.starszeSterowniki()->isVisible());
        w.starszeSterowniki()->click();
        QVERIFY(w.stronaWidoczna(Strona::IW));
        w.starszeSterowniki()->click();
        QVERIFY(!w.stronaWidoczna(Strona::IW));
        TSterownikUstawienia r = record(QStringLiteral("hlsmas"));
        // The stored flag has the same effect as the click: the page is there as soon as the
        // window is built.
        r.HLS_IDENT_STARY = 1;
        ControllerSettingsWindow checked(r, context());
        QVERIFY(checked.stronaWidoczna(Strona::IW));
    }

    // Page changes clear the controller clock; arrival and leave actions run from the table.
    void pageChanges()
    {
        QStringList seen;
        KontekstOknaSterownika k = context();
        k.zarejestrujAkcje = [&](ControllerSettingsWindow& w) {
            // The page is captured by value because the loop variable is gone when the action
            // runs. Op and Id get actions too but are not visited below, so their absence from the
            // list shows that registering alone runs nothing.
            for (Strona s : {Strona::Se, Strona::PN, Strona::AN, Strona::Op, Strona::Id})
                w.akcje().przyWejsciu[static_cast<size_t>(indeks(s))] = [&seen, s] { seen << kluczStrony(s); };
            w.akcje().przyWyjsciuPN = [&seen] { seen << QStringLiteral("leave PN"); };
        };
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), k);
        QVERIFY(!w.nazwyZmienione());
        QVERIFY(!w.nazwyAlarmowZmienione());
        // Traced for the expected list: DT has no action, Se adds "Se", PN adds "PN", AN first
        // adds "leave PN" and then "AN", and Co adds nothing.
        for (Strona s : {Strona::DT, Strona::Se, Strona::PN, Strona::AN, Strona::Co}) {
            // Written anew before each change. With a single text set before the loop, the first
            // change would clear it and the other four would prove nothing.
            w.zegarSterownika()->setText(QStringLiteral("12:00"));
            w.strony()->setCurrentWidget(w.strona(s));
            QVERIFY(w.zegarSterownika()->text().isEmpty());
        }
        QCOMPARE(seen, (QStringList{"Se", "PN", "leave PN", "AN"}));
        // Both flags were false before the loop. Arriving on PN and AN is enough to set them,
        // without a name being edited.
        QVERIFY(w.nazwyZmienione());
        QVERIFY(w.nazwyAlarmowZmienione());
    }

    // F10 and the button column.
    void serviceKeyAndButtonColumn_data()
    {
        // fromFile tells whether the DaneZPliku button is offered from the start, counterAfterF10
        // whether the counter appears in service mode for the type.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<bool>("counterAfterF10");
        QTest::newRow("qvex700") << "qvex700" << true << true;
        QTest::newRow("tkr023") << "tkr023" << false << true;
        QTest::newRow("hls2000") << "hls2000" << false << false;
    }
    void serviceKeyAndButtonColumn()
    {
        QFETCH(QString, type);
        QFETCH(bool, fromFile);
        QFETCH(bool, counterAfterF10);
        ControllerSettingsWindow w(record(type, 9), context());
        // The checks use isHidden(), which reports a widget's own hidden state, because the window
        // is not shown in this test.
        QWidget* counter = w.kontrolka(Kontrolka::Licznik);
        QVERIFY(!!counter->isHidden());
        QCOMPARE(!w.kontrolka(Kontrolka::DaneZPliku)->isHidden(), fromFile);
        // Whether this button shows before F10 depends on the type, so its state is recorded. The
        // first F10 has to turn it round and the second has to bring it back.
        const bool resetBefore = !w.kontrolka(Kontrolka::ZerujLicznik)->isHidden();
        QVERIFY(!!w.kontrolka(Kontrolka::Analiza)->isHidden());
        QTest::keyClick(&w, Qt::Key_F10);
        QCOMPARE(!counter->isHidden(), counterAfterF10);
        QVERIFY(counter->isEnabled());
        QCOMPARE(!w.kontrolka(Kontrolka::ZerujLicznik)->isHidden(), !resetBefore);
        QVERIFY(!w.kontrolka(Kontrolka::Analiza)->isHidden());
        QVERIFY(!w.kontrolka(Kontrolka::WskaznikSerwisowy)->isHidden());
        QVERIFY(w.etykietaId()->isVisibleTo(&w));
        // F10 is a switch: the second press leaves service mode, which hides the identification
        // label again.
        QTest::keyClick(&w, Qt::Key_F10);
        QCOMPARE(!w.kontrolka(Kontrolka::ZerujLicznik)->isHidden(), resetBefore);
        QVERIFY(!w.etykietaId()->isVisibleTo(&w));
    }

    // F10's "Анализ" imports the page files of a chosen folder: a damaged one is passed
    // over and named in the closing box, the clean one imported.
    void pageFileImportNamesWhatItPassedOver()
    {
        // The id also begins the file names, "77_3.txt" and "77_4.txt", and the import is checked
        // by those names and by the rows stored for the id.
        constexpr qint32 kId = 77;
        exec(QStringLiteral("delete from LOGGERS where ID_LOGGER = %1").arg(kId));
        exec(QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, "
                            "ACTIVE_STATUS) values (%1, 'Komora', 1, 5, 'hls2000', 1)")
                 .arg(kId));
        QTemporaryDir pages;
        // Writes one page as a line of hex text under the name the import looks for. A QVERIFY
        // that fails in here leaves the lambda only, not the test.
        const auto write = [&](int page, QByteArray line) {
            QFile f(pages.filePath(QStringLiteral("%1_%2.txt").arg(kId).arg(page)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(line + "\r\n");
        };
        // Page 3 is the clean one. Page 4 below is made the same way for a process one hour later,
        // so only its damage sets it apart in kind.
        write(3, text::TekstHex(hlstest::fullProcessPage(hlstest::kT0, 51)).toLatin1());
        QByteArray blank = text::TekstHex(hlstest::fullProcessPage(hlstest::kT0.addSecs(3600), 52)).toLatin1();
        // A blank in the middle of the hex text is the whole damage; the rest of the page is left
        // as it was.
        blank.insert(299, ' ');
        write(4, blank);
        // The global module pointer is set to the fixture's module for this test. The guard puts
        // the old value back on each way out, including the early return of a failed check.
        Tdm1* before = dm1;
        dm1 = dm_.get();
        const auto restore = qScopeGuard([before] { dm1 = before; });
        ControllerSettingsWindow w(record(QStringLiteral("hls2000"), kId), context());
        // The button is hidden until service mode is on, so F10 has to come before the click.
        QTest::keyClick(&w, Qt::Key_F10);
        auto* analysis = qobject_cast<QPushButton*>(w.kontrolka(Kontrolka::Analiza));
        QVERIFY(analysis && !analysis->isHidden());
        // Queued before the click, because the folder picker opens inside it and is answered from
        // the script.
        prompt_.answerPicker(pages.path());
        analysis->click();
        const QString box = lastBox(QStringLiteral("Предупреждение"));
        // The colon and blank after the name show that a reason follows. The clean page must not
        // be named, and the count in front must be 1.
        QVERIFY2(box.contains(QStringLiteral("%1_4.txt: ").arg(kId)), qPrintable(box));
        QVERIFY2(!box.contains(QStringLiteral("%1_3.txt").arg(kId)), qPrintable(box));
        QVERIFY2(box.startsWith(QStringLiteral("Импортировано страниц: 1.")), qPrintable(box));
        // Looks past the box at the table itself: exactly one process is stored for this
        // controller, the one from page 3.
        db::Query q(dm_->IBTransactionGet,
                    {QStringLiteral("select count(*) from PROCES_MAIN where ID_LOGGER = %1").arg(kId)});
        q.open();
        QCOMPARE(q.field(0).toInt(), 1);
        q.close();
    }

    // The converter form of the type label, the names grids of the HLS group.
    void typeLabelAndNamesGrids()
    {
        TSterownikUstawienia r = record(QStringLiteral("hls-500"));
        // A device code switches the label to its converter form, the one NazwaTypuSterownika()
        // gives for true, while pagesByType() checks the form for false.
        r.DEVICECODE = QStringLiteral("VQ");
        ControllerSettingsWindow w(r, context());
        QCOMPARE(w.etykietaTypu()->text(),
                 QStringLiteral("Tип: ") + NazwaTypuSterownika(QStringLiteral("hls-500"), true));
        QVERIFY(w.etykietaTypu()->text().endsWith(QStringLiteral(" (VQ-02)")));
        // The step grid has 20 rows for this type and 32 for a Qvex 700, and only the latter of
        // the two shows the SiatkaMycia grid, with 16 rows.
        QCOMPARE(w.siatkaKrokow()->rowCount(), 20);
        QVERIFY(!!w.kontrolka(Kontrolka::SiatkaMycia)->isHidden());
        ControllerSettingsWindow q(record(QStringLiteral("qvex700")), context());
        QCOMPARE(q.siatkaKrokow()->rowCount(), 32);
        QCOMPARE(q.siatkaMycia()->rowCount(), 16);
        QVERIFY(!q.kontrolka(Kontrolka::SiatkaMycia)->isHidden());
    }

    // A Qvex 700 on the bus: version and serial number, a type change asked and logged,
    // the Qvex 700 channel names and pages.
    void qvex700FoundOnHls2000Controller()
    {
        onBus(sim::createPersonality(QStringLiteral("qvex700")));
        auto& q = device<sim::Qvex700Personality>(bus_, kAddress);
        // The version is held as a whole number and shown with a point before the last three
        // digits: 2116 becomes "2.116" in the box.
        q.state().version = 2116;
        q.state().serial = 123456;
        // A real row is added so that the record has an id from the database. DodajSterownik()
        // fills it in, and the event checked further down must carry the same number.
        const qint32 id = [this] {
            TSterownikUstawienia r = NowySterownik();
            r.CAPTION_LOGGER = QStringLiteral("Komora");
            st_->DodajSterownik(r);
            return r.ID_LOGGER;
        }();
        // The record says hls2000 while a Qvex 700 sits at the address, so the device test has to
        // find a changed type.
        TSterownikUstawienia r = record(QStringLiteral("hls2000"), id);
        ControllerSettingsWindow w(r, context());
        QVERIFY(w.stronaWidoczna(Strona::Se));
        // The answer must be waiting before the click: the test, its question and its boxes all
        // run inside click(), which returns when they are done.
        prompt_.answerQuestion(true);
        w.przyciskTestRs()->click();
        QCOMPARE(w.typ(), QStringLiteral("qvex700"));
        const QString box = lastBox(QStringLiteral("Сообщение"));
        QVERIFY2(box.contains(QStringLiteral("Версия программы: 2.116")), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("S/N: 123456")), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("Tип: ")), qPrintable(box));
        const QString question = lastBox(QStringLiteral("Подтверждение"));
        QVERIFY2(question.startsWith(QStringLiteral("Предупреждение!!!\rТип контроллера изменился!\rРанее: ")),
                 qPrintable(question));
        QVERIFY(w.aktywny()->isChecked());
        QVERIFY(w.stronaWidoczna(Strona::R7));
        // The pages of the old type have to go, not merely the new one be added; Se was visible
        // before the click.
        for (Strona s : {Strona::Rg, Strona::Se, Strona::AN})
            QVERIFY(!w.stronaWidoczna(s));
        // The grid shrank from 13 rows to 7 and was filled with the new type's default names,
        // which the second test below must not write over.
        QCOMPARE(w.kanaly()->rowCount(), 7);
        QCOMPARE(w.kanaly()->item(1, 1)->text(), QStringLiteral("  AI1.2"));
        QCOMPARE(w.kanaly()->item(6, 0)->text(), QStringLiteral("Влажность"));
        QCOMPARE(w.kanaly()->item(6, 1)->text(), QStringLiteral("Влажность"));
        QCOMPARE(w.kanaly()->item(0, 1)->text(), QStringLiteral("Температура в камере"));
        QVERIFY(w.przyciskTestRs()->isEnabled());
        // One event 60 for the controller, with the operator.
        QCOMPARE(isqlLines(QStringLiteral("select EVENT1, ID_OPERATOR, ID_STATUS from MYEVENTS")),
                 (QStringList{"EVENT1 60", "ID_OPERATOR 7", QStringLiteral("ID_STATUS %1").arg(id)}));

        // The same type again: the names stay, the layout is applied again.
        w.kanaly()->item(0, 1)->setText(QStringLiteral("mine"));
        // Empties the log of calls, so the count of questions below belongs to the second test
        // alone.
        prompt_.clear();
        w.przyciskTestRs()->click();
        QCOMPARE(questions(), 0);
        QCOMPARE(w.kanaly()->item(0, 1)->text(), QStringLiteral("mine"));
        QVERIFY(w.stronaWidoczna(Strona::R7));

        // OK stores what the test set.
        TSterownikUstawienia out = r;
        w.UstawieniaZFormularza(out);
        QCOMPARE(out.DEVICETYPE, QStringLiteral("qvex700"));
        QCOMPARE(out.ACTIVE_STATUS, 1);
        QCOMPARE(out.KANAL_NAZWA[0], QStringLiteral("mine"));
    }

    // A test that finds another type after the SETUP page was laid out. The two types show a
    // block position in different grid rows (an HLS 2000's row r is position r, numbered F01
    // on; a TKS 150's row r is position r - 1, numbered F00 on; a Qvex 700 has no SETUP page):
    // every value stays at its position, the stored ones and the one typed, whether the page
    // is seen again under the new type's rows or the window is closed at once.
    void setupValuesAcrossATypeChange_data()
    {
        // The rows cross a one-row shift in both directions and a type without the page, each with
        // another way through the window: seen again, or closed at once.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("again");  // the SETUP page seen again before OK
        QTest::newRow("HLS 2000 found as TKS 150, the page again") << "hls2000"
                                                                   << "tks150" << true;
        QTest::newRow("HLS 2000 found as TKS 150, OK at once") << "hls2000"
                                                               << "tks150" << false;
        QTest::newRow("TKS 150 found as HLS 2000, the page again") << "tks150"
                                                                   << "hls2000" << true;
        QTest::newRow("HLS 2000 found as Qvex 700, OK at once") << "hls2000"
                                                                << "qvex700" << false;
    }
    void setupValuesAcrossATypeChange()
    {
        QFETCH(QString, before);
        QFETCH(QString, found);
        QFETCH(bool, again);
        // The controller at the address is of the type to be found, while the record below still
        // carries the type before.
        onBus(sim::createPersonality(found));
        // Position k holds 1000 + k; the user types 77 at F59, position 59 in both numberings.
        TSterownikUstawienia r = record(before);
        QStringList expected;
        for (int k = 0; k < TSterownikUstawienia::kLiczbaSetup; ++k) {
            r.SETUP[size_t(k)] = 1000 + k;
            // The full list of positions is compared at the end, so a shift by one row would show
            // at once: position 10 must still hold 1010 and position 59 the typed 77.
            expected << QString::number(k == 59 ? 77 : 1000 + k);
        }
        ControllerSettingsWindow w(r, context());
        QTableWidget* grid = w.stronaSetup()->siatka();
        // Finds a value by its printed number, padded to two digits as in "F05", because the row
        // depends on the type: F59 is row 59 for an HLS 2000 and row 60 for a TKS 150. Call it
        // afresh after each layout and do not keep the item, as its row may belong to another
        // position by then.
        const auto valueCell = [grid](int number) -> QTableWidgetItem* {
            for (int row = 0; row < grid->rowCount(); ++row)
                if (grid->item(row, 0)->text().trimmed() == QStringLiteral("F%1").arg(number, 2, 10, QLatin1Char('0')))
                    return grid->item(row, 2);
            return nullptr;
        };
        // The page must be visited before the device test, so that its grid is laid out under the
        // old type's rows and has a typed value to lose.
        w.strony()->setCurrentWidget(w.strona(Strona::Se));
        QVERIFY(valueCell(59));
        valueCell(59)->setText(QStringLiteral("77"));
        w.strony()->setCurrentWidget(w.strona(Strona::Tr));
        prompt_.answerQuestion(true);  // "Тип контроллера изменился! ... Вы принимаете изменение?"
        w.przyciskTestRs()->click();
        QCOMPARE(w.typ(), found);
        if (again) {
            w.strony()->setCurrentWidget(w.strona(Strona::Se));
            QCOMPARE(valueCell(59)->text().trimmed(), QStringLiteral("77"));
            QCOMPARE(valueCell(10)->text().trimmed(), QStringLiteral("1010"));
        }
        // Without the second visit the typed value is still only in the grid laid out for the old
        // type. It has to reach its position from there, even when the found type has no SETUP
        // page.
        w.accept();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        TSterownikUstawienia out = r;
        w.UstawieniaZFormularza(out);
        QStringList stored;
        for (const qint32 v : out.SETUP)
            stored << QString::number(v);
        QCOMPARE(stored, expected);
    }

    // A failing serial-number read still passes, without the S/N text.
    void qvex700SerialNumberFails()
    {
        onBus(sim::createPersonality(QStringLiteral("qvex700")));
        device<sim::Qvex700Personality>(bus_, kAddress).state().version = 2116;
        // The rule matches one sub-command only, so the identification and the version are still
        // answered and just the serial-number read fails.
        sim::FaultRule silent;
        silent.letter = 'F';
        silent.subCommand = 0x07;
        bus_.addFault(kAddress, silent);
        ControllerSettingsWindow w(record(QString()), context());
        QVERIFY(!w.aktywny()->isChecked());
        w.przyciskTestRs()->click();
        QVERIFY2(w.typ() == QLatin1String("qvex700"), qPrintable(lastBox(QStringLiteral("Предупреждение"))));
        const QString box = lastBox(QStringLiteral("Сообщение"));
        QVERIFY2(!box.contains(QStringLiteral("S/N")), qPrintable(box));
        // The first line of the box gives the result. It must differ from the text for code 0,
        // since one of the reads did fail even though the type was found.
        QVERIFY2(box.section(QStringLiteral("\r\n"), 0, 0) != OpisTestu(0, QStringLiteral("qvex700")), qPrintable(box));
        QCOMPARE(questions(), 0);  // a new controller's first test asks nothing
        QVERIFY(w.aktywny()->isChecked());
        QCOMPARE(isqlLines(QStringLiteral("select count(*) from MYEVENTS")), QStringList{"COUNT 0"});
    }

    // Nothing answering: the identification's cause and step; type, layout and activity unchanged.
    void nothingAnswers()
    {
        onBus(nullptr);
        TSterownikUstawienia r = record(QStringLiteral("hls2000"));
        // Set to 0 so that the unchecked box at the end is a state that was kept. A test that
        // succeeds checks it, as the tests above show.
        r.ACTIVE_STATUS = 0;
        ControllerSettingsWindow w(r, context());
        // Pages and names are taken before the click, because the failed test is judged by what it
        // leaves unchanged.
        const QString pages = pageKeys(w);
        const QStringList names = channelNames(w);
        w.przyciskTestRs()->click();
        QCOMPARE(w.typ(), QStringLiteral("hls2000"));
        QCOMPARE(lastBox(QStringLiteral("Предупреждение")),
                 QStringLiteral("Отсутствие связи: распознавание типа контроллера"));
        QCOMPARE(pageKeys(w), pages);
        QCOMPARE(channelNames(w), names);
        QVERIFY(!w.aktywny()->isChecked());
        QVERIFY(w.przyciskTestRs()->isEnabled());
    }

    // The progress window's cancel during a test of a dead address: the try under way ends,
    // no other goes out, no box opens, the type stays.
    void cancelledTest()
    {
        onBus(nullptr);
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), context());
        const int before = bus_.journal().count();
        int atCancel = -1;
        // The click below does not return until the test is over, so the cancel has to come from a
        // timer that fires in the events handled during the wait.
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, &w, [&] {
            // Cancels once, and only after a request has gone out, so it is a running try that is
            // broken off and not a test that has yet to begin.
            if (atCancel < 0 && bus_.journal().count() > before) {
                atCancel = bus_.journal().count();
                ui::pasekPostepu().cancelButton()->click();
            }
        });
        watch.start();
        w.przyciskTestRs()->click();
        watch.stop();
        QVERIFY(atCancel > before);
        // The journal still stands where it was at the cancel, so no further request was sent.
        QCOMPARE(bus_.journal().count(), atCancel);
        QCOMPARE(w.typ(), QStringLiteral("hls2000"));
        QVERIFY2(prompt_.calls().isEmpty(), qPrintable(lastBox(QStringLiteral("Предупреждение"))));
        QVERIFY(w.przyciskTestRs()->isEnabled());
        QVERIFY(!ui::pasekPostepu().isVisible());
    }

    // The same as a user meets it: the settings window runs modal (exec), the test of a dead
    // address waits the program's 2 s a try, and the progress window's cancel button is
    // clicked with the mouse once the first request is out. The test ends after the try under
    // way at the latest (the cancel is seen within 20 ms), with no box and the type kept.
    void cancelledTestByAMouseClick()
    {
        onBus(nullptr);
        KontekstOknaSterownika k = context();
        // context() shortens the time-out because the address is empty. A fresh context holds the
        // program's own value, which this test needs.
        k.czasOdczytuTestuMs = KontekstOknaSterownika().czasOdczytuTestuMs;
        ControllerSettingsWindow w(record(QStringLiteral("hls2000")), k);
        const int before = bus_.journal().count();
        QElapsedTimer sinceClick;
        qint64 endedAfterMs = -1;
        bool barShown = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, &w, [&] {
            ui::TpasekPostepu& bar = ui::pasekPostepu();
            // sinceClick is not valid until it is started, which limits the timer to one click.
            // The button can be hit only once the bar is on screen.
            if (!sinceClick.isValid() && bar.isVisible() && bus_.journal().count() > before) {
                barShown = true;
                sinceClick.start();
                controltest::clickAsAUser(bar.cancelButton());
            }
        });
        // Connected after the window's own handler: runs once the test has returned.
        connect(w.przyciskTestRs(), &QPushButton::clicked, &w, [&] {
            if (sinceClick.isValid())
                endedAfterMs = sinceClick.elapsed();
            w.reject();
        });
        // exec() blocks, so the first click is queued and runs when the window's own event loop is
        // up.
        QTimer::singleShot(0, &w, [&] {
            watch.start();
            controltest::clickAsAUser(w.przyciskTestRs());
        });
        w.exec();
        watch.stop();
        QVERIFY(barShown);
        qInfo() << "the test ended" << endedAfterMs << "ms after the click";
        // -1 means the cancel was never clicked or the test never came back. An end within the
        // time-out of one try leaves no room for a second one.
        QVERIFY2(endedAfterMs >= 0 && endedAfterMs < k.czasOdczytuTestuMs, qPrintable(QString::number(endedAfterMs)));
        QCOMPARE(w.typ(), QStringLiteral("hls2000"));
        QVERIFY2(prompt_.calls().isEmpty(), qPrintable(lastBox(QStringLiteral("Предупреждение"))));
        QVERIFY(!ui::pasekPostepu().isVisible());
    }

    // The Prek-50: "2" at index 5 of its identification; any other character leaves the
    // controller unidentified, the box naming the identification's cause.
    void prek50_data()
    {
        QTest::addColumn<char>("mark");
        QTest::addColumn<QString>("type");
        QTest::newRow("2") << '2' << "prek-50";
        QTest::newRow("3") << '3' << "";
    }
    void prek50()
    {
        QFETCH(char, mark);
        QFETCH(QString, type);
        onBus(sim::createPersonality(QStringLiteral("prek-50")));
        if (mark != '2') {
            // 264 bytes here and 2 of CRC make 266, the length given in bytes 3 and 4 with the
            // high byte first: 1 and 10, as 256 + 10 = 266.
            QByteArray f(264, '\0');
            f[0] = char(kAddress);
            f[1] = 'F';
            f[2] = char(0x84);
            f[3] = char(266 >> 8);
            f[4] = char(266 & 0xFF);
            f[5] = mark;
            // A correct CRC lets the reply through as a proper frame, so the mark at index 5 is
            // the only reason left to refuse it.
            bus::appendCrc(f);
            sim::FaultRule replace;
            // Letter and sub-command are those written into the frame above, so only the answer to
            // the identification request is replaced.
            replace.letter = 'F';
            replace.subCommand = 0x84;
            replace.kind = sim::FaultKind::Replace;
            replace.bytes = f;
            bus_.addFault(kAddress, replace);
        }
        ControllerSettingsWindow w(record(QString()), context());
        w.przyciskTestRs()->click();
        QCOMPARE(w.typ(), type);
        if (type.isEmpty())
            QCOMPARE(lastBox(QStringLiteral("Предупреждение")),
                     QStringLiteral("Отсутствие связи: распознавание типа контроллера"));
        else
            QVERIFY(w.aktywny()->isChecked());
    }

    // A controller answering badly: the test's warning names the identification and the
    // cause; the type stays.
    void deviceTestFailureBoxes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("com");
        QTest::addColumn<QString>("box");
        // The maker's table gives code 5 of the Qvex 700 family (a reply whose CRC is wrong)
        // its own text.
        QTest::newRow("bad CRC") << "qvex700" << int(sim::FaultKind::BadCrc) << 1
                                 << QStringLiteral("Неверный диапазон параметров: распознавание типа контроллера");
        QTest::newRow("bad CRC, HLS") << "hls2000" << int(sim::FaultKind::BadCrc) << 1
                                      << QStringLiteral("Отсутствие связи (5): распознавание типа контроллера");
        // The controller itself is sound in this row: the port number 9 alone makes the test fail,
        // which gives the port its own text.
        QTest::newRow("missing port") << "qvex700" << int(sim::FaultKind::None) << 9
                                      << QStringLiteral("Выбранный порт недоступен: распознавание типа контроллера");
    }
    void deviceTestFailureBoxes()
    {
        QFETCH(QString, type);
        QFETCH(int, fault);
        QFETCH(int, com);
        QFETCH(QString, box);
        onBus(sim::createPersonality(type));
        sim::FaultRule rule;
        rule.kind = sim::FaultKind(fault);
        rule.times = -1;
        bus_.addFault(kAddress, rule);
        TSterownikUstawienia r = record(type);
        r.COM = com;
        ControllerSettingsWindow w(r, context());
        w.przyciskTestRs()->click();
        // Cleared ahead of the checks, because a QCOMPARE that fails returns at once.
        bus_.clearFaults(kAddress);
        QCOMPARE(w.typ(), type);
        QCOMPARE(lastBox(QStringLiteral("Предупреждение")), box);
    }

    // The terminals: the family byte decides the type; the page limit is stored on OK.
    void terminals_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("ring");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("stored");
        // The page limit follows the ring when it is large, 4500 giving 4500, but a ring of 900 is
        // stored as 3920. The limit does not sink with a small ring.
        QTest::newRow("kev120") << "kev120" << 31 << 4500 << "kev120" << 4500;
        QTest::newRow("kev120, small ring") << "kev120" << 31 << 900 << "kev120" << 3920;
        QTest::newRow("rav120") << "rav120" << 32 << 3920 << "rav120" << 3920;
        // The simulated model is a kev120, yet a family byte of 34 leaves the type empty: the byte
        // decides, not the model.
        QTest::newRow("family 34") << "kev120" << 34 << 3920 << "" << 3920;
    }
    void terminals()
    {
        QFETCH(QString, model);
        QFETCH(int, family);
        QFETCH(int, ring);
        QFETCH(QString, type);
        QFETCH(int, stored);
        onBus(sim::createPersonality(model));
        auto& t = device<sim::TerminalPersonality>(bus_, kAddress);
        t.state().ringSize = ring;
        t.state().configuration.setup[0] = char(family);
        // Exactly four bytes are replaced by four, so the setup block keeps its length and the
        // bytes behind the version text stay in place.
        t.state().configuration.setup.replace(190, 4, "V1.7");
        ControllerSettingsWindow w(record(QString()), context());
        w.przyciskTestRs()->click();
        QCOMPARE(w.typ(), type);
        QVERIFY2(lastBox(QStringLiteral("Сообщение")).contains(QStringLiteral("Версия программы: V1.7")),
                 qPrintable(lastBox(QStringLiteral("Сообщение"))));
        // A terminal of another family passes with no type: the controller stays inactive.
        QCOMPARE(w.aktywny()->isChecked(), !type.isEmpty());
        // The first five default names end with an unnamed channel, and so does the list, so the
        // unnamed channels show as empty cells.
        if (type == QLatin1String("rav120")) {
            QCOMPARE(channelNames(w).mid(0, 5), (QStringList{"T1", "T2", "F0", "Давление", ""}));
            QCOMPARE(channelNames(w).last(), QString());
        }
        // Written into a fresh record, so the page limit found there comes from the window and not
        // from the record it was opened with.
        TSterownikUstawienia out = record(QString());
        w.UstawieniaZFormularza(out);
        QCOMPARE(int(out.READ_MAX_PAGE_NUM_KEV120), stored);
    }

    // The LAN test: the type read on the adapter, the change question and its event.
    void lanTest_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("events");
        // A new controller takes the type found without a question or an event, so its answer "No"
        // has no effect. A known one keeps its old type on "No", and only "Yes" logs an event.
        QTest::newRow("new controller") << "" << false << "qvex700" << 0;
        QTest::newRow("hls2000, Yes") << "hls2000" << true << "qvex700" << 1;
        QTest::newRow("hls2000, No") << "hls2000" << false << "hls2000" << 0;
    }
    void lanTest()
    {
        QFETCH(QString, before);
        QFETCH(bool, yes);
        QFETCH(QString, after);
        QFETCH(int, events);
        // Renewed for each row, so the state set by the row before does not carry over.
        lanBus_.removeDevice(1);
        lanBus_.addDevice(1, sim::createPersonality(QStringLiteral("qvex700")));
        device<sim::Qvex700Personality>(lanBus_, 1).state().serial = kSerial;
        device<sim::Qvex700Personality>(lanBus_, 1).state().version = 2116;
        // Emptied just before the window is used, so the first request in the journal is the first
        // one of this test.
        lanBus_.journal().clear();
        TSterownikUstawienia r = record(before, 12);
        r.LAN_ACTIVE = 1;
        r.LAN_IP = kLanHost;
        r.NUMER_SERYJNY = kSerial;
        ControllerSettingsWindow w(r, context());
        QVERIFY(w.stronaLanAktywna());
        prompt_.answerQuestion(yes);
        w.przyciskTestLan()->click();
        QCOMPARE(w.typ(), after);
        QStringList seen;
        for (const auto& e : lanBus_.journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request)
                seen << QString::number(quint8(e.request[2]), 16);
        // The type must be read before anything else. value(0) gives an empty string if nothing
        // was sent, so the check fails cleanly and does not index an empty list.
        QCOMPARE(seen.value(0), QStringLiteral("7"));  // the type read
        QVERIFY(seen.contains(QStringLiteral("1")));   // the status
        QCOMPARE(questions(), before.isEmpty() ? 0 : 1);
        QVERIFY2(lastBox(QStringLiteral("Сообщение")).contains(QStringLiteral("S/N: %1").arg(kSerial)),
                 qPrintable(lastBox(QStringLiteral("Сообщение"))));
        // 12 is the id given to record() above, so the event is tied to this controller and not
        // merely counted.
        QCOMPARE(isqlLines(QStringLiteral("select count(*) from MYEVENTS where EVENT1 = 60 and ID_STATUS = 12")),
                 QStringList{QStringLiteral("COUNT %1").arg(events)});
        // Active only when the type found was taken over: by itself for a new controller, by "Yes"
        // for a known one. After "No" the controller stays inactive.
        QCOMPARE(w.aktywny()->isChecked(), after == QLatin1String("qvex700") && (before.isEmpty() || yes));
    }

    // The RS-485 test needs a port and a baud.
    void emptySelectors()
    {
        onBus(nullptr);
        TSterownikUstawienia r = record(QStringLiteral("hls2000"));
        r.BAUDRATE = 14400;  // no item
        ControllerSettingsWindow w(r, context());
        // Anything in the journal afterwards must come from the click. It has to stay empty,
        // because the check of the fields comes before any traffic.
        bus_.journal().clear();
        w.przyciskTestRs()->click();
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Поля не могут быть пустыми: Скорость передачи"));
        QVERIFY(bus_.journal().entries().empty());
    }

    void ftpSettings()
    {
        QTemporaryDir folder;
        TUstawieniaGftp u;
        // A missing file is reported by false and leaves the settings as they were, here with
        // delayOk at 0.
        QVERIFY(!CzytajUstawieniaGftp(folder.filePath(QLatin1String(kPlikGftp)), QLatin1String(kSekcjaGftp), u));
        QCOMPARE(u.delayOk, 0);
        QFile f(folder.filePath(QLatin1String(kPlikGftp)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The blanks around the values are deliberate, as they must be trimmed. delay_err_sec is
        // left out, and so is any key for the start delay.
        f.write("[gftp]\r\nexename= zedidez.exe \r\ndelay_ok_min= 1\r\ndelay_ok_sec=30 \r\ndelay_err_min=2\r\n");
        f.close();
        QVERIFY(CzytajUstawieniaGftp(folder.filePath(QLatin1String(kPlikGftp)), QLatin1String(kSekcjaGftp), u));
        QCOMPARE(u.exename, QStringLiteral("zedidez.exe"));
        // Minutes and seconds add up to milliseconds: 1 min 30 s is 90000. With the seconds
        // missing, 4 s are taken, so 2 min become 120000 + 4000 = 124000.
        QCOMPARE(u.delayOk, 90000);
        QCOMPARE(u.delayErr, 124000);
        QCOMPARE(u.delayStart, 4000);
        TFormTestFtp window(*dm_, folder.path());
        int maximum = -1;
        bool ticking = false;
        // Stands in for showing the window, so the state can be looked at in the moment a user
        // would see it and Pokaz() returns without waiting.
        window.pokaz = [&](TFormTestFtp& w) {
            maximum = w.postep()->maximum();
            ticking = w.timer().isActive();
            return 0;
        };
        window.Pokaz(1);
        // The bar counts in seconds: the 90000 ms of delayOk give 90 steps.
        QCOMPARE(maximum, 90);
        QVERIFY(ticking);
        QCOMPARE(window.windowTitle(), QStringLiteral("Тестирование соединения FTP"));
        // A folder that does not exist means no settings file, and the bar then has a range of 0.
        // The variable still holds 90 from the first window, so the 0 is a new value.
        TFormTestFtp none(*dm_, dir_.filePath(QStringLiteral("nowhere")));
        none.pokaz = [&](TFormTestFtp& w) { return maximum = w.postep()->maximum(); };
        none.Pokaz(1);
        QCOMPARE(maximum, 0);
    }

    void ftpTest()
    {
        // The label writes the date in the default locale's short format, so that locale is fixed
        // here. The guard sets the C locale again for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        exec(QStringLiteral("delete from LOGGERS"));
        exec(QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER) values (21, 'F')"));
        QTemporaryDir folder;
        QFile f(folder.filePath(QLatin1String(kPlikGftp)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[gftp]\r\ndelay_ok_sec=5\r\n");
        f.close();
        TFormTestFtp w(*dm_, folder.path());
        // Pokaz() then returns at once. It has set the controller and started the timer, and the
        // test calls SprawdzFtp() itself at the moments it wants.
        w.pokaz = [](TFormTestFtp&) { return 0; };
        w.Pokaz(21);
        QCOMPARE(w.wynik()->text(), QStringLiteral(" ... "));

        // Without the gateway the label names it and the bar stays. The look is machine-wide:
        // a copy of this test run from another build folder may hold a gateway of its own.
        if (!platform::JestProcesUruchomiony(QLatin1String(kProgramGftp))) {
            w.SprawdzFtp();
            QCOMPARE(w.wynik()->text(), QStringLiteral("Проверьте, запущен ли: zedidez.exe"));
            QCOMPARE(w.postep()->value(), 0);
        } else {
            qWarning("a gateway of another run is up: the case without one is not checked");
        }

        // The system's sleep program under the gateway's name, running until the check ends.
        const QString gateway = folder.filePath(QLatin1String(kProgramGftp));
        // Only the name of the running program counts for the check, so a copy of a harmless one
        // will do.
        QVERIFY(QFile::copy(helpers::program("sleep"), gateway));
        QProcess process;
        process.start(gateway, {QStringLiteral("3600")});
        QVERIFY(process.waitForStarted(helpers::testLimitMs()));
        // Declared after the process and the folder, so it runs before either is destroyed: the
        // program is stopped before its file is removed.
        const auto stop = qScopeGuard([&process] {
            process.kill();
            process.waitForFinished(helpers::testLimitMs());
        });
        // The look ignores the case of the name, and the next line shows that a full path is
        // accepted as well.
        QVERIFY(platform::JestProcesUruchomiony(QStringLiteral("ZEDIDEZ.EXE")));
        QVERIFY(platform::JestProcesUruchomiony(gateway));

        w.SprawdzFtp();
        QCOMPARE(w.wynik()->text(), QStringLiteral("...нет считываний 21"));
        // Each check that finds the gateway moves the bar on by one: 1 here, 2 after the next
        // check and 3 after the last. The check without a gateway left it at 0.
        QCOMPARE(w.postep()->value(), 1);

        const QLocale pl(QLocale::Polish, QLocale::Poland);
        // 30 hours is past a full day, where the label gives a fixed phrase and no longer a delay
        // in hours, minutes and seconds.
        QDateTime then = QDateTime::currentDateTime().addSecs(-30 * 3600);
        then = then.addMSecs(-then.time().msec());
        exec(QStringLiteral("update LOGGERS set FTP_LAST_ACTIVITY_DT = ? where ID_LOGGER = 21"), {then});
        w.SprawdzFtp();
        QCOMPARE(w.wynik()->text(),
                 pl.toString(then.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                     + then.time().toString(QStringLiteral("HH:mm:ss"))
                     + QStringLiteral(" (задержка: превышает сутки )"));
        QDateTime recent = QDateTime::currentDateTime().addSecs(-120);
        // The milliseconds are cut off because the label shows whole seconds, so the stored time
        // and the expected text agree exactly.
        recent = recent.addMSecs(-recent.time().msec());
        exec(QStringLiteral("update LOGGERS set FTP_LAST_ACTIVITY_DT = ? where ID_LOGGER = 21"), {recent});
        // The label's delay depends on the moment of the check, which the test cannot know. It
        // therefore notes the time just before and just after.
        const QDateTime checkedFrom = QDateTime::currentDateTime();
        w.SprawdzFtp();
        const QDateTime checkedTo = QDateTime::currentDateTime();
        const QString text = w.wynik()->text();
        // The delay from the stored time to a moment of the check.
        const QString stored = pl.toString(recent.date(), QLocale::ShortFormat) + QLatin1Char(' ')
            + recent.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" (задержка: ");
        bool delayOfTheCheck = false;
        // Tries each whole second between the two moments, so a slow machine does not fail the
        // test. If the check began 120 s after the stored time and ended at 121 s, both "00:02:00"
        // and "00:02:01" are accepted.
        for (qint64 s = recent.secsTo(checkedFrom); s <= recent.secsTo(checkedTo) && !delayOfTheCheck; ++s)
            delayOfTheCheck
                = text == stored + QTime(0, 0).addSecs(int(s)).toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(')');
        QVERIFY2(delayOfTheCheck, qPrintable(text));
        QCOMPARE(w.postep()->value(), 3);
        w.zamknij()->click();
        // Closing must stop the timer, or the checks would go on behind a closed window.
        QVERIFY(!w.timer().isActive());
    }

    // Pictures of the window for three types, offscreen.
    void screenshots()
    {
        struct Shot {
            const char* type;
            Strona page;
        };
        for (const Shot& s : {Shot{"qvex700", Strona::Ch}, Shot{"hls2000", Strona::PN}, Shot{"kev120", Strona::Rg}}) {
            TSterownikUstawienia r = record(QLatin1String(s.type), 5);
            r.CAPTION_LOGGER = QStringLiteral("Komora %1").arg(QLatin1String(s.type));
            r.ACTIVE_STATUS = 1;
            ControllerSettingsWindow w(r, context());
            w.show();
            // A picture taken earlier could miss content that is not yet laid out or painted.
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(testshots::save(w, QStringLiteral("settings-%1").arg(QLatin1String(s.type))));
            // The first picture shows the page the window opens on; the second shows the page
            // named in the list, with its key in the file name, as in "settings-qvex700-Ch".
            w.strony()->setCurrentWidget(w.strona(s.page));
            QVERIFY(
                testshots::save(w, QStringLiteral("settings-%1-%2").arg(QLatin1String(s.type), kluczStrony(s.page))));
        }
    }

private:
    // Gives the transmission text for a code and type, so the serial-number test can tell what a
    // faultless result would have read.
    static QString OpisTestu(int code, const QString& type = {}) { return OpisBleduTransmisji(code, type); }
};

// Supplies main() with the application object that initTestCase() loads the translations into. The
// include below is needed because a class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(TestSettingsPages)
#include "tst_settings_pages.moc"
