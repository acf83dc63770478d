#pragma once

#include <functional>
#include <memory>

#include <QDialog>

#include "common/bus/ParamTrans.h"
#include "common/ui/CellOverlayEditor.h"
#include "vyx/core/catalog/TProgramQvex700.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vyx {

class TFormPorownaj;

// What the editor does with the controller, given by the settings window: its silent
// check before a transfer (0 or 1: go ahead), the program read (number 1..101), the
// program send (the record's nr_prog) and the lock's reset after a failed read.
struct LaczeEdytoraQvex700 {
    std::function<int(const TSterownikUstawienia&)> sprawdz;
    std::function<int(const TSterownikUstawienia&, int numer, TProgramQvex700&)> pobierz;
    std::function<int(const TSterownikUstawienia&, TProgramQvex700&)> wyslij;
    std::function<void()> resetuj;
};

// The Qvex 700 program editor: the name and the 50 steps of one program in a grid edited
// through fields laid over its cells; read from and sent to the controller (offline only:
// online the OK button sends), compared with the controller's program, loaded from and
// saved to "*.q7pog" files. The step-name lists always come from the copy made when the
// editor opened.
class TFormProgramQvex700 : public QDialog {
    Q_OBJECT
public:
    explicit TFormProgramQvex700(QWidget* parent = nullptr);

    // The opening: caption, records, the step-name list, the loaded window.
    void otworz(const TProgramQvex700& program, const TParamTrans& port, const TSterownikUstawienia& u, bool offline,
                LaczeEdytoraQvex700 lacze);
    const TProgramQvex700& program() const { return program_; }
    qint32 indeks() const { return indeks_; }
    bool offline() const { return offline_; }

    // The buttons.
    void czytaj();
    // A program with a value outside its column's limits is not sent (the first are named);
    // a file holding such values opens with their list.
    void wyslij();
    void otworzPlik();
    void zapiszPlik();
    void wyczysc();
    void porownaj();
    void zatwierdz();

    // Editing a cell (double click or Enter): the field over the cell; leaving it stores.
    void edytujKomorke(int wiersz, int kolumna);
    void zakonczEdycje();
    void ukryjPola();

    QTableWidget* siatka() const { return siatka_; }
    QLabel* etykietaNumeru() const { return numer_; }
    QLineEdit* poleNazwy() const { return nazwa_; }
    QComboBox* poleListy() const { return lista_; }
    QLineEdit* poleCalkowite() const { return calkowite_; }
    QLineEdit* poleDziesietne() const { return dziesietne_; }
    QPushButton* przyciskOk() const { return ok_; }
    QPushButton* przyciskAnuluj() const { return anuluj_; }
    QPushButton* przyciskCzytaj() const { return czytaj_; }
    QPushButton* przyciskWyslij() const { return wyslij_; }
    QPushButton* przyciskOtworz() const { return otworz_; }
    QPushButton* przyciskZapisz() const { return zapisz_; }
    QPushButton* przyciskWyczysc() const { return wyczysc_; }
    QPushButton* przyciskPorownaj() const { return porownaj_; }
    // Online, beside the greyed Read and Send: why they are greyed.
    QLabel* uwagaOnline() const { return uwagaOnline_; }
    TFormPorownaj& porownanie() const { return *porownanie_; }
    bool zmieniony() const { return zmieniony_; }

    void reject() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void zaladuj();
    // Draws the grid; after a change OK is enabled (what is shown differs from what was
    // read, loaded or sent).
    void rysuj(bool zmiana = true);
    void ustawSzerokosci();
    void ulozPrzyciski();
    int pobierzZeSterownika(TProgramQvex700& cel);
    bool mycie() const { return indeks_ >= TProgramQvex700::kIndeksMycia; }
    void wezWartosc(int wiersz, int kolumna);
    // Before a send: false, after a message naming the first values outside their limits.
    bool wartosciWGranicach();

    TProgramQvex700 program_;
    QString kanal1_;  // the channel names of columns 4 and 5
    QString kanal2_;
    TProgramQvex700 wzor_;
    qint32 indeks_ = 0;
    bool zmieniony_ = false;
    bool offline_ = false;
    TParamTrans port_;
    TSterownikUstawienia ustawienia_;
    LaczeEdytoraQvex700 lacze_;

    QLabel* numer_;
    QLabel* etykietaNazwy_;
    QLineEdit* nazwa_;
    QTableWidget* siatka_;
    QComboBox* lista_;
    QLineEdit* calkowite_;
    QLineEdit* dziesietne_;
    QPushButton* czytaj_;
    QPushButton* wyslij_;
    QPushButton* otworz_;
    QPushButton* zapisz_;
    QPushButton* wyczysc_;
    QPushButton* porownaj_;
    QLabel* uwagaOnline_;
    QWidget* dol_;
    QPushButton* ok_;
    QPushButton* anuluj_;
    TFormPorownaj* porownanie_;
    // Destroyed before the grid and its fields.
    std::unique_ptr<ui::CellOverlayEditor> nakladka_;
};

// Shows the editor modally (through `pokaz` when set: tests drive it there); true when it
// was closed with OK, and then `program` holds the edited record.
bool EdytujProgramQvex700(TProgramQvex700& program, const TParamTrans& port, const TSterownikUstawienia& u,
                          bool offline, LaczeEdytoraQvex700 lacze, QWidget* parent = nullptr,
                          const std::function<int(QDialog&)>& pokaz = {});

}  // namespace vyx
