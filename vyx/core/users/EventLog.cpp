#include "vyx/core/users/EventLog.h"

#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"

namespace vyx {

namespace {

EventWriter& installed()
{
    static EventWriter writer;
    return writer;
}

}  // namespace

void setEventWriter(EventWriter writer)
{
    installed() = std::move(writer);
}

void ZapiszZdarzenie(Tdm1& dm, int kod, int idOperatora, int status, const QDateTime& czas)
{
    if (installed()) {
        installed()(kod, idOperatora, status, czas);
        return;
    }
    // The main module's event routine: the one the program body set, or one on `dm`.
    if (dmZdarzenia) {
        dmZdarzenia->DodajZdarzenie(kod, idOperatora, status, czas);
        return;
    }
    Tdm1Zdarzenia(dm).DodajZdarzenie(kod, idOperatora, status, czas);
}

}  // namespace vyx
