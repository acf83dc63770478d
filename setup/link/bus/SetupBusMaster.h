#pragma once

#include <array>
#include <atomic>

#include <QByteArray>
#include <QString>

#include "common/bus/Frame.h"
#include "common/bus/FrameTrace.h"
#include "common/bus/ParamTrans.h"
#include "common/bus/Port.h"
#include "common/platform/Timing.h"

namespace setuplink {

// Result codes: those of bus::ResultCode (common/bus/Frame.h; the setup tool
// never gives 300, a port that cannot be opened is 1) and this one.
enum SetupResult : int {
    kWrongLetter = 7,  // a command's reply carries another letter (added by the commands)
};

// Default settings of the port component: 9600 baud, 8 data bits, no
// parity, two stop bits, read time-out 1 ms per byte + 2500 ms.
constexpr int kReadMultiplierMs = 1;
constexpr int kDefaultReadConstantMs = 2500;

// The setup tool's bus master: owns the one serial line and performs one
// request/response transaction per call (the tool's TFkomunikacja).
class SetupBusMaster {
public:
    // `port` is the serial port (SerialLine, or the simulators' MemoryPort).
    explicit SetupBusMaster(bus::Port& port, platform::Timing& timing = platform::Timing::real());

    // One transaction. `expected` is the exact reply length; `received` the
    // number of reply bytes held. Returns a result code.
    int Transakcja(const QByteArray& request, QByteArray& reply, int expected, int& received, const TParamTrans& param,
                   bool noReply = false);

    // Appends one transaction to the frame trace "trans.txt" when the trace
    // is on (upper-case hex); file errors are ignored.
    void ZapiszRamki(const QByteArray& request, const QByteArray& reply, int result);

    // The read total time-out constant (ms); the multiplier is 1 ms per byte.
    void setReadTimeoutConstant(int ms);
    int readTimeoutConstant() const { return readConstantMs_; }

    // End-of-work flag: while set every transaction returns -200000 at once. Another
    // thread may set it to stop the one that works.
    void setKoniecPracy(bool on) { koniecPracy_ = on; }
    bool koniecPracy() const { return koniecPracy_; }

    // Per-port leading-zero option, COM1..COM16 (others always off).
    void setUjemneOfesty(int comNumber, bool on);
    bool ujemneOfesty(int comNumber) const;

    // Whole-frame write (the driver toggles RTS); off means byte-by-byte with
    // RTS switched by software and `IleSleep` ms settle time around it.
    void setWholeFrame(bool on);
    bool wholeFrame() const { return wholeFrame_; }
    void setIleSleep(int ms) { ileSleep_ = ms; }
    int ileSleep() const { return ileSleep_; }

    // Frame trace ("/D" switch) to "trans.txt" in `folder` (default: the
    // program folder).
    void setTrace(bool on, const QString& folder = {});
    bool traceOn() const { return trace_.isEnabled(); }

    // Closes the line (before another program takes the port).
    void closePort();

    qint32 IloscWszystkichRamek = 0;
    qint32 iloscUtraconych = 0;

    bus::Port& port() { return port_; }
    const bus::Port& port() const { return port_; }
    platform::Timing& timing() { return timing_; }

private:
    int ensurePort(const TParamTrans& param);

    bus::Port& port_;
    platform::Timing& timing_;
    std::atomic<bool> koniecPracy_{false};
    std::array<bool, 16> ujemneOfesty_{};
    bool wholeFrame_ = true;
    int ileSleep_ = 5;
    bus::FrameTrace trace_;
    int readConstantMs_ = kDefaultReadConstantMs;
    int baudOrdinal_ = 7;
};

}  // namespace setuplink
