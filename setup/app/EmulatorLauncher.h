#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// Starts the HLS controller emulator, a program outside this suite, from the
// program folder: arguments the port's COM list index and 8, without waiting.
namespace setup {

inline constexpr const char* EmulatorProgramName = "EmulHLS";

class EmulatorLauncher {
public:
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    // The default starter runs the program detached.
    explicit EmulatorLauncher(const QString& programFolder, Starter starter = {});

    // The emulator's path: "EmulHLS" in the program folder, or "EmulHLS.exe"
    // when only that one is there; empty when neither exists.
    QString programPath() const;
    static QStringList arguments(int portIndex);

    // False when the program is missing or could not be started.
    bool start(int portIndex) const;

private:
    QString folder_;
    Starter starter_;
};

}  // namespace setup
