/*
 * Passes the folder question to the shared prompt; the second function goes through a temporary,
 * so an empty answer leaves path alone.
 */
#include "vyx/ui/FolderChooser.h"

#include "common/prompt/Prompt.h"

namespace vyx {

void WybierzFolder(QWidget* owner, const QString& title, QString& path)
{
    Q_UNUSED(owner);
    path = ui::prompt().existingFolder(title, QString());
}

void WybierzFolderZachowaj(QWidget* owner, const QString& title, QString& path)
{
    QString chosen;
    WybierzFolder(owner, title, chosen);
    if (!chosen.isEmpty())
        path = chosen;
}

}  // namespace vyx
