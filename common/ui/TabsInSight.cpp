#include "common/ui/TabsInSight.h"

#include <algorithm>

#include <QTabBar>

namespace ui {

namespace {

// The tabs' widths: each its whole name, or an even share of the tab widget's width when
// the names do not all fit.
class SharedTabBar : public QTabBar {
public:
    explicit SharedTabBar(QWidget* parent)
        : QTabBar(parent)
    {
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideRight);
        setExpanding(false);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        const QSize whole = QTabBar::tabSizeHint(index);
        QList<int> widths;
        int total = 0;
        for (int i = 0; i < count(); ++i)
            if (isTabVisible(i)) {
                widths << QTabBar::tabSizeHint(i).width();
                total += widths.last();
            }
        const int room = parentWidget() ? parentWidget()->contentsRect().width() : width();
        if (total <= room || widths.isEmpty())
            return whole;
        // The narrowest first: each keeps its width while it is within an even share of the rest.
        std::sort(widths.begin(), widths.end());
        int rest = room;
        qsizetype left = widths.size();
        for (int w : std::as_const(widths)) {
            if (w > rest / left)
                break;
            rest -= w;
            --left;
        }
        if (left == 0)
            return whole;
        return {std::max(minimumTabSizeHint(index).width(), std::min(whole.width(), rest / int(left))), whole.height()};
    }

    QSize minimumTabSizeHint(int index) const override
    {
        // A letter and the ellipsis with the tab's own margins.
        const QSize whole = QTabBar::tabSizeHint(index);
        const QString text = tabText(index);
        const int margins = whole.width() - fontMetrics().horizontalAdvance(text);
        const int least = margins + fontMetrics().horizontalAdvance(text.left(1) + QChar(0x2026));
        return {std::min(whole.width(), least), whole.height()};
    }
};

}  // namespace

TabsInSight::TabsInSight(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new SharedTabBar(this));
}

void TabsInSight::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    setTabToolTip(index, tabText(index));
}

}  // namespace ui
