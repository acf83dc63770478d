/*
 * Stores decoded Qvex 700 data in PROCES_MAIN, PROCES_DATA_026 and AKTUALNE_ZADANE. The header and
 * lookup methods fill a TwartZadaneHls with the process and its state, DodajProbkeQvex700 writes
 * samples from that structure, and ZmienAlarmProbki then marks a row already stored. Some calls
 * depend on earlier ones: ZnajdzProcesQvex700 leaves timeBound_ for ZapiszIdentyfikatorQvex700,
 * and the caller's correction flag links a start row with the samples after it. pageTimes_ and
 * pageKept_ spare repeated queries inside a transaction and are emptied when a page starts.
 */
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"

#include "common/text/DelphiTime.h"
#include "vyx/comm/logs/EventRecordRows.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/store/StoreValues.h"

using namespace store;

namespace vyx {

namespace {

// The newest start of the controller's process number up to a time; for a record's process,
// from 100 days before the record on (older starts are beyond the rule's reach).
const QString kQvexNewestUpTo
    = QStringLiteral("select first 1 ID_PROCES from PROCES_MAIN "
                     "where ID_LOGGER = ? and CONTROLLER_PROC_NR = ? and START_DT <= ? order by START_DT desc");
// Callers pass three values for the four placeholders; selectInStartWindows supplies the last one,
// the lower limit of the window it is searching. The upper limit is inclusive and the lower one
// exclusive.
const QString kQvexLookup = QStringLiteral(
    "select first 1 ID_PROCES, START_DT, PROGRAM_NR, QVEX700_K2K5_NOTSWAP from PROCES_MAIN "
    "where ID_LOGGER = ? and CONTROLLER_PROC_NR = ? and START_DT <= ? and START_DT > ? order by START_DT desc");

// The columns a pending start row gets from the next sample.
const QStringList kQvexCorrected{QStringLiteral("LICZNIK1"),     QStringLiteral("LICZNIK2"),
                                 QStringLiteral("HUMIDITY"),     QStringLiteral("TEMPERATURE"),
                                 QStringLiteral("TEMP_BAR"),     QStringLiteral("CYCL_MIN"),
                                 QStringLiteral("SET_CYCL_MIN"), QStringLiteral("SET_TEMPERATURE"),
                                 QStringLiteral("SET_HUMIDITY"), QStringLiteral("PHASETIME1"),
                                 QStringLiteral("PHASETIME2"),   QStringLiteral("CYCLE"),
                                 QStringLiteral("SET_TEMP_BAR"), QStringLiteral("TEMP_PLYTY"),
                                 QStringLiteral("TEMP_DYMU"),    QStringLiteral("TEMP_KOM_MOKRY"),
                                 QStringLiteral("TEMP_K6"),      QStringLiteral("K7"),
                                 QStringLiteral("K8"),           QStringLiteral("K9"),
                                 QStringLiteral("K10"),          QStringLiteral("K11"),
                                 QStringLiteral("K12"),          QStringLiteral("PHASE"),
                                 QStringLiteral("ALARM_HLS")};

std::optional<int> optionalInt(const db::Statement& st, int column)
{
    return st.isNull(column) ? std::nullopt : std::optional<int>(st.asInt(column));
}

bool hasDate(const QVariant& time)
{
    return !time.isNull() && time.toDateTime().date().isValid();
}

}  // namespace

Qvex700Writer::Qvex700Writer(TDataModule1& modul)
    : LogStore(modul, "the Qvex 700 page")
{
    // The store keeps a pointer to this writer from here on, so the destructor has to take it back
    // before the object is gone.
    store().follow(this);
}

Qvex700Writer::~Qvex700Writer()
{
    store().unfollow(this);
}

// Both maps describe rows as seen while one page was handled. If that page was rolled back, they
// would name samples and times that the database does not hold, so nothing may be carried over to
// the next page.
void Qvex700Writer::pageStarted()
{
    pageTimes_.clear();
    pageKept_.clear();
}

// Keeps a set already read by sampleAtTime in step with rows inserted later on the same page;
// without this a repeated record would not be recognised. A process not read yet needs no entry,
// because its first read will find the row in the database. Rows before `from` are left out, since
// sampleAtTime queries the database for such times.
void Qvex700Writer::sampleInserted(const InsertedSample& row)
{
    const auto times = pageTimes_.find(row.idProces);
    if (times == pageTimes_.end() || !row.time)
        return;
    const qint64 key = sampleKeyTime(*row.time);
    if (key >= times->second.from)
        times->second.rows.emplace(key, SampleMark{row.cycleMinute, row.alarm});
}

void Qvex700Writer::samplesRead(int idProces, qint64 from, const std::multimap<qint64, SampleMark>& rows)
{
    pageTimes_.emplace(idProces, PageTimes{from, rows});  // a set read before stays
}

// The first callback serves a process that continues and takes the channel order from its row. The
// second serves a new header and sets the order to 1 in both the row and r, so that the caller's
// structure agrees with what is stored.
bool Qvex700Writer::ZnajdzLubDodajNaglowekQvex700(TwartZadaneHls& r)
{
    return store().continueOrAddHeader(
        r, qvex700StartContinues,
        [&](const QVariantMap& row) { r.k2k5BezZamiany = row.value(QStringLiteral("QVEX700_K2K5_NOTSWAP")).toInt(); },
        [&](QVariantMap& header) {
            header[QStringLiteral("QVEX700_K2K5_NOTSWAP")] = 1;
            r.k2k5BezZamiany = 1;
        });
}

// Finds the process a record belongs to and rebuilds its state in r: header fields from
// PROCES_MAIN, set values from AKTUALNE_ZADANE, and the cycle position from the last sample. On
// entry r.czasStartu is the record's time; on success it becomes the start time of the process.
// False means that no process fits or that the database failed.
bool Qvex700Writer::ZnajdzProcesQvex700(TwartZadaneHls& r)
{
    ProcessStore& rows = store();
    TwartZadaneHls fresh;
    fresh.idSterownika = r.idSterownika;
    fresh.nrProcesuSterownika = r.nrProcesuSterownika;
    fresh.czasStartu = r.czasStartu;
    // Starting from an empty structure with just the three search keys keeps set values or
    // counters of an earlier process from leaking into this one when a row below is absent.
    r = fresh;
    const double recordTime = serialOf(r.czasStartu);
    // One second is added so that a start stored within the same second as the record still
    // satisfies START_DT <= ?. The bound is kept even when no process is found.
    timeBound_ = text::DodajSekundy(1, recordTime);
    try {
        const QList<QVariantMap> found = rows.selectInStartWindows(
            kQvexLookup, {r.idSterownika, r.nrProcesuSterownika, timestampValue(timeBound_)}, recordTime);
        const QVariantMap* row = found.isEmpty() ? nullptr : &found.first();
        // Just the newest start is put to the rule. If it is refused, older starts are not tried.
        if (!row || !qvex700RecordFound(recordTime, serialOf(row->value(QStringLiteral("START_DT")))))
            return false;
        r.kontynuacja = 1;
        r.czasStartu = wallClockOf(row->value(QStringLiteral("START_DT")));
        r.idProcesu = row->value(QStringLiteral("ID_PROCES")).toInt();
        r.nrProgramu = row->value(QStringLiteral("PROGRAM_NR")).toInt();
        r.k2k5BezZamiany = row->value(QStringLiteral("QVEX700_K2K5_NOTSWAP")).toInt();
        if (const auto z
            = rows.selectFirst(QStringLiteral("select * from AKTUALNE_ZADANE where ID_STER = ? and ID_PROC_STER = ?"),
                               {r.idSterownika, r.nrProcesuSterownika})) {
            const int setCycle = z->value(QStringLiteral("SET_CYCL_MIN")).toInt();
            r.cykl = z->value(QStringLiteral("CYCLE")).toInt();
            r.faza = z->value(QStringLiteral("PHASE")).toInt();
            // Set time is stored in minutes: 135 gives 2 hours and 15 minutes.
            r.zadaneGodziny = setCycle / 60;
            r.zadaneMinuty = setCycle % 60;
            // The stored temperatures are divided by ten as integers, so 725 becomes 72 and the
            // last digit is dropped.
            r.zadanaTemp = qint16(z->value(QStringLiteral("SET_TEMPERATURE")).toInt() / 10);
            r.zadanaWilgotnosc = z->value(QStringLiteral("SET_HUMIDITY")).toInt();
            r.zadanaTempBar = qint16(z->value(QStringLiteral("SET_TEMP_BAR")).toInt() / 10);
            r.czasZmianyZadanych = wallClockOf(z->value(QStringLiteral("CZAS_ZMIANY")));
        }
        r.flagi = 0;
        r.minutaCyklu = 0;
        r.interwal = 1;
        if (const auto s = rows.lastSample(r.idProcesu)) {
            r.czasBiezacy = wallClockOf(s->value(QStringLiteral("SAMPLE_DT")));
            // The cycle minute carries on from the last sample only within the same cycle. If the
            // sample has CYCLE 2 and the set values say 3, counting starts again at 0 and flagi
            // becomes 2. With no sample at all, the minute stays 0 and flagi stays 0.
            if (s->value(QStringLiteral("CYCLE")).toInt() == r.cykl) {
                r.minutaCyklu = s->value(QStringLiteral("CYCL_MIN")).toInt();
            } else {
                r.minutaCyklu = 0;
                r.flagi = 2;
            }
        }
        return true;
    } catch (const db::Error& e) {
        rows.statementFailed(kQvexLookup, e.message());
        return false;
    }
}

void Qvex700Writer::ZapiszIdentyfikatorQvex700(int idLogger, int controllerProcNr, int n, const QString& text,
                                               const QByteArray& logRecord)
{
    // A column name cannot be bound as a parameter, so n goes into the SQL text; this range limits
    // it to ID1 to ID12.
    if (n < 1 || n > 12)
        return;
    ProcessStore& rows = store();
    double bound = timeBound_;
    // A bound left by ZnajdzProcesQvex700 is used as it stands, so both methods search up to the
    // same moment. Below 1 it holds no usable time, and the record's own time plus one second
    // takes its place.
    if (bound < 1)
        bound = text::DodajSekundy(1, qvex700RecordTime(logRecord));
    try {
        // The newest start up to the time lies in the first window before it that holds any,
        // or, when none does, further back.
        QList<QVariantMap> found
            = rows.selectInStartWindows(kQvexLookup, {idLogger, controllerProcNr, timestampValue(bound)}, bound);
        if (found.isEmpty())
            found = rows.select(kQvexNewestUpTo, {idLogger, controllerProcNr, timestampValue(bound)});
        const QVariantMap* row = found.isEmpty() ? nullptr : &found.first();
        if (!row)
            return;
        rows.change(QStringLiteral("update PROCES_MAIN set ID%1 = ? where ID_PROCES = ?").arg(n),
                    {text, row->value(QStringLiteral("ID_PROCES"))});
    } catch (const db::Error& e) {
        rows.statementFailed(kQvexNewestUpTo, e.message());
    }
}

bool Qvex700Writer::sampleAtTime(int idProces, const QVariant& time)
{
    // The process and the time make the sample, whatever the cycle: a page read again
    // after a cycle change logged on it starts in the new cycle, and its earlier samples
    // are there already with the cycle they were logged in.
    const auto matches = [](bool cycleMinute, const std::optional<int>& alarm) {
        // This is the same condition as in sameTimeSql, and the two must change together, or the
        // answer would depend on whether a transaction is open. A row with no cycle minute and
        // alarm 9 does not count as the sample; with alarm 4 or no alarm it does.
        return cycleMinute || !alarm || (*alarm != 9 && *alarm != 73);
    };
    const QString sameTimeSql
        = QStringLiteral("select count(*) as I from PROCES_DATA_026 where ID_PROCES = ? and SAMPLE_DT = ? "
                         "and (CYCL_MIN is not null or ALARM is null or ALARM not in (9, 73))");
    if (!hasDate(time))
        return false;  // no time equals NULL
    ProcessStore& rows = store();
    // The rows read earlier are reused only inside a transaction; otherwise each test goes to the
    // database.
    const bool page = rows.transaction() != nullptr;
    const qint64 key = sampleKeyTime(time.toDateTime());
    if (page) {
        // One read of the process's rows from this time on serves the tests of the page
        // that follow.
        const PageTimes& read
            = rows.pageSamples(pageTimes_, idProces, time, QStringLiteral("CYCL_MIN, ALARM"), QString(),
                               [](PageTimes& entry, qint64 at, const db::Statement& row) {
                                   // Columns 1 and 2 are CYCL_MIN and ALARM, in the order of the
                                   // list passed above, so a change to that list must be repeated
                                   // in these numbers.
                                   entry.rows.emplace(at, SampleMark{!row.isNull(1), optionalInt(row, 2)});
                               });
        // The set covers times from read.from on. Within that range a missing key proves there is
        // no such sample; an earlier time proves nothing and goes on to the query below.
        if (key >= read.from) {
            const auto [first, last] = read.rows.equal_range(key);
            for (auto row = first; row != last; ++row)
                if (matches(row->second.cycleMinute, row->second.alarm))
                    return true;
            return false;
        }
    }
    const auto row = rows.selectFirst(sameTimeSql, {idProces, time});
    return row && row->value(QStringLiteral("I")).toInt() > 0;
}

// Adds a sample, or lets it complete the waiting start row. `correction` lives with the caller
// between calls: it turns true when a sample's values have gone into the start row, changes how
// the next ordinary sample is inserted, and turns false once that insert succeeds. Samples at an
// unaccepted time are dropped, and an end sample closes the process instead.
void Qvex700Writer::DodajProbkeQvex700(bool eventMode, TwartZadaneHls r, bool& correction, const TPomiarHls& sample)
{
    ProcessStore& rows = store();
    if (!sampleTimeAccepted(sample.czas, rows.now()))
        return;
    int sampleAlarm = 0;
    int alarm = eventAlarmCode(EventFamily::Qvex700, r, sample, &sampleAlarm);
    if (alarm == kEndSampleAlarm) {
        closeProcessAtSample(rows, r, sample);
        return;
    }
    // An event row is inserted without a cycle minute, which is how sampleAtTime tells it from an
    // ordinary one. It returns before the start-row and duplicate handling below and leaves
    // `correction` as it was.
    if (eventMode) {
        // The reader sets the alarm of an event row afterwards (ZmienAlarmProbki).
        EventSampleValues v = eventSampleValues(EventFamily::Qvex700, r, sample, alarm, sampleAlarm, std::nullopt);
        v.alarm.reset();
        rows.insertEventSample(v);
        return;
    }
    const bool page = rows.transaction() != nullptr;
    // QVEX700_START_SAMPLE_DT: the time of the ordinary sample the start row took over; set,
    // no row of the process waits for its values.
    const QString keptSql = QStringLiteral("select QVEX700_START_SAMPLE_DT from PROCES_MAIN where ID_PROCES = ?");
    const QString pendingSql = QStringLiteral(
        "select first 1 ID_DATA from PROCES_DATA_026 where ID_PROCES = ? and CYCL_MIN < 0 order by ID_DATA");
    const QVariant sampleTime = timestampValue(sample.czas);
    try {
        // Inside a caller's transaction only this writer changes the column: it is read once.
        const auto keptTime = [&]() -> QVariant {
            if (page) {
                // The map is searched for the key rather than for a valid time, because a
                // remembered null is also an answer: the process has no kept time, and asking
                // again would be wasted.
                if (const auto it = pageKept_.find(r.idProcesu); it != pageKept_.end())
                    return it->second;
            }
            const auto head = rows.selectFirst(keptSql, {r.idProcesu});
            const QVariant read = head ? head->value(QStringLiteral("QVEX700_START_SAMPLE_DT")) : QVariant();
            if (page)
                pageKept_[r.idProcesu] = read;
            return read;
        };
        const QVariant kept = keptTime();
        if (hasDate(kept)) {
            if (hasDate(sampleTime) && sampleKeyTime(kept.toDateTime()) == sampleKeyTime(sampleTime.toDateTime()))
                return;  // the sample lives on in the start row
        } else if (const auto pending = rows.selectFirst(pendingSql, {r.idProcesu})) {
            // The start row takes over the sample's measurements, but SAMPLE_DT and ALARM are not
            // in kQvexCorrected, so it keeps its own time and alarm.
            const QVariantMap c
                = eventSampleColumns(EventFamily::Qvex700, r, sample, alarm, sampleAlarm, r.minutaCyklu);
            QStringList sets;
            QVariantList values;
            for (const QString& name : kQvexCorrected) {
                sets << name + QStringLiteral(" = ?");
                values << c.value(name);
            }
            // The id goes in last because its placeholder stands in the where clause, after those
            // of the set list.
            values << pending->value(QStringLiteral("ID_DATA"));
            if (!rows.change(QStringLiteral("update PROCES_DATA_026 set %1 where ID_DATA = ?")
                                 .arg(sets.join(QStringLiteral(", "))),
                             values))
                return;
            correction = true;
            // An ordinary sample lives on in the start row only: its time is kept with the
            // process, so the same sample read again is known.
            if (r.minutaCyklu >= 0
                && rows.change(QStringLiteral("update PROCES_MAIN set QVEX700_START_SAMPLE_DT = ? where ID_PROCES = ?"),
                               {sampleTime, r.idProcesu})
                && page)
                pageKept_[r.idProcesu] = sampleTime;
            return;
        }
        // A sample of the process at the time is there already: an ordinary row (with a
        // cycle minute) whatever alarm an event or the end set on it later, or an event row
        // other than 9 and 73.
        if (sampleAtTime(r.idProcesu, sampleTime))
            return;
    } catch (const db::Error& e) {
        rows.statementFailed(QStringLiteral("Qvex 700 sample duplicate test"), e.message());
        return;
    }
    int cycleMinute = r.minutaCyklu;
    // This is the first insert after a start row was completed. Alarm 2 is cleared, and a cycle
    // minute of 0 is replaced by the device's own minute when the top bit of its word is set:
    // 0x8005 gives 5, while 0x0005 leaves 0.
    if (correction) {
        if (alarm == 2)
            alarm = 0;
        if (cycleMinute == 0 && (sample.minutaUrzadzenia & 0x8000))
            cycleMinute = sample.minutaUrzadzenia & 0x7FFF;
    }
    if (!rows.insertEventSample(eventSampleValues(EventFamily::Qvex700, r, sample, alarm, sampleAlarm, cycleMinute)))
        return;
    // Cleared only after a successful insert, so a failed one leaves the correction for the next
    // sample.
    correction = false;
    // A new start row waits for the next sample's values.
    if (cycleMinute < 0
        && rows.change(QStringLiteral("update PROCES_MAIN set QVEX700_START_SAMPLE_DT = null where ID_PROCES = ?"),
                       {r.idProcesu})
        && page)
        pageKept_[r.idProcesu] = QVariant();
}

void Qvex700Writer::ZmienAlarmProbki(const TwartZadaneHls& r, quint32 eventCode, bool includeEmpty, bool end, int alarm,
                                     double time)
{
    ProcessStore& rows = store();
    const int idData = rows.OstatniaProbkaPrzed(r.idProcesu, includeEmpty, time);
    // An id of 0 means that no sample row was found to carry the alarm, and nothing is changed.
    if (idData == 0)
        return;
    rows.change(QStringLiteral("update PROCES_DATA_026 set ALARM = ?, ALARM_HLS = ? where ID_DATA = ?"),
                {alarm, qvex700EventAlarmHls(eventCode, end, alarm), idData});
}

void Qvex700Writer::ZapiszZadaneAktualne(int idLogger, int controllerProcNr, const QByteArray& logRecord)
{
    // One statement replaces the row, so a failure never leaves the process without one.
    const Qvex700SetValues v = qvex700SetValues(logRecord);
    // The cycle is stored one higher than in the record, so 0 becomes 1; ZnajdzProcesQvex700 reads
    // this value back as r.cykl and compares it with the CYCLE of the last sample.
    store().change(
        QStringLiteral("update or insert into AKTUALNE_ZADANE (ID_STER, ID_PROC_STER, SET_CYCL_MIN, SET_TEMPERATURE, "
                       "SET_HUMIDITY, CYCLE, SET_TEMP_BAR, PHASE, CZAS_ZMIANY) values (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                       "matching (ID_STER, ID_PROC_STER)"),
        {idLogger, controllerProcNr, int(v.setCycleMinutes), int(v.setTemperature), int(v.setHumidity),
         int(v.cycle) + 1, int(v.setCoreTemperature), int(v.step), timestampValue(qvex700RecordTime(logRecord))});
}

void Qvex700Writer::ZmienZadaneAktualne(int idLogger, int controllerProcNr, int kind, const QByteArray& logRecord)
{
    static const char* const kColumns[] = {"SET_CYCL_MIN", "SET_TEMPERATURE", "SET_HUMIDITY", "SET_TEMP_BAR"};
    // `kind` counts from 1 and selects the column by position, 1 being SET_CYCL_MIN and 4
    // SET_TEMP_BAR. The test keeps kind - 1 inside the array, so the order of the names must not
    // change.
    if (kind < 1 || kind > 4)
        return;
    // This is a plain update: when ZapiszZadaneAktualne has stored no row for the process, it
    // matches nothing and the single value is not kept.
    store().change(
        QStringLiteral("update AKTUALNE_ZADANE set CZAS_ZMIANY = ?, %1 = ? where ID_STER = ? and ID_PROC_STER = ?")
            .arg(QLatin1String(kColumns[kind - 1])),
        {timestampValue(qvex700RecordTime(logRecord)), qvex700SingleValue(logRecord), idLogger, controllerProcNr});
}

}  // namespace vyx
