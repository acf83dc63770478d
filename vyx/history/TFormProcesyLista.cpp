/*
 * Runs the process list window: a grid over lista_.IBQueryMain with the current process's
 * identifiers below it. Selecting a grid row moves the query's record, and the row commands then
 * read that record through pole(), so grid and query must stay in step. Pokaz makes sure of an
 * open list before the modal loop, showEvent applies rights and services, and done stores the
 * print toggles and the panel height and closes the query. Chart, filter, samples and printing
 * come in as callbacks that may be unset. Commands that change processes end by rereading the
 * list.
 */
#include "vyx/history/TFormProcesyLista.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ini/IniFile.h"
#include "common/platform/Timing.h"
#include "common/platform/WorkerThread.h"
#include "common/prompt/Prompt.h"
#include "common/report/GridPrintout.h"
#include "common/report/Report.h"
#include "common/ui/ContentColumns.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/RecordGrid.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/WindowPlacement.h"
#include "common/ui/ReportPreview.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/history/ProcessFilterChoices.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/history/ProcessListStore.h"
#include "vyx/core/store/ProcessBlobs.h"
#include "vyx/core/store/ProcessStore.h"
#include "vyx/history/ProcessListCommands.h"
#include "vyx/history/DetailedReport.h"
#include "vyx/history/ProcessListModel.h"
#include "vyx/history/SamplesExport.h"
#include "vyx/history/TFormEditId.h"
#include "vyx/history/TFormListaProcesowUstaw.h"
#include "vyx/history/TFormProbki.h"
#include "vyx/history/TFormUwagi.h"

