#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include <QDateTime>
#include <QString>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/store/ProcessRecords.h"

// The records of one process-log page of the HLS-family controllers, decoded
// from the page's bytes alone (no database, no process context). The page
// interpreter (HlsPageInterpreter.h) turns them into headers and samples.
namespace vyx::hlslog {

constexpr int kPageSize = 264;        // bytes of one log page
constexpr int kPageCount = 4096;      // pages 0..4095 of the controller's ring
constexpr int kLastRecordByte = 263;  // a record fits when its offset plus its length is at most this

// Record type bytes.
constexpr quint8 kTypeIdentifiers = 0x0B;
constexpr quint8 kTypeStart = 0x0F;
constexpr quint8 kTypeStatus = 0x11;
constexpr quint8 kTypeOperatorAction = 0x14;

// Values that mean "absent" in a decoded measurement.
constexpr int kNoTemperature = -1000;
constexpr int kNoCounter = -100;
constexpr int kNoPhaseTime = -300;
constexpr int kNoHumidity = 102;  // 102 and above are not stored

// How the controller's settings change the decoding.
struct HlsParseOptions {
    QString deviceType = kTypeHls2000;  // LOGGERS.DEVICETYPE as stored (lower case)
    int eraseBuffer = 0;                // ERASEBUFFER
    bool splitIdentifier = false;       // PODZIEL_ID_WYROBU
    std::array<int, 8> splitLengths{};  // DLUGOSC_PODZIAL_1..8
};

// 0x0F: a process start.
struct HlsStart {
    QDateTime time;  // wall clock (text::wallClock); invalid when the six bytes are no valid date and time
    int interval = 0;
    bool inSeconds = false;
    int program = 0;            // program number (device number + 1, kon-vq/vq-026 as stored)
    int controllerProcess = 0;  // the controller's own process number
    int measurementLength = 0;  // M: bytes of every measurement record that follows
    int operatorNumber = 0;
};

// 0x11: a change of cycle, step or set values.
struct HlsStatus {
    QDateTime time;  // wall clock (text::wallClock); invalid when the six bytes are no valid date and time
    int cycle = 0;
    int step = 0;  // step number (the record holds the number minus 1)
    int setHours = 0;
    int setMinutes = 0;
    int setTemperature = 0;      // whole degrees
    int setCoreTemperature = 0;  // whole degrees (kTypeVrl500: the logged value)
    int setHumidity = 0;
    quint8 flags = 0;                   // bit 5: the process ends
    std::optional<int> operatorNumber;  // only in records of 20 bytes or more
    // kTypeBelora, records of 40 bytes or more: the step name to look up (the text
    // after the first blank when the text before it is a number).
    std::optional<QString> stepName;
    // kTypeVrl500: the two values of bytes 20 and 21, as identifiers 1 and 2.
    std::optional<std::array<QString, 2>> vrlIdentifiers;
    // kTypeBelora, kTypeKonVq, kTypeVq026: no measurement can follow this record on
    // the page, so the last measurement is repeated one second later.
    bool repeatLastSample = false;
    bool endsProcess() const { return flags & 0x20; }
};

// 0x14: an operator's action on the controller's menu.
struct HlsOperatorAction {
    QDateTime time;  // wall clock (text::wallClock); invalid when the six bytes are no valid date and time
    int menuEntry = 0;
    int operatorNumber = 0;
};

// 0x0B: the process identifiers 1..12, as they are to be stored.
struct HlsIdentifiers {
    std::array<QString, 12> ids;
};

// 0x80..0xBF: one measurement of M bytes, decoded into the store's measurement record
// (TPomiarHls; its time is the interpreter's). Temperatures in tenths of a degree; a channel
// the layout does not carry keeps its "absent" value (kNoTemperature and the others above).
constexpr quint8 kFirstSampleFlag = 0x80;  // the first sample of the process
inline bool isFirstSample(const TPomiarHls& m)
{
    return m.flagi & kFirstSampleFlag;
}

// A record that was skipped: an unknown type, or a known one that does not fit the page.
struct HlsSkipped {
    quint8 type = 0;
    int length = 0;
};

struct HlsRecord {
    int offset = 0;  // position of the type byte in the page
    std::variant<HlsStart, HlsStatus, HlsOperatorAction, HlsIdentifiers, TPomiarHls, HlsSkipped> data;
};

// Why the records of a page end.
enum class HlsPageEnd {
    EndOfPage,            // the position left the page
    EndMark,              // a byte with bits 7 and 6 set
    NoMeasurementLength,  // a measurement before any start record gave its length
    MeasurementStop,      // a measurement whose flags end the page
    ZeroLength,           // a record of length 0
    RecordDoesNotFit,     // an unknown record whose length byte or body lies outside the page
};

struct HlsPage {
    std::vector<HlsRecord> records;
    HlsPageEnd end = HlsPageEnd::EndOfPage;
    int endOffset = 0;  // position where decoding stopped
};

}  // namespace vyx::hlslog
