#pragma once

#include <QDateTime>
#include <QList>

class Tdm1;

// The operator actions of one HLS-family controller in DZIALANIA_OPER: the list by date,
// oldest first, and the delete of every row of the controller, both through the controller's
// index on (ID_LOGGER, DATA). They may take long on a big table: a window runs them on its
// database worker, on the worker's module.
namespace vyx {

// One stored operator action.
struct WierszDzialaniaOperatora {
    int nr = 0;          // NR
    QDateTime data;      // DATA
    int nrMenu = 0;      // NR_MENU
    int operatorNr = 0;  // OPERATOR
};

// The controller's actions by date, read in the module's read transaction. Database errors
// reach the caller.
QList<WierszDzialaniaOperatora> CzytajDzialaniaOperatora(Tdm1& dm, int idLoggera);
// Deletes every action of the controller in the module's write transaction, committed. On a
// failure everything is rolled back and the error reaches the caller.
void UsunDzialaniaOperatora(Tdm1& dm, int idLoggera);

}  // namespace vyx
