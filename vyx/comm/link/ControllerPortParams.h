#pragma once

#include "common/bus/ParamTrans.h"

namespace vyx {

// Fills a descriptor from a controller's settings: its COM, BAUDRATE, number of
// tries and read time-out (the last two are filled only by the controller
// settings window; records read from the database hold 0 there). BAUDRATE may
// hold a rate in bit/s, which the commands convert with WezKodBaudRate.
void UstawParamTrans(TParamTrans& trans, int com, int baudRate, int liczbaProb, int timeoutOdczytu);

}  // namespace vyx
