/*
 * Runs one post-and-collect exchange in which `collect` is called only after a successful post and
 * a panel answer.
 */
#include "vyx/comm/commands/ModuleConversation.h"

#include "vyx/comm/link/TFkomunikacja.h"

namespace vyx {

namespace {
constexpr int kPauseAfterPostMs = 100;
}

int moduleConversation(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param,
                       const std::function<int()>& post, const std::function<int()>& collect,
                       const ModuleConversationOptions& options)
{
    // A null flag means the conversation cannot be cancelled.
    const auto cancelled = [&] { return options.cancel && options.cancel->load(); };
    if (const int r = post(); r != 0)
        return r;
    (options.timing ? *options.timing : kom.timing()).waitMs(kPauseAfterPostMs);
    if (cancelled())
        return kConversationCancelled;
    // The wait returns false both on time-out and on cancelling, so the flag is read again to tell
    // them apart.
    if (!CzekajNaOdpowiedzPanela(kom, adres, param, options.limitMs, options.betweenPolls, options.cancel))
        return cancelled() ? kConversationCancelled : kPanelNotAnswered;
    return collect();
}

}  // namespace vyx
