/*
 * Shows one page of a stack under rows of checkable buttons that wrap to the width. A page's index
 * in the stack is also its button's id in the group, and the button's hidden and enabled states
 * are the only record of the page's. Clicks, shortcuts and arrow keys all end in
 * setCurrentIndex(), which checks the button, moves the Tab stop, switches the stack and then
 * emits currentChanged(). The accessible classes pass the same button states on to assistive
 * technology.
 */
#include "common/ui/PagesInRows.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLayout>
#include <QShortcut>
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
    // QLayout leaves its items to the subclass to delete. The widgets they wrap belong to their
    // parent widget and are not deleted here.
    ~RowsLayout() override
    {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { items_ << item; }
    int count() const override { return int(items_.size()); }
    // value() gives null past the end, which is how Qt's walks over a layout know to stop.
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A trial run of the same placement that setGeometry() uses, so the height promised for a
    // width is the height the rows then take.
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
            // The item of a hidden button is empty, so it leaves no gap in its row.
            if (item->isEmpty())
                continue;
            const QSize size = item->sizeHint();
            // With width 200, spacing 2 and buttons of 80, 90 and 60, the second ends at 82 + 90 =
            // 172; the third would end at 174 + 60 = 234 and starts a new row. The first button of
            // a row is never wrapped, even when it is wider than the area, or it would leave an
            // empty row above it.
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
        // Measured from the top of `r`, so the top margin is already in `y`. Two rows 24 high with
        // spacing 2 and no margins give 26 + 24 = 50.
        return y + rowHeight - r.y() + contentsMargins().bottom();
    }

    QList<QLayoutItem*> items_;
};

// The rows of page names and the page buttons in them, of their own types so that
// assistive technology is told what they are.
class PageTabRows : public QWidget {
public:
    using QWidget::QWidget;
};

class PageTabButton : public QToolButton {
public:
    using QToolButton::QToolButton;
};

// A button's text as read out: the mnemonic marks gone ("&&" stands for "&").
QString withoutMnemonics(const QString& text)
{
    // "R&&D &List" becomes "R&D List": the first mark of a pair adds one "&" and skips the second,
    // a single mark is dropped.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                out += text.at(++i);
            continue;
        }
        out += text.at(i);
    }
    return out;
}

class AccessiblePageTab : public QAccessibleWidget {
public:
    explicit AccessiblePageTab(QToolButton* b)
        : QAccessibleWidget(b, QAccessible::PageTab)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // An accessible name set on the button wins and is read as it is, without removing
            // marks.
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? withoutMnemonics(button()->text()) : name;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = button()->isChecked();
        // Set for every tab, since followFocusStop() leaves the other buttons with NoFocus
        // although the arrow keys can still bring the focus to them.
        s.focusable = true;
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled() && !names.contains(pressAction()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        // click() takes the same way as the mouse, through idClicked to setCurrentIndex().
        if (action == pressAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* pageTabsFactory(const QString&, QObject* object)
{
    // These types have no Q_OBJECT, so the class name passed in is their Qt base's and only
    // dynamic_cast tells them apart. Null for other objects lets Qt go on to its other factories.
    if (auto* b = dynamic_cast<PageTabButton*>(object))
        return new AccessiblePageTab(b);
    if (auto* r = dynamic_cast<PageTabRows*>(object))
        return new QAccessibleWidget(r, QAccessible::PageTabList);
    return nullptr;
}

}  // namespace

PagesInRows::PagesInRows(QWidget* parent)
    : QWidget(parent)
    , rows_(new PageTabRows(this))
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
    // idClicked comes from clicks, not from setChecked(), so setCurrentIndex() checking a button
    // does not call itself again.
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int index) { setCurrentIndex(index); });

    // Accessibility factories are process-wide, so the static installs this one once however many
    // of these widgets are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pageTabsFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    // A tab list's keys, anywhere in the window.
    const auto key = [this](QKeyCombination keys, int step) {
        auto* s = new QShortcut(QKeySequence(keys), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, step] { pick(neighbour(step)); });
    };
    key(Qt::CTRL | Qt::Key_Tab, 1);
    key(Qt::CTRL | Qt::Key_PageDown, 1);
    key(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1);
    key(Qt::CTRL | Qt::Key_PageUp, -1);
}

