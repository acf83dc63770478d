/*
 * Lays column titles over up to kLines lines and keeps the sections a user can resize at least as
 * wide as their titles need. Changes of section size, section count, sort indicator, model or
 * header data lead to widenForTitles(), which compares each section with titleWidth(). Painting
 * and tooltips go through shownTitle() instead. Both paths share title(), titleFont() and
 * margins(), so a change to one of these shifts measuring and drawing together.
 */
#include "common/ui/ColumnTitleHeader.h"

#include <cmath>

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QToolTip>

namespace ui {

ColumnTitleHeader::ColumnTitleHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // As a table view's own header.
    setSectionsClickable(true);
    setHighlightSections(true);
    // A section resized to nothing is being hidden.
    connect(this, &QHeaderView::sectionResized, this, [this](int logicalIndex, int, int newSize) {
        // The widening resizes the section and so emits this signal again; the nested call finds
        // the section wide enough and ends there.
        if (newSize > 0)
            widenForTitles(logicalIndex, logicalIndex);
    });
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { widenForTitles(0, count() - 1); });
    // The section that gains the indicator needs room for its mark; the one that loses it keeps
    // its width, as sections are only widened here.
    connect(this, &QHeaderView::sortIndicatorChanged, this, [this] { widenForTitles(0, count() - 1); });
}

void ColumnTitleHeader::setModel(QAbstractItemModel* newModel)
{
    if (newModel == model())
        return;
    for (const QMetaObject::Connection& c : std::as_const(modelConnections_))
        disconnect(c);
    modelConnections_.clear();
    QHeaderView::setModel(newModel);
    if (!newModel) {
        emit modelChanged();
        return;
    }
    // The model reports row titles through the same signal, and their numbers would otherwise be
    // taken for columns.
    const auto titlesChanged = [this](Qt::Orientation o, int first, int last) {
        if (o == orientation())
            widenForTitles(first, last);
    };
    modelConnections_ << connect(newModel, &QAbstractItemModel::headerDataChanged, this, titlesChanged);
    modelConnections_ << connect(newModel, &QAbstractItemModel::modelReset, this,
                                 [this] { widenForTitles(0, count() - 1); });
    widenForTitles(0, count() - 1);
    // Emitted only once the base class holds the new model, because ContentColumns reads it back
    // from the header.
    emit modelChanged();
}

QString ColumnTitleHeader::title(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

QFont ColumnTitleHeader::titleFont() const
{
    // A header that highlights the sections of the selection draws their titles bold.
    QFont f = font();
    if (highlightSections())
        f.setBold(true);
    return f;
}

int ColumnTitleHeader::margins(int logicalIndex) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    int room = 2 * margin;
    // With a margin of 4 and a mark of 12, a plain section takes 8 and the sorted one 8 + 16 = 24.
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        room += style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this) + margin;
    return room;
}

int ColumnTitleHeader::titleWidth(int logicalIndex) const
{
    // Rounded up so that shownTitle() gets no less than was measured: 57.2 with margins of 8 gives
    // 66, which leaves 58 for the text.
    return int(std::ceil(report::ColumnTitle::neededWidth(title(logicalIndex), QFontMetricsF(titleFont()), kLines)))
        + margins(logicalIndex);
}

void ColumnTitleHeader::widenForTitles(int first, int last)
{
    if (orientation() != Qt::Horizontal || !model())
        return;
    // With no sections, callers pass count() - 1 = -1 as `last` and the loop does not run.
    for (int i = std::max(0, first); i <= last && i < count(); ++i) {
        // Hidden columns stay hidden; columns the header sizes itself are left to it.
        if (isSectionHidden(i) || sectionResizeMode(i) != QHeaderView::Interactive)
            continue;
        const int wanted = titleWidth(i);
        if (sectionSize(i) < wanted)
            resizeSection(i, wanted);
    }
}

ColumnTitleHeader* ColumnTitleHeader::install(QTableView* grid)
{
    const QHeaderView* own = grid->horizontalHeader();
    auto* header = new ColumnTitleHeader(grid);
    header->setSectionsClickable(own->sectionsClickable());
    header->setSectionsMovable(own->sectionsMovable());
    header->setHighlightSections(own->highlightSections());
    header->setStretchLastSection(own->stretchLastSection());
    header->setSortIndicatorShown(own->isSortIndicatorShown());
    header->setDefaultSectionSize(own->defaultSectionSize());
    header->setMinimumSectionSize(own->minimumSectionSize());
    // isHidden() rather than isVisible(), which is also false while the grid's window has yet to
    // be shown.
    header->setVisible(!own->isHidden());
    // Comes last: the view deletes the header it replaces, so `own` is not to be read after this.
    grid->setHorizontalHeader(header);
    return header;
}

report::ColumnTitle ColumnTitleHeader::shownTitle(int logicalIndex) const
{
    // May be negative in a very narrow section, hence the floor of 1 below.
    const int width = sectionSize(logicalIndex) - margins(logicalIndex);
    return report::ColumnTitle::fit(title(logicalIndex), QFontMetricsF(titleFont()), std::max(1, width), kLines);
}

void ColumnTitleHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (orientation() == Qt::Horizontal)
        option->text = shownTitle(logicalIndex).text();
}

QSize ColumnTitleHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Room for every line a title may take, the same for all columns.
    if (orientation() == Qt::Horizontal)
        size.rheight() += (kLines - 1) * fontMetrics().lineSpacing();
    return size;
}

bool ColumnTitleHeader::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && orientation() == Qt::Horizontal) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // -1 when the pointer is beyond the last section.
        const int section = logicalIndexAt(help->pos());
        if (section >= 0 && shownTitle(section).shortened) {
            QToolTip::showText(help->globalPos(),
                               model()->headerData(section, orientation(), Qt::DisplayRole).toString(), this);
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}

}  // namespace ui
