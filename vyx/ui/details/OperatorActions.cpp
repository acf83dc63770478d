/*
 * Reads and deletes one controller's logged operator actions on a database worker and offers them
 * as a flat table model. Both otworz and usun go through wczytaj, which collects rows in a list of
 * its own and replaces wiersze_ only when the job is done. The cell and title texts come from
 * tekst and tytulKolumny, so callers outside the model get the same texts as the grid.
 */
#include "vyx/ui/details/OperatorActions.h"

#include <QCoreApplication>

#include "common/text/DelphiTime.h"
#include "vyx/core/events/OperatorActionStore.h"
#include "vyx/ui/details/OperatorMenuNames.h"

namespace vyx {

OperatorActions::OperatorActions(const Tdm1Config& baza, int idLoggera, bool tabelaQvx1000, QObject* parent)
    : QAbstractTableModel(parent)
    , worker_(baza)
    , idLoggera_(idLoggera)
    , tabelaQvx1000_(tabelaQvx1000)
{
}

DatabaseWorker::Outcome OperatorActions::wczytaj(bool najpierwUsun, const QString& tekst)
{
    // The list is shared with the job because a cancelled wait can return while the job is still
    // running. For the same reason the lambda captures copies of the id and flag, not this.
    auto wiersze = std::make_shared<QList<DzialanieOperatora>>();
    const DatabaseWorker::Outcome o = worker_.runAndWait(
        [wiersze, najpierwUsun, id = idLoggera_, qvx = tabelaQvx1000_](Tdm1& w, const JobControl&) {
            // Deleting comes before reading in the same job, so the new list shows what the table
            // holds after the delete.
            if (najpierwUsun)
                UsunDzialaniaOperatora(w, id);
            for (const WierszDzialaniaOperatora& r : CzytajDzialaniaOperatora(w, id))
                *wiersze << DzialanieOperatora{r.nr, r.data, r.nrMenu, r.operatorNr, NazwaMenuOperatora(r.nrMenu, qvx)};
        },
        tekst);
    if (o.done) {
        // The reset tells attached views to drop their old indexes; changing wiersze_ outside this
        // pair would leave them with a wrong row count.
        beginResetModel();
        wiersze_ = *wiersze;
        endResetModel();
    }
    return o;
}

DatabaseWorker::Outcome OperatorActions::otworz()
{
    return wczytaj(false, QCoreApplication::translate("TFDzialaniaOperatora", "Чтение данных"));
}

DatabaseWorker::Outcome OperatorActions::usun()
{
    return wczytaj(true, QCoreApplication::translate("TFDzialaniaOperatora", "Удаление данных"));
}

QString OperatorActions::tytulKolumny(int kolumna)
{
    switch (kolumna) {
    case Data:
        return QCoreApplication::translate("TFDzialaniaOperatora", "Дата");
    case NrMenu:
        return QCoreApplication::translate("TFDzialaniaOperatora", "№");
    case NazwaMenu:
        return QCoreApplication::translate("TFDzialaniaOperatora", "Наименование");
    case Operator:
        return QCoreApplication::translate("TFDzialaniaOperatora", "Оператор");
    default:
        return {};
    }
}

QString OperatorActions::tekst(int wiersz, int kolumna) const
{
    if (wiersz < 0 || wiersz >= wiersze_.size())
        return {};
    const DzialanieOperatora& w = wiersze_.at(wiersz);
    switch (kolumna) {
    case Data:
        // A row without a valid date shows an empty cell.
        return w.data.isValid() ? text::DataCzasTekst(w.data) : QString();
    case NrMenu:
        return QString::number(w.nrMenu);
    case NazwaMenu:
        return w.nazwaMenu;
    case Operator:
        return QString::number(w.operatorNr);
    default:
        return {};
    }
}

int OperatorActions::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(wiersze_.size());
}

int OperatorActions::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LiczbaKolumn;
}

QVariant OperatorActions::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return tekst(index.row(), index.column());
}

QVariant OperatorActions::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers fall through to Qt's default, which numbers the rows from 1.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return tytulKolumny(section);
}

}  // namespace vyx