namespace vyx {

namespace {
// The most lines a name of the list breaks over.
constexpr int kWierszeNazw = 3;
}  // namespace

// Builds the whole window, applies the stored column layout and wires the signals. Buttons that
// depend on a callback test it when clicked, so the owner may set the callbacks after
// construction; showEvent then enables the buttons to match.
TFormProcesyLista::TFormProcesyLista(ProcessList& lista, QWidget* parent)
    : QDialog(parent)
    , lista_(lista)
{
    setObjectName(QStringLiteral("FormProcesyLista"));
    setWindowTitle(tr("Перечень процессов"));
    // No smaller than its layout: the buttons above the list keep their captions whole.
    auto* layout = new QVBoxLayout(this);

    // Two rows of buttons, so that every caption shows whole on the smallest screen: the
    // commands of the current process above, the list's own and its row moves below.
    auto* bar = new QHBoxLayout;
    auto* listBar = new QHBoxLayout;
    // The row that przycisk adds to. The lambda holds cel by reference, so assigning cel below
    // switches the following buttons to listBar and later back to bar. The lambda must not outlive
    // the constructor for the same reason.
    QHBoxLayout* cel = bar;
    const auto przycisk = [this, &cel](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hint);
        cel->addWidget(b);
        return b;
    };
    QToolButton* wykresB = wykresB_ = przycisk("sb_wykres", tr("Диаграмма"), tr("Диаграмма"));
    QToolButton* filtrB = filtrB_ = przycisk("sb_filtr", tr("Фильтр"), tr("Фильтр"));
    probkiB_ = przycisk("sb_pokaz", tr("Список записей"), tr("Список записей"));
    probkiB_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(probkiB_, &QToolButton::clicked, this, [this] {
        if (probki)
            lista_.PokazProbki(probki);
    });
    drukujB_ = przycisk("sb_drukuj", tr("Распечатка записи"), tr("Распечатка записи"));
    connect(drukujB_, &QToolButton::clicked, this, [this] {
        if (drukujProces)
            drukujProces(MaskaDrukowanychId());
    });
    uwagaB_ = przycisk("sb_uwaga", tr("Заметка"), tr("Заметка"));
    uwagaB_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    connect(uwagaB_, &QToolButton::clicked, this, &TFormProcesyLista::sb_uwagaClick);
    cel = listBar;
    QToolButton* eksportB = przycisk("RxSpeedButton2", QStringLiteral("TXT"), tr("Экспортировать в файл"));
    connect(eksportB, &QToolButton::clicked, this, &TFormProcesyLista::RxSpeedButton2Click);
    QToolButton* drukujListeB = przycisk("RxSpeedButton1", tr("печатай краткий..."), tr("печатай краткий..."));
    connect(drukujListeB, &QToolButton::clicked, this, &TFormProcesyLista::DrukujListe);
    raportB_ = przycisk("RxSpeedButton3", QStringLiteral("CSV"), tr("Wystaw szczegółowy raport do CSV"));
    connect(raportB_, &QToolButton::clicked, this, &TFormProcesyLista::RxSpeedButton3Click);
    QToolButton* odswiezB = przycisk("sb_refresh", QStringLiteral("⟳"), QString());
    // DBNavigator1: first, prior, next and last row.
    auto* nawigator = new QWidget(this);
    nawigator->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nawigatorUklad = new QHBoxLayout(nawigator);
    nawigatorUklad->setContentsMargins(0, 0, 0, 0);
    nawigatorUklad->setSpacing(0);
    const auto ruch
        = [this, nawigator, nawigatorUklad](const char* name, const QString& glyph, const QString& hint, Ruch r) {
              auto* b = new QToolButton(nawigator);
              b->setObjectName(QString::fromLatin1(name));
              b->setText(glyph);
              b->setToolTip(hint);
              nawigatorUklad->addWidget(b);
              connect(b, &QToolButton::clicked, this, [this, r] { przejdz(r); });
          };
    ruch("nbFirst", QStringLiteral("|◀"), tr("Первая запись"), Ruch::Pierwszy);
    ruch("nbPrior", QStringLiteral("◀"), tr("Предыдущая запись"), Ruch::Poprzedni);
    ruch("nbNext", QStringLiteral("▶"), tr("Следующая запись"), Ruch::Nastepny);
    ruch("nbLast", QStringLiteral("▶|"), tr("Последняя запись"), Ruch::Ostatni);
    listBar->addWidget(nawigator);
    // Hidden until a user of level 100 presses F10; eventFilter shows it, and hides it again on
    // the next other key.
    usunB_ = przycisk("Bit_Usun", tr("Удалить запись"), QString());
    usunB_->setVisible(false);
    connect(usunB_, &QToolButton::clicked, this, &TFormProcesyLista::Bit_UsunClick);
    // ustawPrawa decides on each showing whether this button appears.
    f0B_ = przycisk("Button1", tr("Przelicz F0/P0"), QString());
    f0B_->setVisible(false);
    connect(f0B_, &QToolButton::clicked, this, &TFormProcesyLista::Button1Click);
    listBar->addStretch(1);
    cel = bar;
    bar->addStretch(1);
    QToolButton* zamknijB = przycisk("SB_Zamknij", tr("Закройте"), QString());
    layout->addLayout(bar);
    layout->addLayout(listBar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    model_ = new ProcessListModel(lista_, this);
    grid_ = ui::recordGrid(model_, QStringLiteral("RxDBGrid1"), splitter);
    grid_->horizontalHeader()->setSectionsMovable(true);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setMinimumSectionSize(0);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // The controllers' and products' names break over lines where the window is too narrow
    // for them beside the value columns, rather than being cut.
    ui::ContentColumns::install(grid_)->wrapTextColumns(kWierszeNazw);
    // The window's properties (the column layout), for the rights level 100.
    ustawKolumnyA_ = new QAction(tr("Установить свойства окна"), this);
    ustawKolumnyA_->setObjectName(QStringLiteral("Ustawwaciwociokna1"));
    auto* menu = new QMenu(this);
    // Gives each popup action the rights level it needs as its "tag" and adds it to akcje_, from
    // which ustawPrawa enables it: 0 is open to everyone, 100 needs that level. An action left out
    // of akcje_ would escape the rights check.
    const auto pozycja = [this, menu](const char* name, const QString& text, int tag) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setProperty("tag", tag);
        menu->addAction(a);
        akcje_ << a;
        return a;
    };
    connect(pozycja("Wykres1", tr("Диаграмма"), 0), &QAction::triggered, this, &TFormProcesyLista::sb_wykresClick);
    // These entries go through the button's click(), which does nothing while the button is
    // disabled, so the menu and the button obey the same condition.
    connect(pozycja("Prbki1", tr("Список записей"), 0), &QAction::triggered, probkiB_, &QToolButton::click);
    connect(pozycja("Drukuj1", tr("Распечатка записи"), 0), &QAction::triggered, drukujB_, &QToolButton::click);
    connect(pozycja("Uwagi1", tr("Заметка"), 0), &QAction::triggered, this, &TFormProcesyLista::sb_uwagaClick);
    menu->addSeparator();
    connect(pozycja("Weryfikacjakompletnociprocesu1", tr("Проверка комплектности процесса"), 0), &QAction::triggered,
            this, &TFormProcesyLista::WeryfikujKompletnoscProcesu);
    connect(pozycja("Weryfikacjakompletnociwszystkichproceswnalicie1",
                    tr("Проверка комплектности всех процессов в списке"), 0),
            &QAction::triggered, this, &TFormProcesyLista::WeryfikujKompletnoscListy);
    weryfikacjaA_ = pozycja("Weryfikacjakocaprocesu1", tr("Проверка завершения процесса"), 0);
    connect(weryfikacjaA_, &QAction::triggered, this, &TFormProcesyLista::WeryfikujKoniecProcesu);
    editIdA_ = pozycja("editIdentyfication", tr("Редактировать процесс ID"), 100);
    connect(editIdA_, &QAction::triggered, this, &TFormProcesyLista::editIdentyfikationClick);
    menu->addSeparator();
    // This action was created without pozycja, so its tag and its place in akcje_ are set by hand.
    ustawKolumnyA_->setProperty("tag", 100);
    menu->addAction(ustawKolumnyA_);
    akcje_ << ustawKolumnyA_;
    // The popup's shortcuts work in the whole window.
    addActions(akcje_);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(grid_->viewport()->mapToGlobal(p)); });
    connect(ustawKolumnyA_, &QAction::triggered, this, &TFormProcesyLista::UstawWlasciwosciOkna);
    // WczytajUkladKolumn at creation.
    try {
        // The defaults are passed in for the stored layout to be read over them. If the read
        // throws, a fresh default set is applied, so the grid has columns even without the stored
        // layout.
        QList<KolumnaListy> kolumny = domyslneKolumnyListy();
        WczytajUkladKolumn(lista_.dm(), kolumny);
        ustawKolumny(kolumny);
    } catch (const std::exception& e) {
        ustawKolumny(domyslneKolumnyListy());
        if (lista_.pokazBlad)
            lista_.pokazBlad(QString::fromUtf8(e.what()));
    }

    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName(QStringLiteral("PanelBottom"));
    auto* terminal = new QWidget;
    auto* siatka = new QGridLayout(terminal);
    siatka->setHorizontalSpacing(1);
    // Read once here for two uses: the print toggles in the loop and the height of the bottom
    // panel further down.
    const ini::IniFile kolumny(plikKolumn());
    for (int i = 0; i < 8; ++i) {
        // The identifier's caption, filled from the settings on every showing.
        auto* tytul = new QLineEdit(terminal);
        tytul->setObjectName(QStringLiteral("Tytul%1").arg(i + 1));
        tytul->setReadOnly(true);
        tytul->setFocusPolicy(Qt::NoFocus);
        tytul->setFrame(false);
        tytul->setFixedSize(106, 21);
        QPalette paleta = tytul->palette();
        paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
        paleta.setColor(QPalette::Text, Qt::gray);
        tytul->setPalette(paleta);
        tytuly_[i] = tytul;
        auto* naglowek = new QHBoxLayout;
        naglowek->setSpacing(1);
        naglowek->addWidget(tytul);
        // Print toggle i: pressed leaves identifier i out of the printouts.
        auto* t = new QToolButton(terminal);
        t->setObjectName(QStringLiteral("PrzyciskDruku%1").arg(i + 1));
        t->setText(QStringLiteral("🖶"));
        t->setToolTip(tr("Включить/Выключить печатание"));
        t->setCheckable(true);
        // Only "TRUE", in any letter case, presses the toggle. A missing key reads as "False", so
        // an identifier is printed until somebody switches it off.
        t->setChecked(kolumny
                          .ReadString(QStringLiteral("FormProcesyLista"), QStringLiteral("ID%1_Print").arg(i + 1),
                                      QStringLiteral("False"))
                          .compare(QLatin1String("TRUE"), Qt::CaseInsensitive)
                      == 0);
        t->setFixedSize(19, 19);
        naglowek->addWidget(t);
        naglowek->addStretch();
        siatka->addLayout(naglowek, 0, i);
        PrzyciskiDruku[i] = t;
        // Grid row 0 holds the caption and the toggle, so part j goes to row j + 1. Object names
        // count from 1: czesci_[0][0] is "id1_1" and czesci_[7][7] is "id8_8".
        for (int j = 0; j < 8; ++j) {
            auto* e = new QLineEdit(terminal);
            e->setObjectName(QStringLiteral("id%1_%2").arg(i + 1).arg(j + 1));
            e->setReadOnly(true);
            siatka->addWidget(e, j + 1, i);
            czesci_[i][j] = e;
        }
    }
    for (int i = 0; i < 8; ++i)
        siatka->setColumnMinimumWidth(i, 127);
    // A scroll box: a narrow window scrolls the eight columns instead of squeezing them.
    auto* przewijanie = new QScrollArea;
    przewijanie->setWidgetResizable(true);
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidget(terminal);
    tabs_->addTab(przewijanie, tr("Идентификация"));
    ids_ = new QTableWidget(0, 2);
    ids_->setObjectName(QStringLiteral("RxDBGrid2"));
    ids_->setHorizontalHeaderLabels({tr("Tип"), tr("Наименование")});
    ids_->setColumnWidth(0, 248);
    ids_->setColumnWidth(1, 520);
    ids_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs_->addTab(ids_, tr("Идентификация"));
    splitter->addWidget(grid_);
    splitter->addWidget(tabs_);
    // The grid takes what the window gains or loses; the bottom panel keeps its height,
    // the one stored in "column.ini" (195 at first, at least 5).
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setCollapsible(1, false);
    splitter->setSizes({400, wysokoscPaneluDolnego(kolumny)});
    splitter_ = splitter;
    layout->addWidget(splitter, 1);

    // The notice over the grid while the detailed report is written.
    panelgen_ = new QLabel(
        tr("Trwa generowanie raportu.\r\nProszę czekać...").replace(QLatin1String("\r\n"), QLatin1String("\n")), this);
    // The notice is in no layout. RaportSzczegolowy places it over the grid each time it is
    // needed.
    panelgen_->setObjectName(QStringLiteral("Panelgen"));
    panelgen_->setAlignment(Qt::AlignCenter);
    panelgen_->setAutoFillBackground(true);
    panelgen_->setFrameShape(QFrame::Panel);
    {
        QFont f = panelgen_->font();
        f.setPixelSize(40);
        panelgen_->setFont(f);
        QPalette pal = panelgen_->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        panelgen_->setPalette(pal);
    }
    panelgen_->setVisible(false);

    // The editor is a window of its own: its controls are not the list's.
    edytorId_ = std::make_unique<TFormEditId>();

    // The clicked section is a logical index, the same numbering as model_->kolumny(), so the
    // right field is found even after columns have been dragged.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { kliknijTytul(model_->kolumny().value(section).pole); });
    // The size check matters while ustawKolumny refills szerokosci_ one column at a time: a
    // section may report a new size before its entry exists.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < szerokosci_.size() && !grid_->isColumnHidden(section))
            szerokosci_[section] = size;
    });
    // A reset drops the view's selection, so the row of the query's current record is selected
    // again. The comparison guards an empty list, where record 0 has no row.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        const int row = lista_.IBQueryMain.recNo();
        if (row < lista_.IBQueryMain.recordCount())
            grid_->selectRow(row);
    });
    // The details read on the list's worker came.
    lista_.szczegolyGotowe = [this] { pokazSzczegoly(); };
    // This is the link from grid to query: code that calls selectRow relies on it to move the
    // current record and load the details. With no valid current row the query's record number is
    // left as it was.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (!i.isValid())
            return;
        lista_.IBQueryMain.setRecNo(i.row());
        zaladujSzczegoly();
    });
    connect(grid_, &QTableView::doubleClicked, this, &TFormProcesyLista::sb_wykresClick);
    connect(wykresB, &QToolButton::clicked, this, &TFormProcesyLista::sb_wykresClick);
    connect(filtrB, &QToolButton::clicked, this, [this] {
        // The filter opens the list it sets; a filter left unchanged keeps the list shown, and
        // a read cancelled or failed leaves the list closed (the filter runs again first next
        // time): never read again here.
        lista_.ListaNieaktualna = filtr && filtr() < 0 && !lista_.IBQueryMain.isOpen();
        zaladujSzczegoly();
    });
    connect(odswiezB, &QToolButton::clicked, this, [this] {
        lista_.odswiez();
        zaladujSzczegoly();
    });
    connect(zamknijB, &QToolButton::clicked, this, &QDialog::accept);
    // The list opens maximised; where nothing maximises it (no window manager) it opens as
    // large as the screen has room for.
    ui::resizeWithinScreen(this, QSize(1600, 1200));
}

