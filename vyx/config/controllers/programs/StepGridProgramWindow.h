#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include <QDialog>

#include "common/ui/CellOverlayEditor.h"
#include "vyx/comm/link/ControllerPortParams.h"

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vyx {
class TFkomunikacja;

// What the step-grid program windows (the washing program and the TKS 2100 program) share:
// the link to the controller, the step grid with the overlay editors of its cells, the
// name and number fields, and the four transfer buttons wired to the window's routines.
class StepGridProgramWindow : public QDialog {
    Q_OBJECT
public:
    bool zaakceptowano() const { return zaakceptowano_; }

    QTableWidget* siatka() const { return siatka_; }
    QLineEdit* poleNazwy() const { return nazwa_; }
    QLineEdit* poleLiczby() const { return liczba_; }
    QPushButton* przyciskCzytaj() const { return czytaj_; }
    QPushButton* przyciskWyslij() const { return wyslij_; }
    QPushButton* przyciskZDysku() const { return zDysku_; }
    QPushButton* przyciskNaDysk() const { return naDysk_; }

    virtual void rysuj() = 0;
    // Double click or Enter on a cell: the column's editor over the cell.
    virtual void edytujKomorke(int wiersz, int kolumna) = 0;
    // The editor's exit: hidden and its value committed (nothing when none is shown).
    void zakonczEdycje();

    virtual void czytajZeSterownika() = 0;
    virtual void wyslijDoSterownika() = 0;
    virtual void czytajZDysku() = 0;
    virtual void zapiszNaDysk() = 0;

protected:
    StepGridProgramWindow(TFkomunikacja* kom, std::uint8_t adres, TParamTrans param, QWidget* parent);

    // The four transfer buttons (reading from and sending to the controller, from and to a
    // file) at the end of `pasek`; the first two only with a link.
    void utworzPrzyciskiTransferu(QBoxLayout& pasek, const QString& czytaj, const QString& wyslij,
                                  const QString& zDysku, const QString& naDysk);
    // The overlay over the grid's cells with its editors, the number field among them,
    // and its wiring to edytujKomorke and wezWartosc; then the transfer buttons' wiring.
    void polaczSiatke(std::initializer_list<QWidget*> edytory);
    // The overlay editor's value taken into the program.
    virtual void wezWartosc(QWidget* edytor, int wiersz, int kolumna) = 0;

    TFkomunikacja* kom_;
    std::uint8_t adres_;
    TParamTrans param_;
    bool zaakceptowano_ = false;
    // Destroyed before the grid and its editors.
    std::unique_ptr<ui::CellOverlayEditor> nakladka_;

    QTableWidget* siatka_ = nullptr;
    QLineEdit* nazwa_ = nullptr;
    QLineEdit* liczba_ = nullptr;
    QPushButton* czytaj_ = nullptr;
    QPushButton* wyslij_ = nullptr;
    QPushButton* zDysku_ = nullptr;
    QPushButton* naDysk_ = nullptr;
};

}  // namespace vyx
