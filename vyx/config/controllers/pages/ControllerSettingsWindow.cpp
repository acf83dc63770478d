/*
 * Builds the settings dialog of one controller, shows a record in it and gives the edited values
 * back on OK or to a device call. zaladuj() fills the widgets from a form state, stan() gathers
 * them again over the hidden copy ukryte_, and the store functions turn that state into a record.
 * The device type drives ulozStrony(), whose layout uklad_ decides what is visible. What is known
 * of the controller lives in wiedza_ and follows the connection fields through
 * odswiezPolaczenie(). While laczeZajete_ or testTrwa_ is set, OK and Cancel do nothing.
 */
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

#include <QProgressBar>

#include "common/bus/BaudRates.h"
#include "common/platform/Timing.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/PagesInRows.h"
#include "common/ui/UnbuiltControls.h"
#include "common/ui/WindowPlacement.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/pages/AlarmNames.h"
#include "vyx/config/controllers/settings/ChannelDefaults.h"
#include "vyx/config/controllers/pages/ClockPage.h"
#include "vyx/config/controllers/pages/DeviceTestAction.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/config/controllers/pages/LevelPicker.h"
#include "vyx/config/controllers/pages/RegistrationBufferPage.h"
#include "vyx/config/controllers/pages/RegistrationVerificationPage.h"
#include "vyx/config/controllers/pages/SetupPage.h"
#include "vyx/config/technology/DeviceTest.h"
#include "vyx/config/technology/TechnologyFiles.h"
#include "vyx/config/technology/ZapisPrzyOk.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {
// Column 0 holds the row's number. The unit column exists only for types with channel units, so
// its item can be null elsewhere.
constexpr int kKolumnaNazwy = 1;
constexpr int kKolumnaJednostki = 2;
}  // namespace

// The order of the steps matters. The pages are built first, then the actions are registered, then
// the form is loaded, so that the registered pages receive it too. After that wiedza_ is created
// from the connection now shown, and only then are the connection fields' signals attached. The
// layout of the device type comes last, because it reads the widgets and may call the registered
// actions.
ControllerSettingsWindow::ControllerSettingsWindow(const TSterownikUstawienia& r, KontekstOknaSterownika kontekst,
                                                   QWidget* parent)
    : QDialog(parent)
    , kontekst_(std::move(kontekst))
    , kopia_(r)
    , typ_(r.DEVICETYPE)
{
    // The SETUP values live in what the window knows of the controller (ControllerKnowledge):
    // the row's, the typed, the read and the sent ones apart. The record keeps none.
    kopia_.SETUP.fill(0);
    // The texts are the Polish sources; the program shows the Russian ones of
    // translations/vyx_ru.ts.
    setWindowTitle(tr("Ustawienia sterownika"));
    // ustawIkone() calls this function without a test, so it must be set before the form is
    // loaded.
    if (!kontekst_.ikonaPrzekaznika)
        kontekst_.ikonaPrzekaznika = RysowanaIkonaPrzekaznika;
    // The FTP list needs at least the "not connected" entry at index 0, because the form falls
    // back to that index.
    if (kontekst_.idFtp.isEmpty()) {
        kontekst_.nazwyFtp = QStringList{QString()};
        kontekst_.idFtp = QStringList{QStringLiteral("0")};
    }
    // The program-transmission lock of the window, its callbacks installed at once (the
    // device ones on the window's bus master and LAN runner).
    blokada_ = std::make_unique<TLockedTransmissionPrg>(timing());
    // One controller's technology records, the window's own unless the caller gives them.
    if (!kontekst_.technologia)
        technologia_ = std::make_unique<TechnologyFiles>();
    // The callbacks need the bus master. Without one they are not installed, and
    // SprawdzPrzedTransmisja() returns before it touches the lock.
    if (kontekst_.kom)
        ZainstalujWywolaniaBlokady(*blokada_, *kontekst_.kom, kontekst_.lan ? *kontekst_.lan : TFormLan::instance());

    auto* glowny = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    auto* naglowek = new QGridLayout;
    nazwa_ = new QLineEdit(this);
    nazwa_->setMaxLength(100);
    etykietaNumeru_ = new QLabel(tr("Nr urządz."), this);
    numer_ = new QSpinBox(this);
    numer_->setRange(-1, 999);
    numer_->setReadOnly(true);
    numer_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The device number is shown as "00".
    numer_->setMinimumWidth(48);
    aktywny_ = new QCheckBox(tr("Urządzenie aktywne"), this);
    // Stays hidden until F10 shows it.
    etykietaId_ = new QLabel(this);
    etykietaId_->setVisible(false);
    etykietaTypu_ = new QLabel(this);
    naglowek->addWidget(new QLabel(tr("Nazwa urządzenia"), this), 0, 0);
    naglowek->addWidget(nazwa_, 0, 1);
    naglowek->addWidget(etykietaNumeru_, 0, 2);
    naglowek->addWidget(numer_, 0, 3);
    naglowek->addWidget(aktywny_, 1, 1);
    naglowek->addWidget(etykietaTypu_, 2, 1);
    naglowek->addWidget(etykietaId_, 1, 3);
    naglowek->setColumnStretch(1, 1);
    lewa->addLayout(naglowek);

    // The pages' names listed beside them, each whole.
    strony_ = new ui::PagesInRows(this);
    // Records each page under its Strona value as well as in the page list. Later code finds a
    // page by its widget, so its place in the list need not equal the value of Strona.
    const auto dodaj = [this](Strona s, QWidget* w, const QString& tytul) {
        strony17_[static_cast<size_t>(indeks(s))] = w;
        strony_->addPage(w, tytul);
    };
    dodaj(Strona::Tr, zbudujStronePolaczenia(), tr("Transmisja"));
    dodaj(Strona::In, zbudujStronyInne(), tr("Inne"));
    dodaj(Strona::DT, zbudujStroneZegara(), tr("Data i czas"));
    dodaj(Strona::Rg, zbudujStroneRejestracji(), tr("Rejestracje"));
    dodaj(Strona::R7, zbudujStroneWeryfikacji(), tr("Rejestracje"));
    stronaSetup_ = new SetupPage(*this);
    dodaj(Strona::Se, stronaSetup_, tr("Setup"));
    dodaj(Strona::AL, pustaStrona(), tr("Alarmy"));
    dodaj(Strona::AN, pustaStrona(), tr("Nazwy alarmów"));
    dodaj(Strona::PN, zbudujStroneNazw(), tr("Nazwy programów"));
    dodaj(Strona::Op, zbudujStroneOperatorow(), tr("Operatorzy"));
    dodaj(Strona::P2, zbudujStroneNazwTks(), tr("Nazwy programów"));
    dodaj(Strona::Id, zbudujStroneIdentyfikatorow(), tr("Identyfikatory"));
    dodaj(Strona::IW, pustaStrona(), tr("Identyfikator wyrobu"));
    dodaj(Strona::Ch, zbudujStroneKanalow(), tr("Nazwy kanałów"));
    dodaj(Strona::Co, zbudujStroneKolumn(), tr("Kolumny na liście procesów"));
    dodaj(Strona::St, pustaStrona(), tr("Nazwy kroków"));
    dodaj(Strona::Re, zbudujStronePrzekaznikow(), tr("Przekaźniki"));
    lewa->addWidget(strony_, 1);
    glowny->addLayout(lewa, 1);

    // The button column: OK and Cancel, under them the data-from-file and counter buttons.
    auto* przyciski = new QVBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    anuluj_ = new QPushButton(tr("Anuluj"), this);
    auto* zPliku = new QPushButton(tr("Dane z pliku"), this);
    auto* licznik = new QPushButton(tr("Ustaw Licznik"), this);
    connect(zPliku, &QPushButton::clicked, this, [this] { DaneZPlikuZOkna(*this); });
    connect(licznik, &QPushButton::clicked, this, [this] { UstawLicznikZOkna(*this); });
    dodajKontrolke(Kontrolka::DaneZPliku, zPliku);
    dodajKontrolke(Kontrolka::Licznik, licznik);
    przyciski->addWidget(ok_);
    przyciski->addWidget(anuluj_);
    przyciski->addWidget(zPliku);
    przyciski->addWidget(licznik);
    przyciski->addStretch();
    glowny->addLayout(przyciski);
    connect(ok_, &QPushButton::clicked, this, &ControllerSettingsWindow::accept);
    connect(anuluj_, &QPushButton::clicked, this, &ControllerSettingsWindow::reject);

    // The clicked signal comes from the user only, so unticking the box here does not call the
    // handler again. The font is refreshed in both cases, as bold marks an active controller.
    connect(aktywny_, &QCheckBox::clicked, this, [this](bool zaznaczony) {
        if (!AktywnoscPoKliknieciu(typ_, zaznaczony))
            aktywny_->setChecked(false);
        odswiezCzcionkeNazwy();
    });
    // The number and its label show only for a value above 0, also when the layout changes the
    // value later.
    connect(numer_, &QSpinBox::valueChanged, this, [this](int v) {
        numer_->setVisible(v > 0);
        etykietaNumeru_->setVisible(v > 0);
    });
    // Only some types tie the product-identifier page to this box; for the others a click just
    // changes the value that stan() reads.
    connect(starsze_, &QCheckBox::clicked, this, [this](bool zaznaczony) {
        if (uklad_.iwZaPolemStarszych) {
            uklad_.pokaz(Strona::IW, zaznaczony);
            pokazUklad();
        }
    });

    // The pages' own parts register their actions; then the layout of the device type
    // decides the pages and the channel count.
    akcje_.przyWejsciu[static_cast<size_t>(indeks(Strona::Se))] = [this] { stronaSetup_->przyWejsciu(); };
    akcje_.przyWejsciu[static_cast<size_t>(indeks(Strona::PN))] = [this] { stronaNazw_->zaladuj(); };
    // Leaving the names page stores its grids through this action; zmianaStrony() calls it before
    // the new page is entered.
    akcje_.przyWyjsciuPN = [this] { stronaNazw_->zapisz(); };
    akcje_.zaladujTechnologie = [this] { stronaNazw_->zaladujTechnologie(); };
    akcje_.zaladujPlikTks2100 = [this] { stronaNazw_->zaladujPlik2100(); };
    // Registered before the caller's actions, which may still put a step in front of it.
    akcje_.poOk.push_back([this](ZapisPrzyOk& z) { stronaNazw_->krokiPoOk(z); });
    if (kontekst_.zarejestrujAkcje)
        kontekst_.zarejestrujAkcje(*this);
    const StanFormularzaSterownika f = ZaladujFormularz(r, kontekst_.idFtp);
    // wiedza_ does not exist yet, so the calls of odswiezPolaczenie() made while loading return at
    // once and nothing is taken for a change of controller.
    zaladuj(f);
    // The row belongs to the connection the form shows as it opens; the code page kept with
    // it serves its names until the form names another one.
    wiedza_ = std::make_unique<ControllerKnowledge>(r, polaczenieFormularza());
    // A code page learned from the controller goes to the row without waiting for OK, but only for
    // a row that is already stored; a new one has no id to write to.
    wiedza_->zapiszStroneWiersza = [this](int strona) {
        if (kontekst_.dm && kopia_.ID_LOGGER > 0)
            ZapiszStroneKodowa(*kontekst_.dm, kopia_.ID_LOGGER, strona);
    };
    // Without a database there is nothing to write and the result is an empty text.
    wiedza_->zapiszOdrazu = [this](const ZapisCzekajacy& zapis) {
        return kontekst_.dm ? ZapiszCzekajacyOdrazu(*kontekst_.dm, zapis) : QString();
    };
    // These fields, with the connection page and the type, identify the controller. The baud
    // selector is left out because polaczenieFormularza() does not use it: another rate still
    // means the same controller.
    connect(port_, &QComboBox::currentIndexChanged, this, [this] { odswiezPolaczenie(); });
    connect(adres_, &QSpinBox::valueChanged, this, [this] { odswiezPolaczenie(); });
    connect(lanIp_, &QLineEdit::textChanged, this, [this] { odswiezPolaczenie(); });
    connect(numerSeryjny_, &QSpinBox::valueChanged, this, [this] { odswiezPolaczenie(); });
    uklad_ = UkladPoczatkowy();
    // The older-controllers box and the names page's program-edit button belong to the
    // HLS group; the program-edit button of the TKS program names page to the TKS 2100.
    starsze_->setVisible(isSettingsHlsGroup(typ_));
    uklad_.pokaz(Kontrolka::EdycjaPN, isSettingsHlsGroup(typ_));
    uklad_.pokaz(Kontrolka::EdycjaP2, deviceProfile(typ_).programEditor == ProgramEditorFamily::Tks2100);
    // Runs before the page-change signal is connected, so hiding pages here cannot start the entry
    // or leaving actions of zmianaStrony().
    ulozStrony(false);
    przyciskLan_->setVisible(PokazujStroneLan(typ_));
    connect(strony_, &ui::PagesInRows::currentChanged, this, [this](int i) { zmianaStrony(i); });
    strony_->setCurrentIndex(indeks(Strona::Tr));
    // Set by hand as well, because no signal comes when the first page was already the current
    // one.
    biezacaStrona_ = strony_->currentIndex();
    // As wide as its pages ask and no narrower than 920 pixels (fewer rows of page names), within the screen.
    ui::resizeWithinScreen(this, QSize(std::max(920, sizeHint().width()), 560));
}

