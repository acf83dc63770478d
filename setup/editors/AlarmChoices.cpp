/*
 * Supplies the choice texts for alarm status and relay logic, translated at each call. The tables
 * hold only source texts, since they exist before a translator is installed.
 */
#include "setup/editors/AlarmChoices.h"

#include <QCoreApplication>

namespace setup {

namespace {

// Has to equal the context written in the QT_TRANSLATE_NOOP entries, otherwise the lookup finds
// nothing and returns the Polish source.
constexpr const char* kContext = "setup::AlarmChoices";

// The order matters: each text stands at the index it begins with, so entry 2 starts with "2".
const char* const kStatus[] = {
    QT_TRANSLATE_NOOP("setup::AlarmChoices", "0 - Alarm zablokowany !"),
    QT_TRANSLATE_NOOP("setup::AlarmChoices", "1 - Alarm przerywający proces "),
    QT_TRANSLATE_NOOP("setup::AlarmChoices", "2 - Alarm nie przerywający procesu "),
};

const char* const kLogic[] = {
    QT_TRANSLATE_NOOP("setup::AlarmChoices", "0 - przypisanie zadanego stanu do wyjść"),
    QT_TRANSLATE_NOOP("setup::AlarmChoices",
                      "1 - logiczna suma wskazanych przekaźników i wyjść - włączenie dodatkowego wyjścia"),
    QT_TRANSLATE_NOOP("setup::AlarmChoices",
                      "2 - logiczny iloczyn wskazanych przekaźników i wyjść - wyłączenie któregoś wyjścia"),
};

template <std::size_t N>
QStringList translated(const char* const (&texts)[N])
{
    QStringList out;
    for (const char* t : texts)
        out << QCoreApplication::translate(kContext, t);
    return out;
}

}  // namespace

QStringList alarmStatusTexts()
{
    return translated(kStatus);
}

QStringList relayLogicTexts()
{
    return translated(kLogic);
}

}  // namespace setup
