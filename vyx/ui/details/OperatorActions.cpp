#include "vyx/ui/details/OperatorActions.h"

#include <QCoreApplication>

#include "common/text/DelphiTime.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/ui/details/OperatorMenuNames.h"

namespace vyx {

DzialaniaOperatora::DzialaniaOperatora(Tdm1& dm, int idLoggera, bool tabelaQvx1000, QObject* parent)
    : QAbstractTableModel(parent)
    , IBQueryBlobGet(dm.IBTransactionGet,
                     {QStringLiteral("Select *"), QStringLiteral("From dzialania_oper where ID_LOGGER=:ID_LOGGER"),
                      QStringLiteral("order by data")})
    , dm_(dm)
    , idLoggera_(idLoggera)
    , tabelaQvx1000_(tabelaQvx1000)
{
    IBQueryBlobGet.setParam(QStringLiteral("ID_LOGGER"), idLoggera_);
}

void DzialaniaOperatora::otworz()
{
    beginResetModel();
    wiersze_.clear();
    try {
        IBQueryBlobGet.close();
        IBQueryBlobGet.open();
        for (IBQueryBlobGet.first(); !IBQueryBlobGet.eof(); IBQueryBlobGet.next()) {
            DzialanieOperatora w;
            w.nr = IBQueryBlobGet.field(QStringLiteral("NR")).toInt();
            w.data = IBQueryBlobGet.field(QStringLiteral("DATA")).toDateTime();
            w.nrMenu = IBQueryBlobGet.field(QStringLiteral("NR_MENU")).toInt();
            w.operatorNr = IBQueryBlobGet.field(QStringLiteral("OPERATOR")).toInt();
            w.nazwaMenu = NazwaMenuOperatora(w.nrMenu, tabelaQvx1000_);
            wiersze_ << w;
        }
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

bool DzialaniaOperatora::usun()
{
    IBQueryBlobGet.close();
    // A writer of its own in the module's write transaction: the scratch writer passes
    // its text unchanged (no parameters).
    db::Query zapis(dm_.IBTransactionSet, {QStringLiteral("delete from dzialania_oper where ID_LOGGER = :ID_LOGGER")});
    zapis.setParam(QStringLiteral("ID_LOGGER"), idLoggera_);
    const bool ok = dm_.WykonajZapis(zapis);
    otworz();
    return ok;
}

QString DzialaniaOperatora::tytulKolumny(int kolumna)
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

QString DzialaniaOperatora::tekst(int wiersz, int kolumna) const
{
    if (wiersz < 0 || wiersz >= wiersze_.size())
        return {};
    const DzialanieOperatora& w = wiersze_.at(wiersz);
    switch (kolumna) {
    case Data:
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

int DzialaniaOperatora::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(wiersze_.size());
}

int DzialaniaOperatora::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LiczbaKolumn;
}

QVariant DzialaniaOperatora::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return tekst(index.row(), index.column());
}

QVariant DzialaniaOperatora::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return tytulKolumny(section);
}

}  // namespace vyx