TFormProcesyLista::~TFormProcesyLista()
{
    // The callback holds this window's pointer, and details may still arrive through lista_ later.
    // Clearing it keeps such an arrival from calling a destroyed window.
    lista_.szczegolyGotowe = nullptr;
}

// Gives the logical index of a field, compared without regard to case, or -1 when the layout has
// no such column.
int TFormProcesyLista::kolumna(const QString& fieldName) const
{
    const auto& k = model_->kolumny();
    for (int i = 0; i < k.size(); ++i)
        if (k[i].pole.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Applies a layout. First the dragged order is undone: with sections standing 2, 0, 1, column 0
// moves to the front (0, 2, 1), then column 1 to second place (0, 1, 2). After that the position
// in kolumny is again both the logical and the visual index, which the calls by i below depend on.
void TFormProcesyLista::ustawKolumny(const QList<KolumnaListy>& kolumny)
{
    QHeaderView* h = grid_->horizontalHeader();
    // The model's order is the layout's: the dragged order is folded back into it.
    for (int i = 0; i < h->count(); ++i)
        h->moveSection(h->visualIndex(i), i);
    model_->ustawKolumny(kolumny);
    ui::ContentColumns* szerokosci = ui::ContentColumns::install(grid_);
    // Widths chosen under the former layout belong to column positions that may now show other
    // fields, so they are dropped before the new ones are set.
    szerokosci->forgetChosenWidths();
    szerokosci_.clear();
    for (int i = 0; i < kolumny.size(); ++i) {
        szerokosci_ << kolumny[i].szerokosc;
        // A column hides by its flag or by a width of 0 or less, so the -1 that the properties
        // dialog returns for unreadable text hides it as well.
        grid_->setColumnHidden(i, !kolumny[i].widoczna || kolumny[i].szerokosc <= 0);
        // Only a width that was stored is fixed as chosen. The other columns are left to fitNow
        // below.
        if (kolumny[i].szerokoscZapisana && kolumny[i].szerokosc > 0)
            szerokosci->setChosenWidth(i, kolumny[i].szerokosc);
    }
    szerokosci->fitNow();
    ustawZnacznikSortowania();
}

// Returns the layout as the user sees it, walking the header from left to right. With the sections
// dragged to 2, 0, 1 the result holds columns 2, 0, 1, and this order of the list is how a dragged
// arrangement reaches the store.
QList<KolumnaListy> TFormProcesyLista::kolumnyWKolejnosci() const
{
    QList<KolumnaListy> r;
    const QHeaderView* h = grid_->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int i = h->logicalIndex(v);
        KolumnaListy k = model_->kolumny().value(i);
        k.tytul = ProcessListModel::tytul(k);
        // The width comes from szerokosci_, which follows the resizes; the layout's own width
        // serves only where no entry exists.
        k.szerokosc = szerokosci_.value(i, k.szerokosc);
        r << k;
    }
    return r;
}

// After OK the layout is read back from the store over the defaults, by the same path as at
// creation, instead of applying the dialog's rows directly. If that read fails the error is shown
// and the grid keeps its present columns.
void TFormProcesyLista::UstawWlasciwosciOkna()
{
    if (!UstawKolumnyListy(lista_.dm(), kolumnyWKolejnosci(), this))
        return;
    try {
        QList<KolumnaListy> kolumny = domyslneKolumnyListy();
        WczytajUkladKolumn(lista_.dm(), kolumny);
        ustawKolumny(kolumny);
    } catch (const std::exception& e) {
        if (lista_.pokazBlad)
            lista_.pokazBlad(QString::fromUtf8(e.what()));
    }
}

// Shows the window modally, running the filter first when the list is out of date. A negative
// answer from the filter leaves the list marked as out of date, so the window does not open and
// the next call asks again. Without a filter callback the answer counts as 0 and the list is
// simply opened.
void TFormProcesyLista::Pokaz()
{
    if (lista_.ListaNieaktualna) {
        const int wynik = filtr ? filtr() : 0;
        lista_.ListaNieaktualna = wynik < 0;
    }
    // The window opens on an open list: a reading cancelled or failed (said once, by the
    // reading) leaves it closed and the window unopened.
    if (lista_.ListaNieaktualna || !lista_.otworz())
        return;
    // The list opens maximised.
    setWindowState(windowState() | Qt::WindowMaximized);
    // Blocks until done() has run, which closes the query again; the next call therefore has to
    // reopen the list.
    exec();
}

// Brings the window in line with the present callbacks, rights and archive mode on every showing,
// since all of these can change while it is hidden.
void TFormProcesyLista::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The chart and the filter window are set by their owners; without one its button is off.
    wykresB_->setEnabled(bool(wykres));
    filtrB_->setEnabled(bool(filtr));
    probkiB_->setEnabled(bool(probki));
    drukujB_->setEnabled(bool(drukujProces));
    raportB_->setEnabled(oknoProbek != nullptr);
    // The remarks are not edited in an archive.
    uwagaB_->setVisible(!processSettings().TylkoPodglad);
    usunB_->setVisible(false);
    ustawPrawa();
    // Installed on the application so that keys are seen whichever control has the focus. done()
    // removes it; until then every event of the program passes through eventFilter.
    qApp->installEventFilter(this);
    // Pokaz has already made sure of an open list; this covers a window shown in another way. The
    // details loaded below need the query's current record.
    lista_.otworz();
    pokazTytulyIdentyfikatorow();
    zaladujSzczegoly();
}

