#pragma once

#include <array>
#include <optional>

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

// The code page of a controller's names (the selector of the conversions below): which pair
// applies to the names sent to and read from it. It belongs to the controller and is passed
// to each conversion; nothing holds one for the whole program.
enum TrybKodowaniaValue : int { Cyrylica = 1, Polska = 2, PC852 = 3 };

// The page a controller's language byte (a language setting, a menu descriptor's code
// byte) names: 17 Cyrillic, 18 PC852; none for any other value.
std::optional<int> stronaJezyka(int languageByte);
// The selector for a controller's language setting: the page it names, else "Polska".
int trybKodowaniaZJezyka(int languageSetting);

// One conversion of each device page, in the order 1 (Cyrillic), 2 ("Polska"), 3 (PC852).
using PageConversion = QByteArray (*)(const QByteArray&);
using PageConversions = std::array<PageConversion, 3>;
// `bytes` through the conversion of `page` (1, 2, 3); any other value leaves them unchanged.
QByteArray convertByPage(const PageConversions& conversions, int page, const QByteArray& bytes);

// Applies the pair of `tryb` (1, 2, 3); any other value leaves the text unchanged.
QByteArray kodujWgTrybu(int tryb, const QByteArray& ansi);
QByteArray dekodujWgTrybu(int tryb, const QByteArray& device);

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

// The characters of `name` that the device page of `tryb` does not carry: those that do not
// come back from the controller as themselves or as their capital ("Polska" keeps capitals
// only), each once, in the order of the name. Empty when the whole name goes out as it is.
QString znakiPozaStrona(int tryb, const QString& name);

}  // namespace text
