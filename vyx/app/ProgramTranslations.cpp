#include "vyx/app/ProgramTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

#include "common/ui/QtTranslations.h"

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
    // Qt's own dialogs and buttons speak the program's language too (optional: English without them).
    ui::installQtTranslations(app, QStringLiteral("ru"));
    return shared && own;
}

QLocale programDisplayLocale()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

}  // namespace vyxapp
