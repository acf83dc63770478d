#include "common/ui/PagesInRows.h"

#include <algorithm>

#include <QButtonGroup>
#include <QLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// Its widgets at their size hints, left to right, a new row where the next does not fit.
class RowsLayout : public QLayout {
public:
    explicit RowsLayout(QWidget* parent)
        : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(2);
    }
    ~RowsLayout() override
    {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { items_ << item; }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& r) override
    {
        QLayout::setGeometry(r);
        place(r, true);
    }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override
    {
        // The widest name on a row of its own.
        QSize least;
        for (const QLayoutItem* item : items_)
            if (!item->isEmpty())
                least = least.expandedTo(item->sizeHint());
        return least.grownBy(contentsMargins());
    }

private:
    // The height the rows take in `r`'s width; with `apply` the widgets are put there.
    int place(const QRect& r, bool apply) const
    {
        const QRect area = r.marginsRemoved(contentsMargins());
        int x = area.x();
        int y = area.y();
        int rowHeight = 0;
        for (QLayoutItem* item : items_) {
            if (item->isEmpty())
                continue;
            const QSize size = item->sizeHint();
            if (x > area.x() && x + size.width() > area.x() + area.width()) {
                x = area.x();
                y += rowHeight + spacing();
                rowHeight = 0;
            }
            if (apply)
                item->setGeometry(QRect(QPoint(x, y), size));
            x += size.width() + spacing();
            rowHeight = std::max(rowHeight, size.height());
        }
        return y + rowHeight - r.y() + contentsMargins().bottom();
    }

    QList<QLayoutItem*> items_;
};

}  // namespace

PagesInRows::PagesInRows(QWidget* parent)
    : QWidget(parent)
    , rows_(new QWidget(this))
    , buttons_(new QButtonGroup(this))
    , pages_(new QStackedWidget(this))
{
    new RowsLayout(rows_);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(rows_);
    l->addWidget(pages_, 1);
    pages_->setFrameShape(QFrame::StyledPanel);
    buttons_->setExclusive(true);
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int index) { setCurrentIndex(index); });
}

int PagesInRows::addPage(QWidget* page, const QString& name)
{
    const int index = pages_->addWidget(page);
    auto* b = new QToolButton(rows_);
    b->setText(name);
    b->setCheckable(true);
    b->setChecked(index == pages_->currentIndex());
    b->setFocusPolicy(Qt::TabFocus);
    buttons_->addButton(b, index);
    rows_->layout()->addWidget(b);
    return index;
}

int PagesInRows::count() const
{
    return pages_->count();
}

QWidget* PagesInRows::widget(int index) const
{
    return pages_->widget(index);
}

int PagesInRows::indexOf(const QWidget* page) const
{
    return pages_->indexOf(page);
}

QAbstractButton* PagesInRows::button(int index) const
{
    return buttons_->button(index);
}

QString PagesInRows::pageName(int index) const
{
    const QAbstractButton* b = button(index);
    return b ? b->text() : QString();
}

int PagesInRows::currentIndex() const
{
    return pages_->currentIndex();
}

QWidget* PagesInRows::currentWidget() const
{
    return pages_->currentWidget();
}

void PagesInRows::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    button(index)->setChecked(true);
    if (index == pages_->currentIndex())
        return;
    pages_->setCurrentIndex(index);
    emit currentChanged(index);
}

void PagesInRows::setCurrentWidget(QWidget* page)
{
    setCurrentIndex(indexOf(page));
}

bool PagesInRows::isPageVisible(int index) const
{
    const QAbstractButton* b = button(index);
    return b && !b->isHidden();
}

void PagesInRows::setPageVisible(int index, bool visible)
{
    if (index < 0 || index >= count() || isPageVisible(index) == visible)
        return;
    button(index)->setHidden(!visible);
    if (visible || index != currentIndex())
        return;
    int next = -1;
    for (int i = index + 1; i < count() && next < 0; ++i)
        if (isPageVisible(i))
            next = i;
    for (int i = index - 1; i >= 0 && next < 0; --i)
        if (isPageVisible(i))
            next = i;
    if (next >= 0)
        setCurrentIndex(next);
}

bool PagesInRows::isPageEnabled(int index) const
{
    const QAbstractButton* b = button(index);
    return b && b->isEnabled();
}

void PagesInRows::setPageEnabled(int index, bool enabled)
{
    if (QAbstractButton* b = button(index))
        b->setEnabled(enabled);
}

}  // namespace ui
