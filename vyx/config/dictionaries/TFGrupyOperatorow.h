#pragma once

#include <functional>
#include <memory>

#include "vyx/config/dictionaries/DictionaryWindow.h"
#include "vyx/core/db/Query.h"

namespace vyx {

// TFGrupyOperatorow ("Группы операторов"): the operator groups and the operators of the
// current group.
class TFGrupyOperatorow : public DictionaryWindow {
    Q_OBJECT
public:
    explicit TFGrupyOperatorow(Tdm1& dm, QWidget* parent = nullptr);

    void nowaGrupa();
    void edytujGrupe();
    void usunGrupe();
    void dodajOperatora();
    void edytujOperatora();
    void usunOperatora();

    // The editors (EdytujNrNazwa and EdytujOperatora unless a test sets them).
    std::function<void(int klucz)> edytorGrupy;
    std::function<bool(int& numer, QString& nazwa, bool numerTylkoDoOdczytu)> edytorOperatora;

    void odswiez() override;

protected:
    void otworzSzczegoly() override;

private:
    db::Query grupy_;
    db::Query operatorzy_;
};

// PokazGrupyOperatorow: the operator groups dictionary, modal; "Выберите" only when
// choosing. The current group's ID_GRUPY when closed with "Выберите", otherwise 0.
int PokazGrupyOperatorow(Tdm1& dm, bool wybor, QWidget* parent = nullptr);

}  // namespace vyx
