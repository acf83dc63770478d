#pragma once

#include <array>
#include <functional>

#include <QObject>
#include <QString>

#include "vyx/config/controllers/pages/ControllerSettingsForm.h"
#include "vyx/core/db/Query.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class Tdm1;

namespace vyx {

class SettingsPageHost;
class DictionaryGrid;

// The identifiers page (the controller's defined identifiers, IDENTYFIKATORY2, and the
// kind of each of the 12 identifier positions) and the product-identifier split page.
class IdentifiersPage : public QObject {
    Q_OBJECT
public:
    static constexpr int kPozycje = TSterownikUstawienia::kLiczbaIdentyfikatorow;
    static constexpr int kGrupy = TSterownikUstawienia::kLiczbaPodzialow;

    IdentifiersPage(SettingsPageHost& okno, Tdm1& dm);

    void odswiez();
    void dodaj();
    void usun();
    void edytuj();
    void zGrupy();

    // The record fields of the two pages (ID_NAGLOWEK1..12, the split).
    void zaladujFormularz(const StanFormularzaSterownika& f);
    void wezFormularz(StanFormularzaSterownika& f) const;

    DictionaryGrid* siatka() const { return siatka_; }
    QTabWidget* podstrony() const { return podstrony_; }
    QComboBox* rodzaj(int pozycja) const { return rodzaje_[static_cast<size_t>(pozycja - 1)]; }
    QCheckBox* podziel() const { return podziel_; }
    QSpinBox* grupa(int n) const { return grupy_[static_cast<size_t>(n - 1)]; }
    // The editor and the group choice (EdytujIdentyfikator and PokazGrupyIdent unless a
    // test sets them).
    std::function<bool(int& rodzaj, QString& identyfikator, QString& nazwa, bool tylkoDoOdczytu)> edytor;
    std::function<int()> wybierzGrupe;

private:
    void ustawRodzaj(int pozycja, int idNaglowka);
    void zbudujStronePodzialu();

    SettingsPageHost& okno_;
    Tdm1& dm_;
    db::Query identyfikatory_;
    db::Query rodzajeZapytanie_;
    DictionaryGrid* siatka_ = nullptr;
    QTabWidget* podstrony_ = nullptr;
    std::array<QComboBox*, kPozycje> rodzaje_{};
    QLabel* objasnienie_ = nullptr;
    QCheckBox* podziel_ = nullptr;
    std::array<QSpinBox*, kGrupy> grupy_{};
};

}  // namespace vyx
