#pragma once

#include <QString>

class QWidget;

// The folder chooser of the main window's routines, through the prompt
// interface (common/ui Prompt), so a headless test scripts the answer.
namespace vyx {

// Shows the folder chooser with the title as its prompt; path := the chosen
// folder, or an empty text when the user cancels.
void WybierzFolder(QWidget* owner, const QString& title, QString& path);

// As WybierzFolder, but path keeps its old value when the result is empty.
void WybierzFolderZachowaj(QWidget* owner, const QString& title, QString& path);

}  // namespace vyx
