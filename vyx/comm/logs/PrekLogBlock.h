#pragma once

#include <vector>

#include <QByteArray>
#include <QDateTime>

// The stored log of a Prek-50, decoded from the replies of its block read alone (no
// database, no bus). The controller keeps a list of 11-byte records and hands it out
// in blocks of 24; the reader takes the whole list and then deletes it.
namespace vyx::preklog {

constexpr int kRecordSize = 11;
constexpr int kRecordsPerBlock = 24;
constexpr int kBlockReplySize = 275;  // the whole reply of one block read
constexpr int kFirstRecordByte = 9;   // records follow the frame head and the echoed request
constexpr int kNoReading = -3000;     // a temperature the controller did not measure
// Block numbers travel as 16 bits: no block beyond this can be asked for.
constexpr int kMaxBlocks = 65536;

// Record kinds (bits 5-7 of the first byte).
constexpr quint8 kKindNotASample = 0xA0;
constexpr quint8 kKindWithoutSeconds = 0x80;

struct PrekRecord {
    quint8 kind = 0;           // first byte and 0xE0
    QDateTime time;            // wall clock (text::wallClock); invalid when the bytes hold no valid date and time
    int chamber = kNoReading;  // tenths of a degree, kNoReading when absent
    int core = kNoReading;
    int plate = kNoReading;
    // A sample to store: not of the "no sample" kind and with a valid time.
    bool isSample() const { return kind != kKindNotASample && time.isValid(); }
};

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