QWidget* ControllerSettingsWindow::pustaStrona()
{
    // Filled by the page's own part.
    auto* strona = new QWidget;
    new QVBoxLayout(strona);
    return strona;
}

void ControllerSettingsWindow::dodajKontrolke(Kontrolka k, QWidget* w)
{
    // One Kontrolka may stand for several widgets, such as a grid with its title; pokazUklad()
    // shows or hides them together.
    kontrolki_[static_cast<size_t>(indeks(k))] << w;
}

QWidget* ControllerSettingsWindow::kontrolka(Kontrolka k) const
{
    // The first widget registered under the value, or null when there is none; callers test for
    // null.
    return kontrolki_[static_cast<size_t>(indeks(k))].value(0);
}

bool ControllerSettingsWindow::stronaWidoczna(Strona s) const
{
    return strony_->isPageVisible(strony_->indexOf(strona(s)));
}

QWidget* ControllerSettingsWindow::zbudujStroneZegara()
{
    stronaZegara_ = new ClockPage(*this);
    // Kept for zmianaStrony(), which clears the field on each change of page.
    zegarSterownika_ = stronaZegara_->zegarSterownika();
    return stronaZegara_;
}

QWidget* ControllerSettingsWindow::zbudujStroneRejestracji()
{
    auto* strona = new QWidget;
    auto* l = new QGridLayout(strona);
    auto* kasuj = new QPushButton(tr("Kasowanie bufora"), strona);
    auto* zeruj = new QPushButton(tr("Zeruj Licznik"), strona);
    auto* pozostaw = new QCheckBox(tr("Nie kasuj ostatnich rejestracji"), strona);
    auto* ileStron = new QLabel(tr("Ilość pozostawionych stron:"), strona);
    auto* strony = new QSpinBox(strona);
    strony->setRange(0, 99999);
    auto* odswiez = new QCheckBox(tr("Odswież odczyty"), strona);
    auto* serwis = new QPushButton(tr("Odczyt serwisowy"), strona);
    auto* analiza = new QPushButton(tr("Analizuj"), strona);
    auto* wskaznik = new QProgressBar(strona);
    sterowanieLd_ = new QCheckBox(tr("LD control"), strona);
    wskaznik->setRange(0, 104);
    wskaznik->setValue(0);
    kasujRejestracje_ = kasuj;
    zerujLicznik_ = zeruj;
    pozostaw_ = pozostaw;
    ileStron_ = strony;
    odswiez_ = odswiez;
    // Without a bus master these buttons stay disabled. ZablokujPrzyciski() applies the same
    // condition when it unlocks them, so the two places must agree.
    for (QPushButton* b : {kasuj, zeruj})
        b->setEnabled(kontekst_.kom != nullptr);
    connect(kasuj, &QPushButton::clicked, this, [this] { KasujBuforZOkna(*this); });
    connect(zeruj, &QPushButton::clicked, this, [this] { ZerujLicznikZOkna(*this); });
    serwis->setEnabled(kontekst_.kom != nullptr);
    connect(serwis, &QPushButton::clicked, this, [this] { OdczytSerwisowyZOkna(*this); });
    connect(analiza, &QPushButton::clicked, this, [this] { AnalizaZOkna(*this); });
    l->addWidget(kasuj, 0, 0);
    l->addWidget(zeruj, 0, 1);
    l->addWidget(pozostaw, 1, 0, 1, 2);
    l->addWidget(ileStron, 2, 0);
    l->addWidget(strony, 2, 1);
    l->addWidget(odswiez, 3, 0, 1, 2);
    l->addWidget(serwis, 4, 0);
    l->addWidget(analiza, 4, 1);
    l->addWidget(wskaznik, 5, 0, 1, 2);
    l->addWidget(sterowanieLd_, 6, 0, 1, 2);
    l->setRowStretch(7, 1);
    dodajKontrolke(Kontrolka::ZerujLicznik, zeruj);
    // The box, the label and the count make one control for the layout: all three appear and
    // disappear together.
    for (QWidget* w : {static_cast<QWidget*>(pozostaw), static_cast<QWidget*>(ileStron), static_cast<QWidget*>(strony)})
        dodajKontrolke(Kontrolka::PozostawStrony, w);
    dodajKontrolke(Kontrolka::Odswiez, odswiez);
    dodajKontrolke(Kontrolka::OdczytSerwisowy, serwis);
    dodajKontrolke(Kontrolka::Analiza, analiza);
    dodajKontrolke(Kontrolka::WskaznikSerwisowy, wskaznik);
    return strona;
}

