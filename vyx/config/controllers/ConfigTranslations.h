#pragma once

class QCoreApplication;

namespace vyx::config {

// Installs the Russian texts of the controller list and the controller
// settings window (their sources are Polish) into the application. True when
// they were installed. The program calls it once at start.
bool loadTranslations(QCoreApplication& app);

}  // namespace vyx::config
