// The recipe editors of the settings window over an embedded database and the simulated
// controllers: the washing-program editor (its limits, process names, "*.p1w" files and
// block transfers) opened from the names page; the TKS program names page, the TKS 2100
// steps page and the TKS 2100 program editor (limits, "*.poo" files, the read of 50 programs).

#include <QtTest>

#include <functional>

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTableWidget>

#include "common/ui/PagesInRows.h"
#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/UnbuiltControls.h"
#include "common/records/ProgramStepFields.h"
#include "common/text/CodePages.h"
#include "sim/HlsPersonality.h"
#include "sim/PersonalityFactory.h"
#include "sim/MemoryPort.h"
#include "sim/PtyEndpoint.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "sim/TksPersonality.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/vyx/config/controllers/PortMapFile.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/commands/KomendyProgramu.h"
#include "vyx/comm/commands/KomendyQvex700Multi.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/list/ControllerListWindow.h"
#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/config/controllers/programs/TFormProgramQvex700.h"
#include "vyx/config/controllers/pages/SetupPage.h"
#include "vyx/config/controllers/programs/TFListaProgramow.h"
#include "vyx/config/controllers/pages/Tks2100StepsPage.h"
#include "vyx/config/controllers/pages/TksNamesPage.h"
#include "vyx/config/controllers/programs/TFProgramMycia.h"
#include "vyx/config/dictionaries/DictionaryGrid.h"
#include "vyx/config/technology/TechnologyFiles.h"
#include "vyx/config/technology/Tks2100Program.h"
#include "vyx/config/technology/WashingProgramEditing.h"
#include "vyx/config/technology/WashingProgramTransfer.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

using namespace vyx;
namespace pg = setup::programgrid;

namespace {

const QString kP1w = helpers::testSourceDir() + QStringLiteral("/fixtures/p1w.py");
const QString kPoo = helpers::testSourceDir() + QStringLiteral("/fixtures/poo.py");

QStringList python(const QString& script, const QStringList& args)
{
    const helpers::HelperRun python = helpers::runPython(QStringList{script} + args);
    if (!python.ok)
        return {QStringLiteral("python failed: ") + python.failure};
    return QString::fromUtf8(python.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString cell(const QTableWidget* t, int row, int column)
{
    const QTableWidgetItem* i = t->item(row, column);
    return i ? i->text() : QString();
}

// Requests of the journal with this link command and inner block letter and id; a request
// sent again after a late reply counted once.
int requests(const sim::SimBus& bus, char letter, std::uint8_t command, char innerLetter, std::uint8_t inner)
{
    QList<QByteArray> found;
    for (const auto& e : bus.journal().entries())
        if (e.request.size() > 6 && e.request[1] == letter && std::uint8_t(e.request[2]) == command
            && e.request[5] == innerLetter && std::uint8_t(e.request[6]) == inner)
            found << e.request;
    return int(sim::withoutRepeats(found).size());
}

QStringList names(int n, const QString& prefix)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << prefix + QString::number(i);
    return l;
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

// The sends that look at the controller's state first.
enum class GuardedSend { SetupPage, WashingProgram, Qvex700Program };

void typeInto(QWidget* editor, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        e->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// The tests' prompt, which lets a test look at the window as a box comes.
struct WatchedPrompt : ui::ScriptedPrompt {
    std::function<void()> atMessage;
    void message(ui::MessageIcon icon, const QString& caption, const QString& text) override
    {
        if (atMessage)
            atMessage();
        ScriptedPrompt::message(icon, caption, text);
    }
};

}  // namespace

class TestRecipeEditors : public QObject {
    Q_OBJECT

    static constexpr std::uint8_t kAddress = 6;
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    WatchedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    sim::SimBus bus_;
    std::unique_ptr<sim::PtyEndpoint> pty_;
    platform::ManualTiming timing_;
    std::unique_ptr<TFkomunikacja> kom_;
    std::unique_ptr<TechnologyFiles> files_;
    // What a settings window would know of the controller for the transfers that do not
    // look at it: its code page, so nothing asks the controller's language.
    ControllerKnowledge knowledge_{text::Polska, connection(QStringLiteral("hls2000"))};
    ControllerCodePage page_{knowledge_, prompt_};

    static PolaczenieSterownika connection(const QString& type)
    {
        PolaczenieSterownika c;
        c.typ = type;
        return c;
    }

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
    TSterownikUstawienia record(const QString& type, qint32 id)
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
    KontekstOknaSterownika context()
    {
        KontekstOknaSterownika k;
        k.kom = kom_.get();
        k.dm = dm_.get();
        k.technologia = files_.get();
        Tdm1* dm = dm_.get();
        k.zarejestrujAkcje = [dm](ControllerSettingsWindow& w) { ZainstalujStronyBazySterownika(w, *dm); };
        return k;
    }
    template <typename P>
    P& onBus(const QString& family)
    {
        bus_.removeDevice(kAddress);
        bus_.clearFaults(kAddress);
        bus_.addDevice(kAddress, sim::createPersonality(family));
        bus_.journal().clear();
        P* p = nullptr;
        bus_.withDevice<P>(kAddress, [&](P& d) { p = &d; });
        return *p;
    }
    static void toPage(ControllerSettingsWindow& w, Strona s) { w.strony()->setCurrentWidget(w.strona(s)); }
    TParamTrans port() const
    {
        TParamTrans p;
        p.port = 1;
        p.predkosc = 6;
        return p;
    }
    QStringList messages() const
    {
        QStringList m;
        for (const auto& c : prompt_.calls())
            m << c.text;
        return m;
    }
    static TksNamesPage* tksPage(ControllerSettingsWindow& w) { return w.findChild<TksNamesPage*>(); }
    static int gridRowOf(DictionaryGrid* g, int number)
    {
        for (int r = 0; r < g->tabela()->rowCount(); ++r)
            if (g->tabela()->item(r, 0)->text().toInt() == number)
                return r;
        return -1;
    }

    // The bus master with the program's own read time-outs: a reply may come late on a
    // loaded machine.
    void busMaster()
    {
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, nullptr, true, timing_);
        kom_->UstawParametry();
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
        busMaster();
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
    void init()
    {
        prompt_.clear();
        // Nothing read in one test is known in the next: the programs as read are forgotten.
        knowledge_.ustawPolaczenie(connection(QString()));
        knowledge_.ustawPolaczenie(connection(QStringLiteral("hls2000")));
        busMaster();
        exec(QStringLiteral("delete from NAZWY_PROGRAMOW"));
        exec(QStringLiteral("delete from NAZWY_KROKOW"));
    }

    // ---- the washing-program editor ----

    void washingLimits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("chamber 250") << int(pg::Chamber) << "250" << 77 << " Неверный диапазон параметров ! -99..200";
        QTest::newRow("chamber -99") << int(pg::Chamber) << "-99" << -99 << "";
        QTest::newRow("delta 25.0") << int(pg::Delta) << "25.0" << 77 << " Неверный диапазон параметров ! 0..20";
        QTest::newRow("delta 2.5") << int(pg::Delta) << "2.5" << 25 << "";
        // The ON/OFF delta travels as a signed byte: the editor admits what it carries.
        QTest::newRow("on/off -128") << int(pg::OnOffDelta) << "-128" << -128 << "";
        QTest::newRow("on/off -129") << int(pg::OnOffDelta) << "-129" << 77
                                     << " Неверный диапазон параметров ! -128..1";
        QTest::newRow("on/off -1000") << int(pg::OnOffDelta) << "-1000" << 77
                                      << " Неверный диапазон параметров ! -128..1";
        QTest::newRow("minutes 60") << int(pg::Minutes) << "60" << 33 << " Неверный диапазон параметров ! 0..59";
        QTest::newRow("pause 65000") << int(pg::PauseTime) << "65000" << 65000 << "";
        // Not a number is refused too: the step keeps its value, the message names the field's limits.
        QTest::newRow("text") << int(pg::Humidity) << "abc" << 0 << " Это не числовой формат (Влажность: 0..99)";
        QTest::newRow("chamber 8O") << int(pg::Chamber) << "8O" << 77
                                    << " Это не числовой формат (Темп.Камеры: -99..200)";
        QTest::newRow("delta 2,5") << int(pg::Delta) << "2,5" << 77 << " Это не числовой формат (Дельта: 0..20)";
    }
    // Typed into the window's cell editor: the message through the prompt, the value stored;
    // a value out of range is refused and the step keeps the one it had.
    void washingLimits()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, message);
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 4;
        p.steps[2].chamberTemp = p.steps[2].delta = p.steps[2].onOffDelta = 77;
        p.steps[2].minutes = 33;
        WashingProgramEditing e(p, RodzinaProgramuMyciaTypu(u"hls2000"), names(16, QStringLiteral("P")), prompt_);
        TFProgramMycia w(e, nullptr, kAddress, port(), knowledge_);
        w.edytujKomorke(2, column);
        typeInto(column == pg::Delta ? w.poleDziesietne() : w.poleLiczby(), typed);
        QCOMPARE(messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(pg::field(e.program().steps[2], column), stored);
        QVERIFY(w.poleLiczby()->isHidden());
    }

    void processNames_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("process");
        QTest::addColumn<QString>("shown");
        const QString none = QStringLiteral("Отсутствие данных");
        QTest::newRow("20-name 20") << "hls-500" << 1 << 0 << 20 << "P20";
        QTest::newRow("20-name 21") << "ziz-500" << 1 << 0 << 21 << none;
        QTest::newRow("16-name 20") << "hls2000" << 1 << 0 << 20 << none;
        QTest::newRow("16-name 21") << "vrl-500" << 1 << 0 << 21 << none;
        QTest::newRow("16-name 16") << "hlsmas" << 1 << 0 << 16 << "P16";
        QTest::newRow("16-name 17") << "hlsmas" << 1 << 0 << 17 << none;
        QTest::newRow("32-name 31") << "qvx1000" << 1 << 0 << 31 << "P31";
        // The 32nd name is a process; 33 is the family's "none" (the setup tool's number for it).
        QTest::newRow("32-name 32") << "qvx1000" << 1 << 0 << 32 << "P32";
        QTest::newRow("32-name 33") << "qvx1000" << 1 << 0 << 33 << none;
        QTest::newRow("32-name washing row 16") << "qvx1000" << 101 << 15 << 3 << "P3";
        QTest::newRow("32-name washing row 17") << "qvx1000" << 101 << 16 << 3 << "";
        QTest::newRow("0") << "hls2000" << 1 << 0 << 0 << none;
    }
    void processNames()
    {
        QFETCH(QString, type);
        QFETCH(int, program);
        QFETCH(int, row);
        QFETCH(int, process);
        QFETCH(QString, shown);
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = program;
        p.steps[row].processNumber = process;
        const RodzinaProgramuMycia r = RodzinaProgramuMyciaTypu(type);
        WashingProgramEditing e(p, r, names(LiczbaProcesowRodziny(r, program == kProgramMycia), QStringLiteral("P")),
                                prompt_);
        QCOMPARE(e.komorka(row, pg::Process), shown);
        QCOMPARE(e.pozycjeProcesow().size(), LiczbaProcesowRodziny(r, program == kProgramMycia) + 1);
    }

