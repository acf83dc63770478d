#include "common/ui/ContentColumns.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTextLayout>
#include <QScrollBar>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include "common/ui/ColumnTitleHeader.h"

namespace ui {

namespace {

// What a cell takes beside its text: the item's text margins (as the style lays the text into
// the cell) and the grid line.
int cellMargins(const QTableView* view)
{
    const int textMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return 2 * textMargin + (view->showGrid() ? 1 : 0);
}

// The lines a text takes in `room` pixels, broken as a view's item breaks it: at word
// boundaries, inside a word only when it is wider than a line.
int wrappedLines(const QString& text, const QFont& font, int room)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, room));
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines);
}

QString shownText(const QTableView* view, const QModelIndex& index)
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (!value.isValid())
        return {};
    if (const auto* d = qobject_cast<const QStyledItemDelegate*>(view->itemDelegateForIndex(index)))
        return d->displayText(value, view->locale());
    return value.toString();
}

}  // namespace

ContentColumns* ContentColumns::install(QTableView* view)
{
    if (auto* existing = view->findChild<ContentColumns*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto* header = qobject_cast<ColumnTitleHeader*>(view->horizontalHeader());
    if (!header)
        header = ColumnTitleHeader::install(view);
    return new ContentColumns(view, header);
}

ContentColumns::ContentColumns(QTableView* view, ColumnTitleHeader* header)
    : QObject(view)
    , view_(view)
    , header_(header)
    , viewViewport_(view->viewport())
    , headerViewport_(header->viewport())
{
    header_->setStretchLastSection(false);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    view_->viewport()->installEventFilter(this);
    header_->viewport()->installEventFilter(this);
    connect(header_, &ColumnTitleHeader::modelChanged, this, &ContentColumns::followModel);
    connect(header_, &QHeaderView::sectionCountChanged, this, [this] {
        forgetMeasures();
        schedule(true);
    });
    connect(header_, &QHeaderView::sortIndicatorChanged, this, [this] { schedule(false); });
    connect(header_, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (laying_)
            return;
        // Dragged by the user: kept. Resized by the window, or shown or hidden: laid out again.
        if (dragging_ && size > 0)
            chosen_.insert(column, size);
        else
            schedule(false);
    });
    // Rows scrolled into sight are measured too.
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { schedule(false); });
    followModel();
}

void ContentColumns::followModel()
{
    for (const QMetaObject::Connection& c : std::as_const(modelConnections_))
        disconnect(c);
    modelConnections_.clear();
    // The header's: the view takes the model after its header.
    model_ = header_->model();
    chosen_.clear();
    forgetMeasures();
    if (!model_)
        return;
    const auto anew = [this] { schedule(true); };
    const auto more = [this] { schedule(false); };
    modelConnections_ << connect(model_, &QAbstractItemModel::modelReset, this, anew);
    modelConnections_ << connect(model_, &QAbstractItemModel::layoutChanged, this, anew);
    modelConnections_ << connect(model_, &QAbstractItemModel::rowsInserted, this, more);
    modelConnections_ << connect(model_, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                                     if (roles.isEmpty() || roles.contains(Qt::DisplayRole)
                                         || roles.contains(Qt::FontRole))
                                         schedule(false);
                                 });
    modelConnections_ << connect(model_, &QAbstractItemModel::headerDataChanged, this, more);
    schedule(true);
}

bool ContentColumns::isTextColumn(int column) const
{
    return marked_.contains(column) || 2 * wordy_.value(column) > filled_.value(column);
}

void ContentColumns::markTextColumn(int column)
{
    marked_.insert(column);
    schedule(false);
}

void ContentColumns::setChosenWidth(int column, int width)
{
    if (width > 0)
        chosen_.insert(column, width);
    else
        chosen_.remove(column);
    schedule(false);
}

void ContentColumns::forgetChosenWidths()
{
    chosen_.clear();
    schedule(false);
}

