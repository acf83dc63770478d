// Process samples: the plain and event-record writers of PROCES_DATA_026, the duplicate
// tests and the corrections.

#include "vyx/core/store/ProcessStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/store/StoreValues.h"

using namespace store;

namespace {

// Newest here means the greatest key, whatever the row's time or cycle minute, so a sample stored
// late with an old time is still the one found.
const QString kLastSampleAny
    = QStringLiteral("select first 1 ID_DATA from PROCES_DATA_026 where ID_PROCES = ? order by ID_DATA desc");

// A whole-number column of the current row; none for NULL.
std::optional<int> optionalInt(const db::Statement& st, int column)
{
    return st.isNull(column) ? std::nullopt : std::optional<int>(st.asInt(column));
}

bool hasDate(const QVariant& time)
{
    return !time.isNull() && time.toDateTime().date().isValid();
}

}  // namespace

// Stores one sample from named columns and, inside a caller's transaction, hands the stored row to
// followInsertedSample() so that the page's caches keep matching the table. Column names may
// differ from call to call; only a changed set of names makes a new statement text.
bool ProcessStore::insertSample(const QVariantMap& columns)
{
    // The writers give the same columns sample after sample: the statement text is made
    // once for each set of names.
    const QStringList names = columns.keys();
    if (names != sampleInsertColumns_) {
        sampleInsertSql_ = insertText(QStringLiteral("PROCES_DATA_026"), names) + QStringLiteral(" returning ID_DATA");
        sampleInsertColumns_ = names;
    }
    QVariantMap inserted;
    // The flag keeps change() from dropping pageLoggerTimes_ for this insert, because
    // followInsertedSample() adds the row there instead. It has to be lowered again before the
    // next change, or a change nobody follows would leave stale times behind.
    trackedInsert_ = true;
    // A QVariantMap gives keys() and values() in the same key order, so the values stand in the
    // order of the names the text was built from.
    const bool done = change(sampleInsertSql_, columns.values(), &inserted);
    trackedInsert_ = false;
    // Outside a caller's transaction there are no page caches to keep, and a failed insert has no
    // row to follow.
    if (!done || !page_)
        return done;
    store::InsertedSample row;
    row.idProces = columns.value(QStringLiteral("ID_PROCES")).toInt();
    const QVariant time = columns.value(QStringLiteral("SAMPLE_DT"));
    // A missing or invalid time leaves row.time empty; the row then has no time key and enters no
    // duplicate-test cache, as no time equals NULL.
    if (hasDate(time))
        row.time = time.toDateTime();
    row.cycleMinute = !columns.value(QStringLiteral("CYCL_MIN")).isNull();
    if (const QVariant alarm = columns.value(QStringLiteral("ALARM")); !alarm.isNull())
        row.alarm = alarm.toInt();
    const QVariant key = inserted.value(QStringLiteral("ID_DATA"));
    if (!key.isNull())
        row.key = key.toLongLong();
    followInsertedSample(row);
    return true;
}

// Does the work of insertSample() for the fixed columns of an event record without building a map:
// the values are bound straight from the struct and the row is followed afterwards in the same
// way.
bool ProcessStore::insertEventSample(const EventSampleValues& values)
{
    // One statement for every event-record sample, its values bound as they are. The new
    // row's key is asked for only when the page's record of the process's latest sample
    // with a cycle minute follows it.
    static const QString sql = [] {
        // The time is parameter 0 and the columns of kEventSampleColumns follow from 1. The
        // binding below walks the same table, so a column added there reaches both the text and
        // the values in the same place.
        QStringList names{QStringLiteral("SAMPLE_DT")};
        for (const EventSampleColumn& column : kEventSampleColumns)
            names << QString::fromLatin1(column.name);
        return insertText(QStringLiteral("PROCES_DATA_026"), names);
    }();
    static const QString sqlReturningKey = sql + QStringLiteral(" returning ID_DATA");
    // Without a page, end() stands for "not known", which also makes keyWanted false before the
    // iterator is dereferenced.
    const auto known = page_ ? pageSamples_.find(values.idProces.value_or(0)) : pageSamples_.end();
    const bool keyWanted = known != pageSamples_.end() && known->second.lastKnown && values.cycleMinute;
    std::optional<qint64> key;
    trackedInsert_ = true;
    const bool done = change(
        keyWanted ? sqlReturningKey : sql,
        [&values](db::Statement& st) {
            st.setTimestamp(0, values.time);
            int i = 1;
            for (const EventSampleColumn& column : kEventSampleColumns) {
                // An empty value still uses up its parameter as NULL; skipping it would shift the
                // values after it by one column.
                if (const auto& n = values.*column.value)
                    st.setInt(i++, *n);
                else
                    st.setNull(i++);
            }
        },
        [&key](const db::Statement& st) {
            // The returned row can only be read here, while the statement is open; change() closes
            // it right after this callback.
            if (st.hasRow() && !st.isNull(0))
                key = st.asInt64(0);
        });
    trackedInsert_ = false;
    if (!done || !page_)
        return done;
    store::InsertedSample row;
    row.idProces = values.idProces.value_or(0);
    if (values.time.date().isValid())
        row.time = values.time;
    row.cycleMinute = values.cycleMinute.has_value();
    row.alarm = values.alarm;
    row.key = key;
    followInsertedSample(row);
    return true;
}

