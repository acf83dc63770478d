/*
 * Shows the settings record of one controller in a tabbed dialog and writes it back after OK. The
 * constructor builds the common pages, lets the device type set its own pages and channel count,
 * and then loads the form through zaladuj(). From there the controls hold the edited values, and
 * stan() collects them over ukryte_, the form as last loaded, so fields without a control survive.
 * Storing, device operations and the text check all start from stan(). The caller's record is
 * changed by the entry function once the dialog has been accepted.
 */
#include "vyx/config/controllers/ControllerSettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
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
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/bus/BaudRates.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/config/controllers/Pickers.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {
// Column 0 holds the row number; the unit column exists just for types where MaJednostkiKanalow()
// is true.
constexpr int kKolumnaNazwy = 1;
constexpr int kKolumnaJednostki = 2;
}  // namespace

OknoUstawienSterownika::OknoUstawienSterownika(const TSterownikUstawienia& r, KontekstOknaSterownika kontekst,
                                               QWidget* parent)
    : QDialog(parent)
    , kontekst_(std::move(kontekst))
    , kopia_(r)
    , typ_(r.DEVICETYPE)
{
    // The texts are the Polish sources; the program shows the Russian ones of
    // translations/vyx_ru.ts.
    setWindowTitle(tr("Ustawienia sterownika"));
    // A caller may pass an empty function here; the fallback lets ustawIkone() call it without a
    // check.
    if (!kontekst_.ikonaPrzekaznika)
        kontekst_.ikonaPrzekaznika = RysowanaIkonaPrzekaznika;
    // Names and ids are replaced together so that their indexes keep matching, and the form
    // conversions get a list with at least one id.
    if (kontekst_.idFtp.isEmpty()) {
        kontekst_.nazwyFtp = QStringList{QString()};
        kontekst_.idFtp = QStringList{QStringLiteral("0")};
    }

    auto* glowny = new QVBoxLayout(this);
    auto* naglowek = new QGridLayout;
    nazwa_ = new QLineEdit(this);
    nazwa_->setMaxLength(100);
    etykietaNumeru_ = new QLabel(tr("Nr urządz."), this);
    numer_ = new QSpinBox(this);
    numer_->setRange(0, 999);
    // The number is for display: zaladuj() sets it and the user cannot type or step it.
    numer_->setReadOnly(true);
    numer_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    aktywny_ = new QCheckBox(tr("Urządzenie aktywne"), this);
    etykietaId_ = new QLabel(this);
    etykietaId_->setVisible(false);
    naglowek->addWidget(new QLabel(tr("Nazwa urządzenia"), this), 0, 0);
    naglowek->addWidget(nazwa_, 0, 1);
    naglowek->addWidget(etykietaNumeru_, 0, 2);
    naglowek->addWidget(numer_, 0, 3);
    naglowek->addWidget(aktywny_, 1, 1);
    naglowek->addWidget(etykietaId_, 1, 3);
    naglowek->setColumnStretch(1, 1);
    glowny->addLayout(naglowek);

    strony_ = new QTabWidget(this);
    strony_->addTab(zbudujStronePolaczenia(), tr("Transmisja"));
    strony_->addTab(zbudujStronyInne(), tr("Inne"));
    strony_->addTab(zbudujStroneKanalow(), tr("Nazwy kanałów"));
    strony_->addTab(zbudujStroneKolumn(), tr("Kolumny na liście procesów"));
    strony_->addTab(zbudujStronePrzekaznikow(), tr("Przekaźniki"));
    glowny->addWidget(strony_, 1);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    auto* anuluj = new QPushButton(tr("Anuluj"), this);
    przyciski->addWidget(ok_);
    przyciski->addWidget(anuluj);
    glowny->addLayout(przyciski);
    connect(ok_, &QPushButton::clicked, this, &OknoUstawienSterownika::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);

    // clicked, unlike toggled, is not emitted by setChecked(), so undoing a refused tick does not
    // call this handler again. For the same reason zaladuj() has to set the bold font itself.
    connect(aktywny_, &QCheckBox::clicked, this, [this](bool zaznaczony) {
        if (!AktywnoscPoKliknieciu(typ_, zaznaczony))
            aktywny_->setChecked(false);
        QFont f = nazwa_->font();
        f.setBold(aktywny_->isChecked());
        nazwa_->setFont(f);
    });
    // valueChanged is silent when the value stays the same. Loading 0 into a new spin box, which
    // already holds 0, would not hide it, so zaladuj() also sets the visibility.
    connect(numer_, &QSpinBox::valueChanged, this, [this](int v) {
        numer_->setVisible(v > 0);
        etykietaNumeru_->setVisible(v > 0);
    });
    // Connected after the pages are added: the first addTab() already changes the current tab, at
    // a moment when kanaly_ and the groups do not exist yet.
    connect(strony_, &QTabWidget::currentChanged, this, [this] { odswiezTytulyKolumn(); });

    // The layout of the device type decides the pages and the channel count.
    liczbaKanalow_ = kontekst_.ustawStronyTypu ? kontekst_.ustawStronyTypu(*this, typ_) : LiczbaKanalow(typ_);
    // Loading comes after the channel count is known, because wypelnijKanaly() creates
    // liczbaKanalow_ rows. The count returned by the type callback also replaces one the callback
    // set through ustawLiczbeKanalow().
    zaladuj(ZaladujFormularz(r, kontekst_.idFtp));
    przyciskLan_->setVisible(PokazujStroneLan(typ_));
    strony_->setCurrentIndex(0);
    resize(640, 480);
}

