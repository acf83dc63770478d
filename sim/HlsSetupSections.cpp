#include "sim/HlsSetupSections.h"

#include "common/bus/ByteToolkit.h"

namespace sim {
namespace {

constexpr int kRelayItem = 40;
constexpr int kAlarmItem = 22;
constexpr int kStateItem = 7;
constexpr int kPasswordBytes = 6;

void appendRelayBits(QByteArray& out, std::uint32_t bits)
{
    for (int j = 0; j < 4; ++j)
        out.append(static_cast<char>((bits >> (8 * j)) & 0xFF));
}

std::uint32_t relayBitsAt(const QByteArray& in, int at)
{
    std::uint32_t bits = 0;
    for (int j = 0; j < 4; ++j)
        bits |= std::uint32_t(bus::getU8(in, at + j)) << (8 * j);
    return bits;
}

}  // namespace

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

bool HlsSetupSections::storeSpecialStates(const QByteArray& in)
{
    const int count = static_cast<int>(in.size()) / kStateItem;
    if (count == 0 || count > 10 || in.size() % kStateItem != 0)
        return false;
    for (int k = 0; k < count; ++k)
        specialStates[static_cast<std::size_t>(k)] = stateAt(in, kStateItem * k);
    return true;
}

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
            for (int k = 0; k < 100; ++k)
                bus::appendU16Be(out.data, static_cast<quint16>(setup[static_cast<std::size_t>(k)]));
        } else if (write && in.size() == 202) {
            for (int k = 0; k < 101; ++k)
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
        out.answered = write && in.size() == 1 + kAlarmItem && bus::getU8(in, 0) < 24;
        if (out.answered)
            alarms[bus::getU8(in, 0)] = alarmAt(in, 1);
        break;
    case 0x0E:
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

QByteArray HlsSetupSections::writeIcons(const QByteArray& in)
{
    if (in.size() != 32)
        return {};
    for (int i = 0; i < 32; ++i)
        icons[static_cast<std::size_t>(i)] = bus::getU8(in, i);
    return in;
}

}  // namespace sim
