/*
 * Turns raw converter replies and the info record into lists of display strings, with matching
 * lists of translated captions. Fields are picked out of a reply frame by fixed offsets counted
 * from the first byte of the frame, so the head is included in every offset. Captions and values
 * are paired by position alone, which means an entry added, removed or moved in one list has to be
 * changed in its partner too. No state is kept between calls.
 */
#include "configurators/ConverterReadouts.h"

#include <QCoreApplication>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"
#include "common/text/Charsets.h"

namespace vq02 {

namespace {
// The context of the texts below.
struct ConverterReadouts {
    // Gives the struct a static tr() bound to this context string. Qt looks a translation up by
    // context and source text together, so changing the string detaches the captions from their
    // existing translations.
    Q_DECLARE_TR_FUNCTIONS(vq02::ConverterReadouts)
};
QString number(int value)
{
    return QString::number(value);
}
int byteAt(const QByteArray& reply, int offset)
{
    return bus::getU8(reply, offset);
}
// Words in these replies are big-endian: the bytes 0x01 0x2C read as 300.
int wordAt(const QByteArray& reply, int offset)
{
    return bus::getU16Be(reply, offset);
}
// The field has a fixed width and its bytes are Windows-1250, so Polish letters have to be decoded
// through that code page and not as Latin-1 or UTF-8.
QString textAt(const QByteArray& reply, int offset, int width)
{
    return text::decode(text::CodePage::Windows1250, bus::getFixedText(reply, offset, width));
}
// Each byte is printed as a plain decimal without padding: the bytes 7, 5, 30 with ':' give
// "7:5:30", not "07:05:30".
QString joined(const QByteArray& reply, std::initializer_list<int> offsets, QChar separator)
{
    QStringList parts;
    for (int offset : offsets)
        parts << number(byteAt(reply, offset));
    return parts.join(separator);
}
}  // namespace

QString emptyReadout()
{
    return QStringLiteral("..........");
}

// The spaces inside the captions belong to the translation keys, so even a change of padding needs
// the translations updated.
QStringList beloraInfoLabels()
{
    return {ConverterReadouts::tr("Kompilator            : "),  ConverterReadouts::tr("Build                       :"),
            ConverterReadouts::tr("Cz. Próbkowania  :"),        ConverterReadouts::tr("Cz. Rejestracji      :"),
            ConverterReadouts::tr("Licznik Procesów :"),        ConverterReadouts::tr("Wskaźnik rejestracji PC : "),
            ConverterReadouts::tr("Wskaźnik rejestracji BL :"), ConverterReadouts::tr("Adres RS 485       : "),
            ConverterReadouts::tr("Adres Belora         :")};
}

QStringList beloraInfoTexts(const QByteArray& reply)
{
    // The last field starts at 43 and is 32 bytes wide, so it ends at byte 74; with the two CRC
    // bytes that makes 77.
    if (reply.size() < kBeloraInfoMinLength)
        return {};
    return {textAt(reply, 5, 4),       textAt(reply, 13, 19),     number(wordAt(reply, 32)),
            number(wordAt(reply, 34)), number(wordAt(reply, 36)), number(wordAt(reply, 38)),
            number(wordAt(reply, 40)), number(byteAt(reply, 42)), textAt(reply, 43, 32)};
}

QStringList vq02InfoLabels()
{
    return {ConverterReadouts::tr("Cz. Próbkowania  :"),
            ConverterReadouts::tr("Cz. Rejestracji      :"),
            ConverterReadouts::tr("Licznik Procesów :"),
            ConverterReadouts::tr("Wskaźnik rejestracji RD : "),
            ConverterReadouts::tr("Wskaźnik rejestracji WR :"),
            ConverterReadouts::tr("Adres PC               : "),
            ConverterReadouts::tr("Adres sterownika :"),
            ConverterReadouts::tr("Kompilator             : "),
            ConverterReadouts::tr("Build                        :")};
}

// Gives one value more than vq02InfoLabels has captions, so a loop over both lists must not take
// its bound from this one.
QStringList vq02InfoTexts(const TVQ_info& info)
{
    return {number(info.czasProbkowania), number(info.czestRejestracji),
            number(info.licznikProcesow), number(info.StronaOdczyt),
            number(info.StronaZapis),     number(info.adresPc),
            number(info.adres),           number(info.kompilator),
            number(info.build),           number(info.soft)};
}

QStringList readingLabels()
{
    return {ConverterReadouts::tr("Data"),
            ConverterReadouts::tr("Czas"),
            ConverterReadouts::tr("Komora "),
            ConverterReadouts::tr("Baton"),
            ConverterReadouts::tr("Wilgotnosc"),
            ConverterReadouts::tr("Numer strony w DF"),
            ConverterReadouts::tr("Numer strony dla PC"),
            ConverterReadouts::tr("Czestotliwosc rejestracji"),
            ConverterReadouts::tr("Status Belory"),
            ConverterReadouts::tr("Numer programu"),
            ConverterReadouts::tr("Numer cyklu"),
            ConverterReadouts::tr("Zadany czas cyklu"),
            ConverterReadouts::tr("Zadana komora"),
            ConverterReadouts::tr("Zadany baton"),
            ConverterReadouts::tr("Zadana wilgotnosc min"),
            ConverterReadouts::tr("Zadana delta min"),
            ConverterReadouts::tr("Aktualny czas cyklu"),
            ConverterReadouts::tr("Przekazniki"),
            ConverterReadouts::tr("Zadana wilgotnosc max")};
}

QStringList readingTexts(const QByteArray& reply)
{
    // The last word occupies bytes 43 and 44, and two CRC bytes follow, hence 47.
    if (reply.size() < kReadingsMinLength)
        return {};
    // The order follows readingLabels. The offsets are not contiguous: bytes 16, 23, 24 and 27 are
    // passed over, so an offset cannot be derived from the width of the field before it.
    return {joined(reply, {5, 6, 7}, QLatin1Char('.')),
            joined(reply, {8, 9, 10}, QLatin1Char(':')),
            number(wordAt(reply, 11)),
            number(wordAt(reply, 13)),
            number(byteAt(reply, 15)),
            number(wordAt(reply, 17)),
            number(wordAt(reply, 19)),
            number(byteAt(reply, 21)),
            number(byteAt(reply, 22)),
            number(byteAt(reply, 25)),
            number(byteAt(reply, 26)),
            joined(reply, {28, 29}, QLatin1Char(':')),
            number(wordAt(reply, 30)),
            number(wordAt(reply, 32)),
            number(byteAt(reply, 34)),
            number(byteAt(reply, 35)),
            joined(reply, {36, 37, 38}, QLatin1Char(':')),
            joined(reply, {39, 40, 41, 42}, QLatin1Char(',')),
            number(wordAt(reply, 43))};
}

}  // namespace vq02
