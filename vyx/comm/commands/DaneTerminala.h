#pragma once

#include <array>
#include <vector>

#include <QByteArray>
#include <QString>

#include "common/text/Charsets.h"

namespace vyx {

// An identification terminal's configuration as the terminal configuration window shows
// and edits it, and its packing into the terminal's setup block and list blocks.
//
// List 0 is the operator list, lists 1 to 8 the identifier lists; a list block carries
// 10 entries (block b: entries 10b to 10b + 9) after its two bytes [list][block]. Offsets
// count data bytes (the frame's byte 5 on).
//
// The terminal keeps its texts as the PC wrote them, one byte a letter in the PC's ANSI
// page; the page is given to each packing and unpacking. A letter the page lacks goes out
// as '?' (the senders ask first); bytes below 32 are left out when read.

// The page this program writes and reads the terminals' texts in.
inline constexpr text::CodePage kStronaTerminali = text::CodePage::Windows1251;

inline constexpr int kTerminalLists = 8;
inline constexpr int kTerminalList1Entries = 1000;
inline constexpr int kTerminalListEntries = 100;
inline constexpr int kTerminalOperators = 100;
inline constexpr int kTerminalEntriesPerBlock = 10;
// The setup block as written; the terminal's reply may be longer.
inline constexpr int kTerminalSetupWritten = 191;
// The lists whose name and code length the setup block carries. List 8's descriptor would lie
// at 190 to 206: past the 191 bytes written and over the version text (190 to 193), which the
// terminal alone sets. So list 8's name and code length are neither written nor taken from a
// read: what the PC holds of them is never replaced by the version text's bytes. List 8's
// entries have blocks of their own and travel like the other lists'.
inline constexpr int kTerminalListsInSetup = 7;
inline constexpr int kTerminalOperatorEntry = 27;
inline constexpr int kTerminalIdEntry = 24;

struct TIdTerminala {
    QString Kod;  // up to 16 decimal digits
    QString Nazwa;
};

struct TOperatorTerminala {
    quint16 Flaga = 0;
    QString Nazwa;
    QString Pin;  // four digits
};

struct TDaneTerminala {
    QString Nazwa;   // up to 25 characters
    QString Nazwa2;  // up to 20 characters
    qint32 UstawienieA = 0;
    quint8 UstawienieB = 0;
    // List n at index n - 1; an empty name: the list is not used.
    std::array<QString, kTerminalLists> NazwyList;
    std::array<quint16, kTerminalLists> DlugosciKodow{};  // digits of the codes, 1 to 16
    // List 1: 1000 entries, lists 2 to 8: 100 each.
    std::array<std::vector<TIdTerminala>, kTerminalLists> Listy;
    std::array<TOperatorTerminala, kTerminalOperators> Operatorzy;
    quint16 Licznik = 0;
    QString Wersja;
    // Set by the window before a write: bit 0 the setup block, bit 1 the operators, bit 2
    // list 1.
    quint8 WyborZapisu = 0;
    // Lists 2 to 8 to write: bit n selects list n.
    quint16 MaskaList = 0;

    TDaneTerminala();
};

// Entries of list `lista` (0 = operators).
int terminalListEntries(int lista);
int terminalListBlocks(int lista);

// The 191 bytes written: names, setting A, the names and code lengths minus 1 of lists 1 to
// 7 (a length of 0 counts as 1); byte 190, the version text's first, is 0.
QByteArray packSetupBlock(const TDaneTerminala& d, text::CodePage strona);
// Fills the record's setup fields from a setup block's data: lists 1 to 7 when the data
// reaches their flags; list 8 stays without a name and a code length.
void unpackSetupBlock(const QByteArray& dane, TDaneTerminala& d, text::CodePage strona);

// Operator `numer` (0 to 99): flag, PIN (big-endian), the code "%2.2d00000000000000"
// packed, the name.
QByteArray packOperatorEntry(int numer, const TOperatorTerminala& o, text::CodePage strona);
TOperatorTerminala unpackOperatorEntry(const QByteArray& dane, int off, text::CodePage strona);

// An identifier: its code's first `dlugoscKodu` digits packed two a byte, the name.
QByteArray packIdEntry(const TIdTerminala& id, int dlugoscKodu, text::CodePage strona);
TIdTerminala unpackIdEntry(const QByteArray& dane, int off, text::CodePage strona);

}  // namespace vyx
