#pragma once

#include <QDialog>

#include "setup/editors/shared/EditorContext.h"
#include "setup/link/SideRecords.h"

class QTableWidget;

namespace setup {

// "Hasła": the controller's access passwords on a working copy of the project's
// table. The password cells are masked; a cell shows its text only while edited.
class Tfhasla : public QDialog {
    Q_OBJECT
public:
    Tfhasla(const EditorContext& context, const THaslaProj& table, QWidget* parent = nullptr);

    const THaslaProj& table() const { return table_; }
    QTableWidget* grid() const { return grid_; }
    // Column 1 of rows 1..37.
    QStringList cells() const;

    void readFromController();
    void sendToController();
    void refill();

    static QString rowCaption(BuildKind build, int entry);

private:
    const EditorContext& context_;
    THaslaProj table_;
    QTableWidget* grid_ = nullptr;
};

}  // namespace setup
