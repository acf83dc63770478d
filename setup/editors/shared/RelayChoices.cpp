/*
 * Holds the captions of the relay editors' choices and maps type numbers to them. The static
 * tables keep the untranslated source texts; translation happens when a list or caption is asked
 * for, so the result follows the translator installed at that moment. An entry's position is its
 * number, which makes the order of the tables part of their meaning. A regulator type leads
 * through relayInputKindOf to an input kind, and relayInputs turns that kind into the list to
 * offer.
 */
#include "setup/editors/shared/RelayChoices.h"

#include <QCoreApplication>

#include "setup/editors/shared/TranslatedTexts.h"

namespace setup {

namespace {

// Must stay equal to the context literal in the QT_TRANSLATE_NOOP marks below. The marks only let
// lupdate collect the texts; the lookup at run time uses this constant, and a mismatch would leave
// the captions untranslated.
constexpr const char* kContext = "setup::RelayChoices";

// The printed number is one above the index: index 0 shows "1.", index 9 shows "10.". A new entry
// belongs at the end, otherwise the later captions move to other indexes.
const char* const kChannels[] = {
    QT_TRANSLATE_NOOP("setup::RelayChoices", "1.temperatura komory"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "2.temperatura batonu"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "3.wilgotność"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "4.temperatura płyty dymogeneratora"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "5.temperatura dymu"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "6. K6"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "7. K7"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "8. K8"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "9. K9"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "10. K10"),
};

// Agrees with kChannels only in the first three entries. Index 3 is "dodatek 1" here but the smoke
// generator's plate there, so an index into one list must not be used with the other.
const char* const kSources[] = {
    QT_TRANSLATE_NOOP("setup::RelayChoices", "1.temperatura komory"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "2.temperatura batonu"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "3.wilgotność"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "4.dodatek 1"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "5.dodatek 2"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "6. płyta setup  (F08)"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "7. dym setup  (F09)"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "8. K6  (F44)"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "9. K7  (F45)"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "10. K8  (F46)"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "11. K9  (F47)"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "12. K10  (F48)"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "13. K11  (F49)"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "14. K12  (F50)"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "15 - Wartość zadana kroku ZK1"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "16 - Wartość zadana kroku ZK2"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "17 - Wartość zadana kroku ZK3"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "18 - Wartość zadana kroku ZK4"),
    QT_TRANSLATE_NOOP("setup::RelayChoices", "19 - Wartość zadana kroku ZK5"),
};

// Picker caption, then the relay window's caption.
const char* const kTimingTypes[][2] = {
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Przekaźnik zablokowany !"),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Przekaźnik zablokowany")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Przekaźnik aktywny !"),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Przekaźnik aktywny")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Załączenie z opóźnieniem"),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Załączenie z opóźnieniem")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Wyłączenie z opóźnieniem"),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Wyłączenie z opóźnieniem")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Impulsator"), QT_TRANSLATE_NOOP("setup::RelayChoices", "Impulsator")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Impulsator"), QT_TRANSLATE_NOOP("setup::RelayChoices", "Impulsator")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Impuls dodatni"),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Impuls dodatni")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Impuls ujemny"),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Impuls ujemny")},
};

// Picker caption first, then the relay window's caption, as in kTimingTypes. Rows are regulator
// type numbers: row 5 must stay PID and row 6 the pulse counter to agree with RegulatorTypePid and
// RegulatorTypeCounter, and the number of rows must match RegulatorTypeCount, which bounds the
// lookups.
const char* const kRegulatorTypes[][2] = {
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Regulacja wyłączona !"),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Regulacja wyłączona")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Grzanie „dochodzenie\""),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Grzanie dochodzenie")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Chłodzenie „dochodzenie\""),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Chłodzenie dochodzenie")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "\"HISTEREZA GRZANIE\""),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Histereza grzanie")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "\"HISTEREZA CHŁODZENIE\""),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Histereza chłodzenie")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "PID"), QT_TRANSLATE_NOOP("setup::RelayChoices", "PID")},
    {QT_TRANSLATE_NOOP("setup::RelayChoices", "Licznik impulsów"),
     QT_TRANSLATE_NOOP("setup::RelayChoices", "Licznik impulsów")},
};

