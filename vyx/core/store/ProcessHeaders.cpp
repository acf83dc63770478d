// Process headers: finding, inserting, matching and closing the rows of PROCES_MAIN.

#include "vyx/core/store/ProcessStore.h"

#include <array>

#include "vyx/core/db/Error.h"
#include "vyx/core/store/StoreValues.h"

using namespace store;

namespace {

// The latest sample with a cycle minute (before a time): its key first (a sort of the
// process's keys only), then its row.
const QString kLastSampleKey
    = QStringLiteral("select first 1 ID_DATA from PROCES_DATA_026 where ID_PROCES = ? and CYCL_MIN is not null "
                     "order by SAMPLE_DT desc, ID_DATA desc");
const QString kLastSampleKeyBefore = QStringLiteral(
    "select first 1 ID_DATA from PROCES_DATA_026 where ID_PROCES = ? and CYCL_MIN is not null and SAMPLE_DT < ? "
    "order by SAMPLE_DT desc, ID_DATA desc");
const QString kSampleByKey = QStringLiteral(
    "select ID_DATA, SAMPLE_DT, ALARM_HLS, CYCL_MIN, CYCLE, PHASE, SET_CYCL_MIN, SET_TEMPERATURE, SET_HUMIDITY, "
    "SET_TEMP_BAR from PROCES_DATA_026 where ID_DATA = ?");

// The stored starts of a controller's program and process number from a time on. No rule
// lets a record continue a start made 100 days or more before it, so only later starts are
// read, through the start-time index, whatever the number of stored processes.
const QString kStartsByProgram
    = QStringLiteral("select ID_PROCES, START_DT, QVEX700_K2K5_NOTSWAP from PROCES_MAIN "
                     "where ID_LOGGER = ? and PROGRAM_NR = ? and CONTROLLER_PROC_NR = ? and START_DT > ?");
constexpr double kStartReachDays = 100;
// The windows a start is looked for in, each reaching further back from the record's time
// (and open towards later times): the newest start lies in the first window that holds any,
// so a record of a recent process reads few of the plant's starts.
constexpr std::array<double, 3> kStartWindowsDays{1, 10, kStartReachDays};

// The header of a process start decoded into an event record.
QVariantMap headerColumns(const TwartZadaneHls& r)
{
    QVariantMap c;
    c[QStringLiteral("ID_LOGGER")] = r.idSterownika;
    c[QStringLiteral("START_DT")] = timestampValue(r.czasStartu);
    c[QStringLiteral("PROGRAM_NR")] = r.nrProgramu;
    c[QStringLiteral("OPERATOR")] = r.nrOperatora;
    c[QStringLiteral("CONTROLLER_PROC_NR")] = r.nrProcesuSterownika;
    return c;
}

}  // namespace

int ProcessStore::insertHeader(const QVariantMap& columns)
{
    // The key comes back from the insert itself: a generator read after the insert could
    // give the key of another connection's row.
    const QString sql
        = insertText(QStringLiteral("PROCES_MAIN"), columns.keys()) + QStringLiteral(" returning ID_PROCES");
    QVariantMap row;
    trackedInsert_ = true;
    const bool inserted = change(sql, columns.values(), &row);
    trackedInsert_ = false;
    if (!inserted || row.value(QStringLiteral("ID_PROCES")).isNull())
        return -1;
    const int id = row.value(QStringLiteral("ID_PROCES")).toInt();
    if (page_) {
        const int logger = columns.value(QStringLiteral("ID_LOGGER")).toInt();
        for (auto& [kod, times] : pageLoggerTimes_)
            if (kod.first == logger)
                times.processes.insert(id);
    }
    return id;
}

std::optional<QVariantMap> ProcessStore::lastSample(int idProces, const QDateTime& before)
{
    QVariant key;
    const auto known = page_ ? pageSamples_.find(idProces) : pageSamples_.end();
    if (page_ && known == pageSamples_.end()) {
        key = lastSampleKeyKeepingKeys(idProces, before);
    } else if (page_ && !before.isValid() && known->second.lastKnown) {
        key = known->second.lastKey;
    } else {
        const auto row = before.isValid() ? selectFirst(kLastSampleKeyBefore, {idProces, timestampValue(before)})
                                          : selectFirst(kLastSampleKey, {idProces});
        if (row)
            key = row->value(QStringLiteral("ID_DATA"));
    }
    if (key.isNull())
        return std::nullopt;
    return selectFirst(kSampleByKey, {key});
}

