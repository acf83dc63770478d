#pragma once

#include <QByteArray>
#include <QString>

#include "vyx/comm/logs/TRekordOdczytu.h"
#include "vyx/comm/logs/terminal/TerminalParser.h"

class ProcessStore;

namespace vyx {

// What a terminal read carries from page to page.
struct StanStronTerminala {
    QByteArray strona;              // the page being parsed (264 bytes)
    QByteArray obszar;              // the pending identifier area (528 bytes)
    int stronyIdentyfikatorow = 0;  // identifier pages since the last process page
    int rozmiarPierscienia = 3920;
    int numerStrony = 0;
    bool stronaProcesu = false;  // the page parsed last was a process page

    StanStronTerminala();
};

inline constexpr int kWynikBladStrony = 301;

// Parses one page into the process store: a process page finds or adds its process
// (an open one, or for a page that starts a process the one with exactly its start)
// and stores its samples that the controller does not have yet, closing the process
// one step back at an end record; an identifier page is added to the pending area.
// 0, or 301 when the page could not be parsed or stored (the store's statement failed).
int PrzetworzStroneTerminala(TerminalFamily rodzina, StanStronTerminala& stan, ProcessStore& baza,
                             const QString& typUrzadzenia, const TRekordOdczytu& rekord);

int PrzetworzStroneKEV120(StanStronTerminala& stan, ProcessStore& baza, const QString& typUrzadzenia,
                          const TRekordOdczytu& rekord);
int PrzetworzStroneRAV120(StanStronTerminala& stan, ProcessStore& baza, const QString& typUrzadzenia,
                          const TRekordOdczytu& rekord);
int PrzetworzStroneFYN120(StanStronTerminala& stan, ProcessStore& baza, const QString& typUrzadzenia,
                          const TRekordOdczytu& rekord);

}  // namespace vyx
