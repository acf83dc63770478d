#include "vyx/comm/logs/EventRecordRows.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/store/ProcessStore.h"
#include "vyx/core/store/StoreValues.h"

using namespace store;

namespace vyx {

bool findOrAddEventHeader(ProcessStore& rows, TwartZadaneHls& r)
{
    // A page continues its process from the state the stored samples had when the page
    // began: read again, it meets its own status records as it met them the first time,
    // cycle changes included, and gives its samples the same times.
    return rows.continueOrAddHeader(r, hlsStartContinues, [&](const QVariantMap&) {
        if (const auto s = rows.lastSample(r.idProcesu, r.czasBiezacy)) {
            const int setCycle = s->value(QStringLiteral("SET_CYCL_MIN")).toInt();
            r.cykl = s->value(QStringLiteral("CYCLE")).toInt();
            r.minutaCyklu = s->value(QStringLiteral("CYCL_MIN")).toInt() + r.interwal;
            r.faza = s->value(QStringLiteral("PHASE")).toInt();
            r.zadaneGodziny = setCycle / 60;
            r.zadaneMinuty = setCycle % 60;
            r.zadanaTemp = qint16(s->value(QStringLiteral("SET_TEMPERATURE")).toInt());
            r.zadanaWilgotnosc = s->value(QStringLiteral("SET_HUMIDITY")).toInt();
            r.zadanaTempBar = qint16(s->value(QStringLiteral("SET_TEMP_BAR")).toInt());
        }
    });
}

void closeProcessAtSample(ProcessStore& rows, const TwartZadaneHls& r, const TPomiarHls& sample)
{
    rows.change(QStringLiteral("update PROCES_MAIN set END_DT = ? where ID_PROCES = ?"),
                {timestampValue(sample.czas), r.idProcesu});
    try {
        if (const auto last = rows.lastSample(r.idProcesu)) {
            rows.change(QStringLiteral("update PROCES_DATA_026 set ALARM = ?, ALARM_HLS = ? where ID_DATA = ?"),
                        {kEndSampleAlarm, closingAlarmHls(sample, last->value(QStringLiteral("ALARM_HLS"))),
                         last->value(QStringLiteral("ID_DATA"))});
        }
    } catch (const db::Error& e) {
        rows.statementFailed(QStringLiteral("last sample"), e.message());
    }
}

void addEventSample(ProcessStore& rows, EventFamily family, const TwartZadaneHls& r, const TPomiarHls& sample)
{
    if (!sampleTimeAccepted(sample.czas, rows.now()))
        return;
    int sampleAlarm = 0;
    const int alarm = eventAlarmCode(family, r, sample, &sampleAlarm);
    if (alarm == kEndSampleAlarm) {
        closeProcessAtSample(rows, r, sample);
        return;
    }
    try {
        // A page read again stores nothing new: the sample is there at its time, with its
        // own alarm or with the end mark its process got later.
        if (rows.sampleStored(r.idProcesu, timestampValue(sample.czas), alarmsOfStoredSample(alarm)))
            return;
    } catch (const db::Error& e) {
        rows.statementFailed(QStringLiteral("sample duplicate test"), e.message());
        return;
    }
    rows.insertEventSample(eventSampleValues(family, r, sample, alarm, sampleAlarm, std::nullopt));
}

}  // namespace vyx
