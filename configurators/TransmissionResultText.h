#pragma once

#include <QString>

#include "common/bus/Port.h"

namespace vq02 {

// The user text of a transaction result code (`OpisBleduTransmisji`).
QString OpisBleduTransmisji(int code);

// `text` with the cause of result `code` beside it: "Device not responding (no answer,
// code 8)". `openFailure` is what the port reported when it was last opened.
QString withFailureCause(const QString& text, int code, bus::OpenFailure openFailure);

}  // namespace vq02
