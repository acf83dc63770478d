#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QStringList>

#include "common/bus/ParamTrans.h"
#include "vyx/config/controllers/pages/ControllerSettingsForm.h"
#include "vyx/config/controllers/pages/RelayIcons.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/controllers/pages/SettingsPageLayout.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/technology/TLockedTransmissionPrg.h"
#include "vyx/config/technology/TransmissionPreCheck.h"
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
class QTableWidget;
class QToolButton;

namespace db {
class Transaction;
}

namespace platform {
class Timing;
}

namespace ui {
class PagesInRows;
}

namespace vyx {

class ControllerSettingsWindow;
class NamesPage;
class TechnologyFiles;
class SetupPage;
class ClockPage;
struct DomyslneKanaly;

// What the settings window takes from the rest of the program: the pages' services and the
// window's own.
struct KontekstOknaSterownika : UslugiStron {
    // The pictures of relay icon n: the main window's template switch when it has one.
    std::function<ObrazyIkony(int)> ikonaPrzekaznika = RysowanaIkonaPrzekaznika;
    // The relay icon picker (1..32, 0 cancelled).
    std::function<int(QWidget*)> wybierzIkone;
    // FTP connections: names and ids as text; the first entry is "not connected" with id "0".
    QStringList nazwyFtp{QString()};
    QStringList idFtp{QStringLiteral("0")};
    // The logged-in user's rights level (unset: 100, an administrator).
    std::function<int()> poziomUprawnien;
    // Called once the pages are built, before the first layout: the pages' own parts
    // register their actions here (akcje()).
    std::function<void(ControllerSettingsWindow&)> zarejestrujAkcje;
    // Shows the window modally and returns its result (tests drive the window here).
    std::function<int(ControllerSettingsWindow&)> pokaz;
    // The check of the typed texts before OK closes the window: the refusal to show, empty
    // when the form may be stored. Unset: no check.
    std::function<QString(const StanFormularzaSterownika&)> textCheck;
    // The active controllers, for the check that OK makes of the form's port and address
    // (or LAN address): another one reached there is named and the user asked. Unset: no check.
    std::function<QList<AdresAktywnegoSterownika>()> aktywneSterowniki;
    // The PC's clock of the date and time page. Unset: the system clock.
    std::function<QDateTime()> zegarPC;
    // The waits of the pages (the pause before the clock is sent). Unset: the real one.
    platform::Timing* timing = nullptr;
    // OK: stores the edited record as the controller's row (with its SETUP values) in OK's
    // one transaction, after what the pages keep for it (ControllerListOperations gives it):
    // the refusal, else empty; a database error is thrown. Unset: OK stores no row.
    std::function<QString(db::Transaction&, const TSterownikUstawienia&)> zapiszWiersz;
};

// The controller settings window: the connection (RS-485 or LAN), name, activity and the
// seventeen pages, shown by the device type and the user's rights (SettingsPageLayout.h).
class ControllerSettingsWindow : public QDialog, public SettingsPageHost {
    Q_OBJECT
public:
    ControllerSettingsWindow(const TSterownikUstawienia& r, KontekstOknaSterownika kontekst, QWidget* parent = nullptr);
    ~ControllerSettingsWindow() override;

