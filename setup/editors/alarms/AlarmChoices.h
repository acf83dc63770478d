#pragma once

#include <QStringList>

// The combo boxes of the alarm and special-state windows, item index = stored value:
// the alarm status and the relay logic (how a relay pattern acts on the outputs).
namespace setup {

inline constexpr int AlarmStatusCount = 3;
inline constexpr int RelayLogicCount = 3;

QStringList alarmStatusTexts();
QStringList relayLogicTexts();

}  // namespace setup
