// Two programs, one controller: the setup tool's setup window and vyx's SETUP page take
// turns on one simulated HLS-family controller. The setup tool reaches it over a
// pseudo-terminal, vyx through an in-memory port on the same bus; the bus journal holds
// the frames of both.

#include <QtTest>

#include <QPushButton>
#include <QTableWidget>

#include "common/platform/Timing.h"
#include "common/prompt/ScriptedPrompt.h"
#include "setup/editors/parameters/SetupLimits.h"
#include "setup/editors/parameters/TFsetupKPX.h"
#include "sim/MemoryPort.h"
#include "tests/setup/editors/EditorBench.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/config/controllers/pages/ClockPage.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/SetupPage.h"
#include "vyx/config/controllers/settings/SetupGrid.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/SetupParameterTable.h"

using namespace vyx;

namespace {

constexpr int kAddress = 1;  // the bench's controller

// The 100 words (positions 0..99) of every SETUP read answer and every SETUP write in the
// journal, direct or through the communication module, in order.
struct SetupFrames {
    QList<QByteArray> answers;
    QList<QByteArray> writes;
};
SetupFrames setupFrames(const std::vector<sim::JournalEntry>& journal)
{
    constexpr int kData = 9;  // outer head 5, inner head 4
    constexpr int kWords = 200;
    SetupFrames f;
    for (const sim::JournalEntry& e : journal) {
        const QByteArray& q = e.request;
        const QByteArray& a = e.reply;
        if (q.size() > kData && q.at(5) == 'G' && q.at(6) == 0x0A)
            f.writes << q.mid(kData, kWords);
        else if (a.size() >= kData + kWords && a.at(1) == 'F' && (a.at(2) == 0x08 || a.at(2) == 0x09) && a.at(5) == 'F'
                 && a.at(6) == 0x0A)
            f.answers << a.mid(kData, kWords);
    }
    f.writes = sim::withoutRepeats(f.writes);  // a block sent again after a late reply counts once
    return f;
}

// The bench's controller (a setup tool of the build on its pseudo-terminal) and vyx's bus
// port on the same bus.
struct OneController {
    OneController(const QString& build, bool moduleLink, platform::Timing& timing)
        : bench(editortest::profileOf(build), moduleLink, 700)
        , kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bench.bus), true, timing)
    {
    }
    editortest::EditorBench bench;
    TFkomunikacja kom;
};

// The setup tool's window sends these words.
void toolSend(editortest::EditorBench& bench, const setuplink::SetupBlock& words)
{
    setup::TFsetupKPX tool(bench.context, words, {});
    tool.sendToController();
}

}  // namespace

class TestSetupTwoPrograms : public QObject {
    Q_OBJECT

    ui::ScriptedPrompt vyxPrompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    platform::ManualTiming timing_;

    TSterownikUstawienia record(const QString& type) const
    {
        TSterownikUstawienia r = NowySterownik();
        r.ID_LOGGER = 3;
        r.CAPTION_LOGGER = QStringLiteral("Komora");
        r.DEVICETYPE = type;
        r.COM = 1;
        r.ADDRESS485 = kAddress;
        r.BAUDRATE = 19200;
        return r;
    }
    KontekstOknaSterownika context(TFkomunikacja& kom)
    {
        KontekstOknaSterownika k;
        k.kom = &kom;
        k.poziomUprawnien = [] { return 100; };
        k.timing = &timing_;
        k.pokazOkno = [](QDialog&) { return int(QDialog::Accepted); };
        return k;
    }
    static QString vyxCell(SetupPage& page, int row, int column)
    {
        QTableWidgetItem* i = page.siatka()->item(row, column);
        return i ? i->text() : QStringLiteral("<none>");
    }
    QString lastVyxText() const { return vyxPrompt_.calls().isEmpty() ? QString() : vyxPrompt_.calls().last().text; }

    // The setup tool's window reads the controller; its words.
    static setuplink::SetupBlock toolRead(editortest::EditorBench& bench)
    {
        setup::TFsetupKPX tool(bench.context, {}, {});
        tool.readFromController();
        return tool.words();
    }

