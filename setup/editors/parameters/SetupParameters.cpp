/*
 * Describes the setup parameters by number: their names, limits, choice texts and the way a stored
 * word is shown and edited. The build given to the constructor selects the names, row count,
 * choices and maximums, while the minimums and the set of decimal parameters are common to the
 * builds. Only the first build reads names from a file, once, in the constructor; later calls work
 * from that list and the constant tables. Values and limits are raw words, so for a decimal
 * parameter they count tenths, and tenthsOf turns a typed number into that form.
 */
#include "setup/editors/parameters/SetupParameters.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/ini/IniFile.h"

namespace setup {

namespace {

// Must not exceed the 100 entries of the name tables, because the parameter number minus one
// indexes them.
constexpr int kRowsFirstBuild = 100;
constexpr int kRowsOtherBuilds = 97;

// Names of parameters 1..100 in the second and third builds.
const char* const kBuiltInNames[100] = {"Address RS-485",
                                        "Baud rate",
                                        "Menu info",
                                        "End condition time",
                                        "Pause status",
                                        "Alarm BEEP",
                                        "Temperature unit",
                                        "Plate temperature",
                                        "Smoke temperature",
                                        "Delta status",
                                        "Sample rate (min):",
                                        "TIME FOR RESTART",
                                        "CHAMBER MAX. PRESET TEMP.",
                                        "CORE MAX. PRESET TEMP.",
                                        "HUM.MEAS.TYPE",
                                        "TIME TO WASHING",
                                        "START FROM PC",
                                        "ID ON/OFF",
                                        "OPERATOR ON/OFF",
                                        "KEYBOARD SOUND",
                                        "MAX.CHAMBER TEMP.",
                                        "MAX.CORE TEMP.",
                                        "MAX.PLATE TEMP.",
                                        "MAX.SMOKE TEMP",
                                        "MAX.HUMIDITY",
                                        " CHAM.T.CORRECTION S",
                                        " CHAM.T.CORRECTION M",
                                        "CORE T.CORRECTION",
                                        "PLATE T.CORRECTION",
                                        "SMOKE T.CORRECTION",
                                        "HUMIDITY CORRECTION",
                                        "TYPE OF DIG.INPUTS",
                                        "END RELEASE",
                                        "END RELEASE NO.",
                                        "Min preset chamber temp.",
                                        "CORE MIN. PRESET TEMP.",
                                        "Min. preset humidity",
                                        "Max. preset humidity",
                                        "Min. preset additional 1",
                                        "Max. preset additional 1",
                                        "Min. preset additional 2",
                                        "Max. preset additional 2",
                                        "Smoking relay",
                                        "Set value 6",
                                        "Set value 7",
                                        "Set value 8",
                                        "Set value 9",
                                        "Set value 10",
                                        "Set value 11",
                                        "Set value 12",
                                        "CORRECTION CHANNEL 6",
                                        "CORRECTION CHANNEL 7",
                                        "CORRECTION CHANNEL 8",
                                        "CORRECTION CHANNEL 9",
                                        "CORRECTION CHANNEL 10",
                                        "CORRECTION CHANNEL 11",
                                        "CORRECTION CHANNEL 12",
                                        "FORWARD/BACK Time",
                                        "Manual control",
                                        "Additional set",
                                        "INFO OFF TIME",
                                        "PSYCHRO. TYPE",
                                        "Max. card error",
                                        "Max. card error",
                                        "Weight taring",
                                        "Counter taring",
                                        "Vacuum pulse length",
                                        "Vacuum pulse spacing interval",
                                        "Counter constant",
                                        "LOOP PROG.STEPS.",
                                        "RH 1 FILTER",
                                        "RH 2 FILTER",
                                        "STEPS LIST",
                                        "HLS VOD MODULE",
                                        "SET ACCURACY",
                                        "READ ACCURACY",
                                        "",
                                        "",
                                        "PANEL MODE",
                                        "STAT AL. MAX TCH",
                                        "STAT AL. MAX TCO",
                                        "STAT AL. MAX HUM",
                                        "STAT AL. MAX TS",
                                        "STAT AL. MAX TPL",
                                        "MAX FREEZE TIME",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        ""};

// Names of parameters 1..100 in the first build when "qvex.ini" gives none: the list of
// the other builds in Polish (their English names are these texts' translation).
const char* const kPolishNames[100] = {
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Adres RS-485"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Prędkość transmisji"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Menu info"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Czas warunku końca"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Status pauzy"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Sygnał alarmu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Jednostka temperatury"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Temperatura płyty"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Temperatura dymu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Status delty"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Okres próbkowania (min):"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Czas do restartu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. zadana temp. komory"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. zadana temp. batonu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Typ pomiaru wilgotności"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Czas do mycia"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Start z PC"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "ID wł./wył."),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Operator wł./wył."),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Dźwięk klawiatury"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. temp. komory"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. temp. batonu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. temp. płyty"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. temp. dymu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. wilgotność"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta temp. komory S"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta temp. komory M"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta temp. batonu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta temp. płyty"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta temp. dymu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta wilgotności"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Typ wejść cyfrowych"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Zwolnienie końca"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Nr zwolnienia końca"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Min. zadana temp. komory"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Min. zadana temp. batonu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Min. zadana wilgotność"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. zadana wilgotność"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Min. zadana dodatkowa 1"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. zadana dodatkowa 1"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Min. zadana dodatkowa 2"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. zadana dodatkowa 2"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Przekaźnik wędzenia"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Wartość zadana 6"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Wartość zadana 7"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Wartość zadana 8"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Wartość zadana 9"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Wartość zadana 10"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Wartość zadana 11"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Wartość zadana 12"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta kanału 6"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta kanału 7"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta kanału 8"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta kanału 9"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta kanału 10"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta kanału 11"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Korekta kanału 12"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Czas przód/tył"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Sterowanie ręczne"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Zadana dodatkowa"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Czas wyłączenia info"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Typ psychrometru"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. błąd karty"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. błąd karty"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Tarowanie wagi"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Tarowanie licznika"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Długość impulsu próżni"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Odstęp impulsów próżni"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Stała licznika"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Zapętlenie kroków programu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Filtr RH 1"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Filtr RH 2"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Lista kroków"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Moduł HLS VOD"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Dokładność zadawania"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Dokładność odczytu"),
    "",
    "",
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Tryb panelu"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Alarm stat. maks. TCH"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Alarm stat. maks. TCO"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Alarm stat. maks. HUM"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Alarm stat. maks. TS"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Alarm stat. maks. TPL"),
    QT_TRANSLATE_NOOP("setup::SetupParameters", "Maks. czas zamrożenia"),
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

// One line of the limit tables: the value and the parameter ranges it applies to.
struct Range {
    // Both ends are inclusive, so a single parameter is written with the same number twice, as in
    // {70, 70}.
    int from;
    int to;
};
// The initializer_list does not own its ranges. The tables are temporaries that last until the
// lookUp call ends, so a Limit must not be kept beyond it.
struct Limit {
    int value;
    std::initializer_list<Range> ranges;
};

// True when n lies in at least one of the ranges; an empty list matches nothing.
bool inRanges(int n, std::initializer_list<Range> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [n](Range r) { return n >= r.from && n <= r.to; });
}

