/*
 * Files the samples of a Prek-50 log under processes picked by time. dodajProbke skips a time the
 * controller already holds, lets ZnajdzLubDodajProcesPrek choose the newest process or insert a
 * header, and stores the sample with the minute count that comes back. That count needs the first
 * sample with a cycle minute, which firstCycleSampleTime keeps in pageFirstTimed_ while a
 * transaction is open. The writer follows its own store, whose notices keep this map in step.
 */
#include "vyx/comm/logs/prek/PrekWriter.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/store/StoreValues.h"

using vyx::preklog::PrekRecord;

namespace vyx {

namespace {

bool hasDate(const QVariant& time)
{
    return !time.isNull() && time.toDateTime().date().isValid();
}

}  // namespace

PrekWriter::PrekWriter(TDataModule1& modul)
    : LogStore(modul, "the Prek-50 log")
{
    // Registered from here on; the destructor has to unfollow before the object is gone.
    store().follow(this);
}

PrekWriter::~PrekWriter()
{
    store().unfollow(this);
}

void PrekWriter::sampleInserted(const store::InsertedSample& row)
{
    // The first sample with a cycle minute moves only to an earlier time; anything less
    // plain is read again.
    const auto first = pageFirstTimed_.find(row.idProces);
    if (first == pageFirstTimed_.end() || !row.cycleMinute)
        return;
    // A kept null says the process had no sample with a cycle minute when it was read. This insert
    // changes that, so the entry is dropped and the next look-up queries again.
    if (!row.time || !hasDate(first->second)) {
        pageFirstTimed_.erase(first);
        return;
    }
    const qint64 key = store::sampleKeyTime(*row.time);
    const qint64 kept = store::sampleKeyTime(first->second.toDateTime());
    // At equal times ID_DATA decides which sample is first, and keys are not compared here, so the
    // query has to settle it.
    if (key == kept)
        pageFirstTimed_.erase(first);
    else if (key < kept)
        first->second = *row.time;
}

QVariant PrekWriter::firstCycleSampleTime(int idProces)
{
    const bool page = store().transaction() != nullptr;
    if (page) {
        if (const auto it = pageFirstTimed_.find(idProces); it != pageFirstTimed_.end())
            return it->second;
    }
    // A sort of the process's samples: inside a caller's transaction once per process.
    const auto first = store().selectFirst(
        QStringLiteral("select first 1 SAMPLE_DT from PROCES_DATA_026 where ID_PROCES = ? and CYCL_MIN is not null "
                       "order by SAMPLE_DT, ID_DATA"),
        {idProces});
    const QVariant time = first ? first->value(QStringLiteral("SAMPLE_DT")) : QVariant();
    // A null result is kept as well; outside a transaction nothing is cached.
    if (page)
        pageFirstTimed_[idProces] = time;
    return time;
}

int PrekWriter::ZnajdzLubDodajProcesPrek(int idLogger, double time, int& minutes)
{
    ProcessStore& rows = store();
    minutes = 0;
    try {
        const int newest = rows.newestProcessKey(idLogger);
        if (newest > 0) {
            const auto last = rows.lastSample(newest);
            // A header that has no samples yet is taken as it stands, with minutes 0.
            if (!last)
                return newest;
            if (store::prekContinues(time, store::serialOf(last->value(QStringLiteral("SAMPLE_DT"))))) {
                minutes = store::prekMinutes(store::serialOf(firstCycleSampleTime(newest)), time);
                return newest;
            }
        }
    } catch (const db::Error& e) {
        rows.statementFailed(QStringLiteral("select max(ID_PROCES) as MAKS from PROCES_MAIN where ID_LOGGER = ?"),
                             e.message());
        return -1;
    }
    QVariantMap c;
    c[QStringLiteral("ID_LOGGER")] = idLogger;
    c[QStringLiteral("START_DT")] = store::timestampValue(time);
    c[QStringLiteral("PROGRAM_NR")] = 1;
    c[QStringLiteral("OPERATOR")] = 0;
    c[QStringLiteral("CONTROLLER_PROC_NR")] = 0;
    minutes = 0;
    return rows.insertHeader(c);
}

bool PrekWriter::dodajProbke(int idSterownika, const PrekRecord& r)
{
    const double czas = store::serialOf(r.time);
    if (store().JestProbkaSterownika(0, idSterownika, czas) || store().failed())
        return false;
    int minuty = 0;
    const int idProcesu = ZnajdzLubDodajProcesPrek(idSterownika, czas, minuty);
    // Covers both the -1 of a failed look-up and an insert that gave no key.
    if (idProcesu <= 0)
        return false;
    store::PlainSample s;
    s.idProces = idProcesu;
    s.time = czas;
    s.temperature = r.chamber;  // kNoReading is out of range and stored empty
    s.coreTemperature = r.core;
    s.humidity = r.plate;  // the Prek layout stores this value as the plate temperature
    s.cycleMinute = minuty;
    return store().DodajProbke(store::PlainLayout::Prek, s);
}

}  // namespace vyx
