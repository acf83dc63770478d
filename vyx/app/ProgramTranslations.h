#pragma once

class QCoreApplication;

namespace vyxapp {

// Installs the program's Russian texts: the shared dialogs' ones and the controller
// windows' ones. True when both were installed.
bool loadProgramTranslations(QCoreApplication& app);

}  // namespace vyxapp
