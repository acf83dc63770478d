/*
 * Reads one controller's events for a time range and shows them as a table that can hide the rows
 * without a process. Each database row becomes a ZdarzenieQvex700 whose record bytes are decoded
 * at reading, so painting needs no decoding. The model keeps the full list in wszystkie_ and the
 * positions to show in widoczne_. Both setters rebuild these positions through filtruj inside a
 * model reset, and every row lookup goes through them.
 */
#include "vyx/ui/details/Qvex700History.h"

#include <memory>

#include <QBrush>
#include <QColor>
#include <QCoreApplication>

#include "common/text/DelphiTime.h"
#include "vyx/comm/logs/qvex700/Qvex700EventDecoder.h"
#include "vyx/comm/logs/qvex700/Qvex700EventLog.h"
#include "vyx/core/events/Qvex700EventStore.h"

namespace vyx {

namespace {

const QColor kSrebrny(192, 192, 192);
const QColor kCzerwony(255, 0, 0);
constexpr int kStartProcesu = 513;

}  // namespace

ZdarzenieQvex700 ZdarzenieZWiersza(const QDateTime& data, int typ, const QString& opis, const QString& opis2,
                                   const QByteArray& dane)
{
    const Qvex700EventDecoder d(dane);
    return {data, typ, opis, opis2, dane, d.idProcesu(), d.szczegoly(typ)};
}

QList<ZdarzenieQvex700> CzytajZdarzeniaQvex700(Tdm1& dm, int idLoggera, const QDateTime& start, const QDateTime& koniec)
{
    QList<ZdarzenieQvex700> wynik;
    for (const WierszZdarzeniaQvex700& w : CzytajWierszeZdarzenQvex700(dm, idLoggera, start, koniec))
        wynik << ZdarzenieZWiersza(w.data, w.typ, w.opis, w.opis2, w.dane);
    return wynik;
}

DatabaseWorker::Outcome CzytajZdarzeniaQvex700(DatabaseWorker& worker, int idLoggera, const QDateTime& start,
                                               const QDateTime& koniec, QList<ZdarzenieQvex700>& zdarzenia)
{
    // The job fills a list of its own, held jointly by the lambda and this function. The caller's
    // zdarzenia is overwritten only after a done outcome, so a failed or cancelled read leaves it
    // as it was.
    auto wynik = std::make_shared<QList<ZdarzenieQvex700>>();
    const DatabaseWorker::Outcome o = worker.runAndWait(
        [wynik, idLoggera, start, koniec](Tdm1& w, const JobControl&) {
            *wynik = CzytajZdarzeniaQvex700(w, idLoggera, start, koniec);
        },
        QCoreApplication::translate("TfHistoriaqvex700", "Чтение данных"));
    if (o.done)
        zdarzenia = *wynik;
    return o;
}

Qvex700History::Qvex700History(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void Qvex700History::ustawZdarzenia(QList<ZdarzenieQvex700> zdarzenia)
{
    // Once wszystkie_ is replaced, the positions in widoczne_ still belong to the old list, so
    // filtruj has to run before endResetModel lets the views ask for rows again.
    beginResetModel();
    wszystkie_ = std::move(zdarzenia);
    filtruj();
    endResetModel();
}

void Qvex700History::ustawTylkoProcesy(bool tylko)
{
    beginResetModel();
    tylkoProcesy_ = tylko;
    filtruj();
    endResetModel();
}

void Qvex700History::filtruj()
{
    // With process numbers 0, 12 and 65535 the filter leaves only position 1, so row 0 shows the
    // second event. Without the filter the positions are 0, 1 and 2.
    widoczne_.clear();
    for (int i = 0; i < wszystkie_.size(); ++i)
        if (!tylkoProcesy_ || !wszystkie_.at(i).bezProcesu())
            widoczne_ << i;
}

int Qvex700History::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(widoczne_.size());
}

int Qvex700History::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LiczbaKolumn;
}

QVariant Qvex700History::data(const QModelIndex& index, int role) const
{
    // zdarzenie does not check its row, so an index past the filtered list has to stop here.
    if (!index.isValid() || index.row() >= widoczne_.size())
        return {};
    const ZdarzenieQvex700& z = zdarzenie(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Data:
            return text::DataCzasTekst(z.data);
        case Typ:
            return z.typ;
        case Opis:
            return qvexlog::OpisTypuDoPokazania(quint16(z.typ), z.opis);
        case Szczegoly:
            return z.szczegoly;
        case IdProcesu:
            return z.idProcesu;
        default:
            return {};
        }
    // While the filter is on, no row turns silver, because filtruj drops rows by the same test.
    case Qt::BackgroundRole:
        // A selected row shows the selection colour over it.
        return z.bezProcesu() ? QVariant(QBrush(kSrebrny)) : QVariant();
    case Qt::ForegroundRole:
        return z.typ == kStartProcesu ? QVariant(QBrush(kCzerwony)) : QVariant();
    default:
        return {};
    }
}

QVariant Qvex700History::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Data:
        return tr("Data i czas");
    case Typ:
        return tr("Typ zdarzenia");
    case Opis:
        return tr("Opis zdarzenia");
    case Szczegoly:
        return tr("Szczegóły");
    case IdProcesu:
        return tr("Id procesu");
    default:
        return {};
    }
}

}  // namespace vyx
