#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QHash>

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/history/ProcessIdentifiers.h"
#include "vyx/core/history/ProcessListQuery.h"
#include "vyx/core/history/ProcessRowValues.h"

class Tdm1;
struct Tdm1Config;

namespace vyx {

// One row of the identifier table of a controller process.
struct WierszIdentyfikatora {
    int idProces = 0;
    QString rodzaj;
    QString nazwa;
};

// The parts of the eight terminal identifiers: [i][j] part j+1 of identifier i+1.
using CzesciIdentyfikatorow = std::array<std::array<QString, 8>, 8>;

// The details of a list row: the identifier parts of a terminal process, or the kind and name
// of each identifier of a controller process. `pole` gives the row's fields by name.
CzesciIdentyfikatorow czesciIdentyfikatorow(const std::function<QVariant(const QString&)>& pole,
                                            const IlosciZnakow& ilosci, const NazwaIdKevFn& nazwaIdKev);
QList<WierszIdentyfikatora> identyfikatoryProcesu(Tdm1& dm, const std::function<QVariant(const QString&)>& pole);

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

// The look-ups of the calculated columns of the list over a module (a worker's), with the
// terminal identifiers' part lengths; the operator names and the controllers' limits are read
// once per look-ups made.
ZrodlaWiersza zrodlaWiersza(Tdm1& dm, const IlosciZnakow& ilosci);

// The process list and the current process of the whole program, without its window: the
// query IBQueryMain (its current row is the current process), the title sort, the detail
// fill of the current row and the open-one-process sequence. Main thread only.
//
// The list is read on a worker of its own with a connection of its own to the program's
// database (as the main module opens it): the opening (the ids of the list, which may be many)
// runs there while the window waits with the progress window, whose cancel leaves the list
// closed; the rows the grid shows are read there a block at a time with their calculated
// columns, and show once they came. What the commands read of the current row is read there
// too, the window waiting, when it is not read yet (one block).
class ProcessList {
public:
    explicit ProcessList(Tdm1& dm);
    ~ProcessList();
    ProcessList(const ProcessList&) = delete;
    ProcessList& operator=(const ProcessList&) = delete;

    DatabaseWorker& watek() const { return *watek_; }
    // A worker of the same database for a window of the list's process (its samples, its
    // chart).
    std::unique_ptr<DatabaseWorker> nowyWatek() const;

    Tdm1& dm() { return dm_; }

    // Read committed, record versions, no wait.
    db::Transaction IBTransactionMain;
    ProcessListQuery IBQueryMain;

    // The filter must run before the list is shown again.
    bool ListaNieaktualna = true;
    bool OtwartyZZewnatrz = false;
    QString PoleSortowania;
    bool SortRosnaco = true;
    QString KlauzulaSortowania;

    // Outside services: the part lengths of the terminal identifiers, the pasteurisation option
    // and its recalculation, and the standard error message of a failed open.
    IlosciZnakow ilosciZnakowId = domyslneIlosciZnakowId();
    bool jestPaster = false;
    std::function<void(int idProces)> przeliczF0;
    std::function<void(const QString&)> pokazBlad;

    // The calculated columns of a row of IBQueryMain, read on the worker (the window waiting)
    // when first asked for and kept until the query is read again. A failed look-up is
    // reported once per reading.
    const WierszWyliczony& wyliczony(int row);
    // The same for the grid: none until they came with the row's block (asked for then).
    const WierszWyliczony* wyliczonySiatki(int row);
    // Every row of the list with its calculated columns read, for a command on the whole list
    // (the grid's export and printout, the detailed report), while the window waits with the
    // progress window. False when cancelled or failed (the failure reported).
    bool wczytajWszystko();
    // The fields of a row the calculation reads.
    DaneWiersza daneWiersza(int row) const;

    // Opens IBQueryMain when closed (with the filter's default SQL until a filter set
    // another); an SQL error is reported and leaves it closed, and so does a cancel of the
    // wait. True when open.
    bool otworz();
    // Title sort on a grid column's field; false (nothing done) for a calculated field.
    bool sortujPoTytule(const QString& fieldName);
    // sb_refreshClick: reopen and return to the same process (the last row when gone).
    void odswiez();

    // The detail fill of the current row (DataSource1DataChange). `widoczne`: the window
    // is showing; the details are read on the worker and come later (szczegolyGotowe), the
    // ones before cleared meanwhile. A process opened from outside has them read while the
    // window waits; a hidden window gets none.
    void DataSource1DataChange(bool widoczne);
    // The details read on the worker came (the window shows them).
    std::function<void()> szczegolyGotowe;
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

    // The chart entry (sb_wykresClick): nothing when the list is empty.
    bool moznaPokazacWykres() const;

    // The list's commands that write, each one job on the list's worker while the window waits
    // with the progress window saying `tekst`; a cancel undoes what the job had begun.
    // Deletes a process with its samples in one transaction (the failure's text as the
    // outcome's error).
    DatabaseWorker::Outcome usunProces(int idProces, const QString& tekst);
    // Closes the unfinished processes among `ids` at their last samples; the texts of those
    // that failed in `bledy`.
    DatabaseWorker::Outcome uzupelnijKonce(const QVector<int>& ids, const QString& tekst, QStringList* bledy);

private:
    void zglosBladWyliczenia(const QString& przyczyna);
    // Asks the worker for the rows of a block the grid shows, then for their calculated columns.
    void zamowBlok(int pokolenie, int blok, const QVector<int>& ids);
    void zamowWyliczone(int pokolenie, int blok);
    void wyczyscWyliczone();
    void otworzZachowajPozycje(const QVariant& id);
    // The list is open on a row; the ID_PROCES of that row (invalid when none).
    bool naWierszu() const;
    QVariant biezacyId() const;
    // The details of the current row read on the worker.
    void zamowSzczegoly();

    Tdm1& dm_;
    QHash<int, WierszWyliczony> wyliczone_;
    std::unique_ptr<DatabaseWorker> watek_;
    bool bladZgloszony_ = false;
    bool bladOdczytuZgloszony_ = false;
    bool terminal_ = false;
    QList<WierszIdentyfikatora> identyfikatory_;
    CzesciIdentyfikatorow czesci_{};
    quint64 zadanieSzczegolow_ = 0;
};

}  // namespace vyx