QWidget* ControllerSettingsWindow::zbudujStroneWeryfikacji()
{
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    weryfikacja_ = new QPushButton(tr("Weryfikacja rejestracji"), strona);
    weryfikacja_->setEnabled(kontekst_.kom != nullptr);
    connect(weryfikacja_, &QPushButton::clicked, this, [this] { WeryfikacjaZOkna(*this); });
    l->addWidget(weryfikacja_);
    l->addStretch();
    // The bottom panel, shown while the verification runs.
    panelWeryfikacji_ = new QFrame(strona);
    static_cast<QFrame*>(panelWeryfikacji_)->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QHBoxLayout(panelWeryfikacji_);
    panel->addWidget(new QLabel(tr("Weryfikacja rejestracji"), panelWeryfikacji_));
    panelWeryfikacji_->setVisible(false);
    l->addWidget(panelWeryfikacji_);
    return strona;
}

QWidget* ControllerSettingsWindow::zbudujStroneNazw()
{
    stronaNazw_ = new NamesPage(*this);
    NamesPage& n = *stronaNazw_;
    siatkaKrokow_ = n.siatkaKrokow();
    siatkaMycia_ = n.siatkaMycia();
    // The casts give the list one element type; the widgets are of different classes and the loop
    // could not deduce it otherwise.
    for (QWidget* w : {static_cast<QWidget*>(n.siatkaProgramow()), static_cast<QWidget*>(n.tytulProgramow()),
                       static_cast<QWidget*>(n.przyciskGrupy()), static_cast<QWidget*>(n.przyciskEdycji())})
        dodajKontrolke(Kontrolka::SiatkaProgramow, w);
    dodajKontrolke(Kontrolka::SiatkaKrokow, n.siatkaKrokow());
    dodajKontrolke(Kontrolka::SiatkaKrokow, n.tytulKrokow());
    dodajKontrolke(Kontrolka::SiatkaMycia, n.siatkaMycia());
    dodajKontrolke(Kontrolka::SiatkaMycia, n.tytulMycia());
    dodajKontrolke(Kontrolka::OdczytNazw, n.przyciskCzytaj());
    dodajKontrolke(Kontrolka::WskaznikNazw, n.wskaznik());
    dodajKontrolke(Kontrolka::WskaznikNazw, n.przyciskStop());
    dodajKontrolke(Kontrolka::EdycjaPN, n.przyciskProgramu());
    return stronaNazw_;
}

QWidget* ControllerSettingsWindow::zbudujStroneOperatorow()
{
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    auto* wyslij = new QPushButton(tr("Wyslij"), strona);
    ui::markNotBuilt(wyslij);
    l->addWidget(wyslij);
    l->addStretch();
    dodajKontrolke(Kontrolka::WyslijOperatorow, wyslij);
    return strona;
}

QWidget* ControllerSettingsWindow::zbudujStroneNazwTks()
{
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    auto* dol = new QHBoxLayout;
    auto* czytaj = new QPushButton(tr("Czytaj z urządzenia"), strona);
    auto* wskaznik = new QProgressBar(strona);
    auto* edycja = new QPushButton(tr("Edycja"), strona);
    for (QWidget* w : {static_cast<QWidget*>(czytaj), static_cast<QWidget*>(edycja)})
        ui::markNotBuilt(w);
    l->addStretch();
    dol->addWidget(czytaj);
    dol->addWidget(wskaznik, 1);
    dol->addWidget(edycja);
    l->addLayout(dol);
    dodajKontrolke(Kontrolka::OdczytTks, czytaj);
    dodajKontrolke(Kontrolka::WskaznikTks, wskaznik);
    dodajKontrolke(Kontrolka::EdycjaP2, edycja);
    return strona;
}

QWidget* ControllerSettingsWindow::zbudujStroneIdentyfikatorow()
{
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    starsze_ = new QCheckBox(tr("Zgodność ze starszymi ster."), strona);
    l->addWidget(starsze_);
    l->addStretch();
    return strona;
}

// Gathers what the layout depends on, lets UstawStronyTypu() decide, and carries the result to the
// widgets. After a device test the pages are first hidden in the layout, so those of the former
// type do not stay. The load actions and page entries the layout asks for run at the end, when the
// grids already have their row counts.
void ControllerSettingsWindow::ulozStrony(bool poTescie)
{
    if (poTescie)
        UkryjStrony(uklad_);
    WejscieUkladu w;
    w.typ = typ_;
    // Without a permission callback the level is taken as 100.
    w.poziomUprawnien = kontekst_.poziomUprawnien ? kontekst_.poziomUprawnien() : 100;
    w.starszeSterowniki = starsze_->isChecked();
    w.idLogger = kopia_.ID_LOGGER;
    w.numerUrzadzenia = numer_->value();
    w.kodUrzadzenia = ukryte_.kodUrzadzenia;
    UstawStronyTypu(uklad_, w);
    if (liczbaKanalow_ != uklad_.liczbaKanalow || poTescie) {
        // The state is read before the refill, because wypelnijKanaly() empties the table and
        // names typed but not yet stored would be lost. After a test the refill happens even with
        // an equal count, as the columns and row labels depend on the type.
        const StanFormularzaSterownika f = stan();
        liczbaKanalow_ = uklad_.liczbaKanalow;
        wypelnijKanaly(f);
    }
    numer_->setValue(uklad_.numerUrzadzenia);
    numer_->setVisible(uklad_.numerUrzadzenia > 0);
    etykietaNumeru_->setVisible(uklad_.numerUrzadzenia > 0);
    etykietaTypu_->setText(uklad_.etykietaTypu);
    // A count of 0 means the layout says nothing about this grid, and the grid keeps its rows.
    if (uklad_.wierszeKrokow > 0)
        siatkaKrokow_->setRowCount(uklad_.wierszeKrokow);
    if (uklad_.wierszeMycia > 0)
        siatkaMycia_->setRowCount(uklad_.wierszeMycia);
    pokazUklad();
    if (uklad_.zaladujTechnologie && akcje_.zaladujTechnologie)
        akcje_.zaladujTechnologie();
    if (uklad_.zaladujPlikTks2100 && akcje_.zaladujPlikTks2100)
        akcje_.zaladujPlikTks2100();
    // A page the layout asks to enter gets its entry action although the user did not switch to
    // it. For the names page the changed mark is set as well, as zmianaStrony() does on a real
    // visit.
    for (const auto& [wejdz, s] : {std::pair{uklad_.wejdzNaPN, Strona::PN}, std::pair{uklad_.wejdzNaP2, Strona::P2}}) {
        if (!wejdz)
            continue;
        if (s == Strona::PN)
            nazwyZmienione_ = true;
        if (const auto& akcja = akcje_.przyWejsciu[static_cast<size_t>(indeks(s))])
            akcja();
    }
}