// The order of the stacked pages matters: RS-485 is index 0 and LAN is index 1, and
// stronaLanAktywna() and ustawStronePolaczenia() rely on these numbers.
QWidget* OknoUstawienSterownika::zbudujStronePolaczenia()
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
    testRs_ = new QPushButton(tr("Testuj", "RS-485"), rs);
    // "Aдрес" begins with the Latin letter A.
    frs->addRow(tr("Порт COM"), port_);
    frs->addRow(tr("Aдрес RS-485"), adres_);
    frs->addRow(tr("Скорость передачи"), predkosc_);
    frs->addRow(QString(), kasujBufor_);
    frs->addRow(QString(), testRs_);
    polaczenie_->addWidget(rs);

    auto* lan = new QWidget;
    auto* flan = new QFormLayout(lan);
    auto* ip = new QHBoxLayout;
    lanIp_ = new QLineEdit(lan);
    // The limit comes from the record, so the field cannot accept more characters than
    // kDlugoscLanIp.
    lanIp_->setMaxLength(TSterownikUstawienia::kDlugoscLanIp);
    auto* wyczysc = new QToolButton(lan);
    wyczysc->setText(QStringLiteral("X"));
    connect(wyczysc, &QToolButton::clicked, lanIp_, &QLineEdit::clear);
    ip->addWidget(lanIp_);
    ip->addWidget(wyczysc);
    numerSeryjny_ = new QSpinBox(lan);
    numerSeryjny_->setRange(0, 99999999);
    testLan_ = new QPushButton(tr("Testuj", "LAN"), lan);
    flan->addRow(tr("IP адрес"), ip);
    flan->addRow(QStringLiteral("S/N"), numerSeryjny_);
    flan->addRow(QString(), testLan_);
    polaczenie_->addWidget(lan);
    l->addWidget(polaczenie_);
    l->addStretch();

    // The click handlers below call testuj without a check, and calling an empty std::function
    // throws, so the buttons must stay disabled while it is unset.
    testRs_->setEnabled(bool(kontekst_.testuj));
    testLan_->setEnabled(bool(kontekst_.testuj));
    connect(testRs_, &QPushButton::clicked, this, [this] { kontekst_.testuj(*this, false); });
    connect(testLan_, &QPushButton::clicked, this, [this] { kontekst_.testuj(*this, true); });

    connect(przyciskRs_, &QPushButton::clicked, this, [this] { ustawStronePolaczenia(false, true); });
    connect(przyciskLan_, &QPushButton::clicked, this, [this] { ustawStronePolaczenia(true, true); });
    return strona;
}

