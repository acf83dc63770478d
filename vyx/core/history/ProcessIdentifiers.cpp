/*
 * Cuts the 16-character parts out of identifier texts and finds the name shown for each.
 */
#include "vyx/core/history/ProcessIdentifiers.h"

namespace vyx {

QString WytnijCzescId(const QString& idText, int dlugosc, int nrCzesci)
{
    if (idText.isEmpty() || dlugosc <= 0 || nrCzesci < 1)
        return {};
    // Part 3 starts at index 32.
    return idText.mid(16 * (nrCzesci - 1), dlugosc);
}

QString NazwaIdentyfikatora(const QString& idText, int dlugosc, int nrListy, int nrCzesci,
                            const NazwaIdKevFn& nazwaIdKev)
{
    const QString kod = WytnijCzescId(idText, dlugosc, nrCzesci);
    const QString nazwa = nazwaIdKev ? nazwaIdKev(nrListy, kod) : kod;
    // Only this test copy loses its zeros: "1000" comes back whole, "0000" as empty.
    QString bezZer = nazwa;
    while (bezZer.endsWith(QLatin1Char('0')))
        bezZer.chop(1);
    return bezZer.isEmpty() ? QString() : nazwa;
}

}  // namespace vyx
