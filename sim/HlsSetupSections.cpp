/*
 * Keeps the controller's setup tables and converts them to and from the byte blocks of the setup
 * tool. runInner() selects a table by id, reads it for 'F' and writes it for 'G', through pairs of
 * functions that must agree on one layout. Multi-byte values are big-endian, except relay masks,
 * which go low byte first. The store functions check size and index before they change a table, so
 * a refused block leaves it as it was. The number of program blocks depends on a setup value,
 * which ties the program layout to the setup table.
 */
#include "sim/HlsSetupSections.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"

namespace sim {
namespace {

// Item sizes follow from the fields: a relay is 14 name bytes, four 16-bit values, two single
// bytes and four 32-bit values, 40 in all; an alarm is 14 + 2 + 1 + 1 + 4 = 22; a special state is
// 2 + 1 + 4 = 7. A changed field needs its size changed here too.
constexpr int kRelayItem = 40;
constexpr int kAlarmItem = 22;
constexpr int kStateItem = 7;
constexpr int kPasswordBytes = 6;

// Low byte first: a mask of 0x00000102 becomes 02 01 00 00. relayBitsAt() is the reverse.
void appendRelayBits(QByteArray& out, std::uint32_t bits)
{
    for (int j = 0; j < 4; ++j)
        out.append(static_cast<char>((bits >> (8 * j)) & 0xFF));
}

// Each byte is widened to 32 unsigned bits before the shift, so that a top byte of 0x80 or more
// does not run into the sign bit of an int.
std::uint32_t relayBitsAt(const QByteArray& in, int at)
{
    std::uint32_t bits = 0;
    for (int j = 0; j < 4; ++j)
        bits |= std::uint32_t(bus::getU8(in, at + j)) << (8 * j);
    return bits;
}

}  // namespace

// The index must be 0 to 5, which runInner() checks before calling. Block 5 holds relays 30 to 35,
// and the answer is 1 + 6 * 40 = 241 bytes.
QByteArray HlsSetupSections::relayBlock(int index) const
{
    QByteArray out(1, static_cast<char>(index));
    for (int p = 0; p < 6; ++p) {
        const Relay& r = relays[static_cast<std::size_t>(6 * index + p)];
        out.append(r.name.leftJustified(14, ' ', true));
        bus::appendU16Be(out, static_cast<quint16>(r.timing));
        bus::appendU16Be(out, static_cast<quint16>(r.p1));
        bus::appendU16Be(out, static_cast<quint16>(r.p2));
        bus::appendU16Be(out, static_cast<quint16>(r.regulator));
        out.append(static_cast<char>(r.input));
        out.append(static_cast<char>(r.source));
        for (std::int32_t v : r.p)
            bus::appendU32Be(out, static_cast<quint32>(v));
    }
    return out;
}

// Takes the same 241-byte form that relayBlock() produces. Names are kept with their padding, so a
// read after a write returns them unchanged.
bool HlsSetupSections::storeRelayBlock(const QByteArray& in)
{
    const int index = bus::getU8(in, 0);
    if (in.size() != 1 + 6 * kRelayItem || index > 5)
        return false;
    for (int p = 0; p < 6; ++p) {
        const int at = 1 + kRelayItem * p;
        Relay& r = relays[static_cast<std::size_t>(6 * index + p)];
        r.name = in.mid(at, 14);
        r.timing = bus::getU16Be(in, at + 14);
        r.p1 = bus::getU16Be(in, at + 16);
        r.p2 = bus::getU16Be(in, at + 18);
        r.regulator = bus::getU16Be(in, at + 20);
        r.input = bus::getU8(in, at + 22);
        r.source = bus::getU8(in, at + 23);
        for (int i = 0; i < 4; ++i)
            r.p[static_cast<std::size_t>(i)] = bus::getI32Be(in, at + 24 + 4 * i);
    }
    return true;
}

namespace {

void appendAlarm(QByteArray& out, const HlsSetupSections::Alarm& a)
{
    out.append(a.name.leftJustified(14, ' ', true));
    bus::appendU16Be(out, static_cast<quint16>(a.delay));
    out.append(static_cast<char>(a.status));
    out.append(static_cast<char>(a.logic));
    appendRelayBits(out, a.relays);
}

// The offsets mirror the order in appendAlarm(). The caller must have checked that 22 bytes follow
// `at`.
HlsSetupSections::Alarm alarmAt(const QByteArray& in, int at)
{
    HlsSetupSections::Alarm a;
    a.name = in.mid(at, 14);
    a.delay = bus::getU16Be(in, at + 14);
    a.status = bus::getU8(in, at + 16);
    a.logic = bus::getU8(in, at + 17);
    a.relays = relayBitsAt(in, at + 18);
    return a;
}

HlsSetupSections::SpecialState stateAt(const QByteArray& in, int at)
{
    HlsSetupSections::SpecialState s;
    s.switchOffTime = bus::getI16Be(in, at);
    s.logic = bus::getU8(in, at + 2);
    s.relays = relayBitsAt(in, at + 3);
    return s;
}

}  // namespace

// Two parts of twelve alarms: part 1 starts at alarm 12 and ends at 23.
QByteArray HlsSetupSections::alarmPart(int index) const
{
    QByteArray out(1, static_cast<char>(index));
    for (int p = 0; p < 12; ++p)
        appendAlarm(out, alarms[static_cast<std::size_t>(12 * index + p)]);
    return out;
}

bool HlsSetupSections::storeAlarmPart(const QByteArray& in)
{
    const int index = bus::getU8(in, 0);
    if (in.size() != 1 + 12 * kAlarmItem || index > 1)
        return false;
    for (int p = 0; p < 12; ++p)
        alarms[static_cast<std::size_t>(12 * index + p)] = alarmAt(in, 1 + kAlarmItem * p);
    return true;
}

// These items carry no leading index byte, unlike the relay and alarm blocks. The count must stay
// within the table, as it is not checked here.
QByteArray HlsSetupSections::specialStateItems(int count) const
{
    QByteArray out;
    for (int k = 0; k < count; ++k) {
        const SpecialState& s = specialStates[static_cast<std::size_t>(k)];
        bus::appendU16Be(out, static_cast<quint16>(s.switchOffTime));
        out.append(static_cast<char>(s.logic));
        appendRelayBits(out, s.relays);
    }
    return out;
}

// Without an index byte the count comes from the length: 42 bytes are six states, 70 are ten.
// States past the count keep their values; an empty block or a broken item is refused.
bool HlsSetupSections::storeSpecialStates(const QByteArray& in)
{
    const int count = static_cast<int>(in.size()) / kStateItem;
    if (count == 0 || count > 10 || in.size() % kStateItem != 0)
        return false;
    for (int k = 0; k < count; ++k)
        specialStates[static_cast<std::size_t>(k)] = stateAt(in, kStateItem * k);
    return true;
}

namespace {

// A name item is 14 + 1 + 4 bytes, a set-value item five 16-bit values, a PID item 3 + 5 * 4.
// Analog layout A is 14 + 4 + 8 * 2 = 34; layout B drops one byte and adds four 32-bit values,
// giving 49.
constexpr int kNameItem = 19;
constexpr int kSetValueItem = 10;
constexpr int kPidItem = 23;
constexpr int kAnalogItemA = 34;
constexpr int kAnalogItemB = 49;
// Five layout B items and the leading byte make exactly 246. Layout A needs 171 and the PID table
// 116, so those are filled with zeros.
constexpr int kTableAnswer = 246;  // PID and analog-output answers are filled to this length

void appendNameItem(QByteArray& out, const HlsSetupSections::Process& p)
{
    out.append(p.name.leftJustified(14, ' ', true));
    out.append(static_cast<char>(p.endCondition));
    appendRelayBits(out, p.relays);
}

void takeNameItem(const QByteArray& in, int at, HlsSetupSections::Process& p)
{
    p.name = in.mid(at, 14);
    p.endCondition = bus::getU8(in, at + 14);
    p.relays = relayBitsAt(in, at + 15);
}

// Touches the five set values alone, so the name, end condition and relays of the process survive.
void takeSetValues(const QByteArray& in, int at, HlsSetupSections::Process& p)
{
    for (int k = 0; k < 5; ++k)
        p.setValues[static_cast<std::size_t>(k)] = bus::getI16Be(in, at + 2 * k);
}

// Two blocks of 15 steps and three blocks of 10 both cover 30 steps; five blocks of 10 cover 50.
int stepsPerBlock(int blocks)
{
    return blocks == 2 ? 15 : 10;
}

// The 16-byte step has no room for work and pause time, which take the last four bytes of the
// 20-byte one.
int stepBytes(int blocks)
{
    return blocks == 2 ? 16 : 20;
}

}  // namespace

// Four parts of eight items, so part 3 covers places 24 to 31. The same layout serves processes
// and washing processes, with processList() choosing the table.
QByteArray HlsSetupSections::processNames(bool washing, int part)
{
    QByteArray out(1, static_cast<char>(part));
    for (int p = 0; p < 8; ++p)
        appendNameItem(out, processList(washing)[static_cast<std::size_t>(8 * part + p)]);
    return out;
}

bool HlsSetupSections::storeProcessNames(bool washing, const QByteArray& in)
{
    const int part = bus::getU8(in, 0);
    if (in.size() != 1 + 8 * kNameItem || part > 3)
        return false;
    for (int p = 0; p < 8; ++p)
        takeNameItem(in, 1 + kNameItem * p, processList(washing)[static_cast<std::size_t>(8 * part + p)]);
    return true;
}

// Parameter 1 selects the washing processes, and parameter 2 starts at process 16. When the module
// sends halves, parameter 0 gives processes 0 to 15 and parameter 2 gives 16 to 31, each in 1 + 16
// * 10 = 161 bytes.
QByteArray HlsSetupSections::setValues(int parameter, bool moduleLink)
{
    const int items = moduleLink && setValuesInHalves ? 16 : setValueItems;
    const int first = parameter == 2 ? 16 : 0;
    QByteArray out(1, static_cast<char>(parameter));
    const auto& list = processList(parameter == 1);
    for (int i = first; i < first + items; ++i)
        for (int v : list[static_cast<std::size_t>(i)].setValues)
            bus::appendU16Be(out, static_cast<quint16>(v));
    return out;
}

bool HlsSetupSections::storeSetValues(const QByteArray& in)
{
    const int parameter = bus::getU8(in, 0);
    // The division rounds down, and the size test below catches the rest: 165 bytes give 16 items,
    // but 16 items need 161, so the block is refused.
    const int items = static_cast<int>(in.size() - 1) / kSetValueItem;
    const int first = parameter == 2 ? 16 : 0;
    if (in.size() != 1 + items * kSetValueItem || items == 0 || first + items > 32)
        return false;
    auto& list = processList(parameter == 1);
    for (int i = 0; i < items; ++i)
        takeSetValues(in, 1 + kSetValueItem * i, list[static_cast<std::size_t>(first + i)]);
    return true;
}

// An explicit programBlocks wins for both links. Otherwise a direct link uses three blocks, and
// the module link goes by setup value 99: 500 gives two, 501 to 899 three, 900 and up five. As a
// setup write can change that value, it can also change the layout of later program blocks.
int HlsSetupSections::blocksPerProgram(bool moduleLink) const
{
    if (programBlocks > 0)
        return programBlocks;
    if (!moduleLink)
        return 3;
    const int firmware = setup[99];
    return firmware <= 500 ? 2 : firmware < 900 ? 3 : 5;
}

// The table has 100 entries for 101 values, so entry 100 stays zero. Entry 99 is replaced by the
// version, from which blocksPerProgram() takes the layout.
std::array<int, 101> HlsSetupSections::factorySetup(int version)
{
    static constexpr std::array<int, 100> kFactory{
        1,    1,   0,   1,   1,  0,  1, 0,   0,   0,  // 0..9
        0,    1,   10,  150, 0,  0,  0, 0,   0,   0,  // 10..19
        1,    250, 150, 250, 99, 99, 0, 0,   0,   0,  // 20..29
        0,    0,   0,   0,   0,  0,  0, 0,   99,  0,  // 30..39
        1000, 0,   32,  0,   0,  0,  0, 0,   0,   0,  // 40..49
        0,    0,   0,   0,   0,  0,  0, 0,   0,   0,  // 50..59
        0,    0,   0,   0,   0,  0,  0, 100, 100, 0,  // 60..69
        0,    2,   2,   0,   0,  1,  1, 0,   0,   0,  // 70..79
        0,    0,   0,   0,   0,  0,  0, 0,   0,   0,  // 80..89
        0,    0,   0,   0,   0,  0,  0, 0,   0,   0,  // 90..99
    };
    std::array<int, 101> values{};
    std::copy(kFactory.begin(), kFactory.end(), values.begin());
    values[99] = version;
    return values;
}

// The request is two bytes, block and program index. An empty result signals refusal, and
// runInner() relies on that, since a valid answer has at least its 16 leading bytes.
QByteArray HlsSetupSections::programBlock(const QByteArray& request, bool moduleLink) const
{
    const int blocks = blocksPerProgram(moduleLink);
    const int block = bus::getU8(request, 0);
    const int index = bus::getU8(request, 1);
    if (request.size() != 2 || block >= blocks || index > 100)
        return {};
    const Program& program = programs[static_cast<std::size_t>(index)];
    QByteArray out;
    out.append(static_cast<char>(block));
    out.append(static_cast<char>(index));
    out.append(program.name.leftJustified(14, ' ', true));
    for (int i = 0; i < stepsPerBlock(blocks); ++i) {
        // Steps are numbered through the whole program: block 1 of two starts at step 15, block 2
        // of three at step 20. A program holds 50 steps, so positions beyond them, reachable when
        // programBlocks is above five, are sent as default steps.
        const int s = block * stepsPerBlock(blocks) + i;
        const Step step = s < 50 ? program.steps[static_cast<std::size_t>(s)] : Step{};
        for (int v : step.values)
            bus::appendU16Be(out, static_cast<quint16>(v));
        for (int b : {step.hidden, step.onOffDelta, step.delta, step.process, step.hours, step.minutes})
            out.append(static_cast<char>(b));
        if (stepBytes(blocks) == 20) {
            bus::appendU16Be(out, static_cast<quint16>(step.workTime));
            bus::appendU16Be(out, static_cast<quint16>(step.pauseTime));
        }
    }
    return out;
}

// The size must fit the layout in use on this link: 16 + 15 * 16 = 256 bytes with two blocks,
// otherwise 16 + 10 * 20 = 216. Steps belonging to other blocks are left alone.
bool HlsSetupSections::storeProgramBlock(const QByteArray& in, bool moduleLink)
{
    const int blocks = blocksPerProgram(moduleLink);
    const int block = bus::getU8(in, 0);
    const int index = bus::getU8(in, 1);
    const int steps = stepsPerBlock(blocks);
    const int bytes = stepBytes(blocks);
    if (in.size() != 16 + steps * bytes || block >= blocks || index > 100)
        return false;
    Program& program = programs[static_cast<std::size_t>(index)];
    // Every block carries the name, so the block written last decides it.
    program.name = in.mid(2, 14);
    for (int i = 0; i < steps; ++i) {
        const int s = block * steps + i;
        if (s >= 50)
            break;
        const int at = 16 + i * bytes;
        Step& step = program.steps[static_cast<std::size_t>(s)];
        for (int k = 0; k < 5; ++k)
            step.values[static_cast<std::size_t>(k)] = bus::getI16Be(in, at + 2 * k);
        step.hidden = bus::getU8(in, at + 10);
        step.onOffDelta = bus::getU8(in, at + 11);
        step.delta = bus::getU8(in, at + 12);
        step.process = bus::getU8(in, at + 13);
        step.hours = bus::getU8(in, at + 14);
        step.minutes = bus::getU8(in, at + 15);
        // A block with 16-byte steps cannot carry these times, and storing it resets them to 0.
        step.workTime = bytes == 20 ? bus::getU16Be(in, at + 16) : 0;
        step.pauseTime = bytes == 20 ? bus::getU16Be(in, at + 18) : 0;
    }
    return true;
}

QByteArray HlsSetupSections::pidTable() const
{
    QByteArray out(1, '\0');
    for (const Pid& p : pids) {
        out.append(static_cast<char>(p.type));
        out.append(static_cast<char>(p.channel));
        out.append(static_cast<char>(p.source));
        for (std::int32_t v : p.values)
            bus::appendU32Be(out, static_cast<quint32>(v));
    }
    return out.leftJustified(kTableAnswer, '\0');
}

// A write has the unfilled size of 1 + 5 * 23 = 116 bytes, so the 246-byte form that pidTable()
// returns is not accepted back. The leading byte is skipped unread.
bool HlsSetupSections::storePidTable(const QByteArray& in)
{
    if (in.size() != 1 + 5 * kPidItem)
        return false;
    for (int i = 0; i < 5; ++i) {
        const int at = 1 + kPidItem * i;
        Pid& p = pids[static_cast<std::size_t>(i)];
        p.type = bus::getU8(in, at);
        p.channel = bus::getU8(in, at + 1);
        p.source = bus::getU8(in, at + 2);
        for (int k = 0; k < 5; ++k)
            p.values[static_cast<std::size_t>(k)] = bus::getI32Be(in, at + 3 + 4 * k);
    }
    return true;
}

// Layout B leaves out the PID number and puts the four PID settings between the fourth and fifth
// value.
QByteArray HlsSetupSections::analogTable() const
{
    QByteArray out(1, '\0');
    for (const AnalogOutput& a : analogOutputs) {
        out.append(a.name.leftJustified(14, ' ', true));
        out.append(static_cast<char>(a.type));
        out.append(static_cast<char>(a.channel));
        out.append(static_cast<char>(a.source));
        if (!analogLayoutB)
            out.append(static_cast<char>(a.pidNumber));
        for (int k = 0; k < 8; ++k) {
            if (analogLayoutB && k == 4)
                for (std::int32_t v : a.pidSettings)
                    bus::appendU32Be(out, static_cast<quint32>(v));
            bus::appendU16Be(out, static_cast<quint16>(a.values[static_cast<std::size_t>(k)]));
        }
    }
    return out.leftJustified(kTableAnswer, '\0');
}

bool HlsSetupSections::storeAnalogTable(const QByteArray& in)
{
    // The size alone tells the layout, 246 bytes for B and 171 for A, whatever analogLayoutB says.
    // Fields absent from the received layout keep their old values: the PID number in B, the PID
    // settings in A.
    const bool layoutB = in.size() == 1 + 5 * kAnalogItemB;
    if (!layoutB && in.size() != 1 + 5 * kAnalogItemA)
        return false;
    for (int i = 0; i < 5; ++i) {
        const int at = 1 + (layoutB ? kAnalogItemB : kAnalogItemA) * i;
        AnalogOutput& a = analogOutputs[static_cast<std::size_t>(i)];
        a.name = in.mid(at, 14);
        a.type = bus::getU8(in, at + 14);
        a.channel = bus::getU8(in, at + 15);
        a.source = bus::getU8(in, at + 16);
        // v walks through the item because the settings shift the later values. In layout B,
        // values 0-3 lie at offsets 17-24, the settings at 25-40 and values 4-7 at 41-48.
        int v = at + (layoutB ? 17 : 18);
        if (!layoutB)
            a.pidNumber = bus::getU8(in, at + 17);
        for (int k = 0; k < 8; ++k) {
            if (layoutB && k == 4) {
                for (int j = 0; j < 4; ++j, v += 4)
                    a.pidSettings[static_cast<std::size_t>(j)] = bus::getI32Be(in, v);
            }
            a.values[static_cast<std::size_t>(k)] = bus::getU16Be(in, v);
            v += 2;
        }
    }
    return true;
}

// An id that is not handled is left to the caller, which tries its other blocks. A handled block
// with answered false gets silence, while a successful write leaves the data empty and is answered
// by the header alone.
HlsSetupSections::Outcome HlsSetupSections::runInner(char letter, std::uint8_t id, const QByteArray& in,
                                                     bool moduleLink)
{
    Outcome out;
    out.handled = true;
    const bool read = letter == 'F';
    const bool write = letter == 'G';
    switch (id) {
    case 0x0A:
        if (read) {
            // A read gives 100 words, 200 bytes. A write may bring 101, and the extra one is
            // stored in entry 100 without being read back.
            for (int k = 0; k < 100; ++k)
                bus::appendU16Be(out.data, static_cast<quint16>(setup[static_cast<std::size_t>(k)]));
        } else if (write && (in.size() == 202 || in.size() == 200)) {
            // Both programs send the first word as 0: a placeholder; the controller keeps
            // its own first value (the bus address).
            for (int k = 1; k < in.size() / 2; ++k)
                setup[static_cast<std::size_t>(k)] = bus::getI16Be(in, 2 * k);
        } else {
            out.answered = false;
        }
        break;
    case 0x11:
        if (read) {
            for (const QByteArray& p : passwords)
                out.data.append(p.leftJustified(kPasswordBytes, '\0', true));
        } else if (write && in.size() == 37 * kPasswordBytes) {
            for (int k = 0; k < 37; ++k)
                passwords[static_cast<std::size_t>(k)] = in.mid(kPasswordBytes * k, kPasswordBytes);
        } else {
            out.answered = false;
        }
        break;
    case 0x0C:
        // The else branch also receives reads with a bad size or index. For those `write` is
        // false, so the store function is not called and the block stays unanswered; several cases
        // below work the same way.
        if (read && in.size() == 1 && bus::getU8(in, 0) <= 5)
            out.data = relayBlock(bus::getU8(in, 0));
        else
            out.answered = write && storeRelayBlock(in);
        break;
    case 0x0F:
        if (read && in.size() == 1 && bus::getU8(in, 0) <= 1)
            out.data = alarmPart(bus::getU8(in, 0));
        else
            out.answered = write && storeAlarmPart(in);
        break;
    case 0x17:
        // Stores a single alarm, an index byte and 22 data bytes; reading one alone is not
        // answered. The index is tested before it is used on the table.
        out.answered = write && in.size() == 1 + kAlarmItem && bus::getU8(in, 0) < 24;
        if (out.answered)
            alarms[bus::getU8(in, 0)] = alarmAt(in, 1);
        break;
    case 0x0E:
        // The module link gives six states, 42 bytes, while the direct link follows
        // directSpecialStates.
        if (read)
            out.data = specialStateItems(moduleLink ? 6 : directSpecialStates);
        else
            out.answered = write && storeSpecialStates(in);
        break;
    case 0x16:
        out.answered = write && in.size() == 1 + kStateItem && bus::getU8(in, 0) < 10;
        if (out.answered)
            specialStates[bus::getU8(in, 0)] = stateAt(in, 1);
        break;
    case 0x0D:
    case 0x10:
        // The two ids differ in the table they address: 0x10 is for washing processes, 0x0D for
        // the others. The single-item ids 0x18 and 0x15 below split the same way.
        if (read && in.size() == 1 && bus::getU8(in, 0) <= 3)
            out.data = processNames(id == 0x10, bus::getU8(in, 0));
        else
            out.answered = write && storeProcessNames(id == 0x10, in);
        break;
    case 0x15:
    case 0x18:
        out.answered = write && in.size() == 1 + kNameItem && bus::getU8(in, 0) < 32;
        if (out.answered)
            takeNameItem(in, 1, processList(id == 0x18)[bus::getU8(in, 0)]);
        break;
    case 0x13:
        if (read && in.size() == 1)
            out.data = setValues(bus::getU8(in, 0), moduleLink);
        else
            out.answered = write && storeSetValues(in);
        break;
    case 0x1A: {
        const int index = bus::getU8(in, 0);
        // One byte addresses both tables, with washing processes from 100 on: 103 is washing
        // process 3. Values 32 to 99 and from 132 up are refused.
        const bool washing = index >= 100;
        out.answered = write && in.size() == 1 + kSetValueItem && index - (washing ? 100 : 0) < 32;
        if (out.answered)
            takeSetValues(in, 1, processList(washing)[static_cast<std::size_t>(index - (washing ? 100 : 0))]);
        break;
    }
    case 0x0B:
        if (read)
            out.data = programBlock(in, moduleLink);
        // A refused read shows up as empty data here, so whether to answer is decided after
        // programBlock() has run.
        out.answered = read ? !out.data.isEmpty() : write && storeProgramBlock(in, moduleLink);
        break;
    case 0x38:
        if (read && in.size() == 1)
            out.data = pidTable();
        else
            out.answered = write && storePidTable(in);
        break;
    case 0x12:
        if (read && in.size() == 1)
            out.data = analogTable();
        else
            out.answered = write && storeAnalogTable(in);
        break;
    case 0x3B:
        if (read && in.isEmpty()) {
            for (int t : inputTypes)
                out.data.append(static_cast<char>(t));
        } else {
            out.answered = write && in.size() == 4;
            // The loop tests out.answered as well, so a read with data or a write of the wrong
            // size changes no input type.
            for (int i = 0; out.answered && i < 4; ++i)
                inputTypes[static_cast<std::size_t>(i)] = bus::getU8(in, i);
        }
        break;
    default:
        out.handled = false;
        break;
    }
    return out;
}

QByteArray HlsSetupSections::readIcons() const
{
    QByteArray out;
    for (int icon : icons)
        out.append(static_cast<char>(icon));
    return out;
}

// Returns the received bytes as the echo for the reply. An empty result means the block did not
// hold exactly 32 icon numbers, and no icon was changed.
QByteArray HlsSetupSections::writeIcons(const QByteArray& in)
{
    if (in.size() != 32)
        return {};
    for (int i = 0; i < 32; ++i)
        icons[static_cast<std::size_t>(i)] = bus::getU8(in, i);
    return in;
}

}  // namespace sim
