#pragma once

#include <QByteArray>

#include "common/bus/FrameTrace.h"

namespace vyx {

// What the frame trace ("/D") hides of the Qvex 700 secrets: the data bytes of a
// transmission password hand-over ('G' 0x12) and the access code (value 35) of a SETUP
// read answer ('F' 0x06). They are written as "**".
bus::TraceMask MaskaSladuQvex700(const QByteArray& zapytanie, const QByteArray& odpowiedz);

}  // namespace vyx
