#pragma once

#include <optional>

#include <QWidget>

#include "vyx/config/controllers/settings/SetupGrid.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vyx {

class SettingsPageHost;

// The SETUP page: the settings copy's SETUP values with their names in a grid, the edit
// of one value within its range, the read from and the send to the controller, the
// comparison with the controller, and the SETUP file. The values reach the record only
// on OK (the window takes the grid then).
class SetupPage : public QWidget {
    Q_OBJECT
public:
    explicit SetupPage(SettingsPageHost& okno);

    // Arriving at the page: the values typed before are taken, then the rows of the device
    // type, the question when the first n values are all 0 (Yes reads them), the values.
    void przyWejsciu();
    // The grid's values into the settings copy; a cell that is not an integer is named in
    // a message and nothing changes (false). True at once while the grid has no rows.
    bool wezSiatke();
    // The settings copy's values into the grid.
    void pokazWartosci();

    void edytuj();
    void czytaj();
    void wyslij();
    void porownaj();
    void otworz();
    void zapisz();

    // The values as last read from the controller (or sent to it), beside the working copy
    // of the settings: what the window knows of the controller on the form's connection
    // (ControllerKnowledge::setup); none before the first read or after a change of the
    // connection. A send checks only what differs from them.
    const std::optional<WartosciSetup>& odczytane() const;

    QTableWidget* siatka() const { return siatka_; }
    QLabel* informacja() const { return informacja_; }
    QPushButton* przyciskEdycji() const { return edycja_; }
    QPushButton* przyciskOdczytu() const { return czytaj_; }
    QPushButton* przyciskWysylki() const { return wyslij_; }
    QPushButton* przyciskPorownania() const { return porownaj_; }
    QPushButton* przyciskOtwarcia() const { return otworz_; }
    QPushButton* przyciskZapisu() const { return zapisz_; }
    // The buttons ZablokujPrzyciski disables; the device ones need a bus master.
    QList<QPushButton*> przyciski() const;
    QList<QPushButton*> przyciskiUrzadzenia() const;

private:
    QStringList komorkiWartosci() const;
    QStringList nazwyWierszy() const;
    // Runs a read of the controller's values on a worker (read time-out 400 ms).
    int odczytaj(WartosciSetup& w);

    SettingsPageHost& okno_;
    QLabel* informacja_ = nullptr;
    QTableWidget* siatka_ = nullptr;
    QPushButton* edycja_ = nullptr;
    QPushButton* czytaj_ = nullptr;
    QPushButton* wyslij_ = nullptr;
    QPushButton* porownaj_ = nullptr;
    QPushButton* otworz_ = nullptr;
    QPushButton* zapisz_ = nullptr;
};

}  // namespace vyx