    // "*.p1w" against the Python reader: saved from program 5, loaded into program 9 and saved
    // again; a file of the reader's own making; a short file.
    void washingFiles()
    {
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 5;
        p.stepCount = 50;
        p.steps[0].processNumber = 3;
        p.steps[0].hours = 2;
        p.steps[0].chamberTemp = 85;
        p.steps[1].delta = 35;
        p.steps[1].workTime = 600;
        WashingProgramEditing five(p, RodzinaProgramuMyciaTypu(u"hls2000"), {}, prompt_);
        five.ustawNazwe(QStringLiteral("ВЕТЧИНА"));
        const QString first = dir_.filePath(QStringLiteral("five.p1w"));
        QVERIFY(five.zapisz(first));
        QStringList out = python(kP1w, {QStringLiteral("read"), first});
        QCOMPARE(out.value(0), QStringLiteral("17675 5 50 ВЕТЧИНА"));
        QCOMPARE(out.value(1), QStringLiteral("3 2 0 85 0 0 0 0 0 0 0 0"));

        setup::TProgramProj nine = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        nine.number = 9;
        WashingProgramEditing e(nine, RodzinaProgramuMyciaTypu(u"hls2000"), {}, prompt_);
        TFProgramMycia w(e, nullptr, kAddress, port(), knowledge_);
        prompt_.answerPicker(first);
        w.przyciskZDysku()->click();
        QCOMPARE(w.siatka()->rowCount(), 50);
        QCOMPARE(w.poleNazwy()->text(), QStringLiteral("ВЕТЧИНА"));
        const QString again = dir_.filePath(QStringLiteral("nine"));
        prompt_.answerPicker(again);
        w.przyciskNaDysk()->click();
        out = python(kP1w, {QStringLiteral("read"), again + QStringLiteral(".p1w")});
        QCOMPARE(out.value(0), QStringLiteral("17675 9 50 ВЕТЧИНА"));
        QCOMPARE(out.value(1), QStringLiteral("3 2 0 85 0 0 0 0 0 0 0 0"));
        QCOMPARE(out.value(2), QStringLiteral("0 0 0 0 0 0 35 0 0 0 600 0"));
        QVERIFY(prompt_.calls().size() == 2);  // the two pickers

        // A file written elsewhere (the reader's writer, laid out as the setup tool writes it).
        const QString foreign = dir_.filePath(QStringLiteral("foreign.p1w"));
        QVERIFY(python(kP1w, {QStringLiteral("write"), foreign, QStringLiteral("7")}).isEmpty());
        prompt_.answerPicker(foreign);
        w.przyciskZDysku()->click();
        QCOMPARE(e.program().number, 9);
        QCOMPARE(e.nazwa(), QStringLiteral("SZYNKA"));
        QCOMPARE(cell(w.siatka(), 0, pg::Chamber), QStringLiteral("80"));
        QCOMPARE(e.komorka(0, pg::Chamber), QStringLiteral("          80"));  // 12 wide
        QCOMPARE(e.komorka(0, pg::Step), QStringLiteral("       1"));
        QCOMPARE(cell(w.siatka(), 1, pg::Delta), QStringLiteral("20.0"));
        QCOMPARE(cell(w.siatka(), 0, pg::OnOffDelta).trimmed(), QStringLiteral("-5"));
        QCOMPARE(cell(w.siatka(), 0, pg::WorkTime), QStringLiteral("120"));
        QCOMPARE(w.siatka()->rowCount(), 30);

        // A file of the wrong size: a message, the program as it was.
        const QByteArray before = e.program().pack();
        const QString shortFile = dir_.filePath(QStringLiteral("short.p1w"));
        QFile f(shortFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(17000, 'x'));
        f.close();
        prompt_.clear();
        prompt_.answerPicker(shortFile);
        w.przyciskZDysku()->click();
        QCOMPARE(prompt_.calls().size(), 2);
        QVERIFY(prompt_.calls()[1].text.contains(QLatin1String("short.p1w")));
        QCOMPARE(e.program().pack(), before);
    }

    // A file of random bytes of the right size opens with one message listing the values
    // outside their limits; the send is refused with the first of them and the line stays quiet.
    void washingValuesOutsideLimits()
    {
        onBus<sim::HlsPersonality>(QStringLiteral("hls2000"));
        const QString path = dir_.filePath(QStringLiteral("random.p1w"));
        QRandomGenerator random(84);
        QByteArray bytes(setup::TProgramProj::sizeFor(setup::TProgramProj::LongSteps), Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random.bounded(256));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 4;
        WashingProgramEditing e(p, RodzinaProgramuMyciaTypu(u"hls2000"), names(16, QStringLiteral("P")), prompt_);
        TFProgramMycia w(e, kom_.get(), kAddress, port(), knowledge_);
        prompt_.clear();
        prompt_.answerPicker(path);
        // The file marks no page and the window's controller tells none: the name's page is asked.
        prompt_.answerChoice(0);
        w.przyciskZDysku()->click();
        QCOMPARE(prompt_.calls().size(), 3);  // the picker, the page and one message
        QCOMPARE(prompt_.calls()[1].kind, ui::ScriptedPrompt::Kind::Choice);
        const QStringList found = e.wartosciPozaZakresem();
        QVERIFY(found.size() > 10);
        QVERIFY(prompt_.calls()[2].text.contains(path));
        QVERIFY(prompt_.calls()[2].text.contains(found.first()));
        QVERIFY(found.first().startsWith(QStringLiteral("Шаг 1, ")));

        prompt_.clear();
        QVERIFY(w.przyciskWyslij()->isEnabled());
        w.przyciskWyslij()->click();
        QCOMPARE(prompt_.calls().size(), 1);
        QVERIFY(prompt_.calls()[0].text.contains(found.first()));
        QVERIFY(bus_.journal().entries().empty());

        // Within the limits again: the check lets it go.
        e.program() = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        QVERIFY(e.wartosciPozaZakresem().isEmpty());
    }

