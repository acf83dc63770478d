#pragma once

#include <QString>

class QCoreApplication;

namespace ui {

// Qt's own texts (file dialogs, standard buttons, context menus) in the program's
// display language ("pl", "ru"), from Qt's translation folder (Debian package
// qt6-translations-l10n). False when they are not installed: Qt then speaks English.
bool installQtTranslations(QCoreApplication& app, const QString& language);

}  // namespace ui