void ControllerSettingsWindow::pokazUklad()
{
    for (int i = 0; i < kLiczbaStron; ++i) {
        const auto s = static_cast<Strona>(i);
        // The index is looked up from the widget because the index in the list is not tied to the
        // value of Strona. Pages added through dodajStrone() are not touched here.
        strony_->setPageVisible(strony_->indexOf(strona(s)), uklad_.widoczna(s));
    }
    for (int i = 0; i < kLiczbaKontrolek; ++i) {
        const auto k = static_cast<Kontrolka>(i);
        for (QWidget* w : kontrolki_[static_cast<size_t>(i)])
            w->setVisible(uklad_.widoczna(k));
    }
    // This box is not registered in kontrolki_, so the loop above does not reach it.
    kasujBufor_->setVisible(uklad_.widoczna(Kontrolka::KasujBufor));
    if (QWidget* licznik = kontrolka(Kontrolka::Licznik))
        ui::setEnabledIfBuilt(licznik, uklad_.licznikWlaczony);
}

void ControllerSettingsWindow::zmianaStrony(int nowa)
{
    // The controller's clock reading belongs to the moment it was taken, so it does not stay on
    // the page after the user moves away.
    zegarSterownika_->clear();
    // Translates a list index back to a Strona. A page added through dodajStrone() has none and
    // gives nullopt; such a page runs no entry action here.
    const auto stronaIndeksu = [this](int i) -> std::optional<Strona> {
        for (int s = 0; s < kLiczbaStron; ++s)
            if (strony_->widget(i) == strony17_[static_cast<size_t>(s)])
                return static_cast<Strona>(s);
        return std::nullopt;
    };
    // Must run before biezacaStrona_ is overwritten, since that index is the only record of the
    // page being left.
    if (stronaIndeksu(biezacaStrona_) == Strona::PN && akcje_.przyWyjsciuPN)
        akcje_.przyWyjsciuPN();
    biezacaStrona_ = nowa;
    const std::optional<Strona> s = stronaIndeksu(nowa);
    if (!s)
        return;
    // A visit alone counts as a change: the grids are loaded on entry, and the OK steps consult
    // the mark to decide whether their names are to be stored.
    if (*s == Strona::PN || *s == Strona::St)
        nazwyZmienione_ = true;
    if (*s == Strona::AN)
        nazwyAlarmowZmienione_ = true;
    // The group titles repeat names typed on the channel page, which may have changed since the
    // last visit.
    if (*s == Strona::Co)
        odswiezTytulyKolumn();
    if (const auto& akcja = akcje_.przyWejsciu[static_cast<size_t>(indeks(*s))])
        akcja();
}

void ControllerSettingsWindow::ustawKonwerter(bool konwerter)
{
    const QString vq = QStringLiteral("VQ");
    // Only "VQ" is removed; another device code stays. The code has no widget of its own and lives
    // in ukryte_, from where stan() passes it to the store.
    if (!konwerter && ukryte_.kodUrzadzenia == vq)
        ukryte_.kodUrzadzenia.clear();
    if (konwerter)
        ukryte_.kodUrzadzenia = vq;
}

void ControllerSettingsWindow::zastosujDomyslneKanaly(const DomyslneKanaly& d)
{
    // The current state is taken first so that only the names are replaced; units and other typed
    // fields go back into the grid as they were.
    StanFormularzaSterownika f = stan();
    for (int w = 0; w < TSterownikUstawienia::kLiczbaKanalow; ++w)
        f.kanalNazwa[static_cast<size_t>(w)] = d.nazwy[static_cast<size_t>(w)];
    // The row count is set before the refill, which builds as many rows as liczbaKanalow_ says.
    if (d.kolumnaQvex700)
        liczbaKanalow_ = 7;
    wypelnijKanaly(f);
    if (d.resetNazwAlarmow && akcje_.domyslneNazwyAlarmow)
        akcje_.domyslneNazwyAlarmow();
}

void ControllerSettingsWindow::odswiezCzcionkeNazwy()
{
    QFont f = nazwa_->font();
    f.setBold(aktywny_->isChecked());
    nazwa_->setFont(f);
}

void ControllerSettingsWindow::testuj(bool lan)
{
    // Also stops a second test from starting while the first one is still running or while a page
    // holds the link.
    if (testTrwa_ || laczeZajete_)
        return;
    // The flag has to be set before the refresh, which reads it to disable the connection fields:
    // a change of port or address in the middle of the test would make wiedza_ belong to another
    // controller.
    testTrwa_ = true;
    odswiezDostepnoscPolaczenia();
    ok_->setEnabled(false);
    anuluj_->setEnabled(false);
    ui::TpasekPostepu& pasek = ui::pasekPostepu();
    // A stop requested in an earlier operation would otherwise end this test; the same clearing
    // after the test keeps its own stop from reaching the next operation.
    pasek.wyczyscPrzerwanie();
    pasek.pokaz(0, 100, tr("Жди ..."), false);
    TestujSterownik(*this, lan);
    pasek.hide();
    pasek.wyczyscPrzerwanie();
    ok_->setEnabled(true);
    anuluj_->setEnabled(true);
    // Cleared before the refresh, or the connection fields would stay disabled after the test.
    testTrwa_ = false;
    odswiezDostepnoscPolaczenia();
}

