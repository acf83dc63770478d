/*
 * Builds one constant profile per build of the setup tool and hands out references to it. Each
 * profile is a function-local static, constructed at the first call and shared from then on, so a
 * reference stays valid while the program runs and copies are not needed. The initialisers are
 * positional: their order must follow the fields of the struct, and two neighbouring numbers
 * swapped would still compile. Callers either name a build directly or go through the lookup by
 * kind, which ends in the same objects.
 */
#include "common/records/BuildProfile.h"

namespace setup {

namespace {
// Puts the two fixed names first and then F1 up to the given count, so state 1 is stop, state 2 is
// pause and state 3 is F1. The list is two longer than `functions`: 8 gives the ten states of one
// profile, 4 the six of the others. Keep it in step with specialStateCount.
QList<QByteArray> stateNames(const QByteArray& stop, const QByteArray& pause, int functions)
{
    QList<QByteArray> names{stop, pause};
    // Counts from 1 because the number becomes part of the name.
    for (int i = 1; i <= functions; ++i)
        names.append("F" + QByteArray::number(i));
    return names;
}
}  // namespace

// Of the ten special states here, only the first six, stop to F4, have their names imposed after a
// read, and only those six go through the module; the direct link carries all ten. The none number
// 21 lies just past the 20 processes. The temperature limit of 900 means 90.0 for Delta.
const BuildProfile& BuildProfile::setupQvex500()
{
    // clang-format off
    static const BuildProfile p{
        BuildKind::SetupQvex500, QStringLiteral("SetupQvex500"), &ProjectLayout::setupQvex500(),
        QStringLiteral("hv4"), QStringLiteral("default.hv4"),
        QStringLiteral("Project Qvex500|*.hv4"), QStringLiteral("Project Qvex500|*.hv4"),
        QStringLiteral("Czy zapisać zmiany w projekcie?"),
        /*hasRelayIconFile*/ true, /*resetsProgramsOnNew*/ true,
        20, 20, 10, 30, 100, 100, 21, 900, QByteArrayLiteral("MYCIE"),
        stateNames("stan Stop", "stan Pause", 8), 6,
        ModuleLinkPolicy::AlwaysOff, /*englishTexts*/ false,
        QStringLiteral("Setup Qvex500 "), QStringLiteral("8.3"),
        /*hasRelayIconCommands*/ true, /*specialStatesDirect*/ 10, /*specialStatesModule*/ 6,
        /*setValuesDirect*/ 20, /*setValuesModule*/ 20, /*hasAnalogLayoutB*/ false, /*hasInputTypeCommands*/ true};
    // clang-format on
    return p;
}

// Opens four project extensions but saves only hv4. The program list stops at 99 although a step
// may name any of 32 processes, and the washing program has just 16. Set values differ by link: 32
// items directly, 16 through the module.
const BuildProfile& BuildProfile::setupQvex1000()
{
    static const BuildProfile p{BuildKind::SetupQvex1000,
                                QStringLiteral("SetupQvex1000"),
                                &ProjectLayout::setupQvex1000(),
                                QStringLiteral("hv4"),
                                QStringLiteral("default.hv4"),
                                QStringLiteral("Project HLS|*.hvp;*.hv2;*.hv3;*.hv4"),
                                QStringLiteral("Project HLS|*.hv4"),
                                QStringLiteral("Save the changes to the project?"),
                                false,
                                false,
                                32,
                                16,
                                6,
                                200,
                                99,
                                99,
                                33,
                                200,
                                QByteArrayLiteral("WASHING"),
                                stateNames("Stop mode", "Pause mode", 4),
                                6,
                                ModuleLinkPolicy::AlwaysOn,
                                true,
                                QStringLiteral(" Setup QVEX 1000"),
                                QStringLiteral("6.5"),
                                false,
                                6,
                                6,
                                32,
                                16,
                                true,
                                false};
    return p;
}

// Here the none number is 20 while there are 16 processes, so it cannot be derived as the process
// count plus one, as the other two profiles might suggest.
const BuildProfile& BuildProfile::setupHls()
{
    static const BuildProfile p{BuildKind::SetupHLS,
                                QStringLiteral("SetupHLS"),
                                &ProjectLayout::setupHls(),
                                QStringLiteral("hv3"),
                                QStringLiteral("default.hv3"),
                                QStringLiteral("Project HLS|*.hvp;*.hv2;*.hv3"),
                                QStringLiteral("Project HLS|*.hv3"),
                                QStringLiteral("Save the changes to the project?"),
                                false,
                                false,
                                16,
                                16,
                                6,
                                200,
                                99,
                                99,
                                20,
                                400,
                                QByteArrayLiteral("WASHING"),
                                stateNames("Stop mode", "Pause mode", 4),
                                6,
                                ModuleLinkPolicy::UserChoice,
                                true,
                                QStringLiteral(" HLS Setup"),
                                QStringLiteral("6.5"),
                                false,
                                6,
                                6,
                                16,
                                16,
                                true,
                                false};
    return p;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a build is added. Until it gets its own case, such a kind would receive the HLS profile
// through the final return.
const BuildProfile& BuildProfile::forKind(BuildKind kind)
{
    switch (kind) {
    case BuildKind::SetupQvex500:
        return setupQvex500();
    case BuildKind::SetupQvex1000:
        return setupQvex1000();
    case BuildKind::SetupHLS:
        break;
    }
    return setupHls();
}

}  // namespace setup
