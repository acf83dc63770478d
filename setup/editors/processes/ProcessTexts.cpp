/*
 * Holds the end-condition texts in the order of their stored values and hands them out translated.
 * The process window fills its combo from this list, so the item index is what goes into the
 * record, and the limit check accepts the same range, 0 to 24. The number written inside a text
 * plays no part in that.
 */
#include "setup/editors/processes/ProcessTexts.h"

#include <QCoreApplication>

namespace setup {

namespace {

// Position is the meaning: the text starting "12." sits at index 11 and is stored as 11, so
// inserting or reordering entries would change what saved records mean. The source text is also
// the lookup key of its translation, so even a changed blank or dot loses the translated form
// until the translation is updated. QT_TRANSLATE_NOOP only marks the string for extraction and
// leaves it untranslated. A 26th entry would not compile, while a missing one would leave a null
// pointer at the end.
const char* const kEndConditions[EndConditionCount] = {
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "1   czas większy od zadanego"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "2   temperatura komory większa od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "3   temperatura batonu większa od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "4   wilgotność większa od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "5   czas większy od zadanego lub temperatura komory większa od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "6   czas większy od zadanego lub temperatura batonu większa od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "7   czas większy od zadanego lub wilgotność większa od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "8   czas większy od zadanego i temperatura komory większa od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "9   czas większy od zadanego i temperatura batonu większa od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "10   czas większy od zadanego i wilgotność większa od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "11 temperatura komory mniejsza od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "12.temperatura batonu mniejsza od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "13.wilgotność mniejsza od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "14.czas większy od zadanego lub temperatura komory mniejsza od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "15.czas większy od zadanego lub temperatura batonu mniejsza od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "16.czas większy od zadanego lub wilgotność mniejsza od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "17.czas większy od zadanego i temperatura komory mniejsza od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "18.czas większy od zadanego i temperatura batonu mniejsza od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "19.czas większy od zadanego i wilgotność mniejsza od zadanej"),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "20.wejście kontrolne lub przekaźnik w stanie „1\""),
    QT_TRANSLATE_NOOP("setup::ProcessTexts",
                      "21.czas większy od zadanego i wejście kontrolne lub przekaźnik w stanie „1\""),
    QT_TRANSLATE_NOOP("setup::ProcessTexts",
                      "22.czas większy od zadanego lub wejście kontrolne lub przekaźnik w stanie „1\""),
    QT_TRANSLATE_NOOP("setup::ProcessTexts", "23.wejście kontrolne lub przekaźnik w stanie „0\""),
    QT_TRANSLATE_NOOP("setup::ProcessTexts",
                      "24.czas większy od zadanego i wejście kontrolne lub przekaźnik w stanie „0\""),
    QT_TRANSLATE_NOOP("setup::ProcessTexts",
                      "25.czas większy od zadanego lub wejście kontrolne lub przekaźnik w stanie „0\""),
};

}  // namespace

// Translated on each call, so a list fetched after a language change is in the new language; a
// text without a translation comes back as written above.
QStringList endConditionTexts()
{
    QStringList out;
    for (const char* text : kEndConditions)
        out << QCoreApplication::translate("setup::ProcessTexts", text);
    return out;
}

}  // namespace setup
