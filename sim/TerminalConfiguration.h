#pragma once

#include <array>

#include <QByteArray>
#include <QJsonObject>

namespace sim {

// What an identification terminal keeps of its configuration, as raw bytes:
//   the setup block (data bytes): 0 setting B, 2-3 the write page (the counter), 8-32 the
//     terminal name, 33-52 the second name, 53 setting A, 54 + 17n .. 69 + 17n the name of
//     identifier list n (1 to 8), 70 + 17n its flags (low four bits: code length - 1),
//     190-193 the version text (which list 8's name overlaps);
//   list 0, the operators: 100 entries of 27 bytes (flag, PIN big-endian, 8 bytes of
//     packed-decimal code, 16 bytes of name);
//   lists 1 to 8, identifiers: 1000 (list 1) or 100 entries of 24 bytes (8 bytes of
//     packed-decimal code, 16 bytes of name).
// Exchanges (data after the 5-byte head):
//   'F' 1  no data                      -> the setup block
//   'F' 2  [list][block]                -> [list][block] + its 10 entries
//   'G' 1  the setup block (191 bytes)  -> the head echoed; bytes 4-189 are kept (setting B,
//                                          the counter and the version text are the terminal's)
//   'G' 2  [list][block] + 10 entries   -> the head echoed; the entries are kept
// A block beyond its list, or a write of the wrong size, gets no answer.
struct TerminalConfiguration {
    static constexpr int kSetupSize = 207;
    static constexpr int kWrittenSize = 191;
    static constexpr int kOperatorEntry = 27;
    static constexpr int kIdEntry = 24;

    QByteArray setup = QByteArray(kSetupSize, '\0');
    std::array<QByteArray, 9> lists;

    TerminalConfiguration();

    static int entries(int list) { return list == 1 ? 1000 : 100; }
    static int entrySize(int list) { return list == 0 ? kOperatorEntry : kIdEntry; }

    // The data of the reply to 'F'/'G' sub-function 1 or 2; `answered` false for no reply.
    QByteArray read(int sub, const QByteArray& request, bool& answered) const;
    QByteArray write(int sub, const QByteArray& request, bool& answered);

    static constexpr int kNameAt = 8;
    static constexpr int kNameSize = 25;
    static constexpr int kSecondNameAt = 33;
    static constexpr int kSecondNameSize = 20;
    static constexpr int kListNameAt = 54;  // list n's name at kListNameAt + kListStep * n
    static constexpr int kListStep = 17;
    static constexpr int kListNameSize = 16;

    // Scenario keys: "setupHex" (the setup block in hex), then "terminalName", "secondName"
    // and "listNames" (the eight identifier lists' names, all texts kept in Windows-1251, as
    // the PC writes them) over it; "listsHex" (an object: list number -> its entries in hex,
    // from entry 0 on).
    void configure(const QJsonObject& state);
};

}  // namespace sim