// Goes through the table from the top and returns the value of the first line that covers n, or
// otherwise when none does. The ranges of one table don't overlap at present, so the order of its
// lines doesn't matter; if an added range overlaps an older one, the upper line wins.
int lookUp(int n, std::initializer_list<Limit> table, int otherwise)
{
    for (const Limit& l : table)
        if (inRanges(n, l.ranges))
            return l.value;
    return otherwise;
}

// Lowest raw word for parameter n, the same in every build. Parameters 39..42 and 98..100 appear
// in no line and so get -999. For a decimal parameter the number is in tenths: 26 finds -200,
// which means -20.0.
int minimumOf(int n)
{
    return lookUp(n,
                  {{1, {{1, 1}}},
                   {0, {{2, 7}, {10, 12}, {15, 20}, {25, 25}, {32, 34}, {43, 43}, {58, 62}, {64, 69}, {71, 97}}},
                   {-99, {{8, 9}, {13, 14}, {21, 24}}},
                   {-200, {{26, 31}, {44, 57}, {63, 63}}},
                   {-199, {{35, 38}}},
                   {-1, {{70, 70}}}},
                  -999);
}

// Highest raw word for parameter n in the first build. Numbers in no line, such as 8, 12 or 21,
// get 999. For parameters with choices the limit is the last index: 2 finds 4, matching its five
// baud rates, and 7 finds 1, matching its two units.
int maximumFirstBuild(int n)
{
    return lookUp(
        n,
        {{32, {{1, 1}}},
         {1, {{6, 7}, {17, 20}, {32, 33}, {43, 47}, {57, 58}, {61, 63}, {65, 65}, {77, 77}, {89, 90}, {92, 100}}},
         {2, {{3, 3}, {5, 5}, {10, 10}}},
         {4, {{2, 2}}},
         {5, {{15, 15}, {66, 66}, {72, 72}}},
         {9, {{64, 64}}},
         {14, {{16, 16}, {34, 34}, {59, 59}, {73, 74}}},
         {20, {{71, 71}}},
         {99, {{4, 4}, {11, 11}, {25, 25}, {31, 31}, {37, 38}, {70, 70}, {75, 76}}},
         {200, {{26, 30}, {54, 56}}},
         {800, {{48, 53}}},
         {3000, {{39, 42}}},
         {9999, {{67, 69}, {78, 86}}}},
        999);
}

