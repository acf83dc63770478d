/*
 * Plays a logging converter in front of a controller: requests are answered from its own fields or
 * passed to the device behind it. reply() makes that choice, trying the Belora command set first,
 * and the builder methods fill a zeroed data block that bus::buildFrame() wraps. An empty byte
 * array stands for no answer. The public fields are the simulated state, which configure() and the
 * write commands change and the builders read. Order matters twice: 'L' needs a 'K' directly
 * before it, and a written address waits in newAddress_ until takeNewAddress() fetches it.
 */
#include "sim/Vq02ConverterPersonality.h"

#include <utility>

#include <QJsonObject>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"

namespace sim {

namespace {

// The reply length and type offset count from the start of the frame, whereas kCurrentValuesData
// counts data bytes without head and CRC.
constexpr int kTypeReplyLength = 132;
constexpr int kTypeOffset = 65;
constexpr int kTypeWidth = 13;
constexpr int kCurrentValuesData = 57;

// Writes the high byte first into two bytes that must already exist, so callers size the data
// beforehand; 5000 becomes 0x13 0x88.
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
    // The last argument cuts longer texts, so exactly 13 bytes are replaced and the frame keeps
    // its 132; "kon-vq-" gets six blanks.
    const QByteArray padded = type.leftJustified(kTypeWidth, ' ', true);
    data.replace(kTypeOffset - bus::kHeadSize, kTypeWidth, padded);
    return bus::buildFrame(request.address, 'F', request.subCommand, data);
}

QByteArray Vq02ConverterPersonality::identificationReply(const Request& request) const
{
    // The length field counts as a MODBUS 'F' answer does: the bytes after the head plus
    // one, that is the frame's length - 4.
    QByteArray f = typeReply(request, QByteArrayLiteral("kon-vq-"));
    // The CRC from typeReply() covers the old length field, so it is taken off before bytes 3 and
    // 4 change to 128 and a new one is added.
    f.chop(2);
    bus::putU16Be(f, 3, static_cast<quint16>(kTypeReplyLength - 4));
    bus::appendCrc(f);
    return f;
}

// Builds an identification request by hand and gives it straight to the device behind, which
// handles it like a request from the line, with whatever that changes there.
QByteArray Vq02ConverterPersonality::typeBehind(std::uint8_t address) const
{
    if (!behind_)
        return {};
    Request r;
    r.address = address;
    r.letter = 'F';
    // The explicit 5 keeps the zero bytes, where a plain C string would end after 'F'; the frame
    // has six bytes before its CRC.
    r.frame = QByteArray(1, static_cast<char>(address)) + QByteArray("F\0\0\0\0", 5);
    bus::appendCrc(r.frame);
    const QByteArray answer = behind_->reply(r);
    // The type field must be complete with two more bytes after it, so an answer under 80 bytes
    // counts as no type.
    if (answer.size() < kTypeOffset + kTypeWidth + 2)
        return {};
    QByteArray type = answer.mid(kTypeOffset, kTypeWidth);
    // Strips the padding: "qvex700XXX" with three blanks comes back as ten characters, and a field
    // of blanks or zero bytes as empty, which reply() treats as no type.
    while (!type.isEmpty() && (type.back() == ' ' || type.back() == '\0'))
        type.chop(1);
    return type;
}

// Shares the offsets of currentValuesReply() for clock, chamber, humidity, pages and program, and
// adds the set values and the state byte. Core temperature, fahrenheit and logging period stay
// zero here.
QByteArray Vq02ConverterPersonality::vq026Reply(const Request& request) const
{
    // Frame byte n is data byte n - 5.
    QByteArray data(kCurrentValuesData, '\0');
    const QDate date = clock.date();
    const QTime time = clock.time();
    data[0] = static_cast<char>(date.year() - 2000);
    data[1] = static_cast<char>(invalidClock ? 13 : date.month());
    data[2] = static_cast<char>(date.day());
    data[3] = static_cast<char>(time.hour());
    data[4] = static_cast<char>(time.minute());
    data[5] = static_cast<char>(time.second());
    // Negative tenths go out in two's complement: -50 is sent as 0xFF 0xCE.
    putWord(data, 6, static_cast<std::uint16_t>(chamberTenths));
    data[10] = static_cast<char>(humidity);
    putWord(data, 12, writePage);
    putWord(data, 14, readPage);
    data[17] = static_cast<char>(state);
    data[20] = static_cast<char>(program);
    data[21] = static_cast<char>(cycle);
    data[22] = static_cast<char>(step);
    data[23] = static_cast<char>(setHours);
    data[24] = static_cast<char>(setMinutes);
    putWord(data, 25, static_cast<std::uint16_t>(setChamberTenths));
    data[29] = static_cast<char>(setHumidity);
    // Carries the lowest eight relays, whereas currentValuesReply() has the highest eight at this
    // offset.
    data[37] = static_cast<char>(relays & 0xFF);
    data[55] = 1;
    data[56] = 0;
    return bus::buildFrame(request.address, 'F', 0x00, data);
}

QByteArray Vq02ConverterPersonality::infoReply(const Request& request) const
{
    QByteArray data(17, '\0');
    putWord(data, 0, samplingMs);
    putWord(data, 2, loggingMin);
    putWord(data, 4, processCounter);
    putWord(data, 6, readPage);
    putWord(data, 8, writePage);
    data[10] = static_cast<char>(request.address);
    data[11] = static_cast<char>(controllerAddress);
    putWord(data, 12, compiler);
    putWord(data, 14, build);
    data[16] = static_cast<char>(soft);
    return bus::buildFrame(request.address, 'D', 0x64, data);
}

QByteArray Vq02ConverterPersonality::beloraInfoReply(const Request& request) const
{
    // Frame offset n is data offset n - 5; data 4..7 (frame 9..12) are left zero.
    QByteArray data(70, '\0');
    // Texts are cut or filled with zero bytes to their field width, because a replacement of
    // another length would shift all later fields; "C51" gets one zero byte.
    data.replace(0, 4, compilerText.leftJustified(4, '\0', true));
    data.replace(8, 19, buildText.leftJustified(19, '\0', true));
    putWord(data, 27, samplingMs);
    putWord(data, 29, loggingMin);
    putWord(data, 31, processCounter);
    putWord(data, 33, readPage);   // the page the PC reads next
    putWord(data, 35, writePage);  // the page the Belora data go to
    data[37] = static_cast<char>(request.address);
    data.replace(38, 32, beloraAddressText.leftJustified(32, '\0', true));
    return bus::buildFrame(request.address, 'D', 0x64, data);
}

// Handles the 'D' commands that differ for this converter or exist only here; the others, such as
// 0x04, take the common path in reply().
QByteArray Vq02ConverterPersonality::beloraReply(const Request& request)
{
    switch (request.subCommand) {
    case 0x64:
        return beloraInfoReply(request);
    case 0x0C:
        return settingsReply(request, 5);
    case 0x0B: {
        // The first byte must equal the number of characters after it: a 12-character query needs
        // 13 data bytes starting with 12. A lone zero byte is accepted and empties queryFrame,
        // while missing data give -1 and no answer.
        const int length = request.data.isEmpty() ? -1 : std::uint8_t(request.data.at(0));
        if (length < 0 || length > 32 || length != request.data.size() - 1)
            return {};
        queryFrame = request.data.mid(1);
        return bus::buildFrame(request.address, 'D', 0x0B);
    }
    case 0x32:
        // Comparing with the stored table means that a write cannot change its size.
        if (request.data.size() != patternTable.size())
            return {};
        patternTable = request.data;
        ++patternWrites;
        return bus::buildFrame(request.address, 'D', 0x32);
    case 0x28:
        return bus::buildFrame(request.address, 'D', 0x28, patternTable);
    default:
        return {};
    }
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
    // With relays 0x00000102, data 34 is 0x02, data 35 is 0x01 and the other two are zero.
    for (int i = 0; i < 4; ++i)  // relays: least significant byte first
        data[34 + i] = static_cast<char>((relays >> (8 * i)) & 0xFF);
    return bus::buildFrame(request.address, 'F', 0x00, data);
}

// The exact size check also makes index 2 valid. The answer still carries the address the request
// came to, and the new one is only noted.
QByteArray Vq02ConverterPersonality::settingsReply(const Request& request, int size)
{
    if (request.data.size() != size)
        return {};
    lineSettings = request.data;
    newAddress_ = static_cast<std::uint8_t>(request.data.at(2));  // AdresPC
    return bus::buildFrame(request.address, 'D', 0x0C, request.data);
}

// Hands out a written address once: the exchange leaves -1, meaning no change, until settings are
// written again. Of two writes in between, the later one counts.
int Vq02ConverterPersonality::takeNewAddress()
{
    return std::exchange(newAddress_, -1);
}

QByteArray Vq02ConverterPersonality::reply(const Request& request)
{
    const QByteArray& frame = request.frame;
    const int length = bus::lengthField(frame);
    // Every request uses up the preparation, even one passed to the device behind, so 'K', another
    // request and then 'L' gets no answer. The old value is kept for the 'L' case.
    const bool wasPrepared = prepared_;
    prepared_ = false;

    const bool identification = request.letter == 'F' && request.subCommand == 0x00 && length == 0;
    // The length field alone separates the two 'F' 0x00 requests: zero asks for the
    // identification, anything else for current values.
    const bool currentValues = request.letter == 'F' && request.subCommand == 0x00 && !identification;
    // A request matched here is not forwarded even if its case below declines it; a 'K' with a
    // sub-command other than 0x00 meets silence.
    const bool own = identification || (request.letter == 'F' && request.subCommand == 0x28)
        || (currentValues && (vq026 || !behind_)) || request.letter == 'K' || request.letter == 'L'
        || (request.letter == 'D'
            && (request.subCommand == 0x64 || request.subCommand == 0x0C || request.subCommand == 0x04
                || request.subCommand == 0x00 || request.subCommand == 0x05 || request.subCommand == 0x0A));
    const bool beloraOwn = belora && request.letter == 'D'
        && (request.subCommand == 0x64 || request.subCommand == 0x0C || request.subCommand == 0x0B
            || request.subCommand == 0x32 || request.subCommand == 0x28);
    // Has to come before the common dispatch, because 0x64 and 0x0C are in both lists with
    // different layouts.
    if (beloraOwn)
        return beloraReply(request);
    if (!own)
        return behind_ ? behind_->reply(request) : QByteArray();

    switch (request.letter) {
    case 'F': {
        if (identification)
            return identificationReply(request);
        if (request.subCommand == 0x28) {
            // A configured type text wins; the device behind is asked only when that is empty.
            const QByteArray type = controllerType.isEmpty() ? typeBehind(request.address) : controllerType;
            return type.isEmpty() ? QByteArray() : typeReply(request, type);
        }
        return vq026 ? vq026Reply(request) : currentValuesReply(request);
    }
    case 'D':
        switch (request.subCommand) {
        case 0x64:
            return infoReply(request);
        case 0x0C:
            return settingsReply(request, 6);
        case 0x04:
            if (request.data.size() != 4)
                return {};
            // Both values come high byte first: 0x13 0x88 0x00 0x01 sets 5000 and 1. Without the
            // casts, 0x88 could be a negative char and overwrite the high bits.
            samplingMs
                = static_cast<std::uint16_t>((std::uint8_t(request.data[0]) << 8) | std::uint8_t(request.data[1]));
            loggingMin
                = static_cast<std::uint16_t>((std::uint8_t(request.data[2]) << 8) | std::uint8_t(request.data[3]));
            return frame;
        case 0x00:
            // Resets the two pages but not processCounter, which has its own command, 0x05.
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
        // A refused 'L' has used up the preparation too, so the next attempt needs a new 'K'.
        if (!wasPrepared || request.subCommand > 0x01)
            return {};
        if (request.subCommand == 0x01) {
            // Restores the values a new object starts with; pages, process counter and a pending
            // newAddress_ stay as they are.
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

// Each current value serves as the default, so a key that is missing or of the wrong type leaves
// its field alone, and successive calls build on each other.
void Vq02ConverterPersonality::configure(const QJsonObject& state)
{
    // An empty text is meaningful: it makes reply() ask the device behind for the type.
    controllerType = state.value("controllerType").toString(QString::fromLatin1(controllerType)).toLatin1();
    samplingMs = static_cast<std::uint16_t>(state.value("samplingMs").toInt(samplingMs));
    loggingMin = static_cast<std::uint16_t>(state.value("loggingMin").toInt(loggingMin));
    processCounter = static_cast<std::uint16_t>(state.value("processCounter").toInt(processCounter));
    readPage = static_cast<std::uint16_t>(state.value("readPage").toInt(readPage));
    writePage = static_cast<std::uint16_t>(state.value("writePage").toInt(writePage));
    soft = static_cast<std::uint8_t>(state.value("soft").toInt(soft));
    build = static_cast<std::uint16_t>(state.value("build").toInt(build));
    compiler = static_cast<std::uint16_t>(state.value("compiler").toInt(compiler));
    // The values are whole tenths, so 215 stands for 21.5.
    chamberTenths = static_cast<std::int16_t>(state.value("chamber").toInt(chamberTenths));
    coreTenths = static_cast<std::int16_t>(state.value("core").toInt(coreTenths));
    humidity = static_cast<std::uint8_t>(state.value("humidity").toInt(humidity));
    invalidClock = state.value("invalidClock").toBool(invalidClock);
    vq026 = state.value("vq026").toBool(vq026);
    // The parameter hides the member of the same name, hence this->.
    this->state = static_cast<std::uint8_t>(state.value("state").toInt(this->state));
    program = static_cast<std::uint8_t>(state.value("program").toInt(program));
    belora = state.value("belora").toBool(belora);
}

}  // namespace sim
