#pragma once

#include <array>
#include <functional>

#include <QString>

// Identifier texts of logged processes.
namespace vyx {

// The product name of a code in terminal list nrListy (1..8), or the code itself when the
// list has no such code.
using NazwaIdKevFn = std::function<QString(int nrListy, const QString& kod)>;

// The 8 part lengths of the terminal identifiers (16 when not configured).
using IlosciZnakow = std::array<int, 8>;
inline IlosciZnakow domyslneIlosciZnakowId()
{
    return {16, 16, 16, 16, 16, 16, 16, 16};
}

// WytnijCzescId: the `dlugosc` characters from the start of part nrCzesci (1..8, 16
// characters each) of a terminal identifier; fewer when the text is shorter.
QString WytnijCzescId(const QString& idText, int dlugosc, int nrCzesci);

// NazwaIdentyfikatora: name of one part of a terminal identifier; empty when the name made
// only of "0" characters (or nothing).
QString NazwaIdentyfikatora(const QString& idText, int dlugosc, int nrListy, int nrCzesci,
                            const NazwaIdKevFn& nazwaIdKev);

}  // namespace vyx
