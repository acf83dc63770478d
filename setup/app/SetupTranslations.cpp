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

QLocale setupDisplayLocale(const BuildProfile& build)
{
    return build.englishTexts ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                              : QLocale(QLocale::Polish, QLocale::Poland);
}

}  // namespace setup