void ContentColumns::schedule(bool anew)
{
    measureAnew_ = measureAnew_ || anew;
    if (pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &ContentColumns::run, Qt::QueuedConnection);
}

void ContentColumns::fitNow()
{
    run();
}

void ContentColumns::wrapTextColumns(int lines)
{
    if (oneLineRow_ == 0)
        oneLineRow_ = view_->verticalHeader()->defaultSectionSize();
    wrapLines_ = std::max(1, lines);
    view_->setWordWrap(wrapLines_ > 1);
    schedule(false);
}

int ContentColumns::linesNeeded(const QList<int>& columns, const QList<int>& width) const
{
    const int rows = model_ ? model_->rowCount() : 0;
    const int height = view_->viewport()->height();
    if (rows == 0 || height <= 0 || columns.isEmpty())
        return 1;
    // The lines each row would take, over the rows in sight one line tall.
    const int first = std::max(0, view_->rowAt(0));
    const int lineHeight = QFontMetrics(view_->font()).height();
    const int last = std::min(rows - 1, first + height / std::max(1, oneLineRow_));
    const int margins = cellMargins(view_);
    QList<int> rowLines;
    for (int r = first; r <= last; ++r) {
        int lines = 1;
        for (int c : columns) {
            const int room = width.value(c) - margins;
            const QModelIndex index = model_->index(r, c);
            const QString text = shownText(view_, index);
            if (text.isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFont f = font.canConvert<QFont>() ? font.value<QFont>() : view_->font();
            if (QFontMetricsF(f).horizontalAdvance(text) > room)
                lines = std::max(lines, wrappedLines(text, f, room));
        }
        rowLines << lines;
    }
    // The fewest lines that the rows in sight at that height ask no more than.
    for (int lines = 1; lines < wrapLines_; ++lines) {
        const int rowHeight = std::max(1, oneLineRow_ + (lines - 1) * lineHeight);
        const qsizetype inSight = std::min<qsizetype>(rowLines.size(), height / rowHeight + 1);
        if (*std::max_element(rowLines.begin(), rowLines.begin() + inSight) <= lines)
            return lines;
    }
    return wrapLines_;
}

void ContentColumns::forgetMeasures()
{
    content_.clear();
    words_.clear();
    wordy_.clear();
    filled_.clear();
}

void ContentColumns::run()
{
    pending_ = false;
    // Rows replaced by none (a filter that finds nothing): what was measured stays, and the
    // list keeps the layout it had with its rows until rows come again.
    if (measureAnew_ && model_ && model_->rowCount() > 0) {
        forgetMeasures();
        measureAnew_ = false;
    }
    measure();
    layOut();
}

void ContentColumns::measure()
{
    if (!model_)
        return;
    const int columns = model_->columnCount();
    content_.resize(columns);
    words_.resize(columns);
    wordy_.resize(columns);
    filled_.resize(columns);
    // The rows in sight: what the view draws anyway, whatever a cell costs to work out; none
    // while the view has no room for a row.
    const int rows = model_->rowCount();
    const int height = view_->viewport()->height();
    if (rows == 0 || height <= 0)
        return;
    const int first = std::max(0, view_->rowAt(0));
    int last = view_->rowAt(height - 1);
    if (last < 0)  // the rows end above the view's bottom
        last = rows - 1;
    const QFontMetricsF viewMetrics(view_->font());
    const int margins = cellMargins(view_);
    for (int c = 0; c < columns; ++c) {
        if (view_->isColumnHidden(c))
            continue;
        double widest = 0;
        double widestWord = 0;
        for (int r = first; r <= last; ++r) {
            const QModelIndex index = model_->index(r, c);
            const QString text = shownText(view_, index);
            if (text.isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetricsF metrics = font.canConvert<QFont>() ? QFontMetricsF(font.value<QFont>()) : viewMetrics;
            widest = std::max(widest, metrics.horizontalAdvance(text));
            if (wrapLines_ > 1)
                for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
            // Words, not a date, a time or a number (whatever month names or units the
            // locale gives them): more letters than digits.
            const auto letters = std::count_if(text.begin(), text.end(), [](QChar ch) { return ch.isLetter(); });
            const auto digits = std::count_if(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); });
            ++filled_[c];
            if (letters > digits)
                ++wordy_[c];
        }
        if (widest > 0)
            content_[c] = std::max(content_[c], int(std::ceil(widest)) + margins);
        if (widestWord > 0)
            words_[c] = std::max(words_[c], int(std::ceil(widestWord)) + margins);
    }
}

