#include "vyx/app/ProgramTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

#include "vyx/config/controllers/ConfigTranslations.h"

namespace vyxapp {

namespace {

bool loadSharedDialogTexts(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/common_ui_ru.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace

bool loadProgramTranslations(QCoreApplication& app)
{
    const bool shared = loadSharedDialogTexts(app);
    const bool config = vyx::config::loadTranslations(app);
    return shared && config;
}

}  // namespace vyxapp
