/*
 * Puts the converter model, its dialogs and its window together and runs them as an application.
 * The remembered port names are read from the settings file first, passed to the model and written
 * back through its `remember` callback. A kind with an empty lastUsedSection neither gets that
 * callback nor opens ports at start-up.
 */
#include "configurators/converter_window/ConverterProgram.h"

#include <QApplication>
#include <QLocale>

#include "common/bus/SerialLine.h"
#include "common/platform/ProgramFolder.h"
#include "common/platform/Timing.h"
#include "common/ui/QtTranslations.h"
#include "common/ui/NobodyToAnswer.h"
#include "common/ui/WidgetPrompt.h"
#include "configurators/ConverterModel.h"
#include "configurators/SerialPortNames.h"
#include "configurators/converter_window/ConverterWindow.h"
#include "configurators/converter_window/WidgetConverterDialogs.h"

namespace vq02 {

struct ConverterProgram::Parts {
    std::unique_ptr<WidgetConverterDialogs> widgetDialogs;
    std::unique_ptr<ConverterModel> model;
    std::unique_ptr<ConverterWindow> window;
};

ConverterProgram::ConverterProgram(ConverterProgramKind kind, bus::Port& converter, bus::Port* belora,
                                   std::function<QStringList()> ports, ConverterDialogs* dialogs)
    : d_(std::make_unique<Parts>())
{
    // Created even when the caller brings its own dialogs, so setOwner() below needs no test.
    d_->widgetDialogs = std::make_unique<WidgetConverterDialogs>(std::move(ports));
    ConverterDialogs& used = dialogs ? *dialogs : *d_->widgetDialogs;
    const QString settingsFile = platform::programFile(QStringLiteral("ustawienia.ini"));
    // Copied before `kind` is moved into the model; reading it from `kind` afterwards would find a
    // moved-from string.
    const QString lastUsedSection = kind.lastUsedSection;
    const ConverterPortNames names = readConverterPortNames(settingsFile, lastUsedSection);
    d_->model
        = std::make_unique<ConverterModel>(std::move(kind), converter, belora, used, platform::Timing::real(), names);
    // The callback holds its own copies of the file name and section, as it outlives this
    // constructor.
    if (!lastUsedSection.isEmpty())
        d_->model->remember = [settingsFile, lastUsedSection](const ConverterPortNames& n) {
            keepLastUsed(settingsFile, lastUsedSection, n);
        };
    d_->window = std::make_unique<ConverterWindow>(*d_->model);
    // A program that keeps the ports it worked with starts on them.
    if (!lastUsedSection.isEmpty())
        d_->model->openRememberedPorts();
    d_->widgetDialogs->setOwner(d_->window.get());
}

ConverterProgram::~ConverterProgram()
{
    // The window refers to the model, so it goes first; the model refers to the dialogs, which are
    // released last with Parts.
    d_->window.reset();
    d_->model.reset();
}

ConverterModel& ConverterProgram::model()
{
    return *d_->model;
}

ConverterWindow& ConverterProgram::mainWindow()
{
    return *d_->window;
}

int runConverterProgram(int argc, char* argv[], const ConverterProgramKind& kind)
{
    QApplication app(argc, argv);
    ui::useWidgetPrompt();
    ui::installQtTranslations(app, QStringLiteral("pl"));  // Qt's dialogs in the program's Polish
    // Both converter programs show Polish texts; their dates follow.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QApplication::setApplicationDisplayName(kind.caption);
    // Both lines are declared before `program` so that they outlive it. The second exists for
    // either kind but is passed on only when the kind has a Belora port.
    bus::SerialLine converter;
    bus::SerialLine belora;
    ConverterProgram program(kind, converter, kind.belora ? &belora : nullptr, [] { return serialPortNames(); });
    program.mainWindow().show();
    const int code = app.exec();
    return ui::programExitCode(code);
}

}  // namespace vq02
