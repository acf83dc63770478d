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

    const TSterownikUstawienia& kopia() const { return m_kopia; }
    TSterownikUstawienia& kopia() { return m_kopia; }
    const QString& typ() const { return m_typ; }
    bool stronaLanAktywna() const;

    // Controls, for the page builders and the tests.
    QTabWidget* strony() const { return m_strony; }
    QLineEdit* nazwa() const { return m_nazwa; }
    QCheckBox* aktywny() const { return m_aktywny; }
    QComboBox* port() const { return m_port; }
    QSpinBox* adres() const { return m_adres; }
    QComboBox* predkosc() const { return m_predkosc; }
    QPushButton* przyciskRs485() const { return m_przyciskRs; }
    QPushButton* przyciskLan() const { return m_przyciskLan; }
    QLineEdit* lanIp() const { return m_lanIp; }
    QSpinBox* numerSeryjny() const { return m_numerSeryjny; }
    QComboBox* formatTemperatury() const { return m_format; }
    QComboBox* identyfikacjaProduktu() const { return m_typProduktu; }
    QSpinBox* numerProduktu() const { return m_numerProduktu; }
    QTableWidget* kanaly() const { return m_kanaly; }
    QComboBox* typWartosci(int i) const { return m_typWartosci[i]; }
    QDoubleSpinBox* maks(int i) const { return m_maks[i]; }
    QDoubleSpinBox* min(int i) const { return m_min[i]; }
    QToolButton* przekaznik(int n) const { return m_przekazniki.value(n - 1); }
    QLabel* etykietaId() const { return m_etykietaId; }
    QPushButton* przyciskOk() const { return m_ok; }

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

    KontekstOknaSterownika m_kontekst;
    TSterownikUstawienia m_kopia;
    QString m_typ;
    int m_liczbaKanalow = TSterownikUstawienia::kLiczbaKanalow;
    StanFormularzaSterownika m_ukryte;  // fields without a control of their own

    QLineEdit* m_nazwa = nullptr;
    QCheckBox* m_aktywny = nullptr;
    QLabel* m_etykietaNumeru = nullptr;
    QSpinBox* m_numer = nullptr;
    QLabel* m_etykietaId = nullptr;
    QTabWidget* m_strony = nullptr;
    QPushButton* m_przyciskRs = nullptr;
    QPushButton* m_przyciskLan = nullptr;
    QStackedWidget* m_polaczenie = nullptr;
    QComboBox* m_port = nullptr;
    QSpinBox* m_adres = nullptr;
    QComboBox* m_predkosc = nullptr;
    QCheckBox* m_kasujBufor = nullptr;
    QLineEdit* m_lanIp = nullptr;
    QSpinBox* m_numerSeryjny = nullptr;
    QPushButton* m_testRs = nullptr;
    QPushButton* m_testLan = nullptr;
    QComboBox* m_format = nullptr;
    QComboBox* m_typProduktu = nullptr;
    QLabel* m_etykietaNumeruProduktu = nullptr;
    QSpinBox* m_numerProduktu = nullptr;
    QTableWidget* m_kanaly = nullptr;
    QGroupBox* m_grupy[TSterownikUstawienia::kLiczbaProgow] = {};
    QComboBox* m_typWartosci[TSterownikUstawienia::kLiczbaProgow] = {};
    QDoubleSpinBox* m_maks[TSterownikUstawienia::kLiczbaProgow] = {};
    QDoubleSpinBox* m_min[TSterownikUstawienia::kLiczbaProgow] = {};
    QList<QToolButton*> m_przekazniki;
    std::array<int, TSterownikUstawienia::kLiczbaIkon> m_ikony{};
    QPushButton* m_ok = nullptr;
};

// The entry point: edits the record in the window; true when closed with OK (the record
// then holds the edited settings), the record untouched otherwise. `nowy` does not change
// what the window does.
bool EdytujUstawieniaSterownika(bool nowy, TSterownikUstawienia& r, const KontekstOknaSterownika& kontekst = {},
                                QWidget* parent = nullptr);

}  // namespace vyx
