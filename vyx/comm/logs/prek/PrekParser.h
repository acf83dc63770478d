#pragma once

#include <vector>

#include <QByteArray>
#include <QDateTime>

#include "vyx/comm/logs/prek/PrekRecords.h"

// The stored log of a Prek-50, decoded from the replies of its block read alone (no
// database, no bus). The controller keeps a list of 11-byte records and hands it out
// in blocks of 24; the reader takes the whole list and then deletes it.
namespace vyx::preklog {

// Records in a log of `sizeBytes` bytes, and the blocks that hold them (24 a block, the
// last one partly filled), at most kMaxBlocks.
int prekRecordCount(quint32 sizeBytes);
int prekBlockCount(quint32 sizeBytes);

// One 11-byte record at `offset` of `bytes`.
PrekRecord decodePrekRecord(const QByteArray& bytes, int offset);

// Whether the block reply's length field (bytes 3-4, high byte first) equals the
// number of bytes received.
bool prekBlockLengthMatches(const QByteArray& reply);
// A block that came back empty: its first record byte is 0x00 or 0xFF.
bool prekBlockEmpty(const QByteArray& reply);

// The records of block `block` of a log of `recordCount` records, in order: all 24, or
// those up to the log's last record. Returns every record, samples or not.
std::vector<PrekRecord> prekBlockRecords(const QByteArray& reply, int block, int recordCount);

}  // namespace vyx::preklog
