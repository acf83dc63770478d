#pragma once

#include <QString>

namespace vyx {

// The name of a controller menu logged as an operator action (`_nazwa_menu`): from the
// ten Qvex 1000 menus, or from the HLS controllers' menu-command table 0..86; empty for
// a number the table does not hold.
QString NazwaMenuOperatora(int nrMenu, bool tabelaQvx1000);

}  // namespace vyx
