/*
 * Chooses the display language of a build from its englishTexts flag, once for the translated
 * texts and once for the locale.
 */
#include "setup/app/SetupTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

#include "common/ui/QtTranslations.h"

namespace setup {

bool installSetupTranslations(QCoreApplication& app, const BuildProfile& build)
{
    if (!build.englishTexts) {
        // Polish texts are the sources; Qt's own dialogs and buttons follow them.
        ui::installQtTranslations(app, QStringLiteral("pl"));
        return true;
    }
    // Parented to the application, because installTranslator does not take ownership. If loading
    // fails it is deleted at once and the source texts stay in use.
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