// Brings what the page knows up to date with one inserted row: first the family writers'
// followers, then the controller-wide times, then the process's own keys and its latest sample. A
// row without a time reaches the followers but adds no key.
void ProcessStore::followInsertedSample(const store::InsertedSample& row)
{
    const std::optional<qint64> key = row.time ? std::optional<qint64>(sampleKeyTime(*row.time)) : std::nullopt;
    for (store::PageRowsFollower* follower : followers_)
        follower->sampleInserted(row);
    // A row belongs to a controller's entry when its alarm code is the entry's and its process was
    // among the controller's processes when the entry was read.
    if (row.alarm && key)
        for (auto& [kod, times] : pageLoggerTimes_)
            if (kod.second == *row.alarm && times.processes.count(row.idProces))
                times.keys.insert(*key);
    const auto it = pageSamples_.find(row.idProces);
    // Nothing was read for this process yet, so nothing can be out of date: a later read in the
    // same transaction finds the row in the table.
    if (it == pageSamples_.end())
        return;
    PageSamples& known = it->second;
    if (row.alarm && key)
        known.keys.emplace(*key, *row.alarm);
    // The row is the latest with a cycle minute when its time is not before that of the
    // latest so far (a later key wins a tie); anything less plain is read again.
    if (known.lastKnown && row.cycleMinute) {
        const qint64 tenths = key ? *key * 10 : 0;
        // With a latest time of 50000 tenths, a new row with key 5000 gives 5000 * 10 = 50000 and
        // takes over, while key 4999 gives 49990 and ends in the other branch. When the latest
        // sample so far has no time, a row with a time takes over. Without the row's own key there
        // is nothing to record, so that case also ends in the other branch.
        if (row.key && key && (known.lastKey.isNull() || !known.lastTenths || tenths >= *known.lastTenths)) {
            known.lastKey = *row.key;
            known.lastTenths = tenths;
        } else {
            known.lastKnown = false;
        }
    }
}

