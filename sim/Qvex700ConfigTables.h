#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include <QByteArray>

namespace sim {

// The configuration tables of a simulated Qvex 700, as config_vq02's command set
// writes and reads them. Writes ('I' with the sub-command of the table, data of the
// table's size) are kept by table and entry (the first two data bytes); the reads
// ('H') answer from them:
//   mirrored (the reply has the size of the write frame and repeats its data):
//     0x01 program 1859, 0x03 special function 207, 0x04 relay 239, 0x05 analog output
//     104, 0x06 analog input 355, 0x09 relative alarm 183, 0x0D humidity 151, 0x0E
//     additions 44, 0x10 relay alarm 183; an entry never written reads as zeros;
//   0x02/0x0B step 215: the write's 200 data bytes and 8 zeros (only once written);
//   0x07 digital input 219: data 0 version (0), 1-32 name array, 33 logic, 34 supply,
//     35-36 alarm delay, 37 alarm logic, 38 alarm status, 39-166 relays, 167-170 the
//     two conditions;
//   0x0A set value 79: the write's 40 data bytes, then zeros;
//   0x0C washing 37: data 4-5 washing time, 6-9 the packed relays, then zeros.
// The modules: 'G' 0x10 (ain, din, aout, dout) and 'F' 0x10 (reply 11, the same bytes).
// Pages: 'J' 0x0E logo, 0x08 firmware, 0x0F graphics: page number (2, low byte first)
// and the page's bytes, kept by page; reply 11 (page number and two zeros). CRC frames
// 'J' 0x09 (firmware) and 0x10 (graphics): CRC (2) and file size (4); the reply (9)
// reads "OK" when the CRC-16/MODBUS of the first `size` bytes of the pages in page
// order is that CRC, "ER" otherwise.
// The reply data of a request the tables answer, or silence.
struct TableReply {
    bool silent = false;
    QByteArray data;
};

class Qvex700ConfigTables {
public:
    // The reply to a request, or nothing when this is not the tables' request.
    std::optional<TableReply> answer(int letter, int subCommand, const QByteArray& data);

    // The stored write data of a table entry (empty when never written).
    QByteArray stored(int subCommand, int entry, int second = 0) const;
    std::array<std::uint8_t, 4> modules{};            // ain, din, aout, dout
    std::map<std::pair<int, int>, QByteArray> pages;  // (sub-command, page) -> bytes
    int writes = 0;                                   // data frames taken

private:
    std::optional<TableReply> write(int subCommand, const QByteArray& data);
    std::optional<TableReply> read(int subCommand, const QByteArray& data) const;
    TableReply pageCrcReply(int pageCommand, const QByteArray& data) const;

    std::map<std::pair<int, std::pair<int, int>>, QByteArray> tables_;
};

}  // namespace sim
