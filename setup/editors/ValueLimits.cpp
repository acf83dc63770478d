/*
 * Compares project records with the limits their editors allow and turns the findings into
 * messages for the user. Each record kind has a function that returns a list of OutOfLimits
 * entries, built mostly from small tables of field name, getter and inclusive bounds.
 * projectOutOfLimits() runs them over the chosen sections, and refusedForLimits() shows the result
 * and tells the caller whether to stop. Nothing here alters a record. In an entry, record and step
 * numbers count from 1, and 0 means there is none.
 */
#include "setup/editors/ValueLimits.h"

#include <QCoreApplication>
#include <QDir>

#include "common/prompt/Prompt.h"
#include "setup/editors/AlarmChoices.h"
#include "setup/editors/AlarmEditing.h"
#include "setup/editors/AnalogOutputEditing.h"
#include "setup/editors/EditorContext.h"
#include "setup/editors/FunctionStateEditing.h"
#include "setup/editors/PidListing.h"
#include "setup/editors/ProgramStepTable.h"
#include "setup/editors/RelayChoices.h"
#include "setup/editors/SetupParameters.h"
#include "common/records/ProgramStepWire.h"

namespace setup {

namespace {

constexpr int kShownLines = 10;
constexpr int kInputTypeCount = 13;  // PT-100 .. thermocouple N
// The relay's input word packs two choices: the high byte is the set value source, the low byte
// the input. 0x0305 means source 3 and input 5.
constexpr int kRelayInputShift = 8;
constexpr int kFirmwareWord = 99;
constexpr int kOlderNoProcess = 21;

// The texts' translation context, named so that lupdate files them under it too.
struct ValueLimits {
    // Gives the struct a static tr(), so the free functions below can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(setup::ValueLimits)
};

// One table line: the field's name, its value in a record and its limits.
template <typename Record>
struct FieldLimit {
    const char* name;
    // A plain function pointer, so getters must be lambdas without captures. Returning qint64 lets
    // narrower fields of differing types be compared with the same signed limits.
    qint64 (*value)(const Record&);
    qint64 minimum;
    qint64 maximum;
};

// Adds one entry for each field outside its limits, both bounds being allowed values. An end
// condition of 25 against 0 .. 24 gives the texts "25", "0" and "24". The names in the table are
// only marked for translation and are translated here, when an entry is made.
template <typename Record>
void checkFields(QVector<OutOfLimits>& found, const QString& section, int number, const Record& r,
                 std::initializer_list<FieldLimit<Record>> table)
{
    for (const FieldLimit<Record>& f : table) {
        const qint64 v = f.value(r);
        if (v < f.minimum || v > f.maximum)
            found.append({section, number, 0, ValueLimits::tr(f.name), QString::number(v), QString::number(f.minimum),
                          QString::number(f.maximum)});
    }
}

// A switch may hold only 0 or 1. Relays are named from 1, so a 2 at index 0 is reported as relay
// 1.
void checkRelayPattern(QVector<OutOfLimits>& found, const QString& section, int number, const RelayPattern& relays)
{
    for (std::size_t k = 0; k < relays.size(); ++k)
        if (relays[k] > 1)
            found.append({section, number, 0, ValueLimits::tr("Przekaźnik %1").arg(k + 1), QString::number(relays[k]),
                          QStringLiteral("0"), QStringLiteral("1")});
}

// A record with a relay logic and the 32 relay switches (an alarm, a special state): its
// own fields, then the relay logic, then the switches.
template <typename Record>
QVector<OutOfLimits> switchingRecordOutOfLimits(const QString& section, int number, const Record& record,
                                                std::initializer_list<FieldLimit<Record>> table)
{
    // Entries come out in a fixed order, which is also the order of the message lines: the
    // caller's fields, the relay logic, then the switches.
    QVector<OutOfLimits> found;
    checkFields<Record>(found, section, number, record, table);
    checkFields<Record>(found, section, number, record,
                        {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Logika przekaźników"),
                          [](const Record& r) -> qint64 { return r.relayLogic; }, 0, RelayLogicCount - 1}});
    checkRelayPattern(found, section, number, record.relays);
    return found;
}

}  // namespace