void TFormProcesyLista::pokazTytulyIdentyfikatorow()
{
    QStringList nazwy;
    try {
        nazwy = ProcessFilterChoices(lista_.dm()).nazwyIdentyfikatorowKev();
    } catch (const std::exception& e) {
        // The captions stay empty; the list itself is still of use.
        if (lista_.pokazBlad)
            lista_.pokazBlad(QString::fromUtf8(e.what()));
    }
    // value(i) gives an empty string beyond the end of the list, so fewer than eight names, or
    // none after a failed read, leave the remaining captions blank and clear the old ones.
    for (int i = 0; i < 8; ++i)
        tytuly_[i]->setText(QStringLiteral("  ") + nazwy.value(i));
}

void TFormProcesyLista::ustawPrawa()
{
    // Without a rights callback the level is 0, so the actions tagged 100 are disabled and the F0
    // button stays hidden.
    const int poziom = poziomUprawnien ? poziomUprawnien() : 0;
    f0B_->setVisible(poziom >= 100 && lista_.jestPaster && bool(przeliczF0Wymuszone));
    // UstawPrawaMenu: an item needs the level of its tag.
    for (QAction* a : std::as_const(akcje_))
        a->setEnabled(poziom >= a->property("tag").toInt());
    // These lines must follow the loop. The four actions carry tag 0, so the loop enables them for
    // any level from 0 up, and the missing callbacks then switch them off.
    weryfikacjaA_->setEnabled(bool(uslugiWeryfikacji.znajdzPliki) && bool(uslugiWeryfikacji.weryfikujPlik));
    akcja(QStringLiteral("Wykres1"))->setEnabled(bool(wykres));
    akcja(QStringLiteral("Prbki1"))->setEnabled(bool(probki));
    akcja(QStringLiteral("Drukuj1"))->setEnabled(bool(drukujProces));
}

