#pragma once

#include <QByteArray>
#include <QString>

namespace text {

// The 8-bit code pages the programs meet: ANSI texts of the PC (Windows-1250 for
// Polish and Slovak names, Windows-1251 for Cyrillic ones), the controllers'
// display pages (CP852, CP866 layout), ISO-8859-2 for mail bodies; UTF-8 for
// files that carry Unicode.
enum class CodePage { Windows1250, Windows1251, Cp852, Cp866, Iso8859_2, Utf8 };

// Bytes to Unicode. Bytes below 0x80 are ASCII; a byte the page leaves
// undefined becomes the C1 control of the same code, so nothing is lost.
QString decode(CodePage page, const QByteArray& bytes);

// Unicode to bytes. A character the page cannot show becomes `replacement`.
QByteArray encode(CodePage page, const QString& text, char replacement = '?');

// The Unicode character of one byte of an 8-bit page (not Utf8).
char16_t charOf(CodePage page, unsigned char byte);
// The byte of one character in an 8-bit page (not Utf8); -1 when the page has none.
int byteOf(CodePage page, char16_t ch);

}  // namespace text
