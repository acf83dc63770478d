#pragma once

#include <QPixmap>

// The pictures of the 32 relay icons the relay editors show, in the
// switched-on and switched-off state. Icon n (0..31) is switch n + 1; any
// other number gives the picture of switch 32.
namespace setup {

inline constexpr int RelayIconCount = 32;

QPixmap IkonaPrzekaznikaWl(int icon);
QPixmap IkonaPrzekaznikaWyl(int icon);

// The switch (1..32) whose pictures an icon number shows.
int relayIconSwitch(int icon);

}  // namespace setup
