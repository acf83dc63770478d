/*
 * Shows the controllers in a modal list and starts adding, editing, deleting and printing them.
 * Each reload takes one path: otworz sets the order and the row to keep, the filter panel rewrites
 * and reopens the data module's list query, and its signal brings control to wczytajWiersze, which
 * refills the model and selects the row. That query is shared with the rest of the program, so the
 * window puts its unfiltered statement back when it closes. Edits go through
 * ControllerListOperations, which calls back to edytuj for the form itself.
 */
#include "vyx/config/controllers/list/ControllerListWindow.h"

#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"

#include <QCoreApplication>
#include <QDate>

#include "common/ui/ReportPreview.h"
#include "vyx/config/listprintouts/ListPrintouts.h"
#include "vyx/core/VersionText.h"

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
#include "vyx/config/controllers/list/BusPause.h"
#include "vyx/config/controllers/list/ControllerListModel.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/GridFilter.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/ftp/FtpConnections.h"
#include "vyx/widgets/TGridFilter.h"

namespace vyx {

namespace {
QToolButton* przycisk(QWidget* rodzic, QStyle::StandardPixmap obraz, const QString& podpowiedz)
{
    // The parent given here owns the button, so callers keep the pointer without deleting it.
    auto* b = new QToolButton(rodzic);
    b->setIcon(rodzic->style()->standardIcon(obraz));
    b->setToolTip(podpowiedz);
    b->setAutoRaise(true);
    return b;
}
}  // namespace

ControllerListWindow::ControllerListWindow(Tdm1& dm, Tdm1Sterowniki& sterowniki, KontekstListySterownikow kontekst,
                                           QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , st_(sterowniki)
    , kontekst_(std::move(kontekst))
    , model_(new ControllerListModel(this))
    , siatka_(new QTableView(this))
    , filtr_(new TGridFilter(this))
    , nowy_(nullptr)
{
    setWindowTitle(tr("Установка пульта"));
    auto* l = new QVBoxLayout(this);
    auto* pasek = new QHBoxLayout;
    nowy_ = przycisk(this, QStyle::SP_FileIcon, tr("Добавить"));
    nowy_->setObjectName(QStringLiteral("sb_nowy"));
    auto* edycja = przycisk(this, QStyle::SP_FileDialogDetailedView, tr("Издание"));
    edycja->setObjectName(QStringLiteral("sb_edycja"));
    auto* drukuj = przycisk(this, QStyle::SP_DialogSaveButton, tr("Распечатка"));
    drukuj->setObjectName(QStringLiteral("sb_drukuj"));
    connect(drukuj, &QToolButton::clicked, this, &ControllerListWindow::DrukujListeSterownikow);
    auto* odswiez = przycisk(this, QStyle::SP_BrowserReload, QString());
    auto* czysc = przycisk(this, QStyle::SP_DialogResetButton, tr("Очистить"));
    for (QToolButton* b : {nowy_, edycja, drukuj, odswiez, czysc})
        pasek->addWidget(b);
    pasek->addStretch();
    auto* zamknij = new QPushButton(tr("Закройте"), this);
    zamknij->setToolTip(tr("Zamknij okno"));
    pasek->addWidget(zamknij);
    l->addLayout(pasek);

    siatka_->setModel(model_);
    siatka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka_->setSelectionMode(QAbstractItemView::SingleSelection);
    siatka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka_->verticalHeader()->setVisible(false);
    siatka_->horizontalHeader()->setSectionsClickable(true);
    siatka_->horizontalHeader()->setStretchLastSection(true);
    siatka_->setColumnWidth(0, 220);
    siatka_->setColumnWidth(1, 150);
    // Lets eventFilter see the grid's keys before the table view handles them.
    siatka_->installEventFilter(this);
    l->addWidget(siatka_, 1);

    // The filter panel rewrites the list query; the rows are read again after it.
    filtr_->setDatabaseKind(TDataBaseKind::dbkIbQuery);
    // The panel works on the data module's own query and not on a copy, which is why przywrocListe
    // has to undo its changes.
    filtr_->setQuery(&dm_.IBQuerySterownikiAll);
    filtr_->setGrid(siatka_, KolumnySiatkiListySterownikow());
    connect(filtr_, &TGridFilter::filtered, this, &ControllerListWindow::wczytajWiersze);
    // A failed reopening comes here instead of to wczytajWiersze, so the model keeps the rows it
    // had.
    connect(filtr_, &TGridFilter::filterFailed, this, [this](const QString& tekst) {
        ui::PokazOstrzezenie(tr("Предупреждение"),
                             tr("Не удалось открыть список контроллеров.") + QLatin1Char('\n') + tekst);
    });

    // Insert anywhere in the window adds a controller (subject to the same rights).
    auto* wstaw = new QShortcut(QKeySequence(Qt::Key_Insert), this);
    wstaw->setContext(Qt::WindowShortcut);
    connect(wstaw, &QShortcut::activated, this, &ControllerListWindow::NowySterownik);
    connect(nowy_, &QToolButton::clicked, this, &ControllerListWindow::NowySterownik);
    connect(edycja, &QToolButton::clicked, this, &ControllerListWindow::EdytujBiezacy);
    connect(odswiez, &QToolButton::clicked, this, &ControllerListWindow::Odswiez);
    connect(czysc, &QToolButton::clicked, this, &ControllerListWindow::WyczyscFiltr);
    // reject() leads to done(), which restores the shared query.
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(siatka_, &QTableView::doubleClicked, this, [this] { EdytujBiezacy(); });
    connect(siatka_->horizontalHeader(), &QHeaderView::sectionClicked, this, &ControllerListWindow::KliknietoTytul);
    resize(820, 420);
}

ControllerListWindow::~ControllerListWindow()
{
    // Hiding the children while the dialog goes away moves the header: no layout then.
    siatka_->horizontalHeader()->disconnect(this);
    siatka_->removeEventFilter(this);
    filtr_->setGrid(nullptr, {});
    // A dialog still visible here has not passed through done(), so the query is restored now.
    if (isVisible())
        przywrocListe();
}

QLineEdit* ControllerListWindow::filtr(int kolumna) const
{
    return filtr_->pole(kolumna);
}

bool ControllerListWindow::DrukujListeSterownikow()
{
    bool ok = false;
    try {
        const QString stopka = stopkaListy(QCoreApplication::applicationName(), TekstWersji(), QDate::currentDate());
        // The rows the list shows, after its filter panel.
        QSet<qint32> pokazane;
        // The query can hold rows that the in-memory filter on calculated columns rejected, so the
        // printout is limited to the ids in the model.
        for (int r = 0; r < model_->rowCount(); ++r)
            pokazane.insert(model_->wiersz(r).id);
        ok = ui::podgladRaportu(raportListySterownikow(sterownikiDoDruku(dm_.IBQuerySterownikiAll, pokazane), stopka),
                                this);
    } catch (const std::exception&) {
        ok = false;
    }
    // An exception and a false result from the preview end in the same message.
    if (!ok)
        ui::PokazBrakDrukarki();
    return ok;
}

void ControllerListWindow::otworz(qint32 zachowaj)
{
    // The list's order replaces the base statement's; the filter reopens the query.
    filtr_->setPorzadek(sort_.pole().isEmpty() ? QString() : db::KlauzulaPorzadku(sort_.pole(), !sort_.rosnaco()));
    // Set before filtruj, whose signal leads to wczytajWiersze, where the key is used up.
    zachowaj_ = zachowaj;
    filtr_->filtruj();
}

void ControllerListWindow::wczytajWiersze()
{
    // 0 means that no row was asked for, as when the user changes a filter field, and the current
    // row is kept. The key is read before the model is refilled, because the reset clears the
    // current index.
    const qint32 zachowaj = zachowaj_ ? zachowaj_ : biezacyKlucz();
    zachowaj_ = 0;
    model_->wczytaj(dm_.IBQuerySterownikiAll, filtr_->memoryFilter());
    przejdzDo(zachowaj);
}

void ControllerListWindow::przejdzDo(qint32 id)
{
    // A row that was deleted or filtered out gives way to the first one. An empty list selects
    // nothing.
    int r = model_->wierszKlucza(id);
    if (r < 0 && model_->rowCount() > 0)
        r = 0;
    if (r >= 0)
        siatka_->selectRow(r);
}

qint32 ControllerListWindow::biezacyKlucz() const
{
    // Without a valid current row the first row stands in, so 0 comes back only for an empty list.
    // Callers that act on a controller check for that first.
    const QModelIndex i = siatka_->currentIndex();
    if (!i.isValid() || i.row() >= model_->rowCount())
        return model_->rowCount() > 0 ? model_->wiersz(0).id : 0;
    return model_->wiersz(i.row()).id;
}

// Runs at each showing: the rights are asked for again and the list is reopened, since closing put
// the unfiltered statement back. The filter fields are laid out last, after the base class has
// handled the event.
void ControllerListWindow::showEvent(QShowEvent* e)
{
    sort_.pokazanie();
    nowy_->setVisible(MozeDodacSterownik(kontekst_.poziomUprawnien()));
    otworz(biezacyKlucz());
    QDialog::showEvent(e);
    filtr_->UlozPolaFiltra();
    filtr_->ZablokujPolaDat();
}

void ControllerListWindow::przywrocListe()
{
    // Without a base statement there is nothing to put back.
    if (filtr_->bazoweSql().isEmpty())
        return;
    db::Query& q = dm_.IBQuerySterownikiAll;
    // Errors stop here because this also runs from the destructor, where an exception would end
    // the program. The query is then left closed.
    try {
        q.close();
        q.setSql(filtr_->niefiltrowaneSql());
        q.open();
    } catch (const std::exception&) {
        q.close();
    }
}

// Accepting, rejecting and closing the dialog by its frame all pass through here, so this is the
// one place that restores the query on a normal close.
void ControllerListWindow::done(int result)
{
    przywrocListe();
    QDialog::done(result);
}

// Opens the form for a new or existing record and returns whether it was accepted. An editor
// supplied in the context replaces the whole window, and none of the defaults below apply then.
bool ControllerListWindow::edytuj(bool nowy, TSterownikUstawienia& r, const ZapisWiersza& zapisz)
{
    if (kontekst_.edytor)
        return kontekst_.edytor(nowy, r, zapisz);
    // A copy for this call: the defaults fill only what the caller left empty, and the wrapped
    // hook below does not gain another layer with each edit.
    KontekstOknaSterownika k = kontekst_.oknoSterownika;
    k.zapiszWiersz = zapisz;
    if (!k.textCheck)
        k.textCheck = [this](const StanFormularzaSterownika& f) { return controllerTextRefusal(dm_, f); };
    if (!k.aktywneSterowniki)
        k.aktywneSterowniki = [this] { return AdresyAktywnychSterownikow(dm_); };
    if (!k.sterowniki)
        k.sterowniki = &st_;
    if (!k.utworzMagazyn)
        k.utworzMagazyn = [this] { return dm_.UtworzMagazyn(db::AttachmentRole::Window); };
    if (!k.dm)
        k.dm = &dm_;
    // The database pages (alarms, operators, identifiers) on the list's module, then what
    // the caller registers.
    k.zarejestrujAkcje = [this, dalej = k.zarejestrujAkcje](ControllerSettingsWindow& okno) {
        // dalej captured the caller's hook before the assignment replaced it, so calling it runs
        // that hook and not this lambda again.
        ZainstalujStronyBazySterownika(okno, dm_);
        if (dalej)
            dalej(okno);
    };
    // One entry can be just the "not connected" line, so up to one counts as not loaded yet. A
    // failed read gives up the edit before the form opens.
    if (k.idFtp.size() <= 1) {
        // Without the FTP connections a stored FTP_ID could not be kept.
        try {
            ListaFtp(dm_, k.nazwyFtp, k.idFtp);
        } catch (const std::exception& e) {
            ui::PokazOstrzezenie(tr("Предупреждение"),
                                 db::failureText(tr("Не удалось прочитать список соединений FTP."), e));
            return false;
        }
    }
    return EdytujUstawieniaSterownika(nowy, r, k, this);
}

// The operation creates the record and calls the lambda for the form. A positive id selects the
// new controller; otherwise the list is still reopened, on the row that was current.
void ControllerListWindow::NowySterownik()
{
    // The command is refused as the button is hidden: by the Insert key too.
    if (!MozeDodacSterownik(kontekst_.poziomUprawnien()))
        return;
    ControllerListOperations op(st_);
    const qint32 id = op.Nowy(
        [this](bool nowy, TSterownikUstawienia& r, const ZapisWiersza& zapisz) { return edytuj(nowy, r, zapisz); });
    otworz(id > 0 ? id : biezacyKlucz());
}

void ControllerListWindow::EdytujBiezacy()
{
    if (model_->rowCount() == 0)
        return;
    // Taken before the form opens, so the same controller is selected again after the reload. The
    // list is read again only when the operation reports a change.
    const qint32 id = biezacyKlucz();
    ControllerListOperations op(st_);
    if (op.Edytuj(id, [this](bool nowy, TSterownikUstawienia& r, const ZapisWiersza& zapisz) {
            return edytuj(nowy, r, zapisz);
        }))
        otworz(id);
}

void ControllerListWindow::UsunBiezacy()
{
    if (model_->rowCount() == 0)
        return;
    // The row number is needed as well as the id, to find a neighbour after the deletion. No valid
    // index means the first row, as in biezacyKlucz.
    const QModelIndex i = siatka_->currentIndex();
    const int wiersz = i.isValid() ? i.row() : 0;
    const qint32 id = model_->wiersz(wiersz).id;
    ControllerListOperations op(st_);
    if (op.Usun(id, model_->wiersz(wiersz).wartosci.value(0))) {
        // The model still holds the deleted row here, so its neighbours can be read. With ids 10,
        // 20, 30, deleting 20 selects 30 and deleting 30 selects 20. A single row gives 0, and the
        // reload then finds no such key and takes the first row, if there is one.
        const qint32 nastepny = wiersz + 1 < model_->rowCount() ? model_->wiersz(wiersz + 1).id
            : wiersz > 0                                        ? model_->wiersz(wiersz - 1).id
                                                                : 0;
        otworz(nastepny);
    }
}

void ControllerListWindow::Odswiez()
{
    otworz(biezacyKlucz());
}

void ControllerListWindow::WyczyscFiltr()
{
    // Clearing the panel can reload the list through its signal, so the row to keep is noted
    // first. It is reset afterwards, so that a key left unused cannot move the selection at a
    // later reload.
    zachowaj_ = biezacyKlucz();
    filtr_->WyczyscFiltr();
    zachowaj_ = 0;
}

void ControllerListWindow::KliknietoTytul(int kolumna)
{
    QHeaderView* h = siatka_->horizontalHeader();
    // When the click gives no order to apply, the arrow is hidden and the list is not read again.
    if (!sort_.klik(KolumnyListySterownikow().value(kolumna).pole)) {
        h->setSortIndicatorShown(false);
        return;
    }
    h->setSortIndicatorShown(true);
    h->setSortIndicator(kolumna, sort_.rosnaco() ? Qt::AscendingOrder : Qt::DescendingOrder);
    otworz(biezacyKlucz());
}

bool ControllerListWindow::eventFilter(QObject* obj, QEvent* e)
{
    // Only keys that reach the grid are handled, so Enter in a filter field does not open the
    // editor.
    if (obj == siatka_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            EdytujBiezacy();
            // Consumed, so Enter does not go on to the dialog, where it would press the default
            // button.
            return true;
        }
        // Ctrl+E deletes the current controller; plain E is left to the table's own handling.
        if (k->key() == Qt::Key_E && (k->modifiers() & Qt::ControlModifier)) {
            UsunBiezacy();
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

void PokazListeSterownikow(ControllerListWindow& okno, BusPause& transmisja)
{
    // Must be a named object: it holds the traffic stopped until exec() returns, and its
    // destructor resumes it even if an exception leaves the function. By then done() has already
    // restored the list query.
    WstrzymanieTransmisji wstrzymanie(transmisja);
    okno.exec();
}

}  // namespace vyx
