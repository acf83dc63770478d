#pragma once

#include "common/records/BuildProfile.h"

#include <QLocale>

class QCoreApplication;

namespace setup {

// Installs the English texts of the second and third builds into the
// application (the first build keeps its Polish texts). True when the build
// needs none or they were installed.
bool installSetupTranslations(QCoreApplication& app, const BuildProfile& build);

// The locale of the build's display language (English for the builds with English texts,
// Polish for the first): dates follow it. The program makes it the default locale at start.
QLocale setupDisplayLocale(const BuildProfile& build);

}  // namespace setup
