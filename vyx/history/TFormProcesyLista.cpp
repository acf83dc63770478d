#include "vyx/history/TFormProcesyLista.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "vyx/history/ProcessList.h"

namespace vyx {

namespace {

struct Kolumna {
    const char* pole;
    const char* tytul;
    int szerokosc;
};

// The default columns of the grid that show data fields; the calculated columns join them
// with their own routines.
constexpr Kolumna kKolumny[] = {
    {"ID_PROCES", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "№"), 72},
    {"START_DT", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Начало процесса"), 111},
    {"CAPTION_LOGGER", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "устройство управления"), 136},
    {"PROGRAM_NR", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Nr prog."), 64},
    {"END_DT", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Конец"), 113},
    {"ZATWIERDZONY", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "OK"), 40},
};

// Shows the grid's columns of the query's fields, in the grid's order, with their titles.
class KolumnyListy : public QAbstractProxyModel {
public:
    using QAbstractProxyModel::QAbstractProxyModel;

    QStringList pola;  // field of each grid column

    void odswiezPola()
    {
        beginResetModel();
        endResetModel();
    }
    QModelIndex mapFromSource(const QModelIndex& s) const override
    {
        if (!s.isValid())
            return {};
        const int c = pola.indexOf(sourceModel()->headerData(s.column(), Qt::Horizontal).toString());
        return c < 0 ? QModelIndex() : index(s.row(), c);
    }
    QModelIndex mapToSource(const QModelIndex& p) const override
    {
        if (!p.isValid())
            return {};
        return sourceModel()->index(p.row(), zrodlo(p.column()));
    }
    int columnCount(const QModelIndex& = {}) const override { return int(pola.size()); }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : sourceModel()->rowCount();
    }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? QModelIndex() : createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        const int c = zrodlo(i.column());
        return c < 0 ? QVariant() : sourceModel()->data(sourceModel()->index(i.row(), c), role);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < pola.size())
            return QCoreApplication::translate("vyx::TFormProcesyLista", kKolumny[section].tytul);
        return QAbstractProxyModel::headerData(section, o, role);
    }

private:
    int zrodlo(int column) const
    {
        if (column < 0 || column >= pola.size())
            return -1;
        auto* m = sourceModel();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().compare(pola[column], Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }
};

}  // namespace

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
    QToolButton* odswiezB = przycisk("sb_refresh", QStringLiteral("⟳"), QString());
    bar->addStretch(1);
    QToolButton* zamknijB = przycisk("SB_Zamknij", tr("Закройте"), QString());
    layout->addLayout(bar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* proxy = new KolumnyListy(this);
    for (const Kolumna& k : kKolumny)
        proxy->pola << QString::fromLatin1(k.pole);
    proxy->setSourceModel(&lista_.IBQueryMain.model());
    proxy_ = proxy;
    grid_ = new QTableView(splitter);
    grid_->setObjectName(QStringLiteral("RxDBGrid1"));
    grid_->setModel(proxy_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setSectionsMovable(true);
    grid_->horizontalHeader()->setSectionsClickable(true);
    for (int i = 0; i < int(std::size(kKolumny)); ++i)
        grid_->setColumnWidth(i, kKolumny[i].szerokosc);

    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName(QStringLiteral("PanelBottom"));
    auto* terminal = new QWidget;
    auto* siatka = new QGridLayout(terminal);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            auto* e = new QLineEdit(terminal);
            e->setObjectName(QStringLiteral("id%1_%2").arg(i + 1).arg(j + 1));
            e->setReadOnly(true);
            siatka->addWidget(e, j, i);
            czesci_[i][j] = e;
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
            [this, proxy](int section) { kliknijTytul(proxy->pola.value(section)); });
    connect(&lista_.IBQueryMain.model(), &QAbstractItemModel::modelReset, this, [this, proxy] {
        proxy->odswiezPola();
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
    return int(static_cast<KolumnyListy*>(proxy_)->pola.indexOf(fieldName.toUpper()));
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
    lista_.otworz();
    zaladujSzczegoly();
}

void TFormProcesyLista::done(int r)
{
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
