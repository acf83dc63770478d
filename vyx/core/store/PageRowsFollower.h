#pragma once

#include <map>
#include <optional>

#include <QDateTime>

// What a log family's writer keeps of the rows of a caller's transaction beside the process
// store's own knowledge of them (ProcessStore::setTransaction): the store tells it of every
// sample it inserts there, of every other change of the samples, of the rows it read of a
// process, and of a new transaction, so what the writer knows stays true of the transaction.
namespace store {

// A sample row as the knowledge of a caller's transaction follows it.
struct SampleMark {
    bool cycleMinute = false;  // CYCL_MIN not null
    std::optional<int> alarm;
};

// A sample just inserted in the caller's transaction.
struct InsertedSample {
    int idProces = 0;
    std::optional<QDateTime> time;  // SAMPLE_DT with a date
    bool cycleMinute = false;       // CYCL_MIN not null
    std::optional<int> alarm;
    std::optional<qint64> key;  // ID_DATA
};

// A wall-clock time to the millisecond as the key of a duplicate test (a day of the
// calendar and the milliseconds into it, never shifted by a change of the clock). The date
// must be valid.
inline qint64 sampleKeyTime(const QDateTime& t)
{
    return t.date().toJulianDay() * 86'400'000LL + t.time().msecsSinceStartOfDay();
}

class PageRowsFollower {
public:
    virtual ~PageRowsFollower() = default;

    // A new caller's transaction, or none: whatever was known goes.
    virtual void pageStarted() = 0;
    // The samples changed in the caller's transaction other than by an insert: whatever was
    // read of them goes.
    virtual void samplesChanged() = 0;
    virtual void sampleInserted(const InsertedSample& row) = 0;
    // The process's rows at whole milliseconds (by sampleKeyTime) from `from` on, read in the
    // caller's transaction by the store's look-up of the latest sample.
    virtual void samplesRead(int idProces, qint64 from, const std::multimap<qint64, SampleMark>& rows)
    {
        (void)idProces;
        (void)from;
        (void)rows;
    }
};

}  // namespace store
