#pragma once

#include <cstdint>
#include <optional>

#include <QStringList>

#include "vyx/config/controllers/programs/StepGridProgramWindow.h"
#include "vyx/config/technology/NameLetterCheck.h"
#include "vyx/config/technology/Tks2100Program.h"

class QComboBox;

namespace vyx {

class Tks2100Record;

// TFListaProgramow ("Lista programów"): program `numer` of the TKS 2100 program table,
// edited in place (every change reaches the table at once): its name, its 20 steps, the
// transfers to and from the controller and the "*.poo" files. The name is kept in
// Windows-1251: one with letters that page lacks reaches the table only when it leaves the
// editor (sent, saved, accepted) and the user agreed to the letters question. `nazwa`: the
// name to show (the names list's), else the table's.
class TFListaProgramow : public StepGridProgramWindow {
    Q_OBJECT
public:
    TFListaProgramow(Tks2100Record& tablica, QStringList nazwyKrokow, int numer, TFkomunikacja* kom, std::uint8_t adres,
                     TParamTrans param, QWidget* parent = nullptr, const std::optional<QString>& nazwa = std::nullopt);

    const Tks2100Program& program() const { return program_; }

    QComboBox* listaKrokow() const { return kroki_; }
    QPushButton* przyciskZatwierdz() const { return zatwierdz_; }

    void rysuj() override;
    void edytujKomorke(int wiersz, int kolumna) override;  // wiersz: step - 1
    // The name field, cut to 16 characters, becomes the program's name when the page holds it
    // whole.
    void zapiszNazwe();
    // The name as it leaves the editor: a name with letters Windows-1251 lacks only after
    // the letters question's "Yes" (those letters become "?", and the field shows them).
    // False after "No".
    bool nazwaPrzyjeta(CelNazw cel);

    void czytajZeSterownika() override;
    void wyslijDoSterownika() override;
    void czytajZDysku() override;
    void zapiszNaDysk() override;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void doTablicy();
    void wezWartosc(QWidget* edytor, int wiersz, int kolumna) override;

    Tks2100Record& tablica_;
    QStringList nazwyKrokow_;
    int numer_;
    Tks2100Program program_;

    QComboBox* kroki_ = nullptr;
    QPushButton* zatwierdz_ = nullptr;
};

// EdytujProgramTKS2100: entry `numer` (1..50) of the table edited in place; true when the
// user left with "Wyjście z zatwierdzeniem". Without a bus master the transfers are off.
bool EdytujProgramTKS2100(Tks2100Record& tablica, const QStringList& nazwyKrokow, int numer, int adres,
                          TParamTrans port, TFkomunikacja* kom, QWidget* parent = nullptr,
                          const std::optional<QString>& nazwa = std::nullopt);

}  // namespace vyx