// Highest raw word for parameter n in the other builds, with 999 for numbers in no line. Many
// entries differ from the first build's, so a change in one table does not carry over: parameter 2
// stops at 1 here because only two baud rates are offered, and parameter 12 at 200 instead of 999.
int maximumOtherBuilds(int n)
{
    return lookUp(n,
                  {{32, {{1, 1}, {34, 34}, {43, 43}}},
                   {1, {{2, 2}, {7, 7}, {17, 19}, {32, 33}, {58, 60}, {73, 73}}},
                   {2, {{5, 5}, {15, 15}}},
                   {3, {{10, 10}, {65, 65}}},
                   {5, {{66, 66}, {72, 72}}},
                   {6, {{62, 62}}},
                   {9, {{6, 6}, {64, 64}}},
                   {11, {{3, 3}}},
                   {13, {{61, 61}}},
                   {20, {{20, 20}, {71, 71}}},
                   {99, {{4, 4}, {11, 11}, {25, 25}}},
                   {200, {{12, 12}, {26, 31}, {54, 57}, {63, 63}, {70, 70}}},
                   {800, {{44, 53}}},
                   {3000, {{39, 42}}},
                   {9999, {{67, 69}}}},
                  999);
}

}  // namespace

// Fills iniNames_ only in the first build and only when the names file exists. In the other cases
// the list stays empty, which NazwaParametru accepts, so a missing file is not an error.
SetupParameters::SetupParameters(BuildKind build, const QString& programFolder)
    : build_(build)
{
    if (build_ != BuildKind::SetupQvex500)
        return;
    // With an empty folder the path is relative, so the file is looked for in the current
    // directory.
    const QString path = QDir(programFolder).filePath(QStringLiteral("qvex.ini"));
    if (!QFile::exists(path))
        return;
    // The file's bytes are taken as Windows-1250, so Polish letters come out right only from a
    // file saved in that page.
    const ini::IniFile names(path, text::CodePage::Windows1250);
    // Keys count from zero and are padded to three digits: parameter 1 is read from "s000" and
    // parameter 100 from "s099". One entry is appended for each n, found or not, so that parameter
    // n stays at index n - 1.
    for (int n = 1; n <= kRowsFirstBuild; ++n)
        iniNames_ << names.ReadString(QStringLiteral("setup_pl"),
                                      QStringLiteral("s%1").arg(n - 1, 3, 10, QLatin1Char('0')));
}

// Rows are numbered from 1, so this is also the last parameter number of the build. NazwaParametru
// still answers up to 100 in the builds with 97 rows.
int SetupParameters::rowCount() const
{
    return build_ == BuildKind::SetupQvex500 ? kRowsFirstBuild : kRowsOtherBuilds;
}

