/*
 * Looks up the device type's profile and hands back its after-test names, or nullopt when the
 * profile has none.
 */
#include "vyx/config/controllers/settings/ChannelDefaults.h"

#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

std::optional<DomyslneKanaly> KanalyPoTescie(const QString& typ)
{
    const DefaultChannelNames& n = deviceProfile(typ).channelNames;
    if (!n.afterTest)
        return std::nullopt;
    return DomyslneKanaly{*n.afterTest, n.qvex700Column, n.resetsAlarmNames};
}

}  // namespace vyx
