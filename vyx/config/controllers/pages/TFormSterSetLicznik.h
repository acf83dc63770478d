#pragma once

#include <array>
#include <functional>

#include <QDialog>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vyx {
class TFkomunikacja;
class TFormLan;

// The counters of the registration counter window.
struct TStanLicznika {
    qint32 ID_LOGGER = 0;
    qint32 adresSterownika = 0;  // the controller's registration address (READ_ADDRESSLASTREG)
    qint32 licznikProgramu = 0;  // the program's read counter (READ_ADDRESSPREVREG)
};

// Stores the program's counter of a controller (UstawPoziomRejestracji): 0 stored, 1 failed.
using ZapisLicznika = std::function<int(qint32 idLogger, qint32 licznik)>;

// The registration counter window: the controller's and the program's counter, and the
// choice of the program's new counter.
class TFormSterSetLicznik : public QDialog {
    Q_OBJECT
public:
    enum Wybor { Zero = 0, JakWSterowniku = 1, ZDaty = 2 };

    explicit TFormSterSetLicznik(QWidget* parent = nullptr);

    // The catalogue row of the controller's type (a zeroed row when unknown).
    void ustawWiersz(const WierszKatalogu& w) { wiersz_ = w; }
    const WierszKatalogu& wiersz() const { return wiersz_; }
    // Both counters as shown.
    void pokazStan(const TStanLicznika& s);

    int wybor() const;
    void wybierz(int w);
    QDate dzien() const;
    // The choice-change rule: the date picker only for the date choice, which only a
    // Qvex 700 supports.
    void co_wyborChange();

    QRadioButton* przyciskWyboru(int w) const { return wybory_[static_cast<size_t>(w)]; }
    QDateEdit* data() const { return data_; }
    QLabel* stanSterownika() const { return stanSterownika_; }
    QLabel* stanVyx() const { return stanVyx_; }
    QPushButton* przyciskOk() const { return ok_; }
    QPushButton* przyciskAnuluj() const { return anuluj_; }

    // Shows the window modally (exec() unless set; tests drive it here).
    std::function<int(TFormSterSetLicznik&)> pokaz;

    // A close other than Cancel asks first.
    void done(int r) override;

private:
    WierszKatalogu wiersz_;
    std::array<QRadioButton*, 3> wybory_{};
    QDateEdit* data_ = nullptr;
    QLabel* stanSterownika_ = nullptr;
    QLabel* stanVyx_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* anuluj_ = nullptr;
};

// A counter as the window shows it: "0x" and at least four upper-case hex digits.
QString TekstLicznika(qint32 wartosc);

// Reads a TKR 023's registration counter ('F' 0x04, serial only; over the LAN nothing is
// read and the counter is 0) with the shared progress window: 0 read; -1 after the
// warning "Предупреждение" with the result's text for the device type.
int PobierzLicznikTKR023(qint32& licznik, const TSterownikUstawienia& u, TFkomunikacja& kom);

// The counter window's run: 0 the program's counter was stored (stan.licznikProgramu holds
// it), 1 the database write failed, -1 cancelled, not possible or a read failed (after
// its warning).
int UstawLicznikRejestracji(TFormSterSetLicznik& okno, TStanLicznika& stan, const TSterownikUstawienia& u,
                            TFkomunikacja& kom, TFormLan& lan, const ZapisLicznika& zapisz);

}  // namespace vyx
