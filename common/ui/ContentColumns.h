#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSet>

class QAbstractItemModel;
class QTableView;

namespace ui {

class ColumnTitleHeader;

// Sizes the columns of a list to what they show, the one rule of every list of the
// programs. A column is as wide as its title (ColumnTitleHeader) and its widest cell text,
// measured as the view draws it (the text in its cell's font, the item's margins, the grid
// line) over the rows in sight, which the view works out anyway, and those scrolled to since
// the rows were replaced: a date, a time or a number is never cut. The text columns, those
// whose cells mostly hold words (more letters than digits) and those the window names so
// (names that may still be empty), share what the view has over, each in proportion to its
// text (a list without them gives it to its last column); where the view is short of room
// the narrow ones keep their whole text and the wide ones share the rest, none narrower than
// its title (the view then scrolls sideways). A column the user
// drags keeps that width, and so does one the program chooses a width for (a stored layout);
// a column that is not a text column is never narrower than its text even then. The sizing
// follows the view's model, its rows and its width; widths the window sets otherwise do not
// hold. Rows replaced by none leave the columns as the rows had them (the same columns,
// another filter): an empty list does not hand its whole width to one column.
class ContentColumns : public QObject {
    Q_OBJECT
public:
    // Sizes the view's columns from now on (installing a ColumnTitleHeader when the view has
    // none). Once per view: a second call gives the first sizing back.
    static ContentColumns* install(QTableView* view);

    // Names a column (by its logical index) a text column whatever its cells hold.
    void markTextColumn(int column);
    // A width chosen for a column (by its logical index), kept until forgotten.
    void setChosenWidth(int column, int width);
    void forgetChosenWidths();
    // Measures and lays the columns out now rather than when the window's events next run.
    void fitNow();
    // Where the view is short of room for the whole text of its text columns, their cells
    // break over up to `lines` lines at word boundaries rather than being cut: a text column
    // is then no narrower than its widest word, and the rows, all of one height, are as tall
    // as the cells in sight ask (one line tall, the height the view had when this was
    // called, while every text fits on one). Off (1) unless set.
    void wrapTextColumns(int lines);
    // The lines a row now gives its cells.
    int rowLines() const { return rowLines_; }

    // What the columns are measured as, for a look from outside.
    bool isTextColumn(int column) const;
    int contentWidth(int column) const { return content_.value(column); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ContentColumns(QTableView* view, ColumnTitleHeader* header);
    void followModel();
    void forgetMeasures();
    // Measures the rows in sight, the widths only growing until measured anew.
    void measure();
    // Measures and lays out once the window's events next run: anew after the rows were
    // replaced.
    void schedule(bool anew);
    void run();
    void layOut();

    QTableView* view_;
    ColumnTitleHeader* header_;
    // The viewports watched, as they were when watching began: a viewport's events come also
    // while the table is being destroyed, when its own parts are gone already.
    QObject* viewViewport_;
    QObject* headerViewport_;
    QAbstractItemModel* model_ = nullptr;
    QList<QMetaObject::Connection> modelConnections_;
    QList<int> content_;  // by logical column: the width its cells need
    QList<int> words_;    // and the width of their widest word
    QList<int> wordy_;    // the cells measured that hold words
    QList<int> filled_;   // and those that hold anything
    QHash<int, int> chosen_;
    QSet<int> marked_;
    int wrapLines_ = 1;
    int rowLines_ = 1;
    int oneLineRow_ = 0;  // the row height of one line
    // The lines of the text columns' cells in sight at the widths given, up to wrapLines_.
    int linesNeeded(const QList<int>& columns, const QList<int>& width) const;
    bool laying_ = false;    // the widths being set are the layout's own
    bool dragging_ = false;  // a mouse button is down on the header
    bool pending_ = false;
    bool measureAnew_ = false;
};

}  // namespace ui
