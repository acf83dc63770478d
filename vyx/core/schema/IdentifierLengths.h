#pragma once

#include <array>

#include <QString>

class Tdm1;

namespace schema {
class SettingsRows;
}

namespace vyx {

// The lengths of the eight parts of a terminal identifier (part n at index n - 1), as the
// settings rows "KEV120_ID1_CHAR_COUNT" to "KEV120_ID8_CHAR_COUNT" give them.
using TablicaIlosciZnakow = std::array<int, 8>;

// The program's copy, filled when the database starts and after the terminal
// configuration closes (main thread only); 16 everywhere until then.
extern TablicaIlosciZnakow IlosciZnakowId;

// The stored length of part n (1..8): the row's number, or 16 when the row is empty or
// not a whole number.
int IloscZnakowId(const schema::SettingsRows& wiersze, int n);

// Refills IlosciZnakowId from the settings rows and returns it; raises nothing.
TablicaIlosciZnakow CzytajIlosciZnakowId(Tdm1& dm);

}  // namespace vyx
