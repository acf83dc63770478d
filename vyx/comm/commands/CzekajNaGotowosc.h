#pragma once

#include <cstdint>

#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/commands/KomendyModulu.h"

namespace ui {
class Prompt;
}

namespace vyx {

class TFkomunikacja;

// The controller's SETUP block fetched through its communication module: post the
// read, wait up to 5 s for the panel's answer, collect it. Every failure shows
// "Нет связи" and gives false.
bool CzekajNaGotowosc(TFkomunikacja& kom, TablicaSetup& setup, std::uint8_t adres, TParamTrans param,
                      ui::Prompt& prompt);

}  // namespace vyx
