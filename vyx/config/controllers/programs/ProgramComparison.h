#pragma once

#include <QList>
#include <QString>

#include "vyx/core/catalog/TProgramQvex700.h"

namespace vyx {

// One row of the program comparison list.
struct RoznicaProgramu {
    QString id;         // the running number, "%2d"
    QString nazwa;      // the item
    QString program;    // its value in the PC's program
    QString sterownik;  // its value in the controller
    bool operator==(const RoznicaProgramu&) const = default;
};

// The step-name text of a step: "OFF" for 0, else "ST%d: " ("SW%d: " for the washing
// program) followed by that entry of the PC program's step-name list (an empty name for a
// number outside 1 to 50).
QString TekstNazwyKroku(qint32 numer, bool mycie, const TProgramQvex700& pc);

// Compares a Qvex 700 program of the PC with the controller's, field by field: the name
// and the number (not for the washing program), then steps 1 to 50 in the order of the
// list. Reserved bytes, steps 51 to 200, the unused bytes and the name lists are not
// compared. Ids run on from `pierwszyId`.
QList<RoznicaProgramu> PorownajProgramyQvex700(bool mycie, const TProgramQvex700& pc, const TProgramQvex700& sterownik,
                                               int pierwszyId = 1);

}  // namespace vyx
