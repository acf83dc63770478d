#include "vyx/comm/logs/terminal/TerminalWriter.h"

namespace vyx {

int TerminalWriter::zapiszStrone(TerminalFamily rodzina, StanStronTerminala& stan, const QString& typ,
                                 TRekordOdczytu& rekord)
{
    int wynik = 0;
    try {
        zacznij();
        wynik = PrzetworzStroneTerminala(rodzina, stan, store(), typ, rekord);
    } catch (...) {
        wynik = kWynikBladStrony;
    }
    if (wynik == 0 && !zatwierdz())
        wynik = kWynikBladStrony;
    if (wynik != 0)
        wycofaj();
    return wynik;
}

}  // namespace vyx
