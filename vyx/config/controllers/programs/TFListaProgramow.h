#pragma once

#include <cstdint>
#include <memory>

#include <QDialog>
#include <QStringList>

#include "common/ui/CellOverlayEditor.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/config/technology/Tks2100Program.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TFkomunikacja;

namespace vyx {

class Tks2100Record;

// TFListaProgramow ("Lista programów"): program `numer` of the TKS 2100 program table,
// edited in place (every change reaches the table at once): its name, its 20 steps, the
// transfers to and from the controller and the "*.poo" files.
class TFListaProgramow : public QDialog {
    Q_OBJECT
public:
    TFListaProgramow(Tks2100Record& tablica, QStringList nazwyKrokow, int numer, TFkomunikacja* kom, std::uint8_t adres,
                     TParamTrans param, QWidget* parent = nullptr);

    bool zaakceptowano() const { return zaakceptowano_; }
    const Tks2100Program& program() const { return program_; }

    QTableWidget* siatka() const { return siatka_; }
    QLineEdit* poleNazwy() const { return nazwa_; }
    QComboBox* listaKrokow() const { return kroki_; }
    QLineEdit* poleLiczby() const { return liczba_; }
    QPushButton* przyciskCzytaj() const { return czytaj_; }
    QPushButton* przyciskWyslij() const { return wyslij_; }
    QPushButton* przyciskZDysku() const { return zDysku_; }
    QPushButton* przyciskNaDysk() const { return naDysk_; }
    QPushButton* przyciskZatwierdz() const { return zatwierdz_; }

    void rysuj();
    void edytujKomorke(int wiersz, int kolumna);  // wiersz: step - 1
    void zakonczEdycje();
    // The name field, cut to 16 characters, becomes the program's name.
    void zapiszNazwe();

    void czytajZeSterownika();
    void wyslijDoSterownika();
    void czytajZDysku();
    void zapiszNaDysk();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void doTablicy();
    void wezWartosc(QWidget* edytor, int wiersz, int kolumna);

    Tks2100Record& tablica_;
    QStringList nazwyKrokow_;
    int numer_;
    TFkomunikacja* kom_;
    std::uint8_t adres_;
    TParamTrans param_;
    Tks2100Program program_;
    bool zaakceptowano_ = false;
    // Destroyed before the grid and its editors.
    std::unique_ptr<ui::CellOverlayEditor> nakladka_;

    QTableWidget* siatka_ = nullptr;
    QLineEdit* nazwa_ = nullptr;
    QComboBox* kroki_ = nullptr;
    QLineEdit* liczba_ = nullptr;
    QPushButton* czytaj_ = nullptr;
    QPushButton* wyslij_ = nullptr;
    QPushButton* zDysku_ = nullptr;
    QPushButton* naDysk_ = nullptr;
    QPushButton* zatwierdz_ = nullptr;
};

// EdytujProgramTKS2100: entry `numer` (1..50) of the table edited in place; true when the
// user left with "Wyjście z zatwierdzeniem". Without a bus master the transfers are off.
bool EdytujProgramTKS2100(Tks2100Record& tablica, const QStringList& nazwyKrokow, int numer, int adres,
                          TParamTrans port, TFkomunikacja* kom, QWidget* parent = nullptr);

}  // namespace vyx
