/*
 * Holds the source texts of the two combo boxes as fixed tables and passes each to the shared
 * translation helper when a list is asked for.
 */
#include "setup/editors/alarms/AlarmChoices.h"

#include <QCoreApplication>

#include "setup/editors/shared/TranslatedTexts.h"

namespace setup {

namespace {

// Must equal the literal context inside each QT_TRANSLATE_NOOP below: the macro only marks a text
// for extraction and does not translate it.
constexpr const char* kContext = "setup::AlarmChoices";

// AlarmStatusCount is a separate constant that bounds the limit checks, so a new text here needs
// the count raised with it.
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

}  // namespace

QStringList alarmStatusTexts()
{
    return translatedTexts(kContext, kStatus);
}

QStringList relayLogicTexts()
{
    return translatedTexts(kContext, kLogic);
}

}  // namespace setup