// Walks the process's samples from the newest back and stops as early as it can, filling the
// duplicate-test cache from the rows it passes. The result is null when no sample with a cycle
// minute lies before the bound.
QVariant ProcessStore::lastSampleKeyKeepingKeys(int idProces, const QDateTime& before)
{
    // Newest first; NULL times come last. The sample found and every sample at exactly its
    // time (to the tenth of a millisecond the column holds) or later are read: from the
    // first whole millisecond not before that time the keys, and the rows a family writer's
    // same-time test looks at (PageRowsFollower::samplesRead), are complete.
    db::Statement& st = pageStatement(
        QStringLiteral("select ID_DATA, SAMPLE_DT, ALARM, CYCL_MIN, extract(millisecond from SAMPLE_DT) as MS "
                       "from PROCES_DATA_026 where ID_PROCES = ? order by SAMPLE_DT desc, ID_DATA desc"));
    st.setInt(0, idProces);
    st.execute();
    const bool bounded = before.isValid() && before.date().isValid();
    const qint64 boundTenths = bounded ? sampleKeyTime(before) * 10 : 0;
    PageSamples read;
    // Stays at the lowest value when no timed sample is found: the walk has then passed all timed
    // samples, so the cache can answer for any time.
    read.from = std::numeric_limits<qint64>::min();
    std::multimap<qint64, SampleMark> times;
    QVariant found;
    qint64 foundTenths = 0;
    bool foundTimed = false;
    while (st.next()) {
        if (st.isNull(1)) {
            if (bounded)
                break;  // no NULL time lies before the bound
            // Reached without a bound only: a sample without a time counts as the latest when no
            // timed sample has a cycle minute. The greatest key wins, as it comes first.
            if (found.isNull() && !st.isNull(3))
                found = st.asInt64(0);
            if (!found.isNull())
                break;  // only NULL times follow, and they match no time
            continue;
        }
        const qint64 key = sampleKeyTime(st.asDateTime(1));
        const double ms = st.asDouble(4);
        // SAMPLE_DT is finer than the millisecond key, so the fraction is added as a tenth: key
        // 5000 with MS 0.4 gives 50000 + 4 = 50004. Rounding keeps a binary fraction such as
        // 0.39999 from losing a tenth.
        const qint64 tenths = key * 10 + std::llround((ms - std::floor(ms)) * 10);
        // Rows at the found time are still read after the match, since the cache claims to be
        // complete from that time on.
        if (!found.isNull() && tenths != foundTenths)
            break;  // the samples of the time found are all read
        // Times with a fraction of a millisecond are left out, because a bound time holds whole
        // milliseconds and could not equal them.
        if (!st.isNull(2) && tenths % 10 == 0)
            read.keys.emplace(key, st.asInt(2));
        if (tenths % 10 == 0)
            times.emplace(key, SampleMark{!st.isNull(3), optionalInt(st, 2)});
        // The bound itself is excluded: a sample at exactly that time is kept for the duplicate
        // test but is not the answer.
        if (found.isNull() && !st.isNull(3) && (!bounded || tenths < boundTenths)) {
            found = st.asInt64(0);
            foundTenths = tenths;
            foundTimed = true;
            // Rounds up to the first whole millisecond that is fully read. A sample found at 50004
            // tenths gives 5001, because the walk ends before any sample at 50000; one found at
            // 50000 gives 5000.
            read.from = foundTenths / 10 + (foundTenths % 10 != 0 ? 1 : 0);
        }
    }
    st.close();
    for (store::PageRowsFollower* follower : followers_)
        follower->samplesRead(idProces, read.from, times);
    // Only a walk without a bound shows the latest sample of all; a bounded one leaves lastKnown
    // false and contributes just the keys.
    if (!bounded) {
        read.lastKnown = true;
        read.lastKey = found;
        if (foundTimed)
            read.lastTenths = foundTenths;
    }
    // emplace does not replace an entry that is already there, so this read reaches the cache only
    // when the process has none.
    pageSamples_.emplace(idProces, std::move(read));
    return found;
}

// Inside a page the answer comes from the cached keys of the process where these reach back far
// enough; otherwise the rows are counted in the database.
bool ProcessStore::sampleStored(int idProces, const QVariant& time, const std::array<int, 3>& alarms)
{
    const QString countSql = QStringLiteral(
        "select count(*) as I from PROCES_DATA_026 where ID_PROCES = ? and SAMPLE_DT = ? and ALARM in (?, ?, ?)");
    if (!hasDate(time))
        return false;  // no time equals NULL
    const qint64 key = sampleKeyTime(time.toDateTime());
    if (page_) {
        // One read of the process's samples from this time on serves the tests of the
        // page that follow.
        const PageSamples& read = pageSamples(
            pageSamples_, idProces, time, QStringLiteral("ALARM"), QStringLiteral("and ALARM is not null "),
            [](PageSamples& entry, qint64 at, const db::Statement& row) { entry.keys.emplace(at, row.asInt(1)); });
        // The cache starts at the time of the read that made it. An earlier time is not covered,
        // so a miss there would prove nothing and the count query decides.
        if (key >= read.from) {
            // Keys are pairs ordered by time and then alarm; starting at the smallest int finds
            // the first alarm of this millisecond, and the loop ends with the millisecond.
            for (auto k = read.keys.lower_bound({key, std::numeric_limits<int>::min()});
                 k != read.keys.end() && k->first == key; ++k)
                if (std::find(alarms.begin(), alarms.end(), k->second) != alarms.end())
                    return true;
            return false;
        }
    }
    const auto row = selectFirst(countSql, {idProces, time, alarms[0], alarms[1], alarms[2]});
    return row && row->value(QStringLiteral("I")).toInt() > 0;
}

