#pragma once

#include <optional>

#include <QWidget>

#include "vyx/config/controllers/settings/SetupGrid.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace vyx {

class SettingsPageHost;

// The SETUP page: the controller's SETUP values as the window knows them
// (ControllerKnowledge::setup) with their names in a grid, the edit of one value within its
// range, the read from and the send to the controller, the comparison with the controller,
// and the SETUP file. A value typed into a cell goes to the knowledge as the user's at once
// (a cell that is not an integer stays as typed and is named when the grid is taken); the
// values reach the row on OK.
class SetupPage : public QWidget {
    Q_OBJECT
public:
    explicit SetupPage(SettingsPageHost& okno);

    // Arriving at the page: the values typed before are taken, then the rows of the device
    // type, the question when the first n values are all 0 (Yes reads them), the values.
    void przyWejsciu();
    // The grid's values into the knowledge as typed where they differ from it; a cell that
    // is not an integer is named in a message and nothing changes (false). True at once while
    // the grid has no rows.
    bool wezSiatke();
    // The knowledge's values into the grid.
    void pokazWartosci();
    // The connection changed: the information text of a read before is gone, and the values
    // at `pozycje` (none or more), which a Read brought from the controller of the connection
    // before, are the row's again: the grid shows them (a cell typed over keeps the user's
    // text) and a box names them.
    void poZmianiePolaczenia(const QList<int>& pozycje);

    void edytuj();
    void czytaj();
    void wyslij();
    void porownaj();
    void otworz();
    void zapisz();

    // The controller's values as the last Read, Compare or Send on the form's connection
    // learned them (SetupKnowledge::sterownika); none before or after a change of the
    // connection. A send checks only what differs from them.
    std::optional<WartosciSetup> odczytane() const;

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
    // A cell the user changed: its integer goes to the knowledge as typed.
    void komorkaZmieniona(const QTableWidgetItem* item);
    // Runs a read of the controller's values on a worker (read time-out 400 ms).
    int odczytaj(WartosciSetup& w);

    SettingsPageHost& okno_;
    // The device type the grid's rows were laid out for: a row is read and written at the
    // position it showed, whatever the window's type became after a device test.
    QString typSiatki_;
    bool wypelnianie_ = false;  // the page writes the cells itself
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
