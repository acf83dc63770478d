#pragma once

#include <memory>

#include <QDialog>

#include "common/ui/CellOverlayEditor.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/programs/ProgramEditing.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

namespace setup {

// "Program": the program editor on its own copy of one program. The name box (upper
// case, 14 characters; disabled for the washing program), the step grid with its three
// cell editors laid over the current cell (process combo, integer edit, Delta edit;
// Enter, Esc and leaving the editor commit), the toolbar of the single-record windows.
// Left by "Wyjście z zatwierdzeniem" the record is taken; by "Anuluj zmiany" or the
// close box it is not.
class TFProgramMycia : public QDialog {
    Q_OBJECT
public:
    TFProgramMycia(const EditorContext& context, const TProgramProj& record, QWidget* parent = nullptr);

    bool accepted() const { return accepted_; }
    ProgramEditing& editing() { return editing_; }

    QTableWidget* grid() const { return grid_; }
    QLineEdit* nameBox() const { return name_; }
    QComboBox* processEditor() const { return combo_; }
    QLineEdit* spinEditor() const { return spin_; }
    QLineEdit* deltaEditor() const { return delta_; }
    QToolButton* button(int n) const;

    // Opens the cell editor of (step row, column) as a double click does.
    void openCellEditor(int row, int column);
    // Hides the open cell editor, committing its value.
    void closeCellEditor();
    // The grid's texts from the record.
    void refill();

    QString noDataText() const;
    QStringList printTitles() const;

private:
    void commit(QWidget* editor, int row, int column);
    void hideEditors();

    const EditorContext& context_;
    ProgramEditing editing_;
    bool accepted_ = false;
    QTableWidget* grid_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* combo_ = nullptr;
    QLineEdit* spin_ = nullptr;
    QLineEdit* delta_ = nullptr;
    QList<QToolButton*> buttons_;
    // Destroyed before the grid and its editors.
    std::unique_ptr<ui::CellOverlayEditor> overlay_;
};

}  // namespace setup