// Gives an empty text for a column it does not know; outOfLimitsLine() then leaves the field part
// out.
QString programFieldName(int column)
{
    namespace pg = programgrid;
    switch (column) {
    case pg::Process:
        return ValueLimits::tr("Proces");
    case pg::Hours:
        return ValueLimits::tr("Godziny");
    case pg::Minutes:
        return ValueLimits::tr("Minuty");
    case pg::Chamber:
        return ValueLimits::tr("Temp. komory");
    case pg::Core:
        return ValueLimits::tr("Temp. batonu");
    case pg::Humidity:
        return ValueLimits::tr("Wilgotność");
    case pg::Delta:
        return ValueLimits::tr("Delta");
    case pg::OnOffDelta:
        return ValueLimits::tr("ON/OFF Delta");
    case pg::Additional1:
        return ValueLimits::tr("Dodatek 1");
    case pg::Additional2:
        return ValueLimits::tr("Dodatek 2");
    case pg::WorkTime:
        return ValueLimits::tr("Czas pracy");
    case pg::PauseTime:
        return ValueLimits::tr("Czas pauzy");
    default:
        return {};
    }
}

// The caller must set program.number first: it decides whether the washing limits apply and which
// number the message shows.
QVector<OutOfLimits> programOutOfLimits(const BuildProfile& build, const TProgramProj& program)
{
    namespace pg = programgrid;
    const bool washing = program.number == BuildProfile::WashingProgramNumber;
    const QString section = washing ? ValueLimits::tr("Program mycia") : ValueLimits::tr("Program");
    QVector<OutOfLimits> found;
    // A step read from a controller without a process holds the number "none" reads back as,
    // or 21, which earlier sends wrote for none in every build; both go back as they came.
    QVector<int> none = stepwire::noProcessNumbers(stepwire::familyOf(build.kind));
    // Added to the build's own numbers, not put in their place, so both ways of writing "none" are
    // passed on as allowed.
    none << kOlderNoProcess;
    for (const pg::StepOutOfLimits& s :
         pg::stepsOutOfLimits(program, build.temperatureLimit, pg::processCount(build, washing), none)) {
        // Delta is held in tenths, so 25 is shown as 2.5. The value and both limits go through
        // this one function, so they stay in the same unit.
        const auto text
            = [&s](qint64 v) { return s.column == pg::Delta ? QString::number(v / 10.0, 'f', 1) : QString::number(v); };
        // The washing program gets record 0, which leaves the number out of its line. Steps are
        // indexed from 0 and shown from 1.
        found.append({section, washing ? 0 : int(program.number), s.step + 1, programFieldName(s.column), text(s.value),
                      text(s.limits.minimum), text(s.limits.maximum)});
    }
    return found;
}

// Ordinary and washing processes share the same limits; the flag changes only the section's name.
// The end condition is compared and reported as stored, which is one less than the number in the
// process list's column.
QVector<OutOfLimits> processOutOfLimits(const TProcesProj& record, bool washing, int number)
{
    QVector<OutOfLimits> found;
    const QString section = washing ? ValueLimits::tr("Proces mycia") : ValueLimits::tr("Proces");
    checkFields<TProcesProj>(found, section, number, record,
                             {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Warunek końca"),
                               [](const TProcesProj& r) -> qint64 { return r.endCondition; }, 0, 24}});
    checkRelayPattern(found, section, number, record.relays);
    return found;
}

QVector<OutOfLimits> relayOutOfLimits(const BuildProfile& build, const TPrzekaznikProj& record, int number)
{
    QVector<OutOfLimits> found;
    const QString section = ValueLimits::tr("Przekaźnik");
    using R = TPrzekaznikProj;
    // The input word appears twice: once as its high byte, the set value source, and once whole.
    // The whole check covers bits that the byte masks drop: 0x10203 leaves the bytes 2 and 3, but
    // the word itself is 66051, above 65535. The offset is the one field here that may be
    // negative, with limits equally far on both sides of 0.
    checkFields<R>(
        found, section, number, record,
        {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ czasowy"), [](const R& r) -> qint64 { return r.timingType; }, 0,
          timingTypeCount(build) - 1},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "Ta"), [](const R& r) -> qint64 { return r.timeA; }, 0, RelayTimeMax},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "Tb"), [](const R& r) -> qint64 { return r.timeB; }, 0, RelayTimeMax},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ regulatora"),
          [](const R& r) -> qint64 { return r.regulatorType; }, 0, RegulatorTypeCount - 1},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana"),
          [](const R& r) -> qint64 { return (r.inputWord >> kRelayInputShift) & 0xFF; }, 0,
          setValueSources().size() - 1},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "Słowo wejścia"), [](const R& r) -> qint64 { return r.inputWord; }, 0,
          0xFFFF},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "P5"), [](const R& r) -> qint64 { return r.offset; },
          -RelayOffsetLimit, RelayOffsetLimit},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "P6"), [](const R& r) -> qint64 { return r.window; }, 0,
          RelayHysteresisMax},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "P7"), [](const R& r) -> qint64 { return r.lowerHysteresis; }, 0,
          RelayHysteresisMax},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "P8"), [](const R& r) -> qint64 { return r.upperHysteresis; }, 0,
          RelayHysteresisMax}});
    // The input the low byte picks depends on the regulator type.
    if (record.regulatorType >= 0 && record.regulatorType < RegulatorTypeCount) {
        // Reached only with a regulator type in range, because the kind of input is looked up by
        // it. A type out of range has already been reported by the table above, and its input is
        // not judged.
        const int inputs = int(relayInputs(relayInputKindOf(record.regulatorType)).size());
        // The low byte is an index into the list of inputs: with 8 inputs, 7 is the last allowed
        // value and 8 is reported with 7 as its maximum.
        const int input = record.inputWord & 0xFF;
        if (input >= inputs)
            found.append({section, number, 0, ValueLimits::tr("Wejście"), QString::number(input), QStringLiteral("0"),
                          QString::number(inputs - 1)});
    }
    return found;
}

