#pragma once

#include <QByteArray>
#include <QDateTime>

#include "vyx/comm/logs/tkr/TkrRecords.h"

// One process-log record of a TKR 023, decoded from its bytes alone. The controller
// keeps a ring of 44-byte records, one read per run; multi-byte values little-endian.
namespace vyx::tkrlog {

// The page to read after read position `readPosition`.
int nextTkrPage(int readPosition);

// The record at the start of a page (a shorter array reads as if padded with 0xFF).
TkrRecord parseTkrRecord(const QByteArray& page);

}  // namespace vyx::tkrlog
