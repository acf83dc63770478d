#pragma once

#include <QDialog>

class QTableWidget;
class QPushButton;

namespace vyx {

// The SETUP difference list: the functions whose value in the controller differs from
// the value on the PC. Columns: "   F%2.2d" with the function number, the name, the
// controller's value and the PC's value ("%10d").
class TForm_Setup_Porownanie : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Setup_Porownanie(QWidget* parent = nullptr);

    // Back to one empty row under the titles.
    void WyczyscRozniceSetup();
    // Fills the last row, adding one first when the last row's first cell is not empty.
    void DodajRozniceSetup(const QString& opis, int numer, int wartoscSterownika, int wartoscPc);

    QTableWidget* siatka() const { return siatka_; }
    QPushButton* zamknij() const { return zamknij_; }

private:
    QTableWidget* siatka_ = nullptr;
    QPushButton* zamknij_ = nullptr;
};

}  // namespace vyx
