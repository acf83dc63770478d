#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace vq02 {

// The command line of config_vq02: each parameter a name, a colon and a value
// ("/COM:3", "/BAUD:19200", "/ADDRESS:246", "/COMMAND:RESTART"). Names are matched in
// capitals, with or without the leading "/"; the first parameter that matches a name
// wins; a numeric value that is empty or not a number leaves the setting alone.
struct Vq02CommandLine {
    bool showHelp = false;          // "?" or "/?" as the first parameter
    std::optional<int> com;         // "/COM"
    std::optional<int> baud;        // "/BAUD"
    std::optional<int> address;     // "/ADDRESS"
    QString command;                // "/COMMAND" value in capitals
    bool hasParameters = false;

    bool restartRequested() const { return command == QLatin1String("RESTART"); }
};

// Parses the parameters (without the program name).
Vq02CommandLine parseVq02CommandLine(const QStringList& parameters);

// The Polish help text: six lines, each ended by a carriage return.
QString vq02HelpText();

}  // namespace vq02
