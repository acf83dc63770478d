#pragma once

#include <map>

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "vyx/comm/logs/LogStore.h"
#include "vyx/core/store/PageRowsFollower.h"

namespace vyx {

// The Qvex 700 writer: the rows of the Qvex 700 log over a worker's process store. A page's
// rows and the controller's new read address (LOGGERS.READ_ADDRESSPREVREG, zapiszWskaznik)
// go into one transaction (zacznij .. zatwierdz), so the address moves exactly when the page
// is kept. Keep one writer for a job: ZapiszIdentyfikatorQvex700 uses the time bound left by
// the last ZnajdzProcesQvex700 of the same job (startJob() forgets it).
class Qvex700Writer : public LogStore, private store::PageRowsFollower {
public:
    explicit Qvex700Writer(TDataModule1& modul);
    ~Qvex700Writer() override;

    void startJob() override { timeBound_ = 0; }

    // Continues the stored process of the record's start (at most 90 days after it) or
    // stores a new header (K2/K5 not swapped).
    bool ZnajdzLubDodajNaglowekQvex700(TwartZadaneHls& record);
    // The stored process of a later record (less than 90 days after its start), its set
    // values from AKTUALNE_ZADANE and its cycle minute from its latest sample.
    bool ZnajdzProcesQvex700(TwartZadaneHls& record);
    // In event mode a row without alarm is inserted. Otherwise a pending start row (CYCL_MIN
    // below 0) takes the sample's values (the time of an ordinary sample so kept goes to
    // PROCES_MAIN.QVEX700_START_SAMPLE_DT); a sample already stored at its time, or kept in
    // the start row, is not stored again.
    void DodajProbkeQvex700(bool eventMode, TwartZadaneHls record, bool& correction, const TPomiarHls& sample);
    void ZmienAlarmProbki(const TwartZadaneHls& record, quint32 eventCode, bool includeEmpty, bool end, int alarm,
                          double time);
    void ZapiszIdentyfikatorQvex700(int idLogger, int controllerProcNr, int n, const QString& text,
                                    const QByteArray& logRecord);
    // The current set values of the process (AKTUALNE_ZADANE), all of them or one: kind 1 set
    // cycle time, 2 set temperature, 3 set humidity, 4 set core temperature.
    void ZapiszZadaneAktualne(int idLogger, int controllerProcNr, const QByteArray& logRecord);
    void ZmienZadaneAktualne(int idLogger, int controllerProcNr, int kind, const QByteArray& logRecord);

private:
    // Whether a Qvex 700 sample of the process at the time is stored, of whatever cycle: an
    // ordinary row (with a cycle minute) or an event row other than 9 and 73; throws db::Error.
    bool sampleAtTime(int idProces, const QVariant& time);

    void pageStarted() override;
    void samplesChanged() override { pageTimes_.clear(); }
    void sampleInserted(const store::InsertedSample& row) override;
    void samplesRead(int idProces, qint64 from, const std::multimap<qint64, store::SampleMark>& rows) override;

    // The same-time test: per process, the rows read in the caller's transaction from `from`
    // on (wall-clock milliseconds) and those inserted since.
    struct PageTimes {
        qint64 from = 0;
        std::multimap<qint64, store::SampleMark> rows;
    };
    std::map<int, PageTimes> pageTimes_;
    // PROCES_MAIN.QVEX700_START_SAMPLE_DT per process, as read or written in the caller's
    // transaction.
    std::map<int, QVariant> pageKept_;
    double timeBound_ = 0;
};

}  // namespace vyx
