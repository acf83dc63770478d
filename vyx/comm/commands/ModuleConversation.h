#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "common/platform/Timing.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/commands/KomendyModulu.h"

namespace vyx {

class TFkomunikacja;

// One conversation with an HLS-family controller over its communication module:
// post the block, pause 100 ms, poll the current values until the panel has
// answered (CzekajNaOdpowiedzPanela) or the time limit has passed, then collect.
struct ModuleConversationOptions {
    int limitMs = kCzekanieNaPanelMs;
    // Looked at after the pause and between polls: a set flag ends the conversation.
    const std::atomic<bool>* cancel = nullptr;
    // The clock of the 100 ms pause after the post, events handled (none: the bus master's).
    platform::Timing* timing = nullptr;
    // Runs between polls (default: that of CzekajNaOdpowiedzPanela).
    std::function<void()> betweenPolls;
};

// Results beyond the commands' own codes.
constexpr int kPanelNotAnswered = -1;
constexpr int kConversationCancelled = -2;

// 0 when the post and the collect succeeded; otherwise the post's result, one of
// the two codes above, or the collect's result.
int moduleConversation(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param,
                       const std::function<int()>& post, const std::function<int()>& collect,
                       const ModuleConversationOptions& options = {});

}  // namespace vyx