    // What the pages see (SettingsPageHost.h).
    QWidget* widget() override { return this; }
    const UslugiStron& uslugi() const override { return kontekst_; }
    QDateTime teraz() const override;
    platform::Timing& timing() const override;
    const TSterownikUstawienia& kopia() const override { return kopia_; }
    TSterownikUstawienia& kopia() override { return kopia_; }
    const QString& typ() const override { return typ_; }
    QString nazwaUrzadzenia() const override;
    void UstawieniaZFormularza(TSterownikUstawienia& r) const override;
    bool UstawieniaDoTransmisji(TSterownikUstawienia& r, bool lan) const override;
    bool nazwyZmienione() const override { return nazwyZmienione_; }
    ControllerKnowledge& wiedza() override { return *wiedza_; }
    TechnologyFiles& technologia() override;
    PolaRs485 polaRs485() const override;
    void zaznaczPole(PoleRs485 pole) override;
    bool stronaLanAktywna() const override;
    TParamTrans ParametryTestu() const override;
    TLockedTransmissionPrg& blokada() const override { return *blokada_; }
    int SprawdzPrzedTransmisja(const TSterownikUstawienia& u, bool cichy, int prog = kProgHaslaSterownika) override;
    bool laczeZajete() const override { return laczeZajete_; }
    void ustawLaczeZajete(bool zajete) override;
    void ZablokujPrzyciski(bool zablokuj) override;
    void ZablokujRejestracje(bool zablokuj, bool stronyTez) override;
    QWidget* strona(Strona s) const override { return strony17_[static_cast<size_t>(indeks(s))]; }
    QWidget* kontrolka(Kontrolka k) const override;
    bool stronaBiezaca(const QWidget* strona) const override;
    AkcjeStron& akcje() override { return akcje_; }
    OpcjeKasowaniaBufora opcjeKasowaniaBufora() const override;
    void pokazPanelWeryfikacji(bool widoczny) override;
    void ustawTyp(const QString& typ) override;
    QString tekstTypu() const override;
    void ustawTekstTypu(const QString& tekst) override;
    void ustawKonwerter(bool konwerter) override;
    void ustawLimitStronTerminala(quint16 limit) override { ukryte_.limitStronTerminala = limit; }
    void zastosujDomyslneKanaly(const DomyslneKanaly& d) override;
    // UkryjStrony() and UstawStronyTypu() for the window's type, shown (after a test
    // `poTescie` hides the device pages first).
    void ulozStrony(bool poTescie) override;
    void ustawAktywnosc(bool aktywny) override;

    // The form as shown; and loading one into the controls.
    StanFormularzaSterownika stan() const;
    void zaladuj(const StanFormularzaSterownika& f);

    // Pages and the controls that follow the device type.
    bool stronaWidoczna(Strona s) const;
    const UkladStron& uklad() const { return uklad_; }
    int dodajStrone(QWidget* strona, const QString& tytul);
    void ustawWidocznoscStrony(QWidget* strona, bool widoczna);
    void ustawLiczbeKanalow(int liczba);
    void odswiezCzcionkeNazwy();
    bool testTrwa() const { return testTrwa_; }
    const KontekstOknaSterownika& kontekst() const { return kontekst_; }
    // The alarm names page was visited (its store runs on OK).
    bool nazwyAlarmowZmienione() const { return nazwyAlarmowZmienione_; }

    // Controls, for the page builders and the tests.
    ui::PagesInRows* strony() const { return strony_; }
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
    QLabel* etykietaTypu() const { return etykietaTypu_; }
    QLabel* zegarSterownika() const { return zegarSterownika_; }
    ClockPage* stronaZegara() const { return stronaZegara_; }
    SetupPage* stronaSetup() const { return stronaSetup_; }
    NamesPage* stronaNazw() const { return stronaNazw_; }
    QPushButton* przyciskKasowania() const { return kasujRejestracje_; }
    QPushButton* przyciskZerowania() const { return zerujLicznik_; }
    QCheckBox* pozostawStrony() const { return pozostaw_; }
    QSpinBox* ileStron() const { return ileStron_; }
    QCheckBox* odswiez() const { return odswiez_; }
    QCheckBox* sterowanieLd() const { return sterowanieLd_; }
    QSpinBox* numerUrzadzenia() const { return numer_; }
    QCheckBox* starszeSterowniki() const { return starsze_; }
    QPushButton* przyciskOk() const { return ok_; }
    QPushButton* przyciskTestRs() const { return testRs_; }
    QPushButton* przyciskTestLan() const { return testLan_; }
    QPushButton* przyciskWeryfikacji() const { return weryfikacja_; }
    QWidget* panelWeryfikacji() const { return panelWeryfikacji_; }
    QTableWidget* siatkaKrokow() const { return siatkaKrokow_; }
    QTableWidget* siatkaMycia() const { return siatkaMycia_; }

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* zbudujStronePolaczenia();
    QWidget* zbudujStronyInne();
    QWidget* zbudujStroneKanalow();
    QWidget* zbudujStroneKolumn();
    QWidget* zbudujStronePrzekaznikow();
    QWidget* zbudujStroneZegara();
    QWidget* zbudujStroneRejestracji();
    QWidget* zbudujStroneWeryfikacji();
    QWidget* zbudujStroneNazw();
    QWidget* zbudujStroneOperatorow();
    QWidget* zbudujStroneNazwTks();
    QWidget* zbudujStroneIdentyfikatorow();
    QWidget* pustaStrona();
    void dodajKontrolke(Kontrolka k, QWidget* w);
    void pokazUklad();
    void zmianaStrony(int nowa);
    void testuj(bool lan);
    void ustawStronePolaczenia(bool lan, bool pytaj);
    void ustawWyborProduktu();
    void ustawIkone(int przekaznik, int ikona);
    void odswiezTytulyKolumn();
    void wypelnijKanaly(const StanFormularzaSterownika& f);
    // The connection the form names (port, address, link, type) told to what the window
    // learned: another one forgets it (it may belong to another controller).
    PolaczenieSterownika polaczenieFormularza() const;
    void odswiezPolaczenie();
    // The connection's fields, the test buttons and the other pages' tabs take no change
    // while a device call or a test runs.
    void odswiezDostepnoscPolaczenia();
    // OK's store: what was kept for OK, the pages' stores and the row in one transaction,
    // then the files. False (nothing stored, the cause shown) keeps the window open.
    bool zapiszPrzyOk();

