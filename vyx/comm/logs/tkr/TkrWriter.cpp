/*
 * Passes the header look-up and the sample to the shared event-record functions, with the sample
 * marked as the Tkr family.
 */
#include "vyx/comm/logs/tkr/TkrWriter.h"

#include "vyx/comm/logs/EventRecordRows.h"

namespace vyx {

bool TkrWriter::znajdzLubDodajNaglowek(TwartZadaneHls& e)
{
    return findOrAddEventHeader(store(), e);
}

void TkrWriter::dodajProbke(const TwartZadaneHls& e, const TPomiarHls& p)
{
    addEventSample(store(), store::EventFamily::Tkr, e, p);
}

}  // namespace vyx
