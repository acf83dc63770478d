#include "setup/link/bus/SetupBusMaster.h"

#include <QDir>

#include "common/bus/Frame.h"
#include "common/platform/ProgramFolder.h"
#include "common/bus/BaudRates.h"

namespace setuplink {

namespace {
constexpr int kMaxByteRetries = 1000;
}

SetupBusMaster::SetupBusMaster(bus::Port& port, LinkTiming& timing) : port_(port), timing_(timing)
{
    trace_.setUpperCaseHex(true);
    port_.setRtsControl(bus::RtsControl::Toggle);
}

void SetupBusMaster::setWholeFrame(bool on)
{
    wholeFrame_ = on;
    port_.setRtsControl(on ? bus::RtsControl::Toggle : bus::RtsControl::Disable);
}

void SetupBusMaster::setReadTimeoutConstant(int ms)
{
    readConstantMs_ = ms;
    bus::ReadTimeouts t = port_.readTimeouts();
    t.multiplierMs = kReadMultiplierMs;
    t.constantMs = readConstantMs_;
    port_.setReadTimeouts(t);
}

void SetupBusMaster::setUjemneOfesty(int comNumber, bool on)
{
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

bool SetupBusMaster::ensurePort(const TParamTrans& param)
{
    const QString name = QStringLiteral("COM%1").arg(param.port + 1);
    const int ordinal = param.predkosc + 1;
    if (name != port_.name() || ordinal != baudOrdinal_) {
        if (port_.isOpen())
            port_.close();
        port_.setName(name);
        baudOrdinal_ = ordinal;
        bus::LineSettings s;
        s.baudRate = predkoscPortu(ordinal) > 0 ? predkoscPortu(ordinal) : 9600;
        s.dataBits = 8;
        s.parity = bus::Parity::None;
        s.stopBits = bus::StopBits::Two;
        port_.setSettings(s);
    } else if (port_.isOpen()) {
        return true;
    }
    if (!port_.open())
        return false;
    setReadTimeoutConstant(readConstantMs_);
    return true;
}

qint64 SetupBusMaster::sendBytewise(const QByteArray& request)
{
    timing_.sleepMs(ileSleep_);
    port_.setRts(true);
    qint64 written = 0;
    for (char byte : request) {
        int failures = 0;
        while (!port_.writeChar(byte)) {
            if (++failures > kMaxByteRetries)
                break;
        }
        if (failures > kMaxByteRetries)
            break;
        ++written;
    }
    timing_.waitExactMs(ileSleep_);
    port_.setRts(false);
    return written;
}

int SetupBusMaster::Transakcja(const QByteArray& request, QByteArray& reply, int expected, int& received,
                               const TParamTrans& param, bool noReply)
{
    received = 0;
    if (koniecPracy_)
        return kWorkEnding;
    timing_.sleepMs(10);
    if (!noReply && expected < 4)
        return bus::ResultInvalidRequest;
    if (!ensurePort(param))
        return bus::ResultPortError;

    ++IloscWszystkichRamek;
    ++iloscUtraconych;
    int result = bus::ResultOk;
    reply.clear();
    bus::LineSettings s = port_.settings();
    if (s.parity != bus::Parity::None) {
        s.parity = bus::Parity::None;
        port_.setSettings(s);
    }
    if (!port_.purge()) {
        result = bus::ResultPortError;
    } else {
        qint64 written = wholeFrame_ ? qMax(0, port_.write(request)) : sendBytewise(request);
        if (written != request.size())
            return bus::ResultShortWrite;
        if (noReply)
            return bus::ResultOk;

        if (ujemneOfesty(param.port + 1)) {
            reply = port_.read(expected + 1);
            if (reply.size() == expected + 1 && reply.at(0) == '\0')
                reply.remove(0, 1);
        } else {
            reply = port_.read(expected);
        }
        received = int(reply.size());
        result = bus::checkReply(reply, expected, std::uint8_t(request.at(0)));
    }
    if (result == bus::ResultOk)
        --iloscUtraconych;
    ZapiszRamki(request, reply, result);
    return result;
}

void SetupBusMaster::ZapiszRamki(const QByteArray& request, const QByteArray& reply, int result)
{
    trace_.writeFrames(request, reply, result);
}

}  // namespace setuplink
