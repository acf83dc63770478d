#pragma once

#include <array>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vq02 {

// The Belora converter's pattern table: 30 texts, each left-justified in its field and
// padded with 0x00 bytes, 242 bytes in all (the data of 'D' 0x32 and of the 'D' 0x28 reply).
struct PatternField {
    int offset;
    int width;
    const char* label;
    // What an edit box takes: one character less than the width, so a padded field
    // always ends in 0x00 (the two 1-byte fields take one).
    int editLimit() const { return width > 1 ? width - 1 : 1; }
};

constexpr int kPatternTableSize = 242;
constexpr int kPatternCount = 30;

const std::array<PatternField, kPatternCount>& patternFields();

// The table of the texts in field order (Windows-1250); each is cut to its field's width.
QByteArray packPatternTable(const QStringList& texts);
// The texts of a table, each up to the first 0x00 of its field; bytes past the table's
// end are not read.
QStringList unpackPatternTable(const QByteArray& table);

}  // namespace vq02