    // Every row both programs show: the same number, the setup tool's value in vyx's
    // grid; the address, the baud rate and the unit named as the setup tool names them.
    static void sameRows(editortest::EditorBench& bench, SetupPage& page, const QString& type)
    {
        setup::TFsetupKPX tool(bench.context, {}, {});
        tool.readFromController();
        const int rows = qMin(tool.parameters().rowCount(), page.siatka()->rowCount());
        QVERIFY(rows >= 97);
        for (int r = 0; r < rows; ++r) {
            QCOMPARE(vyxCell(page, r, 0), tool.grid()->item(r, 0)->text());
            QCOMPARE(vyxCell(page, r, 2).trimmed().toInt(), int(tool.words()[size_t(r + 1)]));
        }
        const int catalogueRow = IndeksUrzadzenia(TypSetup(type));
        // Row F01 the address, F02 the baud rate, F07 the temperature unit, in both.
        for (const int n : {1, 2, 7}) {
            QCOMPARE(vyxCell(page, n - 1, 1), NazwaParametruSetup(catalogueRow, n - 1));
            QCOMPARE(tool.grid()->item(n - 1, 1)->text(), tool.parameters().NazwaParametru(n));
        }
        QCOMPARE(tool.parameters().NazwaParametru(1).right(6), QStringLiteral("RS-485"));
        QCOMPARE(vyxCell(page, 0, 1).right(6), QStringLiteral("RS-485"));
        QCOMPARE(vyxCell(page, 6, 1), QStringLiteral("Температура"));
        QCOMPARE(OpcjeParametruSetup(catalogueRow, 6).value(1), QStringLiteral("1 - Фаренгейта"));
        QVERIFY(tool.grid()->item(6, 2)->text().contains(QLatin1String("Fahrenheit")));
    }

    // The setup tool puts every setup word it shows at that word's maximum.
    static void toolSendsItsMaxima(editortest::EditorBench& bench)
    {
        setuplink::SetupBlock words = toolRead(bench);
        const setup::SetupParameters parameters(bench.build.kind, QString());
        for (int n = 1; n <= parameters.rowCount(); ++n)
            if (n != setup::SetupParameters::VersionWord)
                words[size_t(n)] = qint16(parameters.MaxParametru(n));
        toolSend(bench, words);
    }

    // The controller of the current row's build and link.
    std::unique_ptr<OneController> rowController()
    {
        QFETCH(QString, build);
        QFETCH(bool, moduleLink);
        return std::make_unique<OneController>(build, moduleLink, timing_);
    }

    // vyx's settings window of the type, arrived at its SETUP page with an empty SETUP: the
    // question, Yes reads the controller.
    std::unique_ptr<ControllerSettingsWindow> vyxArrive(OneController& c, const QString& type)
    {
        auto w = std::make_unique<ControllerSettingsWindow>(record(type), context(c.kom));
        w->stronaZegara()->timer().stop();
        vyxPrompt_.clear();
        vyxPrompt_.answerQuestion(true);
        w->stronaSetup()->przyWejsciu();
        [&] { QCOMPARE(lastVyxText(), QStringLiteral("Setup - отсчитанный")); }();
        return w;
    }
    void vyxRead(ControllerSettingsWindow& w)
    {
        vyxPrompt_.clear();
        w.stronaSetup()->przyciskOdczytu()->click();
        QCOMPARE(lastVyxText(), QStringLiteral("Setup - отсчитанный"));
    }
    void vyxSend(ControllerSettingsWindow& w)
    {
        vyxPrompt_.clear();
        vyxPrompt_.answerQuestion(true);
        w.stronaSetup()->przyciskWysylki()->click();
        QCOMPARE(lastVyxText(), QStringLiteral("Setup - отправленный"));
    }
    // vyx's send of a page holding a value outside vyx's limits, its question answered Yes:
    // nothing goes on the line; the text it refused with.
    QString vyxSendRefused(editortest::EditorBench& bench, ControllerSettingsWindow& w)
    {
        bench.bus.journal().clear();
        vyxPrompt_.clear();
        vyxPrompt_.answerQuestion(true);
        w.stronaSetup()->przyciskWysylki()->click();
        [&] { QCOMPARE(bench.bus.journal().count(), 0); }();
        return lastVyxText();
    }

private slots:
    void initTestCase() { scoped_ = std::make_unique<ui::ScopedPrompt>(vyxPrompt_); }
    void cleanupTestCase() { scoped_.reset(); }

