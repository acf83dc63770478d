#pragma once

class QCoreApplication;

namespace vyxapp {

// Installs the program's Russian texts: the shared dialogs' ones and those of the
// program's own windows (true when both were installed), and Qt's own in Russian.
bool loadProgramTranslations(QCoreApplication& app);

}  // namespace vyxapp