QWidget* ControllerSettingsWindow::zbudujStronePolaczenia()
{
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    auto* wybor = new QHBoxLayout;
    przyciskRs_ = new QPushButton(QStringLiteral("RS-485"), strona);
    przyciskLan_ = new QPushButton(QStringLiteral("LAN"), strona);
    przyciskRs_->setCheckable(true);
    przyciskLan_->setCheckable(true);
    wybor->addWidget(przyciskRs_);
    wybor->addWidget(przyciskLan_);
    wybor->addStretch();
    l->addLayout(wybor);
    polaczenie_ = new QStackedWidget(strona);

    auto* rs = new QWidget;
    auto* frs = new QFormLayout(rs);
    port_ = new QComboBox(rs);
    port_->addItems(ListaPortowCOM(StanFormularzaSterownika::kLiczbaPortow));
    adres_ = new QSpinBox(rs);
    adres_->setRange(0, 247);
    adres_->setValue(1);
    predkosc_ = new QComboBox(rs);
    predkosc_->addItems(PredkosciSterownika());
    kasujBufor_ = new QCheckBox(QStringLiteral("Tks100 Tks050"), rs);
    // The second argument tells translators the two buttons with the same text apart.
    testRs_ = new QPushButton(tr("Testuj", "RS-485"), rs);
    // "Aдрес" begins with the Latin letter A.
    frs->addRow(tr("Порт COM"), port_);
    frs->addRow(tr("Aдрес RS-485"), adres_);
    frs->addRow(tr("Скорость передачи"), predkosc_);
    frs->addRow(QString(), kasujBufor_);
    frs->addRow(QString(), testRs_);
    // Added first, so RS-485 is index 0 and LAN index 1; stronaLanAktywna() and
    // ustawStronePolaczenia() rely on these numbers.
    polaczenie_->addWidget(rs);

    auto* lan = new QWidget;
    auto* flan = new QFormLayout(lan);
    auto* ip = new QHBoxLayout;
    lanIp_ = new QLineEdit(lan);
    lanIp_->setMaxLength(TSterownikUstawienia::kDlugoscLanIp);
    wyczyscIp_ = new QToolButton(lan);
    wyczyscIp_->setText(QStringLiteral("X"));
    connect(wyczyscIp_, &QToolButton::clicked, lanIp_, &QLineEdit::clear);
    ip->addWidget(lanIp_);
    ip->addWidget(wyczyscIp_);
    numerSeryjny_ = new QSpinBox(lan);
    // The field accepts more than a LAN connection does. BladPolaczeniaLan() narrows it to 60000
    // to 500000 when a device operation starts, so typing and storing are not held up.
    numerSeryjny_->setRange(0, 99999999);
    testLan_ = new QPushButton(tr("Testuj", "LAN"), lan);
    flan->addRow(tr("IP адрес"), ip);
    flan->addRow(QStringLiteral("S/N"), numerSeryjny_);
    flan->addRow(QString(), testLan_);
    polaczenie_->addWidget(lan);
    l->addWidget(polaczenie_);
    l->addStretch();

    // Both tests need the bus master of the context, the LAN one too.
    testRs_->setEnabled(kontekst_.kom != nullptr);
    testLan_->setEnabled(kontekst_.kom != nullptr);
    connect(testRs_, &QPushButton::clicked, this, [this] { testuj(false); });
    connect(testLan_, &QPushButton::clicked, this, [this] { testuj(true); });

    // A checkable button changes its own state on the click; ustawStronePolaczenia() then sets
    // both buttons to match the page really shown, also when the user answers no.
    connect(przyciskRs_, &QPushButton::clicked, this, [this] { ustawStronePolaczenia(false, true); });
    connect(przyciskLan_, &QPushButton::clicked, this, [this] { ustawStronePolaczenia(true, true); });
    return strona;
}

QWidget* ControllerSettingsWindow::zbudujStronyInne()
{
    auto* strona = new QWidget;
    auto* l = new QFormLayout(strona);
    format_ = new QComboBox(strona);
    format_->addItems(FormatyTemperatury());
    l->addRow(tr("Единица"), format_);
    typProduktu_ = new QComboBox(strona);
    typProduktu_->addItems({tr("Название программа"), QStringLiteral("ID")});
    l->addRow(tr(" Идентификация продукта в соответствии с "), typProduktu_);
    numerProduktu_ = new QSpinBox(strona);
    numerProduktu_->setRange(1, 12);
    etykietaNumeruProduktu_ = new QLabel(tr("Идентификационный номер"), strona);
    l->addRow(etykietaNumeruProduktu_, numerProduktu_);
    connect(typProduktu_, &QComboBox::currentIndexChanged, this, [this] { ustawWyborProduktu(); });
    return strona;
}

QWidget* ControllerSettingsWindow::zbudujStroneKanalow()
{
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    kanaly_ = new QTableWidget(strona);
    kanaly_->verticalHeader()->setVisible(false);
    l->addWidget(kanaly_);
    return strona;
}

QWidget* ControllerSettingsWindow::zbudujStroneKolumn()
{
    auto* strona = new QWidget;
    auto* l = new QHBoxLayout(strona);
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        grupy_[i] = new QGroupBox(strona);
        auto* f = new QFormLayout(grupy_[i]);
        typWartosci_[i] = new QComboBox(grupy_[i]);
        typWartosci_[i]->addItems({tr("максимальн. значение:"), tr("минимальн. значение:")});
        maks_[i] = new QDoubleSpinBox(grupy_[i]);
        min_[i] = new QDoubleSpinBox(grupy_[i]);
        for (QDoubleSpinBox* s : {maks_[i], min_[i]}) {
            // Values are held with one decimal: a stored 12.34 shows as 12.3, and stan() reads
            // back 12.3.
            s->setDecimals(1);
            s->setRange(-99999.9, 99999.9);
        }
        f->addRow(typWartosci_[i]);
        f->addRow(tr("Макс"), maks_[i]);
        f->addRow(tr("Мин"), min_[i]);
        l->addWidget(grupy_[i]);
    }
    return strona;
}

QWidget* ControllerSettingsWindow::zbudujStronePrzekaznikow()
{
    auto* strona = new QWidget;
    auto* l = new QGridLayout(strona);
    for (int n = 1; n <= TSterownikUstawienia::kLiczbaIkon; ++n) {
        auto* p = new QToolButton(strona);
        p->setCheckable(true);
        p->setText(QString::number(n));
        p->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        p->setIconSize(QSize(32, 32));
        connect(p, &QToolButton::clicked, this, [this, p, n] {
            // The click has checked the button by itself; this undoes it, so that the button
            // returns to the picture of the switched-off state.
            p->setChecked(false);
            // The caller's picker goes before the built-in one. A result of 0 or less means that
            // nothing was chosen and the relay keeps its icon.
            const int ikona = kontekst_.wybierzIkone ? kontekst_.wybierzIkone(this)
                                                     : WybierzIkone(kontekst_.ikonaPrzekaznika, this);
            if (ikona > 0)
                ustawIkone(n, ikona);
        });
        przekazniki_ << p;
        // Eight buttons in a row: relay 8 goes to row 0, column 7, and relay 9 to row 1, column 0.
        l->addWidget(p, (n - 1) / 8, (n - 1) % 8);
    }
    return strona;
}

void ControllerSettingsWindow::ustawIkone(int przekaznik, int ikona)
{
    // Relays count from 1 and the array from 0. The number is kept even when no picture exists for
    // it, so the store does not lose an icon that cannot be drawn.
    ikony_[przekaznik - 1] = ikona;
    const ObrazyIkony o = kontekst_.ikonaPrzekaznika(ikona);
    if (o.wylaczona.isNull() && o.wlaczona.isNull())
        return;  // no template: the pictures stay
    // The base picture serves the unchecked state, and the second one is used while the button is
    // checked.
    QIcon i(o.wylaczona);
    i.addPixmap(o.wlaczona, QIcon::Normal, QIcon::On);
    przekazniki_[przekaznik - 1]->setIcon(i);
}

void ControllerSettingsWindow::ustawStronePolaczenia(bool lan, bool pytaj)
{
    const bool bylaLan = polaczenie_->currentIndex() == 1;
    // The question comes only for a real change asked for by the user; loading passes pytaj as
    // false. After a no the function goes on with the old page, because the clicked button must be
    // unchecked again: with RS-485 shown and LAN refused, lan turns back to false.
    if (pytaj && lan != bylaLan && !ui::PytanieTakNie(tr("Подтверждение"), tr("Изменить тип подключения")))
        lan = bylaLan;
    polaczenie_->setCurrentIndex(lan ? 1 : 0);
    przyciskRs_->setChecked(!lan);
    przyciskLan_->setChecked(lan);
    odswiezPolaczenie();
}

// The address is trimmed, so blanks typed around it do not count as another controller.
PolaczenieSterownika ControllerSettingsWindow::polaczenieFormularza() const
{
    PolaczenieSterownika p;
    p.lan = stronaLanAktywna();
    p.port = port_->currentIndex() + 1;
    p.adres = adres_->value();
    p.lanIp = lanIp_->text().trimmed();
    p.numerSeryjny = numerSeryjny_->value();
    p.typ = typ_;
    return p;
}

