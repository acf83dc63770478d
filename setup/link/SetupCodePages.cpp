/*
 * Builds the setup tool's byte tables and applies them to names going to and from the device. A
 * name starts as Unicode, is encoded to the ANSI page of the setting and is then mapped to the
 * device's codes; reading runs the two steps backwards. kodujWgStrony and dekodujWgStrony pick the
 * conversion for the setting, and devicePage hands such a pair to the section commands. The
 * Cyrillic pair and the decoding of the Polska page are forwarded to the text namespace.
 */
#include "setup/link/SetupCodePages.h"

#include <QChar>

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"

namespace setup {

using namespace text;
namespace {

// Meant for a single pass: Ć becomes 0x8F, which is also the source code of Ź, so mapping a text
// twice would turn Ć into 0x8D.
constexpr ByteMap kKodujPolska = ByteMap::withPairs({
    {0xA5, 0xA4},  // Ą
    {0xC6, 0x8F},  // Ć
    {0xCA, 0xA8},  // Ę
    {0xA3, 0x9D},  // Ł
    {0xD1, 0xE3},  // Ń
    {0xD3, 0xE0},  // Ó
    {0x8C, 0x97},  // Ś
    {0x8F, 0x8D},  // Ź
    {0xAF, 0xBD},  // Ż
});

constexpr ByteMap kUsunPolskieZnaki = ByteMap::withPairs({
    {0xA5, 'A'},
    {0xB9, 'a'},
    {0xC6, 'C'},
    {0xE6, 'c'},
    {0xCA, 'E'},
    {0xEA, 'e'},
    {0xA3, 'L'},
    {0xB3, 'l'},
    {0xD1, 'N'},
    {0xF1, 'n'},
    {0xD3, 'O'},
    {0xF3, 'o'},
    {0x8C, 'S'},
    {0x9C, 's'},
    {0x8F, 'Z'},
    {0x9F, 'z'},
    {0xAF, 'Z'},
    {0xBF, 'z'},
});

// Bytes above 0x7F that hold a letter (upper or lower case; spacing accents such
// as the caron count as symbols) in `from` and in `to` move to the letter's code
// in `to`; every other byte is copied.
ByteMap lettersBetween(CodePage from, CodePage to)
{
    ByteMap map = ByteMap::identity();
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char16_t ch = charOf(from, static_cast<unsigned char>(b));
        const QChar::Category category = QChar(ch).category();
        if (category != QChar::Letter_Uppercase && category != QChar::Letter_Lowercase)
            continue;
        // A letter without a code in the target page gives a negative result and keeps its byte.
        // For ą, 0xB9 in Windows-1250, the target in CP852 is 0xA5.
        const int target = byteOf(to, ch);
        if (target >= 0)
            map.set(b, target);
    }
    return map;
}

ByteMap makeKodujPC852()
{
    ByteMap map = lettersBetween(CodePage::Windows1250, CodePage::Cp852);
    // The quotation mark is punctuation, so the letter loop passes it by and it needs an entry of
    // its own.
    map.set(0x84, 0xF1);  // „
    return map;
}

ByteMap makeDekodujPC852()
{
    ByteMap map = lettersBetween(CodePage::Cp852, CodePage::Windows1250);
    map.set(0xF1, 0x84);  // „
    return map;
}

}  // namespace

const ByteMap& mapKodujPolska()
{
    return kKodujPolska;
}
const ByteMap& mapDekodujPolska()
{
    // Without text:: the name would find this very function and recurse without end.
    return text::mapDekodujPolska();
}
const ByteMap& mapUsunPolskieZnaki()
{
    return kUsunPolskieZnaki;
}

const ByteMap& mapKodujPC852()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ByteMap map = makeKodujPC852();
    return map;
}

const ByteMap& mapDekodujPC852()
{
    static const ByteMap map = makeDekodujPC852();
    return map;
}

QByteArray KodujPolska(const QByteArray& ansi1250)
{
    return kKodujPolska.apply(ansi1250);
}
QByteArray DekodujPolska(const QByteArray& device)
{
    return text::DekodujPolska(device);
}
QByteArray KodujCyrylica(const QByteArray& ansi1251)
{
    return text::KodujCyrylica(ansi1251);
}
QByteArray DekodujCyrylica(const QByteArray& device)
{
    return text::DekodujCyrylica(device);
}
QByteArray KodujPC852(const QByteArray& ansi1250)
{
    return mapKodujPC852().apply(ansi1250);
}
QByteArray DekodujPC852(const QByteArray& device)
{
    return mapDekodujPC852().apply(device);
}

QByteArray UsunPolskieZnaki(const QByteArray& ansi1250, int strona)
{
    // In Windows-1251 the same bytes are Cyrillic letters: 0xC6 is Ж and would come out as C.
    return strona == Cyrylica ? ansi1250 : kUsunPolskieZnaki.apply(ansi1250);
}

QByteArray kodujWgStrony(int strona, const QByteArray& ansi)
{
    // The list follows the order of pages 1, 2 and 3. The unqualified names are the setup
    // versions, which hide those in text.
    return text::convertByPage({KodujCyrylica, KodujPolska, KodujPC852}, strona, ansi);
}

QByteArray dekodujWgStrony(int strona, const QByteArray& device)
{
    return text::convertByPage({DekodujCyrylica, DekodujPolska, DekodujPC852}, strona, device);
}

namespace {

QByteArray nameFromDevicePage(int strona, const QByteArray& device)
{
    const QByteArray name = dekodujWgStrony(strona, device);
    qsizetype from = 0;
    qsizetype to = name.size();
    // Trimming comes after the conversion and leaves inner spaces alone; in a name of nothing but
    // spaces, from reaches to and the result is empty.
    while (from < to && name.at(from) == ' ')
        ++from;
    while (to > from && name.at(to - 1) == ' ')
        --to;
    return name.mid(from, to - from);
}

}  // namespace

sectionwire::DevicePage devicePage(int strona)
{
    return {strona, kodujWgStrony, nameFromDevicePage};
}

QByteArray nazwaDoUrzadzenia(int strona, const QString& name)
{
    return kodujWgStrony(strona, encode(ansiPageOf(strona), name));
}

QString nazwaZUrzadzenia(int strona, const QByteArray& device)
{
    // Surrounding spaces are kept here, unlike in nameFromDevicePage.
    return decode(ansiPageOf(strona), dekodujWgStrony(strona, device));
}

}  // namespace setup
