#pragma once

#include <functional>

#include "vyx/config/dictionaries/DictionaryWindow.h"
#include "vyx/core/db/Query.h"

namespace vyx {

// TFGrupyProgramow ("Группы программ"): the program groups and the program definitions of
// the current group.
class TFGrupyProgramow : public DictionaryWindow {
    Q_OBJECT
public:
    explicit TFGrupyProgramow(Tdm1& dm, QWidget* parent = nullptr);

    void nowaGrupa();
    void edytujGrupe();
    void usunGrupe();
    void dodajProgram();
    void edytujProgram();
    void usunProgram();
    void drukuj();
    // A click on the programs grid's title: column 0 orders by ID_PROGRAMU, 1 by NAZWA.
    void sortujProgramy(int kolumna);
    const db::Query& programy() const { return programy_; }

    // The editors and the printout (EdytujNrNazwa, EdytujDaneProgramu and DrukujListe
    // unless a test sets them).
    std::function<void(int klucz)> edytorGrupy;
    std::function<bool(int& numer, QString& nazwa, int& minuty, int& odchylka, bool numerTylkoDoOdczytu)>
        edytorProgramu;
    std::function<void(const db::Query& programy)> drukarka;

    void odswiez() override;

protected:
    void otworzSzczegoly() override;

private:
    db::Query grupy_;
    db::Query programy_;
};

// PokazGrupyProgramow: the program groups dictionary, modal; "Выберите" only when
// choosing. The current group's ID_GRUPY when closed with "Выберите", otherwise 0.
int PokazGrupyProgramow(Tdm1& dm, bool wybor, QWidget* parent = nullptr);

}  // namespace vyx
