#pragma once

#include <QString>

namespace setuplink {

// Baud-rate ordinals of the port settings: "110" 1 ... "115200" 13; any
// other text gives 7 (9600).
int wezBaudRate(const QString& text);
// Inverse for 1..13; "9600" for any other ordinal.
QString WezOpisBaudRate(int ordinal);
// The baud rate in bits per second of an ordinal (9600 outside 1..13).
int baudOfOrdinal(int ordinal);

// Stop-bit ordinals: "1" 0, "1.5" 1, anything else 2 (two stop bits).
int wezBityStopu(const QString& text);
QString WezOpisBityStopu(int ordinal);

}  // namespace setuplink
