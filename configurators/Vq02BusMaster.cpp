/*
 * Runs the converter's commands over one serial port and reports each outcome as a result code. A
 * command builds its request frame, passes it through exchange or echoed to Transakcja, and
 * decodes the reply only when the code is good. Transakcja opens or reopens the line through
 * openLine as the descriptor asks, so the port stays open between commands and is reused while
 * name and rate match. Commands made of several frames stop at the first one that fails.
 */
#include "configurators/Vq02BusMaster.h"

#include <exception>

#include "common/bus/BusTransaction.h"
#include "common/bus/Frame.h"
#include "configurators/PortBaudCodes.h"
#include "configurators/Vq02Prompts.h"
#include "configurators/VqFrames.h"

namespace vq02 {

namespace {
// Keeps the low byte: 255 stays 255, while 256 wraps to 0.
std::uint8_t toAddress(int address)
{
    return static_cast<std::uint8_t>(address & 0xFF);
}
}  // namespace

Vq02BusMaster::Vq02BusMaster(bus::Port& port, Vq02Prompts& prompts)
    : port_(port)
    , prompts_(prompts)
{
    // With these values a read of 16 bytes may wait 16 * 1 + 99 = 115 ms in total.
    bus::ReadTimeouts timeouts;
    timeouts.intervalMs = -1;
    timeouts.multiplierMs = 1;
    timeouts.constantMs = 99;
    port_.setReadTimeouts(timeouts);
    // Refused by devices without RS-485 direction control (a pseudo-terminal): harmless.
    port_.setRtsControl(bus::RtsControl::Toggle);
}

void Vq02BusMaster::setReadTotalTimeoutConstant(int milliseconds)
{
    // Starts from the port's current time-outs so that the interval and the per-byte part survive;
    // only the constant changes.
    bus::ReadTimeouts timeouts = port_.readTimeouts();
    timeouts.constantMs = milliseconds;
    port_.setReadTimeouts(timeouts);
}

int Vq02BusMaster::openLine(const TParamTrans& trans)
{
    const QString name = QStringLiteral("COM%1").arg(trans.port);
    bus::LineSettings line;
    line.baudRate = portBaudRate(trans.predkosc);
    line.dataBits = 8;
    line.parity = bus::Parity::None;
    line.stopBits = bus::StopBits::Two;
    // The name and rate are applied only while the port is closed, so a change of either closes it
    // first and the block below reopens it. With both unchanged an open port is left alone.
    if (port_.name() != name || port_.settings().baudRate != line.baudRate) {
        if (port_.isOpen())
            port_.close();
        port_.setName(name);
    }
    if (!port_.isOpen()) {
        port_.setSettings(line);
        // The caller reports the failure with its cause (one box per failure).
        if (!port_.open())
            return bus::ResultPortError;
        port_.setRtsControl(bus::RtsControl::Toggle);
    }
    return bus::ResultOk;
}

int Vq02BusMaster::Transakcja(const QByteArray& request, QByteArray& reply, int expectedLength, int& received,
                              const TParamTrans& trans, bool noReply)
{
    bus::TransactionOptions o;
    o.workEnding = KoniecPracy;
    // The line is opened from within the transaction. Capturing by reference is enough because the
    // options, and this function with them, live only for this call.
    o.openLine = [&] { return openLine(trans); };
    // No parity before each send (pseudo-terminals force it anyway); the purge's
    // result is not looked at.
    o.lineCheck = bus::LineCheck::None;
    o.emptyRequestInvalid = true;
    try {
        return bus::runTransaction(port_, platform::Timing::real(), o, request, reply, expectedLength, received,
                                   noReply);
    } catch (const std::exception&) {
        // An exception from the port layer becomes an ordinary result code, so callers have just
        // the code to check.
        return bus::ResultPortError;
    }
}

int Vq02BusMaster::exchange(const QByteArray& request, QByteArray& reply, int expectedLength, const TParamTrans& trans)
{
    // The byte count is dropped here, since a short or absent reply already shows in the result
    // code.
    int received = 0;
    return Transakcja(request, reply, expectedLength, received, trans, false);
}

int Vq02BusMaster::echoed(const QByteArray& request, const TParamTrans& trans)
{
    QByteArray reply;
    const int result = exchange(request, reply, static_cast<int>(request.size()), trans);
    if (result != bus::ResultOk)
        return result;
    // The reply has the right length by now, so this compares the content. A mismatch shares code
    // 2 with an incomplete write, which is why withFailureCause words that code as a bad answer.
    return reply == request ? bus::ResultOk : bus::ResultShortWrite;
}

int Vq02BusMaster::readTypeText(const QByteArray& request, QString& type, const TParamTrans& trans)
{
    // Cleared before the exchange, so a failed read leaves an empty text and not the previous
    // device's type.
    type.clear();
    QByteArray reply;
    const int result = exchange(request, reply, kTypeReplyLength, trans);
    if (result == bus::ResultOk)
        type = typeTextOfReply(reply);
    return result;
}

int Vq02BusMaster::CzytajTypSterownika(QString& type, int address, const TParamTrans& trans)
{
    return readTypeText(identificationRequest(toAddress(address)), type, trans);
}

int Vq02BusMaster::CzytajVq_TypSterownika(QString& type, int address, const TParamTrans& trans)
{
    return readTypeText(controllerTypeRequest(toAddress(address)), type, trans);
}

int Vq02BusMaster::CzytajVQ_info(TVQ_info& info, int address, const TParamTrans& trans)
{
    // Reset first, so a failed read leaves default values in the caller's record.
    info = TVQ_info{};
    QByteArray reply;
    const int result = exchange(infoRequest(toAddress(address)), reply, kInfoReplyLength, trans);
    // A checked reply holds exactly the head, the 17 data bytes and the CRC.
    if (result == bus::ResultOk)
        unpackInfo(reply.mid(kReplyDataOffset, TVQ_info::kWireSize), info);
    return result;
}

int Vq02BusMaster::ZapisVQ_settings(const TVQ_settings& settings, int address, const TParamTrans& trans)
{
    QByteArray reply;
    return exchange(settingsRequest(toAddress(address), packSettings(settings)), reply, kSettingsReplyLength, trans);
}

int Vq02BusMaster::ZapisVQ_logs(const TVQ_logSetting& settings, int address, const TParamTrans& trans)
{
    const std::uint8_t to = toAddress(address);
    // The log periods go first; deleting the logs and clearing the process counter follow only if
    // asked for and if every frame before them succeeded. The first failure is returned, and by
    // then the earlier frames have already been accepted by the device.
    int result = echoed(logPeriodsRequest(to, packLogPeriods(settings)), trans);
    QByteArray reply;
    if (result == bus::ResultOk && settings.deletelogs)
        result = exchange(deleteLogsRequest(to), reply, kDeleteLogsReplyLength, trans);
    if (result == bus::ResultOk && settings.clsProcessCnt)
        result = exchange(clearProcessCounterRequest(to), reply, kClearCounterReplyLength, trans);
    return result;
}

// Both the initialisation and the restart need a prepare frame first. The second frame is sent
// only once the device has repeated the first exactly; otherwise the first frame's code is
// returned and nothing more goes out.
int Vq02BusMaster::twoStepRestart(const QByteArray& second, int address, const TParamTrans& trans)
{
    const int result = echoed(prepareRestartRequest(toAddress(address)), trans);
    if (result != bus::ResultOk)
        return result;
    return echoed(second, trans);
}

int Vq02BusMaster::ZapisVQ_init(int address, const TParamTrans& trans)
{
    return twoStepRestart(initRequest(toAddress(address)), address, trans);
}

int Vq02BusMaster::ZapisVQ_restart(int address, const TParamTrans& trans)
{
    return twoStepRestart(restartRequest(toAddress(address)), address, trans);
}

int Vq02BusMaster::czytajVq_DataProcessTest(std::uint8_t& result, int address, const TParamTrans& trans)
{
    // 255 stands for "no result" until a good reply replaces it with its first data byte, so check
    // the returned code before using the value.
    result = 255;
    QByteArray reply;
    const int code = exchange(dataProcessTestRequest(toAddress(address)), reply, kDataProcessTestReplyLength, trans);
    if (code == bus::ResultOk)
        result = static_cast<std::uint8_t>(reply.at(kReplyDataOffset));
    return code;
}

int Vq02BusMaster::czytajVQ_vyxTest(TVQ_vyxTest& record, int address, const TParamTrans& trans)
{
    // Unlike czytajVQ_info this does not clear the record first: when the exchange fails, the
    // caller's earlier values stay as they were.
    QByteArray reply;
    const int code = exchange(currentValuesRequest(toAddress(address)), reply, kVyxTestReplyLength, trans);
    if (code != bus::ResultOk)
        return code;
    const VyxTestDecoding decoding = unpackVyxTest(reply.mid(kReplyDataOffset, TVQ_vyxTest::kWireSize), record);
    // The exchange can succeed and the clock in its data still be invalid. The user is told here,
    // and the decoding's code, not the transaction's 0, goes back to the caller.
    if (decoding.result == ResultInvalidClock)
        prompts_.informationBox(decoding.invalidClockText);
    return decoding.result;
}

}  // namespace vq02