    // The block count through the module by the firmware version, and the send's blocks.
    void moduleBlocks_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("blocks");
        QTest::newRow("500") << 500 << 2;
        QTest::newRow("501") << 501 << 3;
        QTest::newRow("900") << 900 << 5;
    }
    void moduleBlocks()
    {
        QFETCH(int, firmware);
        QFETCH(int, blocks);
        sim::HlsPersonality& h = onBus<sim::HlsPersonality>(QStringLiteral("hls2000"));
        h.setModuleMode(true);
        h.state().panelDelayPolls = 0;
        h.sections().setup[99] = firmware;
        h.sections().programBlocks = blocks;
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 4;
        p.steps[blocks * 10 - 1].chamberTemp = 123;
        QList<std::pair<int, int>> progress;
        ZdarzeniaTransferuMycia z;
        z.postep = [&](int position, int maximum) { progress << std::pair{position, maximum}; };
        WashingProgramTransfer t(*kom_, prompt_, kAddress, port(), RodzinaProgramuMyciaTypu(u"hls2000"), page_, z);
        prompt_.answerOwnYesNo(7);  // no restart
        QVERIFY(t.wyslij(p, QStringLiteral("WEDZENIE")));
        QCOMPARE(requests(bus_, 'G', 0x09, 'G', 0x0B), blocks);
        QCOMPARE(progress.constLast(), (std::pair{2 * blocks, 2 * blocks}));
        // The send says so; the restart question follows a module send.
        QCOMPARE(prompt_.calls().constLast().kind, ui::ScriptedPrompt::Kind::OwnYesNo);
        QCOMPARE(messages().value(messages().size() - 2), QStringLiteral("Программа 4 записана в контроллер."));
        QCOMPARE(h.sections().programs[3].steps[size_t(blocks * 10 - 1)].values[0], 123);

        // Read back: the steps in use follow the block count.
        setup::TProgramProj back = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        back.number = 4;
        bus_.journal().clear();
        QString name;
        QVERIFY(t.czytaj(back, name));
        QCOMPARE(requests(bus_, 'G', 0x09, 'F', 0x0B), blocks);
        QCOMPARE(back.stepCount, blocks > 4 ? 50 : 30);
        QCOMPARE(back.steps[blocks * 10 - 1].chamberTemp, 123);
        QCOMPARE(name, QStringLiteral("WEDZENIE"));
        QCOMPARE(messages().constLast(), QStringLiteral("Программа 4 считана из контроллера."));
    }

    // A running controller refuses the send; an unreadable state refuses it too.
    void stopCheck()
    {
        sim::HlsPersonality& h = onBus<sim::HlsPersonality>(QStringLiteral("hlsmas"));
        h.setModuleMode(true);
        h.state().panelDelayPolls = 0;
        h.sections().setup[99] = 700;
        h.setState(2);
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 2;
        bool armed = false;
        ZdarzeniaTransferuMycia z;
        WashingProgramTransfer running(*kom_, prompt_, kAddress, port(), RodzinaProgramuMyciaTypu(u"hls2000"), page_,
                                       z);
        QVERIFY(!running.wyslij(p, QString()));
        QCOMPARE(messages(),
                 QStringList{
                     QStringLiteral("Невозможно отправить данные  когда контроллер не находится в режиме остановки")});
        QCOMPARE(requests(bus_, 'G', 0x09, 'G', 0x0B), 0);

        // The state read fails once the setup values were read: nothing is sent.
        h.setState(0);
        prompt_.clear();
        bus_.journal().clear();
        z.postep = [&](int, int) {
            if (armed)
                return;
            armed = true;
            sim::FaultRule silent;
            silent.letter = 'F';
            silent.subCommand = 0x00;
            bus_.addFault(kAddress, silent);
        };
        WashingProgramTransfer failing(*kom_, prompt_, kAddress, port(), RodzinaProgramuMyciaTypu(u"hls2000"), page_,
                                       z);
        QVERIFY(!failing.wyslij(p, QString()));
        QVERIFY(armed);
        QCOMPARE(messages(), QStringList{QStringLiteral("Нет связи")});
        QCOMPARE(requests(bus_, 'G', 0x09, 'G', 0x0B), 0);
    }

    // A program read from the controller and sent back unchanged: the controller holds the
    // same bytes again, for every family, link and block count, with negative ON/OFF deltas
    // and steps without a process (which the editor shows as none). The direct link does not
    // look at the controller's state.
    void washingRoundTrip_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("noProcessByte");
        QTest::newRow("hls2000, module, 2 blocks") << "hls2000" << 500 << 2 << 0x13;
        QTest::newRow("hls2000, module, 3 blocks") << "hls2000" << 700 << 3 << 0x13;
        QTest::newRow("hlsmas, module, 5 blocks") << "hlsmas" << 950 << 5 << 0x13;
        QTest::newRow("hls-500, direct") << "hls-500" << 700 << 3 << 0x14;
        QTest::newRow("kon-vq-q500, direct") << "kon-vq-q500" << 700 << 3 << 0x14;
        QTest::newRow("qvx1000, direct") << "qvx1000" << 950 << 3 << 0x20;
    }
    void washingRoundTrip()
    {
        QFETCH(QString, family);
        QFETCH(int, firmware);
        QFETCH(int, blocks);
        QFETCH(int, noProcessByte);
        const RodzinaProgramuMycia rodzina = RodzinaProgramuMyciaTypu(family);
        sim::HlsPersonality& h = onBus<sim::HlsPersonality>(family);
        h.setModuleMode(rodzina.modul);
        h.state().panelDelayPolls = 0;
        h.sections().setup[99] = firmware;
        if (!rodzina.modul)
            h.setState(2);  // running: the direct link does not ask
        auto& held = h.sections().programs[3];
        held.name = QByteArray("WEDZENIE 7").leftJustified(14, ' ');
        for (int s = 0; s < 50; ++s) {
            auto& k = held.steps[std::size_t(s)];
            k.values = {-20 - s, s, 70 + s, 2 * s, 90 - s};
            k.hidden = s % 3;
            k.onOffDelta = s % 2 ? 256 - s : s % 4 / 2;  // -s on odd steps
            k.delta = 100 + s;
            k.process = s % 4 == 0 ? noProcessByte : s % 15;
            k.hours = s % 24;
            k.minutes = s % 60;
            k.workTime = 1000 + s;
            k.pauseTime = 60000 + s;
        }
        const auto before = held;
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 4;
        WashingProgramTransfer t(*kom_, prompt_, kAddress, port(), rodzina, page_, ZdarzeniaTransferuMycia{});
        prompt_.clear();
        QString name;
        QVERIFY(t.czytaj(p, name));
        QCOMPARE(name, QStringLiteral("WEDZENIE 7"));
        QCOMPARE(p.steps[3].onOffDelta, -3);
        WashingProgramEditing e(p, rodzina, names(32, QStringLiteral("P")), prompt_, name);
        QCOMPARE(e.komorka(4, pg::Process), WashingProgramEditing::brakDanych());
        QCOMPARE(e.komorka(1, pg::Process), QStringLiteral("P2"));
        QCOMPARE(e.wartosciPozaZakresem(), QStringList{});

        held = {};
        prompt_.answerOwnYesNo(7);  // no restart after a module send
        QVERIFY(e.mozeBycWyslany());
        QVERIFY(t.wyslij(e.program(), e.nazwa()));
        if (!rodzina.modul)
            for (const auto& entry : bus_.journal().entries())
                QVERIFY2(entry.request.at(1) != 'F' || entry.request.at(2) != 0x00, "the direct link read the state");
        const int carried = blocks * (blocks == 2 ? 15 : 10);
        QCOMPARE(held.name, before.name);
        for (int s = 0; s < 50; ++s) {
            const auto& w = held.steps[std::size_t(s)];
            const auto& r = s < carried ? before.steps[std::size_t(s)] : sim::HlsSetupSections::Step{};
            const bool sameTimes = blocks == 2 ? w.workTime == 0 && w.pauseTime == 0
                                               : w.workTime == r.workTime && w.pauseTime == r.pauseTime;
            QVERIFY2(w.values == r.values && w.hidden == r.hidden && w.onOffDelta == r.onOffDelta && w.delta == r.delta
                         && w.process == r.process && w.hours == r.hours && w.minutes == r.minutes && sameTimes,
                     qPrintable(QStringLiteral("step %1").arg(s + 1)));
        }
    }

    // An ON/OFF delta held in the record (the technology record, a file) goes out through the
    // window's send only when its signed byte carries it: -128 reaches the controller and reads
    // back as itself; -129 and -200, which no read brought, are held to the editor's limits
    // and refused by name with nothing on the line, and the transfer's own wire check
    // refuses them too.
    void washingSendWireCheck_data()
    {
        QTest::addColumn<int>("onOffDelta");
        QTest::addColumn<bool>("travels");
        QTest::newRow("-128") << -128 << true;
        QTest::newRow("-129") << -129 << false;
        QTest::newRow("-200") << -200 << false;
    }
    void washingSendWireCheck()
    {
        QFETCH(int, onOffDelta);
        QFETCH(bool, travels);
        const RodzinaProgramuMycia rodzina = RodzinaProgramuMyciaTypu(u"hls-500");
        sim::HlsPersonality& h = onBus<sim::HlsPersonality>(QStringLiteral("hls-500"));
        h.setModuleMode(false);
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 4;
        p.steps[6].onOffDelta = onOffDelta;
        WashingProgramEditing e(p, rodzina, names(20, QStringLiteral("P")), prompt_);
        TFProgramMycia w(e, kom_.get(), kAddress, port(), knowledge_);
        prompt_.clear();
        w.przyciskWyslij()->click();
        if (!travels) {
            QCOMPARE(messages().size(), 1);
            QVERIFY2(messages()[0].startsWith(
                         QStringLiteral("Программа не отправлена: значения вне допустимого диапазона:\nШаг 7, ")),
                     qPrintable(messages()[0]));
            QVERIFY(bus_.journal().entries().empty());
            prompt_.clear();
            WashingProgramTransfer t(*kom_, prompt_, kAddress, port(), rodzina, page_, ZdarzeniaTransferuMycia{});
            QVERIFY(!t.wyslij(e.program(), e.nazwa()));
            QCOMPARE(messages(),
                     QStringList{QStringLiteral("Программа не отправлена: линия не передаст значения:\n"
                                                "Шаг 7, Дельта вкл./выкл.: %1 (линия передаёт -128 .. 127)")
                                     .arg(onOffDelta)});
            QVERIFY(bus_.journal().entries().empty());
            return;
        }
        QCOMPARE(messages(), QStringList{QStringLiteral("Программа 4 записана в контроллер.")});
        QCOMPARE(h.sections().programs[3].steps[6].onOffDelta, 0x80);
        setup::TProgramProj back = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        back.number = 4;
        WashingProgramTransfer t(*kom_, prompt_, kAddress, port(), rodzina, page_, ZdarzeniaTransferuMycia{});
        QString name;
        QVERIFY(t.czytaj(back, name));
        QCOMPARE(back.steps[6].onOffDelta, onOffDelta);
    }

    // The transfer checks the pages itself, whatever sent it the program: a delta held in
    // tenths past its byte is named in tenths, as the editor shows it, and nothing goes out.
    void washingTransferNamesDeltaInTenths()
    {
        const RodzinaProgramuMycia rodzina = RodzinaProgramuMyciaTypu(u"hls-500");
        onBus<sim::HlsPersonality>(QStringLiteral("hls-500")).setModuleMode(false);
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 4;
        p.steps[6].delta = 300;
        WashingProgramTransfer t(*kom_, prompt_, kAddress, port(), rodzina, page_, ZdarzeniaTransferuMycia{});
        prompt_.clear();
        QVERIFY(!t.wyslij(p, QStringLiteral("P4")));
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("Программа не отправлена: линия не передаст значения:\n"
                                            "Шаг 7, Дельта: 30.0 (линия передаёт 0.0 .. 25.5)")});
        QVERIFY(bus_.journal().entries().empty());
    }

    // Only a value as the last read from the controller brought it goes back outside the
    // editor's limits: the same value opened from the technology record, or a read value
    // changed since, is refused by name with nothing on the line.
    void onlyValuesAsReadGoBackOutsideTheLimits_data()
    {
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("changed");
        QTest::newRow("opened from the technology record") << false << false;
        QTest::newRow("read from the controller") << true << false;
        QTest::newRow("read, then changed") << true << true;
    }
    void onlyValuesAsReadGoBackOutsideTheLimits()
    {
        QFETCH(bool, read);
        QFETCH(bool, changed);
        const RodzinaProgramuMycia rodzina = RodzinaProgramuMyciaTypu(u"hls-500");
        sim::HlsPersonality& h = onBus<sim::HlsPersonality>(QStringLiteral("hls-500"));
        h.setModuleMode(false);
        auto& held = h.sections().programs[3];
        held.steps[1].values[0] = 250;  // the chamber, above the editor's 200
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 4;
        if (!read)
            p.steps[1].chamberTemp = 250;
        WashingProgramEditing e(p, rodzina, names(20, QStringLiteral("P")), prompt_);
        TFProgramMycia w(e, kom_.get(), kAddress, port(), knowledge_);
        if (read) {
            w.przyciskCzytaj()->click();
            QCOMPARE(e.program().steps[1].chamberTemp, 250);
        }
        if (changed)
            e.program().steps[1].chamberTemp = 260;
        held.steps[1].values[0] = 0;
        prompt_.clear();
        bus_.journal().clear();
        w.przyciskWyslij()->click();
        if (read && !changed) {
            QCOMPARE(messages(), QStringList{QStringLiteral("Программа 4 записана в контроллер.")});
            QCOMPARE(held.steps[1].values[0], 250);
            return;
        }
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages()[0].startsWith(
                     QStringLiteral("Программа не отправлена: значения вне допустимого диапазона:\nШаг 2, ")),
                 qPrintable(messages()[0]));
        QVERIFY(bus_.journal().entries().empty());
        QCOMPARE(held.steps[1].values[0], 0);
    }

    // A step without a process written by one program reads back as none in the other: the
    // supervision program's family of a device type and the setup tool's build for the same
    // controllers write the same byte, and each reads the other's byte as none.
    void noProcessAcrossPrograms_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("byte");
        QTest::newRow("hls-500, SetupQvex500") << "hls-500" << int(setup::BuildKind::SetupQvex500) << 0x14;
        QTest::newRow("kon-vq-q500, SetupQvex500") << "kon-vq-q500" << int(setup::BuildKind::SetupQvex500) << 0x14;
        QTest::newRow("qvx1000, SetupQvex1000") << "qvx1000" << int(setup::BuildKind::SetupQvex1000) << 0x20;
        QTest::newRow("hls2000, SetupHLS") << "hls2000" << int(setup::BuildKind::SetupHLS) << 0x13;
        QTest::newRow("hlsmas, SetupHLS") << "hlsmas" << int(setup::BuildKind::SetupHLS) << 0x13;
    }
    void noProcessAcrossPrograms()
    {
        QFETCH(QString, type);
        QFETCH(int, build);
        QFETCH(int, byte);
        namespace sw = setup::stepwire;
        const RodzinaProgramuMycia rodzina = RodzinaProgramuMyciaTypu(type);
        const sw::StepFamily setupFamily = sw::familyOf(setup::BuildKind(build));
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 5;
        p.steps[0].processNumber = 0;
        const QByteArray fromVyx = BlokZapiszProgram(p, 0, 3, RodzinaKroku(rodzina));
        QCOMPARE(int(quint8(fromVyx.at(4 + 16 + 13))), byte);
        QVERIFY(sw::meansNoProcess(setupFamily, byte + 1));

        QByteArray fromSetup;
        setup::wire::WireCheck check;
        sw::appendStep(fromSetup, p.steps[0], sw::kLongStep, setupFamily, check);
        QCOMPARE(int(quint8(fromSetup.at(13))), byte);
        sw::decodeStep(fromSetup, 0, sw::kLongStep, p.steps[0]);
        WashingProgramEditing e(p, rodzina, names(32, QStringLiteral("P")), prompt_);
        QCOMPARE(e.komorka(0, pg::Process), WashingProgramEditing::brakDanych());
        // Every name the family offers stays a process.
        for (int n = 1; n <= LiczbaProcesowRodziny(rodzina, false); ++n)
            QVERIFY2(!sw::meansNoProcess(RodzinaKroku(rodzina), n) && !sw::meansNoProcess(setupFamily, n),
                     qPrintable(QString::number(n)));
    }

    // A controller in a process takes no module block: the state is read before each block
    // and the transfer stops before anything of that block goes out; a state that cannot be
    // read stops it too ("Нет связи").
    void moduleStateBeforeEachBlock_data()
    {
        QTest::addColumn<bool>("send");
        QTest::addColumn<int>("stateBefore");  // -1: the state read fails
        QTest::addColumn<int>("blocksOut");
        QTest::addColumn<QString>("message");
        const QString running
            = QStringLiteral("Невозможно отправить данные  когда контроллер не находится в режиме остановки");
        QTest::newRow("send, running from the start") << true << 2 << 0 << running;
        QTest::newRow("read, running from the start") << false << 2 << 0 << running;
        QTest::newRow("send, starts during block 0") << true << 1 << 1 << running;
        QTest::newRow("read, starts during block 0") << false << 0 << 1 << running;
        QTest::newRow("send, state unreadable") << true << -1 << 0 << QStringLiteral("Нет связи");
        // A read checks before its first post and waits for the answer by the state reads.
        QTest::newRow("read, state unreadable") << false << -1 << 1 << QStringLiteral("Нет связи");
    }
    void moduleStateBeforeEachBlock()
    {
        QFETCH(bool, send);
        QFETCH(int, stateBefore);
        QFETCH(int, blocksOut);
        QFETCH(QString, message);
        sim::HlsPersonality& h = onBus<sim::HlsPersonality>(QStringLiteral("hls2000"));
        h.setModuleMode(true);
        h.state().panelDelayPolls = 0;
        h.sections().setup[99] = 700;
        h.setState(std::uint8_t(std::max(stateBefore, 0)));
        ZdarzeniaTransferuMycia z;
        bool armed = false;
        z.postep = [&](int, int) {
            if (armed)
                return;
            armed = true;  // the setup values are read: from here on the state read fails
            if (stateBefore < 0) {
                sim::FaultRule silent;
                silent.letter = 'F';
                silent.subCommand = 0x00;
                bus_.addFault(kAddress, silent);
            }
        };
        timing_.onWait = [&](const platform::ManualTiming::Wait& w) {
            // The pause after the first block's post: the controller starts a process.
            if (stateBefore >= 0 && w.ms == 100 && w.kind == platform::ManualTiming::Wait::WithEvents
                && requests(bus_, 'G', 0x09, send ? 'G' : 'F', 0x0B) > 0)
                h.setState(2);
        };
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 4;
        prompt_.clear();
        WashingProgramTransfer t(*kom_, prompt_, kAddress, port(), RodzinaProgramuMyciaTypu(u"hls2000"), page_, z);
        QString name;
        QVERIFY(send ? !t.wyslij(p, name) : !t.czytaj(p, name));
        timing_.onWait = nullptr;
        QCOMPARE(messages().value(messages().size() - 1), message);
        QCOMPARE(requests(bus_, 'G', 0x09, send ? 'G' : 'F', 0x0B), blocksOut);
        bus_.clearFaults(kAddress);
    }

    // Every send guarded by the controller's state refuses a controller whose state read
    // fails: the window's "no connection" text, and after the failed read nothing but
    // the read's own tries goes on the line. The reads that the send makes before its
    // check (the washing program's setup values) are let through: how many there are is
    // counted on a run against a controller in a process.
    void sendIntoUnknownState_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("module");
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("stateRead");  // the state read's sub-command
        QTest::addColumn<QString>("message");
        const QString noLink = QStringLiteral("Отсутствие связи");
        QTest::newRow("SETUP page, hls2000 through the module")
            << "hls2000" << true << int(GuardedSend::SetupPage) << 0x00 << noLink + QStringLiteral(": отправка SETUP");
        QTest::newRow("SETUP page, hls-500 direct")
            << "hls-500" << false << int(GuardedSend::SetupPage) << 0x00 << noLink + QStringLiteral(": отправка SETUP");
        QTest::newRow("washing program through the module")
            << "hls2000" << true << int(GuardedSend::WashingProgram) << 0x00 << QStringLiteral("Нет связи");
        QTest::newRow("Qvex 700 program") << "qvex700" << false << int(GuardedSend::Qvex700Program) << 0x01
                                          << noLink + QStringLiteral(": проверка перед отправкой");
    }
    void sendIntoUnknownState()
    {
        QFETCH(QString, family);
        QFETCH(bool, module);
        QFETCH(int, path);
        QFETCH(int, stateRead);
        QFETCH(QString, message);
        const bool qvex = family == QLatin1String("qvex700");
        // The state reads are counted: on a port in memory, where no read is sent again for a
        // reply that came late.
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, timing_);
        bus_.removeDevice(kAddress);
        bus_.clearFaults(kAddress);
        bus_.addDevice(kAddress, sim::createPersonality(family));
        const auto setRunning = [&](bool running) {
            if (qvex)
                bus_.withDevice<sim::Qvex700Personality>(
                    kAddress, [&](sim::Qvex700Personality& d) { d.state().state1 = running ? 3 : 0; });
            else
                bus_.withDevice<sim::HlsPersonality>(kAddress,
                                                     [&](sim::HlsPersonality& d) { d.setState(running ? 4 : 0); });
        };
        if (!qvex)
            bus_.withDevice<sim::HlsPersonality>(kAddress, [&](sim::HlsPersonality& d) {
                d.setModuleMode(module);
                d.state().panelDelayPolls = 0;
                d.sections().setup[99] = 700;
                d.sections().programBlocks = 3;
            });
        TSterownikUstawienia r = record(family, 61);
        const auto factory = sim::HlsSetupSections::factorySetup(700);  // within the SETUP limits
        for (std::size_t i = 0; i < r.SETUP.size(); ++i)
            r.SETUP[i] = factory[i];
        ControllerSettingsWindow w(r, context());
        toPage(w, Strona::Se);
        TSterownikUstawienia u;
        QVERIFY(w.UstawieniaDoTransmisji(u, false));
        TFormProgramQvex700 editor;
        LaczeEdytoraQvex700 lacze;
        lacze.sprawdz = [&w](const TSterownikUstawienia& v) { return w.SprawdzPrzedTransmisja(v, true); };
        lacze.wyslij = [&](const TSterownikUstawienia& v, TProgramQvex700& p) {
            return WyslijProgramQVEX700Multi(*kom_, TFormLan::instance(), v, p, false, w.blokada().LocalCheck);
        };
        editor.otworz(TProgramQvex700{}, port(), u, true, lacze);
        setup::TProgramProj washing = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        washing.number = 3;
        const auto send = [&] {
            prompt_.clear();
            bus_.journal().clear();
            switch (GuardedSend(path)) {
            case GuardedSend::SetupPage:
                prompt_.answerQuestion(true);
                w.stronaSetup()->przyciskWysylki()->click();
                break;
            case GuardedSend::WashingProgram: {
                WashingProgramTransfer t(*kom_, prompt_, kAddress, port(), RodzinaProgramuMyciaTypu(family), page_,
                                         ZdarzeniaTransferuMycia{});
                QVERIFY(!t.wyslij(washing, QString()));
                break;
            }
            case GuardedSend::Qvex700Program:
                editor.wyslij();
                break;
            }
        };
        const auto stateReads = [&] {
            int n = 0;
            for (const auto& e : bus_.journal().entries())
                n += e.request.at(1) == 'F' && quint8(e.request.at(2)) == stateRead;
            return n;
        };

        setRunning(true);
        send();
        const int before = stateReads() - 1;
        QVERIFY(before >= 0);
        setRunning(false);
        if (before > 0) {
            sim::FaultRule pass;
            pass.kind = sim::FaultKind::None;
            pass.letter = 'F';
            pass.subCommand = stateRead;
            pass.times = before;
            bus_.addFault(kAddress, pass);
        }
        sim::FaultRule fail;
        fail.kind = sim::FaultKind::OtherAddress;
        fail.letter = 'F';
        fail.subCommand = stateRead;
        bus_.addFault(kAddress, fail);
        send();
        QCOMPARE(messages().value(messages().size() - 1), message);
        const auto entries = bus_.journal().entries();
        const auto failed = std::find_if(entries.begin(), entries.end(),
                                         [](const auto& e) { return e.fault == sim::FaultKind::OtherAddress; });
        QVERIFY(failed != entries.end());
        for (auto e = failed; e != entries.end(); ++e)
            QVERIFY2(e->request.at(1) == 'F' && quint8(e->request.at(2)) == stateRead,
                     e->request.left(8).toHex(' ').data());
        bus_.clearFaults(kAddress);
    }

    // The washing program read through the window: 5 blocks give 50 rows and the name "МОЙКА",
    // and the read says so; accepted, the record comes back.
    void washingProgramReadInTheWindow()
    {
        sim::HlsPersonality& h = onBus<sim::HlsPersonality>(QStringLiteral("hls2000"));
        h.setModuleMode(true);
        h.state().panelDelayPolls = 0;
        h.sections().setup[99] = 950;
        h.sections().programBlocks = 5;
        h.sections().programs[100].steps[44].values[0] = 55;
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = kProgramMycia;
        onModal<TFProgramMycia>([](TFProgramMycia& w) {
            QVERIFY(!w.poleNazwy()->isEnabled());
            QCOMPARE(w.windowTitle(), QStringLiteral("Программа"));  // "Program" in Russian
            QCOMPARE(w.siatka()->rowCount(), 30);
            w.przyciskCzytaj()->click();
            QCOMPARE(w.siatka()->rowCount() + 1, 51);  // the title row and 50 steps
            QCOMPARE(w.poleNazwy()->text(), QStringLiteral("МОЙКА"));
            QCOMPARE(cell(w.siatka(), 44, pg::Chamber).trimmed(), QStringLiteral("55"));
            w.przyciskZapisz()->click();
        });
        QString name;
        QVERIFY(EdytujProgramMycia(p, name, kAddress, port(), true, false, false, names(16, QStringLiteral("M")),
                                   kom_.get(), knowledge_));
        QCOMPARE(p.stepCount, 50);
        QCOMPARE(p.steps[44].chamberTemp, 55);
        QCOMPARE(name, QStringLiteral("МОЙКА"));
        QCOMPARE(requests(bus_, 'G', 0x09, 'F', 0x0B), 5);
        QCOMPARE(messages(), QStringList{QStringLiteral("Программа мойки считана из контроллера.")});
    }

    // The names of an HLS-family controller keep their letters in any order of actions, on
    // the program's own road (the controller list opens the settings window): the names the
    // database keeps are shown by the washing editor opened before any names read or after
    // one, go out in the controller's own page (its language asked before the first name
    // goes out, then kept with the controller) and are stored whole when the page is left.
    // A name the page cannot hold goes out only when the user says so.
    void namesInAnyOrderOfActions_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("language");  // the code byte of the controller's menu descriptor
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readFirst");
        QTest::addColumn<int>("answer");  // the letters question: -1 not asked, 0 "No", 1 "Yes"
        const QString sausage = QStringLiteral("КОЛБАСА ВАРЁНАЯ");
        for (const char* family : {"hls2000", "kon-vq-q500"}) {
            QTest::addRow("%s, Cyrillic, editor before any names read", family)
                << family << 17 << int(text::Cyrylica) << sausage << false << -1;
            QTest::addRow("%s, Cyrillic, editor after a names read", family)
                << family << 17 << int(text::Cyrylica) << sausage << true << -1;
        }
        QTest::newRow("hls2000, Polish page, Polish name")
            << "hls2000" << 0 << int(text::Polska) << QStringLiteral("PARÓWKI ŚLĄSKIE") << false << -1;
        QTest::newRow("hls2000, Polish page, Cyrillic name, no")
            << "hls2000" << 0 << int(text::Polska) << QStringLiteral("ВЕТЧИНА") << false << 0;
        QTest::newRow("hls2000, Polish page, Cyrillic name, yes")
            << "hls2000" << 0 << int(text::Polska) << QStringLiteral("ВЕТЧИНА") << false << 1;
    }
    void namesInAnyOrderOfActions()
    {
        QFETCH(QString, family);
        QFETCH(int, language);
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(bool, readFirst);
        QFETCH(int, answer);
        constexpr qint32 kId = 77;
        const QString shown = name.left(14);
        const QByteArray before = QByteArray("STARA NAZWA").leftJustified(14, ' ');
        exec(QStringLiteral("delete from LOGGERS where ID_LOGGER = :ID"), {kId});
        exec(QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, DEVICETYPE, "
                            "ACTIVE_STATUS) values (:ID, 'Komora', 1, :ADDRESS, 19200, :TYPE, 0)"),
             {kId, int(kAddress), family});
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, "
                            "ID_PROCES) values (:ID, 5, :NAME, 90, 3, 0)"),
             {kId, name});
        sim::HlsPersonality& h = onBus<sim::HlsPersonality>(family);
        h.setModuleMode(true);  // the Qvex 500 panel tells its language through its module
        h.state().panelDelayPolls = 0;
        h.sections().setup[99] = 700;
        QByteArray menu(6, '\0');
        menu[3] = char(language);
        h.setMenuInfo(menu);
        auto& held = h.sections().programs[4];
        held.name = readFirst ? text::nazwaDoUrzadzenia(page, shown).leftJustified(14, ' ') : before;
        files_->rekordTypu(family).wyzeruj();
        prompt_.clear();

        QString opened;
        KontekstListySterownikow k;
        k.poziomUprawnien = [] { return 100; };
        k.oknoSterownika.kom = kom_.get();
        k.oknoSterownika.technologia = files_.get();
        k.oknoSterownika.pokaz = [&](ControllerSettingsWindow& w) {
            w.show();
            toPage(w, Strona::PN);
            NamesPage& names = *w.stronaNazw();
            if (readFirst) {
                prompt_.answerQuestion(true);
                names.przyciskCzytaj()->click();
                held.name = before;  // what the send brings is seen
            }
            onModal<TFProgramMycia>([&](TFProgramMycia& e) {
                opened = e.poleNazwy()->text();
                QVERIFY(testshots::save(
                    e, QStringLiteral("washing-editor-%1-%2").arg(family, readFirst ? "after-read" : "before-read")));
                if (answer >= 0)
                    prompt_.answerQuestion(answer == 1);
                prompt_.answerOwnYesNo(7);  // no restart after a module send
                bus_.journal().clear();
                e.przyciskWyslij()->click();
                e.przyciskZapisz()->click();
            });
            QTableWidget* programs = names.siatkaProgramow();
            const QRect r = programs->visualItemRect(programs->item(4, 1));
            QTest::mouseClick(programs->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(programs->viewport(), Qt::LeftButton, {}, r.center());
            toPage(w, Strona::Tr);  // leaving the names page stores its grids
            return int(QDialog::Rejected);
        };
        Tdm1Sterowniki controllers(*dm_);
        ControllerListWindow list(*dm_, controllers, k);
        list.show();
        list.przejdzDo(kId);
        list.EdytujBiezacy();

        // The editor shows the name as the database keeps it.
        QCOMPARE(opened, shown);
        // On the wire and in the controller: the name in the controller's page, or nothing
        // when the user said no.
        QList<QByteArray> sent;
        for (const auto& e : bus_.journal().entries())
            if (e.request.size() > 25 && e.request[5] == 'G' && std::uint8_t(e.request[6]) == 0x0B)
                sent << e.request.mid(11, 14);
        const QByteArray wire = text::nazwaDoUrzadzenia(page, shown).leftJustified(14, ' ');
        if (answer == 0) {
            QVERIFY(sent.isEmpty());
            QCOMPARE(held.name, before);
        } else {
            QVERIFY(!sent.isEmpty());
            for (const QByteArray& b : sent)
                QCOMPARE(b, wire);
            QCOMPARE(held.name, wire);
        }
        // The database keeps the name whole (as the controller gave it after a read).
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where ID_LOGGER = %1 and "
                                     "NR_PROGRAMU = 5")
                          .arg(kId)),
                 QStringList{readFirst ? shown : name});
        // The page the controller's language gave is kept with it.
        QCOMPARE(rows(QStringLiteral("select STRONA_KODOWA as R from LOGGERS where ID_LOGGER = %1").arg(kId)),
                 QStringList{QString::number(page)});
        // The letters question names the program and the letters.
        QStringList questions;
        for (const auto& c : prompt_.calls())
            if (c.text.startsWith(QStringLiteral("Кодовая страница контроллера")))
                questions << c.text;
        QCOMPARE(questions.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0)
            QVERIFY2(questions[0].contains(QStringLiteral("Программа 5 «ВЕТЧИНА»: В Е Т Ч И Н А")),
                     qPrintable(questions[0]));
    }

    // The names page opens its program: the button of an "hls-500", the double click of a
    // "vrl-500" (its button hidden); the process names come from the steps grid.
    void openingFromTheNamesPage_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("processes");
        QTest::newRow("hls-500 button") << "hls-500" << false << 20;
        QTest::newRow("qvx1000 button") << "qvx1000" << false << 32;
        QTest::newRow("vrl-500 double click") << "vrl-500" << true << 16;
    }
    void openingFromTheNamesPage()
    {
        QFETCH(QString, type);
        QFETCH(bool, doubleClick);
        QFETCH(int, processes);
        files_->rekordTypu(type).wyzeruj();
        ControllerSettingsWindow w(record(type, 41), context());
        w.show();
        toPage(w, Strona::PN);
        NamesPage& page = *w.stronaNazw();
        QCOMPARE(page.przyciskProgramu()->isHidden(), doubleClick);
        QVERIFY(ui::isBuilt(page.przyciskProgramu()));
        page.siatkaKrokow()->setItem(processes - 1, 1, new QTableWidgetItem(QStringLiteral("Ostatni")));
        page.siatkaProgramow()->setItem(2, 1, new QTableWidgetItem(QStringLiteral("Stara")));
        page.siatkaProgramow()->setCurrentCell(2, 1);
        int itemCount = 0;
        QString lastItem;
        onModal<TFProgramMycia>([&](TFProgramMycia& e) {
            itemCount = e.listaProcesow()->count();
            lastItem = e.listaProcesow()->itemText(processes);
            e.poleNazwy()->setText(QStringLiteral("Nowa"));
            e.edytujKomorke(0, pg::Process);
            e.listaProcesow()->setCurrentIndex(processes);
            QTest::keyClick(e.listaProcesow(), Qt::Key_Return);
            e.przyciskZapisz()->click();
        });
        if (doubleClick) {
            const QRect r = page.siatkaProgramow()->visualItemRect(page.siatkaProgramow()->item(2, 1));
            QTest::mouseClick(page.siatkaProgramow()->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(page.siatkaProgramow()->viewport(), Qt::LeftButton, {}, r.center());
        } else {
            page.przyciskProgramu()->click();
        }
        QCOMPARE(itemCount, processes + 1);
        QCOMPARE(lastItem, QStringLiteral("Ostatni"));
        QCOMPARE(cell(page.siatkaProgramow(), 2, 1), QStringLiteral("Nowa"));
        const TechnologyRecord& rec = files_->rekordTypu(type);
        QCOMPARE(rec.nazwaProgramu(3), QStringLiteral("Nowa"));
        QCOMPARE(rec.program(3).steps[0].processNumber, processes);
        QCOMPARE(rec.nazwaProcesu(processes), QStringLiteral("Ostatni"));
    }

    // A name in each of the three code pages over the whole road: read by the names page
    // (the page from the controller's menu descriptor; "hls2000" tells it too, and the page
    // is then the controller's), shown there, stored letter for letter, kept in the
    // technology record, shown by the washing-program editor on opening and after its own
    // read, and sent back byte for byte.
    void namesKeepTheirLetters_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("menuInfo");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::newRow("Polska, Windows-1250") << "hls2000" << QByteArray() << int(text::Polska) << "PARÓWKI ŚLĄSKIE";
        QTest::newRow("Cyrillic, Windows-1251")
            << "kon-vq-q500" << QByteArray::fromHex("000000110000") << int(text::Cyrylica) << "КОЛБАСА ВАРЁНАЯ";
        QTest::newRow("PC852, Windows-1250")
            << "kon-vq-q500" << QByteArray::fromHex("000000120000") << int(text::PC852) << "Łódź Žilina ť";
    }
    void namesKeepTheirLetters()
    {
        QFETCH(QString, family);
        QFETCH(QByteArray, menuInfo);
        QFETCH(int, page);
        QFETCH(QString, name);
        const QString shown = name.left(14);
        const QByteArray onWire = text::nazwaDoUrzadzenia(page, shown);
        QCOMPARE(text::nazwaZUrzadzenia(page, onWire), shown);
        // The Qvex 500 panel's menu descriptor comes through its module; its programs directly.
        sim::HlsPersonality& h = onBus<sim::HlsPersonality>(family);
        h.setModuleMode(true);
        h.state().panelDelayPolls = 0;
        h.sections().setup[99] = 700;
        if (!menuInfo.isEmpty())
            h.setMenuInfo(menuInfo);
        auto& held = h.sections().programs[4];
        held.name = onWire.leftJustified(14, ' ');
        files_->rekordTypu(family).wyzeruj();

        ControllerSettingsWindow w(record(family, 52), context());
        QCOMPARE(w.wiedza().stronaZnana(), 0);
        w.show();
        toPage(w, Strona::PN);
        NamesPage& names = *w.stronaNazw();
        prompt_.answerQuestion(true);
        names.przyciskCzytaj()->click();
        // The page the language gave is the controller's from now on.
        QCOMPARE(w.wiedza().stronaZnana(), page);
        QCoreApplication::processEvents();
        QVERIFY(testshots::save(w, QStringLiteral("names-page-%1-read-page%2").arg(family).arg(page)));
        QCOMPARE(cell(names.siatkaProgramow(), 4, 1), shown);
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where ID_LOGGER = 52 and "
                                     "NR_PROGRAMU = 5")),
                 QStringList{shown});
        QCOMPARE(files_->rekordTypu(family).nazwaProgramu(5), shown);

        QString onOpening, afterRead;
        names.siatkaProgramow()->setCurrentCell(4, 1);
        onModal<TFProgramMycia>([&](TFProgramMycia& e) {
            onOpening = e.poleNazwy()->text();
            e.przyciskCzytaj()->click();
            afterRead = e.poleNazwy()->text();
            held.name = QByteArray(14, ' ');
            prompt_.answerOwnYesNo(7);  // no restart after a module send
            e.przyciskWyslij()->click();
            e.przyciskZapisz()->click();
        });
        names.przyciskProgramu()->click();
        QCOMPARE(onOpening, shown);
        QCOMPARE(afterRead, shown);
        QCOMPARE(held.name, onWire.leftJustified(14, ' '));
        QCOMPARE(files_->rekordTypu(family).nazwaProgramu(5), shown);
    }

    // ---- TKS 2100 ----

    void tksLimits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("chamber 400") << 4 << "400" << 11 << " Неправильный диапазон параметра ! 0..399";
        QTest::newRow("chamber 399") << 4 << "399" << 399 << "";
        QTest::newRow("delta 26") << 7 << "26" << 11 << " Неправильный диапазон параметра ! 0..25";
        QTest::newRow("hours -1") << 2 << "-1" << 11 << " Неправильный диапазон параметра ! 0..99";
        QTest::newRow("core text") << 5 << "x" << 11 << " Это не числовой формат (Т.батона: 0..200)";
        QTest::newRow("chamber 8O") << 4 << "8O" << 11 << " Это не числовой формат (Температура в камере: 0..399)";
    }
    void tksLimits()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, message);
        Tks2100Record table;
        Tks2100Program p;
        p.ustawPole(3, column - 1, 11);
        table.ustawSlot(2, p.bajty());
        TFListaProgramow w(table, names(12, QStringLiteral("K")), 2, nullptr, kAddress, port());
        w.edytujKomorke(2, column);
        typeInto(w.poleLiczby(), typed);
        QCOMPARE(messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(Tks2100Program(table.slot(2)).pole(3, column - 1), stored);
    }

    // "*.poo" against the Python reader; the step kinds; a long name.
    // A TKS 2100 program file of random bytes opens with the list of values outside their
    // limits; the send is refused naming them and the line stays quiet.
    void tksValuesOutsideLimits()
    {
        onBus<sim::TksPersonality>(QStringLiteral("tks2100"));
        QRandomGenerator random(84);
        QByteArray bytes(Tks2100Program::kRozmiar, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random.bounded(256));
        const QString path = dir_.filePath(QStringLiteral("random.poo"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        Tks2100Record table;
        TFListaProgramow w(table, names(12, QStringLiteral("K")), 7, kom_.get(), kAddress, port());
        prompt_.clear();
        prompt_.answerPicker(path);
        w.przyciskZDysku()->click();
        QCOMPARE(messages().size(), 2);  // the picker and one message
        QVERIFY2(messages().last().contains(QStringLiteral("Шаг 1, ")), qPrintable(messages().last()));
        prompt_.clear();
        QVERIFY(w.przyciskWyslij()->isEnabled());
        w.przyciskWyslij()->click();
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().contains(QStringLiteral("Шаг 1, ")));
        QVERIFY(bus_.journal().entries().empty());
    }

    // A "*.poo" step kind no byte carries (the editor offers only the listed kinds, a file
    // may hold any number) opens as any other kind past the list; the send is refused
    // naming it, and the line stays quiet.
    void tksStepKindOutsideItsByte()
    {
        onBus<sim::TksPersonality>(QStringLiteral("tks2100"));
        Tks2100Program p;
        p.ustawNazwe(QStringLiteral("KIND"));
        p.ustawPole(3, 0, 300);
        const QString path = dir_.filePath(QStringLiteral("kind300.poo"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(p.bajty());
        f.close();
        Tks2100Record table;
        TFListaProgramow w(table, names(12, QStringLiteral("K")), 7, kom_.get(), kAddress, port());
        prompt_.answerPicker(path);
        w.przyciskZDysku()->click();
        QCOMPARE(cell(w.siatka(), 2, 1), QStringLiteral("Отсутствие данных"));
        prompt_.clear();
        w.przyciskWyslij()->click();
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("Программа не отправлена: линия не передаст значения:\n"
                                            "Шаг 3, Шаг: 300 (линия передаёт 0 .. 255)")});
        QVERIFY(bus_.journal().entries().empty());
    }

    void tksFiles()
    {
        Tks2100Record table;
        for (int n = 1; n <= 50; ++n)
            table.ustawNazweProgramu(n, QStringLiteral("P%1").arg(n));
        const QByteArray before = table.obraz();
        const QString foreign = dir_.filePath(QStringLiteral("foreign.poo"));
        QVERIFY(python(kPoo, {QStringLiteral("write"), foreign}).isEmpty());
        TFListaProgramow w(table, names(12, QStringLiteral("K")), 7, nullptr, kAddress, port());
        QCOMPARE(w.windowTitle(), QStringLiteral("Список программ"));
        prompt_.answerPicker(foreign);
        w.przyciskZDysku()->click();
        QCOMPARE(w.poleNazwy()->text(), QStringLiteral("WEDZONKA"));
        QCOMPARE(cell(w.siatka(), 0, 1), QStringLiteral("K2"));
        QCOMPARE(cell(w.siatka(), 19, 4).trimmed(), QStringLiteral("399"));
        QCOMPARE(cell(w.siatka(), 1, 1), QStringLiteral("Отсутствие данных"));
        // Only entry 7 changed.
        for (int n = 1; n <= Tks2100Record::kSloty; ++n)
            if (n != 7)
                QCOMPARE(table.slot(n),
                         before.mid((n - 1) * Tks2100Record::kRozmiarSlotu, Tks2100Record::kRozmiarSlotu));
        // Saved again: the same bytes, the 12 bytes after each step included.
        const QString again = dir_.filePath(QStringLiteral("again.poo"));
        prompt_.answerPicker(again);
        w.przyciskNaDysk()->click();
        QFile a(again), b(foreign);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());

        // A 20-character name is kept as its first 16; "Brak danych !" stores 0.
        QTest::keyClicks(w.poleNazwy(), QStringLiteral("ABCDEFGHIJKLMNOPQRST").mid(8));
        w.edytujKomorke(0, 1);
        w.listaKrokow()->setCurrentIndex(0);
        QTest::keyClick(w.listaKrokow(), Qt::Key_Return);
        prompt_.answerPicker(again);
        w.przyciskNaDysk()->click();
        const QStringList out = python(kPoo, {QStringLiteral("read"), again});
        QCOMPARE(out.value(0), QStringLiteral("817 16 WEDZONKAIJKLMNOP"));
        QVERIFY(out.value(1).startsWith(QLatin1String("0 1 15 65 0 40 5 ")));

        // The wrong size: a message, the entry as it was.
        const QByteArray entry = table.slot(7);
        QFile bad(dir_.filePath(QStringLiteral("bad.poo")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(800, 'x'));
        bad.close();
        prompt_.clear();
        prompt_.answerPicker(bad.fileName());
        w.przyciskZDysku()->click();
        QCOMPARE(prompt_.calls().size(), 2);
        QCOMPARE(table.slot(7), entry);
        // A missing file.
        prompt_.answerPicker(dir_.filePath(QStringLiteral("none.poo")));
        w.przyciskZDysku()->click();
        QCOMPARE(prompt_.calls().constLast().text, QStringLiteral(" Нет файла с указанным названием !"));
    }

    // The TKS program names page of a TKS 2100: the read of 50 programs, a failure at
    // program 7, the delete of every row of a number.
    void tksReadFromController()
    {
        sim::TksPersonality& t = onBus<sim::TksPersonality>(QStringLiteral("tks2100"));
        for (int n = 1; n <= 50; ++n) {
            sim::TksPersonality::StoredProgram p;
            QByteArray name = QStringLiteral("PROG %1").arg(n).toLatin1().leftJustified(16, '_');
            for (char& c : name)
                c = char(c - 32);
            p.name = name;
            p.steps[0] = char(n);  // step 1: hours
            t.setProgram(n, p);
        }
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values "
                            "(51, 3, 'Stara', 0)"));
        ControllerSettingsWindow w(record(QStringLiteral("tks2100"), 51), context());
        toPage(w, Strona::P2);
        TksNamesPage* page = tksPage(w);
        QVERIFY(page);
        QVERIFY(!page->przyciskCzytaj()->isHidden());
        QVERIFY(!page->przyciskProgramu()->isHidden());
        QVERIFY(page->przyciskCzytaj()->isEnabled());
        // The box that tells of the names comes over the grid that shows them.
        int rowsAtTheBox = -1;
        prompt_.atMessage = [&] { rowsAtTheBox = page->siatka()->tabela()->rowCount(); };
        page->przyciskCzytaj()->click();
        prompt_.atMessage = {};
        QCOMPARE(messages(), QStringList{QStringLiteral("Названия отсчитаны и сохранены: программ — 50.")});
        QCOMPARE(rowsAtTheBox, 50);
        prompt_.clear();
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW where ID_LOGGER = 51")),
                 QStringList{"50"});
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where ID_LOGGER = 51 and "
                                     "NR_PROGRAMU = 3")),
                 QStringList{QStringLiteral("PROG 3")});
        QCOMPARE(page->siatka()->tabela()->rowCount(), 50);
        QCOMPARE(Tks2100Program(files_->tks2100().slot(50)).pole(1, 1), 50);
        QCOMPARE(files_->tks2100().nazwaProgramu(50), QStringLiteral("PROG 50"));

        // A failure at program 7: programs 1 to 6 stored.
        exec(QStringLiteral("delete from NAZWY_PROGRAMOW"));
        QMetaObject::Connection c = connect(page->wskaznik(), &QProgressBar::valueChanged, this, [this](int v) {
            if (v == 6) {
                sim::FaultRule silent;
                silent.letter = 'F';
                silent.subCommand = 0x04;
                bus_.addFault(kAddress, silent);
            }
        });
        page->przyciskCzytaj()->click();
        disconnect(c);
        QCOMPARE(messages(), QStringList{QStringLiteral("Нет связи")});
        QCOMPARE(rows(QStringLiteral("select count(*) || '|' || min(NR_PROGRAMU) || '|' || max(NR_PROGRAMU) as R "
                                     "from NAZWY_PROGRAMOW where ID_LOGGER = 51")),
                 QStringList{QStringLiteral("6|1|6")});
        QVERIFY(page->przyciskCzytaj()->isEnabled());
    }

    // The editor in the program's language fits the smallest screen the programs are made
    // for (1024 x 700, frame and title bar included), its exit inside it.
    void tksEditorFitsASmallScreen()
    {
        Tks2100Record table;
        TFListaProgramow w(table, names(12, QStringLiteral("K")), 1, kom_.get(), kAddress, port());
        QCOMPARE(w.windowTitle(), QStringLiteral("Список программ"));
        const QSize least = w.minimumSizeHint();
        QVERIFY2(least.width() + 16 <= 1024 && least.height() + 40 <= 700,
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
        w.resize(least);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(
            w.rect().contains(QRect(w.przyciskZatwierdz()->mapTo(&w, QPoint(0, 0)), w.przyciskZatwierdz()->size())));
    }

    // The program editor's read and send name the program they moved; the controller
    // holds what was sent.
    void tksEditorReadAndSend()
    {
        sim::TksPersonality& t = onBus<sim::TksPersonality>(QStringLiteral("tks2100"));
        sim::TksPersonality::StoredProgram stored;
        stored.steps[0] = char(4);  // step 1: hours
        t.setProgram(7, stored);
        Tks2100Record table;
        TFListaProgramow w(table, names(12, QStringLiteral("K")), 7, kom_.get(), kAddress, port());
        w.przyciskCzytaj()->click();
        QCOMPARE(messages(), QStringList{QStringLiteral("Программа 7 считана из контроллера.")});
        QCOMPARE(Tks2100Program(table.slot(7)).pole(1, 1), 4);
        prompt_.clear();
        w.edytujKomorke(0, 2);
        typeInto(w.poleLiczby(), QStringLiteral("9"));
        w.przyciskWyslij()->click();
        QCOMPARE(messages(), QStringList{QStringLiteral("Программа 7 записана в контроллер.")});
        QCOMPARE(int(t.program(7).steps.at(0)), 9);
    }

    void tksAddEditDelete()
    {
        // A name recorded during a process (ID_PROCES 12): the delete takes it too.
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values "
                            "(52, 7, 'Siodemka', 12)"));
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, "
                            "ID_PROCES) values (52, 8, 'Osemka', 125, 3, 0)"));
        ControllerSettingsWindow w(record(QStringLiteral("tks051n"), 52), context());
        toPage(w, Strona::P2);
        TksNamesPage& page = *tksPage(w);
        QCOMPARE(page.siatka()->tabela()->item(gridRowOf(page.siatka(), 8), 2)->text(), QStringLiteral("2:05"));
        QVERIFY(page.przyciskCzytaj()->isHidden());
        // Add: the next number after 8; then a duplicate.
        int offered = 0;
        page.edytor = [&](int& numer, QString& nazwa, int& minuty, int& odchylka, bool readOnly) {
            offered = numer;
            if (!readOnly) {
                nazwa = QStringLiteral("Nowy");
                minuty = 90;
                odchylka = 2;
            }
            return true;
        };
        page.przyciskDodaj()->click();
        QCOMPARE(messages(), QStringList{});
        QCOMPARE(offered, 9);
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG || '|' || SZAC_CZAS || '|' || ODCHYLKA as R from "
                                     "NAZWY_PROGRAMOW where ID_LOGGER = 52 and NR_PROGRAMU = 9")),
                 QStringList{QStringLiteral("Nowy|90|2")});
        page.edytor = [](int& numer, QString&, int&, int&, bool) {
            numer = 8;
            return true;
        };
        page.przyciskDodaj()->click();
        QCOMPARE(messages(), QStringList{QStringLiteral("Программа с указанным номером уже записанная")});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW where ID_LOGGER = 52 and "
                                     "NR_PROGRAMU = 8")),
                 QStringList{"1"});
        // Delete 7: every process key.
        page.siatka()->selectRow(gridRowOf(page.siatka(), 7));
        prompt_.answerOwnYesNo(ui::kOwnYes);
        page.przyciskUsun()->click();
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW where ID_LOGGER = 52 and "
                                     "NR_PROGRAMU = 7")),
                 QStringList{"0"});
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_PROGRAMOW where ID_LOGGER = 52")),
                 QStringList{"2"});
    }

    // Program edit of a "tks2100": nothing above 50; program 3 through the editor, its name
    // stored; a step kind without a stored name shows its built-in name.
    void tksProgramEdit()
    {
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values "
                            "(53, 3, 'Trojka', 0)"));
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values "
                            "(53, 51, 'Za duzy', 0)"));
        exec(QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values "
                            "(53, 1, 'Moja osadka', 0)"));
        ControllerSettingsWindow w(record(QStringLiteral("tks2100"), 53), context());
        // After the window read the program file.
        Tks2100Program p;
        p.ustawPole(1, 0, 1);
        p.ustawPole(2, 0, 2);
        files_->tks2100().ustawSlot(3, p.bajty());
        toPage(w, Strona::P2);
        TksNamesPage& page = *tksPage(w);
        page.siatka()->selectRow(gridRowOf(page.siatka(), 51));
        bool opened = false;
        QTimer guard;
        connect(&guard, &QTimer::timeout, this, [&] {
            if (auto* d = qobject_cast<TFListaProgramow*>(QApplication::activeModalWidget())) {
                opened = true;
                d->reject();
            }
        });
        guard.start(0);
        page.przyciskProgramu()->click();
        QCoreApplication::processEvents();
        guard.stop();
        QVERIFY(!opened);

        QCOMPARE(messages(), QStringList{});
        page.siatka()->selectRow(gridRowOf(page.siatka(), 3));
        QString step1, step2;
        onModal<TFListaProgramow>([&](TFListaProgramow& e) {
            step1 = cell(e.siatka(), 0, 1);
            step2 = cell(e.siatka(), 1, 1);
            QCOMPARE(e.poleNazwy()->text(), QStringLiteral("Trojka"));
            e.poleNazwy()->clear();
            QTest::keyClicks(e.poleNazwy(), QStringLiteral("Nowa trojka"));
            e.przyciskZatwierdz()->click();
        });
        QVERIFY(!page.przyciskProgramu()->isHidden());
        QVERIFY(page.przyciskProgramu()->isEnabled());
        page.przyciskProgramu()->click();
        QCOMPARE(messages(), QStringList{});
        QCOMPARE(step1, QStringLiteral("Moja osadka"));
        QCOMPARE(step2, QStringLiteral("СУШКА 1"));
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_PROGRAMOW where ID_LOGGER = 53 and "
                                     "NR_PROGRAMU = 3")),
                 QStringList{QStringLiteral("Nowa trojka")});
        QCOMPARE(files_->tks2100().nazwaProgramu(3), QStringLiteral("Nowa trojka"));
    }

    // The steps page: built-in names where none is stored; stored on OK in one go.
    void tksStepsPage()
    {
        exec(QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values "
                            "(54, 2, 'Suszenie', 0)"));
        exec(QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values "
                            "(54, 3, '', 0)"));
        TSterownikUstawienia r = record(QStringLiteral("tks2100"), 54);
        KontekstOknaSterownika k = context();
        bool visible = false;
        QStringList shown;
        k.pokaz = [&](ControllerSettingsWindow& w) {
            visible = w.stronaWidoczna(Strona::St);
            toPage(w, Strona::St);
            auto* page = w.findChild<Tks2100StepsPage*>();
            shown = page->nazwy();
            page->siatka()->item(4, 1)->setText(QStringLiteral("Dym O'Brien"));
            w.accept();
            return w.result();
        };
        QVERIFY(EdytujUstawieniaSterownika(false, r, k));
        QVERIFY(visible);
        QCOMPARE(shown.mid(0, 3),
                 (QStringList{QStringLiteral("ОСАДКА"), QStringLiteral("Suszenie"), QStringLiteral("СУШКА 2")}));
        QCOMPARE(rows(QStringLiteral("select count(*) as R from NAZWY_KROKOW where ID_LOGGER = 54")),
                 QStringList{"12"});
        QCOMPARE(rows(QStringLiteral("select NAZWA_PROG as R from NAZWY_KROKOW where ID_LOGGER = 54 and "
                                     "NR_PROGRAMU in (3, 5) order by NR_PROGRAMU")),
                 (QStringList{QStringLiteral("СУШКА 2"), QStringLiteral("Dym O'Brien")}));
    }

    // Offscreen pictures of both editors (written when SCREENSHOT_DIR is set).
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("SCREENSHOT_DIR not set");
        setup::TProgramProj p = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
        p.number = 12;
        for (int s = 0; s < 6; ++s) {
            p.steps[s].processNumber = s + 1;
            p.steps[s].hours = s;
            p.steps[s].minutes = 10 * s;
            p.steps[s].chamberTemp = 60 + s;
            p.steps[s].delta = 15;
        }
        WashingProgramEditing e(p, RodzinaProgramuMyciaTypu(u"hls2000"), names(16, QStringLiteral("Proces ")), prompt_);
        e.ustawNazwe(QStringLiteral("ВЕТЧИНА"));
        TFProgramMycia washing(e, kom_.get(), kAddress, port(), knowledge_);
        washing.show();
        washing.edytujKomorke(1, pg::Process);
        QVERIFY(washing.grab().save(folder + QStringLiteral("/washing_program.png")));
        Tks2100Record table;
        Tks2100Program t;
        t.ustawNazwe(QStringLiteral("WEDZONKA"));
        for (int s = 1; s <= 4; ++s) {
            t.ustawPole(s, 0, s);
            t.ustawPole(s, 3, 50 + s);
        }
        table.ustawSlot(1, t.bajty());
        TFListaProgramow tks(table, names(12, QStringLiteral("Krok ")), 1, kom_.get(), kAddress, port());
        tks.show();
        QVERIFY(tks.grab().save(folder + QStringLiteral("/tks2100_program.png")));
        exec(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, "
                            "ID_PROCES) values (55, 1, 'Wedzonka', 125, 3, 0)"));
        ControllerSettingsWindow w(record(QStringLiteral("tks2100"), 55), context());
        w.show();
        toPage(w, Strona::P2);
        QVERIFY(w.grab().save(folder + QStringLiteral("/tks_names_page.png")));
        toPage(w, Strona::St);
        QVERIFY(w.grab().save(folder + QStringLiteral("/tks2100_steps_page.png")));
    }
};

QTEST_MAIN(TestRecipeEditors)
#include "tst_recipe_editors.moc"
