/*
 * Turns program steps into grid texts and typed texts back into field values, keeping no state of
 * its own. cellText reads a step and pads or scales the value by column; takeInteger and takeDelta
 * only return a Taken, leaving the caller to show its message and store its value. Delta is an
 * integer number of tenths in the record and in its limits, but is shown and typed in whole units.
 */
#include "setup/editors/programs/ProgramStepTable.h"

#include <cmath>

#include "common/records/ProgramStepWire.h"
#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "common/text/TextUtils.h"
#include "setup/editors/shared/NumberTexts.h"
#include "setup/editors/programs/ProgramLimits.h"

namespace setup::programgrid {

namespace {

constexpr int kShortRows = 30;
constexpr double kDeltaScale = 10.0;

bool noProcess(const BuildProfile& build, int number)
{
    // Which numbers stand for "none" depends on the build's family, so comparing with 0 is not
    // enough.
    return stepwire::meansNoProcess(stepwire::familyOf(build.kind), number);
}

QString right(const QString& s, int width)
{
    return s.rightJustified(width, QLatin1Char(' '));
}

}  // namespace

int stepRows(const BuildProfile& build, const TProgramProj& program)
{
    // The record is not consulted here, so callers have to check a row against steps.size()
    // themselves.
    if (build.kind == BuildKind::SetupQvex500)
        return kShortRows;
    const int n = program.stepCount == 0 ? kShortRows : program.stepCount;
    // Never more rows than steps: a count of 45 over 30 steps gives 30, and a count of 0 over 20
    // steps becomes 30 and then 20.
    return std::clamp(n, 0, int(program.steps.size()));
}

Limits limits(const BuildProfile& build, int column)
{
    return limits(build.temperatureLimit, column);
}

int processCount(const BuildProfile& build, bool washing)
{
    return washing ? build.washingProcessCount : build.processCount;
}

QString processName(const TProjekt& projekt, bool washing, int number, int strona)
{
    const QVector<TProcesProj>& list = washing ? projekt.washingProcesses : projekt.processes;
    // Process numbers start at 1. A number outside the table gives an empty text, not the "no
    // data" text.
    if (number < 1 || number > list.size())
        return {};
    return text::decode(text::ansiPageOf(strona), list[number - 1].name);
}

QStringList processItems(const BuildProfile& build, const TProjekt& projekt, bool washing, int strona,
                         const QString& noData)
{
    QStringList items{noData};
    // Runs to the build's count, not the list's size: a process absent from the project becomes an
    // empty item, and item index and process number stay equal.
    for (int n = 1; n <= processCount(build, washing); ++n)
        items << processName(projekt, washing, n, strona);
    return items;
}

QString cellText(const BuildProfile& build, const TProjekt& projekt, const TProgramProj& program, int step, int column,
                 int strona, const QString& noData)
{
    if (step < 0 || step >= program.steps.size())
        return {};
    const TKrokProj& s = program.steps[step];
    switch (column) {
    case Step:
        return right(QString::number(step + 1), 8);
    case Process:
        // Tested before the lookup, since processName would answer a number outside the table with
        // an empty text.
        if (noProcess(build, s.processNumber))
            return noData;
        return processName(projekt, program.number == BuildProfile::WashingProgramNumber, s.processNumber, strona);
    case Hours:
    case Minutes:
        return right(QString::number(field(s, column)), 6);
    case Delta:
        return QString::number(s.delta / kDeltaScale, 'f', 1);
    case WorkTime:
    case PauseTime:
        return QString::number(field(s, column));
    default:
        return right(QString::number(field(s, column)), 12);
    }
}

QString notNumericText(BuildKind build, int column, int minimum, int maximum)
{
    return setup::notNumericText(build)
        + QStringLiteral(" (%1: %2..%3)").arg(programFieldName(column)).arg(minimum).arg(maximum);
}

QString outOfRangeText(BuildKind build, int minimum, int maximum)
{
    return (build == BuildKind::SetupQvex500 ? QStringLiteral(" Nieprawidłowy zakres parametru ! ")
                                             : QStringLiteral("Wrong parameter range ! "))
        + QString::number(minimum) + QStringLiteral("..") + QString::number(maximum);
}

Taken takeInteger(const BuildProfile& build, int column, const QString& typed)
{
    const Limits l = limits(build, column);
    // 0 means the text passed, 1 that it is not a number, and any other answer that it is out of
    // range.
    switch (text::SprawdzZakres(typed, l.minimum, l.maximum)) {
    case 0:
        // nearbyint rounds ties to even in the default rounding mode, so 12.5 would become 12 and
        // 13.5 would become 14.
        return {int(std::nearbyint(typed.trimmed().toDouble())), {}};
    case 1:
        return {0, notNumericText(build.kind, column, l.minimum, l.maximum), true};
    default:
        return {0, outOfRangeText(build.kind, l.minimum, l.maximum), true};
    }
}

Taken takeDelta(const BuildProfile& build, const QString& typed)
{
    const Limits l = limits(build, Delta);
    bool ok = false;
    const double units = typed.trimmed().toDouble(&ok);
    // Infinite bounds reduce this to a test for a number; the real range is tested below, in
    // tenths.
    if (text::SprawdzZakres(typed, -HUGE_VAL, HUGE_VAL) != 0 || !ok)
        return {0,
                notNumericText(build.kind, Delta, int(std::nearbyint(l.minimum / kDeltaScale)),
                               int(std::nearbyint(l.maximum / kDeltaScale))),
                true};
    // Rounded before the range test, so the stored value is the one judged. "12.34" becomes 123;
    // with a maximum of 100 tenths, "10.04" becomes 100 and passes.
    const double tenths = std::nearbyint(units * kDeltaScale);
    if (tenths < l.minimum || tenths > l.maximum)
        return {0,
                outOfRangeText(build.kind, int(std::nearbyint(l.minimum / kDeltaScale)),
                               int(std::nearbyint(l.maximum / kDeltaScale))),
                true};
    return {int(tenths), {}};
}

}  // namespace setup::programgrid
