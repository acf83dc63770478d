#pragma once

#include <QDialog>

#include "vyx/core/dictionaries/NumberNameTables.h"

class QLineEdit;
class QSpinBox;
class Tdm1;

namespace vyx {

// TFNowyCzujnikN: the number-and-name editor of the simple dictionaries. The number is
// never typed over; "Записать" writes (only what changed) and closes when the write
// succeeded; "аннулируй" after a change asks before closing.
class TFNowyCzujnikN : public QDialog {
    Q_OBJECT
public:
    // klucz -1: a new row numbered one above the table's greatest key.
    TFNowyCzujnikN(Tdm1& dm, const TabelaNrNazwa& tabela, int klucz, QWidget* parent = nullptr);

    QLineEdit* poleNumeru() const { return numer_; }
    QLineEdit* poleNazwy() const { return nazwa_; }
    bool zmieniony() const { return zmieniony_; }

    // "Записать" and "аннулируй".
    void zapisz();
    void anuluj();

protected:
    void reject() override;

private:
    Tdm1& dm_;
    TabelaNrNazwa tabela_;
    int klucz_;
    bool zmieniony_ = false;
    QLineEdit* numer_;
    QLineEdit* nazwa_;
};

// EdytujNrNazwa: edits (key) or creates (-1) one row of a number-and-name table named by
// its table and key field (GRUPY_OPER / GRUPY_PROGRAMOW / GRUPY_IDENTYFIKATOROW by
// ID_GRUPY, IDENT_NAGLOWKI by ID_NAGLOWEK; any other pair does nothing). The caller
// refreshes its list afterwards.
void EdytujNrNazwa(Tdm1& dm, int klucz, const QString& tabela, const QString& poleKlucza, QWidget* parent = nullptr);

}  // namespace vyx
