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
// delete is offered from the process list's delete level on and asks first. The window
// starts empty: PokazDzialaniaOperatora reads the list before it shows it.
class TFDzialaniaOperatora : public QDialog {
    Q_OBJECT
public:
    TFDzialaniaOperatora(const Tdm1Config& baza, int idLoggera, bool tabelaQvx1000, int poziomUprawnien,
                         QWidget* parent = nullptr);

    // "Снятие ": asks, then deletes every action of the controller; a failure is shown (the
    // list stays). True when deleted.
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

// PokazDzialaniaOperatora: reads the controller's actions on a worker of the database, the
// window thread waiting with the progress window, then shows the window modally with the
// rights level of the user logged in. A failed read is shown in a box and a cancelled one
// opens nothing (false either way); nothing is thrown.
bool PokazDzialaniaOperatora(const Tdm1Config& baza, int idLoggera, bool tabelaQvx1000, int poziomUprawnien,
                             QWidget* parent = nullptr);

}  // namespace vyx
