#pragma once

#include <QString>

#include "setup/link/ProjectDocument.h"
#include "setup/link/bus/ProjectAsRead.h"

namespace ui {
class Prompt;
}

// The main window's project commands around ProjectDocument: the save
// question, the file dialogs, the name shown at the top of the button column
// and the enabled state of the editor buttons and of the send command.
namespace setup {

class ProjectShell {
public:
    ProjectShell(ProjectDocument& document, ui::Prompt& prompt, const QString& programFolder);

    ProjectDocument& document() { return doc_; }
    const ProjectDocument& document() const { return doc_; }
    // The project as the controller holds it: emptied by New and Open (nothing of a file
    // is known to be in the controller) and by a change of the connection, kept current by
    // the reads and sends.
    setuplink::ProjectAsRead& asRead() { return asRead_; }
    // The port, the address or the link changed: what was read belongs to the controller
    // reached before, so the values are checked as typed until the next read.
    void connectionChanged() { asRead_.clear(); }

    // "..." until the first project command, then the project's full path
    // (empty while none is loaded).
    QString nameLabelText() const { return nameLabel_; }
    bool editorsEnabled() const { return editorsEnabled_; }
    // Enabled with the first loaded project and never disabled again.
    bool sendEnabled() const { return sendEnabled_; }

    // "Nowy", "Otwórz", "Zapisz", "Zapisz jako...". A New or Open that fails says
    // which file could not be read and why, and leaves the project held before as it
    // was; so does an Open whose dialog is cancelled, and a New or Open whose save
    // question was cancelled, or answered yes without the project being saved. A project opened with
    // values outside their limits is shown with one message listing them.
    ProjectResult newProject();
    ProjectResult openProject();
    ProjectResult save(bool jako);
    // The project path of the command line, opened before the window shows.
    ProjectResult openFromCommandLine(const QString& path);

    // An editor or a read from the controller changed the project.
    void projectChanged();
    // A project was read from the controller: the editors may work on it.
    void projectReadFromController(bool projectFilled);

    // On close: asks the save question (Yes, No, Cancel) when the project holds
    // unsaved changes and saves on yes. False when the user cancelled, or said yes
    // but nothing was saved (dialog cancelled or a write failed).
    bool offerSaveBeforeClose();

    // Qt filter of a "Name|*.a;*.b" dialog filter.
    static QString dialogFilter(const QString& filter);

    // The file and the reason of a failed read or write, as the messages show them.
    static QString failureText(const FileFailure& failure);

private:
    // Asks the save question when modified; saves on yes. False when the user
    // cancelled, or said yes but nothing was saved.
    bool offerSave();
    void showLoaded(ProjectResult result);
    // After an open of `path`: the loaded project shown, then its failure or the values
    // outside their limits reported; gives `result` back.
    ProjectResult opened(const QString& path, ProjectResult result);
    // An opened project holding values outside their limits: one message lists them.
    void reportValuesOutOfLimits(const QString& path);
    void reportFailure(const QString& what);

    ProjectDocument& doc_;
    setuplink::ProjectAsRead asRead_;
    ui::Prompt& prompt_;
    QString programFolder_;
    QString nameLabel_ = QStringLiteral("...");
    bool editorsEnabled_ = false;
    bool sendEnabled_ = false;
};

}  // namespace setup
