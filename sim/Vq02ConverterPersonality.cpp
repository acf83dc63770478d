#include "sim/Vq02ConverterPersonality.h"

#include <QJsonObject>

#include "common/bus/Frame.h"

namespace sim {

namespace {

constexpr int kTypeReplyLength = 132;
constexpr int kTypeOffset = 65;
constexpr int kTypeWidth = 13;
constexpr int kCurrentValuesData = 57;

void putWord(QByteArray& data, int offset, std::uint16_t value)
{
    data[offset] = static_cast<char>(value >> 8);
    data[offset + 1] = static_cast<char>(value & 0xFF);
}

}  // namespace

QByteArray Vq02ConverterPersonality::typeReply(const Request& request, const QByteArray& type) const
{
    // Frame bytes 65..77 are data bytes 60..72; the text is padded with blanks.
    QByteArray data(kTypeReplyLength - bus::kFrameOverhead, '\0');
    const QByteArray padded = type.leftJustified(kTypeWidth, ' ', true);
    data.replace(kTypeOffset - bus::kHeadSize, kTypeWidth, padded);
    return bus::buildFrame(request.address, 'F', request.subCommand, data);
}

QByteArray Vq02ConverterPersonality::infoReply(const Request& request) const
{
    QByteArray data(17, '\0');
    putWord(data, 0, samplingMs);
    putWord(data, 2, loggingMin);
    putWord(data, 4, processCounter);
    putWord(data, 6, readPage);
    putWord(data, 8, writePage);
    data[10] = static_cast<char>(pcAddress);
    data[11] = static_cast<char>(controllerAddress);
    putWord(data, 12, compiler);
    putWord(data, 14, build);
    data[16] = static_cast<char>(soft);
    return bus::buildFrame(request.address, 'D', 0x64, data);
}

QByteArray Vq02ConverterPersonality::currentValuesReply(const Request& request) const
{
    QByteArray data(kCurrentValuesData, '\0');
    const QDate date = clock.date();
    const QTime time = clock.time();
    data[0] = static_cast<char>(date.year() - 2000);
    data[1] = static_cast<char>(invalidClock ? 13 : date.month());
    data[2] = static_cast<char>(date.day());
    data[3] = static_cast<char>(time.hour());
    data[4] = static_cast<char>(time.minute());
    data[5] = static_cast<char>(time.second());
    putWord(data, 6, static_cast<std::uint16_t>(chamberTenths));
    putWord(data, 8, static_cast<std::uint16_t>(coreTenths));
    data[10] = static_cast<char>(humidity);
    data[11] = static_cast<char>(fahrenheit);
    putWord(data, 12, writePage);
    putWord(data, 14, readPage);
    data[16] = static_cast<char>(loggingMin);
    data[20] = static_cast<char>(program);
    data[21] = static_cast<char>(cycle);
    data[22] = static_cast<char>(step);
    for (int i = 0; i < 4; ++i)  // relays: least significant byte first
        data[34 + i] = static_cast<char>((relays >> (8 * i)) & 0xFF);
    return bus::buildFrame(request.address, 'F', 0x00, data);
}

QByteArray Vq02ConverterPersonality::reply(const Request& request)
{
    const QByteArray& frame = request.frame;
    const int length = bus::lengthField(frame);
    const bool wasPrepared = prepared_;
    prepared_ = false;

    switch (request.letter) {
    case 'F':
        if (request.subCommand == 0x00 && length == 0)
            return typeReply(request, QByteArrayLiteral("kon-vq-"));
        if (request.subCommand == 0x28)
            return controllerType.isEmpty() ? QByteArray() : typeReply(request, controllerType);
        if (request.subCommand == 0x00)
            return currentValuesReply(request);
        return {};
    case 'D':
        switch (request.subCommand) {
        case 0x64:
            return infoReply(request);
        case 0x0C:
            if (request.data.size() != 6)
                return {};
            lineSettings = request.data;
            return bus::buildFrame(request.address, 'D', 0x0C, request.data);
        case 0x04:
            if (request.data.size() != 4)
                return {};
            samplingMs = static_cast<std::uint16_t>((std::uint8_t(request.data[0]) << 8) | std::uint8_t(request.data[1]));
            loggingMin = static_cast<std::uint16_t>((std::uint8_t(request.data[2]) << 8) | std::uint8_t(request.data[3]));
            return frame;
        case 0x00:
            ++recordingsDeleted;
            readPage = 0;
            writePage = 0;
            return bus::buildFrame(request.address, 'D', 0x00);
        case 0x05:
            processCounter = 0;
            return bus::buildFrame(request.address, 'D', 0x05, QByteArray(2, '\0'));
        case 0x0A:
            return bus::buildFrame(request.address, 'D', 0x0A, QByteArray(1, static_cast<char>(dataTest)));
        default:
            return {};
        }
    case 'K':
        if (request.subCommand != 0x00)
            return {};
        prepared_ = true;
        return frame;
    case 'L':
        if (!wasPrepared || request.subCommand > 0x01)
            return {};
        if (request.subCommand == 0x01) {
            ++initialisations;
            samplingMs = 5000;
            loggingMin = 1;
            lineSettings.clear();
        } else {
            ++restarts;
        }
        return frame;
    default:
        return {};
    }
}

void Vq02ConverterPersonality::configure(const QJsonObject& state)
{
    controllerType = state.value("controllerType").toString(QString::fromLatin1(controllerType)).toLatin1();
    samplingMs = static_cast<std::uint16_t>(state.value("samplingMs").toInt(samplingMs));
    loggingMin = static_cast<std::uint16_t>(state.value("loggingMin").toInt(loggingMin));
    processCounter = static_cast<std::uint16_t>(state.value("processCounter").toInt(processCounter));
    readPage = static_cast<std::uint16_t>(state.value("readPage").toInt(readPage));
    writePage = static_cast<std::uint16_t>(state.value("writePage").toInt(writePage));
    soft = static_cast<std::uint8_t>(state.value("soft").toInt(soft));
    build = static_cast<std::uint16_t>(state.value("build").toInt(build));
    compiler = static_cast<std::uint16_t>(state.value("compiler").toInt(compiler));
    chamberTenths = static_cast<std::int16_t>(state.value("chamber").toInt(chamberTenths));
    coreTenths = static_cast<std::int16_t>(state.value("core").toInt(coreTenths));
    humidity = static_cast<std::uint8_t>(state.value("humidity").toInt(humidity));
    invalidClock = state.value("invalidClock").toBool(invalidClock);
}

}  // namespace sim
