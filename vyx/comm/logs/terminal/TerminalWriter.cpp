#include "vyx/comm/logs/terminal/TerminalWriter.h"

#include <string>

#include "vyx/comm/logs/LogReadIo.h"

namespace vyx {

int TerminalWriter::zapiszStrone(TerminalFamily rodzina, StanStronTerminala& stan, const QString& typ,
                                 TRekordOdczytu& rekord, const std::function<void(int ms)>& pauza)
{
    const StanStronTerminala przed = stan;
    int wynik = 0;
    LogStore& magazyn = *this;
    const bool zapisana = logread::zapiszWTransakcji(
        magazyn,
        [&] {
            stan = przed;
            wynik = PrzetworzStroneTerminala(rodzina, stan, store(), typ, rekord);
            // A failed statement refuses the commit (with the store's message); a page that
            // could not be parsed says so itself.
            if (wynik != 0 && !failed())
                throw LogStoreFailure("terminal page " + std::to_string(stan.numerStrony) + " could not be parsed");
        },
        blad_, pauza);
    if (zapisana)
        return wynik;
    stan = przed;
    return kWynikBladStrony;
}

}  // namespace vyx
