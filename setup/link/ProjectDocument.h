#pragma once

#include <QString>

#include "common/records/BuildProfile.h"
#include "common/records/ProjectConversion.h"
#include "common/records/Projekt.h"
#include "setup/link/SideRecords.h"

// The project the setup tool holds: the record, its side-file members, its
// file name and modified flag, and the file commands New, Open, Save and Save as.
// The main window adds the questions and dialogs around these calls.
namespace setup {

enum class ProjectResult {
    Ok,
    NeedsName,  // Save needs a file name from the save dialog first
    NoProject,  // plain Save with no project loaded: nothing to do
    FileMissing,
    FileTooShort,  // shorter than one record
    FileTooLong,   // longer than one record: not a file of this kind
    ReadError,     // cannot be read (no right to it, a folder in its place, ...)
    WriteError,    // nothing was replaced, or (rarely) only some files were
};

QString projectResultText(ProjectResult result);

// Which file failed and why, for the message the window shows.
struct FileFailure {
    ProjectResult result = ProjectResult::Ok;
    QString file;
    qint64 size = -1;       // the file's length, for a file of the wrong length
    qint64 expected = 0;    // the length it must have
    bool isFolder = false;  // a folder stands where the file should be
    QString detail;         // the system's reason for a read or write error
};

// Side files are named by appending a suffix to the full project file name.
namespace sidefile {
inline constexpr const char* PasswordSuffix = "h";
inline constexpr const char* PidSuffix = "pid";
inline constexpr const char* RelayIconSuffix = "ric";
inline QString path(const QString& projectPath, const char* suffix)
{
    return projectPath + QLatin1String(suffix);
}
}  // namespace sidefile

// Reads a file that holds exactly one record of recordSize bytes; a shorter or
// longer file is refused. `failure`, when given, receives what went wrong.
ProjectResult readRecordFile(const QString& path, int recordSize, QByteArray& out, FileFailure* failure = nullptr);

// Reads a project file of the build's own layout, or converts an older layout
// chosen by the name rules, taking what the older layout lacks from base; then
// gives special states 1..6 their fixed names.
ProjectResult CzytajPlikProjektu(const BuildProfile& build, const QString& path, const TProjekt& base, TProjekt& out,
                                 FileFailure* failure = nullptr);

// The project's members as its file on disk holds them.
struct ProjectOnDisk {
    TProjekt projekt;
    PidSet pids{};
    THaslaProj passwords;
};

class ProjectDocument {
public:
    ProjectDocument(const BuildProfile& build, const QString& programFolder);

    const BuildProfile& build() const { return build_; }

    TProjekt& projekt() { return projekt_; }
    const TProjekt& projekt() const { return projekt_; }
    THaslaProj& passwords() { return passwords_; }
    PidSet& pids() { return pids_; }
    RelayIcons& relayIcons() { return relayIcons_; }  // used by the first build only

    // Empty when no project is loaded.
    QString projectName() const { return name_; }
    bool isLoaded() const { return !name_.isEmpty(); }
    bool isModified() const { return modified_; }
    // For callers that change the project (editors, reads from the controller).
    void markModified() { modified_ = true; }
    // True after New: the project is named untitledName() and Save asks for a file
    // name, so the template is never overwritten.
    bool isUntitled() const { return untitled_; }
    static QString untitledName();

    QString templatePath() const;
    // The template's content when its file can be read, otherwise a fresh project.
    TProjekt templateProject() const;

    // New: the template's content (or a fresh project without one), with the
    // fixed values New gives. When the template or one of its side files cannot be
    // read, nothing changes.
    ProjectResult NowyProjekt();

    // What Open does before its dialog: no project name, modified flag cleared.
    void unload();

    // Open after the dialog, and open by a command-line path. A failure (the
    // project file or a side file missing, of the wrong length or unreadable; a
    // missing side file is no failure) leaves the project held before as it was.
    // In the first build a missing "ric" file gives icons 16 (dialog) or 0..31
    // (command line).
    ProjectResult OtworzProjekt(const QString& path);
    ProjectResult OtworzProjektZeSciezki(const QString& path);

    // Save (jako false) or Save as (jako true). Without chosenPath this returns
    // NeedsName when a dialog must ask: always for Save as, and for Save after
    // New or with the bare name "NEW.hvp". Every file is written to a temporary
    // name first and replaces the old one only when all were written.
    ProjectResult ZapiszProjekt(bool jako, const QString& chosenPath = QString());

    // The project as its file holds it: as last opened or saved, as New took it from the
    // template (or, before any, the blank project the tool starts with, nothing to lose). An editor that loads or saves a section file of its
    // own puts that section's records here too. A value equal to it is on disk: a read from
    // the controller may replace it without losing anything.
    ProjectOnDisk& onDisk() { return onDisk_; }
    const ProjectOnDisk& onDisk() const { return onDisk_; }

    QString lastError() const { return lastError_; }
    // The file behind the last failed New, Open or Save.
    const FileFailure& lastFailure() const { return failure_; }

private:
    enum class OpenOrigin { Dialog, CommandLine };
    ProjectResult open(const QString& path, OpenOrigin origin);
    ProjectResult writeFiles(const QString& path);
    ProjectResult fail(const FileFailure& failure);
    ProjectResult failWrite(const QString& file, const QString& reason);
    // What the project now holds is on disk.
    void nowOnDisk();

    const BuildProfile& build_;
    QString programFolder_;
    TProjekt projekt_;
    THaslaProj passwords_;
    PidSet pids_;
    RelayIcons relayIcons_{};
    QString name_;
    bool modified_ = false;
    bool untitled_ = false;
    QString lastError_;
    FileFailure failure_;
    ProjectOnDisk onDisk_;
};

}  // namespace setup