QWidget* OknoUstawienSterownika::zbudujStronyInne()
{
    auto* strona = new QWidget;
    auto* l = new QFormLayout(strona);
    format_ = new QComboBox(strona);
    format_->addItems(FormatyTemperatury());
    l->addRow(tr("Единица"), format_);
    typProduktu_ = new QComboBox(strona);
    // Index 1, "ID", is the choice that enables the product number in ustawWyborProduktu(); a
    // changed order here has to be followed there and in the stored typProduktu.
    typProduktu_->addItems({tr("Название программа"), QStringLiteral("ID")});
    l->addRow(tr(" Идентификация продукта в соответствии с "), typProduktu_);
    numerProduktu_ = new QSpinBox(strona);
    numerProduktu_->setRange(1, 12);
    etykietaNumeruProduktu_ = new QLabel(tr("Идентификационный номер"), strona);
    l->addRow(etykietaNumeruProduktu_, numerProduktu_);
    connect(typProduktu_, &QComboBox::currentIndexChanged, this, [this] { ustawWyborProduktu(); });
    return strona;
}

QWidget* OknoUstawienSterownika::zbudujStroneKanalow()
{
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    kanaly_ = new QTableWidget(strona);
    kanaly_->verticalHeader()->setVisible(false);
    l->addWidget(kanaly_);
    return strona;
}

QWidget* OknoUstawienSterownika::zbudujStroneKolumn()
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

QWidget* OknoUstawienSterownika::zbudujStronePrzekaznikow()
{
    auto* strona = new QWidget;
    auto* l = new QGridLayout(strona);
    for (int n = 1; n <= TSterownikUstawienia::kLiczbaIkon; ++n) {
        auto* p = new QToolButton(strona);
        // Checkable so that the icon has an off and an on picture: the button shows the on picture
        // while it is checked.
        p->setCheckable(true);
        p->setText(QString::number(n));
        p->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        p->setIconSize(QSize(32, 32));
        // A click checks the button by itself; unchecking it first brings back the off picture
        // before the picker opens. A result of 0 from the picker leaves the relay's icon as it
        // was.
        connect(p, &QToolButton::clicked, this, [this, p, n] {
            p->setChecked(false);
            const int ikona = kontekst_.wybierzIkone ? kontekst_.wybierzIkone(this)
                                                     : WybierzIkone(kontekst_.ikonaPrzekaznika, this);
            if (ikona > 0)
                ustawIkone(n, ikona);
        });
        // Buttons are appended in relay order, so relay n is at index n - 1. The grid has 8 per
        // row: relay 8 is at row 0, column 7, and relay 9 at row 1, column 0.
        przekazniki_ << p;
        l->addWidget(p, (n - 1) / 8, (n - 1) % 8);
    }
    return strona;
}

// Relays count from 1. The icon number is stored before the pictures are fetched, so stan()
// returns the new number even when no picture exists and the button keeps its old one.
void OknoUstawienSterownika::ustawIkone(int przekaznik, int ikona)
{
    ikony_[przekaznik - 1] = ikona;
    const ObrazyIkony o = kontekst_.ikonaPrzekaznika(ikona);
    if (o.wylaczona.isNull() && o.wlaczona.isNull())
        return;  // no template: the pictures stay
    QIcon i(o.wylaczona);
    i.addPixmap(o.wlaczona, QIcon::Normal, QIcon::On);
    przekazniki_[przekaznik - 1]->setIcon(i);
}

// Asks just when the user's click would really change the page. A refusal does not return early,
// because the clicked button has already toggled itself: with RS-485 shown, clicking LAN and
// answering no sets lan back to false, and the lines below check RS-485 and uncheck LAN again.
// Clicking the button of the current page asks nothing and checks it again.
void OknoUstawienSterownika::ustawStronePolaczenia(bool lan, bool pytaj)
{
    const bool bylaLan = polaczenie_->currentIndex() == 1;
    if (pytaj && lan != bylaLan && !ui::PytanieTakNie(tr("Подтверждение"), tr("Изменить тип подключения")))
        lan = bylaLan;
    polaczenie_->setCurrentIndex(lan ? 1 : 0);
    przyciskRs_->setChecked(!lan);
    przyciskLan_->setChecked(lan);
}

bool OknoUstawienSterownika::stronaLanAktywna() const
{
    return polaczenie_->currentIndex() == 1;
}

void OknoUstawienSterownika::ustawWyborProduktu()
{
    const bool wlaczony = typProduktu_->currentIndex() == 1;
    numerProduktu_->setEnabled(wlaczony);
    etykietaNumeruProduktu_->setEnabled(wlaczony);
    QPalette p = numerProduktu_->palette();
    // The disabled field takes the window's button colour as its background, so it looks inactive,
    // and turns white again when enabled.
    p.setColor(QPalette::Base, wlaczony ? QColor(Qt::white) : palette().color(QPalette::Button));
    numerProduktu_->setPalette(p);
}

