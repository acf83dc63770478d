#pragma once

#include <QObject>
#include <QStringList>

class QTableWidget;
class Tdm1;

namespace vyx {

class OknoUstawienSterownika;

// The TKS 2100 steps page ("Название шагов"): the names of the 12 steps (NAZWY_KROKOW), the
// built-in name where none is stored; loaded on arriving at the page and stored, in one
// transaction, by the window's OK.
class StronaKrokowTks2100 : public QObject {
    Q_OBJECT
public:
    StronaKrokowTks2100(OknoUstawienSterownika& okno, Tdm1& dm);

    void zaladuj();
    // Only a loaded page is stored; a refusal is shown.
    void zapisz();
    QStringList nazwy() const;
    QTableWidget* siatka() const { return siatka_; }
    bool zaladowana() const { return zaladowana_; }

private:
    OknoUstawienSterownika& okno_;
    Tdm1& dm_;
    QTableWidget* siatka_ = nullptr;
    bool zaladowana_ = false;
};

}  // namespace vyx
