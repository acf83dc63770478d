#pragma once

#include <functional>

#include <QHash>

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/core/db/Transaction.h"
#include "vyx/core/history/ProcessIdentifiers.h"
#include "vyx/core/history/ProcessListQuery.h"
#include "vyx/core/history/ProcessRowValues.h"

class Tdm1;

namespace vyx {

// One row of the identifier table of a controller process.
struct WierszIdentyfikatora {
    int idProces = 0;
    QString rodzaj;
    QString nazwa;
};

// The SQL of the process list: all processes with their controller rows, by start time
// (what the process filter gives when nothing is ticked).
QStringList domyslneZapytanieProcesow();
// The SQL of one process (the open-one-process sequence); the id is a number.
QStringList zapytanieJednegoProcesu(int idProces);
// The ORDER BY origin of a data field of the list ("C.START_DT", "D.CAPTION_LOGGER"); empty
// for a calculated field or a name that is no field of the list.
QString pochodzeniePola(const QString& fieldName);

// The ID_PROCES of the controller's newest process (latest START_DT); 0 when it has none.
int NajnowszyProces(Tdm1& dm, int idLogger);

// The process list and the current process of the whole program, without its window: the
// query IBQueryMain (its current row is the current process), the title sort, the detail
// fill of the current row and the open-one-process sequence. The query reads the rows the
// grid shows as it asks for them (ProcessListQuery). Main thread only.
class ProcessList {
public:
    explicit ProcessList(Tdm1& dm);
    ProcessList(const ProcessList&) = delete;
    ProcessList& operator=(const ProcessList&) = delete;

    Tdm1& dm() { return dm_; }

    // Read committed, record versions, no wait.
    db::Transaction IBTransactionMain;
    ProcessListQuery IBQueryMain;

    // The filter must run before the list is shown again.
    bool ListaNieaktualna = true;
    bool OtwartyZZewnatrz = false;
    bool WTrakcieOdswiezania = false;
    QString PoleSortowania;
    bool SortRosnaco = true;
    QString KlauzulaSortowania;

    // Outside services: the terminal product names, the part lengths, the pasteurisation
    // option and its recalculation, and the standard error message of a failed open.
    NazwaIdKevFn nazwaIdKev;
    IlosciZnakow ilosciZnakowId = domyslneIlosciZnakowId();
    bool jestPaster = false;
    std::function<void(int idProces)> przeliczF0;
    std::function<void(const QString&)> pokazBlad;

    // The look-ups of the calculated columns: the main module's dictionaries by default;
    // the terminal product names and part lengths come from nazwaIdKev and ilosciZnakowId.
    ZrodlaWiersza zrodlaWiersza;
    // The calculated columns of a row of IBQueryMain, computed when first asked for and
    // kept until the query is read again. A failed look-up is reported once per reading.
    const WierszWyliczony& wyliczony(int row);
    // The fields of a row the calculation reads.
    DaneWiersza daneWiersza(int row) const;

    // Opens IBQueryMain when closed (with the filter's default SQL until a filter set
    // another); an SQL error is reported and leaves it closed. True when open.
    bool otworz();
    // Title sort on a grid column's field; false (nothing done) for a calculated field.
    bool sortujPoTytule(const QString& fieldName);
    // sb_refreshClick: reopen and return to the same process (the last row when gone).
    void odswiez();

    // The detail fill of the current row (DataSource1DataChange). `widoczne`: the window
    // is showing.
    void DataSource1DataChange(bool widoczne);
    bool terminal() const { return terminal_; }  // the terminal tab is the visible one
    const QList<WierszIdentyfikatora>& RxMemoryData1() const { return identyfikatory_; }
    // Part j of identifier i (1..8) of the current terminal process (ID<i>_<j>).
    QString czesc(int i, int j) const;

    // Opens one process from outside (the tile chart button, the calendar browser): the
    // list's SQL is kept, the one process opened and filled, `pokazWykres` shown, the SQL
    // put back and the list marked stale. Nothing for an id of 0 or less.
    void OtworzProces(int idProces, const std::function<void()>& pokazWykres);

    // The samples command (sb_pokaz): the sample descriptions on while `pokaz` shows the
    // samples, after the F-value of the current process was recalculated (unforced) under
    // the pasteurisation option.
    void PokazProbki(const std::function<void()>& pokaz);

    // The chart entry (sb_wykresClick): nothing when the list is empty or a fill runs.
    bool moznaPokazacWykres() const;

private:
    void otworzZachowajPozycje(const QVariant& id);
    // The list is open on a row; the ID_PROCES of that row (invalid when none).
    bool naWierszu() const;
    QVariant biezacyId() const;
    void WypelnijIdentyfikatory();
    void wypelnijCzesci();

    Tdm1& dm_;
    QHash<int, WierszWyliczony> wyliczone_;
    QHash<QPair<int, int>, QString> operatorzy_;
    QHash<int, LimityK> limity_;
    bool bladZgloszony_ = false;
    bool bladOdczytuZgloszony_ = false;
    bool terminal_ = false;
    QList<WierszIdentyfikatora> identyfikatory_;
    QString czesci_[8][8];
};

}  // namespace vyx
