#pragma once

#include <QDialog>

#include "common/report/GridPrintout.h"
#include "vyx/ui/details/OperatorActions.h"

class QPushButton;
class QTableView;
class QPagedPaintDevice;

namespace vyx {

// The grid of the operator actions as printed: title "Operacje", its columns and rows.
report::SiatkaDoDruku SiatkaDzialan(const OperatorActions& dzialania);

// "Операции": the operator actions of one controller, with delete-all and print. The
// delete is offered from the process list's delete level on and asks first.
class TFDzialaniaOperatora : public QDialog {
    Q_OBJECT
public:
    TFDzialaniaOperatora(Tdm1& dm, int idLoggera, bool tabelaQvx1000, int poziomUprawnien, QWidget* parent = nullptr);

    // "Снятие ": asks, then deletes every action of the controller. True when deleted.
    bool Button2Click();

    OperatorActions& dzialania() { return dzialania_; }

    // Prints the grid on the device (the preview's printer, or a PDF).
    bool drukuj(QPagedPaintDevice& urzadzenie) const;

    QTableView* RxDBGrid1 = nullptr;
    QPushButton* Button1 = nullptr;  // close
    QPushButton* Button2 = nullptr;  // delete all
    QPushButton* BitBtn1 = nullptr;  // print

private:
    void BitBtn1Click();

    OperatorActions dzialania_;
    int poziomUprawnien_;
};

// PokazDzialaniaOperatora: the window for the controller, shown modally, with the rights
// level of the user logged in.
void PokazDzialaniaOperatora(Tdm1& dm, int idLoggera, bool tabelaQvx1000, int poziomUprawnien,
                             QWidget* parent = nullptr);

}  // namespace vyx
