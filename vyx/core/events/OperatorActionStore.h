#pragma once

#include <QDateTime>
#include <QList>

class Tdm1;

namespace db {
class Query;
}

// The operator actions of one HLS-family controller in DZIALANIA_OPER: the list by date,
// oldest first, and the delete of every row of the controller.
namespace vyx {

// One stored operator action.
struct WierszDzialaniaOperatora {
    int nr = 0;          // NR
    QDateTime data;      // DATA
    int nrMenu = 0;      // NR_MENU
    int operatorNr = 0;  // OPERATOR
};

// Gives `lista` the statement of the controller's actions by date (parameter ID_LOGGER).
void UstawListeDzialanOperatora(db::Query& lista, int idLoggera);
// Opens the list statement again and reads its rows (the statement stays open). Database
// errors reach the caller.
QList<WierszDzialaniaOperatora> CzytajDzialaniaOperatora(db::Query& lista);
// Deletes every action of the controller through the module's WykonajZapis, in its own
// write transaction. False when the delete failed (rolled back).
bool UsunDzialaniaOperatora(Tdm1& dm, int idLoggera);

}  // namespace vyx