void ContentColumns::layOut()
{
    if (!model_)
        return;
    const int count = header_->count();
    QList<int> title(count, 0);
    QList<int> need(count, 0);
    QList<int> width(count, -1);
    QList<int> text;  // the text columns without a chosen width, sharing what is left
    int used = 0;
    for (int c = 0; c < count; ++c) {
        if (header_->isSectionHidden(c))
            continue;
        // The header keeps no section narrower than its least size; text broken over lines,
        // none narrower than its widest word.
        title[c] = std::max(header_->titleWidth(c), header_->minimumSectionSize());
        need[c] = std::max(title.at(c), content_.value(c));
        const bool words = isTextColumn(c);
        if (words && wrapLines_ > 1)
            title[c] = std::max(title.at(c), std::min(words_.value(c), need.at(c)));
        if (chosen_.contains(c)) {
            width[c] = std::max({chosen_.value(c), title.at(c), words ? 0 : content_.value(c)});
        } else if (words) {
            text << c;
            continue;
        } else {
            width[c] = need.at(c);
        }
        used += width.at(c);
    }
    // The narrowest text first: each takes what it needs up to an even share of the rest.
    std::stable_sort(text.begin(), text.end(), [&need](int a, int b) { return need.at(a) < need.at(b); });
    int rest = view_->viewport()->width() - used;
    qint64 needed = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const int c = text.at(k);
        width[c] = std::max(title.at(c), std::min(need.at(c), rest / int(text.size() - k)));
        rest -= width.at(c);
        needed += need.at(c);
    }
    // Room over: shared by the text columns in proportion to their text; with none, the last
    // column shown takes it (unless its width was chosen), as a grid's last section stretches.
    if (rest > 0 && needed > 0) {
        int given = 0;
        for (int c : std::as_const(text)) {
            const int extra = int(rest * need.at(c) / needed);
            width[c] += extra;
            given += extra;
        }
        width[text.last()] += rest - given;
    } else if (rest > 0 && text.isEmpty()) {
        for (int v = count - 1; v >= 0; --v)
            if (const int c = header_->logicalIndex(v); width.at(c) > 0) {
                if (!chosen_.contains(c))
                    width[c] += rest;
                break;
            }
    }
    // Text cut short breaks over more lines, where the view lets it.
    int lines = 1;
    if (wrapLines_ > 1) {
        QList<int> cut;
        for (int c : std::as_const(text))
            if (width.at(c) < need.at(c))
                cut << c;
        lines = linesNeeded(cut, width);
    }
    laying_ = true;
    for (int c = 0; c < count; ++c)
        if (width.at(c) > 0 && header_->sectionSize(c) != width.at(c))
            header_->resizeSection(c, width.at(c));
    if (wrapLines_ > 1 && lines != rowLines_) {
        rowLines_ = lines;
        view_->verticalHeader()->setDefaultSectionSize(oneLineRow_
                                                       + (lines - 1) * QFontMetrics(view_->font()).height());
    }
    laying_ = false;
}

bool ContentColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == headerViewport_) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            dragging_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            dragging_ = false;
    } else if (watched == viewViewport_ && event->type() == QEvent::Resize) {
        // A scroll bar that comes or goes while the columns are set: once they are. More rows
        // in sight are measured then too.
        if (!laying_)
            layOut();
        schedule(false);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
