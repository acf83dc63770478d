#pragma once

#include <QString>

#include "vyx/config/controllers/settings/SetupGrid.h"

namespace vyx {

// The SETUP file "*.vxs": text lines ended by CR LF, line k (1..100) holding value k - 1
// (F00..F99) as a signed decimal integer without padding.

inline constexpr char kFiltrPlikuSetup[] = "setup vyx (*.vxs)";
inline constexpr char kRozszerzeniePlikuSetup[] = "vxs";

struct WynikPlikuSetup {
    bool ok = false;
    int zlaLinia = 0;  // 1-based line that is not an integer; 0 when none
    int wartosci = 0;  // a read: the values the file gave (F00 on)
    QString blad;      // what went wrong, for the message
};

// Reads the values of the file's lines, up to line 100 (later lines are ignored); the
// values of lines the file does not have keep theirs. A line that is not an integer, or
// a file that cannot be read, changes nothing; so does an empty file, a line holding a NUL
// byte, or a last line (within the first 100) that lacks its line end, as a file copied
// only in part leaves it. `blad` then names the file and the line.
WynikPlikuSetup CzytajPlikSetup(const QString& sciezka, WartosciSetup& w);

// Writes all 100 values, value 0 first, to a temporary name that then replaces the file.
WynikPlikuSetup ZapiszPlikSetup(const QString& sciezka, const WartosciSetup& w);

// The name with ".vxs" added when it has no extension.
QString ZRozszerzeniemSetup(const QString& sciezka);

}  // namespace vyx
