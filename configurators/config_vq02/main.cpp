/*
 * Prepares Qt, the prompts and the language, then lets Vq02Program apply the command line; the
 * main window opens only if that does not end the run.
 */
#include <cstdio>

#include <QApplication>
#include <QLocale>

#include "common/bus/SerialLine.h"
#include "common/ui/NobodyToAnswer.h"
#include "common/ui/WidgetPrompt.h"
#include "configurators/SerialPortNames.h"
#include "configurators/config_vq02/FormMain.h"
#include "configurators/config_vq02/Vq02Program.h"
#include "configurators/config_vq02/Vq02Translations.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::useWidgetPrompt();
    // Missing texts are reported but do not stop the program.
    if (!vq02::installVq02Translations(app))
        std::fputs("config_vq02: the English texts could not be loaded\n", stderr);
    // The program's texts are English; its dates and times follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QApplication::setApplicationName(vq02::Vq02Program::title());

    // Declared before `program`, which works on it, and so destroyed after it.
    bus::SerialLine port;
    vq02::Vq02Program program(port, [] { return vq02::serialPortNames(); });
    QStringList parameters = QCoreApplication::arguments();
    // The first argument is the program name, which start() does not expect.
    parameters.removeFirst();
    if (program.start(parameters))
        return ui::programExitCode(program.exitCode());
    program.mainWindow().show();
    app.exec();
    return ui::programExitCode(0);
}
