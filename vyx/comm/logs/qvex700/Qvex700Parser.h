#pragma once

#include <array>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "vyx/comm/logs/qvex700/Qvex700Records.h"
#include "vyx/core/store/ProcessRecords.h"

namespace vyx::qvexlog {

// Record `index` (0 to 31) of a page.
Qvex700Record parseQvex700Record(const QByteArray& page, int index);

// The event a record type stands for (4, 9, 73, 74, 75, or 0 for an alarm start or end);
// -1 for a type that is no event.
int eventOfType(quint16 type);

// The measurement values of a sample or process-start record. The second and fifth
// channels are the smoke and wet-bulb temperatures when `k2k5NotSwapped` is 1, the other
// way round otherwise.
TPomiarHls measurementOf(const Qvex700Record& r, int k2k5NotSwapped);

// The alarm number of an event record: (bytes 12-13 << 16) + ((bytes 16-17 + 1) mod 65536).
quint32 alarmValueOf(const Qvex700Record& r);

// Which half (0 first, 1 second) of a 16-character name a name record carries; throws
// BadRecord for any other byte 10.
int nameHalfOf(const Qvex700Record& r);
// The 8 UTF-16LE characters of a name record.
QString nameTextOf(const Qvex700Record& r);
// The identifier text of bytes 12-27 (0x00 and 0xFF dropped).
QString identifierTextOf(const Qvex700Record& r);
// D1 to D8 of a step-additions record.
std::array<qint16, 8> stepAdditionsOf(const Qvex700Record& r);

}  // namespace vyx::qvexlog
