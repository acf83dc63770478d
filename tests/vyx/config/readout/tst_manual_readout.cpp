/*
 * Drives the modal read-out window from start to finish against a real temporary database and an
 * in-memory bus, then compares what the window, the prompts, the simulated devices and the
 * database hold afterwards. One fixture builds the database, the controller module and the link
 * once, and the tests share them. Qt runs the slots in declaration order and the rows they insert
 * stay, so later tests rely on controllers added by earlier ones and pick them by list row. A
 * window is built per test from a fresh context, and its clicks are queued before it blocks in its
 * own event loop.
 */
#include <QtTest>

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

#include "common/prompt/ScriptedPrompt.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/vyx/comm/logs/HlsTestPages.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/config/readout/TFormTransmisja.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vyx;

// The manual read-out window over a database of active controllers and the simulated bus:
// "< все >" in the query's order, "Przerwij", the note without controllers, and the list
// of controllers whose read failed.
class TestManualReadout : public QObject {
    Q_OBJECT
    static constexpr std::uint8_t kHls = 5;

    // Members are destroyed in reverse order, so an object goes before the ones it was built from:
    // kom_ before timing_ and bus_, scoped_ before prompt_, sterowniki_ before dm_. The directory
    // holding the database file goes last. Keep this order when adding members.
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<Tdm1Sterowniki> sterowniki_;
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    sim::SimBus bus_;
    platform::ManualTiming timing_;
    std::unique_ptr<TFkomunikacja> kom_;

