#include "setup/link/bus/SetupBusMaster.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include "common/bus/Crc16.h"
#include "setup/link/bus/PortOrdinals.h"

namespace setuplink {

namespace {
constexpr int kMaxByteRetries = 1000;
}

SetupBusMaster::SetupBusMaster(PortLine& line, LinkTiming& timing) : line_(line), timing_(timing)
{
}

void SetupBusMaster::setReadTimeoutConstant(int ms)
{
    readConstantMs_ = ms;
    line_.setReadTimeouts(kReadMultiplierMs, readConstantMs_);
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
    trace_ = on;
    traceFolder_ = folder;
}

void SetupBusMaster::closePort()
{
    if (line_.isOpen())
        line_.close();
}

bool SetupBusMaster::ensurePort(const TParamTrans& param)
{
    const QString name = QStringLiteral("COM%1").arg(param.port + 1);
    const int ordinal = param.predkosc + 1;
    if (name != portName_ || ordinal != baudOrdinal_) {
        if (line_.isOpen())
            line_.close();
        portName_ = name;
        baudOrdinal_ = ordinal;
    } else if (line_.isOpen()) {
        return true;
    }
    if (!line_.open(portName_, baudOfOrdinal(baudOrdinal_), kStopBits))
        return false;
    line_.setReadTimeouts(kReadMultiplierMs, readConstantMs_);
    return true;
}

qint64 SetupBusMaster::sendBytewise(const QByteArray& request)
{
    timing_.sleepMs(ileSleep_);
    line_.setRts(true);
    qint64 written = 0;
    for (char byte : request) {
        int failures = 0;
        while (line_.write(QByteArray(1, byte)) != 1) {
            if (++failures > kMaxByteRetries)
                break;
        }
        if (failures > kMaxByteRetries)
            break;
        ++written;
    }
    timing_.waitExactMs(ileSleep_);
    line_.setRts(false);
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
        return kInvalidRequest;
    if (!ensurePort(param))
        return kPortError;

    ++IloscWszystkichRamek;
    ++iloscUtraconych;
    int result = kOk;
    reply.clear();
    if (!line_.purge()) {
        result = kPortError;
    } else {
        qint64 written = 0;
        if (wholeFrame_) {
            written = line_.write(request);
            if (written < 0)
                written = 0;
        } else {
            written = sendBytewise(request);
        }
        if (written != request.size())
            return kShortWrite;
        if (noReply)
            return kOk;

        if (ujemneOfesty(param.port + 1)) {
            reply = line_.read(expected + 1);
            if (reply.size() == expected + 1 && reply.at(0) == '\0')
                reply.remove(0, 1);
        } else {
            reply = line_.read(expected);
        }
        received = int(reply.size());
        if (received != expected) {
            result = received == 0 ? kNoReply : kShortReply;
        } else {
            const std::uint16_t crc = bus::CRC16(reply, expected - 2);
            if (quint8(reply.at(expected - 2)) != (crc & 0xFF) || quint8(reply.at(expected - 1)) != (crc >> 8))
                result = kBadCrc;
            else if (reply.at(0) != request.at(0))
                result = kOtherAddress;
        }
    }
    if (result == kOk)
        --iloscUtraconych;
    ZapiszRamki(request, reply, result);
    return result;
}

QString traceHex(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() * 3);
    for (char b : bytes)
        text += QStringLiteral("%1 ").arg(quint8(b), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

void SetupBusMaster::ZapiszRamki(const QByteArray& request, const QByteArray& reply, int result)
{
    if (!trace_)
        return;
    QFile file(QDir(traceFolder_).filePath(QStringLiteral("trans.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                          locale.toString(now.time(), QLocale::LongFormat);
    QString text;
    text += QStringLiteral(" \r\n") + stamp + QStringLiteral("\r\n \r\n");
    text += QStringLiteral("  M: ") + traceHex(request) + QStringLiteral("   [%1]\r\n").arg(request.size());
    text += QStringLiteral("  S: ") + traceHex(reply) + QStringLiteral("   [%1] %2\r\n").arg(reply.size()).arg(result);
    file.write(text.toLocal8Bit());
    file.close();
}

}  // namespace setuplink
