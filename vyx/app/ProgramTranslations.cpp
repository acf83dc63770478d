#include "vyx/app/ProgramTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vyxapp {

namespace {

bool install(QCoreApplication& app, const QString& file)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace

bool loadProgramTranslations(QCoreApplication& app)
{
    const bool shared = install(app, QStringLiteral(":/i18n/common_ui_ru.qm"));
    const bool own = install(app, QStringLiteral(":/i18n/vyx_ru.qm"));
    return shared && own;
}

QLocale programDisplayLocale()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

}  // namespace vyxapp
