#pragma once

#include <cstdint>

#include "vyx/comm/link/ControllerPortParams.h"

namespace ui {
class Prompt;
}

namespace vyx {

class TFkomunikacja;

// After settings were sent: asks whether to restart the controller and, when the
// answer is Yes and the controller is stopped, restarts it through its module. A
// controller whose state cannot be read is not restarted (it may be running a
// process): "Нет связи" says why.
void PytajOReset(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param, ui::Prompt& prompt);

}  // namespace vyx
