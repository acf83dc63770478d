#pragma once

#include <QByteArray>

#include "vyx/core/catalog/TDaneBiezace.h"

namespace vyx {

// The value forwarded for each channel when the controller did not answer (-3000).
inline constexpr quint16 kBrakWartosciPrzekazanej = 0xF448;

// The 9 bytes of the current-value forwarding of kTypeRav120: the low byte of the
// controller's DEVICETYPEINT, then chamber, channel 2, channel 3 and humidity as
// 16-bit values high byte first, each the tenfold of the decimal value cut toward
// zero (72.7 gives 727, 72.39 gives 723); all four 0xF448 when the transmission
// status is not 0.
QByteArray BajtyPrzekazaniaBiezacych(int deviceTypeInt, const TDaneBiezace& d);

// The baud code of the forwarding port: 6 for 9600 bit/s, 8 otherwise.
int KodPredkosciPrzekazania(int baud);

}  // namespace vyx
