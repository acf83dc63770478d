#include "configurators/Vq02BusMaster.h"

#include <exception>

#include "common/bus/Crc16.h"
#include "configurators/PortBaudCodes.h"
#include "configurators/SerialLink.h"
#include "configurators/Vq02Prompts.h"
#include "configurators/VqFrames.h"

namespace vq02 {

namespace {
std::uint8_t toAddress(int address) { return static_cast<std::uint8_t>(address & 0xFF); }
}

TFkomunikacja::TFkomunikacja(SerialLink& port, Vq02Prompts& prompts) : port_(port), prompts_(prompts) {}

void TFkomunikacja::setReadTotalTimeoutConstant(int milliseconds)
{
    port_.setReadTotalTimeoutConstant(milliseconds);
}

int TFkomunikacja::Transakcja(const QByteArray& request, QByteArray& reply, int expectedLength, int& received,
                              const TParamTrans& trans, bool noReply)
{
    reply.clear();
    received = 0;
    if (KoniecPracy)
        return -200000;
    if (!noReply && expectedLength < 4)
        return ResultInvalidRequest;
    try {
        const QString name = QStringLiteral("COM%1").arg(trans.port);
        const int baud = portBaudRate(trans.predkosc);
        if (!port_.isOpen() || port_.portName() != name || port_.baudRate() != baud) {
            if (port_.isOpen())
                port_.close();
            if (!port_.open(name, baud)) {
                prompts_.errorBox(QStringLiteral("Nie mogę otworzyć portu") + QStringLiteral(": ") + name);
                return ResultPortFailure;
            }
        }
        port_.prepareForSend();
        if (port_.write(request) != request.size())
            return ResultNotAllWritten;
        if (noReply)
            return ResultOk;
        reply = port_.read(expectedLength);
        received = static_cast<int>(reply.size());
        if (received == 0)
            return ResultNoReply;
        if (received < expectedLength)
            return ResultShortReply;
        if (!bus::crcMatches(reply))
            return ResultCrcMismatch;
        if (request.isEmpty() || reply.at(0) != request.at(0))
            return ResultAddressMismatch;
        return ResultOk;
    } catch (const std::exception&) {
        return ResultPortFailure;
    }
}

int TFkomunikacja::exchange(const QByteArray& request, QByteArray& reply, int expectedLength, const TParamTrans& trans)
{
    int received = 0;
    return Transakcja(request, reply, expectedLength, received, trans, false);
}

int TFkomunikacja::echoed(const QByteArray& request, const TParamTrans& trans)
{
    QByteArray reply;
    const int result = exchange(request, reply, static_cast<int>(request.size()), trans);
    if (result != ResultOk)
        return result;
    return reply == request ? ResultOk : ResultNotAllWritten;
}

int TFkomunikacja::readTypeText(const QByteArray& request, QString& type, const TParamTrans& trans)
{
    type.clear();
    QByteArray reply;
    const int result = exchange(request, reply, kTypeReplyLength, trans);
    if (result == ResultOk)
        type = typeTextOfReply(reply);
    return result;
}

int TFkomunikacja::CzytajTypSterownika(QString& type, int address, const TParamTrans& trans)
{
    return readTypeText(identificationRequest(toAddress(address)), type, trans);
}

int TFkomunikacja::CzytajVq_TypSterownika(QString& type, int address, const TParamTrans& trans)
{
    return readTypeText(controllerTypeRequest(toAddress(address)), type, trans);
}

int TFkomunikacja::CzytajVQ_info(TVQ_info& info, int address, const TParamTrans& trans)
{
    info = TVQ_info{};
    QByteArray reply;
    const int result = exchange(infoRequest(toAddress(address)), reply, kInfoReplyLength, trans);
    if (result != ResultOk)
        return result;
    const QByteArray tail = reply.mid(kReplyDataOffset);
    if (tail.size() != TVQ_info::kWireSize + 2)
        return ResultShortReply;
    unpackInfo(tail.left(TVQ_info::kWireSize), info);
    return ResultOk;
}

int TFkomunikacja::ZapisVQ_settings(const TVQ_settings& settings, int address, const TParamTrans& trans)
{
    QByteArray reply;
    return exchange(settingsRequest(toAddress(address), packSettings(settings)), reply, kSettingsReplyLength, trans);
}

int TFkomunikacja::ZapisVQ_logs(const TVQ_logSetting& settings, int address, const TParamTrans& trans)
{
    const std::uint8_t to = toAddress(address);
    int result = echoed(logPeriodsRequest(to, packLogPeriods(settings)), trans);
    QByteArray reply;
    if (result == ResultOk && settings.deletelogs)
        result = exchange(deleteLogsRequest(to), reply, kDeleteLogsReplyLength, trans);
    if (result == ResultOk && settings.clsProcessCnt)
        result = exchange(clearProcessCounterRequest(to), reply, kClearCounterReplyLength, trans);
    return result;
}

int TFkomunikacja::twoStepRestart(const QByteArray& second, int address, const TParamTrans& trans)
{
    const int result = echoed(prepareRestartRequest(toAddress(address)), trans);
    if (result != ResultOk)
        return result;
    return echoed(second, trans);
}

int TFkomunikacja::ZapisVQ_init(int address, const TParamTrans& trans)
{
    return twoStepRestart(initRequest(toAddress(address)), address, trans);
}

int TFkomunikacja::ZapisVQ_restart(int address, const TParamTrans& trans)
{
    return twoStepRestart(restartRequest(toAddress(address)), address, trans);
}

int TFkomunikacja::czytajVq_DataProcessTest(std::uint8_t& result, int address, const TParamTrans& trans)
{
    result = 255;
    QByteArray reply;
    const int code = exchange(dataProcessTestRequest(toAddress(address)), reply, kDataProcessTestReplyLength, trans);
    if (code == ResultOk)
        result = static_cast<std::uint8_t>(reply.at(kReplyDataOffset));
    return code;
}

int TFkomunikacja::czytajVQ_vyxTest(TVQ_vyxTest& record, int address, const TParamTrans& trans)
{
    QByteArray reply;
    const int code = exchange(currentValuesRequest(toAddress(address)), reply, kVyxTestReplyLength, trans);
    if (code != ResultOk)
        return code;
    const VyxTestDecoding decoding = unpackVyxTest(reply.mid(kReplyDataOffset, TVQ_vyxTest::kWireSize), record);
    if (decoding.result == ResultInvalidClock)
        prompts_.informationBox(decoding.invalidClockText);
    return decoding.result;
}

}  // namespace vq02
