#pragma once

#include <QDialog>

#include "vyx/ui/users/TFormUser.h"

class QStandardItemModel;
class QTableView;
class Tdm1;

namespace vyx {

// The user list "Перечень потребители": login, name and rights text of every USER_VYX row,
// sortable by login or name (title click; the rights text does not sort), with new
// (Insert), edit (Enter, double click), refresh and close.
class TFormUserList : public QDialog {
    Q_OBJECT
public:
    explicit TFormUserList(Tdm1& dm, QWidget* parent = nullptr);

    // Loads the list with the current order (the first row current).
    void zaladuj();
    // Title click on grid column 0 (login), 1 (name) or 2 (rights text: ignored).
    void kliknijTytul(int column);
    // Edit the current row / add a new user (through the editor window).
    void edytuj();
    void nowy();

    QTableView* grid() const { return grid_; }
    QStandardItemModel* model() const { return model_; }
    QString klauzulaSortowania() const { return orderBy_; }

    // PokazListeUzytkownikow.
    static void PokazListeUzytkownikow(Tdm1& dm, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The editor's check of the login and name against their columns.
    TFormUser::TextCheck textCheck();
    void pokazOdmowe(const QString& databaseMessage);

    Tdm1& dm_;
    QTableView* grid_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    int sortColumn_ = -1;
    bool ascending_ = true;
    QString orderBy_;
};

}  // namespace vyx