    KontekstOknaSterownika kontekst_;
    std::unique_ptr<TLockedTransmissionPrg> blokada_;
    std::unique_ptr<TechnologyFiles> technologia_;  // without the service's records
    AkcjeStron akcje_;
    UkladStron uklad_;
    std::array<QWidget*, kLiczbaStron> strony17_{};
    std::array<QList<QWidget*>, kLiczbaKontrolek> kontrolki_;
    int biezacaStrona_ = -1;
    bool nazwyZmienione_ = false;
    bool nazwyAlarmowZmienione_ = false;
    bool testTrwa_ = false;
    bool laczeZajete_ = false;
    bool przyciskiZablokowane_ = false;
    std::unique_ptr<ControllerKnowledge> wiedza_;
    // The record as the window opened it, without SETUP values (the knowledge holds them).
    TSterownikUstawienia kopia_;
    QString typ_;
    int liczbaKanalow_ = TSterownikUstawienia::kLiczbaKanalow;
    StanFormularzaSterownika ukryte_;  // fields without a control of their own

    QLineEdit* nazwa_ = nullptr;
    QCheckBox* aktywny_ = nullptr;
    QLabel* etykietaNumeru_ = nullptr;
    QSpinBox* numer_ = nullptr;
    QLabel* etykietaId_ = nullptr;
    QLabel* etykietaTypu_ = nullptr;
    QLabel* zegarSterownika_ = nullptr;
    ClockPage* stronaZegara_ = nullptr;
    SetupPage* stronaSetup_ = nullptr;
    NamesPage* stronaNazw_ = nullptr;
    QPushButton* kasujRejestracje_ = nullptr;
    QPushButton* zerujLicznik_ = nullptr;
    QCheckBox* pozostaw_ = nullptr;
    QSpinBox* ileStron_ = nullptr;
    QCheckBox* odswiez_ = nullptr;
    QCheckBox* sterowanieLd_ = nullptr;
    QCheckBox* starsze_ = nullptr;
    QTableWidget* siatkaKrokow_ = nullptr;
    QTableWidget* siatkaMycia_ = nullptr;
    QPushButton* anuluj_ = nullptr;
    QPushButton* weryfikacja_ = nullptr;
    QWidget* panelWeryfikacji_ = nullptr;
    ui::PagesInRows* strony_ = nullptr;
    QPushButton* przyciskRs_ = nullptr;
    QPushButton* przyciskLan_ = nullptr;
    QStackedWidget* polaczenie_ = nullptr;
    QComboBox* port_ = nullptr;
    QSpinBox* adres_ = nullptr;
    QComboBox* predkosc_ = nullptr;
    QCheckBox* kasujBufor_ = nullptr;
    QLineEdit* lanIp_ = nullptr;
    QToolButton* wyczyscIp_ = nullptr;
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
// then holds the edited settings, stored by OK with what the pages kept for it), the record
// untouched otherwise. `nowy` does not change what the window does.
bool EdytujUstawieniaSterownika(bool nowy, TSterownikUstawienia& r, const KontekstOknaSterownika& kontekst = {},
                                QWidget* parent = nullptr);

}  // namespace vyx
