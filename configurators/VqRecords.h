#pragma once

#include <cstdint>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include "common/bus/TVQ_info.h"

namespace vq02 {

// Converter baud code (values of `baudPC` and `BaudCaontroller`):
// 0 9600 (and any rate not listed), 1 19200, 2 38400, 3 57600, 4 115200, 5 4800, 6 14400.
std::uint8_t converterBaudCode(int baudRate);

// Character format codes of the controller line (`bityDanych`), with the shown texts.
QStringList characterFormatTexts();

// The converter's line settings, 6 bytes sent as they stand.
struct TVQ_settings {
    static constexpr int kWireSize = 6;
    std::uint8_t baudPC = 0;
    std::uint8_t BaudCaontroller = 0;
    std::uint8_t AdresPC = 0;
    std::uint8_t bityDanych = 0;
    std::uint8_t mexErrors = 0;
    std::uint8_t AdresController = 0;

    bool operator==(const TVQ_settings&) const = default;
};
QByteArray packSettings(const TVQ_settings& settings);

// Logging settings. Only the two periods travel (big-endian, `sampleFreq` first);
// the flags choose further frames.
struct TVQ_logSetting {
    std::uint16_t sampleFreq = 5000;  // ms
    std::uint16_t loggingFreq = 1;    // min
    bool deletelogs = false;
    bool clsProcessCnt = false;
};
QByteArray packLogPeriods(const TVQ_logSetting& settings);

// Current values of the controller behind the converter ('F' 0x00 reply, 57 data bytes).
struct TVQ_vyxTest {
    static constexpr int kWireSize = 57;
    std::uint8_t y = 0, m = 0, d = 0, h = 0, mi = 0, se = 0;
    std::int16_t ChamberT = 0;  // tenths of a degree
    std::int16_t CoreT = 0;
    std::uint8_t Humidity = 0;
    std::uint8_t unitTemp = 0;  // 1 Fahrenheit, otherwise Celsius
    std::uint16_t PageDF = 0;
    std::uint16_t PagePC = 0;
    std::uint8_t LoggingMmin = 0;
    std::uint8_t BLRstatus = 0;
    std::uint16_t rezerwa = 0;
    std::uint8_t ProgramNr = 0;
    std::uint8_t CycleNr = 0;
    std::uint8_t StepNr = 0;
    std::uint8_t CycleSetTimeH = 0;
    std::uint8_t CycleSetTimeM = 0;
    std::int16_t setChamber = 0;
    std::int16_t setCore = 0;
    std::uint8_t setHumidityMinX = 0;
    std::uint8_t setDelta = 0;
    std::uint8_t CycleTimeH = 0;
    std::uint8_t CycleTimeM = 0;
    std::uint8_t CycleTimeS = 0;
    std::uint32_t przekazniki = 0;  // bit n = relay n; least significant byte first on the wire
    std::uint8_t setHumidityAdMax = 0;
    std::uint8_t setHumidityAdMin = 0;
    QByteArray rezerwa1;  // reserved bytes 40..56 as received

    // Derived when decoded.
    QDateTime DateTime;  // invalid when the clock fields do not form a date and time
    QTime CycleTime{0, 0};
    QTime CycleSetTime{0, 0};
    std::uint8_t DataTest = 255;  // result of the data-processing test (set by its own read)
    QString przekaznikiStr;       // 32 characters, bit 31 first
};

// Result of a current-values read whose clock is not a valid date and time; the
// transaction's own codes are those of common/bus/Frame.h.
constexpr int ResultInvalidClock = 400;

struct VyxTestDecoding {
    int result = 0;            // 0, ResultInvalidClock or 3 (wrong size)
    QString invalidClockText;  // the raw date and time when the clock is invalid
};
// Decodes the 57 data bytes into the record (DataTest is left as it was).
VyxTestDecoding unpackVyxTest(const QByteArray& data, TVQ_vyxTest& record);

// 32 characters "0"/"1", bit 31 first.
QString relayBitsText(std::uint32_t relays);

}  // namespace vq02
