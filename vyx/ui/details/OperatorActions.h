#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>

#include "vyx/core/db/Query.h"
#include "vyx/core/users/UserRights.h"

class Tdm1;

namespace vyx {

// One logged operator action as the window lists it.
struct DzialanieOperatora {
    int nr = 0;
    QDateTime data;
    int nrMenu = 0;
    int operatorNr = 0;
    QString nazwaMenu;  // `_nazwa_menu`
};

// The least rights level that may delete the operator actions: the one that deletes a
// process in the process list.
inline constexpr int kOperatorActionsDeleteLevel = kPoziomAdministrator;
inline bool mayDeleteOperatorActions(int poziomUprawnien)
{
    return poziomUprawnien >= kOperatorActionsDeleteLevel;
}

// The operator actions of one HLS-family controller (DZIALANIA_OPER) without the window:
// the list by date, oldest first, each row named by its menu number; deleting all rows of
// the controller; the grid's columns and texts as printed. The list is read in the
// module's read transaction; the delete runs in its own write transaction.
class OperatorActions : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { Data = 0, NrMenu, NazwaMenu, Operator, LiczbaKolumn };

    OperatorActions(Tdm1& dm, int idLoggera, bool tabelaQvx1000, QObject* parent = nullptr);

    int idLoggera() const { return idLoggera_; }
    bool tabelaQvx1000() const { return tabelaQvx1000_; }

    // Opens the query for the controller (parameter ID_LOGGER) and reads its rows.
    // Database errors reach the caller.
    void otworz();
    // "Снятие ": closes the list, deletes every action of the controller through
    // WykonajZapis and opens the list again. False when the delete failed (rolled back;
    // the list is then reopened unchanged).
    bool usun();

    const QList<DzialanieOperatora>& wiersze() const { return wiersze_; }
    // The grid's column titles and the text of a cell as shown and printed.
    static QString tytulKolumny(int kolumna);
    QString tekst(int wiersz, int kolumna) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The statement the list is read with.
    db::Query IBQueryBlobGet;

private:
    Tdm1& dm_;
    int idLoggera_;
    bool tabelaQvx1000_;
    QList<DzialanieOperatora> wiersze_;
};

}  // namespace vyx
