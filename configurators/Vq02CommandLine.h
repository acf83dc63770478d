#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace vq02 {

// The command line of config_vq02: each parameter a name, a colon and a value
// ("/COM:3", "/BAUD:19200", "/ADDRESS:246", "/COMMAND:RESTART"). Names are matched in
// capitals, with or without the leading "/". The line is refused (see `refusal`), and
// nothing is sent, when a parameter has a name the program does not know ("/ADRES:7",
// "/ADDRESS=7", "-ADDRESS:7"), when one name is given twice with two values, when
// "/COMMAND" names anything but RESTART, or when "/ADDRESS" is not a number from 0 to 255
// or "/COM" not a port number: a restart sent elsewhere would reach another device. A
// "/BAUD" value that is empty or not a number leaves the setting alone.
struct Vq02CommandLine {
    bool showHelp = false;       // "?" or "/?" as the first parameter
    std::optional<int> com;      // "/COM"
    std::optional<int> baud;     // "/BAUD"
    std::optional<int> address;  // "/ADDRESS"
    QString command;             // "/COMMAND" value in capitals
    bool hasParameters = false;
    QString refusal;  // why the line cannot be carried out; empty when it can

    bool restartRequested() const { return command == QLatin1String("RESTART"); }
};

// The exit code of a run whose command line was refused: nothing was sent.
constexpr int kCommandLineRefused = 64;

// Parses the parameters (without the program name).
Vq02CommandLine parseVq02CommandLine(const QStringList& parameters);

// The Polish help text: six lines, each ended by a carriage return.
QString vq02HelpText();

}  // namespace vq02
