#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QHash>

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/core/db/Transaction.h"
#include "vyx/core/history/ProcessIdentifiers.h"
#include "vyx/core/history/ProcessListQuery.h"
#include "vyx/core/history/ProcessRowValues.h"

class Tdm1;
struct Tdm1Config;

namespace vyx {

class DatabaseWorker;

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

// The process list and the current process of the whole program, without its window: the
// query IBQueryMain (its current row is the current process), the title sort, the detail
// fill of the current row and the open-one-process sequence. The query reads the rows the
// grid shows as it asks for them (ProcessListQuery). Main thread only.
//
// With a worker (uzyjWatku()), the list's reading leaves the window's thread: the opening
// (the ids of the list, which may be many) runs on the worker while the window waits with the
// progress window, whose cancel leaves the list closed; the rows the grid shows are read there
// a block at a time with their calculated columns, and show once they came. What the
// commands read of the current row is still read at once when it is not read yet (one block).
class ProcessList {
public:
    explicit ProcessList(Tdm1& dm);
    ~ProcessList();
    ProcessList(const ProcessList&) = delete;
    ProcessList& operator=(const ProcessList&) = delete;

    // From now on the list is read on a worker of its own with a connection to `baza`.
    void uzyjWatku(const Tdm1Config& baza);
    bool naWatku() const { return bool(watek_); }
    DatabaseWorker* watek() const { return watek_.get(); }
    // A worker of the same database for a window of the list's process (its samples, its
    // chart); none when the list reads at once.
    std::unique_ptr<DatabaseWorker> nowyWatek() const;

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
    // The same for the grid: with a worker, none until they came with the row's block (asked
    // for then); without one, as wyliczony().
    const WierszWyliczony* wyliczonySiatki(int row);
    // Every row of the list with its calculated columns read, for a command on the whole list
    // (the grid's export and printout, the detailed report): with a worker on it, while the
    // window waits with the progress window. False when cancelled or failed (the failure
    // reported).
    bool wczytajWszystko();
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
    // is showing. With a worker and the window showing, the details are read there and come
    // later (szczegolyGotowe), the ones before cleared meanwhile.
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

    // The chart entry (sb_wykresClick): nothing when the list is empty or a fill runs.
    bool moznaPokazacWykres() const;

private:
    struct Pamiec;
    // The look-ups of the calculated columns over a module (the main one or a worker's).
    static ZrodlaWiersza zrodlaZModulu(Tdm1& dm, const std::shared_ptr<Pamiec>& pamiec);
    // The same over a worker's module, with the terminal product names read there.
    static ZrodlaWiersza zrodlaWatku(Tdm1& w, const std::shared_ptr<Pamiec>& pamiec, const IlosciZnakow& ilosci);
    void zglosBladWyliczenia(const QString& przyczyna);
    // The opening on the worker; false when cancelled or failed (reported).
    bool otworzNaWatku();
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
    std::shared_ptr<Pamiec> pamiec_;
    std::unique_ptr<Tdm1Config> bazaWatku_;
    std::unique_ptr<DatabaseWorker> watek_;
    bool bladZgloszony_ = false;
    bool bladOdczytuZgloszony_ = false;
    bool terminal_ = false;
    QList<WierszIdentyfikatora> identyfikatory_;
    CzesciIdentyfikatorow czesci_{};
    quint64 zadanieSzczegolow_ = 0;
};

}  // namespace vyx
