/*
 * Runs a read of terminal data against a simulated device at address 4 and cancels it part-way
 * from the progress window. The test places a packed setup block in the device, then reads it back
 * through a memory port, with the waits going through a manual clock. A hook on that clock clicks
 * cancel during a chosen wait; the click sets the global stop flag and the read returns 201. The
 * bar, the labels and the bus journal then show how far it got.
 */
#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "common/platform/Timing.h"
#include "common/ui/TForm_ProcesInfo2.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/TerminalPersonality.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TransferTerminala.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/events/Tdm1Kev.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vyx;

// A terminal transfer shown in the two-bar progress window, the way the terminal
// configuration window drives it: cancel sets the stop flag, the transfer ends at the
// next block with 201.
class TestTerminalTransferWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    sim::SimBus bus_;
    platform::ManualTiming zegar_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
    }

    void anulujWOknie()
    {
        // The flag is global to the process, so a value left set from elsewhere would stop this
        // read early.
        vyx::BreakTransmit = false;
        bus_.addDevice(4, sim::createPersonality("kev120"));
        TDaneTerminala wzor;
        wzor.NazwyList[0] = QStringLiteral("Produkt");
        wzor.DlugosciKodow[0] = 16;
        QByteArray blok = packSetupBlock(wzor, kStronaTerminali);
        blok.resize(sim::TerminalConfiguration::kSetupSize, '\0');
        bus_.withDevice<sim::TerminalPersonality>(4, [&](auto& t) { t.state().configuration.setup = blok; });
        TFkomunikacja kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);

        QWidget wlasciciel;
        const ui::Postep2Linie okno = ui::PokazPostep2Linie(0, 100, 0, 100, {}, false, &wlasciciel, {}, {});
        QObject::connect(okno->window(), &ui::TForm_ProcesInfo2::cancelRequested, [] { vyx::BreakTransmit = true; });
        const TerminalProgress postep = [&](int overall, int item, const std::optional<QString>& overallText,
                                            const std::optional<QString>& itemText) {
            ui::UstawPostep2Linie(okno, overall, item, overallText, itemText);
        };
        // The user presses cancel while list 1's fourth block is on the line.
        int wyslane = 0;
        // The click runs on this thread inside the wait, so the stop flag is already set when the
        // fifth 50 ms wait returns to the transfer.
        zegar_.onWait = [&](const platform::ManualTiming::Wait& w) {
            if (w.ms == 50 && ++wyslane == 5 && okno->window())
                okno->window()->cancelButton()->click();
        };
        TDaneTerminala d;
        vyx::Tdm1Kev kev(*dm_);
        QCOMPARE(CzytajDaneTerminala(kom, 1, 4, postep, d, QStringLiteral("kev120"), 1, 9600, kev, kStronaTerminali),
                 201);
        // The hook refers to locals of this method while zegar_ is a member that outlives them, so
        // it is removed before they go out of scope.
        zegar_.onWait = nullptr;
        QCoreApplication::processEvents();
        QVERIFY(okno->window());
        QCOMPARE(okno->window()->itemBar()->value(), 3);
        QCOMPARE(okno->window()->overallLabel()->text(), QStringLiteral("Считывание данных ID1"));
        QCOMPARE(okno->window()->itemLabel()->text(), QStringLiteral("Прогресс целого"));
        int bloki = 0;
        // Requests with 2 in their third byte are the block reads; four of them mean that none was
        // sent after the cancel.
        for (const auto& e : bus_.journal().entries())
            bloki += quint8(e.request[2]) == 2;
        QCOMPARE(bloki, 4);
        ui::ZamknijPostep2Linie(okno);
        QTRY_VERIFY_WITH_TIMEOUT(!okno->window(), helpers::testLimitMs());
    }
};

QTEST_MAIN(TestTerminalTransferWindow)
#include "tst_terminal_transfer_window.moc"
