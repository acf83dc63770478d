#pragma once

#include <QString>

namespace vyx {

// The status text of a controller's alarm or status code: 200 is "Нет связи"; any other
// code gives "ERROR-<code>", refined for the HLS types that name their alarms (vrl-500,
// belora, ziz-500, hls-500, qvx1000, hls2000, hlsmas): codes above 4000 lose 4001; 118
// and 198 are the humidity tolerance, 119 and 199 the temperature tolerance; from 89 on
// the given name stands alone; below, "ERROR-<code + 1> <name>" ("ERROR-<name>" on an
// hls-500).
QString OpisStatusuSterownika(int kod, const QString& typSterownika, const QString& tekst);
inline void OpisStatusuSterownika(int kod, const QString& typSterownika, const QString& tekst, QString& wynik)
{
    wynik = OpisStatusuSterownika(kod, typSterownika, tekst);
}

}  // namespace vyx