int ProcessStore::DodajNaglowekProcesu(int idLogger, double start, int programNr, int controllerProcNr, int alarmStat,
                                       int operatorNr, const QStringList& ids1to8)
{
    QVariantMap c;
    c[QStringLiteral("ID_LOGGER")] = idLogger;
    c[QStringLiteral("START_DT")] = timestampValue(start);
    c[QStringLiteral("PROGRAM_NR")] = nullWhenNegative(programNr);
    c[QStringLiteral("CONTROLLER_PROC_NR")] = controllerProcNr;
    c[QStringLiteral("ALARM_STAT")] = alarmStat;
    c[QStringLiteral("OPERATOR")] = nullWhenNegative(operatorNr);
    for (int i = 0; i < 8; ++i)
        c[QStringLiteral("ID%1").arg(i + 1)] = ids1to8.value(i);
    return insertHeader(c);
}

void ProcessStore::ZamknijProces(int idProces, int alarmStat, double end)
{
    if (!closeTimeAccepted(end, now()))
        return;
    change(QStringLiteral("update PROCES_MAIN set END_DT = ?, ALARM_STAT = ? where ID_PROCES = ?"),
           {timestampValue(end), alarmStat, idProces});
}

double ProcessStore::CzasOstatniejProbki(int idProces)
{
    const QString sql
        = QStringLiteral("select first 1 SAMPLE_DT from PROCES_DATA_026 where ID_PROCES = ? order by ID_DATA desc");
    try {
        const auto row = selectFirst(sql, {idProces});
        return row ? serialOf(row->value(QStringLiteral("SAMPLE_DT"))) : 0.0;
    } catch (const db::Error& e) {
        statementFailed(sql, e.message());
        return 0.0;
    }
}

namespace {

// The greatest key of a controller's processes that meet the condition, from a key on (the
// last parameter) or of all.
QString newestKeyText(const QString& condition, bool fromKey)
{
    QString sql = QStringLiteral("select max(ID_PROCES) as MAKS from PROCES_MAIN where ID_LOGGER = ?");
    if (!condition.isEmpty())
        sql += QStringLiteral(" and ") + condition;
    if (fromKey)
        sql += QStringLiteral(" and ID_PROCES > ?");
    return sql;
}

const QString kNumberCondition = QStringLiteral("CONTROLLER_PROC_NR = ?");

}  // namespace

int ProcessStore::newestProcessKey(int idLogger, const QString& condition, const QVariantList& params)
{
    // Keys grow with every stored process, so the newest of a controller almost always lies
    // among the plant's last keys: those are read first, through the primary key, and the
    // search widens only when it finds none there. A key range open upwards holds every
    // greater key, so the first range that finds one finds the greatest.
    const auto top = selectFirst(QStringLiteral("select gen_id(GEN_ID_PROCES, 0) as TOP from RDB$DATABASE"));
    const qint64 last = top ? top->value(QStringLiteral("TOP")).toLongLong() : 0;
    for (const qint64 span : {64LL, 4'096LL, 262'144LL}) {
        const auto row
            = selectFirst(newestKeyText(condition, true), QVariantList{idLogger} + params + QVariantList{last - span});
        if (row && !row->value(QStringLiteral("MAKS")).isNull())
            return row->value(QStringLiteral("MAKS")).toInt();
    }
    const auto row = selectFirst(newestKeyText(condition, false), QVariantList{idLogger} + params);
    return row ? row->value(QStringLiteral("MAKS")).toInt() : 0;
}

namespace {

const QString kNewestByNumber = newestKeyText(kNumberCondition, false);
const QString kProcessByKey = QStringLiteral("select ID_PROCES, START_DT, END_DT from PROCES_MAIN where ID_PROCES = ?");

}  // namespace

std::optional<StoredProcess> ProcessStore::newestByNumber(int idLogger, int controllerProcNr, bool withLastSample)
{
    const int newest = newestProcessKey(idLogger, kNumberCondition, {controllerProcNr});
    const auto row = newest > 0 ? selectFirst(kProcessByKey, {newest}) : std::nullopt;
    if (!row)
        return std::nullopt;
    StoredProcess p;
    p.idProces = row->value(QStringLiteral("ID_PROCES")).toInt();
    p.startDt = serialOf(row->value(QStringLiteral("START_DT")));
    p.endSet = !row->value(QStringLiteral("END_DT")).isNull();
    if (p.idProces != 0 && withLastSample)
        p.lastSample = CzasOstatniejProbki(p.idProces);
    return p;
}

int ProcessStore::ZnajdzOtwartyProces(int idLogger, int controllerProcNr, const QString& deviceType, double time)
{
    try {
        const auto p = newestByNumber(idLogger, controllerProcNr, openProcessNeedsLastSample(deviceType));
        return p ? chooseOpenProcess(deviceType, *p, time, side_) : -1;
    } catch (const db::Error& e) {
        statementFailed(kNewestByNumber, e.message());
        return -1;
    }
}

