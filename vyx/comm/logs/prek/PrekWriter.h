#pragma once

#include <map>

#include <QVariant>

#include "vyx/comm/logs/LogStore.h"
#include "vyx/comm/logs/prek/PrekRecords.h"
#include "vyx/core/store/PageRowsFollower.h"

namespace vyx {

// The Prek-50 writer: the samples of one log read over a worker's process store. Every
// sample of the run goes into one transaction (zacznij .. zatwierdz), so a run is kept
// whole or not at all. A sample the controller's processes already hold at its time is
// not stored again: a log whose delete did not reach the controller is read once more
// by the next run without doubling a row.
class PrekWriter : public LogStore, private store::PageRowsFollower {
public:
    explicit PrekWriter(TDataModule1& modul);
    ~PrekWriter() override;

    // The sample of the record: its process found by time (ZnajdzLubDodajProcesPrek) and
    // stored with the cycle minute. False when nothing was stored (stored before, dated too
    // far ahead, or a failed statement: see failed()).
    bool dodajProbke(int idSterownika, const vyx::preklog::PrekRecord& r);
    // The controller's last process when its last sample lies at most 2 minutes before the
    // time (minutes: whole minutes since its first sample with a cycle minute), else a new
    // header (minutes 0); -1 when the look-up or the insert failed.
    int ZnajdzLubDodajProcesPrek(int idLogger, double time, int& minutes);

private:
    // The SAMPLE_DT of the process's first sample with a cycle minute; throws db::Error.
    QVariant firstCycleSampleTime(int idProces);

    void pageStarted() override { pageFirstTimed_.clear(); }
    void samplesChanged() override { pageFirstTimed_.clear(); }
    void sampleInserted(const store::InsertedSample& row) override;

    // The cycle-minute origin: per process, SAMPLE_DT of its first sample with a cycle
    // minute (by time, then key), as read in the caller's transaction and kept up to date
    // by the inserts that follow.
    std::map<int, QVariant> pageFirstTimed_;
};

}  // namespace vyx
