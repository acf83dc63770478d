#pragma once

#include <QByteArray>

namespace vyx {

// The older HLS technology file (".prg", 300,456 bytes: 100 programs of 2,708 bytes,
// 16 + 16 processes, 32 relays, 6 special states, 21 alarms, the setup block and 5 analog
// outputs).
inline constexpr int kRozmiarStaregoPlikuHls = 300456;

// The older file's bytes (kRozmiarStaregoPlikuHls, its names in Windows-1251, as every file
// of that layout was written) as an HLS technology record: the old
// record's states 1..6 get their fixed names and its programs the numbers 1..100; then the
// title, processes 1..16, washing processes 1..16, relays, states, alarms, the setup block
// and the analog outputs are copied, and each program's name and number with step count
// 50 and its steps 1..30 (steps 31..200 zero). Empty for bytes of another size.
QByteArray KonwertujStaryPlikHls(const QByteArray& stary);

// An HLS technology record (".prg2") as a Qvex 1000 record, as the setup tool's second
// build converts the third build's layout. Empty for bytes of another size.
QByteArray KonwertujHlsNaQvex1000(const QByteArray& hls);

}  // namespace vyx
