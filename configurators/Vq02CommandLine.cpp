/*
 * Turns the program's parameters into a Vq02CommandLine, decides whether the line may be carried
 * out, and builds the help text. Values are first looked up by name, then the whole list is
 * searched for unknown or conflicting parameters, and the command is judged last. These checks
 * share one refusal text and the first to fill it wins, so the user is told a single reason. Port
 * and address are strict, while an unusable baud rate is simply dropped.
 */
#include "configurators/Vq02CommandLine.h"

#include <QCoreApplication>
#include <QHash>

namespace vq02 {
namespace {

// The value of the first parameter whose name part matches, or nothing.
std::optional<QString> valueOf(const QStringList& parameters, const QString& name)
{
    for (const QString& parameter : parameters) {
        const QString upper = parameter.toUpper();
        // Splits at the first colon, after the whole parameter is put in capitals:
        // "/command:restart" gives "/COMMAND" and "RESTART". A name without a colon gives an empty
        // value, which differs from the nullopt of an absent parameter.
        const int colon = static_cast<int>(upper.indexOf(QLatin1Char(':')));
        const QString namePart = colon < 0 ? upper : upper.left(colon);
        const QString value = colon < 0 ? QString() : upper.mid(colon + 1);
        if (namePart == name || QLatin1Char('/') + namePart == name)
            return value;
    }
    return std::nullopt;
}

// Absent, empty and non-numeric values all give nullopt, with no refusal.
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

// The context of the texts below.
struct CommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(vq02::Vq02CommandLine)
};

// Looks the text up at run time, so a literal passed here must be marked with QT_TRANSLATE_NOOP in
// the same context, or lupdate will not collect it.
QString tr(const char* text)
{
    return QCoreApplication::translate("vq02::Vq02CommandLine", text);
}

const QStringList& knownNames()
{
    static const QStringList names{QStringLiteral("/COM"), QStringLiteral("/BAUD"), QStringLiteral("/ADDRESS"),
                                   QStringLiteral("/COMMAND")};
    return names;
}

// The first parameter the program does not know, or one given twice with two values;
// empty when every parameter is known and given once.
QString unknownOrRepeated(const QStringList& parameters)
{
    QHash<QString, QString> values;
    for (const QString& parameter : parameters) {
        // Help marks are skipped at any position, though only one in first place sets showHelp.
        if (parameter == QLatin1String("?") || parameter == QLatin1String("/?"))
            continue;
        const QString upper = parameter.toUpper();
        const qsizetype colon = upper.indexOf(QLatin1Char(':'));
        QString name = colon < 0 ? upper : upper.left(colon);
        // Gives both spellings one key, so "COM:3" and "/COM:4" are seen as a conflict.
        if (!name.startsWith(QLatin1Char('/')))
            name.prepend(QLatin1Char('/'));
        // Without a colon the whole parameter is the name, so "/ADDRESS=7" ends here.
        if (!knownNames().contains(name))
            return CommandLineTexts::tr("Unknown parameter %1. Nothing was sent.").arg(parameter);
        const QString value = colon < 0 ? QString() : upper.mid(colon + 1);
        const auto seen = values.constFind(name);
        // An exact repeat is accepted. Values are compared as text, so "3" and "03" conflict.
        if (seen != values.constEnd() && *seen != value)
            return CommandLineTexts::tr("Parameter %1 is given twice with different values (%2, %3). "
                                        "Nothing was sent.")
                .arg(name, *seen, value);
        values.insert(name, value);
    }
    return {};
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
    // Keeps an earlier refusal: with both port and address wrong, the port is reported. An empty
    // value, as in "/COM:", is refused too, because it does not convert to a number.
    if (refusal.isEmpty())
        refusal = tr(refusalText).arg(name, *value);
    return std::nullopt;
}

}  // namespace

Vq02CommandLine parseVq02CommandLine(const QStringList& parameters)
{
    Vq02CommandLine line;
    line.hasParameters = !parameters.isEmpty();
    // Must come before first() below, which requires a non-empty list.
    if (!line.hasParameters)
        return line;
    // Parsing goes on after a help mark, so showHelp and a refusal can both be set.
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
    const std::optional<QString> command = valueOf(parameters, QStringLiteral("/COMMAND"));
    line.command = command.value_or(QString());
    if (line.refusal.isEmpty())
        line.refusal = unknownOrRepeated(parameters);
    // Tests whether the parameter was given, not whether it has text, so a bare "/COMMAND" is
    // refused as well.
    if (line.refusal.isEmpty() && command && !line.restartRequested())
        line.refusal = CommandLineTexts::tr("Unknown command /COMMAND:%1 - the only command is RESTART. "
                                            "Nothing was sent.")
                           .arg(line.command);
    return line;
}

QString vq02HelpText()
{
    // The texts are those of the original help (Polish); the program's translation gives
    // them in its display language.
    const QChar cr(13);
    const QChar tab(9);
    // The four "/NAME:" spellings stay outside the translated texts, so a translation cannot alter
    // what the user must type. Keep them in step with knownNames().
    return CommandLineTexts::tr("Dostępne parametry: ") + cr + CommandLineTexts::tr("/? lub ?") + tab
        + CommandLineTexts::tr("informacja o parametrach") + cr + QStringLiteral("/COM:X") + tab + tab
        + CommandLineTexts::tr("wybranie portu X") + cr + QStringLiteral("/BAUD:Y") + tab + tab
        + CommandLineTexts::tr("wybranie prędkości Y ") + cr + QStringLiteral("/ADDRESS:Z") + tab
        + CommandLineTexts::tr("wybranie adresu Z ") + cr + QStringLiteral("/COMMAND:P") + tab
        + CommandLineTexts::tr("plecenie P do wykonania, aktualnie dostępne polecenie RESTART") + cr;
}

}  // namespace vq02
