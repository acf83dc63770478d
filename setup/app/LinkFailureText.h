#pragma once

#include <QString>

#include "common/bus/Port.h"

namespace setup {

// What the user is told beside "ERR" or "Brak komunikacji": the cause of result `code`
// and the code itself ("brak odpowiedzi (kod 8)"); empty for 0. `openFailure` is what
// the port reported when it was last opened.
QString linkFailureCause(int code, bus::OpenFailure openFailure);

}  // namespace setup
