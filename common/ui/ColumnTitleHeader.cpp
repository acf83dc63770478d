#include "common/ui/ColumnTitleHeader.h"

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
    header->setVisible(!own->isHidden());
    grid->setHorizontalHeader(header);
    return header;
}

report::ColumnTitle ColumnTitleHeader::shownTitle(int logicalIndex) const
{
    const QString title
        = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    int width = sectionSize(logicalIndex) - 2 * margin;
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        width -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this) + margin;
    return report::ColumnTitle::fit(title, QFontMetricsF(font()), std::max(1, width), kLines);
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
