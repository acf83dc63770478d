/*
 * Loads the Russian translation from the program's resources and installs it; the application owns
 * the translator, which is deleted again if loading fails.
 */
#include "vyx/config/controllers/ConfigTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vyx::config {

bool loadTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/vyx_config_ru.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace vyx::config
