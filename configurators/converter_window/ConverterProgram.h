#pragma once

#include <functional>
#include <memory>

#include <QStringList>

#include "configurators/ConverterProgramKind.h"

namespace bus {
class Port;
}

namespace vq02 {

class ConverterDialogs;
class ConverterModel;
class ConverterWindow;

// CFGBELORA or Vq02 put together as main() does: the port names of "ustawienia.ini",
// the model and the window.
class ConverterProgram {
public:
    // `belora` is the Belora port (CFGBELORA only; null otherwise). `dialogs` may be null
    // for the real windows, which offer the ports `ports` lists.
    ConverterProgram(ConverterProgramKind kind, bus::Port& converter, bus::Port* belora,
                     std::function<QStringList()> ports, ConverterDialogs* dialogs = nullptr);
    ~ConverterProgram();

    ConverterModel& model();
    ConverterWindow& mainWindow();

private:
    struct Parts;
    std::unique_ptr<Parts> d_;
};

// The body of main() of either program.
int runConverterProgram(int argc, char* argv[], const ConverterProgramKind& kind);

}  // namespace vq02
