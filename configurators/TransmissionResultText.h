#pragma once

#include <QString>

namespace vq02 {

// The user text of a transaction result code (`OpisBleduTransmisji`).
QString OpisBleduTransmisji(int code);

}  // namespace vq02
