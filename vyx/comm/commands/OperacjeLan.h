#pragma once

#include <cstdint>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "common/bus/Frame.h"
#include "common/bus/TOdczyty.h"
#include "vyx/comm/commands/KomendyQvex700.h"
#include "vyx/core/catalog/TProgramQvex700.h"

namespace bus {
class TcpLine;
}
namespace platform {
class Timing;
}

namespace vyx {

// The Qvex 700 operations through a LAN adapter, each on one connection that the LAN
// transport (TFormLan.h) has opened. A request goes out as one message: the
// controller's serial number (4 bytes, least significant first), then a bus frame to
// address 0x01 whose CRC covers the frame only. The adapter answers with a plain bus
// frame. Replies are read by their byte count within the operation's read time-out
// and judged by that count alone (TCP carries their integrity): neither checksum, nor
// address, nor letter is checked. A failure gives 200 unless said otherwise.

// One try's connection: the line to the adapter, the serial number the requests
// carry and the waits of the operations.
struct PolaczenieLan {
    bus::TcpLine& linia;
    std::uint32_t numerSeryjny = 0;
    platform::Timing& timing;
};

constexpr int kWynikBrakPolaczeniaLan = bus::ResultNoAnswer;
constexpr int kAdresRamkiLan = 0x01;

// The request message: prefix, frame (length field = data + 7), CRC over the frame.
QByteArray KomunikatLan(std::uint32_t numerSeryjny, char litera, std::uint8_t podkomenda, const QByteArray& dane = {});
// Writes one request message; false when it could not be written whole.
bool LanWyslijRamke(PolaczenieLan& p, char litera, std::uint8_t podkomenda, const QByteArray& dane = {});
// Opens ('I'/'S' 0x81: 3000 ms, 8 bytes) or closes (0x82: 10000 ms, 7 bytes) a
// program-transfer session; 0 when that many bytes came back.
int LanSesjaProgramu(PolaczenieLan& p, bool otwarcie, bool litera);

// 'F' 0x07, 11 bytes, 700 ms: 0 when more than 10 bytes came. The type is kTypeQvex700
// either way: only a Qvex 700 sits behind the adapter.
int LanCzytajTyp(PolaczenieLan& p, QString& typ);
// 'F' 0x01 with 100 ms before and after sending, 171 bytes, 3000 ms: the record is
// cleared, then decoded by DekodujStatusQVEX700Lan.
int LanCzytajStatus(PolaczenieLan& p, bus::TOdczyty& o);
// 'F' 0x02 0x00, pauses as the status, 82 bytes, 3000 ms: DekodujBiezaceQVEX700; the
// other fields are left as they are.
int LanCzytajBiezace(PolaczenieLan& p, bus::TOdczyty& o);
// The status read; the clock from its fields (invalid when they form no date, or the
// read failed) and the working flag (JestStanemPracy of stan1).
int LanCzytajCzas(PolaczenieLan& p, QDateTime& czas, bool& pracuje);
// 'G' 0x04 hour, minute, second, day, month, year mod 100 of `czas` + 500 ms; 0 when the
// 7-byte answer came within 700 ms, else 200 (a silent controller has not set its clock).
int LanZapiszCzas(PolaczenieLan& p, const QDateTime& czas);
// 'F' 0x05, the block (record address / 32) as 16 bits low byte first, 1031 bytes,
// 3000 ms: the page is the 1024 bytes from reply byte 5, the first record's address the
// record address with its five lowest bits cleared. A reply that is not a whole page
// gives 200, an empty page and -1.
int LanCzytajStrone(PolaczenieLan& p, int adresRekordu, QByteArray& strona, int& adresPierwszego);
// Five parts 'H'/'R' 0x0F index, part; 419 bytes each, 3000 ms, decoded as the serial
// program read. The record is cleared first; a part of another length ends the read.
int LanPobierzProgram(PolaczenieLan& p, int indeks, vyx::TProgramQvex700& program, bool litera);
// 'F' 0x06, 1031 bytes, 700 ms: value k = 32-bit little-endian at reply bytes 4k+1..
// 4k+4. The values are cleared first.
int LanCzytajSetup(PolaczenieLan& p, TSetupQvex700& wartosci);
// Unless `bezSesji`, the session opening; five parts 'I'/'S' 0x0F with the part's 412
// bytes, 7 bytes each, 3000 ms; unless `bezSesji`, the session closing after five good
// parts only. The first failure: the opening's 200, 337 for a part answered with other
// than 7 bytes, 200 for a part that could not be sent; else the closing's result.
// nr_prog of the record := `numer`.
int LanWyslijProgram(PolaczenieLan& p, vyx::TProgramQvex700& program, int numer, bool bezSesji, bool litera);
// 'H'/'R' 0x0B (washing program) or 0x02, the index; 215 bytes, 700 ms: at least 215
// give number = index + 1 and the name from reply byte 9.
int LanCzytajNazweProgramu(PolaczenieLan& p, int indeks, bool mycie, bool litera, TNazwaProgramuQvex700& nazwa);
// 'G' 0x12 with the CRC of the password's four bytes; 8 bytes, 3000 ms: 0 when reply
// byte 5 is 1, 11 when it is anything else.
int LanWyslijHaslo(PolaczenieLan& p, std::int32_t haslo);
// 'G' 0x13; 7 bytes (the controller's end-of-transmission reply), 3000 ms.
int LanZakonczTransmisje(PolaczenieLan& p);

}  // namespace vyx
