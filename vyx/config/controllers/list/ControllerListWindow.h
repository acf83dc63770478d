#pragma once

#include <functional>

#include <QDialog>
#include <QList>

#include "vyx/config/listprintouts/ControllerListOperations.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"

class QLineEdit;
class QTableView;
class QToolButton;
class Tdm1;

namespace vyx {

class ControllerListModel;
class BusPause;
class TGridFilter;
class Tdm1Sterowniki;

// What the controller list takes from the rest of the program.
struct KontekstListySterownikow {
    // The logged-in user's rights level (0 nobody, 99 technologist, 100 and above
    // administrator), asked at each showing and each command.
    std::function<int()> poziomUprawnien = [] { return 0; };
    // The settings window (EdytujUstawieniaSterownika unless set).
    EdytorSterownika edytor;
    // Passed to the settings window when `edytor` is not set.
    KontekstOknaSterownika oknoSterownika;
};

// The controller list ("Установка пульта"): every LOGGERS row with its connection, type
// and activity; New, Edit, Delete, filter (the shared filter panel over the grid, with
// negation and Esc) and sort. Works on the module's shared list query
// IBQuerySterownikiAll.
class ControllerListWindow : public QDialog {
    Q_OBJECT
public:
    ControllerListWindow(Tdm1& dm, Tdm1Sterowniki& sterowniki, KontekstListySterownikow kontekst,
                         QWidget* parent = nullptr);
    ~ControllerListWindow() override;

    // The commands of the buttons and keys.
    void NowySterownik();
    void EdytujBiezacy();
    void UsunBiezacy();
    void Odswiez();
    void WyczyscFiltr();
    // The printout of the list as filtered and sorted (sb_drukuj), in the report preview.
    bool DrukujListeSterownikow();
    void KliknietoTytul(int kolumna);

    // The key of the current row, 0 when the list is empty.
    qint32 biezacyKlucz() const;
    void przejdzDo(qint32 id);

    QTableView* siatka() const { return siatka_; }
    ControllerListModel* model() const { return model_; }
    QLineEdit* filtr(int kolumna) const;
    TGridFilter* panelFiltra() const { return filtr_; }
    QToolButton* przyciskNowy() const { return nowy_; }
    const SortowanieListy& sortowanie() const { return sort_; }

    // Closing leaves the shared list query unfiltered (other windows pick controllers
    // from it); the sort order stays, and the filter texts apply again at the next showing.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void otworz(qint32 zachowaj);
    void wczytajWiersze();
    // The shared list query back to the base statement (with the list's order), open.
    void przywrocListe();
    bool edytuj(bool nowy, TSterownikUstawienia& r, const ZapisWiersza& zapisz);

    Tdm1& dm_;
    Tdm1Sterowniki& st_;
    KontekstListySterownikow kontekst_;
    SortowanieListy sort_;
    ControllerListModel* model_;
    QTableView* siatka_;
    TGridFilter* filtr_;
    qint32 zachowaj_ = 0;
    QToolButton* nowy_;
};

// Shows the list modally with the main window's traffic stopped meanwhile.
void PokazListeSterownikow(ControllerListWindow& okno, BusPause& transmisja);

}  // namespace vyx
