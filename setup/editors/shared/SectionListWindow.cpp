/*
 * Builds a modal dialog with a toolbar over a read-only grid, and hands transfers, disk files,
 * editing and printing to virtual methods of the derived window. The grid holds only texts:
 * refill() asks rowCount() and rowTexts() again and replaces the cells, so changed data shows
 * after the next refill(). The constructor leaves the grid without rows, because those methods
 * cannot reach the derived class yet; finishSetup() does the first fill. The order in which
 * buttons_ is filled ties each button to its action.
 */
#include "setup/editors/shared/SectionListWindow.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/ContentColumns.h"
#include "setup/editors/shared/EditorToolbar.h"
#include "common/records/BuildProfile.h"

namespace setup {

SectionListWindow::SectionListWindow(const BuildProfile& build, const QStringList& columnTitles,
                                     const QList<int>& columnWidths, QWidget* parent)
    : QDialog(parent)
    , build_(build)
{
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    const bool first = build_.kind == BuildKind::SetupQvex500;
    // Each call appends to buttons_, so the order of the calls below sets the indexes that the
    // connects and button() rely on.
    const auto add = [&](ToolbarButton which, const QString& hint) { buttons_ << addToolbarButton(bar, which, hint); };
    add(ToolbarButton::Read, tr("Odczyt danych ze sterownika"));
    add(ToolbarButton::Send, tr("Wysłanie danych do sterownika"));
    add(ToolbarButton::Load, tr("Odczyt danych z dysku"));
    add(ToolbarButton::Save, tr("Zapis danych na dysk"));
    add(ToolbarButton::Fifth, tr("Edycja"));
    add(ToolbarButton::Accept, tr("Wyjście z zatwierdzeniem"));
    if (first)
        add(ToolbarButton::Print, tr("Drukuj"));
    bar->addStretch(1);
    column->addLayout(bar);

    grid_ = new QTableWidget(0, int(columnTitles.size()));
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    // Titles broken between words; each column as wide as what it shows, the widest of the
    // design (the names) taking what the window has over.
    ui::ContentColumns* widths = ui::ContentColumns::install(grid_);
    // The distance from begin() to the largest width is its column index: widths 30, 200, 60 mark
    // column 1, and of equal widths the first wins. An empty list would give index 0 and mark a
    // column that nobody chose.
    if (!columnWidths.isEmpty())
        widths->markTextColumn(int(std::max_element(columnWidths.begin(), columnWidths.end()) - columnWidths.begin()));
    grid_->setHorizontalHeaderLabels(columnTitles);
    grid_->verticalHeader()->setVisible(false);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->installEventFilter(this);
    column->addWidget(grid_);
    resize(520, 560);

    // The lambdas make the virtual calls when the signal comes, by which time the derived object
    // is complete.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { editCurrent(); });
    connect(buttons_[0], &QToolButton::clicked, this, [this] { readFromController(); });
    connect(buttons_[1], &QToolButton::clicked, this, [this] { sendToController(); });
    connect(buttons_[2], &QToolButton::clicked, this, [this] { loadFromDisk(); });
    connect(buttons_[3], &QToolButton::clicked, this, [this] { saveToDisk(); });
    connect(buttons_[4], &QToolButton::clicked, this, [this] { editCurrent(); });
    connect(buttons_[5], &QToolButton::clicked, this, &QDialog::accept);
    // The seventh button exists only under this condition; without it index 6 would lie past the
    // end of buttons_.
    if (first)
        connect(buttons_[6], &QToolButton::clicked, this, [this] { print(); });

    auto* close = new QAction(tr("Zamknij"), this);
    close->setObjectName(QStringLiteral("Zamknij"));
    close->setShortcut(Qt::Key_Escape);
    addAction(close);
    connect(close, &QAction::triggered, this, &QDialog::reject);
}

QToolButton* SectionListWindow::button(int n) const
{
    // Numbers start at 1: with six buttons, button(6) is buttons_[5] and button(7) is null.
    return n >= 1 && n <= buttons_.size() ? buttons_[n - 1] : nullptr;
}

void SectionListWindow::finishSetup()
{
    // A new grid has no current row, so refill() has none to restore; the first row is made
    // current here to give editCurrent() something to edit. An empty list stays without one.
    refill();
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(0, 0);
}

void SectionListWindow::refill()
{
    // Taken before the row count changes, since removing rows can move the grid's current row.
    const int current = grid_->currentRow();
    const int n = rowCount();
    grid_->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const QStringList texts = rowTexts(r);
        for (int c = 0; c < grid_->columnCount(); ++c) {
            // value(c) gives an empty text when a row has fewer texts than the grid has columns.
            // The grid owns the item after setItem() and deletes the one it replaces.
            auto* item = new QTableWidgetItem(texts.value(c));
            if (c == 0) {
                item->setBackground(palette().button());
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            grid_->setItem(r, c, item);
        }
    }
    if (current >= 0 && current < n)
        grid_->setCurrentCell(current, 0);
}

void SectionListWindow::editCurrent()
{
    const int row = grid_->currentRow();
    // currentRow() is -1 when no cell is current, so editRow() gets only rows that exist.
    if (row >= 0 && row < grid_->rowCount())
        editRow(row);
}

bool SectionListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editCurrent();
            return true;
        }
    }
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true keeps the press from both the table and the dialog, so one stroke of
        // Enter leads to the edit alone.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;  // taken on release
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace setup
