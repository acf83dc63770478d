#pragma once

#include <QList>
#include <QObject>

class QTableWidget;
class QWidget;

namespace ui {

// An editor laid over one cell of a grid: the window registers its editor widgets
// (children of the grid's viewport), opens one over a cell with show() when asked by
// openRequested (a double click, or Enter in the grid), and takes the value in `taking`.
// The edit ends by Enter or Escape in the editor, by leaving it (not while a list's own
// popup is open), by a click into the grid or by finish(); the grid then has the focus.
class CellOverlayEditor : public QObject {
    Q_OBJECT
public:
    explicit CellOverlayEditor(QTableWidget* grid, QObject* parent = nullptr);

    // Hidden until shown; its keys and focus are watched from now on.
    void addEditor(QWidget* editor);

    // Ends the open edit, then lays `editor` over the cell (at least `minimumWidth` wide and
    // 22 px high) and gives it the focus. The window fills the editor's value before.
    void show(QWidget* editor, int row, int column, int minimumWidth = 0);
    // Hides the open editor and takes its value (nothing when none is open).
    void finish();

    bool isOpen() const { return open_ != nullptr; }
    QWidget* openEditor() const { return open_; }
    int row() const { return row_; }
    int column() const { return column_; }

signals:
    // A double click on a cell or Enter in the grid (the current cell; -1 when none).
    void openRequested(int row, int column);
    // The edit of (row, column) ended; the editor is already hidden.
    void taking(QWidget* editor, int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* grid_;
    QList<QWidget*> editors_;
    QWidget* open_ = nullptr;
    int row_ = -1;
    int column_ = -1;
};

}  // namespace ui
