/*
 * Completes the paths of saved files and reports file errors through the context's prompt.
 */
#include "setup/editors/shared/EditorFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/prompt/Prompt.h"

namespace setup {

QString withDefaultSuffix(const QString& path, const QString& suffix)
{
    // With suffix rlw, "relays" becomes "relays.rlw" while "relays.txt" stays. An empty path stays
    // empty, so it never turns into a bare extension.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

void reportFileError(const EditorContext& context, bool saving, const QString& path, const QString& reason)
{
    const QString text = saving
        ? QCoreApplication::translate("setup::EditorFiles", "Nie można zapisać pliku %1: %2").arg(path, reason)
        : QCoreApplication::translate("setup::EditorFiles", "Nie można odczytać pliku %1: %2").arg(path, reason);
    context.prompt.message(ui::MessageIcon::Error, QString(), text);
}

}  // namespace setup
