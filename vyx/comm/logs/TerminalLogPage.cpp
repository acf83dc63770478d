/*
 * Decodes terminal log pages. The head supplies the start time, the step and the record length;
 * the walk over the record area takes that length as its stride and the family as the key to the
 * field layout. Multi-byte record values are read high byte first. The functions keep no state, so
 * each can be called on its own with the whole page.
 */
#include "vyx/comm/logs/TerminalLogPage.h"

#include "common/bus/ByteToolkit.h"
#include "vyx/comm/readings/DekoderyCPL.h"

namespace {

// The bytes a family's record is read from.
int fieldBytes(TerminalFamily family, int recordLength)
{
    switch (family) {
    case TerminalFamily::Kev120:
        return 6;
    case TerminalFamily::Fyn120:
        return 8;
    // From 11 bytes on, the record also carries the two phase bytes at offset 9.
    case TerminalFamily::Rav120:
        return recordLength >= 11 ? 11 : 9;
    }
    return 6;
}

}  // namespace

int terminalPageKind(const QByteArray& page)
{
    const int kind = bus::getU8(page, 0);
    return kind == 255 ? kTerminalPageIdsFirst : kind;
}

double terminalStepDays(quint8 interval)
{
    // The top bit switches the unit from minutes to seconds: 0x8A gives 10 / 86400 of a day, 0x0A
    // gives 10 / 1440. A plain 0 counts as one minute.
    if (interval & 0x80)
        return (interval & 0x7F) / 86400.0;
    return (interval == 0 ? 1 : interval) / 1440.0;
}

TerminalPageHead decodeTerminalHead(const QByteArray& page)
{
    TerminalPageHead h;
    h.start = DataZBajtow(page, 2);
    h.stepDays = terminalStepDays(bus::getU8(page, 8));
    const bool noOperator
        = bus::getU8(page, 10) == 0xFF && bus::getU8(page, 11) == 0xFF && bus::getU8(page, 12) == 0xFF;
    // Only the first two digits form the number; -1 stands for no operator.
    h.operatorNr = noOperator ? -1 : BajtyNaCyfry(page, 10, 8).left(2).toInt();
    const int length = bus::getU8(page, 19);
    // The length is the loop's stride in terminalRecords, where 0 would never advance.
    h.recordLength = length == 0 ? 255 : length;
    return h;
}

int TerminalRecord::alarmCode(TerminalFamily family) const
{
    // Bit 2 is masked out, and bit 0 too for Rav120: flags 0x0F give 0x4B, or 0x4A for Rav120.
    const int code = flags & (family == TerminalFamily::Rav120 ? 0x0A : 0x0B);
    return code ? code + 0x40 : 0;
}

QList<TerminalRecord> terminalRecords(const QByteArray& page, TerminalFamily family)
{
    const int length = decodeTerminalHead(page).recordLength;
    const int need = fieldBytes(family, length);
    QList<TerminalRecord> out;
    for (int o = 0; o < kTerminalRecordArea; o += length) {
        const int at = kTerminalRecordsAt + o;
        if (at + need > page.size() || at + need > kTerminalPageSize)
            break;
        bool empty = true;
        for (int i = 0; i < 6; ++i)
            empty = empty && bus::getU8(page, at + i) == 0xFF;
        // Six 0xFF bytes mark unwritten space, so the list ends here and nothing behind it is
        // looked at.
        if (empty)
            break;
        TerminalRecord r;
        r.temperature = bus::getI16Be(page, at);
        switch (family) {
        case TerminalFamily::Kev120:
            r.core = bus::getI16Be(page, at + 2);
            r.humidity = bus::getU8(page, at + 4);
            r.flags = bus::getU8(page, at + 5);
            break;
        case TerminalFamily::Fyn120:
            r.fifth = bus::getI16Be(page, at + 2);
            r.humidity = bus::getU8(page, at + 4);
            r.flags = bus::getU8(page, at + 5);
            r.core = bus::getI16Be(page, at + 6);
            break;
        case TerminalFamily::Rav120:
            r.core = bus::getI16Be(page, at + 2);
            r.fifth = bus::getI16Be(page, at + 4);
            r.humidity = bus::getU16Be(page, at + 6);
            r.flags = bus::getU8(page, at + 8);
            if (length >= 11)
                r.phase = bus::getU16Be(page, at + 9);
            break;
        }
        out << r;
    }
    return out;
}
