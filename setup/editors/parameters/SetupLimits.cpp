/*
 * Compares input types and setup words with their allowed ranges and returns one entry for each
 * value outside them, carrying its number, the value and both limits as text; an empty list means
 * the checked values fit.
 */
#include "setup/editors/parameters/SetupLimits.h"

#include <QCoreApplication>

#include "setup/editors/parameters/SetupParameters.h"

namespace setup {

namespace {

constexpr int kInputTypeCount = 13;  // PT-100 .. thermocouple N
constexpr int kFirmwareWord = 99;

}  // namespace

QVector<OutOfLimits> inputTypesOutOfLimits(const std::array<qint32, ProjectLayout::InputTypeCount>& types)
{
    QVector<OutOfLimits> found;
    // Types 0..12 pass; k counts from zero, so a bad types[0] is reported as number 1.
    for (std::size_t k = 0; k < types.size(); ++k)
        if (types[k] < 0 || types[k] >= kInputTypeCount)
            found.append({QCoreApplication::translate("setup::ValueLimits", "Typ wejścia pomiarowego"), int(k) + 1, 0,
                          QCoreApplication::translate("setup::ValueLimits", "Typ"), QString::number(types[k]),
                          QStringLiteral("0"), QString::number(kInputTypeCount - 1)});
    return found;
}

QVector<OutOfLimits> setupWordsOutOfLimits(BuildKind build, const qint16* words, int count)
{
    // The empty folder can affect names only, and just the limits are used here.
    const SetupParameters parameters(build, QString());
    QVector<OutOfLimits> found;
    // Word 0 is not checked; 101 words give rows 1..100 in the first build, 1..97 in the others.
    for (int n = 1; n <= parameters.rowCount() && n < count; ++n) {
        // Word 99 is the controller's firmware version: it goes back as the controller gave it.
        if (n == kFirmwareWord)
            continue;
        const int minimum = parameters.MinParametru(n);
        const int maximum = parameters.MaxParametru(n);
        if (words[n] < minimum || words[n] > maximum)
            found.append({QCoreApplication::translate("setup::ValueLimits", "Setup"), n, 0, QString(),
                          QString::number(words[n]), QString::number(minimum), QString::number(maximum)});
    }
    return found;
}

}  // namespace setup
