#pragma once

#include <array>
#include <functional>

#include <QDialog>

#include "vyx/core/history/ProcessFilter.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QTimeEdit;
class QSpinBox;
class QLineEdit;
class QToolButton;
class QTabWidget;
class QRadioButton;
class QLabel;
class QWidget;
class Tdm1;

namespace vyx {

class ProcessList;

// "Фильтр": the conditions of the process list (time range, program, process numbers,
// controller, and the advanced pages of KEV-120 identifiers or identifier kinds). Lives as
// long as the program and keeps its entries between uses.
class TFormFiltrProcesow : public QDialog {
    Q_OBJECT
public:
    TFormFiltrProcesow(Tdm1& dm, ProcessList& lista, QWidget* parent = nullptr);

    // Shows the filter; on OK the list gets the new query and is open (0). A filter not
    // accepted leaves the list as it was (-1); a reading of the new list cancelled or failed
    // (said once) leaves it closed (-1).
    int Wykonaj();
    // Archive mode: the range starts as the archive's dates.
    void ustawDatyArchiwum(const QDate& start, const QDate& koniec);

    // The entries as they stand.
    UstawieniaFiltru ustawienia() const;
    // The identifier picker of the kind rows (unset: TFPmocIdentyfikator).
    std::function<QString(int idRodzaju)> wybierzIdentyfikator;

    // The controls, for the tests.
    QCheckBox* cb_Zakres = nullptr;
    QDateEdit* dt_d1 = nullptr;
    QTimeEdit* dt_t1 = nullptr;
    QDateEdit* dt_d2 = nullptr;
    QTimeEdit* dt_t2 = nullptr;
    QComboBox* co_sterownik = nullptr;
    QCheckBox* cb_program = nullptr;
    QSpinBox* ie_program = nullptr;
    QCheckBox* cb_numery = nullptr;
    QSpinBox* ie_nr1 = nullptr;
    QSpinBox* ie_nr2 = nullptr;
    QCheckBox* cb_opcje = nullptr;
    QTabWidget* strony = nullptr;  // 0: "Идентификация", 1: "KEV-120"
    std::array<QComboBox*, 12> rodzaje{};
    std::array<QLineEdit*, 12> wartosci{};
    std::array<QToolButton*, 12> wybory{};
    QRadioButton* rbI = nullptr;
    QRadioButton* rbLub = nullptr;
    QComboBox* co_operator = nullptr;
    std::array<QComboBox*, 8> co_id{};
    std::array<QLabel*, 8> L_id{};

    // OK: the typed identifier texts join their lists, then the dialog closes.
    void accept() override;

private:
    void cb_opcjeClick();
    // The size the shown parts ask, as far as the screen has room, the window on the screen.
    void dopasujRozmiar();
    void wypelnijRodzaje();
    void rodzajZmieniony(int n);
    void wyczysc();

    Tdm1& dm_;
    ProcessList& lista_;
    QWidget* panelZakres_ = nullptr;
    QWidget* panelProgram_ = nullptr;
    QWidget* panelNumery_ = nullptr;
    QList<int> IdSterownikow_;
    QList<int> IdOperatorow_;
};

}  // namespace vyx
