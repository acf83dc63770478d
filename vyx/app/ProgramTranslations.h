#pragma once

#include <QLocale>

class QCoreApplication;

namespace vyxapp {

// Installs the program's Russian texts: the shared dialogs' ones and those of the
// program's own windows (true when both were installed), and Qt's own in Russian.
bool loadProgramTranslations(QCoreApplication& app);

// The locale of the program's display language (Russian): dates in lists, grids and
// printouts follow it. The program makes it the default locale at start.
QLocale programDisplayLocale();

}  // namespace vyxapp
