#pragma once

#include <array>
#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "vyx/core/store/ProcessRecords.h"

// The decisions of the process store that need no database: which stored process a decoded
// start belongs to, which values a sample keeps, and which alarm code it gets. All times are
// day serials; comparisons are made on whole milliseconds, so a window boundary means the
// same thing whatever rounding the serial carries.
namespace store {

// Which copy of the store a rule runs in: a worker thread's process store or the main
// thread's twin on the main database module. Only the open-process rule differs.
enum class StoreSide { Thread, MainThread };

// The event-record sample writers.
enum class EventFamily { Hls, Tkr, Qvex700 };

// The plain sample writers, one per column layout.
enum class PlainLayout { Standard, Rav, Fyn, Prek };

qint64 msOf(double serial);

// --- Headers --------------------------------------------------------------------------

// Open process of a controller: the newest stored row with the controller's process number.
struct StoredProcess {
    int idProces = 0;
    double startDt = 0;
    bool endSet = false;
    double lastSample = 0;  // SAMPLE_DT of the last sample, 0 without samples
};
// Days a process may have started before the time and still be taken (15 thread, 5 main).
int openProcessDays(StoreSide side);
// ZnajdzOtwartyProces: the row's key or -1. A terminal (vyx::isTerminal) keeps its process
// open until END_DT is set.
int chooseOpenProcess(const QString& deviceType, const StoredProcess& row, double time, StoreSide side);
// Whether ZnajdzOtwartyProces needs the time of the row's last sample (not for a terminal).
bool openProcessNeedsLastSample(const QString& deviceType);
// ZnajdzProcesPoNumerze: the same time rule, 15 days on both sides.
int chooseProcessByNumber(const StoredProcess& row, double time);

// HLS family and TKR: a start continues the stored process when it lies less than 30 days
// after its start (a stored start after the new one also qualifies).
bool hlsStartContinues(double czasStartu, double storedStart);
// Qvex 700 start record: continues when at most 90 days after.
bool qvex700StartContinues(double czasStartu, double storedStart);
// Qvex 700 later record: found when less than 90 days after the stored start.
bool qvex700RecordFound(double recordTime, double storedStart);
// Prek-50: a record at most 2 minutes after the last sample continues the process.
bool prekContinues(double time, double lastSample);
// Whole minutes (truncated) from the first sample to the time.
int prekMinutes(double firstSample, double time);

// ZamknijProces accepts an end time above 100 and not more than 7 days after now.
bool closeTimeAccepted(double endTime, double now);
// Samples dated more than 7 days after now are dropped.
bool sampleTimeAccepted(double sampleTime, double now);

// --- Sample values -------------------------------------------------------------------

// A temperature channel in tenths: kept within -999..4999.
QVariant temperature(int value);
QVariant whenBelow(int value, int limit);
QVariant whenAtLeast(int value, int minimum);
QVariant whenAbove(int value, int minimum);

// The ALARM the plain writers store: code 13 carries its alarm number as 13 x 256 + n.
int plainAlarmCode(int alarm, int alarmNumber);

// The values a plain writer gives a sample, by column name (a null variant stores NULL).
struct PlainSample {
    int idProces = 0;
    int temperature = 0;
    double time = 0;
    int humidity = 0;
    int cycleMinute = 0;
    int setCycleMinutes = 0;
    int setTemperature = 0;
    int setHumidity = 0;
    int alarm = 0;
    int alarmNumber = 0;
    int phase = 0;
    int cycle = 0;
    int phaseTime1 = 0;
    int fifth = 0;  // the writer's fifth value (see plainSampleColumns)
    int coreTemperature = 0;
};
QVariantMap plainSampleColumns(PlainLayout layout, const PlainSample& sample);

// The alarm code of an event-record sample, from the record's flags or, without them, the
// sample's flags. The Qvex 700 code of an event sample (4, 9, 73, 74, 75) replaces the
// derived one; then the sample's own alarm code becomes 0 (returned in sampleAlarm).
int eventAlarmCode(EventFamily family, const TwartZadaneHls& record, const TPomiarHls& sample,
                   int* sampleAlarm = nullptr);

// The values of an event-record sample as stored in PROCES_DATA_026; an empty value stores
// NULL.
struct EventSampleValues {
    using Number = std::optional<qint32>;
    Number alarm, alarmHls, cycle, cycleMinute, humidity, idProces;
    Number k10, k11, k12, k7, k8, k9;
    Number licznik1, licznik2, phase, phaseTime1, phaseTime2;
    QDateTime time;  // SAMPLE_DT, as bound
    Number setCycleMinutes, setHumidity, setTemperature, setTempBar;
    Number temperature, tempBar, tempDymu, tempK6, tempKomMokry, tempPlyty;
};
// The number columns of EventSampleValues by name (SAMPLE_DT, the time, apart).
struct EventSampleColumn {
    const char* name;
    EventSampleValues::Number EventSampleValues::*value;
};
extern const std::array<EventSampleColumn, 27> kEventSampleColumns;

// The values of an event-record sample with the given code. The Qvex 700 cycle minute is
// passed apart (empty in event mode).
EventSampleValues eventSampleValues(EventFamily family, const TwartZadaneHls& record, const TPomiarHls& sample,
                                    int alarm, int sampleAlarm, std::optional<qint32> cycleMinute);
// The same values by column name (a null variant for an empty value).
QVariantMap eventSampleColumns(const EventSampleValues& values);
QVariantMap eventSampleColumns(EventFamily family, const TwartZadaneHls& record, const TPomiarHls& sample, int alarm,
                               int sampleAlarm, std::optional<qint32> cycleMinute);

// The alarms the end of a process sets on its last sample after it was stored: 7 by
// ZamknijProcesRekordu, 3 by an end sample (the close rule). The event-record writers never
// insert either, so a stored sample carrying one has had its own alarm replaced.
constexpr int kProcessEndAlarm = 7;
constexpr int kEndSampleAlarm = 3;

// The duplicate test of the event-record writers: the stored alarms that make a stored
// sample of the process at the same time the sample with `alarm` (its own alarm, or an end
// mark set over it later). A page read again then finds its samples, the closed last one
// included, and stores none of them twice.
std::array<int, 3> alarmsOfStoredSample(int alarm);

// ALARM_HLS of the close rule: 4000 + the sample's alarm code when its flags bit 0 is set or
// the code is not 0, otherwise the stored value again.
QVariant closingAlarmHls(const TPomiarHls& sample, const QVariant& storedAlarmHls);

// ALARM_HLS of a Qvex 700 event: (code and 0xFF) + ((code >> 24) and 0xFF) x 256, negated
// for an end; alarm 75 keeps the whole code.
qint32 qvex700EventAlarmHls(quint32 eventCode, bool end, int alarm);

// The Qvex 700 cycle minute (MinutaCyklu).
int MinutaCyklu(int currentMinute, quint8& blokada, quint16 deviceMinute, double sampleTime, double referenceTime);

// --- Set values and names ------------------------------------------------------------

// The time of a 32-byte Qvex 700 log record (bytes 4-9: second, minute, hour, day, month,
// year - 2000); 0 when the bytes hold no valid time.
double qvex700RecordTime(const QByteArray& record);
// The full set of set values of a Qvex 700 record.
struct Qvex700SetValues {
    qint16 setCycleMinutes = 0;
    quint8 cycle = 0;  // as logged
    quint8 step = 0;
    qint16 setTemperature = 0;
    qint16 setCoreTemperature = 0;
    qint16 setHumidity = 0;
};
Qvex700SetValues qvex700SetValues(const QByteArray& record);
qint32 qvex700SingleValue(const QByteArray& record);

// Text of a fixed 16-byte name field: every byte but 0x00 and 0xFF, no trimming.
void NazwaZBajtow(const QByteArray& field, QString& text);

}  // namespace store
