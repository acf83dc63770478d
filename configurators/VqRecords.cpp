#include "configurators/VqRecords.h"

#include "common/bus/Frame.h"

namespace vq02 {
namespace {

std::uint8_t byteAt(const QByteArray& data, int offset)
{
    return static_cast<std::uint8_t>(data.at(offset));
}

std::uint16_t beWord(const QByteArray& data, int offset)
{
    return static_cast<std::uint16_t>((byteAt(data, offset) << 8) | byteAt(data, offset + 1));
}

std::int16_t beSignedWord(const QByteArray& data, int offset)
{
    return static_cast<std::int16_t>(beWord(data, offset));
}

void appendBeWord(QByteArray& out, std::uint16_t value)
{
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value & 0xFF));
}

}  // namespace

std::uint8_t converterBaudCode(int baudRate)
{
    switch (baudRate) {
    case 19200: return 1;
    case 38400: return 2;
    case 57600: return 3;
    case 115200: return 4;
    case 4800: return 5;
    case 14400: return 6;
    default: return 0;
    }
}

QStringList characterFormatTexts()
{
    return {QStringLiteral("8 / 1 / N "), QStringLiteral("8 / 2 / N "), QStringLiteral("8 / 1 / E "),
            QStringLiteral("8 / 1 / O"),  QStringLiteral("7 / 2 / N"),  QStringLiteral("7 / 1 / E"),
            QStringLiteral("7 / 1 / O")};
}

bool unpackInfo(const QByteArray& data, TVQ_info& info)
{
    info = TVQ_info{};
    if (data.size() != TVQ_info::kWireSize)
        return false;
    info.czasProbkowania = beWord(data, 0);
    info.czestRejestracji = beWord(data, 2);
    info.licznikProcesow = beWord(data, 4);
    info.StronaOdczyt = beWord(data, 6);
    info.StronaZapis = beWord(data, 8);
    info.adresPc = byteAt(data, 10);
    info.adres = byteAt(data, 11);
    info.kompilator = beWord(data, 12);
    info.build = beWord(data, 14);
    info.soft = byteAt(data, 16);
    return true;
}

QByteArray packSettings(const TVQ_settings& settings)
{
    QByteArray out;
    out.append(static_cast<char>(settings.baudPC));
    out.append(static_cast<char>(settings.BaudCaontroller));
    out.append(static_cast<char>(settings.AdresPC));
    out.append(static_cast<char>(settings.bityDanych));
    out.append(static_cast<char>(settings.mexErrors));
    out.append(static_cast<char>(settings.AdresController));
    return out;
}

QByteArray packLogPeriods(const TVQ_logSetting& settings)
{
    QByteArray out;
    appendBeWord(out, settings.sampleFreq);
    appendBeWord(out, settings.loggingFreq);
    return out;
}

QString relayBitsText(std::uint32_t relays)
{
    QString text;
    text.reserve(32);
    for (int bit = 31; bit >= 0; --bit)
        text.append((relays >> bit) & 1u ? QLatin1Char('1') : QLatin1Char('0'));
    return text;
}

VyxTestDecoding unpackVyxTest(const QByteArray& data, TVQ_vyxTest& record)
{
    VyxTestDecoding outcome;
    if (data.size() != TVQ_vyxTest::kWireSize) {
        outcome.result = bus::ResultWrongLength;
        return outcome;
    }
    const std::uint8_t dataTest = record.DataTest;
    record = TVQ_vyxTest{};
    record.DataTest = dataTest;

    record.y = byteAt(data, 0);
    record.m = byteAt(data, 1);
    record.d = byteAt(data, 2);
    record.h = byteAt(data, 3);
    record.mi = byteAt(data, 4);
    record.se = byteAt(data, 5);
    record.ChamberT = beSignedWord(data, 6);
    record.CoreT = beSignedWord(data, 8);
    record.Humidity = byteAt(data, 10);
    record.unitTemp = byteAt(data, 11);
    record.PageDF = beWord(data, 12);
    record.PagePC = beWord(data, 14);
    record.LoggingMmin = byteAt(data, 16);
    record.BLRstatus = byteAt(data, 17);
    record.rezerwa = beWord(data, 18);
    record.ProgramNr = byteAt(data, 20);
    record.CycleNr = byteAt(data, 21);
    record.StepNr = byteAt(data, 22);
    record.CycleSetTimeH = byteAt(data, 23);
    record.CycleSetTimeM = byteAt(data, 24);
    record.setChamber = beSignedWord(data, 25);
    record.setCore = beSignedWord(data, 27);
    record.setHumidityMinX = byteAt(data, 29);
    record.setDelta = byteAt(data, 30);
    record.CycleTimeH = byteAt(data, 31);
    record.CycleTimeM = byteAt(data, 32);
    record.CycleTimeS = byteAt(data, 33);
    record.przekazniki = static_cast<std::uint32_t>(byteAt(data, 34))
        | (static_cast<std::uint32_t>(byteAt(data, 35)) << 8)
        | (static_cast<std::uint32_t>(byteAt(data, 36)) << 16)
        | (static_cast<std::uint32_t>(byteAt(data, 37)) << 24);
    record.setHumidityAdMax = byteAt(data, 38);
    record.setHumidityAdMin = byteAt(data, 39);
    record.rezerwa1 = data.mid(40, 17);

    const QDate date(2000 + record.y, record.m, record.d);
    const QTime time(record.h, record.mi, record.se);
    if (date.isValid() && time.isValid()) {
        record.DateTime = QDateTime(date, time);
    } else {
        outcome.result = ResultInvalidClock;
        outcome.invalidClockText = QString::asprintf("%d-%d-%d  %d:%d:%d ", 2000 + record.y, record.m, record.d,
                                                     record.h, record.mi, record.se);
    }
    const QTime cycle(record.CycleTimeH, record.CycleTimeM, record.CycleTimeS);
    record.CycleTime = cycle.isValid() ? cycle : QTime(0, 0);
    const QTime cycleSet(record.CycleSetTimeH, record.CycleSetTimeM, 0);
    record.CycleSetTime = cycleSet.isValid() ? cycleSet : QTime(0, 0);
    record.przekaznikiStr = relayBitsText(record.przekazniki);
    return outcome;
}

}  // namespace vq02
