#pragma once

#include <QByteArray>
#include <QString>

#include "common/records/SectionWire.h"
#include "common/text/ByteMap.h"

// The code pages of the setup tool (SetupQvex1000 and its sister builds). They
// differ from the supervision program's: the "Polska" page moves capitals only,
// and the PC852 page follows the published Windows-1250 / CP852 pages for
// letters, with „ as 0xF1. The Cyrillic pair is the same as the program's.
namespace setup {

// The setup tool's code-page setting.
enum Strona : int { Standard = 0, Cyrylica = 1, Polska = 2, PC852 = 3 };

QByteArray KodujPolska(const QByteArray& ansi1250);    // the nine capitals -> CP852 codes
QByteArray DekodujPolska(const QByteArray& device);    // exact inverse for those nine codes
QByteArray KodujCyrylica(const QByteArray& ansi1251);  // same as text::KodujCyrylica
QByteArray DekodujCyrylica(const QByteArray& device);  // same as text::DekodujCyrylica
QByteArray KodujPC852(const QByteArray& ansi1250);     // letters by the published pages, „ -> 0xF1
QByteArray DekodujPC852(const QByteArray& device);     // letters by the published pages, 0xF1 -> „

// The 18 Polish letters of a Windows-1250 text replaced by plain Latin letters,
// unless the code page is 1 (Cyrillic), which returns the text unchanged.
QByteArray UsunPolskieZnaki(const QByteArray& ansi1250, int strona);

const text::ByteMap& mapKodujPolska();
const text::ByteMap& mapDekodujPolska();
const text::ByteMap& mapKodujPC852();
const text::ByteMap& mapDekodujPC852();
const text::ByteMap& mapUsunPolskieZnaki();

// The conversion of the code page `strona` (0 none, 1, 2, 3; others none).
QByteArray kodujWgStrony(int strona, const QByteArray& ansi);
QByteArray dekodujWgStrony(int strona, const QByteArray& device);

// The section commands' names under the code page `strona`: converted by the pair above;
// a name read back loses the spaces around it.
sectionwire::DevicePage devicePage(int strona);

// Unicode names through the ANSI page (Windows-1251 for 1, else Windows-1250).
QByteArray nazwaDoUrzadzenia(int strona, const QString& name);
QString nazwaZUrzadzenia(int strona, const QByteArray& device);

}  // namespace setup
