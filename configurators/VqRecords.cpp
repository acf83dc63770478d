/*
 * Converts between the converter's wire bytes and typed values. Settings and log periods are
 * packed into request data; a current-values reply is unpacked into a record, whose date, times
 * and relay text are then derived from the raw fields. The functions share no state, and a failed
 * decode is reported through the returned outcome.
 */
#include "configurators/VqRecords.h"

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"

namespace vq02 {

// The codes do not follow the order of the rates (4800 gives 5, 115200 gives 4), so they cannot be
// calculated or compared as speeds.
std::uint8_t converterBaudCode(int baudRate)
{
    switch (baudRate) {
    case 19200:
        return 1;
    case 38400:
        return 2;
    case 57600:
        return 3;
    case 115200:
        return 4;
    case 4800:
        return 5;
    case 14400:
        return 6;
    default:
        return 0;
    }
}

// The position in the list is the code, so the order must stay: index 2 is 8 data bits, 1 stop
// bit, even parity.
QStringList characterFormatTexts()
{
    return {QStringLiteral("8 / 1 / N "), QStringLiteral("8 / 2 / N "), QStringLiteral("8 / 1 / E "),
            QStringLiteral("8 / 1 / O"),  QStringLiteral("7 / 2 / N"),  QStringLiteral("7 / 1 / E"),
            QStringLiteral("7 / 1 / O")};
}

QByteArray packSettings(const TVQ_settings& settings)
{
    // Appending byte by byte fixes the wire order independently of the struct's layout; the result
    // must stay kWireSize long.
    QByteArray out;
    out.append(static_cast<char>(settings.baudPC));
    out.append(static_cast<char>(settings.BaudCaontroller));
    out.append(static_cast<char>(settings.AdresPC));
    out.append(static_cast<char>(settings.bityDanych));
    out.append(static_cast<char>(settings.mexErrors));
    out.append(static_cast<char>(settings.AdresController));
    return out;
}

// The defaults 5000 and 1 give the bytes 13 88 00 01.
QByteArray packLogPeriods(const TVQ_logSetting& settings)
{
    QByteArray out;
    bus::appendU16Be(out, settings.sampleFreq);
    bus::appendU16Be(out, settings.loggingFreq);
    return out;
}

// Relay n lands at text position 31 - n: the value 5 gives 29 zeros followed by "101".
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
    // Checked before the record is touched, so a wrong size leaves the old values in place and the
    // fixed offsets below stay within the data.
    if (data.size() != TVQ_vyxTest::kWireSize) {
        outcome.result = bus::ResultWrongLength;
        return outcome;
    }
    const std::uint8_t dataTest = record.DataTest;
    // The reset also clears DateTime, so an invalid clock cannot leave the previous reading's time
    // behind.
    record = TVQ_vyxTest{};
    record.DataTest = dataTest;

    record.y = bus::getU8(data, 0);
    record.m = bus::getU8(data, 1);
    record.d = bus::getU8(data, 2);
    record.h = bus::getU8(data, 3);
    record.mi = bus::getU8(data, 4);
    record.se = bus::getU8(data, 5);
    // Signed, so FF 9C reads as -100, which is -10.0 degrees.
    record.ChamberT = bus::getI16Be(data, 6);
    record.CoreT = bus::getI16Be(data, 8);
    record.Humidity = bus::getU8(data, 10);
    record.unitTemp = bus::getU8(data, 11);
    record.PageDF = bus::getU16Be(data, 12);
    record.PagePC = bus::getU16Be(data, 14);
    record.LoggingMmin = bus::getU8(data, 16);
    record.BLRstatus = bus::getU8(data, 17);
    record.rezerwa = bus::getU16Be(data, 18);
    record.ProgramNr = bus::getU8(data, 20);
    record.CycleNr = bus::getU8(data, 21);
    record.StepNr = bus::getU8(data, 22);
    record.CycleSetTimeH = bus::getU8(data, 23);
    record.CycleSetTimeM = bus::getU8(data, 24);
    record.setChamber = bus::getI16Be(data, 25);
    record.setCore = bus::getI16Be(data, 27);
    record.setHumidityMinX = bus::getU8(data, 29);
    record.setDelta = bus::getU8(data, 30);
    record.CycleTimeH = bus::getU8(data, 31);
    record.CycleTimeM = bus::getU8(data, 32);
    record.CycleTimeS = bus::getU8(data, 33);
    record.przekazniki = bus::getU32Le(data, 34);
    record.setHumidityAdMax = bus::getU8(data, 38);
    record.setHumidityAdMin = bus::getU8(data, 39);
    record.rezerwa1 = data.mid(40, 17);

    const QDate date(2000 + record.y, record.m, record.d);
    const QTime time(record.h, record.mi, record.se);
    if (date.isValid() && time.isValid()) {
        record.DateTime = QDateTime(date, time);
    } else {
        // A bad clock does not stop decoding: the remaining fields are kept and the cycle times
        // and relay text are still derived.
        outcome.result = ResultInvalidClock;
        outcome.invalidClockText = QString::asprintf("%d-%d-%d  %d:%d:%d ", 2000 + record.y, record.m, record.d,
                                                     record.h, record.mi, record.se);
    }
    const QTime cycle(record.CycleTimeH, record.CycleTimeM, record.CycleTimeS);
    // QTime ends at 23:59:59; anything beyond becomes 00:00 here, while the raw fields keep the
    // received numbers.
    record.CycleTime = cycle.isValid() ? cycle : QTime(0, 0);
    const QTime cycleSet(record.CycleSetTimeH, record.CycleSetTimeM, 0);
    record.CycleSetTime = cycleSet.isValid() ? cycleSet : QTime(0, 0);
    record.przekaznikiStr = relayBitsText(record.przekazniki);
    return outcome;
}

}  // namespace vq02
