#pragma once

#include <functional>

#include "common/prompt/Prompt.h"
#include "setup/link/bus/SetupCommands.h"
#include "setup/link/bus/SetupHelpers.h"

namespace setuplink {

// How the reset question after sending ended.
enum class ResetOutcome {
    NotAsked,        // first and second builds, or nothing to ask
    Declined,        // the user answered no
    Restarted,       // the restart command went out (flag cleared)
    ControllerBusy,  // the controller runs a process: "Controller must be in STOP mode"
    StateUnknown,    // the state could not be read and the user gave up
};

struct ResetQuestionResult {
    ResetOutcome outcome = ResetOutcome::NotAsked;
    int restartResult = 0;  // result code of the restart command when one was sent
};

// Texts of the reset question (third build only, English).
inline constexpr const char* kResetDeviceQuestion = "Reset device?";
inline constexpr const char* kMustBeInStop = "Controller must be in STOP mode";
inline constexpr const char* kStateUnknownRetry = "The controller state could not be read. Try again?";

// The reset question after sending. Only the third build asks, and only
// when `PytajOReset` and `WyslanoDoSterownika` are set. The controller is
// restarted only when its readings were read and show it stopped (state 0
// or 1); when the readings cannot be read the user may try again, otherwise
// nothing is restarted and the flag stays set. A restart clears the flag, and
// so does "no": a send is asked about once, not again when the program closes.
ResetQuestionResult PytajOResetPoWysylce(SetupCommands& cmds, SetupLinkSettings& settings, ui::Prompt& prompt,
                                         const std::function<SetupConnection()>& pobierzParametryPolaczenia);

}  // namespace setuplink