void ControllerSettingsWindow::odswiezPolaczenie()
{
    if (!wiedza_)
        return;
    // The generation number tells whether the knowledge now belongs to another controller. When it
    // is unchanged after the call, for instance because the fields still name the same connection,
    // nothing is reset and the lock keeps its password.
    const int pokolenie = wiedza_->pokolenie();
    const QList<int> setupZapomniany = wiedza_->ustawPolaczenie(polaczenieFormularza());
    if (wiedza_->pokolenie() == pokolenie)
        return;
    // The SETUP values a Read brought are the other controller's: the grid shows the row's
    // there again and says which (what the user typed or sent stays), and the read's
    // information text goes with them.
    if (stronaSetup_)
        stronaSetup_->poZmianiePolaczenia(setupZapomniany);
    // Another controller: the password and the access code of the lock, and the technology
    // records an editor may have filled from it, are the old one's.
    blokada_->Reset();
    if (uklad_.zaladujTechnologie && akcje_.zaladujTechnologie)
        akcje_.zaladujTechnologie();
    if (uklad_.zaladujPlikTks2100 && akcje_.zaladujPlikTks2100)
        akcje_.zaladujPlikTks2100();
}

void ControllerSettingsWindow::ustawLaczeZajete(bool zajete)
{
    // Set before the refresh, which works from the flag.
    laczeZajete_ = zajete;
    odswiezDostepnoscPolaczenia();
}

void ControllerSettingsWindow::odswiezDostepnoscPolaczenia()
{
    // A page's device call and a test are separate reasons for a lock; the fields open only when
    // both are over.
    const bool wolne = !laczeZajete_ && !testTrwa_;
    for (QWidget* w : std::initializer_list<QWidget*>{przyciskRs_, przyciskLan_, port_, adres_, predkosc_, lanIp_,
                                                      wyczyscIp_, numerSeryjny_})
        w->setEnabled(wolne);
    // ZablokujPrzyciski() is a third reason, and it concerns the tests alone: the connection
    // fields stay editable under it as far as this function goes.
    const bool test = wolne && !przyciskiZablokowane_ && kontekst_.kom != nullptr;
    testRs_->setEnabled(test);
    testLan_->setEnabled(test);
    // The page shown stays usable (its Stop button); the others cannot be reached.
    for (int i = 0; i < strony_->count(); ++i)
        strony_->setPageEnabled(i, wolne || i == strony_->currentIndex());
}

// The caller's records win when given. The constructor creates the window's own only in the other
// case, so one of the two pointers is always set.
TechnologyFiles& ControllerSettingsWindow::technologia()
{
    return kontekst_.technologia ? *kontekst_.technologia : *technologia_;
}

void ControllerSettingsWindow::ustawTyp(const QString& typ)
{
    // The type has to change first, because odswiezPolaczenie() compares a connection that
    // includes it. A test that finds another type thereby drops what was known of the former one.
    typ_ = typ;
    odswiezPolaczenie();
}

bool ControllerSettingsWindow::stronaLanAktywna() const
{
    return polaczenie_->currentIndex() == 1;
}

void ControllerSettingsWindow::ustawWyborProduktu()
{
    // The identifier number matters only when the product is recognised by identifier, item 1. For
    // item 0 the field is disabled and takes the colour of a button, but its value is still
    // stored.
    const bool wlaczony = typProduktu_->currentIndex() == 1;
    numerProduktu_->setEnabled(wlaczony);
    etykietaNumeruProduktu_->setEnabled(wlaczony);
    QPalette p = numerProduktu_->palette();
    p.setColor(QPalette::Base, wlaczony ? QColor(Qt::white) : palette().color(QPalette::Button));
    numerProduktu_->setPalette(p);
}

void ControllerSettingsWindow::odswiezTytulyKolumn()
{
    // Group n carries channel n's name as typed on the channel names page.
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        QString nazwa;
        // Searches for the row that holds channel i. For kTypeQvex700 the second group (i = 1)
        // takes the name in the third grid row. When no row holds the channel, the title is just
        // two blanks.
        for (int w = 0; w < kanaly_->rowCount(); ++w) {
            if (KanalWiersza(typ_, w) == i && kanaly_->item(w, kKolumnaNazwy))
                nazwa = kanaly_->item(w, kKolumnaNazwy)->text();
        }
        grupy_[i]->setTitle(QLatin1Char(' ') + nazwa + QLatin1Char(' '));
    }
}

void ControllerSettingsWindow::wypelnijKanaly(const StanFormularzaSterownika& f)
{
    const bool jednostki = MaJednostkiKanalow(typ_);
    const bool qvex700 = typ_ == kTypeQvex700;
    // Removes the items and the header texts but not the size, so both counts and the headers are
    // set again below.
    kanaly_->clear();
    kanaly_->setColumnCount(jednostki ? 3 : 2);
    kanaly_->setRowCount(liczbaKanalow_);
    QStringList tytuly{tr("№"), tr("КАНАЛЫ - Наименование")};
    if (jednostki)
        tytuly << tr("Единица");
    kanaly_->setHorizontalHeaderLabels(tytuly);
    kanaly_->setColumnWidth(0, qvex700 ? 60 : 40);
    kanaly_->setColumnWidth(kKolumnaNazwy, jednostki ? 180 : 280);
    if (jednostki)
        kanaly_->setColumnWidth(kKolumnaJednostki, 100);
    for (int w = 0; w < liczbaKanalow_; ++w) {
        QString numer = QString::number(w + 1);
        // This type labels its rows by input: rows 1 to 6 become AI1.1 to AI1.6, and the seventh
        // is the humidity.
        if (qvex700)
            numer = w < 6 ? QStringLiteral("  AI1.%1").arg(w + 1) : tr("Влажность");
        auto* n = new QTableWidgetItem(numer);
        // Enabled only, without the editable flag: the user can type in the other columns but not
        // over the number.
        n->setFlags(Qt::ItemIsEnabled);
        kanaly_->setItem(w, 0, n);
        kanaly_->setItem(w, kKolumnaNazwy, new QTableWidgetItem(f.kanalNazwa[w]));
        if (jednostki)
            kanaly_->setItem(w, kKolumnaJednostki, new QTableWidgetItem(f.kanalJednostka[w]));
    }
}

// Puts a form state on the widgets. The whole state is kept in ukryte_ first, because fields
// without a widget, such as the terminal's page limit, come back from there in stan(). The
// registered pages receive the state near the end, and the connection is compared once more after
// all its fields are set.
void ControllerSettingsWindow::zaladuj(const StanFormularzaSterownika& f)
{
    ukryte_ = f;
    typ_ = f.typ;
    etykietaId_->setText(QStringLiteral("ID: %1").arg(f.idLogger));
    nazwa_->setText(f.nazwa);
    port_->setCurrentIndex(f.indeksPortu);
    adres_->setValue(f.adres);
    predkosc_->setCurrentIndex(f.indeksPredkosci);
    aktywny_->setChecked(f.aktywny);
    QFont font = nazwa_->font();
    font.setBold(f.aktywny);
    nazwa_->setFont(font);
    numer_->setValue(f.numerUrzadzenia);
    // Set here directly, since the spin box sends no signal when the loaded number equals the one
    // it already holds, such as 0 in a new window.
    numer_->setVisible(f.numerUrzadzenia > 0);
    etykietaNumeru_->setVisible(f.numerUrzadzenia > 0);
    format_->setCurrentIndex(f.indeksFormatu);
    typProduktu_->setCurrentIndex(f.typProduktu);
    numerProduktu_->setValue(f.numerProduktu);
    ustawWyborProduktu();
    kasujBufor_->setChecked(f.kasujBufor);
    stronaZegara_->autoSynchronizacja()->setChecked(f.autoSynchronizacja);
    sterowanieLd_->setChecked(f.sterowanieLd);
    starsze_->setChecked(f.identyfikacjaStara);
    wypelnijKanaly(f);
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        typWartosci_[i]->setCurrentIndex(f.typWartosci[i]);
        maks_[i]->setValue(f.maks[i]);
        min_[i]->setValue(f.min[i]);
    }
    // Has to follow the filling of the channel grid, from which the titles are taken.
    odswiezTytulyKolumn();
    for (int n = 1; n <= TSterownikUstawienia::kLiczbaIkon; ++n)
        ustawIkone(n, f.ikony[n - 1]);
    ustawStronePolaczenia(f.stronaLan, false);
    lanIp_->setText(f.lanIp);
    numerSeryjny_->setValue(f.numerSeryjny);
    if (akcje_.zaladujFormularz)
        akcje_.zaladujFormularz(f);
    odswiezPolaczenie();
}