// Pads to at least two digits, not exactly two: 7 gives " F07" and 100 gives " F100", both with
// the leading space.
QString SetupParameters::rowCaption(int n)
{
    return QStringLiteral(" F%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The word is printed as a plain whole number, with no decimal point: 123 gives "v.123".
QString SetupParameters::versionText(int word99)
{
    return QStringLiteral("v.") + QString::number(word99);
}

// In the first build a non-empty name from the file wins over the built-in Polish one, which
// passes through the translation; the other builds show their fixed English names untranslated. A
// number outside 1..100 gives an empty text.
QString SetupParameters::NazwaParametru(int n) const
{
    if (n < 1 || n > 100)
        return {};
    if (build_ == BuildKind::SetupQvex500) {
        // The size check covers the case without a names file, where the list is empty and at()
        // would fail.
        const QString fromFile = n <= iniNames_.size() ? iniNames_.at(n - 1) : QString();
        // Parameters 77, 78 and 86..100 have no built-in name, so an empty text is returned at
        // once and translate() is never asked for an empty source. The file can still name them: a
        // text under "s076" is shown for parameter 77.
        if (!fromFile.isEmpty() || !*kPolishNames[n - 1])
            return fromFile;
        return QCoreApplication::translate("setup::SetupParameters", kPolishNames[n - 1]);
    }
    return QString::fromLatin1(kBuiltInNames[n - 1]);
}

// Parameters whose word holds tenths and is shown with one decimal. It takes no account of the
// build. Changing these ranges changes how stored words are read, because the limits of the same
// parameters are in tenths too.
bool SetupParameters::isReal(int n)
{
    return (n >= 26 && n <= 30) || (n >= 51 && n <= 57);
}

// Texts for a parameter picked from a list, in the order of the stored values: the position in the
// list is the word itself, so entries must not be reordered or dropped. An empty list means that
// the parameter is edited as a number.
QStringList SetupParameters::choices(int n) const
{
    if (build_ == BuildKind::SetupQvex500) {
        if (n == 2)
            return {QStringLiteral("0 - 9600 [b/s]"), QStringLiteral("1 - 19200 [b/s]"),
                    QStringLiteral("2 - 38400 [b/s]"), QStringLiteral("3 - 57600 [b/s]"),
                    QStringLiteral("4 - 115200 [b/s]")};
        if (n == 7)
            return {QStringLiteral("0 - Celsjusz"), QStringLiteral("1 - Fahrenheit")};
        return {};
    }
    if (n == 2)
        return {QStringLiteral("0 - 9600 [b/s]"), QStringLiteral("1 - 19200 [b/s]")};
    if (n == 7)
        return {QStringLiteral("0 -  Celsius"), QStringLiteral("1 -  Fahrenheit")};
    // These texts carry no number, but the position still counts: "Master" is word 1. The first
    // build has no choices for this parameter and treats it as an integer.
    if (n == 79)
        return {QStringLiteral("Single"), QStringLiteral("Master"), QStringLiteral("Slave")};
    return {};
}

// Choices are tested first, so a parameter with texts is a Choice even if isReal would also hold
// for it. The answer depends on the build through choices(): 79 is an Integer in the first build
// and a Choice in the others.
SetupParameters::EditKind SetupParameters::editKind(int n) const
{
    if (!choices(n).isEmpty())
        return EditKind::Choice;
    return isReal(n) ? EditKind::Real : EditKind::Integer;
}

// Text of a stored word: the choice text if there is one at that index, else the number. It
// doesn't check the limits, so a word outside them is still shown as it is.
QString SetupParameters::TekstWartosci(int n, int value) const
{
    const QStringList texts = choices(n);
    // A word with no matching text, negative or past the end, falls through to the number instead
    // of reading outside the list. In the second and third builds, 79 with word 5 shows "5".
    if (value >= 0 && value < texts.size())
        return texts.at(value);
    // Dividing by 10.0 and not 10 keeps the fraction: word -5 shows "-0.5" and word 200 shows
    // "20.0".
    if (isReal(n))
        return QString::number(value / 10.0, 'f', 1);
    return QString::number(value);
}

// Raw word, in tenths where isReal holds. Together with MaxParametru it gives a range whose
// minimum never exceeds its maximum, which heldWithin relies on.
int SetupParameters::MinParametru(int n) const
{
    return minimumOf(n);
}

// Unlike the minimum this depends on the build: parameter 6 may reach 1 in the first build and 9
// in the others. A number outside the table gets 999 and is not refused.
int SetupParameters::MaxParametru(int n) const
{
    return build_ == BuildKind::SetupQvex500 ? maximumFirstBuild(n) : maximumOtherBuilds(n);
}

// Reverse of the decimal display in TekstWartosci. Rounding comes before the cast, which alone
// would cut 1.26 to 12 instead of giving 13. In the default rounding mode an exact half goes to
// the even neighbour: 0.25 gives 2 and 0.75 gives 8.
int tenthsOf(double value)
{
    return int(std::nearbyint(value * 10.0));
}

// Moves a value outside the range to the nearer limit and leaves others alone: 250 within
// -200..200 becomes 200. The minimum must not be above the maximum, since std::clamp is undefined
// then. All three arguments need the same unit, so a decimal value goes through tenthsOf before it
// meets the raw limits.
int heldWithin(int value, int minimum, int maximum)
{
    return std::clamp(value, minimum, maximum);
}

}  // namespace setup
