/*
 * Loads the compiled English texts from the program's resources and installs them in the
 * application, which owns the translator once loading has succeeded.
 */
#include "configurators/config_vq02/Vq02Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vq02 {

bool installVq02Translations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/config_vq02_en.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace vq02
