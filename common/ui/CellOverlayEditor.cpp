#include "common/ui/CellOverlayEditor.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QTableWidget>

namespace ui {

namespace {

constexpr int kMinimumHeight = 22;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

CellOverlayEditor::CellOverlayEditor(QTableWidget* grid, QObject* parent)
    : QObject(parent)
    , grid_(grid)
{
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &CellOverlayEditor::openRequested);
    connect(grid_, &QTableWidget::cellClicked, this, [this] { finish(); });
}

void CellOverlayEditor::addEditor(QWidget* editor)
{
    editor->hide();
    editor->installEventFilter(this);
    editors_ << editor;
}

void CellOverlayEditor::show(QWidget* editor, int row, int column, int minimumWidth)
{
    finish();
    if (!editors_.contains(editor))
        return;
    const QRect cell = grid_->visualRect(grid_->model()->index(row, column));
    editor->setGeometry(cell.x(), cell.y(), std::max(cell.width(), minimumWidth),
                        std::max(cell.height(), kMinimumHeight));
    row_ = row;
    column_ = column;
    open_ = editor;
    editor->show();
    editor->raise();
    editor->setFocus();
}

void CellOverlayEditor::finish()
{
    QWidget* editor = open_;
    if (!editor)
        return;
    // Cleared first: hiding the editor and the value's messages move the focus, and a
    // focus-out must not take the value a second time.
    open_ = nullptr;
    editor->hide();
    emit taking(editor, row_, column_);
    grid_->setFocus();
}

bool CellOverlayEditor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == grid_ && (type == QEvent::KeyPress || type == QEvent::KeyRelease)
        && isEnter(static_cast<QKeyEvent*>(event)->key())) {
        // Opened on the press; neither the press nor the release reaches the dialog.
        if (type == QEvent::KeyPress)
            emit openRequested(grid_->currentRow(), grid_->currentColumn());
        return true;
    }
    if (watched == grid_->viewport() && type == QEvent::MouseButtonPress) {
        finish();
        return false;
    }
    auto* editor = qobject_cast<QWidget*>(watched);
    if (!editor || !editors_.contains(editor))
        return false;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (isEnter(key) || key == Qt::Key_Escape) {
            // Both end the edit on the press; the release (now at the grid) is left alone.
            if (type == QEvent::KeyPress && editor == open_)
                finish();
            return true;
        }
    }
    if (type == QEvent::FocusOut && editor == open_) {
        // The list's own popup takes the focus without leaving the list.
        auto* list = qobject_cast<QComboBox*>(editor);
        if (!(list && list->view()->isVisible()))
            finish();
    }
    return false;
}

}  // namespace ui
