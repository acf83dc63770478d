/*
 * Converts the port settings between text, ordinals and bits per second. Baud ordinals count from
 * 1 along one table, stop-bit ordinals from 0.
 */
#include "setup/link/bus/PortOrdinals.h"

#include <array>

namespace setuplink {

namespace {
// The position is the ordinal minus one (9600 at index 6 is ordinal 7), so reordering would change
// the meaning of ordinals already in use.
constexpr std::array<int, 13> kBauds = {110,   300,   600,   1200,  2400,  4800,  9600,
                                        14400, 19200, 38400, 56000, 57600, 115200};
}

int wezBaudRate(const QString& text)
{
    // The text must match exactly: " 9600" with a space is not found and falls to the default.
    for (std::size_t i = 0; i < kBauds.size(); ++i)
        if (text == QString::number(kBauds[i]))
            return int(i) + 1;
    return 7;
}

int baudOfOrdinal(int ordinal)
{
    if (ordinal >= 1 && ordinal <= int(kBauds.size()))
        return kBauds[std::size_t(ordinal - 1)];
    return 9600;
}

QString WezOpisBaudRate(int ordinal)
{
    return QString::number(baudOfOrdinal(ordinal));
}

int wezBityStopu(const QString& text)
{
    if (text == QLatin1String("1"))
        return 0;
    if (text == QLatin1String("1.5"))
        return 1;
    return 2;
}

QString WezOpisBityStopu(int ordinal)
{
    switch (ordinal) {
    case 0:
        return QStringLiteral("1");
    case 1:
        return QStringLiteral("1.5");
    default:
        return QStringLiteral("2");
    }
}

}  // namespace setuplink
