/*
 * Shows the controllers in a sortable, filterable grid and starts adding, editing and deleting
 * them. Nearly every action ends in otworz, which rebuilds the shared query from the filter fields
 * and m_sort, loads the model and selects a row by controller id. The changes themselves go
 * through OperacjeListySterownikow, with edytuj as the callback that opens the settings window. On
 * closing, done puts the query back without the filter.
 */
#include "vyx/config/controllers/ControllerListWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/MessageBoxes.h"
#include "vyx/config/controllers/BusPause.h"
#include "vyx/config/controllers/ControllerListModel.h"
#include "vyx/config/controllers/FtpConnections.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/DbError.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {
QToolButton* przycisk(QWidget* rodzic, QStyle::StandardPixmap obraz, const QString& podpowiedz)
{
    auto* b = new QToolButton(rodzic);
    b->setIcon(rodzic->style()->standardIcon(obraz));
    b->setToolTip(podpowiedz);
    b->setAutoRaise(true);
    return b;
}
}  // namespace

// Builds the window without reading the list; the first load comes with showEvent. The model is
// set before the column widths, since a header without sections has nothing to size.
OknoListySterownikow::OknoListySterownikow(Tdm1& dm, Tdm1Sterowniki& sterowniki, KontekstListySterownikow kontekst,
                                           QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_st(sterowniki)
    , m_kontekst(std::move(kontekst))
    , m_model(new ModelListySterownikow(this))
    , m_siatka(new QTableView(this))
    , m_pasekFiltra(new QWidget(this))
    , m_nowy(nullptr)
{
    setWindowTitle(tr("Установка пульта"));
    auto* l = new QVBoxLayout(this);
    auto* pasek = new QHBoxLayout;
    m_nowy = przycisk(this, QStyle::SP_FileIcon, tr("Добавить"));
    m_nowy->setObjectName(QStringLiteral("sb_nowy"));
    auto* edycja = przycisk(this, QStyle::SP_FileDialogDetailedView, tr("Издание"));
    auto* drukuj = przycisk(this, QStyle::SP_DialogSaveButton, tr("Распечатка"));
    drukuj->setEnabled(false);  // the printout comes with the printouts
    auto* odswiez = przycisk(this, QStyle::SP_BrowserReload, QString());
    auto* czysc = przycisk(this, QStyle::SP_DialogResetButton, tr("Очистить"));
    for (QToolButton* b : {m_nowy, edycja, drukuj, odswiez, czysc})
        pasek->addWidget(b);
    pasek->addStretch();
    auto* zamknij = new QPushButton(tr("Закройте"), this);
    zamknij->setToolTip(QStringLiteral("Zamknij okno"));
    pasek->addWidget(zamknij);
    l->addLayout(pasek);

    const auto& kolumny = KolumnyListySterownikow();
    m_pasekFiltra->setFixedHeight(24);
    for (int i = 0; i < kolumny.size(); ++i) {
        auto* e = new QLineEdit(m_pasekFiltra);
        m_filtry << e;
        // Each change of a filter text runs the query again and tries to stay on the same
        // controller.
        connect(e, &QLineEdit::textChanged, this, [this] { otworz(biezacyKlucz()); });
    }
    l->addWidget(m_pasekFiltra);

    m_siatka->setModel(m_model);
    m_siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    m_siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_siatka->verticalHeader()->setVisible(false);
    m_siatka->horizontalHeader()->setSectionsClickable(true);
    m_siatka->horizontalHeader()->setStretchLastSection(true);
    m_siatka->setColumnWidth(0, 220);
    m_siatka->setColumnWidth(1, 150);
    m_siatka->installEventFilter(this);
    l->addWidget(m_siatka, 1);

    // Insert anywhere in the window adds a controller (subject to the same rights).
    auto* wstaw = new QShortcut(QKeySequence(Qt::Key_Insert), this);
    wstaw->setContext(Qt::WindowShortcut);
    connect(wstaw, &QShortcut::activated, this, &OknoListySterownikow::NowySterownik);
    connect(m_nowy, &QToolButton::clicked, this, &OknoListySterownikow::NowySterownik);
    connect(edycja, &QToolButton::clicked, this, &OknoListySterownikow::EdytujBiezacy);
    connect(odswiez, &QToolButton::clicked, this, &OknoListySterownikow::Odswiez);
    connect(czysc, &QToolButton::clicked, this, &OknoListySterownikow::WyczyscFiltr);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_siatka, &QTableView::doubleClicked, this, [this] { EdytujBiezacy(); });
    connect(m_siatka->horizontalHeader(), &QHeaderView::sectionClicked, this, &OknoListySterownikow::KliknietoTytul);
    // The filter fields lie outside the grid's own layout, so they have to be moved whenever a
    // column or the header changes.
    connect(m_siatka->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { ulozPolaFiltra(); });
    connect(m_siatka->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { ulozPolaFiltra(); });
    resize(820, 420);
}