    // Hands the device out of the callback so that tests can set its pages and pointers directly.
    // It needs the device that initTestCase puts on the bus at kHls.
    sim::HlsPersonality& hls()
    {
        sim::HlsPersonality* p = nullptr;
        bus_.withDevice<sim::HlsPersonality>(kHls, [&](sim::HlsPersonality& d) { p = &d; });
        return *p;
    }
    void exec(const QString& sql)
    {
        // The check below returns from this helper only: a failed statement marks the test as
        // failed, but the calling test carries on with its next line.
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // The pointers are borrowed from the fixture, so a context is of use only after initTestCase
    // has filled dm_, sterowniki_ and kom_.
    KontekstOdczytuRecznego context()
    {
        KontekstOdczytuRecznego k;
        k.dm = dm_.get();
        k.sterowniki = sterowniki_.get();
        k.kom = kom_.get();
        k.startMs = 10;
        k.pauzaMs = 10;
        return k;
    }
    // Shows the window and, once it is up, picks the row and presses "Передача".
    int run(TFormTransmisja& w, int row, const std::function<void()>& whileShown = {})
    {
        // Queued before Pokaz() because that call does not return until the window closes; the
        // lambda then runs inside the window's event loop. If the window never becomes visible,
        // the check leaves the lambda without a click and the guard below has to end the run.
        QTimer::singleShot(0, &w, [&w, row, whileShown] {
            QTRY_VERIFY_WITH_TIMEOUT(w.isVisible(), helpers::testLimitMs());
            w.lista()->setCurrentRow(row);
            if (whileShown)
                whileShown();
            QTest::mouseClick(w.przyciskTransmisji(), Qt::LeftButton);
        });
        // Rejects the window after 60 seconds so that a stuck read fails the test instead of
        // hanging it. The timer is local, so it stops as soon as Pokaz() returns.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &w, [&w] { w.reject(); });
        guard.start(60000);
        return w.Pokaz();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        processSettings().setProgramFolder(dir_.path());
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("data")));
        Tdm1Config config;
        config.databaseName = dir_.filePath(QStringLiteral("vyx3.gdb"));
        config.login.user = QStringLiteral("SYSDBA");
        {
            // The scope ends this connection, detached, before Tdm1 opens the same file and runs
            // its start steps on the base schema.
            db::Connection c(db::ConnectionParams{config.databaseName, config.login.user, {}},
                             db::AttachmentRole::Window);
            c.createDatabase();
            db::createBaseSchema(c);
            c.detach();
        }
        Tdm1StartSteps steps;
        schema::SchemaNotices notices;
        schema::installSchemaStartSteps(steps, notices);
        dm_ = std::make_unique<Tdm1>(config, Tdm1Services{}, steps);
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        sterowniki_ = std::make_unique<Tdm1Sterowniki>(*dm_);
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // The address, 5, has to match ADDRESS485 of the 'Alfa' row inserted later.
        bus_.addDevice(kHls, sim::createPersonality("hls2000"));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, timing_);
        kom_->setPauzaPrzedTransakcja(0);
    }
    void cleanupTestCase()
    {
        // Released first because it was built on *dm_. The null test below matters when
        // initTestCase stopped before creating dm_, since Qt still runs this cleanup then.
        sterowniki_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }

    // With no active controller of the read-out's types only the note appears.
    void noControllerOnlyTheNote()
    {
        // Each of the two rows misses one condition: 90 is active but of another type, 91 has a
        // read-out type but is inactive. This test must stay first, as later ones add active
        // controllers.
        exec(QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE, ACTIVE_STATUS) "
                            "values (90, 'Prek', 'prek-50', 1)"));
        exec(QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE, ACTIVE_STATUS) "
                            "values (91, 'Uspiony', 'hls2000', 0)"));
        prompt_.clear();
        TFormTransmisja w(context());
        // Called directly instead of through run(), as there is no list to click in. The result -1
        // differs from both QDialog codes, 0 and 1.
        QCOMPARE(w.Pokaz(), -1);
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].caption, QStringLiteral("Заметка"));
        QCOMPARE(prompt_.calls()[0].text,
                 QStringLiteral("Контроллеры, активные в программе, не требуют ручного считывания!"));
    }

    // The list offers the active controllers of the read-out's types by name, whatever their
    // types, and "< все >" reads them in that order; the closing message says what each controller gave, and lists a TKS controller
    // whose read failed with its result text.
    void allControllersInQueryOrder()
    {
        // Beta gets the lower ID and is inserted first, so a list starting with Alfa shows sorting
        // by name and not by ID. No device sits at address 6, which is what makes Beta's read
        // fail.
        exec(QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, DEVICETYPE, "
                            "ACTIVE_STATUS) values (1, 'Beta', 1, 6, 19200, 'tks2100', 1)"));
        exec(QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, DEVICETYPE, "
                            "ACTIVE_STATUS) values (2, 'Alfa', 1, 5, 19200, 'hls2000', 1)"));
        // With the read pointer at 10 and the write pointer at 14, the read takes pages 11 and 12
        // and stops there, leaving the pointer at 12; hence the two pages expected below.
        hls().state().readPage = 10;
        hls().state().writePage = 14;
        hls().state().pages[11] = hlstest::fullProcessPage(hlstest::kT0);
        hls().state().pages[12] = hlstest::fullProcessPage(hlstest::kT0.addSecs(7200), 13);
        prompt_.clear();
        TFormTransmisja w(context());
        QStringList started;
        QStringList listed;
        connect(&w, &TFormTransmisja::sterownikRozpoczety, this, [&](const QString& n) { started << n; });
        connect(&w, &TFormTransmisja::sterownikZakonczony, this, [&](const QString& n) {
            if (n != QLatin1String("Alfa"))
                return;
            QCOMPARE(w.strony()->currentIndex(), 1);
            // Lets pending paint events run so that the optional grab shows the current state.
            // Without the environment variable no file is written.
            QCoreApplication::processEvents();
            const QString shot = qEnvironmentVariable("READOUT_SCREENSHOT");
            if (!shot.isEmpty())
                w.grab().save(shot);
        });
        // The list is collected while the window is up and before the click, so it shows what the
        // user would choose from.
        run(w, 0, [&] {
            for (int i = 0; i < w.lista()->count(); ++i)
                listed << w.lista()->item(i)->text();
            testshots::save(w, QStringLiteral("readout-list"));
        });
        QCOMPARE(listed, (QStringList{"< все >", "Alfa", "Beta"}));  // by name, as they are read
        QCOMPARE(started, (QStringList{"Alfa", "Beta"}));
        QCOMPARE(hls().state().readPage, 12);
        QCOMPARE(w.nieudane().size(), 1);
        QVERIFY2(w.nieudane()[0].startsWith(QLatin1String("Beta: ")), qPrintable(w.nieudane()[0]));
        QCOMPARE(w.odczytane(), QStringList{QStringLiteral("Alfa: считано страниц: 2")});
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].caption, QStringLiteral("Предупреждение"));
        // The failed entry is taken from the window because only its "Beta: " prefix is fixed
        // here, not the result text after it.
        QCOMPARE(prompt_.calls()[0].text,
                 QStringLiteral("Регистрации считаны:\nAlfa: считано страниц: 2\n\n"
                                "Регистрации не считаны:\n")
                     + w.nieudane()[0]);
        QCOMPARE(w.wynikTks(), 0);
        QVERIFY(!BreakTransmit);
    }

    // "Przerwij" during "< все >" ends after the controller being read, and says so.
    void abortEndsAfterTheCurrentController()
    {
        hls().state().readPage = 12;
        hls().state().writePage = 16;
        prompt_.clear();
        TFormTransmisja w(context());
        QStringList started;
        connect(&w, &TFormTransmisja::sterownikRozpoczety, this, [&](const QString& n) {
            started << n;
            // The click is posted, not made inside the signal handler, so it arrives through the
            // event loop while Alfa is being read, as a user's click would.
            QTimer::singleShot(0, w.przerwijOdczyt(), [&w] { QTest::mouseClick(w.przerwijOdczyt(), Qt::LeftButton); });
        });
        // The guard's reject() can end in the same code, so the started list and the message text
        // below are what show a real abort.
        QCOMPARE(run(w, 0), int(QDialog::Rejected));
        QCOMPARE(started, QStringList{"Alfa"});
        QVERIFY(!w.isVisible());
        QCOMPARE(prompt_.calls().size(), 1);
        QCOMPARE(prompt_.calls()[0].caption, QStringLiteral("Предупреждение"));
        QVERIFY2(
            prompt_.calls()[0].text.startsWith(QStringLiteral("Считывание прервано.\n\nРегистрации считаны:\nAlfa: ")),
            qPrintable(prompt_.calls()[0].text));
    }

    // One chosen controller: only it is read, and with nothing new the read says so; the TKS
    // progress moves the gauges.
    void singleControllerAndTheProgressMessage()
    {
        // A write pointer two ahead of the read pointer means nothing new, matching the earlier
        // read that stopped at 12 with the write pointer at 14.
        hls().state().readPage = 14;
        hls().state().writePage = 16;
        prompt_.clear();
        TFormTransmisja w(context());
        QStringList started;
        connect(&w, &TFormTransmisja::sterownikRozpoczety, this, [&](const QString& n) { started << n; });
        run(w, 1);  // "< все >", "Alfa", "Beta"
        QCOMPARE(started, QStringList{"Alfa"});
        QCOMPARE(prompt_.calls().size(), 1);
        // The caption is the plain message one when nothing failed or was interrupted; a failure
        // or an abort gives the warning caption instead.
        QCOMPARE(prompt_.calls()[0].caption, QStringLiteral("Сообщение"));
        QCOMPARE(prompt_.calls()[0].text, QStringLiteral("Регистрации считаны:\nAlfa: новых регистраций нет"));
        w.gauge1()->setMaximum(50);
        w.PostepOdczytu(30, 0);
        QCOMPARE(w.gauge1()->value(), 30);
        // 80 is above the maximum of 50, so the gauge keeps 30 and is not clamped to 50.
        w.PostepOdczytu(80, 0);
        QCOMPARE(w.gauge1()->value(), 30);
        // The second argument selects the gauge: with 1 the window turns to page 2 and moves
        // gauge2, while 0 moved gauge1.
        w.PostepOdczytu(40, 1);
        QCOMPARE(w.strony()->currentIndex(), 2);
        QCOMPARE(w.gauge2()->value(), 40);
    }

    // A Qvex 700 with the program's pointer at the last address and its own at 40: its
    // current address is read first, then the pages of addresses 0, 32 and 40 (block 1
    // twice), and 40 is stored as the pointer.
    void qvex700FromTheStoredPointerToItsAddress()
    {
        constexpr std::uint8_t kQvex = 7;
        bus_.addDevice(kQvex, sim::createPersonality("qvex700"));
        bus_.withDevice<sim::Qvex700Personality>(kQvex, [](sim::Qvex700Personality& d) { d.state().lastRecord = 40; });
        exec(QStringLiteral(
            "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, DEVICETYPE, "
            "ACTIVE_STATUS, READ_ADDRESSPREVREG) values (3, 'Gamma', 1, 7, 19200, 'qvex700', 1, 131071)"));
        // Drops earlier traffic so that the first recorded request to this address belongs to this
        // read.
        bus_.journal().clear();
        TFormTransmisja w(context());
        // Row 3 is Gamma, after "< все >", Alfa and Beta, so the two rows from the earlier test
        // must exist.
        run(w, 3);
        QList<QByteArray> asked;
        for (const auto& e : bus_.journal().entries())
            if (e.address == kQvex && e.request.size() > 2)
                asked << e.request.mid(1, 2);
        QCOMPARE(asked.value(0), QByteArray("F\x01", 2));  // the status first
        QList<int> blocks;
        // The block number is low byte first in bytes 5 and 6, so 1 and 0 give 1. The quint8 casts
        // keep bytes from 0x80 up from turning negative where char is signed.
        for (const auto& e : bus_.journal().entries())
            if (e.address == kQvex && e.request.size() > 6 && e.request[1] == 'F' && e.request[2] == 0x05)
                blocks << quint8(e.request[5]) + 256 * quint8(e.request[6]);
        // A block spans 32 addresses: 0 / 32 is 0, while 32 / 32 and 40 / 32 both give 1. Starting
        // from the stored last address, 131071, the read wraps round to 0.
        QCOMPARE(blocks, (QList<int>{0, 1, 1}));
        // The pointer is read back from the row through a separate data module, so the check
        // covers what was stored and not what the window remembers.
        std::unique_ptr<TDataModule1> m = dm_->UtworzMagazyn(db::AttachmentRole::Window);
        QCOMPARE(ProcessStore(*m)
                     .select(QStringLiteral("select READ_ADDRESSPREVREG from LOGGERS where ID_LOGGER = 3"), {})
                     .value(0)
                     .value(QStringLiteral("READ_ADDRESSPREVREG"))
                     .toInt(),
                 40);
        QVERIFY(w.nieudane().isEmpty());
        // The count is of pages read, so the repeated block 1 counts twice.
        QCOMPARE(w.odczytane(), QStringList{QStringLiteral("Gamma: считано страниц: 3")});
    }
};

QTEST_MAIN(TestManualReadout)
#include "tst_manual_readout.moc"
