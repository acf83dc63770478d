/*
 * Turns the first command line argument into start-up options; further arguments are ignored.
 */
#include "setup/app/StartupOptions.h"

#include <QFileInfo>

namespace setup {

StartupOptions parseStartupOptions(const QStringList& arguments)
{
    StartupOptions options;
    if (arguments.isEmpty())
        return options;
    const QString first = arguments.first();
    // Tested before the file check, so " /d " switches the trace on even if a file has that name.
    if (first.trimmed().toUpper() == QLatin1String("/D"))
        options.frameTrace = true;
    else if (QFileInfo(first).isFile())
        options.projectPath = QFileInfo(first).absoluteFilePath();
    return options;
}

}  // namespace setup