// The grid is a child widget, deleted by the base class after m_filtry is gone; a header signal
// arriving then would run ulozPolaFiltra on a destroyed list.
OknoListySterownikow::~OknoListySterownikow()
{
    // Hiding the children while the dialog goes away moves the header: no layout then.
    m_siatka->horizontalHeader()->disconnect(this);
    m_siatka->removeEventFilter(this);
}

QStringList OknoListySterownikow::tekstyFiltra() const
{
    QStringList t;
    for (QLineEdit* e : m_filtry)
        t << e->text();
    return t;
}

// Takes the controller to keep by its id, because sorting and filtering change the row numbers.
// When the query fails, it is closed and a warning shown, and the model is still loaded from the
// closed query.
void OknoListySterownikow::otworz(qint32 zachowaj)
{
    db::Query& q = m_dm.IBQuerySterownikiAll;
    const QStringList filtry = tekstyFiltra();
    try {
        UstawZapytanieListy(q, filtry, m_sort.pole(), m_sort.rosnaco());
        q.open();
    } catch (const std::exception& e) {
        q.close();
        ui::PokazOstrzezenie(tr("Предупреждение"), db::failureText(tr("Не удалось открыть список контроллеров."), e));
    }
    m_model->wczytaj(q, filtry);
    przejdzDo(zachowaj);
}

// Falls back to the first row when the id is not listed, for example when filtered out; in an
// empty list the selection is left alone.
void OknoListySterownikow::przejdzDo(qint32 id)
{
    int r = m_model->wierszKlucza(id);
    if (r < 0 && m_model->rowCount() > 0)
        r = 0;
    if (r >= 0)
        m_siatka->selectRow(r);
}

// Without a valid current row the first row counts as current; 0 stands for an empty list.
qint32 OknoListySterownikow::biezacyKlucz() const
{
    const QModelIndex i = m_siatka->currentIndex();
    if (!i.isValid() || i.row() >= m_model->rowCount())
        return m_model->rowCount() > 0 ? m_model->wiersz(0).id : 0;
    return m_model->wiersz(i.row()).id;
}

// The right to add is looked up at every showing, so a changed permission level takes effect
// without a new window. The filter fields are placed last, after the reload and the base class's
// handling.
void OknoListySterownikow::showEvent(QShowEvent* e)
{
    m_sort.pokazanie();
    m_nowy->setVisible(MozeDodacSterownik(m_kontekst.poziomUprawnien()));
    otworz(biezacyKlucz());
    QDialog::showEvent(e);
    ulozPolaFiltra();
}

// The query belongs to the data module, not to this window, so it is opened again without the
// filter but with the chosen sort order. A failure only leaves it closed: the dialog must still be
// able to finish.
void OknoListySterownikow::done(int result)
{
    db::Query& q = m_dm.IBQuerySterownikiAll;
    try {
        UstawZapytanieListy(q, {}, m_sort.pole(), m_sort.rosnaco());
        q.open();
    } catch (const std::exception&) {
        q.close();
    }
    QDialog::done(result);
}

void OknoListySterownikow::ulozPolaFiltra()
{
    const QHeaderView* h = m_siatka->horizontalHeader();
    // Section positions count from the grid's viewport, but the fields live in the filter strip,
    // so the offset between the two and the grid's frame are added. With both at the same x, a
    // frame of 1 and a first column of 220, the second field starts at 221 in an unscrolled grid.
    const int x0 = m_siatka->geometry().x() - m_pasekFiltra->geometry().x() + m_siatka->frameWidth();
    for (int i = 0; i < m_filtry.size(); ++i) {
        m_filtry[i]->setGeometry(x0 + h->sectionViewportPosition(i), 0, h->sectionSize(i), m_pasekFiltra->height());
        m_filtry[i]->setVisible(!h->isSectionHidden(i));
    }
}

