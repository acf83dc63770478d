#include "configurators/Vq02CommandLine.h"

#include <QCoreApplication>

namespace vq02 {
namespace {

// The value of the first parameter whose name part matches, or nothing.
std::optional<QString> valueOf(const QStringList& parameters, const QString& name)
{
    for (const QString& parameter : parameters) {
        const QString upper = parameter.toUpper();
        const int colon = static_cast<int>(upper.indexOf(QLatin1Char(':')));
        const QString namePart = colon < 0 ? upper : upper.left(colon);
        const QString value = colon < 0 ? QString() : upper.mid(colon + 1);
        if (namePart == name || QLatin1Char('/') + namePart == name)
            return value;
    }
    return std::nullopt;
}

std::optional<int> numberOf(const QStringList& parameters, const QString& name)
{
    const std::optional<QString> value = valueOf(parameters, name);
    if (!value || value->isEmpty())
        return std::nullopt;
    bool ok = false;
    const int number = value->toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("vq02::Vq02CommandLine", text);
}

// A value that must be a whole number from `min` to `max`; `refusal` is set when the
// parameter is given with any other value.
std::optional<int> strictNumberOf(const QStringList& parameters, const QString& name, int min, int max,
                                  const char* refusalText, QString& refusal)
{
    const std::optional<QString> value = valueOf(parameters, name);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const int number = value->toInt(&ok, 10);
    if (ok && number >= min && number <= max)
        return number;
    if (refusal.isEmpty())
        refusal = tr(refusalText).arg(name, *value);
    return std::nullopt;
}

}  // namespace

Vq02CommandLine parseVq02CommandLine(const QStringList& parameters)
{
    Vq02CommandLine line;
    line.hasParameters = !parameters.isEmpty();
    if (!line.hasParameters)
        return line;
    line.showHelp = parameters.first() == QLatin1String("?") || parameters.first() == QLatin1String("/?");
    line.com = strictNumberOf(parameters, QStringLiteral("/COM"), 1, 255,
                              QT_TRANSLATE_NOOP("vq02::Vq02CommandLine",
                                                "Invalid parameter %1:%2 - the port is given by its number "
                                                "(/COM:3 for COM3). Nothing was sent."),
                              line.refusal);
    line.baud = numberOf(parameters, QStringLiteral("/BAUD"));
    line.address = strictNumberOf(parameters, QStringLiteral("/ADDRESS"), 0, 255,
                                  QT_TRANSLATE_NOOP("vq02::Vq02CommandLine",
                                                    "Invalid parameter %1:%2 - the address is a number from 0 "
                                                    "to 255. Nothing was sent."),
                                  line.refusal);
    line.command = valueOf(parameters, QStringLiteral("/COMMAND")).value_or(QString());
    return line;
}

QString vq02HelpText()
{
    const QChar cr(13);
    const QChar tab(9);
    return QStringLiteral("Dostępne parametry: ") + cr + QStringLiteral("/? lub ?") + tab
        + QStringLiteral("informacja o parametrach") + cr + QStringLiteral("/COM:X") + tab + tab
        + QStringLiteral("wybranie portu X") + cr + QStringLiteral("/BAUD:Y") + tab + tab
        + QStringLiteral("wybranie prędkości Y ") + cr + QStringLiteral("+/ADDRESS:Z") + tab
        + QStringLiteral("wybranie adresu Z ") + cr + QStringLiteral("/COMMAND:P") + tab
        + QStringLiteral("plecenie P do wykonania, aktualnie dostępne polecenie RESTART") + cr;
}

}  // namespace vq02
