/*
 * Runs transactions on one serial port and keeps the settings they share. Transakcja gathers these
 * into options for bus::runTransaction, with ensurePort as the callback that opens the line, so a
 * caller names port and speed in each call and need not open anything first. The trace, the frame
 * mode and the read timeout outlast a change of port.
 */
#include "setup/link/bus/SetupBusMaster.h"

#include <QDir>

#include "common/bus/BaudRates.h"
#include "common/bus/BusTransaction.h"
#include "common/bus/Frame.h"
#include "common/platform/ProgramFolder.h"
#include "setup/link/bus/PasswordCommands.h"

namespace setuplink {

namespace {
// A byte that cannot be sent is tried 1000 more times.
constexpr int kByteAttempts = 1001;
constexpr int kSettleMs = 10;
}  // namespace

SetupBusMaster::SetupBusMaster(bus::Port& port, platform::Timing& timing)
    : port_(port)
    , timing_(timing)
{
    trace_.setUpperCaseHex(true);
    // Set here so that the mask is in place before setTrace can turn the trace on.
    trace_.setMaskRule(passwordTraceMask);
    port_.setRtsControl(bus::RtsControl::Toggle);
}

void SetupBusMaster::setWholeFrame(bool on)
{
    wholeFrame_ = on;
    port_.setRtsControl(on ? bus::RtsControl::Toggle : bus::RtsControl::Disable);
}

void SetupBusMaster::setReadTimeoutConstant(int ms)
{
    // Kept because ensurePort applies it again after each opening.
    readConstantMs_ = ms;
    bus::ReadTimeouts t = port_.readTimeouts();
    t.multiplierMs = kReadMultiplierMs;
    t.constantMs = readConstantMs_;
    port_.setReadTimeouts(t);
}

void SetupBusMaster::setUjemneOfesty(int comNumber, bool on)
{
    // COM1 to COM16 map to indexes 0 to 15; other numbers are ignored here and read as false
    // below.
    if (comNumber >= 1 && comNumber <= 16)
        ujemneOfesty_[std::size_t(comNumber - 1)] = on;
}

bool SetupBusMaster::ujemneOfesty(int comNumber) const
{
    return comNumber >= 1 && comNumber <= 16 && ujemneOfesty_[std::size_t(comNumber - 1)];
}

void SetupBusMaster::setTrace(bool on, const QString& folder)
{
    trace_.setFilePath(folder.isEmpty() ? platform::programFile(QStringLiteral("trans.txt"))
                                        : QDir(folder).filePath(QStringLiteral("trans.txt")));
    trace_.setEnabled(on);
}

void SetupBusMaster::closePort()
{
    if (port_.isOpen())
        port_.close();
}

int SetupBusMaster::ensurePort(const TParamTrans& param)
{
    const QString name = QStringLiteral("COM%1").arg(param.port + 1);
    const int ordinal = param.predkosc + 1;
    // A new port or speed needs the port closed first, then opened with the new settings.
    if (name != port_.name() || ordinal != baudOrdinal_) {
        if (port_.isOpen())
            port_.close();
        port_.setName(name);
        baudOrdinal_ = ordinal;
        bus::LineSettings s;
        // A speed ordinal without a positive rate falls back to 9600.
        s.baudRate = predkoscPortu(ordinal) > 0 ? predkoscPortu(ordinal) : 9600;
        s.dataBits = 8;
        s.parity = bus::Parity::None;
        s.stopBits = bus::StopBits::Two;
        port_.setSettings(s);
    } else if (port_.isOpen()) {
        // Same port, same speed and already open: nothing to do. If it is closed, the stored name
        // and settings serve for the opening below.
        return bus::ResultOk;
    }
    if (!port_.open())
        return bus::ResultPortError;
    setReadTimeoutConstant(readConstantMs_);
    return bus::ResultOk;
}

int SetupBusMaster::Transakcja(const QByteArray& request, QByteArray& reply, int expected, int& received,
                               const TParamTrans& param, bool noReply)
{
    bus::TransactionOptions o;
    o.workEnding = koniecPracy_;
    o.settleMs = kSettleMs;
    // Captures `param` by reference, which holds because the transaction ends before this method
    // returns.
    o.openLine = [&] { return ensurePort(param); };
    o.lineCheck = bus::LineCheck::Purge;
    o.wholeFrame = wholeFrame_;
    o.byteSettleMs = ileSleep_;
    o.byteAttempts = kByteAttempts;
    // `param.port` counts from zero, the flags go by COM number: port 0 asks for COM1.
    o.leadingZero = ujemneOfesty(param.port + 1);
    o.trace = &trace_;
    o.framesSent = &IloscWszystkichRamek;
    o.framesLost = &iloscUtraconych;
    return bus::runTransaction(port_, timing_, o, request, reply, expected, received, noReply);
}

void SetupBusMaster::ZapiszRamki(const QByteArray& request, const QByteArray& reply, int result)
{
    trace_.writeFrames(request, reply, result);
}

}  // namespace setuplink
