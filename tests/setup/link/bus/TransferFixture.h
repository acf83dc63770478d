/*
 * Builds a project, its PID records and relay icons with varied values that can be compared after
 * a transfer. projectFixture starts from the build's blank project, applies the start numbers and
 * then fills list after list with formulas on the index, so that swapped or shifted records show
 * up as differences. The result depends on the build alone, and two calls with the same build give
 * equal data.
 */
#pragma once

#include "common/records/BuildProfile.h"
#include "common/records/Projekt.h"
#include "setup/link/SideRecords.h"

// A project whose every travelling field holds a value the controller keeps as it
// is: names of at most 14 characters without surrounding blanks, every program step
// naming a process, setup words 0 and 100 zero, 16-bit analog values in 0..65535,
// whole reals, relay icon numbers below 20, setup word 99 of 600 (three blocks a
// program). Members that do not travel stay zero.
namespace transfertest {

// The PID records and icons are held beside the project because TProjekt does not contain them.
struct ProjectFixture {
    setup::TProjekt projekt;
    setup::PidSet pids{};
    setup::RelayIcons icons{};
};

// Switches on every fifth relay, at a position moved by the seed: with seed 1 index 2 gives 15 % 5
// = 0, then 7, 12 and so on. Seeds that differ by a multiple of 5 give the same pattern.
inline setup::RelayPattern pattern(int seed)
{
    setup::RelayPattern r{};
    for (int i = 0; i < 32; ++i)
        r[std::size_t(i)] = ((i * 7 + seed) % 5) == 0 ? 1 : 0;
    return r;
}

inline ProjectFixture projectFixture(const setup::BuildProfile& build)
{
    using namespace setup;
    ProjectFixture f;
    TProjekt& p = f.projekt;
    p = TProjekt::blank(*build.layout);
    projectrules::applyStartNumbers(p, build);
    for (int w = 1; w < 100; ++w)
        p.setupBlock[std::size_t(w)] = qint16(w * 37 - 900);
    // Must follow the loop, which gave this word 99 * 37 - 900 = 2763.
    p.setupBlock[99] = 600;
    for (int i = 0; i < p.relays.size(); ++i) {
        TPrzekaznikProj& r = p.relays[i];
        r.name = "RELAY " + QByteArray::number(i + 1);
        r.timingType = i % 4;
        r.timeA = 100 + i;
        r.timeB = 65000 - i;
        r.regulatorType = i % 6;
        // Channel in the low byte, source in the high byte: for i = 11 that is 1 + 11 * 256 =
        // 2817.
        r.inputWord = (i % 10) | ((i % 18) << 8);
        r.offset = 10 * i - 55;
        r.window = i;
        r.lowerHysteresis = 3;
        r.upperHysteresis = -4;
        f.icons[std::size_t(i)] = quint8(i % 20);
    }
    const auto fillProcesses = [](QVector<TProcesProj>& list, const QByteArray& prefix, int seed) {
        for (int i = 0; i < list.size(); ++i) {
            TProcesProj& r = list[i];
            r.name = prefix + QByteArray::number(i + 1);
            // The remainder keeps the value in 0..24.
            r.endCondition = (i + seed) % 25;
            r.relays = pattern(i + seed);
            for (int k = 0; k < 5; ++k)
                r.setValues[std::size_t(k)] = qint16((i + 1) * 100 + k * 7 - seed * 3 - 200);
        }
    };
    fillProcesses(p.processes, "PROC ", 1);
    fillProcesses(p.washingProcesses, "WASH ", 2);
    for (int i = 0; i < p.alarms.size(); ++i) {
        TAlarmProj& a = p.alarms[i];
        a.message = "ALARM " + QByteArray::number(i + 1);
        a.delay = 5 * i;
        a.status = i % 3;
        a.relayLogic = (i + 1) % 3;
        a.relays = pattern(i + 3);
    }
    for (int i = 0; i < p.specialStates.size(); ++i) {
        TStanSpecProj& s = p.specialStates[i];
        s.switchOffTime = i == 0 ? -1 : 60 * i;
        s.relayLogic = i % 3;
        s.relays = pattern(i + 5);
    }
    projectrules::imposeSpecialStateNames(p, build, build.specialStateCount);
    // Steps past this count stay blank, and a program must have at least this many, since the loop
    // does not check the size.
    const int travellingSteps = 30;
    const auto fillProgram = [&](TProgramProj& program, int seed) {
        for (int s = 0; s < travellingSteps; ++s) {
            TKrokProj& k = program.steps[s];
            // Adding 1 after the remainder gives 1..processCount, so no step is left with 0.
            k.processNumber = 1 + (s + seed) % build.processCount;
            k.chamberTemp = 500 + s + seed;
            k.additional1 = -20 - s;
            k.coreTemp = 700 + seed;
            k.additional2 = s * 3;
            k.humidity = (s + seed) % 100;
            k.hiddenValue = (s * 11 + seed) % 256;
            k.delta = (s + 2 * seed) % 200;
            k.hours = s % 24;
            k.minutes = (seed + s) % 60;
            k.onOffDelta = s % 2;
            k.workTime = quint16(1000 + s);
            k.pauseTime = quint16(60000 - seed);
        }
    };
    // Programs beyond this count keep their blank contents.
    for (int i = 0; i < build.programsNumberedAtStart; ++i) {
        p.programs[i].name = "PROGRAM " + QByteArray::number(i + 1);
        fillProgram(p.programs[i], i);
    }
    // fillProgram writes steps only, so the identity set here survives the next line.
    projectrules::imposeWashingProgramIdentity(p, build);
    fillProgram(p.washingProgram, 77);
    // Builds without these commands keep the blank input types, as the values could not travel.
    if (build.hasInputTypeCommands)
        p.inputTypes = {3, 12, 1, 7};
    for (int i = 0; i < p.analogOutputs.size(); ++i) {
        TWyjscieAnalogoweProj& o = p.analogOutputs[i];
        o.name = "AOUT " + QByteArray::number(i + 1);
        o.outputType = quint16(i % 3);
        o.channel = quint16(i * 2);
        o.setValueSource = quint16(i + 10);
        o.valueAt0V = i * 100;
        o.valueAt10V = 65535 - i;
        o.stopValue = 40000 + i;
        o.pauseValue = 7;
        o.functionValues = {1, 2, 65535, 30000 + i};
        o.pidNumber = quint8(i % 5);
    }
    for (int i = 0; i < 5; ++i) {
        TPIDProj& r = f.pids[std::size_t(i)];
        r.type = quint16(i % 2);
        r.channel = quint16(i + 3);
        r.setValueSource = quint16(18 - i);
        r.tp = 2 + i;
        r.xp = 150 + i;
        r.ti = 300 - i;
        r.td = 40 + i;
        r.to = 1000 + i;
    }
    return f;
}

}  // namespace transfertest