int PagesInRows::addPage(QWidget* page, const QString& name)
{
    // The stack makes its first page current by itself, so that page's button starts checked and
    // as the Tab stop, without a currentChanged() signal.
    const int index = pages_->addWidget(page);
    auto* b = new PageTabButton(rows_);
    b->setText(name);
    b->setCheckable(true);
    b->setChecked(index == pages_->currentIndex());
    b->setFocusPolicy(index == pages_->currentIndex() ? Qt::TabFocus : Qt::NoFocus);
    b->installEventFilter(this);
    // The id must equal the page's index: button(), the click handler and eventFilter() all rely
    // on it.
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
    // Also catches the -1 that indexOf() gives for a widget that is not a page. Hidden or disabled
    // pages are not refused here; only the keys ask canPick().
    if (index < 0 || index >= count())
        return;
    // Done before the test for an unchanged page, so the checked button and the Tab stop are set
    // right even then. followFocusStop() reads the checked button and has to come second.
    button(index)->setChecked(true);
    followFocusStop();
    if (index == pages_->currentIndex())
        return;
    pages_->setCurrentIndex(index);
    if (QAccessible::isActive()) {
        QAccessibleEvent selection(button(index), QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
    }
    // Sent last, so that listeners find the buttons, the Tab stop and the stack in agreement.
    emit currentChanged(index);
}

bool PagesInRows::canPick(int index) const
{
    return isPageVisible(index) && isPageEnabled(index);
}

int PagesInRows::neighbour(int step) const
{
    const int n = count();
    const int from = currentIndex();
    for (int k = 1; k < n; ++k) {
        // The remainder of a negative number is negative in C++, hence the added `n`: with 5
        // pages, from 0 and step -1, -1 % 5 is -1, then 4, the last page. With no pages the loop
        // does not run and -1 is returned, which setCurrentIndex() ignores.
        const int i = ((from + step * k) % n + n) % n;
        if (canPick(i))
            return i;
    }
    return from;
}

void PagesInRows::pick(int index)
{
    QWidget* focus = QApplication::focusWidget();
    // Asked before the switch, as a currentChanged() listener may move the focus. Focus inside a
    // page or elsewhere is left alone.
    const bool onButton = focus && buttons_->buttons().contains(qobject_cast<QAbstractButton*>(focus));
    setCurrentIndex(index);
    if (onButton && button(currentIndex()))
        button(currentIndex())->setFocus(Qt::TabFocusReason);
}

void PagesInRows::followFocusStop()
{
    const int stop = buttons_->checkedId();
    if (QAbstractButton* b = button(stop))
        b->setFocusPolicy(Qt::TabFocus);
    for (QAbstractButton* b : buttons_->buttons())
        if (buttons_->id(b) != stop)
            b->setFocusPolicy(Qt::NoFocus);
}

bool PagesInRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* b = qobject_cast<QAbstractButton*>(watched);
        const int index = b ? buttons_->id(b) : -1;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows on the numeric keypad carry this modifier and should count as plain ones.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (index >= 0 && mods == Qt::NoModifier) {
            // The arrows go as far as the first and the last page, as a tab bar's do.
            int target = -1;
            // Each search passes over pages that cannot be picked: from page 2 with page 1 hidden,
            // Left gives 0. When none is found `target` stays -1 and the page stays.
            switch (key->key()) {
            case Qt::Key_Left:
                for (int i = currentIndex() - 1; i >= 0 && target < 0; --i)
                    if (canPick(i))
                        target = i;
                break;
            case Qt::Key_Right:
                for (int i = currentIndex() + 1; i < count() && target < 0; ++i)
                    if (canPick(i))
                        target = i;
                break;
            case Qt::Key_Home:
                for (int i = 0; i < count() && target < 0; ++i)
                    if (canPick(i))
                        target = i;
                break;
            case Qt::Key_End:
                for (int i = count() - 1; i >= 0 && target < 0; --i)
                    if (canPick(i))
                        target = i;
                break;
            default:
                return QWidget::eventFilter(watched, event);
            }
            if (target >= 0)
                pick(target);
            // Taken even when no page was found, or the button's own arrow handling within its
            // group would act on the key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PagesInRows::setCurrentWidget(QWidget* page)
{
    setCurrentIndex(indexOf(page));
}

bool PagesInRows::isPageVisible(int index) const
{
    const QAbstractButton* b = button(index);
    // isHidden() rather than isVisible(), which is false for every button while the window itself
    // is not shown.
    return b && !b->isHidden();
}

void PagesInRows::setPageVisible(int index, bool visible)
{
    if (index < 0 || index >= count() || isPageVisible(index) == visible)
        return;
    button(index)->setHidden(!visible);
    if (visible || index != currentIndex())
        return;
    // Looks after the hidden page first, then before it: hiding page 2 of 0 to 3 shows 3, or 1 if
    // 3 is hidden too. A disabled page is accepted here, unlike in neighbour(). When no page is
    // left, the stack keeps showing this one.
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
    // Only the button is disabled: the page's own widgets stay as they are, and a page being shown
    // remains shown.
    if (QAbstractButton* b = button(index))
        b->setEnabled(enabled);
}

}  // namespace ui
