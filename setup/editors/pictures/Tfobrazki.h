#pragma once

#include <QDialog>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/pictures/PictureManager.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace setup {

// "Obrazki": the ordered list of picture files of the controller's display ("Nr" from 0,
// "nazwa" the path), kept in list files and sent, packed, to the controller.
class Tfobrazki : public QDialog {
    Q_OBJECT
public:
    // `report` answers the missing-files report (by default the report dialog).
    Tfobrazki(const EditorContext& context, const QString& programFolder, QWidget* parent = nullptr,
              PictureManager::MissingReport report = {});

    PictureManager& manager() { return manager_; }
    QTableWidget* grid() const { return grid_; }
    QCheckBox* currentFolderBox() const { return currentFolder_; }
    QPushButton* button(const char* name) const;

    void addFiles();
    void removeFile();
    void readFromDisk();
    void writeToDisk();
    void sendToController();
    void refill();

private:
    const EditorContext& context_;
    PictureManager manager_;
    QTableWidget* grid_ = nullptr;
    QCheckBox* currentFolder_ = nullptr;
};

}  // namespace setup
