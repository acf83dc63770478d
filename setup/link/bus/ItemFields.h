#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>

#include <QByteArray>

#include "common/records/SectionRecords.h"
#include "common/records/SectionWire.h"
#include "common/records/WireCheck.h"
#include "setup/link/bus/SetupCommands.h"

// Fields that the items of the section commands (relays, alarms, special states,
// processes, programs, PID and analog outputs) share on the wire.
namespace setuplink {

constexpr int kItemNameSize = setup::sectionwire::kNameBytes;

// A record name as the controller takes it: converted to the device code page
// `strona`, cut to 14 bytes and padded with spaces.
QByteArray itemNameToDevice(int strona, const QByteArray& name);
// A name as the controller gives it: zero bytes skipped, converted from the
// device code page, leading and trailing spaces stripped.
QByteArray itemNameFromDevice(int strona, const QByteArray& device);

// How the section commands send and read names: under the code page of the link's settings.
setup::sectionwire::DevicePage namesOf(const SetupCommands& cmds);

// A value kept in tenths travels multiplied by 100; read back it is divided by
// 100 and rounded to the nearest integer, ties to even.
qint32 scaledFromDevice(qint32 wire);

// A value sent as a whole number: rounded to the nearest, ties to even.
qint32 roundedToInt(double value);
// The same whole number before it is cut to 32 bits, for the wire check (held within
// +-2^62 so that any value far outside is still seen as outside).
qint64 roundedForCheck(double value);

// The write of an inner block built through the wire check: sent by `send` when every
// value fitted, refused (setup::wire::kRefused, nothing sent) otherwise.
int sendChecked(const std::function<QByteArray(setup::wire::WireCheck&)>& build,
                const std::function<int(const QByteArray&)>& send);

// Clears records 0..n of a read's target, never past the records given.
template <typename Record>
void clearRecords(std::span<Record> records, int n)
{
    const int last = std::min(n, int(records.size()) - 1);
    for (int i = 0; i <= last; ++i)
        records[std::size_t(i)] = Record{};
}

// A read whose answer starts with the index it was asked for (relay block,
// alarm part), tried as the retry procedure tries it: an answer for another
// index is a failed try with result 7.
int retryIndexedRead(SetupCommands& cmds, int index, QByteArray& reply,
                     const std::function<int(QByteArray&)>& exchangeOnce);

}  // namespace setuplink
