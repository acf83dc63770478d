#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>

#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/users/UserRights.h"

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
// the controller; the grid's columns and texts as printed. A controller may have logged
// many actions: the list is read, and deleted, on the window's database worker while the
// window waits with the progress window (its cancel ends the wait at once).
class OperatorActions : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { Data = 0, NrMenu, NazwaMenu, Operator, LiczbaKolumn };

    OperatorActions(const Tdm1Config& baza, int idLoggera, bool tabelaQvx1000, QObject* parent = nullptr);

    int idLoggera() const { return idLoggera_; }
    bool tabelaQvx1000() const { return tabelaQvx1000_; }

    // Reads the controller's rows. Unless done, the rows stay as they were.
    DatabaseWorker::Outcome otworz();
    // "Снятие ": deletes every action of the controller (one transaction) and reads the list
    // again, as one job. Unless done, the rows stay as shown; a delete that failed is rolled
    // back.
    DatabaseWorker::Outcome usun();

    const QList<DzialanieOperatora>& wiersze() const { return wiersze_; }
    // The grid's column titles and the text of a cell as shown and printed.
    static QString tytulKolumny(int kolumna);
    QString tekst(int wiersz, int kolumna) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The job that reads the rows (after the delete, with `najpierwUsun`); its rows are taken
    // when it is done.
    DatabaseWorker::Outcome wczytaj(bool najpierwUsun, const QString& tekst);

    DatabaseWorker worker_;
    int idLoggera_;
    bool tabelaQvx1000_;
    QList<DzialanieOperatora> wiersze_;
};

}  // namespace vyx
