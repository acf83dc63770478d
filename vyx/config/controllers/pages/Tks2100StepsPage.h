#pragma once

#include <QObject>
#include <QStringList>

class QTableWidget;
class Tdm1;

namespace vyx {

class SettingsPageHost;
class ZapisPrzyOk;

// The TKS 2100 steps page ("Название шагов"): the names of the 12 steps (NAZWY_KROKOW), the
// built-in name where none is stored; loaded on arriving at the page and stored in the
// window's OK transaction.
class Tks2100StepsPage : public QObject {
    Q_OBJECT
public:
    Tks2100StepsPage(SettingsPageHost& okno, Tdm1& dm);

    void zaladuj();
    // The names' store for OK's transaction; only a loaded page is stored.
    void doZapisu(ZapisPrzyOk& z) const;
    QStringList nazwy() const;
    QTableWidget* siatka() const { return siatka_; }
    bool zaladowana() const { return zaladowana_; }

private:
    SettingsPageHost& okno_;
    Tdm1& dm_;
    QTableWidget* siatka_ = nullptr;
    bool zaladowana_ = false;
};

}  // namespace vyx
