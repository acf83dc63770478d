#pragma once

#include <array>

#include <QDialog>
#include <QString>

#include "vyx/core/dictionaries/IdentifierGroups.h"

class QComboBox;
class QLineEdit;
class Tdm1;

namespace vyx {

// Tfeditident ("Издание"): one identifier of a group with its kind and name. "Записать"
// closes only when a kind is chosen.
class Tfeditident : public QDialog {
    Q_OBJECT
public:
    Tfeditident(Tdm1& dm, int rodzaj, const QString& identyfikator, const QString& nazwa, bool tylkoDoOdczytu,
                QWidget* parent = nullptr);
    QLineEdit* poleIdentyfikatora() const { return identyfikator_; }
    QLineEdit* poleNazwy() const { return nazwa_; }
    QComboBox* listaRodzajow() const { return rodzaj_; }
    // The chosen kind's ID_NAGLOWEK; -1 when none is chosen.
    int rodzaj() const;
    void zapisz();

private:
    QLineEdit* identyfikator_;
    QLineEdit* nazwa_;
    QComboBox* rodzaj_;
};

// EdytujIdentyfikator: edits an identifier's kind, text and name (the identifier and the
// kind grey and read-only when tylkoDoOdczytu). True when saved with "Записать"; the three
// values are copied back in every case, the kind -1 when none is chosen.
bool EdytujIdentyfikator(Tdm1& dm, int& rodzaj, QString& identyfikator, QString& nazwa, bool tylkoDoOdczytu,
                         QWidget* parent = nullptr);

// TForm9: the header of an identifier group (number, name and the kinds of identifier
// positions 1 to 12).
class TForm9 : public QDialog {
    Q_OBJECT
public:
    TForm9(Tdm1& dm, int klucz, const GrupyIdent::RodzajePozycji& rodzaje, QWidget* parent = nullptr);
    QLineEdit* poleNumeru() const { return numer_; }
    QLineEdit* poleNazwy() const { return nazwa_; }
    QComboBox* lista(int pozycja) const { return listy_.at(pozycja); }
    // The kind chosen in each chooser, -1 where none is chosen.
    GrupyIdent::RodzajePozycji rodzaje() const;
    // ZapiszGrupeIdent, then close when the write succeeded.
    void zapisz();

private:
    Tdm1& dm_;
    int klucz_;
    QLineEdit* numer_;
    QLineEdit* nazwa_;
    std::array<QComboBox*, 12> listy_{};
};

// EdytujGrupeIdent: edits (key) or creates (-1) an identifier group header; the kinds are
// preselected in the twelve choosers.
void EdytujGrupeIdent(Tdm1& dm, int klucz, const GrupyIdent::RodzajePozycji& rodzaje, QWidget* parent = nullptr);

}  // namespace vyx
