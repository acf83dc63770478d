#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include "vyx/comm/logs/terminal/TerminalRecords.h"

namespace vyx {

// The identification terminals' log pages (KEV-120, RAV-120, FYN-120), decoded apart
// from the bus: a 264-byte page holds either a process head with its records or a part
// of the identifier lists of a process that has not started yet.

// The page type of byte 0, 255 taken as a first identifier page.
int terminalPageKind(const QByteArray& page);

TerminalPageHead decodeTerminalHead(const QByteArray& page);

// The sample interval of byte 8 in days: bit 7 set gives seconds in bits 0-6, clear
// gives minutes (0 taken as one minute).
double terminalStepDays(quint8 interval);

// The records of a process page from byte 21, up to the 243-byte area, a record of six
// 0xFF bytes, or a record whose fields would lie past the page end.
QList<TerminalRecord> terminalRecords(const QByteArray& page, TerminalFamily family);

}  // namespace vyx
