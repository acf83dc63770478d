/*
 * Decodes a terminal page from its raw bytes, without touching the bus or the store. The head
 * gives the start, the step and the record length; the record walk then uses that length as its
 * stride and a per-family table of offsets for the fields. The three families differ only in that
 * table and in the alarm mask.
 */
#include "vyx/comm/logs/terminal/TerminalParser.h"

#include "common/bus/ByteToolkit.h"
#include "vyx/comm/readings/DekoderyCPL.h"

namespace vyx {

namespace {

// Where a family's record keeps its fields, as offsets from the record's start, and the
// bytes it is read from. The temperature always comes first.
struct RecordLayout {
    int core;
    int fifth;  // -1: the family has none
    int humidity;
    bool wideHumidity;  // two bytes, else one
    int flags;
    int phase;  // -1: the family has none; else read from records of 11 bytes or more
    int bytes;  // without the phase
};

RecordLayout recordLayout(TerminalFamily family)
{
    switch (family) {
    case TerminalFamily::Fyn120:
        return {6, 2, 4, false, 5, -1, 8};
    case TerminalFamily::Rav120:
        return {2, 4, 6, true, 8, 9, 9};
    case TerminalFamily::Kev120:
        break;
    }
    // Six bytes: temperature at 0, core at 2, humidity at 4, flags at 5.
    return {2, -1, 4, false, 5, -1, 6};  // KEV-120
}

}  // namespace

int terminalPageKind(const QByteArray& page)
{
    const int kind = bus::getU8(page, 0);
    return kind == 255 ? kTerminalPageIdsFirst : kind;
}

double terminalStepDays(quint8 interval)
{
    // For example 0x9E is 30 seconds, and 0x05 is 5 minutes.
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
    h.operatorNr = noOperator ? -1 : BajtyNaCyfry(page, 10, 8).left(2).toInt();
    const int length = bus::getU8(page, 19);
    // A zero length would keep the record walk on the same spot; 255 exceeds the record area, so
    // at most one record is read.
    h.recordLength = length == 0 ? 255 : length;
    return h;
}

int TerminalRecord::alarmCode(TerminalFamily family) const
{
    // Bit 0 counts as an alarm for KEV and FYN but not for RAV: flags 0x01 give 0x41 for the first
    // two and 0 for RAV. Bit 7, the process start, is masked out for all.
    const int code = flags & (family == TerminalFamily::Rav120 ? 0x0A : 0x0B);
    return code ? code + 0x40 : 0;
}

QList<TerminalRecord> terminalRecords(const QByteArray& page, TerminalFamily family)
{
    const int length = decodeTerminalHead(page).recordLength;
    const RecordLayout f = recordLayout(family);
    // In a shorter record the phase offset would reach into the next record, so r.phase keeps its
    // default.
    const bool withPhase = f.phase >= 0 && length >= 11;
    const int need = withPhase ? f.phase + 2 : f.bytes;
    QList<TerminalRecord> out;
    for (int o = 0; o < kTerminalRecordArea; o += length) {
        const int at = kTerminalRecordsAt + o;
        // With 11-byte RAV records, 22 fit: the last starts at byte 252 and ends at 263, and the
        // next would run past 264.
        if (at + need > page.size() || at + need > kTerminalPageSize)
            break;
        bool empty = true;
        for (int i = 0; i < 6; ++i)
            empty = empty && bus::getU8(page, at + i) == 0xFF;
        if (empty)
            break;
        TerminalRecord r;
        r.temperature = bus::getI16Be(page, at);
        r.core = bus::getI16Be(page, at + f.core);
        if (f.fifth >= 0)
            r.fifth = bus::getI16Be(page, at + f.fifth);
        r.humidity = f.wideHumidity ? bus::getU16Be(page, at + f.humidity) : bus::getU8(page, at + f.humidity);
        r.flags = bus::getU8(page, at + f.flags);
        if (withPhase)
            r.phase = bus::getU16Be(page, at + f.phase);
        out << r;
    }
    return out;
}

}  // namespace vyx
