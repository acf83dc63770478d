#pragma once

class QCoreApplication;

namespace vyxapp {

// Installs the program's Russian texts: the shared dialogs' ones and those of the
// program's own windows. True when both were installed.
bool loadProgramTranslations(QCoreApplication& app);

}  // namespace vyxapp
