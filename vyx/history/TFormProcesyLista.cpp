#include "vyx/history/TFormProcesyLista.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ini/IniFile.h"
#include "common/report/GridPrintout.h"
#include "common/report/Report.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/ReportPreview.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/history/ProcessList.h"
#include "vyx/history/ProcessListModel.h"
#include "vyx/history/TFormListaProcesowUstaw.h"

namespace vyx {

TFormProcesyLista::TFormProcesyLista(ProcesyLista& lista, QWidget* parent)
    : QDialog(parent)
    , lista_(lista)
{
    setObjectName(QStringLiteral("FormProcesyLista"));
    setWindowTitle(tr("Перечень процессов"));
    setMinimumSize(600, 300);
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    const auto przycisk = [this, bar](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hint);
        bar->addWidget(b);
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
    QToolButton* drukujListeB = przycisk("RxSpeedButton1", tr("печатай краткий..."), tr("печатай краткий..."));
    connect(drukujListeB, &QToolButton::clicked, this, &TFormProcesyLista::DrukujListe);
    QToolButton* odswiezB = przycisk("sb_refresh", QStringLiteral("⟳"), QString());
    bar->addStretch(1);
    QToolButton* zamknijB = przycisk("SB_Zamknij", tr("Закройте"), QString());
    layout->addLayout(bar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    model_ = new ProcessListModel(lista_, this);
    grid_ = new QTableView(splitter);
    grid_->setObjectName(QStringLiteral("RxDBGrid1"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setSectionsMovable(true);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setMinimumSectionSize(0);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // The window's properties (the column layout), for the rights level 100.
    ustawKolumnyA_ = new QAction(tr("Установить свойства окна"), this);
    ustawKolumnyA_->setObjectName(QStringLiteral("Ustawwaciwociokna1"));
    auto* menu = new QMenu(this);
    menu->addAction(ustawKolumnyA_);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(grid_->viewport()->mapToGlobal(p)); });
    connect(ustawKolumnyA_, &QAction::triggered, this, &TFormProcesyLista::UstawWlasciwosciOkna);
    // WczytajUkladKolumn at creation.
    try {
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
    const ini::IniFile kolumny(plikKolumn());
    for (int i = 0; i < 8; ++i) {
        // Print toggle i: pressed leaves identifier i out of the printouts.
        auto* t = new QToolButton(terminal);
        t->setObjectName(QStringLiteral("PrzyciskDruku%1").arg(i + 1));
        t->setText(QStringLiteral("🖶"));
        t->setToolTip(tr("Включить/Выключить печатание"));
        t->setCheckable(true);
        t->setChecked(kolumny.ReadString(QStringLiteral("FormProcesyLista"), QStringLiteral("ID%1_Print").arg(i + 1),
                                         QStringLiteral("False"))
                          .compare(QLatin1String("TRUE"), Qt::CaseInsensitive)
                      == 0);
        siatka->addWidget(t, 0, i, Qt::AlignRight);
        PrzyciskiDruku[i] = t;
        for (int j = 0; j < 8; ++j) {
            auto* e = new QLineEdit(terminal);
            e->setObjectName(QStringLiteral("id%1_%2").arg(i + 1).arg(j + 1));
            e->setReadOnly(true);
            siatka->addWidget(e, j + 1, i);
            czesci_[i][j] = e;
        }
    }
    tabs_->addTab(terminal, tr("Идентификация"));
    ids_ = new QTableWidget(0, 2);
    ids_->setObjectName(QStringLiteral("RxDBGrid2"));
    ids_->setHorizontalHeaderLabels({tr("Tип"), tr("Наименование")});
    ids_->setColumnWidth(0, 248);
    ids_->setColumnWidth(1, 520);
    ids_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs_->addTab(ids_, tr("Идентификация"));
    splitter->addWidget(grid_);
    splitter->addWidget(tabs_);
    splitter->setSizes({400, 195});
    layout->addWidget(splitter, 1);

    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { kliknijTytul(model_->kolumny().value(section).pole); });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < szerokosci_.size() && !grid_->isColumnHidden(section))
            szerokosci_[section] = size;
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        const int row = lista_.IBQueryMain.recNo();
        if (row < lista_.IBQueryMain.recordCount())
            grid_->selectRow(row);
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (!i.isValid())
            return;
        lista_.IBQueryMain.setRecNo(i.row());
        zaladujSzczegoly();
    });
    connect(grid_, &QTableView::doubleClicked, this, &TFormProcesyLista::sb_wykresClick);
    connect(wykresB, &QToolButton::clicked, this, &TFormProcesyLista::sb_wykresClick);
    connect(filtrB, &QToolButton::clicked, this, [this] {
        if (filtr)
            filtr();
        lista_.ListaNieaktualna = false;
        lista_.otworz();
        zaladujSzczegoly();
    });
    connect(odswiezB, &QToolButton::clicked, this, [this] {
        lista_.odswiez();
        zaladujSzczegoly();
    });
    connect(zamknijB, &QToolButton::clicked, this, &QDialog::accept);
}

