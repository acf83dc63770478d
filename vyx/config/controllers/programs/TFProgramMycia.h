#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include <QDialog>
#include <QStringList>

#include "common/ui/CellOverlayEditor.h"
#include "common/records/ProgramRecord.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/config/technology/WashingProgramEditing.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TFkomunikacja;

namespace vyx {

class WashingProgramTransfer;

// TFProgramMycia ("Program"): one program of an HLS-family controller or a Qvex 1000 (the
// washing program 101 too) with its 13-column step grid, the name box, the transfers to and
// from the controller and the "*.p1w" files. The data and the transfers live in
// vyx/config/technology (WashingProgramEditing, WashingProgramTransfer).
class TFProgramMycia : public QDialog {
    Q_OBJECT
public:
    TFProgramMycia(WashingProgramEditing& edycja, TFkomunikacja* kom, std::uint8_t adres, TParamTrans param,
                   QWidget* parent = nullptr);

    bool zaakceptowano() const { return zaakceptowano_; }

    QTableWidget* siatka() const { return siatka_; }
    QLineEdit* poleNazwy() const { return nazwa_; }
    QComboBox* listaProcesow() const { return procesy_; }
    QLineEdit* poleLiczby() const { return liczba_; }
    QLineEdit* poleDziesietne() const { return dziesietne_; }
    QPushButton* przyciskCzytaj() const { return czytaj_; }
    QPushButton* przyciskWyslij() const { return wyslij_; }
    QPushButton* przyciskZDysku() const { return zDysku_; }
    QPushButton* przyciskNaDysk() const { return naDysk_; }
    QPushButton* przyciskAnuluj() const { return anuluj_; }
    QPushButton* przyciskZapisz() const { return zapisz_; }

    void rysuj();
    // Double click or Enter on a cell: the column's editor over the cell.
    void edytujKomorke(int wiersz, int kolumna);
    // The editor's exit: hidden and its value committed (nothing when none is shown).
    void zakonczEdycje();

    void czytajZeSterownika();
    void wyslijDoSterownika();
    void czytajZDysku();
    void zapiszNaDysk();

private:
    // A transfer with the progress window and its cancel; false when there is no link.
    bool przenies(const std::function<bool(WashingProgramTransfer&)>& praca);
    void pokazNazwe();
    QWidget* edytorKolumny(int kolumna) const;
    void wezWartosc(QWidget* edytor, int wiersz, int kolumna);

    WashingProgramEditing& edycja_;
    TFkomunikacja* kom_;
    std::uint8_t adres_;
    TParamTrans param_;
    bool zaakceptowano_ = false;
    std::atomic<bool> przerwij_{false};
    // Destroyed before the grid and its editors.
    std::unique_ptr<ui::CellOverlayEditor> nakladka_;

    QTableWidget* siatka_ = nullptr;
    QLineEdit* nazwa_ = nullptr;
    QComboBox* procesy_ = nullptr;
    QLineEdit* liczba_ = nullptr;
    QLineEdit* dziesietne_ = nullptr;
    QPushButton* czytaj_ = nullptr;
    QPushButton* wyslij_ = nullptr;
    QPushButton* zDysku_ = nullptr;
    QPushButton* naDysk_ = nullptr;
    QPushButton* anuluj_ = nullptr;
    QPushButton* zapisz_ = nullptr;
};

// EdytujProgramMycia: the editor on a copy of `program`; true when the user accepted with
// "Записать", and then `program` holds the edited record. `procesy` names the family's
// processes (the washing list for program 101). Without a bus master the transfers are off.
bool EdytujProgramMycia(setup::TProgramProj& program, int adres, TParamTrans port, bool modul, bool rodzina20,
                        bool rodzina32, const QStringList& procesy, TFkomunikacja* kom, QWidget* parent = nullptr);

}  // namespace vyx