void OknoUstawienSterownika::odswiezTytulyKolumn()
{
    // Group n carries channel n's name as typed on the channel names page.
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        QString nazwa;
        // KanalWiersza() translates a table row to a channel for this device type, so row and
        // channel numbers need not agree. A group whose channel has no row gets a title of two
        // spaces.
        for (int w = 0; w < kanaly_->rowCount(); ++w) {
            if (KanalWiersza(typ_, w) == i && kanaly_->item(w, kKolumnaNazwy))
                nazwa = kanaly_->item(w, kKolumnaNazwy)->text();
        }
        grupy_[i]->setTitle(QLatin1Char(' ') + nazwa + QLatin1Char(' '));
    }
}

// Rebuilds the table for the current typ_ and liczbaKanalow_, taking the texts from f. The rows
// index the arrays of f directly, so liczbaKanalow_ must not exceed their length.
void OknoUstawienSterownika::wypelnijKanaly(const StanFormularzaSterownika& f)
{
    const bool jednostki = MaJednostkiKanalow(typ_);
    const bool qvex700 = typ_ == kTypeQvex700;
    // This deletes the items with everything typed in them, so a caller that wants to keep the
    // texts must take stan() beforehand.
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
        // For this type rows 0 to 5 read AI1.1 to AI1.6, and a row after them is labelled as
        // humidity.
        if (qvex700)
            numer = w < 6 ? QStringLiteral("  AI1.%1").arg(w + 1) : tr("Влажность");
        auto* n = new QTableWidgetItem(numer);
        // Without the editable flag the number cannot be changed, while the cells beside it can.
        n->setFlags(Qt::ItemIsEnabled);
        kanaly_->setItem(w, 0, n);
        kanaly_->setItem(w, kKolumnaNazwy, new QTableWidgetItem(f.kanalNazwa[w]));
        if (jednostki)
            kanaly_->setItem(w, kKolumnaJednostki, new QTableWidgetItem(f.kanalJednostka[w]));
    }
}

// Puts a whole form into the controls and keeps it in ukryte_ as the base that stan() starts from.
void OknoUstawienSterownika::zaladuj(const StanFormularzaSterownika& f)
{
    ukryte_ = f;
    // Set before the table and the group titles are filled, since both depend on the device type.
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
    numer_->setVisible(f.numerUrzadzenia > 0);
    etykietaNumeru_->setVisible(f.numerUrzadzenia > 0);
    format_->setCurrentIndex(f.indeksFormatu);
    typProduktu_->setCurrentIndex(f.typProduktu);
    numerProduktu_->setValue(f.numerProduktu);
    // Called directly because currentIndexChanged is not emitted when the loaded index equals the
    // current one.
    ustawWyborProduktu();
    kasujBufor_->setChecked(f.kasujBufor);
    wypelnijKanaly(f);
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        typWartosci_[i]->setCurrentIndex(f.typWartosci[i]);
        maks_[i]->setValue(f.maks[i]);
        min_[i]->setValue(f.min[i]);
    }
    // Has to follow wypelnijKanaly(), as the titles are read from the new table items.
    odswiezTytulyKolumn();
    for (int n = 1; n <= TSterownikUstawienia::kLiczbaIkon; ++n)
        ustawIkone(n, f.ikony[n - 1]);
    // Loading is not a user's choice, so the page changes without the question.
    ustawStronePolaczenia(f.stronaLan, false);
    lanIp_->setText(f.lanIp);
    numerSeryjny_->setValue(f.numerSeryjny);
}

// Starts from the last loaded form and overwrites what the controls show; channels beyond the rows
// of the table keep their loaded texts.
StanFormularzaSterownika OknoUstawienSterownika::stan() const
{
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
    for (int w = 0; w < kanaly_->rowCount() && w < TSterownikUstawienia::kLiczbaKanalow; ++w) {
        if (auto* i = kanaly_->item(w, kKolumnaNazwy))
            f.kanalNazwa[w] = i->text();
        // item() returns null where the type has no unit column, and the loaded unit then stays in
        // the form.
        if (auto* i = kanaly_->item(w, kKolumnaJednostki))
            f.kanalJednostka[w] = i->text();
    }
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        f.typWartosci[i] = typWartosci_[i]->currentIndex();
        f.maks[i] = maks_[i]->value();
        f.min[i] = min_[i]->value();
    }
    // The icon numbers come from ikony_, since a button holds just the pictures.
    f.ikony = ikony_;
    f.stronaLan = stronaLanAktywna();
    f.lanIp = lanIp_->text();
    f.numerSeryjny = numerSeryjny_->value();
    return f;
}