    void programs_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<bool>("moduleLink");
        QTest::addColumn<QString>("type");
        QTest::newRow("SetupQvex500 and hls-500, direct") << "SetupQvex500" << false << "hls-500";
        QTest::newRow("SetupQvex1000 and qvx1000, module") << "SetupQvex1000" << true << "qvx1000";
        QTest::newRow("SetupHLS and hls2000, module") << "SetupHLS" << true << "hls2000";
    }

    // The setup tool sets address, baud rate and unit (and two more words at the values the
    // issue's controller held) within its limits and sends; vyx reads the controller, shows
    // the setup tool's values row by row, finds nothing outside its limits and sends back
    // what the setup tool wrote; the controller answers a read as before.
    void setupToolThenVyx_data() { programs_data(); }
    void setupToolThenVyx()
    {
        QFETCH(QString, type);
        const auto controller = rowController();
        OneController& c = *controller;
        editortest::EditorBench& bench = c.bench;
        QVERIFY(bench.started);
        setuplink::SetupBlock words = toolRead(bench);
        const setup::SetupParameters parameters(bench.build.kind, QString());
        words[1] = 7;   // address
        words[2] = 1;   // 19200 bit/s
        words[7] = 1;   // Fahrenheit
        words[4] = 99;  // the end-condition time at its maximum
        words[6] = qint16(qMin(4, parameters.MaxParametru(6)));
        QVERIFY(setup::setupOutOfLimits(bench.build.kind, words).isEmpty());
        toolSend(bench, words);
        bench.bus.journal().clear();

        const auto window = vyxArrive(c, type);
        ControllerSettingsWindow& w = *window;
        SetupPage& page = *w.stronaSetup();
        QCOMPARE(vyxCell(page, 0, 0), QStringLiteral(" F01"));
        QCOMPARE(vyxCell(page, 0, 2), QStringLiteral("      7 "));
        QCOMPARE(vyxCell(page, 1, 2), QStringLiteral("      1 "));
        QCOMPARE(vyxCell(page, 6, 2), QStringLiteral("      1 "));
        // Within vyx's limits too, without the read's help.
        const QList<WartoscSetupPozaZakresem> outside = WartosciSetupPozaZakresem(type, w.wiedza().setup().wartosci());
        QVERIFY2(outside.isEmpty(),
                 qPrintable(outside.value(0).etykieta + QLatin1Char(' ') + QString::number(outside.value(0).wartosc)));
        vyxSend(w);
        const QByteArray before = setupFrames(bench.journal()).answers.value(0);
        const QByteArray vyxWrite = setupFrames(bench.journal()).writes.value(0);
        QCOMPARE(before.size(), 200);

        // The setup tool's frame of the same words: positions 0..99 as vyx sent them.
        bench.bus.journal().clear();
        toolSend(bench, words);
        QCOMPARE(vyxWrite, setupFrames(bench.journal()).writes.value(0).left(200));
        sameRows(bench, page, type);
        bench.bus.journal().clear();
        vyxRead(w);
        QCOMPARE(setupFrames(bench.journal()).answers.value(0), before);
    }

    // vyx sets address, baud rate and unit in the rows the setup tool names so and sends;
    // the setup tool reads them at its positions, finds them within its limits and sends
    // back the frame vyx sent; the controller answers a read as before.
    void vyxThenSetupTool_data() { programs_data(); }
    void vyxThenSetupTool()
    {
        QFETCH(QString, type);
        const auto controller = rowController();
        OneController& c = *controller;
        editortest::EditorBench& bench = c.bench;
        QVERIFY(bench.started);
        const auto window = vyxArrive(c, type);
        ControllerSettingsWindow& w = *window;
        SetupPage& page = *w.stronaSetup();
        page.siatka()->item(0, 2)->setText(QStringLiteral("12"));  // F01 address
        page.siatka()->item(1, 2)->setText(QStringLiteral("0"));   // F02 9600 bit/s
        page.siatka()->item(6, 2)->setText(QStringLiteral("1"));   // F07 Fahrenheit
        bench.bus.journal().clear();
        vyxSend(w);
        const QByteArray vyxWrite = setupFrames(bench.journal()).writes.value(0);
        QCOMPARE(vyxWrite.size(), 200);

        bench.bus.journal().clear();
        const setuplink::SetupBlock words = toolRead(bench);
        const QByteArray before = setupFrames(bench.journal()).answers.value(0);
        QCOMPARE(before.size(), 200);
        QCOMPARE(words[1], qint16(12));
        QCOMPARE(words[2], qint16(0));
        QCOMPARE(words[7], qint16(1));
        QVERIFY(setup::setupOutOfLimits(bench.build.kind, words).isEmpty());
        sameRows(bench, page, type);
        bench.bus.journal().clear();
        toolSend(bench, words);
        QCOMPARE(setupFrames(bench.journal()).writes.value(0).left(200), vyxWrite);
        bench.bus.journal().clear();
        toolRead(bench);
        QCOMPARE(setupFrames(bench.journal()).answers.value(0), before);
    }

    // A controller whose every setup word the setup tool shows stands at that word's
    // maximum: vyx reads it and sends it back as read, refusing nothing; a value typed
    // outside vyx's limits is still refused, with nothing on the line.
    void controllerAtTheSetupToolsLimits_data() { programs_data(); }
    void controllerAtTheSetupToolsLimits()
    {
        QFETCH(QString, type);
        const auto controller = rowController();
        OneController& c = *controller;
        editortest::EditorBench& bench = c.bench;
        QVERIFY(bench.started);
        toolSendsItsMaxima(bench);
        const auto window = vyxArrive(c, type);
        ControllerSettingsWindow& w = *window;
        QVERIFY(w.stronaSetup()->odczytane().has_value());
        bench.bus.journal().clear();
        vyxSend(w);
        QCOMPARE(setupFrames(bench.journal()).writes.size(), 1);

        // F03 typed beyond its limits (0..11 in vyx's table): refused, nothing sent.
        w.stronaSetup()->siatka()->item(2, 2)->setText(QStringLiteral("12"));
        const QString refusal = vyxSendRefused(bench, w);
        QVERIFY2(refusal.endsWith(QStringLiteral("\nF03: 12 (допустимо 0 .. 11)")), qPrintable(refusal));
    }

    // What a read brought belongs to the controller it came from: after a change of the port
    // or the address the values read are checked as typed, and those outside vyx's limits
    // are refused with nothing on the line.
    void connectionChangeAfterAReadChecksAsTyped_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<bool>("moduleLink");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("port");  // else the address
        QTest::newRow("hls-500, the address changes") << "SetupQvex500" << false << "hls-500" << false;
        QTest::newRow("hls-500, the port changes") << "SetupQvex500" << false << "hls-500" << true;
    }
    void connectionChangeAfterAReadChecksAsTyped()
    {
        QFETCH(QString, type);
        QFETCH(bool, port);
        const auto controller = rowController();
        OneController& c = *controller;
        editortest::EditorBench& bench = c.bench;
        QVERIFY(bench.started);
        toolSendsItsMaxima(bench);
        const auto window = vyxArrive(c, type);
        ControllerSettingsWindow& w = *window;
        QVERIFY(w.stronaSetup()->odczytane().has_value());
        const QList<WartoscSetupPozaZakresem> held
            = WartosciSetupPozaZakresem(type, w.wiedza().setup().wartosci(), nullptr);
        QVERIFY(!held.isEmpty());  // the setup tool's limits are wider than vyx's here

        if (port)
            w.port()->setCurrentIndex(w.port()->currentIndex() + 1);
        else
            w.adres()->setValue(w.adres()->value() + 1);
        QVERIFY(!w.stronaSetup()->odczytane().has_value());
        const QString refusal = vyxSendRefused(bench, w);
        QVERIFY2(refusal.contains(QStringLiteral("допустимо")), qPrintable(refusal));
    }
};

QTEST_MAIN(TestSetupTwoPrograms)
#include "tst_setup_two_programs.moc"