bool OknoListySterownikow::edytuj(bool nowy, TSterownikUstawienia& r)
{
    // A supplied editor replaces the settings window completely, including the text check and the
    // FTP list below.
    if (m_kontekst.edytor)
        return m_kontekst.edytor(nowy, r);
    // Works on a copy: the default text check and the FTP list filled in here serve this one call,
    // and m_kontekst stays as it was given.
    KontekstOknaSterownika k = m_kontekst.oknoSterownika;
    if (!k.textCheck)
        k.textCheck = [this](const StanFormularzaSterownika& f) { return controllerTextRefusal(m_dm, f); };
    if (k.idFtp.size() <= 1) {
        // Without the FTP connections a stored FTP_ID could not be kept.
        try {
            ListaFtp(m_dm, k.nazwyFtp, k.idFtp);
        } catch (const std::exception& e) {
            ui::PokazOstrzezenie(tr("Предупреждение"),
                                 db::failureText(tr("Не удалось прочитать список соединений FTP."), e));
            return false;
        }
    }
    return EdytujUstawieniaSterownika(nowy, r, k, this);
}

void OknoListySterownikow::NowySterownik()
{
    // The command is refused as the button is hidden: by the Insert key too.
    if (!MozeDodacSterownik(m_kontekst.poziomUprawnien()))
        return;
    OperacjeListySterownikow op(m_st);
    const qint32 id = op.Nowy([this](bool nowy, TSterownikUstawienia& r) { return edytuj(nowy, r); });
    // A positive id is the new controller, which gets selected; otherwise the list is reloaded on
    // the row that was current.
    otworz(id > 0 ? id : biezacyKlucz());
}

void OknoListySterownikow::EdytujBiezacy()
{
    if (m_model->rowCount() == 0)
        return;
    const qint32 id = biezacyKlucz();
    OperacjeListySterownikow op(m_st);
    // The list is reloaded only when the operation reports success, so a cancelled edit keeps the
    // grid as it is.
    if (op.Edytuj(id, [this](bool nowy, TSterownikUstawienia& r) { return edytuj(nowy, r); }))
        otworz(id);
}

void OknoListySterownikow::UsunBiezacy()
{
    if (m_model->rowCount() == 0)
        return;
    const QModelIndex i = m_siatka->currentIndex();
    const int wiersz = i.isValid() ? i.row() : 0;
    const qint32 id = m_model->wiersz(wiersz).id;
    OperacjeListySterownikow op(m_st);
    if (op.Usun(id, m_model->wiersz(wiersz).wartosci.value(0))) {
        // The neighbour is taken from the model, which still holds the deleted row until otworz
        // runs. With ids 5, 7, 9, deleting 7 selects 9 and deleting 9 selects 7; after the last
        // remaining row it is 0.
        const qint32 nastepny = wiersz + 1 < m_model->rowCount() ? m_model->wiersz(wiersz + 1).id
                                : wiersz > 0                     ? m_model->wiersz(wiersz - 1).id
                                                                 : 0;
        otworz(nastepny);
    }
}

void OknoListySterownikow::Odswiez()
{
    otworz(biezacyKlucz());
}

void OknoListySterownikow::WyczyscFiltr()
{
    for (QLineEdit* e : m_filtry) {
        // Without the blocker every field that held text would run the query on being cleared;
        // this way there is one reload at the end.
        const QSignalBlocker b(e);
        e->clear();
    }
    otworz(biezacyKlucz());
}

void OknoListySterownikow::KliknietoTytul(int kolumna)
{
    QHeaderView* h = m_siatka->horizontalHeader();
    // When m_sort does not accept the column's field, the sort arrow is hidden and the list is not
    // read again.
    if (!m_sort.klik(KolumnyListySterownikow().value(kolumna).pole)) {
        h->setSortIndicatorShown(false);
        return;
    }
    h->setSortIndicatorShown(true);
    h->setSortIndicator(kolumna, m_sort.rosnaco() ? Qt::AscendingOrder : Qt::DescendingOrder);
    otworz(biezacyKlucz());
}

// Handles keys pressed in the grid: Enter edits and Ctrl+E deletes the current controller.
// Returning true consumes the key, so neither the grid nor the dialog acts on it as well.
bool OknoListySterownikow::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == m_siatka && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            EdytujBiezacy();
            return true;
        }
        if (k->key() == Qt::Key_E && (k->modifiers() & Qt::ControlModifier)) {
            UsunBiezacy();
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

void PokazListeSterownikow(OknoListySterownikow& okno, PrzerwaTransmisji& transmisja)
{
    // The guard lives until exec returns, so it covers the whole time the window is open and is
    // released even if an exception leaves the function.
    WstrzymanieTransmisji wstrzymanie(transmisja);
    okno.exec();
}

}  // namespace vyx
