#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferStep.h"

// The relay table of the project to and from the controller in six blocks of six;
// in the first build the relay icon numbers follow: a read keeps them only when they
// came, a send first turns every number above 19 into 16 in the project and does not
// look at the result. A send renumbers the relays 1..32 first and, however it ends,
// sets WyslanoDoSterownika and asks the reset question.
namespace setup {

inline constexpr int RelayIconLimit = 20;  // icon numbers 0..19; others are sent as 16
inline constexpr int RelayIconFallback = 16;

class RelayTransfer {
public:
    explicit RelayTransfer(const EditorContext& context);

    SectionTransferResult readRelays();
    SectionTransferResult sendRelays();

private:
    const EditorContext& context_;
};

}  // namespace setup
