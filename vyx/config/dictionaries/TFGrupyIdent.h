#pragma once

#include <functional>

#include "vyx/config/dictionaries/DictionaryWindow.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/dictionaries/IdentifierGroups.h"

namespace vyx {

// TFRodzajeIdent ("Виды идентификаторов"): the identifier kinds. A kind still used by an
// identifier, a group or a controller is not deleted; the message names the use.
class TFRodzajeIdent : public DictionaryWindow {
    Q_OBJECT
public:
    explicit TFRodzajeIdent(Tdm1& dm, QWidget* parent = nullptr);

    void dodaj();
    void edytuj();
    void usun();

    std::function<void(int klucz)> edytor;  // EdytujNrNazwa unless a test sets it

    void odswiez() override;

private:
    db::Query rodzaje_;
};

// PokazRodzajeIdent: the identifier kinds dictionary, modal; the current ID_NAGLOWEK when
// closed with "Выберите", otherwise 0.
int PokazRodzajeIdent(Tdm1& dm, bool wybor, QWidget* parent = nullptr);

// TFGrupyIdent ("Группы идентификаторов"): the identifier groups and the identifiers of
// the current group.
class TFGrupyIdent : public DictionaryWindow {
    Q_OBJECT
public:
    explicit TFGrupyIdent(Tdm1& dm, QWidget* parent = nullptr);

    void nowaGrupa();
    void edytujGrupe();
    void usunGrupe();
    void drukuj();
    void dodajIdentyfikator();
    void edytujIdentyfikator();
    void usunIdentyfikator();
    // A click on the identifiers grid's title: column 0 orders by kind and identifier, 2 by
    // kind and name; the kind column leaves the order.
    void sortujIdentyfikatory(int kolumna);
    const db::Query& identyfikatory() const { return identyfikatory_; }

    // The editors and the printout (EdytujGrupeIdent, EdytujIdentyfikator and DrukujListe
    // unless a test sets them).
    std::function<void(int klucz, const GrupyIdent::RodzajePozycji& rodzaje)> edytorGrupy;
    std::function<bool(int& rodzaj, QString& identyfikator, QString& nazwa, bool tylkoDoOdczytu)> edytorIdentyfikatora;
    std::function<void(const db::Query& identyfikatory)> drukarka;

    void odswiez() override;

protected:
    void otworzSzczegoly() override;

private:
    db::Query grupy_;
    db::Query identyfikatory_;
};

// PokazGrupyIdent: the identifier groups dictionary, modal; "Выберите" only when choosing.
// The current group's ID_GRUPY when closed with "Выберите", otherwise 0.
int PokazGrupyIdent(Tdm1& dm, bool wybor, QWidget* parent = nullptr);

}  // namespace vyx