StanFormularzaSterownika ControllerSettingsWindow::stan() const
{
    // Starting from the loaded state keeps whatever the widgets do not cover.
    StanFormularzaSterownika f = ukryte_;
    f.typ = typ_;
    f.nazwa = nazwa_->text();
    f.indeksPortu = port_->currentIndex();
    f.adres = adres_->value();
    f.indeksPredkosci = predkosc_->currentIndex();
    f.aktywny = aktywny_->isChecked();
    f.numerUrzadzenia = numer_->value();
    f.indeksFormatu = format_->currentIndex();
    f.typProduktu = typProduktu_->currentIndex();
    f.numerProduktu = numerProduktu_->value();
    f.kasujBufor = kasujBufor_->isChecked();
    f.autoSynchronizacja = stronaZegara_->autoSynchronizacja()->isChecked();
    f.sterowanieLd = sterowanieLd_->isChecked();
    f.identyfikacjaStara = starsze_->isChecked();
    // Rows the table does not have keep their loaded names. With 7 rows shown, entries 8 to 13
    // come from ukryte_; without a unit column the item is null and the loaded unit stays.
    for (int w = 0; w < kanaly_->rowCount() && w < TSterownikUstawienia::kLiczbaKanalow; ++w) {
        if (auto* i = kanaly_->item(w, kKolumnaNazwy))
            f.kanalNazwa[w] = i->text();
        if (auto* i = kanaly_->item(w, kKolumnaJednostki))
            f.kanalJednostka[w] = i->text();
    }
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        f.typWartosci[i] = typWartosci_[i]->currentIndex();
        f.maks[i] = maks_[i]->value();
        f.min[i] = min_[i]->value();
    }
    f.ikony = ikony_;
    f.stronaLan = stronaLanAktywna();
    f.lanIp = lanIp_->text();
    f.numerSeryjny = numerSeryjny_->value();
    // Called last, so the registered pages overwrite the loaded values of the fields they own.
    if (akcje_.wezFormularz)
        akcje_.wezFormularz(f);
    return f;
}

void ControllerSettingsWindow::UstawieniaZFormularza(TSterownikUstawienia& r) const
{
    vyx::UstawieniaZFormularza(stan(), kontekst_.idFtp, r);
    // The SETUP values are not part of the form state; they come from wiedza_, which therefore has
    // to exist before any store.
    r.SETUP = wiedza_->setup().wartosci();
    // Only a page known to be this controller's: after a change of the connection the row
    // keeps the one read on the new connection, or none (the next transfer asks).
    r.STRONA_KODOWA = wiedza_->stronaZnana();
    // The page the user chose, once a transfer in it went through (a proposal next time).
    r.STRONA_WYBRANA = wiedza_->stronaWybranaDoZapisu();
}

bool ControllerSettingsWindow::UstawieniaDoTransmisji(TSterownikUstawienia& r, bool lan) const
{
    const bool ok = vyx::UstawieniaDoTransmisji(stan(), kontekst_.idFtp, r, lan);
    // The shared function has cleared the record, SETUP included, so the values are put in after
    // it. This happens on a refusal too, and the caller goes by the returned flag.
    r.SETUP = wiedza_->setup().wartosci();
    return ok;
}

TParamTrans ControllerSettingsWindow::ParametryTestu() const
{
    constexpr int kCzasOdczytuMs = 1000;
    return vyx::ParametryTestu(port_->currentIndex(), predkosc_->currentText(), kCzasOdczytuMs);
}

QString ControllerSettingsWindow::nazwaUrzadzenia() const
{
    return nazwa_->text();
}

PolaRs485 ControllerSettingsWindow::polaRs485() const
{
    PolaRs485 p;
    p.indeksPortu = port_->currentIndex();
    p.indeksPredkosci = predkosc_->currentIndex();
    // The text is passed beside the index because ParametryPortuOkna() looks up the baud code by
    // text; an empty selection gives an empty text and so the default code.
    p.predkosc = predkosc_->currentText();
    p.adres = adres_->value();
    return p;
}

void ControllerSettingsWindow::zaznaczPole(PoleRs485 pole)
{
    (pole == PoleRs485::Port ? port_ : predkosc_)->setFocus();
}

bool ControllerSettingsWindow::stronaBiezaca(const QWidget* strona) const
{
    return strony_->currentWidget() == strona;
}

OpcjeKasowaniaBufora ControllerSettingsWindow::opcjeKasowaniaBufora() const
{
    OpcjeKasowaniaBufora o;
    // A box the layout hides counts as unticked, even when it was ticked before the device type
    // changed.
    o.odswiez = uklad_.widoczna(Kontrolka::Odswiez) && odswiez_->isChecked();
    o.pozostaw = pozostaw_->isChecked();
    o.ileStron = ileStron_->value();
    return o;
}

void ControllerSettingsWindow::pokazPanelWeryfikacji(bool widoczny)
{
    panelWeryfikacji_->setVisible(widoczny);
}

QString ControllerSettingsWindow::tekstTypu() const
{
    return etykietaTypu_->text();
}

void ControllerSettingsWindow::ustawTekstTypu(const QString& tekst)
{
    etykietaTypu_->setText(tekst);
}

void ControllerSettingsWindow::ustawAktywnosc(bool aktywny)
{
    aktywny_->setChecked(aktywny);
    odswiezCzcionkeNazwy();
}

void ControllerSettingsWindow::ZablokujRejestracje(bool zablokuj, bool stronyTez)
{
    // Cares for the controls that must not start a second job on the registrations. With stronyTez
    // the whole page area is locked too, which also takes away a Stop button on the page shown.
    weryfikacja_->setEnabled(!zablokuj);
    if (QWidget* plik = kontrolka(Kontrolka::DaneZPliku))
        plik->setEnabled(!zablokuj);
    if (stronyTez)
        strony_->setEnabled(!zablokuj);
}

void ControllerSettingsWindow::ZablokujPrzyciski(bool zablokuj)
{
    const bool urzadzenie = !zablokuj && kontekst_.kom != nullptr;
    // Stored before the refresh, and kept: when a device call ends later,
    // odswiezDostepnoscPolaczenia() must not enable the tests while this lock is still on.
    przyciskiZablokowane_ = zablokuj;
    odswiezDostepnoscPolaczenia();
    for (QPushButton* b : {kasujRejestracje_, zerujLicznik_, weryfikacja_})
        b->setEnabled(urzadzenie);
    // These SETUP buttons do not depend on the bus and come back without it; those of the next
    // loop also need a bus master.
    for (QPushButton* b : stronaSetup_->przyciski())
        b->setEnabled(!zablokuj);
    for (QPushButton* b : stronaSetup_->przyciskiUrzadzenia())
        b->setEnabled(urzadzenie);
    strony_->setEnabled(!zablokuj);
}

QDateTime ControllerSettingsWindow::teraz() const
{
    return kontekst_.zegarPC ? kontekst_.zegarPC() : QDateTime::currentDateTime();
}

// Defaulted here, where the types held by std::unique_ptr are complete, as their deletion
// requires.
ControllerSettingsWindow::~ControllerSettingsWindow() = default;

// Runs the check before a transmission on the window's own lock, so a password accepted once can
// serve later calls until another controller is selected. Without a bus master the result is -1
// and nothing is sent.
int ControllerSettingsWindow::SprawdzPrzedTransmisja(const TSterownikUstawienia& u, bool cichy, int prog)
{
    if (!kontekst_.kom)
        return -1;
    // Keeps the user from changing the connection or closing the window while the check talks to
    // the controller.
    ustawLaczeZajete(true);
    const int wynik = vyx::SprawdzPrzedTransmisja(
        *blokada_, *kontekst_.kom, kontekst_.lan ? *kontekst_.lan : TFormLan::instance(), u, cichy, prog);
    ustawLaczeZajete(false);
    return wynik;
}

