#pragma once

#include <functional>

#include <QDialog>
#include <QList>
#include <QStringList>

#include "vyx/config/controllers/ControllerSettingsForm.h"
#include "vyx/config/controllers/RelayIcons.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace vyx {

class OknoUstawienSterownika;

// What the settings window takes from the rest of the program.
struct KontekstOknaSterownika {
    // The pictures of relay icon n: the main window's template switch when it has one.
    std::function<ObrazyIkony(int)> ikonaPrzekaznika = RysowanaIkonaPrzekaznika;
    // The relay icon picker (1..32, 0 cancelled).
    std::function<int(QWidget*)> wybierzIkone;
    // FTP connections: names and ids as text; the first entry is "not connected" with id "0".
    QStringList nazwyFtp{QString()};
    QStringList idFtp{QStringLiteral("0")};
    // The pages of a device type: shows them and returns the channel count. Unset: no
    // type pages, the channel count of the type.
    std::function<int(OknoUstawienSterownika&, const QString& typ)> ustawStronyTypu;
    // The device test of the connection page (RS-485 or LAN); the test buttons stay
    // disabled while it is not set.
    std::function<void(OknoUstawienSterownika&, bool lan)> testuj;
    // Shows the window modally and returns its result (tests drive the window here).
    std::function<int(OknoUstawienSterownika&)> pokaz;
    // The check of the typed texts before OK closes the window: the refusal to show, empty
    // when the form may be stored. Unset: no check.
    std::function<QString(const StanFormularzaSterownika&)> textCheck;
};

// The controller settings window: the connection (RS-485 or LAN), name, activity and the
// common pages (other settings, channel names, process-list columns, relays). The pages of
// each device type are added through dodajStrone().
class OknoUstawienSterownika : public QDialog {
    Q_OBJECT
public:
    OknoUstawienSterownika(const TSterownikUstawienia& r, KontekstOknaSterownika kontekst, QWidget* parent = nullptr);

    // The window's store: fills the record from the controls (fields without a control
    // keep their values).
    void UstawieniaZFormularza(TSterownikUstawienia& r) const;
    // The record of a device operation (zeroed, filled, checked for LAN); false after a
    // warning.
    bool UstawieniaDoTransmisji(TSterownikUstawienia& r, bool lan) const;
    // Disables the device-operation buttons and the page control while one runs.
    void ZablokujPrzyciski(bool zablokuj);

    // The form as shown; and loading one into the controls.
    StanFormularzaSterownika stan() const;
    void zaladuj(const StanFormularzaSterownika& f);

    // Per-type pages.
    int dodajStrone(QWidget* strona, const QString& tytul);
    void ustawWidocznoscStrony(QWidget* strona, bool widoczna);
    void ustawLiczbeKanalow(int liczba);

    const TSterownikUstawienia& kopia() const { return kopia_; }
    TSterownikUstawienia& kopia() { return kopia_; }
    const QString& typ() const { return typ_; }
    bool stronaLanAktywna() const;

    // Controls, for the page builders and the tests.
    QTabWidget* strony() const { return strony_; }
    QLineEdit* nazwa() const { return nazwa_; }
    QCheckBox* aktywny() const { return aktywny_; }
    QComboBox* port() const { return port_; }
    QSpinBox* adres() const { return adres_; }
    QComboBox* predkosc() const { return predkosc_; }
    QPushButton* przyciskRs485() const { return przyciskRs_; }
    QPushButton* przyciskLan() const { return przyciskLan_; }
    QLineEdit* lanIp() const { return lanIp_; }
    QSpinBox* numerSeryjny() const { return numerSeryjny_; }
    QComboBox* formatTemperatury() const { return format_; }
    QComboBox* identyfikacjaProduktu() const { return typProduktu_; }
    QSpinBox* numerProduktu() const { return numerProduktu_; }
    QTableWidget* kanaly() const { return kanaly_; }
    QComboBox* typWartosci(int i) const { return typWartosci_[i]; }
    QDoubleSpinBox* maks(int i) const { return maks_[i]; }
    QDoubleSpinBox* min(int i) const { return min_[i]; }
    QToolButton* przekaznik(int n) const { return przekazniki_.value(n - 1); }
    QLabel* etykietaId() const { return etykietaId_; }
    QPushButton* przyciskOk() const { return ok_; }

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* zbudujStronePolaczenia();
    QWidget* zbudujStronyInne();
    QWidget* zbudujStroneKanalow();
    QWidget* zbudujStroneKolumn();
    QWidget* zbudujStronePrzekaznikow();
    void ustawStronePolaczenia(bool lan, bool pytaj);
    void ustawWyborProduktu();
    void ustawIkone(int przekaznik, int ikona);
    void odswiezTytulyKolumn();
    void wypelnijKanaly(const StanFormularzaSterownika& f);

    KontekstOknaSterownika kontekst_;
    TSterownikUstawienia kopia_;
    QString typ_;
    int liczbaKanalow_ = TSterownikUstawienia::kLiczbaKanalow;
    StanFormularzaSterownika ukryte_;  // fields without a control of their own

    QLineEdit* nazwa_ = nullptr;
    QCheckBox* aktywny_ = nullptr;
    QLabel* etykietaNumeru_ = nullptr;
    QSpinBox* numer_ = nullptr;
    QLabel* etykietaId_ = nullptr;
    QTabWidget* strony_ = nullptr;
    QPushButton* przyciskRs_ = nullptr;
    QPushButton* przyciskLan_ = nullptr;
    QStackedWidget* polaczenie_ = nullptr;
    QComboBox* port_ = nullptr;
    QSpinBox* adres_ = nullptr;
    QComboBox* predkosc_ = nullptr;
    QCheckBox* kasujBufor_ = nullptr;
    QLineEdit* lanIp_ = nullptr;
    QSpinBox* numerSeryjny_ = nullptr;
    QPushButton* testRs_ = nullptr;
    QPushButton* testLan_ = nullptr;
    QComboBox* format_ = nullptr;
    QComboBox* typProduktu_ = nullptr;
    QLabel* etykietaNumeruProduktu_ = nullptr;
    QSpinBox* numerProduktu_ = nullptr;
    QTableWidget* kanaly_ = nullptr;
    QGroupBox* grupy_[TSterownikUstawienia::kLiczbaProgow] = {};
    QComboBox* typWartosci_[TSterownikUstawienia::kLiczbaProgow] = {};
    QDoubleSpinBox* maks_[TSterownikUstawienia::kLiczbaProgow] = {};
    QDoubleSpinBox* min_[TSterownikUstawienia::kLiczbaProgow] = {};
    QList<QToolButton*> przekazniki_;
    std::array<int, TSterownikUstawienia::kLiczbaIkon> ikony_{};
    QPushButton* ok_ = nullptr;
};

// The entry point: edits the record in the window; true when closed with OK (the record
// then holds the edited settings), the record untouched otherwise. `nowy` does not change
// what the window does.
bool EdytujUstawieniaSterownika(bool nowy, TSterownikUstawienia& r, const KontekstOknaSterownika& kontekst = {},
                                QWidget* parent = nullptr);

}  // namespace vyx
