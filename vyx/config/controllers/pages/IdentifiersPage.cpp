/*
 * Fills two pages of the settings window: the controller's identifiers with the kinds by position,
 * and the splitting of the product identifier. Data takes two paths. Adding, editing, deleting and
 * taking over a group go to the database through dm_ as the user works, and the grid is then read
 * again for the controller in okno_.kopia(). The kind combos and the split lengths live only in
 * their controls: zaladujFormularz() fills them from the form and wezFormularz() reads them back.
 * The constructor builds the controls but leaves the grid's query closed, so the grid has rows
 * only after odswiez().
 */
#include "vyx/config/controllers/pages/IdentifiersPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/dictionaries/DictionaryGrid.h"
#include "vyx/config/dictionaries/Tfeditident.h"
#include "vyx/config/dictionaries/TFGrupyIdent.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/ControllerIdentifiers.h"
#include "vyx/core/dictionaries/IdentifierGroups.h"
#include "vyx/core/events/Tdm1NazwyZapis.h"

namespace vyx {

namespace {
// The form's mark for a position without a kind. Loading it selects nothing, as long as no kind
// has this id.
constexpr int kBezRodzaju = -1;
constexpr int kMaksZnakowGrupy = 8;
}  // namespace

// The window must already hold the pages Id and IW, each with a QVBoxLayout, because the controls
// are added to those layouts here. The window's widget owns this object.
IdentifiersPage::IdentifiersPage(SettingsPageHost& okno, Tdm1& dm)
    : QObject(okno.widget())
    , okno_(okno)
    , dm_(dm)
    , identyfikatory_(dm.IBTransactionGet, {QString::fromUtf8(IdentyfikatorySterownika::kZapytanie)})
    , rodzajeZapytanie_(dm.IBTransactionGet,
                        QString::fromUtf8(GrupyIdent::kZapytanieRodzajowWgNazwy).split(QLatin1Char('\n')))
{
    QWidget* strona = okno.strona(Strona::Id);
    auto* l = qobject_cast<QVBoxLayout*>(strona->layout());
    podstrony_ = new QTabWidget(strona);

    // Defined identifiers.
    auto* zdefiniowane = new QWidget;
    auto* z = new QVBoxLayout(zdefiniowane);
    siatka_ = new DictionaryGrid(identyfikatory_,
                                 {{QStringLiteral("IDENTYFIKATOR"), tr("Идентификатор"), {}},
                                  {QStringLiteral("RODZAJ"), tr("Tип"), {}},
                                  {QStringLiteral("NAZWA"), tr("Наименование"), {}}},
                                 zdefiniowane);
    siatka_->setObjectName(QStringLiteral("DBGridIdentyfikatory"));
    z->addWidget(siatka_, 1);
    auto* przyciski = new QHBoxLayout;
    auto* dodajB = new QPushButton(tr("Добавить"), zdefiniowane);
    auto* edytujB = new QPushButton(tr("Издание"), zdefiniowane);
    auto* usunB = new QPushButton(tr("Снятие "), zdefiniowane);
    auto* grupaB = new QPushButton(tr("Pobierz z grupy"), zdefiniowane);
    dodajB->setObjectName(QStringLiteral("BtnDodajIdentyfikator"));
    edytujB->setObjectName(QStringLiteral("BtnEdytujIdentyfikator"));
    usunB->setObjectName(QStringLiteral("BtnUsunIdentyfikator"));
    grupaB->setObjectName(QStringLiteral("BtnIdentyfikatoryZGrupy"));
    for (QPushButton* b : {dodajB, edytujB, usunB, grupaB})
        przyciski->addWidget(b);
    przyciski->addStretch();
    z->addLayout(przyciski);
    podstrony_->addTab(zdefiniowane, tr("Identyfikatory zdefiniowane"));

    // Kinds by identifier position.
    auto* wgNumeru = new QWidget;
    auto* siatkaRodzajow = new QGridLayout(wgNumeru);
    rodzajeZapytanie_.open();
    for (int n = 1; n <= kPozycje; ++n) {
        auto* c = new QComboBox(wgNumeru);
        c->setObjectName(QStringLiteral("ComboRodzaj%1").arg(n));
        // One open query serves all the combos; first() rewinds it so that each gets the full
        // list. The item's data is the kind's id, which is what the form stores.
        for (rodzajeZapytanie_.first(); !rodzajeZapytanie_.eof(); rodzajeZapytanie_.next())
            c->addItem(rodzajeZapytanie_.field(QStringLiteral("NAZWA")).toString(),
                       rodzajeZapytanie_.field(QStringLiteral("ID_NAGLOWEK")).toInt());
        // Qt selects the first item added to an empty combo; without this an unset position would
        // be read as the first kind.
        c->setCurrentIndex(-1);
        rodzaje_[static_cast<size_t>(n - 1)] = c;
        // Six positions go under each other, then the next pair of columns starts: n = 8 gives
        // column 7 / 6 * 2 = 2 and row 7 % 6 = 1, with the combo in column 3.
        const int kolumna = (n - 1) / 6 * 2;
        siatkaRodzajow->addWidget(new QLabel(QStringLiteral("ID%1: ").arg(n), wgNumeru), (n - 1) % 6, kolumna);
        siatkaRodzajow->addWidget(c, (n - 1) % 6, kolumna + 1);
    }
    objasnienie_ = new QLabel(tr("Если данный идентификатор не будет найден среди определенных идентификаторов, вид "
                                 "будет определяться на основании номера идентификатора"),
                              wgNumeru);
    objasnienie_->setWordWrap(true);
    objasnienie_->hide();
    // Row 6 is the first below the six rows of combos; the stretch on row 7 keeps everything above
    // it at the top.
    siatkaRodzajow->addWidget(objasnienie_, 6, 0, 1, 4);
    siatkaRodzajow->setRowStretch(7, 1);
    podstrony_->addTab(wgNumeru, tr("Rodzaje według numeru Ident."));
    l->insertWidget(0, podstrony_, 1);

    connect(dodajB, &QPushButton::clicked, this, [this] { dodaj(); });
    connect(edytujB, &QPushButton::clicked, this, [this] { edytuj(); });
    connect(usunB, &QPushButton::clicked, this, [this] { usun(); });
    connect(grupaB, &QPushButton::clicked, this, [this] { zGrupy(); });
    connect(siatka_, &QAbstractItemView::doubleClicked, this, [this] { edytuj(); });
    // The dialogs sit behind function members, so they can be replaced without touching the
    // handlers. The editor returns its values through the references, and the handlers save
    // nothing when it gives false.
    edytor = [this](int& rodzaj, QString& identyfikator, QString& nazwa, bool tylkoOdczyt) {
        return EdytujIdentyfikator(dm_, rodzaj, identyfikator, nazwa, tylkoOdczyt, okno_.widget());
    };
    wybierzGrupe = [this] { return PokazGrupyIdent(dm_, true, okno_.widget()); };
    zbudujStronePodzialu();
}

void IdentifiersPage::zbudujStronePodzialu()
{
    QWidget* strona = okno_.strona(Strona::IW);
    auto* l = qobject_cast<QVBoxLayout*>(strona->layout());
    podziel_ = new QCheckBox(tr("Разделение идентификатора изделия"), strona);
    podziel_->setObjectName(QStringLiteral("CheckPodzielId"));
    auto* sposob = new QGroupBox(tr("Способ разделения"), strona);
    auto* g = new QGridLayout(sposob);
    g->addWidget(new QLabel(tr("Kolejne grupy"), sposob), 0, 0);
    g->addWidget(new QLabel(tr("Ilość znaków"), sposob), 0, 1);
    for (int n = 1; n <= kGrupy; ++n) {
        auto* e = new QSpinBox(sposob);
        e->setObjectName(QStringLiteral("EditGrupa%1").arg(n));
        // The spin box holds values to this range: a length of 10 in a loaded form becomes 8 and
        // is read back as 8.
        e->setRange(0, kMaksZnakowGrupy);
        grupy_[static_cast<size_t>(n - 1)] = e;
        g->addWidget(new QLabel(tr("Grupa %1").arg(n), sposob), n, 0);
        g->addWidget(e, n, 1);
    }
    g->setColumnStretch(2, 1);
    l->addWidget(podziel_);
    l->addWidget(sposob);
    l->addStretch();
}

// The parameter is set while the query is closed, so reopening it reads the rows of the current
// controller. The column widths return to these values on each call, whatever the user dragged
// them to.
void IdentifiersPage::odswiez()
{
    identyfikatory_.close();
    identyfikatory_.setParam(QStringLiteral("STER"), okno_.kopia().ID_LOGGER);
    identyfikatory_.open();
    siatka_->wypelnij();
    const int szerokosci[] = {67, 128, 185};
    for (int k = 0; k < 3; ++k)
        siatka_->setColumnWidth(k, szerokosci[k]);
}

void IdentifiersPage::dodaj()
{
    const qint32 id = okno_.kopia().ID_LOGGER;
    int rodzaj = 0;
    QString identyfikator;
    QString nazwa;
    if (!edytor(rodzaj, identyfikator, nazwa, false))
        return;
    // The check takes the identifier together with its kind, for this controller. A duplicate ends
    // here, before anything is written, so the grid needs no refresh.
    if (IdentyfikatorySterownika::jestIdentyfikator(dm_, id, identyfikator, rodzaj)) {
        ui::PokazKomunikat(tr("Указанный идентификатор уже записанный"));
        return;
    }
    QString blad;
    if (!Tdm1NazwyZapis(dm_).ZapiszIdentyfikator(id, rodzaj, identyfikator, nazwa, false, &blad))
        ui::PokazOstrzezenie(tr("Предупреждение"), blad);
    // Runs after a refused save as well, so the grid shows what the database holds.
    odswiez();
}

void IdentifiersPage::usun()
{
    if (ui::PytanieWlasne(tr("Хочешь ли удалить определение выбранного идентификатора?")) != ui::kOwnYes)
        return;
    // The row is found by identifier and kind id. ID_RODZAJ is no column of the grid, which shows
    // the kind's name, but it can be read from the current row.
    if (!siatka_->pusta())
        IdentyfikatorySterownika::usun(dm_, okno_.kopia().ID_LOGGER,
                                       siatka_->wartosc(QStringLiteral("IDENTYFIKATOR")).toString(),
                                       siatka_->wartosc(QStringLiteral("ID_RODZAJ")).toInt());
    odswiez();
}

// Serves the button and a double click on the grid. The true given to the editor is its read-only
// flag, and the true given to the save tells it from the one in dodaj(), which passes false. There
// is no duplicate check, since the row already exists.
void IdentifiersPage::edytuj()
{
    if (siatka_->pusta())
        return;
    int rodzaj = siatka_->wartosc(QStringLiteral("ID_RODZAJ")).toInt();
    QString identyfikator = siatka_->wartosc(QStringLiteral("IDENTYFIKATOR")).toString();
    QString nazwa = siatka_->wartosc(QStringLiteral("NAZWA")).toString();
    if (!edytor(rodzaj, identyfikator, nazwa, true))
        return;
    QString blad;
    if (!Tdm1NazwyZapis(dm_).ZapiszIdentyfikator(okno_.kopia().ID_LOGGER, rodzaj, identyfikator, nazwa, true, &blad))
        ui::PokazOstrzezenie(tr("Предупреждение"), blad);
    odswiez();
}

void IdentifiersPage::zGrupy()
{
    const int grupa = wybierzGrupe();
    // Zero or less means that no group was chosen.
    if (grupa <= 0)
        return;
    QString blad;
    if (!Tdm1NazwyZapis(dm_).WyslijGrupeIdentyfikatorow(okno_.kopia().ID_LOGGER, grupa, &blad))
        ui::PokazOstrzezenie(tr("Предупреждение"), blad);
    // The group also sets the kinds by position. Unlike the identifiers sent above, these change
    // only the combos and reach the form when wezFormularz() is called.
    const GrupyIdent::RodzajePozycji r = GrupyIdent::rodzajeGrupy(dm_, grupa);
    for (int n = 1; n <= kPozycje; ++n)
        ustawRodzaj(n, r[static_cast<size_t>(n - 1)]);
    odswiez();
}

void IdentifiersPage::ustawRodzaj(int pozycja, int idNaglowka)
{
    QComboBox* c = rodzaj(pozycja);
    // findData() gives -1 for an id that is not in the list, which clears the combo;
    // wezFormularz() then reads that position as kBezRodzaju.
    c->setCurrentIndex(c->findData(idNaglowka));
}

void IdentifiersPage::zaladujFormularz(const StanFormularzaSterownika& f)
{
    for (int n = 1; n <= kPozycje; ++n)
        ustawRodzaj(n, f.rodzajeIdentyfikatorow[static_cast<size_t>(n - 1)]);
    podziel_->setChecked(f.podzielIdWyrobu);
    for (int n = 1; n <= kGrupy; ++n)
        grupa(n)->setValue(f.dlugosciPodzialu[static_cast<size_t>(n - 1)]);
}

// The counterpart of zaladujFormularz(): it writes the same fields and leaves the rest of the form
// as it was.
void IdentifiersPage::wezFormularz(StanFormularzaSterownika& f) const
{
    for (int n = 1; n <= kPozycje; ++n) {
        const QComboBox* c = rodzaj(n);
        // An empty combo has no data and toInt() would make it 0, so the missing choice is tested
        // first and stored as -1.
        f.rodzajeIdentyfikatorow[static_cast<size_t>(n - 1)]
            = c->currentIndex() < 0 ? kBezRodzaju : c->currentData().toInt();
    }
    f.podzielIdWyrobu = podziel_->isChecked();
    for (int n = 1; n <= kGrupy; ++n)
        f.dlugosciPodzialu[static_cast<size_t>(n - 1)] = grupa(n)->value();
}

}  // namespace vyx
