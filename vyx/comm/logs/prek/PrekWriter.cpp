#include "vyx/comm/logs/prek/PrekWriter.h"

#include "vyx/core/store/StoreValues.h"

using vyx::preklog::PrekRecord;

bool PrekWriter::dodajProbke(int idSterownika, const PrekRecord& r)
{
    const double czas = store::serialOf(r.time);
    if (store().JestProbkaSterownika(0, idSterownika, czas) || store().failed())
        return false;
    int minuty = 0;
    const int idProcesu = store().ZnajdzLubDodajProcesPrek(idSterownika, czas, minuty);
    if (idProcesu <= 0)
        return false;
    store::PlainSample s;
    s.idProces = idProcesu;
    s.time = czas;
    s.temperature = r.chamber;  // kNoReading is out of range and stored empty
    s.coreTemperature = r.core;
    s.humidity = r.plate;  // the Prek layout stores this value as the plate temperature
    s.cycleMinute = minuty;
    return store().DodajProbkePrek(s);
}
