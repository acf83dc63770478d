#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>

#include "vyx/core/background/DatabaseWorker.h"

namespace vyx {

// One row of a Qvex 700's event list with its decoded fields.
struct ZdarzenieQvex700 {
    QDateTime data;     // DATA
    int typ = 0;        // TYP_ZDARZENIA
    QString opis;       // OPIS_TYPU
    QString opis2;      // OPIS_TYPU2 (not shown)
    QByteArray dane;    // DANE
    int idProcesu = 0;  // _id_procesu: bytes 28-29 of the record
    QString szczegoly;  // _szczegoly: the details by the event code
    bool bezProcesu() const { return idProcesu == 0 || idProcesu == 65535; }
};

// The row of QVEX700_LOG with its calculated fields.
ZdarzenieQvex700 ZdarzenieZWiersza(const QDateTime& data, int typ, const QString& opis, const QString& opis2,
                                   const QByteArray& dane);

// The events of one controller from `start` to `koniec` (both included), by time, read in
// the main database module's shared read transaction. Database errors reach the caller.
QList<ZdarzenieQvex700> CzytajZdarzeniaQvex700(Tdm1& dm, int idLoggera, const QDateTime& start,
                                               const QDateTime& koniec);
// The same range read as one job of `worker` (the range may hold many events), while the
// window waits with the progress window. When done, `zdarzenia` holds them.
DatabaseWorker::Outcome CzytajZdarzeniaQvex700(DatabaseWorker& worker, int idLoggera, const QDateTime& start,
                                               const QDateTime& koniec, QList<ZdarzenieQvex700>& zdarzenia);

// The grid of the Qvex 700 event history: date and time, event code, description, details
// and process number. "Only processes" hides the events of no process (0 or 65535)
// without reading again; those rows are silver, and process starts (code 513) are red.
class Qvex700History : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { Data, Typ, Opis, Szczegoly, IdProcesu, LiczbaKolumn };

    explicit Qvex700History(QObject* parent = nullptr);

    void ustawZdarzenia(QList<ZdarzenieQvex700> zdarzenia);
    void ustawTylkoProcesy(bool tylko);
    bool tylkoProcesy() const { return tylkoProcesy_; }
    // The event shown in a row.
    const ZdarzenieQvex700& zdarzenie(int wiersz) const { return wszystkie_.at(widoczne_.at(wiersz)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void filtruj();

    QList<ZdarzenieQvex700> wszystkie_;
    QList<int> widoczne_;
    bool tylkoProcesy_ = false;
};

}  // namespace vyx