platform::Timing& ControllerSettingsWindow::timing() const
{
    return kontekst_.timing ? *kontekst_.timing : platform::Timing::real();
}

int ControllerSettingsWindow::dodajStrone(QWidget* strona, const QString& tytul)
{
    return strony_->addPage(strona, tytul);
}

void ControllerSettingsWindow::ustawWidocznoscStrony(QWidget* strona, bool widoczna)
{
    strony_->setPageVisible(strony_->indexOf(strona), widoczna);
}

void ControllerSettingsWindow::ustawLiczbeKanalow(int liczba)
{
    // Read before the count changes and the table is rebuilt, so typed names survive. The count is
    // held between 0 and the size of the name arrays, which the refill indexes directly.
    const StanFormularzaSterownika f = stan();
    liczbaKanalow_ = qBound(0, liczba, int(TSterownikUstawienia::kLiczbaKanalow));
    wypelnijKanaly(f);
}

// Checks go from cheap to costly, and nothing is written until all have passed: a running device
// call, the name, the SETUP grid, the texts against their columns, then the other active
// controllers. A refusal at any of them, or a failed store, returns without closing the window.
void ControllerSettingsWindow::accept()
{
    // The buttons are disabled during a test, but accept() can also be called from elsewhere, for
    // instance by a page holding the link.
    if (laczeZajete_ || testTrwa_)
        return;
    if (!NazwaPoprawna(nazwa_->text())) {
        nazwa_->setFocus();
        ui::PokazKomunikat(tr("Поля не могут быть пустыми ").trimmed() + QStringLiteral(": ") + tr("Nazwa urządzenia"));
        return;
    }
    // The SETUP grid's values go into the record; a cell that is not a number keeps the
    // window open.
    if (!stronaSetup_->wezSiatke())
        return;
    // Texts their columns cannot store are refused before anything is written; the window
    // stays open for the correction.
    if (kontekst_.textCheck) {
        const QString odmowa = kontekst_.textCheck(stan());
        if (!odmowa.isEmpty()) {
            ui::PokazOstrzezenie(tr("Предупреждение"), odmowa);
            return;
        }
    }
    // Two controllers at one address answer over each other: the user is told which and asked.
    if (kontekst_.aktywneSterowniki) {
        QStringList kolizje;
        // The list of active controllers may come from a query that throws. The error is shown and
        // the store is abandoned, because the collision check could not be made.
        try {
            kolizje = KolizjeAdresu(stan(), kontekst_.aktywneSterowniki());
        } catch (const std::exception& e) {
            ui::PokazOstrzezenie(tr("Предупреждение"), QString::fromUtf8(e.what()));
            return;
        }
        if (!kolizje.isEmpty()
            && !ui::ZapytajTakNie(tr("Этот адрес уже занят активным устройством управления:") + QLatin1Char('\n')
                                  + kolizje.join(QLatin1Char('\n')) + QLatin1Char('\n') + tr("Сохранить всё равно?")))
            return;
    }
    if (!zapiszPrzyOk())
        return;
    QDialog::accept();
}

bool ControllerSettingsWindow::zapiszPrzyOk()
{
    // The steps below only add their stores to this object; wykonaj() carries them out together,
    // so a failure leaves the row and the names as they were.
    ZapisPrzyOk z;
    // What was read on a connection the row did not name first: the pages' own stores that
    // follow hold the newest grids of the same names.
    if (kontekst_.dm)
        for (const ZapisCzekajacy& c : wiedza_->czekajace())
            z.dodaj(c);
    // In registration order; a step put at the front of the list by a page runs first.
    for (const auto& krok : akcje_.poOk)
        krok(z);
    // Alarm names are stored only after their page was visited and only for types that keep them;
    // otherwise the rows in the database stay untouched.
    if (nazwyAlarmowZmienione_ && ZapisujeNazwyAlarmowPrzyOk(typ_) && akcje_.zapiszNazwyAlarmow)
        akcje_.zapiszNazwyAlarmow(z);
    if (kontekst_.zapiszWiersz) {
        // Starts from the row as it was opened, so columns the form does not know keep their
        // values. The copy itself is not changed, and a second OK after a failure begins from the
        // same row.
        TSterownikUstawienia r = kopia_;
        UstawieniaZFormularza(r);
        z.wiersz(r);
    }
    const WynikZapisuPrzyOk wynik
        = z.wykonaj(kontekst_.dm ? &kontekst_.dm->IBTransactionSet : nullptr, kontekst_.dm, kontekst_.zapiszWiersz);
    if (wynik.zapisane) {
        // The rows are stored; a file that could not take its new content keeps its old one.
        if (!wynik.niezapisanePliki.isEmpty())
            ui::PokazOstrzezenie(tr("Предупреждение"),
                                 tr("Настройки контроллера сохранены в базе данных, но файлы технологии не записаны "
                                    "(в них осталось прежнее содержимое):")
                                     + QLatin1Char('\n') + wynik.niezapisanePliki.join(QLatin1Char('\n')));
        return true;
    }
    const QString blad = wynik.blad;
    // What waits for the next OK is named.
    QStringList czekajace;
    // After a failed store the pending reads are still held by wiedza_; they are offered again at
    // the next OK. Those without a description are left out of the message.
    for (const ZapisCzekajacy& c : wiedza_->czekajace())
        if (const QString opis = OpisZapisu(c); !opis.isEmpty())
            czekajace << opis;
    ui::PokazOstrzezenie(tr("Предупреждение"),
                         tr("Настройки контроллера не сохранены: ничего не записано, окно остаётся открытым.")
                             + (blad.isEmpty() ? QString() : QLatin1Char('\n') + blad)
                             + (czekajace.isEmpty() ? QString()
                                                    : QLatin1Char('\n')
                                        + tr("Ждёт сохранения по OK: %1").arg(czekajace.join(QStringLiteral(", ")))));
    return false;
}

void ControllerSettingsWindow::reject()
{
    // The window stays while a device test or a page's device call runs on its controls.
    if (testTrwa_ || laczeZajete_)
        return;
    QDialog::reject();
}

void ControllerSettingsWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10) {
        // The service controls: the key, the counter reset, the analysis, the counter button.
        etykietaId_->setVisible(!etykietaId_->isVisibleTo(this));
        // This control and the id label flip at each press, while the counter button follows the
        // type's profile. The changes go into uklad_ and not straight to the widgets, or the next
        // pokazUklad() would undo them.
        uklad_.pokaz(Kontrolka::ZerujLicznik, !uklad_.widoczna(Kontrolka::ZerujLicznik));
        uklad_.pokaz(Kontrolka::Analiza);
        uklad_.pokaz(Kontrolka::WskaznikSerwisowy);
        uklad_.pokaz(Kontrolka::Licznik, deviceProfile(typ_).settingsPages.counterButton);
        pokazUklad();
        // The key ends here and is not passed on to the dialog.
        return;
    }
    QDialog::keyPressEvent(e);
}

// Runs the window on a record and changes the caller's record only after OK; a cancelled edit
// leaves it as it was.
bool EdytujUstawieniaSterownika(bool /*nowy*/, TSterownikUstawienia& r, const KontekstOknaSterownika& kontekst,
                                QWidget* parent)
{
    ControllerSettingsWindow okno(r, kontekst, parent);
    // A caller may supply its own way of showing the window; it has to return the dialog result,
    // as exec() does.
    const int wynik = kontekst.pokaz ? kontekst.pokaz(okno) : okno.exec();
    if (wynik != QDialog::Accepted)
        return false;
    // Filled from the widgets, which still exist after the dialog has closed because the window is
    // a local object of this function.
    okno.UstawieniaZFormularza(r);
    return true;
}

}  // namespace vyx