// A refused time and a failed insert both return false, but only the failed insert goes through
// statementFailed() and marks a page as failed.
bool ProcessStore::DodajProbke(PlainLayout layout, const PlainSample& sample)
{
    if (!sampleTimeAccepted(sample.time, now()))
        return false;
    return insertSample(plainSampleColumns(layout, sample));
}

// Finds the row with the greatest key and overwrites it in a second statement. Since that is an
// update of the samples, change() drops the page's sample caches and they are read again.
bool ProcessStore::PoprawOstatniaProbke(const PlainSample& s)
{
    if (!sampleTimeAccepted(s.time, now()))
        return false;
    try {
        const auto row = selectFirst(kLastSampleAny, {s.idProces});
        if (!row)
            return false;
        // change() reports its own failure and does not throw db::Error from the update, so the
        // handler below serves the look-up and names its text.
        return change(
            QStringLiteral("update PROCES_DATA_026 set SAMPLE_DT = ?, HUMIDITY = ?, TEMP_BAR = ?, TEMPERATURE = ?, "
                           "PHASE = ?, CYCL_MIN = ?, SET_CYCL_MIN = ?, SET_TEMPERATURE = ?, SET_HUMIDITY = ?, "
                           "ALARM = ?, CYCLE = ?, PHASETIME1 = ?, PHASETIME2 = ? where ID_DATA = ?"),
            {timestampValue(s.time), s.humidity, temperature(s.coreTemperature), temperature(s.temperature), s.phase,
             s.cycleMinute, s.setCycleMinutes, s.setTemperature, s.setHumidity, s.alarm, s.cycle, s.phaseTime1, s.fifth,
             row->value(QStringLiteral("ID_DATA"))});
    } catch (const db::Error& e) {
        statementFailed(kLastSampleAny, e.message());
        return false;
    }
}

// Returns 0 both when no sample qualifies and when the look-up fails; inside a page, failed()
// tells the two apart. Among samples of the same time the smallest ID_DATA is taken.
int ProcessStore::OstatniaProbkaPrzed(int idProces, bool includeEmpty, double time)
{
    const QString sql
        = QStringLiteral("select first 1 ID_DATA from PROCES_DATA_026 where ID_PROCES = ? and SAMPLE_DT < ? %1"
                         "order by SAMPLE_DT desc, ID_DATA")
              .arg(includeEmpty ? QString() : QStringLiteral("and CYCL_MIN is not null "));
    try {
        const auto row = selectFirst(sql, {idProces, timestampValue(time)});
        return row ? row->value(QStringLiteral("ID_DATA")).toInt() : 0;
    } catch (const db::Error& e) {
        statementFailed(sql, e.message());
        return 0;
    }
}

// The shared test takes three alarms, so the one asked for fills all three places.
bool ProcessStore::JestProbkaOAlarmie(int idProces, int alarm, double time)
{
    try {
        return sampleStored(idProces, timestampValue(time), {alarm, alarm, alarm});
    } catch (const db::Error& e) {
        statementFailed(QStringLiteral("sample duplicate test"), e.message());
        return false;
    }
}

// Moving a sample can make both its old and its new time key wrong, so this goes through change(),
// which drops the page's caches for an update of this table.
bool ProcessStore::UstawCzasProbki(qint64 idData, double time)
{
    return change(QStringLiteral("update PROCES_DATA_026 set SAMPLE_DT = ? where ID_DATA = ?"),
                  {timestampValue(time), idData});
}

// Asks the database each time: the page's key cache holds only samples that have an alarm and
// could not tell that one without an alarm lies at this time.
bool ProcessStore::JestProbkaWCzasie(int idProces, double time)
{
    const QString sql
        = QStringLiteral("select first 1 ID_DATA from PROCES_DATA_026 where ID_PROCES = ? and SAMPLE_DT = ?");
    try {
        return selectFirst(sql, {idProces, timestampValue(time)}).has_value();
    } catch (const db::Error& e) {
        statementFailed(sql, e.message());
        return false;
    }
}