// Also the number of rows in kTimingTypes and the limit of the text lookups, so raising it without
// adding rows would read past the table.
constexpr int kTimingTypesFirstBuild = 8;
// Leaves out the last two rows, types 6 and 7, the positive and negative pulse.
constexpr int kTimingTypesOtherBuilds = 6;
constexpr int kPidInputs = 5;
constexpr int kCountingInputs = 11;

}  // namespace

// Types 5 and 6 have input lists of their own; all other numbers, including ones outside 0..6,
// fall back to the measuring channels.
RelayInputKind relayInputKindOf(int regulatorType)
{
    if (regulatorType == RegulatorTypePid)
        return RelayInputKind::Pid;
    if (regulatorType == RegulatorTypeCounter)
        return RelayInputKind::Counter;
    return RelayInputKind::Channel;
}

QStringList measurementChannels()
{
    return translatedTexts(kContext, kChannels);
}

QStringList setValueSources()
{
    return translatedTexts(kContext, kSources);
}

QStringList pidInputs()
{
    QStringList out;
    // The first number is the zero-based index, the second the regulator's number counted from 1.
    // These texts are built from plain literals and do not pass through translation.
    for (int i = 0; i < kPidInputs; ++i)
        out << QStringLiteral("%1 - PID %2").arg(i).arg(i + 1);
    return out;
}

QStringList countingInputs()
{
    QStringList out;
    // One-digit input numbers get an extra space so that they take as many characters as two-digit
    // ones: i = 8 gives "8 - IN 9", i = 9 gives "9 - IN10".
    for (int i = 0; i < kCountingInputs; ++i)
        out << (i < 9 ? QStringLiteral("%1 - IN %2") : QStringLiteral("%1 - IN%2")).arg(i).arg(i + 1);
    return out;
}

QStringList relayInputs(RelayInputKind kind)
{
    switch (kind) {
    case RelayInputKind::Pid:
        return pidInputs();
    case RelayInputKind::Counter:
        return countingInputs();
    case RelayInputKind::Channel:
        // Leaves the switch for the common return below, so a value outside the enum also gets the
        // channel list. With no default label, compilers can warn when a new kind is not handled
        // here.
        break;
    }
    return measurementChannels();
}

int timingTypeCount(const BuildProfile& build)
{
    // A count, not the highest type: 8 means types 0..7, 6 means types 0..5.
    return build.kind == BuildKind::SetupQvex500 ? kTimingTypesFirstBuild : kTimingTypesOtherBuilds;
}

QString timingTypePickerText(int type)
{
    // The range is tested before the table is indexed, so -1 or 8 gives an empty string. Column 0
    // is the picker's caption: type 0 reads "Przekaźnik zablokowany !".
    return type >= 0 && type < kTimingTypesFirstBuild ? QCoreApplication::translate(kContext, kTimingTypes[type][0])
                                                      : QString();
}

QString timingTypeText(int type)
{
    // Column 1, the relay window's wording: type 0 reads the same but without the exclamation
    // mark.
    return type >= 0 && type < kTimingTypesFirstBuild ? QCoreApplication::translate(kContext, kTimingTypes[type][1])
                                                      : QString();
}

QString regulatorTypePickerText(int type)
{
    // Type 7 is already out of range and gives an empty string; type 3 gives the quoted,
    // upper-case "HISTEREZA GRZANIE".
    return type >= 0 && type < RegulatorTypeCount ? QCoreApplication::translate(kContext, kRegulatorTypes[type][0])
                                                  : QString();
}

QString regulatorTypeText(int type)
{
    // The plain wording of the same row: type 3 gives "Histereza grzanie".
    return type >= 0 && type < RegulatorTypeCount ? QCoreApplication::translate(kContext, kRegulatorTypes[type][1])
                                                  : QString();
}

}  // namespace setup