int ProcessStore::ZnajdzProcesPoNumerze(int idLogger, int controllerProcNr, double time)
{
    try {
        const auto p = newestByNumber(idLogger, controllerProcNr, true);
        return p ? chooseProcessByNumber(*p, time) : -1;
    } catch (const db::Error& e) {
        statementFailed(kNewestByNumber, e.message());
        return -1;
    }
}

void ProcessStore::ZnajdzProcesPoStarcie(int idLogger, double start, int& idProces)
{
    const QString sql
        = QStringLiteral("select first 1 ID_PROCES from PROCES_MAIN where ID_LOGGER = ? and START_DT = ?");
    try {
        if (const auto row = selectFirst(sql, {idLogger, timestampValue(start)}))
            idProces = row->value(QStringLiteral("ID_PROCES")).toInt();
    } catch (const db::Error& e) {
        statementFailed(sql, e.message());
    }
}

QList<QVariantMap> ProcessStore::selectInStartWindows(const QString& sql, const QVariantList& params, double time)
{
    QList<QVariantMap> rows;
    for (const double days : kStartWindowsDays) {
        rows = select(sql, params + QVariantList{timestampValue(time - days)});
        if (!rows.isEmpty())
            break;
    }
    return rows;
}

std::optional<QVariantMap> ProcessStore::continueStoredStart(TwartZadaneHls& r, bool (*continues)(double, double))
{
    // The newest of them (the greater key among equal starts) is the one the record may
    // continue; an older one never is.
    const QList<QVariantMap> rows = selectInStartWindows(
        kStartsByProgram, {r.idSterownika, r.nrProgramu, r.nrProcesuSterownika}, serialOf(r.czasStartu));
    std::optional<QVariantMap> row;
    double newest = 0;
    for (const QVariantMap& candidate : rows) {
        const double start = serialOf(candidate.value(QStringLiteral("START_DT")));
        if (!row || start > newest
            || (start == newest
                && candidate.value(QStringLiteral("ID_PROCES")).toInt()
                    > row->value(QStringLiteral("ID_PROCES")).toInt())) {
            row = candidate;
            newest = start;
        }
    }
    if (!row || !continues(serialOf(r.czasStartu), newest))
        return std::nullopt;
    r.kontynuacja = 1;
    r.czasStartu = wallClockOf(row->value(QStringLiteral("START_DT")));
    r.idProcesu = row->value(QStringLiteral("ID_PROCES")).toInt();
    return row;
}

bool ProcessStore::continueOrAddHeader(TwartZadaneHls& r, bool (*continues)(double, double),
                                       const std::function<void(const QVariantMap&)>& continued,
                                       const std::function<void(QVariantMap&)>& adding)
{
    try {
        if (const auto row = continueStoredStart(r, continues)) {
            continued(*row);
            return true;
        }
    } catch (const db::Error& e) {
        statementFailed(kStartsByProgram, e.message());
        r.idProcesu = -1;
        return false;
    }
    QVariantMap c = headerColumns(r);
    if (adding)
        adding(c);
    r.idProcesu = insertHeader(c);
    return r.idProcesu != -1;
}

void ProcessStore::ZamknijProcesRekordu(const TwartZadaneHls& r)
{
    change(QStringLiteral("update PROCES_MAIN set END_DT = ? where ID_PROCES = ?"),
           {timestampValue(r.czasBiezacy), r.idProcesu});
    try {
        if (const auto s = lastSample(r.idProcesu))
            change(QStringLiteral("update PROCES_DATA_026 set ALARM = ? where ID_DATA = ?"),
                   {kProcessEndAlarm, s->value(QStringLiteral("ID_DATA"))});
    } catch (const db::Error& e) {
        statementFailed(kLastSampleKey, e.message());
    }
}

bool ProcessStore::ZapiszIdentyfikatoryProcesu(int idProces, const TwartZadaneHls& r, int n)
{
    n = std::min(n, 12);
    if (n <= 0)
        return false;
    QStringList sets;
    QVariantList values;
    for (int i = 1; i <= n; ++i) {
        sets << QStringLiteral("ID%1 = ?").arg(i);
        values << r.identyfikatory[size_t(i - 1)].left(128);
    }
    values << idProces;
    return change(QStringLiteral("update PROCES_MAIN set %1 where ID_PROCES = ?").arg(sets.join(QStringLiteral(", "))),
                  values);
}
