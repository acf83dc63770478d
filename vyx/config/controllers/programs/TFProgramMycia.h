#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include <QStringList>

#include "common/records/ProgramRecord.h"
#include "vyx/config/controllers/programs/StepGridProgramWindow.h"
#include "vyx/config/technology/WashingProgramEditing.h"

class QComboBox;

namespace vyx {

class ControllerKnowledge;
class WashingProgramTransfer;

// TFProgramMycia ("Program"): one program of an HLS-family controller or a Qvex 1000 (the
// washing program 101 too) with its 13-column step grid, the name box, the transfers to and
// from the controller and the "*.p1w" files. The data and the transfers live in
// vyx/config/technology (WashingProgramEditing, WashingProgramTransfer).
class TFProgramMycia : public StepGridProgramWindow {
    Q_OBJECT
public:
    // `wiedza`: what the settings window knows of the controller (the code page of the
    // transfers' names).
    TFProgramMycia(WashingProgramEditing& edycja, TFkomunikacja* kom, std::uint8_t adres, TParamTrans param,
                   ControllerKnowledge& wiedza, QWidget* parent = nullptr);

    QComboBox* listaProcesow() const { return procesy_; }
    QLineEdit* poleDziesietne() const { return dziesietne_; }
    QPushButton* przyciskAnuluj() const { return anuluj_; }
    QPushButton* przyciskZapisz() const { return zapisz_; }

    void rysuj() override;
    void edytujKomorke(int wiersz, int kolumna) override;

    void czytajZeSterownika() override;
    void wyslijDoSterownika() override;
    void czytajZDysku() override;
    void zapiszNaDysk() override;

private:
    // A transfer with the progress window and its cancel; false when there is no link.
    bool przenies(const std::function<bool(WashingProgramTransfer&)>& praca);
    void pokazNazwe();
    QWidget* edytorKolumny(int kolumna) const;
    void wezWartosc(QWidget* edytor, int wiersz, int kolumna) override;

    WashingProgramEditing& edycja_;
    ControllerKnowledge& wiedza_;
    std::atomic<bool> przerwij_{false};

    QComboBox* procesy_ = nullptr;
    QLineEdit* dziesietne_ = nullptr;
    QPushButton* anuluj_ = nullptr;
    QPushButton* zapisz_ = nullptr;
};

// EdytujProgramMycia: the editor on a copy of `program` named `nazwa`; true when the user
// accepted with "Записать", and then `program` and `nazwa` hold the edited record and name.
// `procesy` names the family's processes (the washing list for program 101). Without a bus
// master the transfers are off; `wiedza` is what the settings window knows of the controller
// (the code page of the names, the programs as read).
bool EdytujProgramMycia(setup::TProgramProj& program, QString& nazwa, int adres, TParamTrans port, bool modul,
                        bool rodzina20, bool rodzina32, const QStringList& procesy, TFkomunikacja* kom,
                        ControllerKnowledge& wiedza, QWidget* parent = nullptr);

}  // namespace vyx
