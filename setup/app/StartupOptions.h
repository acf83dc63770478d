#pragma once

#include <QStringList>

namespace setup {

// What the setup tool's command line asks for.
struct StartupOptions {
    bool frameTrace = false;  // first argument "/D" (any case, blanks ignored)
    QString projectPath;      // first argument when it names an existing file
};

// `arguments` without the program's own name.
StartupOptions parseStartupOptions(const QStringList& arguments);

}  // namespace setup
