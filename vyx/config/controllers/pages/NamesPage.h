#pragma once

#include <atomic>
#include <functional>

#include <QWidget>

#include "vyx/config/technology/ProgramNames.h"
#include "vyx/config/technology/ZapisCzekajacy.h"
#include "vyx/config/technology/ZapisPrzyOk.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace vyx {

class SettingsPageHost;
class TechnologyFiles;
class TechnologyRecord;

// The names page ("Названия процессов") of the controller settings window: the program grid
// (name, estimated time, deviation of programs 1..100), the steps and washing-steps grids,
// editing a program row, names from a program group and the read from the controller. The
// grids are what is stored on leaving the page and on OK; the data and the device read live
// in vyx/config/technology.
class NamesPage : public QWidget {
    Q_OBJECT
public:
    explicit NamesPage(SettingsPageHost& okno);

    QTableWidget* siatkaProgramow() const { return programy_; }
    QTableWidget* siatkaKrokow() const { return kroki_; }
    QTableWidget* siatkaMycia() const { return mycie_; }
    QLabel* tytulProgramow() const { return tytulProgramow_; }
    QLabel* tytulKrokow() const { return tytulKrokow_; }
    QLabel* tytulMycia() const { return tytulMycia_; }
    QPushButton* przyciskCzytaj() const { return czytaj_; }
    QPushButton* przyciskStop() const { return stop_; }
    QPushButton* przyciskEdycji() const { return edycja_; }
    QPushButton* przyciskProgramu() const { return edycjaProgramu_; }
    QPushButton* przyciskGrupy() const { return grupa_; }
    QProgressBar* wskaznik() const { return wskaznik_; }

    // The grids as data, and filled from data.
    DaneStronyNazw dane() const;
    void pokazDane(const DaneStronyNazw& d);

    // On arriving at the page: the names of the controller from the database (not while
    // names of the grid wait for OK).
    void zaladuj();
    // On leaving the page: the grids stored (only after a load) and the step names put into
    // the technology record. While the form names another connection than the row's, the
    // names wait for OK instead (ControllerKnowledge).
    void zapisz();
    // OK's steps: the names in OK's transaction and the technology file as the record holds
    // it now (the HLS group); the TKS 2100 file.
    void krokiPoOk(ZapisPrzyOk& z);
    // The controller's files, run by the layout.
    void zaladujTechnologie();
    void zaladujPlik2100();

    // The button beside the program grid: the current row through the program dialog.
    void edytujProgram();
    // The program-edit button and a double click on the program grid: the current program in
    // the editor of the device type. A name it changes while the form names another
    // connection than the row's is stored only on OK.
    void otworzProgram();
    // "Скачать из группы": the programs of a chosen group into the rows and the record.
    void zGrupy();
    // "Считывать": programs, washing-step and step names from the controller; stored when
    // all was read and Stop was not pressed; a failure's result text is shown.
    void czytajZUrzadzenia();
    void zatrzymaj() { przerwij_ = true; }

    // The program dialog and the group choice (EdytujDaneProgramu and PokazGrupyProgramow
    // unless a test sets them).
    std::function<bool(int& numer, QString& nazwa, int& minuty, int& odchylka, bool numerTylkoDoOdczytu)>
        edytorProgramu;
    std::function<int()> wyborGrupy;

    bool zaladowana() const { return zaladowana_; }

private:
    TechnologyFiles& pliki() const;
    // The grids' names as a store of the controller's row.
    ZapisNazwStrony zapisNazw(const DaneStronyNazw& d) const;
    // The grids' names as the controller's: stored at once on the row's own connection (true),
    // else kept until OK.
    bool zapiszPrzyOk(const DaneStronyNazw& d);
    TechnologyRecord& rekord() const;
    void ustawWiersz(int n, const WierszProgramuPN& w);
    void pokazBlad(const QString& tekst) const;

    SettingsPageHost& okno_;
    QTableWidget* programy_ = nullptr;
    QTableWidget* kroki_ = nullptr;
    QTableWidget* mycie_ = nullptr;
    QLabel* tytulProgramow_ = nullptr;
    QLabel* tytulKrokow_ = nullptr;
    QLabel* tytulMycia_ = nullptr;
    QPushButton* czytaj_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* edycja_ = nullptr;
    QPushButton* edycjaProgramu_ = nullptr;
    QPushButton* grupa_ = nullptr;
    QProgressBar* wskaznik_ = nullptr;
    bool zaladowana_ = false;
    std::atomic<bool> przerwij_ = false;
};

}  // namespace vyx