void OknoUstawienSterownika::UstawieniaZFormularza(TSterownikUstawienia& r) const
{
    // The vyx:: prefix is needed: inside the class the member of the same name hides the free
    // function.
    vyx::UstawieniaZFormularza(stan(), kontekst_.idFtp, r);
    // SETUP is taken from kopia_, not from the form, so changes made through the non-const kopia()
    // reach the record here.
    r.SETUP = kopia_.SETUP;
}

bool OknoUstawienSterownika::UstawieniaDoTransmisji(TSterownikUstawienia& r, bool lan) const
{
    // The result is kept instead of returned at once because SETUP is filled in from kopia_ even
    // when the conversion reports false.
    const bool ok = vyx::UstawieniaDoTransmisji(stan(), kontekst_.idFtp, r, lan);
    r.SETUP = kopia_.SETUP;
    return ok;
}

// Unlocking does not simply enable the test buttons: without a testuj function they stay disabled,
// as the constructor left them.
void OknoUstawienSterownika::ZablokujPrzyciski(bool zablokuj)
{
    const bool test = !zablokuj && bool(kontekst_.testuj);
    testRs_->setEnabled(test);
    testLan_->setEnabled(test);
    strony_->setEnabled(!zablokuj);
}

int OknoUstawienSterownika::dodajStrone(QWidget* strona, const QString& tytul)
{
    return strony_->addTab(strona, tytul);
}

// The page stays in the tab widget while hidden, so it keeps its controls and can be shown again.
// The pointer must be the page given to dodajStrone().
void OknoUstawienSterownika::ustawWidocznoscStrony(QWidget* strona, bool widoczna)
{
    strony_->setTabVisible(strony_->indexOf(strona), widoczna);
}

void OknoUstawienSterownika::ustawLiczbeKanalow(int liczba)
{
    // The form is read before the rebuild, so the texts typed so far return in the rows that
    // remain.
    const StanFormularzaSterownika f = stan();
    // The count is limited to 0..kLiczbaKanalow, which keeps the row index inside the channel
    // arrays of the form.
    liczbaKanalow_ = qBound(0, liczba, int(TSterownikUstawienia::kLiczbaKanalow));
    wypelnijKanaly(f);
}

void OknoUstawienSterownika::accept()
{
    // A refused name returns without calling QDialog::accept(), so the dialog stays open with the
    // focus in the field to correct.
    if (!NazwaPoprawna(nazwa_->text())) {
        nazwa_->setFocus();
        ui::PokazKomunikat(tr("Поля не могут быть пустыми "));
        return;
    }
    // Texts their columns cannot store are refused before anything is written; the window
    // stays open for the correction.
    if (kontekst_.textCheck) {
        const QString odmowa = kontekst_.textCheck(stan());
        if (!odmowa.isEmpty()) {
            ui::PokazOstrzezenie(tr("Предупреждение"), odmowa);
            return;
        }
    }
    QDialog::accept();
}

void OknoUstawienSterownika::keyPressEvent(QKeyEvent* e)
{
    // F10 shows or hides the logger id label, which starts hidden; the key is not passed on to
    // QDialog.
    if (e->key() == Qt::Key_F10) {
        etykietaId_->setVisible(!etykietaId_->isVisible());
        return;
    }
    QDialog::keyPressEvent(e);
}

bool EdytujUstawieniaSterownika(bool /*nowy*/, TSterownikUstawienia& r, const KontekstOknaSterownika& kontekst,
                                QWidget* parent)
{
    OknoUstawienSterownika okno(r, kontekst, parent);
    // pokaz stands in for exec() and must return QDialog::Accepted for the edits to be stored.
    const int wynik = kontekst.pokaz ? kontekst.pokaz(okno) : okno.exec();
    if (wynik != QDialog::Accepted)
        return false;
    // The controls are still alive here because okno is a local object, so the form can be read
    // after the dialog has closed.
    okno.UstawieniaZFormularza(r);
    return true;
}

}  // namespace vyx
