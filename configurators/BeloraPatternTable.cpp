/*
 * Converts between a list of texts and the fixed-layout byte table. One field list, built at first
 * use, gives offset and width to both directions, so packing and unpacking cannot disagree on the
 * layout; the position of a text in the list is the index of its field.
 */
#include "configurators/BeloraPatternTable.h"

#include "common/bus/ByteToolkit.h"
#include "common/text/Charsets.h"

namespace vq02 {

namespace {
constexpr int kFirstShortField = 152;
constexpr int kShortWidth = 5;

std::array<PatternField, kPatternCount> makeFields()
{
    static const char* const shortLabels[]
        = {"Ti nom", "Te nom", "Co nom", "Fc nom", "Hu nom", "De nom", "C1 nom", "C2 nom", "Or nom",
           "Ti act", "Te act", "Co act", "Fc act", "Hu act", "HT act", "C1 act", "C2 act", "Or act"};
    std::array<PatternField, kPatternCount> fields{{
        {0, 1, "Prefix"},
        {1, 1, "Sufix"},
        {2, 10, "Logo"},
        {12, 10, "Prg"},
        {22, 10, "Stp"},
        {32, 10, "nom"},
        {42, 10, "act"},
        {52, 20, "Rel nom"},
        {72, 20, "Rel act"},
        {92, 20, "Aggr act"},
        {112, 20, "Dig nom"},
        {132, 20, "Dig act"},
    }};
    // Fills the entries after the 12 listed above. k = 0 gives offset 152, and k = 17 gives 152 +
    // 5 * 17 = 237, whose 5 bytes end exactly at the table size of 242.
    for (int k = 0; k < 18; ++k)
        fields[12 + k] = {kFirstShortField + kShortWidth * k, kShortWidth, shortLabels[k]};
    return fields;
}
}  // namespace

const std::array<PatternField, kPatternCount>& patternFields()
{
    static const std::array<PatternField, kPatternCount> fields = makeFields();
    return fields;
}

QByteArray packPatternTable(const QStringList& texts)
{
    QByteArray table(kPatternTableSize, '\0');
    for (int i = 0; i < kPatternCount; ++i) {
        const PatternField& f = patternFields()[i];
        // value(i) gives an empty text when the list is too short, so missing texts are packed as
        // empty ones.
        bus::putFixedText(table, f.offset, f.width, text::encode(text::CodePage::Windows1250, texts.value(i)));
    }
    return table;
}

QStringList unpackPatternTable(const QByteArray& table)
{
    QStringList texts;
    for (const PatternField& f : patternFields())
        texts << text::decode(text::CodePage::Windows1250, bus::getFixedText(table, f.offset, f.width));
    return texts;
}

}  // namespace vq02
