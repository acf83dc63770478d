#include "setup/editors/programs/ProgramLimits.h"

#include <QCoreApplication>

#include "common/records/ProgramStepWire.h"
#include "setup/editors/programs/ProgramStepTable.h"

namespace setup {

namespace {

constexpr int kOlderNoProcess = 21;

// The texts' translation context, named so that lupdate files them under it too.
struct ValueLimits {
    Q_DECLARE_TR_FUNCTIONS(setup::ValueLimits)
};

}  // namespace

QVector<OutOfLimits> programOutOfLimits(const BuildProfile& build, const TProgramProj& program)
{
    namespace pg = programgrid;
    const bool washing = program.number == BuildProfile::WashingProgramNumber;
    const QString section = washing ? ValueLimits::tr("Program mycia") : ValueLimits::tr("Program");
    QVector<OutOfLimits> found;
    // A step read from a controller without a process holds the number "none" reads back as,
    // or 21, which earlier sends wrote for none in every build; both go back as they came.
    QVector<int> none = stepwire::noProcessNumbers(stepwire::familyOf(build.kind));
    none << kOlderNoProcess;
    for (const pg::StepOutOfLimits& s :
         pg::stepsOutOfLimits(program, build.temperatureLimit, pg::processCount(build, washing), none)) {
        const auto text
            = [&s](qint64 v) { return s.column == pg::Delta ? QString::number(v / 10.0, 'f', 1) : QString::number(v); };
        found.append({section, washing ? 0 : int(program.number), s.step + 1, programFieldName(s.column), text(s.value),
                      text(s.limits.minimum), text(s.limits.maximum)});
    }
    return found;
}

QVector<OutOfLimits> programTableOutOfLimits(const BuildProfile& build, const TProjekt& projekt)
{
    QVector<OutOfLimits> found;
    for (int k = 0; k < projekt.programs.size(); ++k) {
        TProgramProj numbered = projekt.programs[k];
        numbered.number = k + 1;  // the send numbers the slots 1..100
        found += programOutOfLimits(build, numbered);
    }
    return found;
}

QVector<OutOfLimits> washingProgramOutOfLimits(const BuildProfile& build, const TProjekt& projekt)
{
    TProgramProj washing = projekt.washingProgram;
    washing.number = BuildProfile::WashingProgramNumber;
    return programOutOfLimits(build, washing);
}

}  // namespace setup
