#pragma once

#include <QString>

#include "common/bus/Port.h"
#include "setup/link/bus/SetupCommands.h"

namespace setup {

// What the user is told beside "ERR" or "Brak komunikacji": the cause of result `code`
// and the code itself ("brak odpowiedzi (kod 8)"); empty for 0. `openFailure` is what
// the port reported when it was last opened.
QString linkFailureCause(int code, bus::OpenFailure openFailure);

// The box of a failed link action: its own words, then the step that failed and the
// cause of `code` ("Brak komunikacji: odczyt, brak odpowiedzi (kod 8)"). The step may be
// empty; a code of 0 adds no cause.
QString linkFailureMessage(const QString& head, const QString& step, int code, bus::OpenFailure openFailure);

// The steps the setup tool names.
QString readingStepText();
QString sendingStepText();
QString stopCheckStepText();
// The part of an exchange that failed: "polecenie" on the direct link; on the module link
// "przekazanie do modułu", "oczekiwanie na panel" or "odpowiedź modułu".
QString failedStepText(setuplink::FailedStep step);

}  // namespace setup
