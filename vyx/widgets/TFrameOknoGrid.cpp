/*
 * Shows a bound query's rows in a table under a hand-placed button panel, and sorts by rewriting
 * the query's text, not by reordering rows. ustawZapytanie must come first and opens nothing
 * itself: odswiez, ustawTekst or a title click then reaches otworz, which reads through the
 * WorkerQuery. zapytanie_ and czytanie_ are set and cleared together, so a non-null query means
 * there is a reader.
 */
#include "vyx/widgets/TFrameOknoGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/ContentColumns.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/GridFilter.h"
#include "vyx/core/background/WorkerQuery.h"
#include "vyx/core/db/Query.h"
#include "vyx/widgets/QueryColumnsModel.h"

namespace vyx {

TFrameOknoGrid::TFrameOknoGrid(DatabaseWorker& watek, int partia, QWidget* owner)
    : QWidget(owner)
    , watek_(watek)
    , partia_(partia)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    FPanelTop = new QWidget(this);
    FPanelTop->setObjectName(QStringLiteral("FPanelTop"));
    FPanelTop->setFixedHeight(kWysokoscPanelu);
    // The buttons stand on the panel without a layout, so its resizes are watched and FrameResize
    // moves them by hand.
    FPanelTop->installEventFilter(this);
    SpeedButton1 = new QToolButton(FPanelTop);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton1->setAutoRaise(true);
    sb_nowy = new QToolButton(FPanelTop);
    sb_nowy->setObjectName(QStringLiteral("sb_nowy"));
    sb_nowy->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    sb_nowy->hide();
    sb_edit = new QToolButton(FPanelTop);
    sb_edit->setObjectName(QStringLiteral("sb_edit"));
    sb_edit->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    sb_edit->hide();
    SB_Zamknij = new QPushButton(tr("Закройте"), FPanelTop);
    SB_Zamknij->setObjectName(QStringLiteral("SB_Zamknij"));
    SB_Zamknij->setFixedSize(90, 28);
    l->addWidget(FPanelTop);

    FRxDBGrid = new QTableView(this);
    FRxDBGrid->setObjectName(QStringLiteral("FRxDBGrid"));
    ui::ContentColumns::install(FRxDBGrid);
    FRxDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FRxDBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FRxDBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FRxDBGrid->verticalHeader()->setDefaultSectionSize(20);
    FRxDBGrid->horizontalHeader()->setSectionsClickable(true);
    FRxDBGrid->horizontalHeader()->setHighlightSections(false);
    l->addWidget(FRxDBGrid, 1);

    connect(SB_Zamknij, &QPushButton::clicked, this, &TFrameOknoGrid::zamknij);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrameOknoGrid::odswiez);
    connect(FRxDBGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFrameOknoGrid::KliknietoTytul);
    FrameResize();
}

TFrameOknoGrid::~TFrameOknoGrid() = default;

void TFrameOknoGrid::zwolnijZapytanie()
{
    // The reader was built on this query, so it goes first. With the pointer null, refreshes and
    // title clicks open nothing until the next binding.
    czytanie_.reset();
    zapytanie_ = nullptr;
}

void TFrameOknoGrid::zatrzymaj()
{
    if (czytanie_)
        czytanie_->stop();
}

void TFrameOknoGrid::ustawZapytanie(db::Query& zapytanie, QueryColumnsModel& model)
{
    czytanie_ = std::make_unique<WorkerQuery>(zapytanie, watek_, partia_);
    zapytanie_ = &zapytanie;
    model_ = &model;
    FRxDBGrid->setModel(&model);
    // Widths come after setModel because the header has no sections to size until it has a model.
    for (int i = 0; i < model.kolumny().size(); ++i)
        FRxDBGrid->setColumnWidth(i, model.kolumny()[i].szerokosc);
    poleSortowania_.clear();
    rosnaco_ = true;
    klauzula_.clear();
    pokazZnacznik();
}

void TFrameOknoGrid::ustawTekst(const QStringList& linie)
{
    if (!zapytanie_)
        return;
    poleSortowania_.clear();
    rosnaco_ = true;
    klauzula_.clear();
    pokazZnacznik();
    // The reader stops before the query closes, and only a closed query gets a new text;
    // KliknietoTytul keeps the same order.
    zatrzymaj();
    zapytanie_->close();
    zapytanie_->setSql(linie);
    otworz();
}

void TFrameOknoGrid::odswiez()
{
    if (zapytanie_)
        otworz();
}

void TFrameOknoGrid::otworz()
{
    // Callers have checked zapytanie_, which guarantees a reader. A cancelled wait is not reported
    // as an error.
    const DatabaseWorker::Outcome o = czytanie_->open(tr("Чтение данных"));
    if (!o.done && !o.cancelled)
        emit queryFailed(o.error);
}

void TFrameOknoGrid::KliknietoTytul(int kolumna)
{
    // Qt's header moves its sort indicator to the clicked section by itself, so even an ignored
    // click must put the marker back.
    if (!zapytanie_ || !model_ || kolumna < 0 || kolumna >= model_->kolumny().size()) {
        pokazZnacznik();
        return;
    }
    const KolumnaSiatki& k = model_->kolumny()[kolumna];
    if (!k.zZapytania()) {
        pokazZnacznik();  // the marker stays where the order is
        return;
    }
    // A column's first click sorts ascending and the next ones flip it: three clicks give true,
    // false, true. Another column starts at true again.
    rosnaco_ = k.pole == poleSortowania_ ? !rosnaco_ : true;
    poleSortowania_ = k.pole;
    try {
        klauzula_ = db::KlauzulaPorzadku(k.pochodzenieSortowania(), !rosnaco_);
        // The new text is built before anything is stopped, so a throw here leaves the open query
        // and its reader as they were.
        const QStringList linie = db::ZmienPorzadek(zapytanie_->sqlLines(), k.pochodzenieSortowania(), !rosnaco_);
        zatrzymaj();
        zapytanie_->close();
        zapytanie_->setSql(linie);
    } catch (const std::exception& e) {
        emit queryFailed(db::errorText(e));
        return;
    }
    pokazZnacznik();
    otworz();
}

void TFrameOknoGrid::pokazZnacznik()
{
    QHeaderView* h = FRxDBGrid->horizontalHeader();
    // -1 stands for no sort, or no column with that field, and clears the marker. If two columns
    // share the field, the last one gets it.
    int kolumna = -1;
    if (model_)
        for (int i = 0; i < model_->kolumny().size(); ++i)
            if (!poleSortowania_.isEmpty() && model_->kolumny()[i].pole == poleSortowania_)
                kolumna = i;
    h->setSortIndicatorShown(kolumna >= 0);
    if (kolumna >= 0)
        h->setSortIndicator(kolumna, rosnaco_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    else
        h->setSortIndicator(-1, Qt::AscendingOrder);
}

void TFrameOknoGrid::FrameResize()
{
    // On a panel 600 wide the 90 by 28 button gets x = 600 - 90 - 4 = 506 and y = (52 - 28) / 2 =
    // 12; the refresh button ends 8 pixels left of it.
    const int prawa = FPanelTop->width() - SB_Zamknij->width() - 4;
    SB_Zamknij->move(prawa, (kWysokoscPanelu - SB_Zamknij->height()) / 2);
    SpeedButton1->move(prawa - SpeedButton1->sizeHint().width() - 8,
                       (kWysokoscPanelu - SpeedButton1->sizeHint().height()) / 2);
}

bool TFrameOknoGrid::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == FPanelTop && e->type() == QEvent::Resize)
        FrameResize();
    return QWidget::eventFilter(obj, e);
}

}  // namespace vyx