// Finds an action by the object name given in the constructor, or returns null. ustawPrawa uses
// the result without a check, so renaming an action there means changing the name here too.
QAction* TFormProcesyLista::akcja(const QString& objectName) const
{
    for (QAction* a : akcje_)
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

bool TFormProcesyLista::eventFilter(QObject* watched, QEvent* e)
{
    // The window previews every key: F10 shows the delete button to an administrator and
    // goes no further; any other key hides it again.
    if (e->type() == QEvent::KeyPress && isVisible()) {
        // The filter sees events of the whole program, also those sent to objects that are not
        // widgets. The cast and the window() comparison let only keys of this window's controls
        // through, so typing in a dialog opened from it changes nothing here.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_F10) {
                if (poziomUprawnien && poziomUprawnien() >= 100)
                    usunB_->setVisible(true);
                // F10 is swallowed at any rights level, also when the delete button does not
                // appear.
                return true;
            }
            usunB_->setVisible(false);
            // The grid's keys: Enter shows the chart, Ctrl+F the filter.
            if (watched == grid_) {
                // Enter on the numeric keypad carries the keypad modifier. Removing it lets that
                // key count as a plain Enter, while Ctrl+Enter still goes on to the grid.
                const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
                if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
                    sb_wykresClick();
                    return true;
                }
                if (k->key() == Qt::Key_F && mods == Qt::ControlModifier) {
                    if (filtrB_->isEnabled())
                        filtrB_->click();
                    // Ctrl+F is consumed even when no filter is set, so the grid never receives
                    // it.
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

// The precondition of the commands on the current process: the query is open and stands on a
// record. It is false for a closed list and for one without rows.
bool TFormProcesyLista::naWierszu() const
{
    return lista_.IBQueryMain.isOpen() && !lista_.IBQueryMain.eof();
}

// Off a record this gives an invalid QVariant, which converts to 0 or an empty string. Commands
// test naWierszu() first so that they do not work on process 0.
QVariant TFormProcesyLista::pole(const QString& name) const
{
    return naWierszu() ? lista_.IBQueryMain.field(name) : QVariant();
}

// Rereads the list and then the details, so that the window shows what was stored. The editing
// commands call it after a failed write too, where the display could otherwise differ from the
// database.
void TFormProcesyLista::odswiezNaProcesie()
{
    lista_.odswiez();
    zaladujSzczegoly();
}

void TFormProcesyLista::sb_uwagaClick()
{
    if (!naWierszu())
        return;
    const int wiersz = lista_.IBQueryMain.recNo();
    ProcesUwag p;
    p.idProces = pole(QStringLiteral("ID_PROCES")).toInt();
    p.start = pole(QStringLiteral("START_DT")).toDateTime();
    p.sterownik = pole(QStringLiteral("CAPTION_LOGGER")).toString();
    p.program = pole(QStringLiteral("PROGRAM_NR")).toString();
    p.produkt = lista_.wyliczony(wiersz).PRODUKT_NAME;
    // The approval value before the edit is kept apart from zatwierdzony, because the save at the
    // end takes both the new and the former value.
    const int poprzedni = pole(QStringLiteral("ZATWIERDZONY")).toInt();
    int id = p.idProces;
    int zatwierdzony = poprzedni;
    QByteArray uwagi;
    try {
        // A failed read ends the command before the editor opens. Going on would offer empty
        // remarks for a process that may have some, and saving them would overwrite the stored
        // text.
        uwagi = ProcessBlobs(lista_.dm()).CzytajUwagi(id);
    } catch (const std::exception& e) {
        ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
        return;
    }
    // A user counts as logged in from level 1 up. At level 0 the editor gets an empty login even
    // if the zalogowany callback would return a name.
    const bool ktos = poziomUprawnien && poziomUprawnien() > 0;
    const QString login = ktos && zalogowany ? zalogowany() : QString();
    if (!EdytujUwagiProcesu(p, id, uwagi, zatwierdzony, login, ktos, this))
        return;
    QString blad;
    if (!ZapiszUwagiProcesu(lista_.dm(), id, uwagi, zatwierdzony, poprzedni, &blad))
        ui::prompt().message(ui::MessageIcon::Error, QString(), blad);
    odswiezNaProcesie();
}

void TFormProcesyLista::editIdentyfikationClick()
{
    if (!naWierszu())
        return;
    const int id = pole(QStringLiteral("ID_PROCES")).toInt();
    TwartZadaneHls r;
    // Fields ID1 to ID12 go into elements 0 to 11, trimmed, as the editor's starting values.
    for (int n = 1; n <= 12; ++n)
        r.identyfikatory[n - 1] = pole(QStringLiteral("ID%1").arg(n)).toString().trimmed();
    int ile = 0;
    if (!edytorId_->EdytujIdentyfikatoryProcesu(id, pole(QStringLiteral("CAPTION_LOGGER")).toString().trimmed(), ile,
                                                r.identyfikatory, pole(QStringLiteral("START_DT")).toDateTime(),
                                                pole(QStringLiteral("DEVICETYPE")).toString().trimmed()))
        return;
    // A count of 0 after OK means nothing to store: the save is skipped without an error, and the
    // list is still reread.
    if (ile > 0 && !ZapiszIdentyfikatoryProcesu(lista_.dm(), id, r, ile))
        ui::prompt().message(ui::MessageIcon::Error, QString(), tr("Идентификаторы не сохранены"));
    odswiezNaProcesie();
}

void TFormProcesyLista::Bit_UsunClick()
{
    if (!naWierszu())
        return;
    // The id is taken once, before the question, so the number the user confirms is the process
    // that is deleted.
    const int id = pole(QStringLiteral("ID_PROCES")).toInt();
    if (!ui::prompt().question(tr("Подтверждение"), tr("Удалить ли выбранный процесс: %1").arg(id)))
        return;
    // A process of many samples takes a while: on the list's worker, the window waiting.
    const DatabaseWorker::Outcome o = lista_.usunProces(id, tr("Удалить запись"));
    // There are three endings: done and failed each get a message, while a cancelled deletion says
    // nothing. The list is reread after all three.
    if (o.done)
        ui::prompt().message(ui::MessageIcon::Information, tr("примечания"), tr("Процесс был удален"));
    else if (!o.cancelled)
        ui::prompt().message(ui::MessageIcon::Error, tr("примечания"), tr("Процесс не удален: %1").arg(o.error));
    odswiezNaProcesie();
}

void TFormProcesyLista::WeryfikujKompletnoscProcesu()
{
    if (!naWierszu())
        return;
    uzupelnijKonce({lista_.IBQueryMain.model().idAt(lista_.IBQueryMain.recNo())},
                   tr("Проверка комплектности процесса"));
}

// Collects the ids by row number from the query's rows, without moving the current record, and
// passes them on in list order.
void TFormProcesyLista::WeryfikujKompletnoscListy()
{
    if (!naWierszu())
        return;
    const ProcessListRows& m = lista_.IBQueryMain.model();
    QVector<int> ids;
    ids.reserve(m.rowCount());
    for (int r = 0; r < m.rowCount(); ++r)
        ids << m.idAt(r);
    uzupelnijKonce(ids, tr("Проверка комплектности всех процессов в списке"));
}

// Serves both completeness checks. bledy takes the messages of the run, and the worker's own error
// is added when the run failed as a whole. A cancellation adds none, so what was gathered before
// it is still shown, joined into one message.
void TFormProcesyLista::uzupelnijKonce(const QVector<int>& ids, const QString& tekst)
{
    QStringList bledy;
    const DatabaseWorker::Outcome o = lista_.uzupelnijKonce(ids, tekst, &bledy);
    if (!o.done && !o.cancelled)
        bledy << o.error;
    if (!bledy.isEmpty())
        ui::prompt().message(ui::MessageIcon::Error, QString(), bledy.join(QLatin1Char('\n')));
    odswiezNaProcesie();
}

void TFormProcesyLista::WeryfikujKoniecProcesu()
{
    if (!naWierszu())
        return;
    // The wait cursor is restored after the catch block, so success and exception both pass the
    // restore, and the result message appears under the normal cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool dobrze = false;
    QStringList bledy;
    try {
        ProcessEndVerification::Proces p;
        p.idLogger = pole(QStringLiteral("ID_LOGGER")).toInt();
        p.nrProcesuSterownika = pole(QStringLiteral("CONTROLLER_PROC_NR")).toInt();
        p.koniec = pole(QStringLiteral("END_DT")).toDateTime();
        // A copy, so that the pump, progress and cancel functions set below last for this run only
        // and uslugiWeryfikacji stays as the owner filled it.
        ProcessEndVerification::Uslugi u = uslugiWeryfikacji;
        // Without a pump from the owner each waiting step handles pending events and then pauses
        // 10 ms, which keeps the window answering without using the processor fully.
        if (!u.pompuj)
            u.pompuj = [] {
                QCoreApplication::processEvents();
                platform::Timing::real().waitMs(10);
            };
        // The zips are extracted on a worker, with the common progress window: the window
        // keeps answering whatever a zip holds.
        ui::TpasekPostepu& pasek = ui::pasekPostepu();
        // Clears a cancel request left from an earlier task; przerwano() would otherwise stop this
        // run at once. The guard below clears it again for the next user of the shared progress
        // window.
        pasek.wyczyscPrzerwanie();
        const auto ukryjPasek = qScopeGuard([&pasek] {
            QCoreApplication::sendPostedEvents();  // the last progress call, before the window goes
            pasek.hide();
            pasek.wyczyscPrzerwanie();
        });
        // Progress may be reported from the worker, and widgets belong to the GUI thread, so the
        // call is posted there. It runs later, so the inner lambda copies the numbers and the name
        // instead of referring to the caller's variables.
        u.postep = [tekst = tr("Распаковка архивов данных")](int numer, int ile, const QString& nazwa) {
            platform::postToGuiThread([=] { ui::PokazPostep(numer, ile, tekst + QStringLiteral(": ") + nazwa); });
        };
        u.przerwano = [&pasek] { return pasek.przerwano(); };
        ProcessEndVerification w(QDir(processSettings().programFolder()).filePath(QStringLiteral("data")), u);
        dobrze = w.Wykonaj(p);
        bledy = w.bledy();
        // The list is reread only when the record had a controller process number above 0.
        if (p.nrProcesuSterownika > 0)
            odswiezNaProcesie();
    } catch (const std::exception& e) {
        bledy << QString::fromUtf8(e.what());
    }
    QGuiApplication::restoreOverrideCursor();
    if (dobrze)
        ui::prompt().message(ui::MessageIcon::Information, QString(), tr("OK"));
    else
        ui::prompt().message(ui::MessageIcon::Warning, QString(),
                             tr("Не всё прочитано:") + QLatin1Char('\n') + bledy.join(QLatin1Char('\n')));
}

void TFormProcesyLista::Button1Click()
{
    if (!naWierszu() || !przeliczF0Wymuszone)
        return;
    QString blad;
    if (przeliczF0Wymuszone(pole(QStringLiteral("ID_PROCES")).toInt(), &blad))
        ui::prompt().message(ui::MessageIcon::Information, QString(), tr("OK"));
    else
        ui::prompt().message(ui::MessageIcon::Error, QString(), blad);
}

// "list" becomes "list.CSV"; "list.txt" is kept as typed. An empty name means the user cancelled.
void TFormProcesyLista::RxSpeedButton2Click()
{
    const QString plik = ui::prompt().saveFileName(QString(), QString(), QStringLiteral("CSV (*.csv)"));
    if (plik.isEmpty())
        return;
    EksportujSiatke(QFileInfo(plik).suffix().isEmpty() ? plik + QStringLiteral(".CSV") : plik);
}

// Writes the list as the grid displays it, using the model's display texts. On return the last row
// is current, whether or not the file was written.
bool TFormProcesyLista::EksportujSiatke(const QString& fileName)
{
    // Every row read first, with its calculated columns (on the list's worker).
    if (!lista_.wczytajWszystko())
        return false;
    // Every column in the grid's order, the hidden ones too.
    const QHeaderView* h = grid_->horizontalHeader();
    QList<int> kolumny;
    QStringList tytuly;
    // kolumny holds logical indices in visual order, for example 2, 0, 1 after a drag. Titles and
    // cells are both taken through it, so each value stays under its own title.
    for (int v = 0; v < h->count(); ++v) {
        kolumny << h->logicalIndex(v);
        tytuly << model_->headerData(kolumny.last(), Qt::Horizontal, Qt::DisplayRole).toString();
    }
    QList<QStringList> wiersze;
    for (int r = 0; r < model_->rowCount(); ++r) {
        QStringList w;
        for (int c : std::as_const(kolumny))
            w << model_->index(r, c).data().toString();
        wiersze << w;
    }
    QString blad;
    // The vyx:: prefix reaches the free function that writes the file; the plain name would mean
    // this member.
    const bool dobrze = vyx::EksportujSiatke(fileName, tytuly, wiersze, &blad);
    if (model_->rowCount() > 0) {
        // selectRow gives no row change when the last row is already current, so the query is
        // moved and the details are loaded explicitly as well.
        lista_.IBQueryMain.last();
        grid_->selectRow(model_->rowCount() - 1);
        zaladujSzczegoly();
    }
    if (!dobrze)
        ui::prompt().message(ui::MessageIcon::Error, QString(), blad);
    return dobrze;
}

void TFormProcesyLista::RxSpeedButton3Click()
{
    const QString plik = ui::prompt().saveFileName(QString(), QString(), QStringLiteral("CSV (*.csv)"));
    if (plik.isEmpty())
        return;
    RaportSzczegolowy(QFileInfo(plik).suffix().isEmpty() ? plik + QStringLiteral(".CSV") : plik);
}

// Writes each process of the list together with its samples. It needs the samples window for the
// column set and a current process to derive that set from. False without a message means a
// missing precondition or a cancelled read; other failures are shown once at the end.
bool TFormProcesyLista::RaportSzczegolowy(const QString& fileName)
{
    if (!oknoProbek || !naWierszu())
        return false;
    // Every row read first, with its calculated columns (on the list's worker).
    if (!lista_.wczytajWszystko())
        return false;
    // The notice leaves 40 pixels free on each side: a grid of 800 by 400 gets one of 720 by 320.
    // It is raised because it shares the window with the splitter and would lie beneath it.
    panelgen_->setGeometry(grid_->geometry().adjusted(40, 40, -40, -40));
    panelgen_->raise();
    panelgen_->setVisible(true);
    // Hides the notice on every way out, including the early returns on cancellation and an
    // exception.
    const auto ukryj = qScopeGuard([this] { panelgen_->setVisible(false); });
    QString blad;
    bool dobrze = false;
    // The samples window is refreshed first because its kolumny() is handed to the report below,
    // and without the refresh it would still describe the process shown last.
    try {
        // The samples window's column set of the current process.
        if (!oknoProbek->sb_detalRefreshClick())
            return false;
        // The process columns that show and are wider than 0, in the grid's order.
        const QHeaderView* h = grid_->horizontalHeader();
        QList<int> kolumny;
        QStringList tytuly;
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (grid_->isColumnHidden(c) || grid_->columnWidth(c) <= 0)
                continue;
            kolumny << c;
            tytuly << model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        // The report gets a single set of sample columns, that of the current process, for all its
        // processes.
        DaneRaportuSzczegolowego raport{fileName, tytuly, {}, {}, oknoProbek->kolumny()};
        const ProcessListQuery& q = lista_.IBQueryMain;
        for (int r = 0; r < model_->rowCount(); ++r) {
            ProcesEksportu p;
            // Values are read by row number through the model, so the current record does not move
            // while the report is put together.
            p.proces.typ = q.model().value(r, QStringLiteral("DEVICETYPE")).toString();
            p.proces.idLogger = q.model().value(r, QStringLiteral("ID_LOGGER")).toInt();
            p.proces.idProces = q.model().value(r, QStringLiteral("ID_PROCES")).toInt();
            p.proces.programNr = q.model().value(r, QStringLiteral("PROGRAM_NR")).toInt();
            for (int c : std::as_const(kolumny))
                p.teksty << model_->index(r, c).data().toString();
            // One list of twelve identifiers is added for each process, in step with
            // raport.procesy, so the same index in both means the same process.
            QStringList ids;
            for (int n = 1; n <= 12; ++n)
                ids << q.model().value(r, QStringLiteral("ID%1").arg(n)).toString();
            raport.identyfikatory << ids;
            raport.procesy << p;
        }
        // The samples of every process, read and written out on a worker while the window
        // waits.
        const DatabaseWorker::Outcome o = ZapiszRaportSzczegolowy(*lista_.nowyWatek(), raport);
        // Leaves without a message, since the user asked for it. A failed write goes on to the
        // common message below.
        if (o.cancelled)
            return false;
        dobrze = o.done;
        blad = o.error;
    } catch (const std::exception& e) {
        blad = QString::fromUtf8(e.what());
    }
    if (!dobrze)
        ui::prompt().message(ui::MessageIcon::Error, QString(), blad);
    return dobrze;
}

// Bit i stands for identifier i + 1, set when it is to be printed. With no toggle pressed the mask
// is 255; pressing only the second one takes away 2 and gives 253; with all eight pressed it is 0.
int TFormProcesyLista::MaskaDrukowanychId() const
{
    int maska = 0;
    for (int i = 0; i < 8; ++i)
        if (!PrzyciskiDruku[i]->isChecked())
            maska += 1 << i;
    return maska;
}

QString TFormProcesyLista::plikKolumn() const
{
    return QDir(processSettings().programFolder()).filePath(QStringLiteral("column.ini"));
}

void TFormProcesyLista::ZapiszPrzelacznikiDruku() const
{
    // In an archive the settings file is left untouched, so toggles changed there last only while
    // the window exists.
    if (processSettings().TylkoPodglad)
        return;
    ini::IniFile kolumny(plikKolumn());
    for (int i = 0; i < 8; ++i)
        kolumny.WriteString(QStringLiteral("FormProcesyLista"), QStringLiteral("ID%1_Print").arg(i + 1),
                            PrzyciskiDruku[i]->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("False"));
}

namespace {
const char kSekcjaOkna[] = "FormProcesyLista";
const char kWysokoscPanelu[] = "PanelBottom.Height";
constexpr int kDomyslnaWysokoscPanelu = 195;
}  // namespace

// A missing or unreadable entry gives 195. "0" and "-20" give 5, which keeps a strip of the panel
// visible, and " 240 " is trimmed to 240.
int TFormProcesyLista::wysokoscPaneluDolnego(const ini::IniFile& kolumny)
{
    bool liczba = false;
    const int h = kolumny.ReadString(QLatin1String(kSekcjaOkna), QLatin1String(kWysokoscPanelu), QString())
                      .trimmed()
                      .toInt(&liczba);
    if (!liczba)
        return kDomyslnaWysokoscPanelu;
    return h <= 0 ? 5 : h;
}

int TFormProcesyLista::wysokoscPaneluDolnego() const
{
    return tabs_->height();
}

void TFormProcesyLista::ZapiszWysokoscPaneluDolnego() const
{
    // In an archive the window's storage is off.
    if (processSettings().TylkoPodglad)
        return;
    ini::IniFile kolumny(plikKolumn());
    // Entry 1 of the splitter's sizes is the bottom panel, added second in the constructor. The
    // tab widget's own height stands in if that entry is missing.
    kolumny.WriteString(QLatin1String(kSekcjaOkna), QLatin1String(kWysokoscPanelu),
                        QString::number(splitter_->sizes().value(1, tabs_->height())));
}

// Changes only the grid's selection; the currentRowChanged handler then moves the query and loads
// the details. Steps stop at the ends: of 10 rows, "next" on row 9 stays on 9. With no current row
// the count starts from 0, so "next" goes to row 1.
void TFormProcesyLista::przejdz(Ruch r)
{
    const int wiersze = model_->rowCount();
    if (wiersze == 0)
        return;
    const int biezacy = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
    int cel = biezacy;
    switch (r) {
    case Ruch::Pierwszy:
        cel = 0;
        break;
    case Ruch::Poprzedni:
        cel = qMax(0, biezacy - 1);
        break;
    case Ruch::Nastepny:
        cel = qMin(wiersze - 1, biezacy + 1);
        break;
    case Ruch::Ostatni:
        cel = wiersze - 1;
        break;
    }
    grid_->selectRow(cel);
}

// Prints the list through the report preview. Unlike the CSV export it leaves hidden columns out,
// and it does not move the current row.
bool TFormProcesyLista::DrukujListe()
{
    if (!lista_.wczytajWszystko())
        return false;
    report::SiatkaDoDruku s;
    s.tytul = windowTitle();
    const QHeaderView* h = grid_->horizontalHeader();
    QList<int> kolumny;
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (grid_->isColumnHidden(c))
            continue;
        // The index, the title and the width are appended together, so one position means the same
        // column in all three lists; the cells below follow kolumny.
        kolumny << c;
        s.kolumny << model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        s.szerokosci << grid_->columnWidth(c);
    }
    for (int r = 0; r < model_->rowCount(); ++r) {
        QStringList w;
        for (int c : std::as_const(kolumny))
            w << model_->index(r, c).data().toString();
        s.wiersze << w;
    }
    bool ok = false;
    try {
        report::Raport raport;
        raport.tytul = s.tytul;
        raport.marginesyMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
        // The layout depends on the page width, which is known only when the preview calls this.
        // The lambda keeps its own copy of the table and replaces the report with one built for
        // the given width.
        raport.przygotuj = [s](report::Raport& r, double szerokosc) { r = report::raportSiatki(s, szerokosc); };
        ok = ui::podgladRaportu(raport, this);
    } catch (const std::exception&) {
        ok = false;
    }
    // A false answer from the preview and an exception end in the same message that no printer is
    // available.
    if (!ok)
        ui::PokazBrakDrukarki();
    return ok;
}

// Both accept and reject end here, so each way of closing the dialog stores the settings. The
// toggles and the splitter size are read while the window is still laid out, and the query is
// closed before the modal loop in Pokaz returns.
void TFormProcesyLista::done(int r)
{
    qApp->removeEventFilter(this);
    ZapiszPrzelacznikiDruku();
    ZapiszWysokoscPaneluDolnego();
    lista_.IBQueryMain.close();
    QDialog::done(r);
}

void TFormProcesyLista::kliknijTytul(const QString& fieldName)
{
    // A refusal from the list means that nothing was sorted, so the arrow and the details stay as
    // they are.
    if (!lista_.sortujPoTytule(fieldName))
        return;
    ustawZnacznikSortowania();
    zaladujSzczegoly();
}

void TFormProcesyLista::ustawZnacznikSortowania()
{
    // The arrow follows the list's sort field into whatever column now shows it. When the layout
    // lacks that field the index is -1 and the arrow is switched off, instead of staying on an
    // unrelated column.
    const int c = kolumna(lista_.PoleSortowania);
    QHeaderView* h = grid_->horizontalHeader();
    h->setSortIndicatorShown(c >= 0);
    if (c >= 0)
        h->setSortIndicator(c, lista_.SortRosnaco ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Tells the list that the current record changed and shows at once what it holds. Details read on
// the worker come later and reach pokazSzczegoly again through szczegolyGotowe.
void TFormProcesyLista::zaladujSzczegoly()
{
    lista_.DataSource1DataChange(isVisible());
    pokazSzczegoly();
}

void TFormProcesyLista::pokazSzczegoly()
{
    // Just one of the two tabs is visible at a time: the eight by eight parts for a terminal,
    // otherwise the table of kinds and names. Both are filled on each call, so neither keeps the
    // values of the previous process.
    const bool terminal = lista_.terminal();
    tabs_->setTabVisible(0, terminal);
    tabs_->setTabVisible(1, !terminal);
    tabs_->setCurrentIndex(terminal ? 0 : 1);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            czesci_[i][j]->setText(lista_.czesc(i + 1, j + 1));
    const auto& wiersze = lista_.RxMemoryData1();
    // Setting the row count first drops surplus rows of the previous process. The table owns its
    // items and deletes an old one when setItem replaces it.
    ids_->setRowCount(int(wiersze.size()));
    for (int r = 0; r < wiersze.size(); ++r) {
        ids_->setItem(r, 0, new QTableWidgetItem(wiersze[r].rodzaj));
        ids_->setItem(r, 1, new QTableWidgetItem(wiersze[r].nazwa));
    }
}

void TFormProcesyLista::sb_wykresClick()
{
    // Called from the button, the menu, a double click and Enter. The last two do not pass through
    // the disabled button, so the callback is tested here as well.
    if (lista_.moznaPokazacWykres() && wykres)
        wykres();
}

}  // namespace vyx
