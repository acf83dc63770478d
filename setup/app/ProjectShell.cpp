/*
 * Carries the project commands between the user and the ProjectDocument: it asks the questions,
 * calls the document and reports the outcome. New and Open first pass offerSave, which can stop
 * them, and then load; a successful load updates the label and the enabled flags, while a failed
 * one leaves them alone and explains the cause. Save asks for a file name only when the document
 * says it needs one. The modified state lives in the document, not here.
 */
#include "setup/app/ProjectShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "common/prompt/Prompt.h"
#include "setup/editors/ProjectLimits.h"

namespace setup {

ProjectShell::ProjectShell(ProjectDocument& document, ui::Prompt& prompt, const QString& programFolder)
    : doc_(document)
    , prompt_(prompt)
    , programFolder_(programFolder)
{
}

QString ProjectShell::dialogFilter(const QString& filter)
{
    const int bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    const QString name = filter.left(bar);
    const QStringList patterns = filter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
}

// True means the calling command may go on: nothing was modified, the user chose No, or the save
// succeeded.
bool ProjectShell::offerSave()
{
    if (!doc_.isModified())
        return true;
    const int answer = prompt_.ownYesNoCancel(doc_.build().savePrompt);
    if (answer == ui::kOwnNo)
        return true;
    // Cancel, or "Yes" and then no file written (dialog cancelled, write failed): the edits
    // stay where they are and the command that asked does not go on.
    return answer == ui::kOwnYes && save(false) == ProjectResult::Ok;
}

void ProjectShell::showLoaded(ProjectResult result)
{
    if (result != ProjectResult::Ok)
        return;
    nameLabel_ = doc_.projectName();
    editorsEnabled_ = true;
    sendEnabled_ = true;
}

// The project is already open at this point; values outside their limits are listed to the user,
// not changed or refused.
void ProjectShell::reportValuesOutOfLimits(const QString& path)
{
    const QVector<OutOfLimits> found
        = projectOutOfLimits(doc_.build(), doc_.projekt(), doc_.pids(), allSections(doc_.build().kind));
    if (!found.isEmpty())
        prompt_.ownMessage(openedOutOfLimitsText(path, found));
}

// Builds two lines, the file and the reason. The size results quote both actual and expected
// bytes, and a folder found in place of the file gets its own wording instead of the system's
// error text.
QString ProjectShell::failureText(const FileFailure& failure)
{
    QString reason;
    switch (failure.result) {
    case ProjectResult::FileMissing:
        reason = QCoreApplication::translate("setup::ProjectShell", "nie ma takiego pliku");
        break;
    case ProjectResult::FileTooShort:
        reason
            = QCoreApplication::translate("setup::ProjectShell", "plik jest za krótki: ma %1 B, a powinien mieć %2 B")
                  .arg(failure.size)
                  .arg(failure.expected);
        break;
    case ProjectResult::FileTooLong:
        reason = QCoreApplication::translate("setup::ProjectShell", "plik jest za długi: ma %1 B, a powinien mieć %2 B")
                     .arg(failure.size)
                     .arg(failure.expected);
        break;
    case ProjectResult::ReadError:
        reason = failure.isFolder
            ? QCoreApplication::translate("setup::ProjectShell", "w miejscu pliku jest folder")
            : QCoreApplication::translate("setup::ProjectShell", "nie można odczytać pliku (%1)").arg(failure.detail);
        break;
    case ProjectResult::WriteError:
        reason = QCoreApplication::translate("setup::ProjectShell", "nie można zapisać pliku (%1)").arg(failure.detail);
        break;
    default:
        reason = projectResultText(failure.result);
        break;
    }
    return QCoreApplication::translate("setup::ProjectShell", "Plik: %1").arg(QDir::toNativeSeparators(failure.file))
        + QLatin1Char('\n') + QCoreApplication::translate("setup::ProjectShell", "Przyczyna: %1").arg(reason);
}

// Reads the document's last failure, so call it before another document operation can replace
// that. The closing line, that the open project is unchanged, appears only if one is loaded.
void ProjectShell::reportFailure(const QString& what)
{
    QString text = what + QLatin1Char('\n') + failureText(doc_.lastFailure());
    if (doc_.isLoaded())
        text += QLatin1Char('\n')
            + QCoreApplication::translate("setup::ProjectShell", "Otwarty projekt pozostaje bez zmian.");
    prompt_.ownMessage(text);
}

ProjectResult ProjectShell::newProject()
{
    // NoProject also stands for a command the user stopped; no message is shown for it.
    if (!offerSave())
        return ProjectResult::NoProject;
    const ProjectResult result = doc_.NowyProjekt();
    if (result == ProjectResult::Ok) {
        // Cleared only after success, so a failed attempt leaves asRead_ as it was for the project
        // still open.
        asRead_.clear();
        showLoaded(result);
    } else
        reportFailure(
            QCoreApplication::translate("setup::ProjectShell", "Nie udało się utworzyć nowego projektu z szablonu."));
    return result;
}

ProjectResult ProjectShell::openProject()
{
    if (!offerSave())
        return ProjectResult::NoProject;
    const QString path = prompt_.openFileName(QString(), programFolder_, dialogFilter(doc_.build().openFilter));
    if (path.isEmpty())
        return ProjectResult::NoProject;
    return opened(path, doc_.OtworzProjekt(path));
}

// Unlike openProject, this does not offer to save first, so edits pending at the call raise no
// question.
ProjectResult ProjectShell::openFromCommandLine(const QString& path)
{
    return opened(path, doc_.OtworzProjektZeSciezki(path));
}

// Common ending of both ways to open. The label and flags are set before the limits message, which
// therefore appears over a project already taken in.
ProjectResult ProjectShell::opened(const QString& path, ProjectResult result)
{
    if (result == ProjectResult::Ok)
        asRead_.clear();
    showLoaded(result);
    if (result != ProjectResult::Ok)
        reportFailure(QCoreApplication::translate("setup::ProjectShell", "Nie udało się otworzyć projektu."));
    else
        reportValuesOutOfLimits(path);
    return result;
}

// The first call passes no path. If the document answers NeedsName, the user picks a file and the
// call is repeated with it; cancelling the picker returns NeedsName, which offerSave counts as not
// saved.
ProjectResult ProjectShell::save(bool jako)
{
    ProjectResult result = doc_.ZapiszProjekt(jako);
    if (result == ProjectResult::NeedsName) {
        QString path = prompt_.saveFileName(QString(), programFolder_, dialogFilter(doc_.build().saveFilter));
        if (path.isEmpty())
            return ProjectResult::NeedsName;
        // The extension is added only when there is no suffix at all: "plan" gets one, "plan.v2"
        // is kept as typed.
        if (QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + doc_.build().extension;
        result = doc_.ZapiszProjekt(jako, path);
    }
    if (result == ProjectResult::Ok)
        nameLabel_ = doc_.projectName();
    else if (result == ProjectResult::WriteError)
        // The project stays modified; the user must know it is not on disk.
        prompt_.ownMessage(QCoreApplication::translate("setup::ProjectShell", "Nie udało się zapisać projektu.")
                           + QLatin1Char('\n') + doc_.lastError());
    return result;
}

void ProjectShell::projectChanged()
{
    doc_.markModified();
}

void ProjectShell::projectReadFromController(bool projectFilled)
{
    // What came from the controller is on disk nowhere yet: Save and the close question
    // must treat it as a change.
    if (projectFilled)
        doc_.markModified();
    // Editing and sending are enabled even when projectFilled is false; only the modified mark
    // depends on it.
    editorsEnabled_ = true;
    sendEnabled_ = true;
}

bool ProjectShell::offerSaveBeforeClose()
{
    return offerSave();
}

}  // namespace setup
