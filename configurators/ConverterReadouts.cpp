#include "configurators/ConverterReadouts.h"

#include <QCoreApplication>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"

namespace vq02 {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("vq02::ConverterReadouts", text);
}
QString number(int value)
{
    return QString::number(value);
}
int byteAt(const QByteArray& reply, int offset)
{
    return bus::getU8(reply, offset);
}
int wordAt(const QByteArray& reply, int offset)
{
    return bus::getU16Be(reply, offset);
}
QString textAt(const QByteArray& reply, int offset, int width)
{
    return QString::fromLatin1(bus::getFixedText(reply, offset, width));
}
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

QStringList beloraInfoLabels()
{
    return {tr("Kompilator            : "),  tr("Build                       :"),
            tr("Cz. Próbkowania  :"),        tr("Cz. Rejestracji      :"),
            tr("Licznik Procesów :"),        tr("Wskaźnik rejestracji PC : "),
            tr("Wskaźnik rejestracji BL :"), tr("Adres RS 485       : "),
            tr("Adres Belora         :")};
}

QStringList beloraInfoTexts(const QByteArray& reply)
{
    if (reply.size() < kBeloraInfoMinLength)
        return {};
    return {textAt(reply, 5, 4),       textAt(reply, 13, 19),
            number(wordAt(reply, 32)), number(wordAt(reply, 34)),
            number(wordAt(reply, 36)), number(wordAt(reply, 38)),
            number(wordAt(reply, 40)), QString(QChar(static_cast<char16_t>((byteAt(reply, 42) + 48) & 0xFF))),
            textAt(reply, 43, 32)};
}

QStringList vq02InfoLabels()
{
    return {tr("Cz. Próbkowania  :"),         tr("Cz. Rejestracji      :"),    tr("Licznik Procesów :"),
            tr("Wskaźnik rejestracji RD : "), tr("Wskaźnik rejestracji WR :"), tr("Adres PC               : "),
            tr("Adres sterownika :"),         tr("Kompilator             : "), tr("Build                        :")};
}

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
    return {tr("Data"),
            tr("Czas"),
            tr("Komora "),
            tr("Baton"),
            tr("Wilgotnosc"),
            tr("Numer strony w DF"),
            tr("Numer strony dla PC"),
            tr("Czestotliwosc rejestracji"),
            tr("Status Belory"),
            tr("Numer programu"),
            tr("Numer cyklu"),
            tr("Zadany czas cyklu"),
            tr("Zadana komora"),
            tr("Zadany baton"),
            tr("Zadana wilgotnosc min"),
            tr("Zadana delta min"),
            tr("Aktualny czas cyklu"),
            tr("Przekazniki"),
            tr("Zadana wilgotnosc max")};
}

QStringList readingTexts(const QByteArray& reply)
{
    if (reply.size() < kReadingsMinLength)
        return {};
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
