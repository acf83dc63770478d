#include "setup/app/SetupTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace setup {

bool installSetupTranslations(QCoreApplication& app, const BuildProfile& build)
{
    if (!build.englishTexts)
        return true;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/setup_en.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace setup