// The alarm's own fields are its delay and status; the relay logic and the switches are checked by
// the shared function, after them.
QVector<OutOfLimits> alarmOutOfLimits(const TAlarmProj& record, int number)
{
    using R = TAlarmProj;
    return switchingRecordOutOfLimits<R>(ValueLimits::tr("Alarm"), number, record,
                                         {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Opóźnienie"),
                                           [](const R& r) -> qint64 { return r.delay; }, 0, AlarmDelayMax},
                                          {QT_TRANSLATE_NOOP("setup::ValueLimits", "Status"),
                                           [](const R& r) -> qint64 { return r.status; }, 0, AlarmStatusCount - 1}});
}

// The switch-off time has a lower limit of its own, SwitchOffTimeMin, where the other tables
// mostly start at 0.
QVector<OutOfLimits> specialStateOutOfLimits(const TStanSpecProj& record, int number)
{
    using R = TStanSpecProj;
    return switchingRecordOutOfLimits<R>(
        ValueLimits::tr("Stan specjalny"), number, record,
        {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Czas wyłączenia"),
          [](const R& r) -> qint64 { return r.switchOffTime; }, SwitchOffTimeMin, SwitchOffTimeMax}});
}

QVector<OutOfLimits> analogOutputOutOfLimits(const TWyjscieAnalogoweProj& record, int number)
{
    QVector<OutOfLimits> found;
    using R = TWyjscieAnalogoweProj;
    // The upper limit shared by the eight value fields: 0 V, 10 V, STOP, PAUZA and F1 to F4. Each
    // field is checked on its own, so a 0 V value above the 10 V value is not reported.
    const qint64 top = AnalogValueBoxMax;
    checkFields<R>(found, ValueLimits::tr("Wyjście analogowe"), number, record,
                   {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ wyjścia"),
                     [](const R& r) -> qint64 { return r.outputType; }, 0, AnalogOutputTypeCount - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Kanał pomiarowy"),
                     [](const R& r) -> qint64 { return r.channel; }, 0, measurementChannels().size() - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana"),
                     [](const R& r) -> qint64 { return r.setValueSource; }, 0, setValueSources().size() - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Nr PID"),
                     [](const R& r) -> qint64 { return r.pidNumber; }, 0, BuildProfile::PidCount - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość dla 0V"),
                     [](const R& r) -> qint64 { return r.valueAt0V; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość dla 10V"),
                     [](const R& r) -> qint64 { return r.valueAt10V; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla STOP"),
                     [](const R& r) -> qint64 { return r.stopValue; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla PAUZA"),
                     [](const R& r) -> qint64 { return r.pauseValue; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F1"),
                     [](const R& r) -> qint64 { return r.functionValues[0]; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F2"),
                     [](const R& r) -> qint64 { return r.functionValues[1]; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F3"),
                     [](const R& r) -> qint64 { return r.functionValues[2]; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F4"),
                     [](const R& r) -> qint64 { return r.functionValues[3]; }, 0, top}});
    return found;
}

// Tp is tested outside the table, because its getters return whole numbers and a value half a
// second above the maximum would be cut down to the maximum and pass. The test is a negated
// "inside the range", so that NaN, for which both comparisons are false, is reported too.
QVector<OutOfLimits> pidOutOfLimits(const TPIDProj& record, int number)
{
    QVector<OutOfLimits> found;
    using R = TPIDProj;
    checkFields<R>(found, ValueLimits::tr("PID"), number, record,
                   {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ"), [](const R& r) -> qint64 { return r.type; }, 0,
                     PidTypeCount - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Kanał pomiarowy"),
                     [](const R& r) -> qint64 { return r.channel; }, 0, measurementChannels().size() - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Zadane"),
                     [](const R& r) -> qint64 { return r.setValueSource; }, 0, setValueSources().size() - 1}});
    // Tp is kept as a real number; the dialog edits whole seconds.
    if (!(record.tp >= 0 && record.tp <= PidTpMax))
        found.append({ValueLimits::tr("PID"), number, 0, ValueLimits::tr("Tp"), QString::number(record.tp),
                      QStringLiteral("0"), QString::number(PidTpMax)});
    return found;
}

// Types are codes from 0 to 12, so 13 is the first one reported above the range. Inputs are
// numbered from 1 in the entries.
QVector<OutOfLimits> inputTypesOutOfLimits(const std::array<qint32, ProjectLayout::InputTypeCount>& types)
{
    QVector<OutOfLimits> found;
    for (std::size_t k = 0; k < types.size(); ++k)
        if (types[k] < 0 || types[k] >= kInputTypeCount)
            found.append({ValueLimits::tr("Typ wejścia pomiarowego"), int(k) + 1, 0, ValueLimits::tr("Typ"),
                          QString::number(types[k]), QStringLiteral("0"), QString::number(kInputTypeCount - 1)});
    return found;
}

// words must hold at least count elements. Parameter n is at words[n], so element 0 is never
// checked.
QVector<OutOfLimits> setupWordsOutOfLimits(BuildKind build, const qint16* words, int count)
{
    const SetupParameters parameters(build, QString());
    QVector<OutOfLimits> found;
    // Stops at whichever ends first, the build's parameters or the array: a count of 50 allows
    // words 1 to 49.
    for (int n = 1; n <= parameters.rowCount() && n < count; ++n) {
        // Word 99 is the controller's firmware version: it goes back as the controller gave it.
        if (n == kFirmwareWord)
            continue;
        const int minimum = parameters.MinParametru(n);
        const int maximum = parameters.MaxParametru(n);
        // The entry has no field name, since the word's number already says which parameter is
        // meant.
        if (words[n] < minimum || words[n] > maximum)
            found.append({ValueLimits::tr("Setup"), n, 0, QString(), QString::number(words[n]),
                          QString::number(minimum), QString::number(maximum)});
    }
    return found;
}

QSet<setuplink::TransferSection> allSections(BuildKind build)
{
    // Both iterators must come from one list, so the order is kept in a local and not fetched
    // twice.
    const QList<setuplink::TransferSection> order = setuplink::transferOrder(build);
    return QSet<setuplink::TransferSection>(order.begin(), order.end());
}

// Findings come in the build's transfer order, whatever the set's own order. A section in the set
// that the build does not transfer is passed over.
QVector<OutOfLimits> projectOutOfLimits(const BuildProfile& build, const TProjekt& p, const PidSet& pids,
                                        const QSet<setuplink::TransferSection>& sections)
{
    using S = setuplink::TransferSection;
    QVector<OutOfLimits> found;
    for (S section : setuplink::transferOrder(build.kind)) {
        if (!sections.contains(section))
            continue;
        switch (section) {
        case S::Setup:
            found += setupOutOfLimits(build.kind, p.setupBlock);
            break;
        case S::Relays:
            // Records have their position in the table as number, so index 0 is reported as 1; the
            // other tables below do the same.
            for (int k = 0; k < p.relays.size(); ++k)
                found += relayOutOfLimits(build, p.relays[k], k + 1);
            break;
        case S::Processes:
            for (int k = 0; k < p.processes.size(); ++k)
                found += processOutOfLimits(p.processes[k], false, k + 1);
            break;
        case S::WashingProcesses:
            for (int k = 0; k < p.washingProcesses.size(); ++k)
                found += processOutOfLimits(p.washingProcesses[k], true, k + 1);
            break;
        case S::Alarms:
            for (int k = 0; k < p.alarms.size(); ++k)
                found += alarmOutOfLimits(p.alarms[k], k + 1);
            break;
        case S::SpecialStates:
            for (int k = 0; k < p.specialStates.size(); ++k)
                found += specialStateOutOfLimits(p.specialStates[k], k + 1);
            break;
        case S::Programs:
            for (int k = 0; k < p.programs.size(); ++k) {
                // Numbered on a copy because the project is const here. The slot's position must
                // replace the stored number: a slot that happened to hold the washing program's
                // number would be judged by the washing rules.
                TProgramProj numbered = p.programs[k];
                numbered.number = k + 1;  // the send numbers the slots 1..100
                found += programOutOfLimits(build, numbered);
            }
            break;
        case S::WashingProgram: {
            TProgramProj washing = p.washingProgram;
            // This number makes programOutOfLimits() take its washing branch, with the washing
            // process count and section name.
            washing.number = BuildProfile::WashingProgramNumber;
            found += programOutOfLimits(build, washing);
            break;
        }
        case S::InputTypes:
            found += inputTypesOutOfLimits(p.inputTypes);
            break;
        case S::Pid:
            for (std::size_t k = 0; k < pids.size(); ++k)
                found += pidOutOfLimits(pids[k], int(k) + 1);
            break;
        case S::AnalogOutputs:
            for (int k = 0; k < p.analogOutputs.size(); ++k)
                found += analogOutputOutOfLimits(p.analogOutputs[k], k + 1);
            break;
        }
    }
    return found;
}

// Puts together the place, the value and its limits, leaving out the parts that are absent.
// Program 3, step 2 with a Delta of 120.0 gives "Program 3, krok 2, Delta: 120.0 (dozwolone ...)",
// while setup word 5 gives just "Setup 5: ..." because it has neither step nor field.
QString outOfLimitsLine(const OutOfLimits& v)
{
    QString where = v.section;
    if (v.record > 0)
        where += QLatin1Char(' ') + QString::number(v.record);
    if (v.step > 0)
        where += ValueLimits::tr(", krok %1").arg(v.step);
    if (!v.field.isEmpty())
        where += QStringLiteral(", ") + v.field;
    // One arg() call with all four texts fills the places in a single pass. Chained calls would
    // also replace a "%2" that came in with an inserted text.
    return ValueLimits::tr("%1: %2 (dozwolone %3 .. %4)").arg(where, v.value, v.minimum, v.maximum);
}

// Keeps the message short enough to read: with 13 values it lists ten and ends with "... i 3
// więcej". Exactly ten values get no such ending, and an empty list gives the heading alone.
QString outOfLimitsMessage(const QString& heading, const QVector<OutOfLimits>& values)
{
    QString text = heading;
    for (int k = 0; k < values.size() && k < kShownLines; ++k)
        text += QLatin1Char('\n') + outOfLimitsLine(values[k]);
    if (values.size() > kShownLines)
        text += QLatin1Char('\n') + ValueLimits::tr("... i %1 więcej").arg(values.size() - kShownLines);
    return text;
}

QString openedOutOfLimitsText(const QString& file, const QVector<OutOfLimits>& values)
{
    // The path is shown with the platform's own separators, backslashes on Windows, where Qt uses
    // forward slashes inside.
    return outOfLimitsMessage(
        ValueLimits::tr("Plik %1 zawiera wartości spoza dozwolonych zakresów (popraw je przed wysłaniem):")
            .arg(QDir::toNativeSeparators(file)),
        values);
}

// Gives the heading alone; outOfLimitsMessage() is what adds the lines of values to a heading.
QString heldOutOfLimitsHeading()
{
    return ValueLimits::tr("Sterownik przechowuje wartości spoza dozwolonych zakresów (wysyłane bez zmian):");
}

QString sendRefusedText(const QVector<OutOfLimits>& values)
{
    return outOfLimitsMessage(ValueLimits::tr("Nic nie wysłano: wartości spoza dozwolonych zakresów:"), values);
}

// True means that the send must not go on and that the user has already been told why, so the
// caller needs no message of its own. An empty list returns false and shows nothing.
bool refusedForLimits(ui::Prompt& prompt, const QVector<OutOfLimits>& values)
{
    if (values.isEmpty())
        return false;
    prompt.ownMessage(sendRefusedText(values));
    return true;
}

// Judges the document's current project and PID records, and only the sections about to be sent.
// What the controller holds plays no part here: any value outside its limits in those sections
// refuses the whole send.
bool refusedForLimits(const EditorContext& context, const QSet<setuplink::TransferSection>& sections)
{
    return refusedForLimits(
        context.prompt,
        projectOutOfLimits(context.build, context.document.projekt(), context.document.pids(), sections));
}

}  // namespace setup