int TFormProcesyLista::kolumna(const QString& fieldName) const
{
    const auto& k = model_->kolumny();
    for (int i = 0; i < k.size(); ++i)
        if (k[i].pole.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TFormProcesyLista::ustawKolumny(const QList<KolumnaListy>& kolumny)
{
    QHeaderView* h = grid_->horizontalHeader();
    // The model's order is the layout's: the dragged order is folded back into it.
    for (int i = 0; i < h->count(); ++i)
        h->moveSection(h->visualIndex(i), i);
    model_->ustawKolumny(kolumny);
    szerokosci_.clear();
    for (int i = 0; i < kolumny.size(); ++i) {
        szerokosci_ << kolumny[i].szerokosc;
        grid_->setColumnHidden(i, !kolumny[i].widoczna || kolumny[i].szerokosc <= 0);
        if (kolumny[i].szerokosc > 0)
            grid_->setColumnWidth(i, kolumny[i].szerokosc);
    }
    ustawZnacznikSortowania();
}

QList<KolumnaListy> TFormProcesyLista::kolumnyWKolejnosci() const
{
    QList<KolumnaListy> r;
    const QHeaderView* h = grid_->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int i = h->logicalIndex(v);
        KolumnaListy k = model_->kolumny().value(i);
        k.tytul = ProcessListModel::tytul(k);
        k.szerokosc = szerokosci_.value(i, k.szerokosc);
        r << k;
    }
    return r;
}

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

void TFormProcesyLista::Pokaz()
{
    if (lista_.ListaNieaktualna) {
        const int wynik = filtr ? filtr() : 0;
        lista_.ListaNieaktualna = wynik < 0;
    }
    if (!lista_.ListaNieaktualna)
        exec();
}

void TFormProcesyLista::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The chart and the filter window are set by their owners; without one its button is off.
    wykresB_->setEnabled(bool(wykres));
    filtrB_->setEnabled(bool(filtr));
    probkiB_->setEnabled(bool(probki));
    drukujB_->setEnabled(bool(drukujProces));
    ustawKolumnyA_->setEnabled(poziomUprawnien && poziomUprawnien() >= 100);
    lista_.otworz();
    zaladujSzczegoly();
}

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
    if (processSettings().TylkoPodglad)
        return;
    ini::IniFile kolumny(plikKolumn());
    for (int i = 0; i < 8; ++i)
        kolumny.WriteString(QStringLiteral("FormProcesyLista"), QStringLiteral("ID%1_Print").arg(i + 1),
                            PrzyciskiDruku[i]->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("False"));
}

bool TFormProcesyLista::DrukujListe()
{
    report::SiatkaDoDruku s;
    s.tytul = windowTitle();
    const QHeaderView* h = grid_->horizontalHeader();
    QList<int> kolumny;
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (grid_->isColumnHidden(c))
            continue;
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
        raport.przygotuj = [s](report::Raport& r, double szerokosc) { r = report::raportSiatki(s, szerokosc); };
        ok = ui::podgladRaportu(raport, this);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        ui::PokazBrakDrukarki();
    return ok;
}

void TFormProcesyLista::done(int r)
{
    ZapiszPrzelacznikiDruku();
    lista_.IBQueryMain.close();
    QDialog::done(r);
}

void TFormProcesyLista::kliknijTytul(const QString& fieldName)
{
    if (!lista_.sortujPoTytule(fieldName))
        return;
    ustawZnacznikSortowania();
    zaladujSzczegoly();
}

void TFormProcesyLista::ustawZnacznikSortowania()
{
    const int c = kolumna(lista_.PoleSortowania);
    QHeaderView* h = grid_->horizontalHeader();
    h->setSortIndicatorShown(c >= 0);
    if (c >= 0)
        h->setSortIndicator(c, lista_.SortRosnaco ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TFormProcesyLista::zaladujSzczegoly()
{
    lista_.DataSource1DataChange(isVisible());
    const bool terminal = lista_.terminal();
    tabs_->setTabVisible(0, terminal);
    tabs_->setTabVisible(1, !terminal);
    tabs_->setCurrentIndex(terminal ? 0 : 1);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            czesci_[i][j]->setText(lista_.czesc(i + 1, j + 1));
    const auto& wiersze = lista_.RxMemoryData1();
    ids_->setRowCount(int(wiersze.size()));
    for (int r = 0; r < wiersze.size(); ++r) {
        ids_->setItem(r, 0, new QTableWidgetItem(wiersze[r].rodzaj));
        ids_->setItem(r, 1, new QTableWidgetItem(wiersze[r].nazwa));
    }
}

void TFormProcesyLista::sb_wykresClick()
{
    if (lista_.moznaPokazacWykres() && wykres)
        wykres();
}

}  // namespace vyx
