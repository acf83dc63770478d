#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include <QString>

#include "common/records/ProgramRecord.h"
#include "vyx/comm/link/ControllerPortParams.h"

class TFkomunikacja;

// The whole transfers the controller windows run: a washing program page by page
// (pages 0 .. pages - 1, over the direct link or one module conversation per page
// with the 5-second panel wait), and the operator list in two module pages.
enum class TransferOutcome {
    Ok,
    NoLink,      // "Нет связи"
    NotStopped,  // the controller runs a process: nothing was sent for the page
    Cancelled,
};

// Before each module page the current values are read; a controller in a process
// (stan1 above 1) stops the transfer before anything of that page is sent, and so does
// one whose values cannot be read (NoLink).
TransferOutcome sendWashingProgram(TFkomunikacja& kom, const setup::TProgramProj& program, int pages, bool viaModule,
                                   std::uint8_t adres, const TParamTrans& param,
                                   const std::atomic<bool>* cancel = nullptr);
TransferOutcome readWashingProgram(TFkomunikacja& kom, setup::TProgramProj& program, int numer, int pages,
                                   bool viaModule, std::uint8_t adres, const TParamTrans& param,
                                   const std::atomic<bool>* cancel = nullptr);
TransferOutcome sendOperators(TFkomunikacja& kom, const std::array<QString, 30>& operatorzy, std::uint8_t adres,
                              const TParamTrans& param, const std::atomic<bool>* cancel = nullptr);

// The text the window shows for an outcome ("OK", "Нет связи", the stop refusal; empty when cancelled).
QString transferOutcomeText(TransferOutcome outcome);