// Asks whether a process of the controller has a sample at this time with this code. Inside a page
// the first test for a controller and code reads the matching times, and later tests from that
// time on need no query.
bool ProcessStore::JestProbkaSterownika(int alarm, int idLogger, double time, int alarmNumber)
{
    const QString sql = QStringLiteral(
        "select first 1 p.ID_DATA from PROCES_DATA_026 p, PROCES_MAIN n where n.ID_PROCES = p.ID_PROCES "
        "and n.ID_LOGGER = ? and p.SAMPLE_DT = ? and p.ALARM = ?");
    // The cache key, the page read and the direct query all use this combined code, the form in
    // which the test compares ALARM.
    const int code = plainAlarmCode(alarm, alarmNumber);
    const QVariant at = timestampValue(time);
    try {
        if (page_ && hasDate(at)) {
            // One read of the controller's samples from this time on serves the tests of the
            // run that follow, instead of a walk through all its samples per test. A stored
            // time finer than a millisecond never equals a time the store binds.
            const qint64 key = sampleKeyTime(at.toDateTime());
            auto it = pageLoggerTimes_.find({idLogger, code});
            if (it == pageLoggerTimes_.end()) {
                PageLoggerTimes read;
                read.from = key;
                // The processes are read on their own because the join below shows only those that
                // already have matching samples. followInsertedSample() must also recognise the
                // first such sample of a process without any.
                db::Statement& heads
                    = pageStatement(QStringLiteral("select ID_PROCES from PROCES_MAIN where ID_LOGGER = ?"));
                heads.setInt(0, idLogger);
                heads.execute();
                while (heads.next())
                    read.processes.insert(heads.asInt(0));
                heads.close();
                db::Statement& st = pageStatement(QStringLiteral(
                    "select p.SAMPLE_DT from PROCES_DATA_026 p, PROCES_MAIN n where n.ID_PROCES = p.ID_PROCES "
                    "and n.ID_LOGGER = ? and p.ALARM = ? and p.SAMPLE_DT >= ? "
                    "and extract(millisecond from p.SAMPLE_DT) = trunc(extract(millisecond from p.SAMPLE_DT))"));
                st.setInt(0, idLogger);
                st.setInt(1, code);
                st.setValue(2, at);
                st.execute();
                while (st.next())
                    read.keys.insert(sampleKeyTime(st.asDateTime(0)));
                st.close();
                // The entry is stored only after both reads are through; an error halfway leaves
                // no partial entry that would answer "not stored" for rows it never saw.
                it = pageLoggerTimes_.emplace(std::make_pair(idLogger, code), std::move(read)).first;
            }
            // A time before the entry's start falls through to the direct query, and the entry
            // keeps its start.
            if (key >= it->second.from)
                return it->second.keys.count(key) > 0;
        }
        return selectFirst(sql, {idLogger, at, code}).has_value();
    } catch (const db::Error& e) {
        statementFailed(sql, e.message());
        return false;
    }
}

namespace {

// Closes the query first, as the caller may hand in one that is still open on another process.
// Samples of equal time come in key order.
void ustawProbkiProcesu(db::Query& query, int idProces)
{
    query.close();
    query.setSql(QStringList{QStringLiteral("Select *"), QStringLiteral("From PROCES_DATA_026"),
                             QStringLiteral("where ID_PROCES= :ID_PROCES"),
                             QStringLiteral("order by  SAMPLE_DT,ID_DATA")});
    query.setParam(QStringLiteral("ID_PROCES"), idProces);
}

}  // namespace

void OtworzKursorProbekProcesu(db::Query& query, int idProces)
{
    ustawProbkiProcesu(query, idProces);
    query.openCursor();
}

// A count gives one row even for a process without samples, so field 0 can be read without a test
// for an empty result.
int LiczbaProbekProcesu(db::Transaction& transaction, int idProces)
{
    db::Query liczba(transaction,
                     {QStringLiteral("select count(*) from PROCES_DATA_026 where ID_PROCES = :ID_PROCES")});
    liczba.setParam(QStringLiteral("ID_PROCES"), idProces);
    liczba.open();
    return liczba.field(0).toInt();
}

void OtworzProbkiProcesu(db::Query& query, int idProces, const std::function<void()>& odswiezWykres)
{
    ustawProbkiProcesu(query, idProces);
    query.open();
    // Calling an empty std::function would throw, and the refresh is optional. It runs after
    // open() so that it finds the new samples.
    if (odswiezWykres)
        odswiezWykres();
}
