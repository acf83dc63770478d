#pragma once

#include <array>
#include <atomic>

#include <QByteArray>
#include <QString>

#include "common/text/ByteMap.h"
#include "common/text/Charsets.h"

// Conversions between the PC's ANSI texts (Windows-1251 for Cyrillic names,
// Windows-1250 for Polish and Slovak ones) and the 8-bit pages of the
// controllers' displays. Each takes a text and returns a new one.
namespace text {

QByteArray KodujCyrylica(const QByteArray& ansi1251);  // Windows-1251 -> device Cyrillic (CP866 layout)
QByteArray DekodujCyrylica(const QByteArray& device);  // device Cyrillic -> Windows-1251
QByteArray KodujPolska(const QByteArray& ansi1250);    // Windows-1250 -> "Polska" page (capitals only)
QByteArray DekodujPolska(const QByteArray& device);    // "Polska" page -> Windows-1250 capitals
QByteArray KodujPC852(const QByteArray& ansi1250);     // Windows-1250 -> controllers' PC852 font
QByteArray DekodujPC852(const QByteArray& device);     // controllers' PC852 font -> Windows-1250
QByteArray KodujLatin2(const QByteArray& ansi1250);    // Windows-1250 made readable as ISO-8859-2

// The byte maps behind the routines above (for tables and checks).
const ByteMap& mapKodujCyrylica();
const ByteMap& mapDekodujCyrylica();
const ByteMap& mapKodujPolska();
const ByteMap& mapDekodujPolska();
const ByteMap& mapKodujPC852();
const ByteMap& mapDekodujPC852();
const ByteMap& mapKodujLatin2();

// The process-wide code-page selector of the bus commands: which pair they
// apply to names sent to and read from a controller.
enum TrybKodowaniaValue : int { Cyrylica = 1, Polska = 2, PC852 = 3 };
extern std::atomic<int> TrybKodowania;  // 1 at start

// The selector for a controller's language setting: 17 Cyrillic, 18 PC852, else "Polska".
int trybKodowaniaZJezyka(int languageSetting);

// One conversion of each device page, in the order 1 (Cyrillic), 2 ("Polska"), 3 (PC852).
using PageConversion = QByteArray (*)(const QByteArray&);
using PageConversions = std::array<PageConversion, 3>;
// `bytes` through the conversion of `page` (1, 2, 3); any other value leaves them unchanged.
QByteArray convertByPage(const PageConversions& conversions, int page, const QByteArray& bytes);

// Applies the pair of `tryb` (1, 2, 3); any other value leaves the text unchanged.
QByteArray kodujWgTrybu(int tryb, const QByteArray& ansi);
QByteArray dekodujWgTrybu(int tryb, const QByteArray& device);
// The same with the process-wide selector.
QByteArray kodujWgTrybu(const QByteArray& ansi);
QByteArray dekodujWgTrybu(const QByteArray& device);

// The PC's ANSI page of the names under a selector: Windows-1251 for 1
// (Cyrillic), else Windows-1250.
CodePage ansiPageOf(int tryb);

// The one conversion of names under a selector, used by every place that keeps a name in
// 8 bits (the technology record, the program records on the wire) and by the sends:
// a name (Unicode) as the ANSI bytes of the selector's page and back. A character the
// page lacks becomes '?': the controller's display page cannot show it either.
QByteArray nazwaDoAnsi(int tryb, const QString& name);
QString nazwaZAnsi(int tryb, const QByteArray& ansi);

// A name of the program (Unicode) as the device bytes of `tryb`: nazwaDoAnsi, then the
// device pair.
QByteArray nazwaDoUrzadzenia(int tryb, const QString& name);
// Device bytes of `tryb` back to Unicode (device pair, then nazwaZAnsi).
QString nazwaZUrzadzenia(int tryb, const QByteArray& device);

}  // namespace text
