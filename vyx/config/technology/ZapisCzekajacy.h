#pragma once

#include <variant>

#include <QString>
#include <QStringList>

#include "vyx/config/technology/ProgramNames.h"
#include "vyx/core/catalog/TProgramQvex700.h"
#include "vyx/core/dictionaries/AlarmNameRows.h"

class Tdm1;

namespace db {
class Transaction;
}

namespace vyx {

// What the controller settings window stores with the controller's row, as data: what it
// keeps for OK (ControllerKnowledge: data read on another connection than the row's) and
// what its pages store on OK (ZapisPrzyOk), one type per kind, each with the controller row
// it belongs to. A store is data to the end, so the window can say what OK will store.

// The names page's grids (programs, steps, washing steps).
struct ZapisNazwStrony {
    qint32 idLogger = 0;
    bool aktualizuj = false;  // the Qvex 700 updates its existing program rows
    DaneStronyNazw dane;
};

// The alarm names.
struct ZapisNazwAlarmow {
    qint32 idLogger = 0;
    NazwyAlarmow nazwy;
};

// A Qvex 700 program image, at its place `numer`.
struct ZapisObrazuQvex700 {
    qint32 idLogger = 0;
    int numer = 0;
    TProgramQvex700 program;
};

// The name of TKS program `numer`.
struct ZapisNazwyProgramuTks {
    qint32 idLogger = 0;
    int numer = 0;
    QString nazwa;
};

// The 12 step names of a TKS 2100 (its steps page), stored on OK.
struct ZapisNazwKrokowTks2100 {
    qint32 idLogger = 0;
    QStringList nazwy;
};

// The TKS 2100 program record as a read of names on another connection changed it: no row
// (the record is the controller's file, written after OK). It waits so that a change of the
// connection gives the page the row's record again.
struct ZapisProgramowTks2100 { };

using ZapisCzekajacy = std::variant<ZapisNazwStrony, ZapisNazwAlarmow, ZapisObrazuQvex700, ZapisNazwyProgramuTks,
                                    ZapisNazwKrokowTks2100, ZapisProgramowTks2100>;

// Which store a kept one is and its place: a later store of the same kind and place replaces
// the one kept before.
struct MiejsceZapisu {
    enum class Rodzaj {
        NazwyStrony,
        NazwyAlarmow,
        ObrazQvex700,      // `numer`: its place
        NazwaProgramuTks,  // `numer`: the program
        NazwyKrokowTks2100,
        ProgramyTks2100,
    };
    Rodzaj rodzaj = Rodzaj::NazwyStrony;
    int numer = 0;

    bool operator==(const MiejsceZapisu&) const = default;
};
MiejsceZapisu Miejsce(const ZapisCzekajacy& z);

// What OK stores of it, in the user's words ("названия тревог"); empty for what is no row.
QString OpisZapisu(const ZapisCzekajacy& z);

// Stores `z` in `t`, not committed: the refusal (a text its column cannot store), else
// empty; a database error is thrown.
QString ZapiszCzekajacy(db::Transaction& t, Tdm1& dm, const ZapisCzekajacy& z);
// The same in a write transaction of its own, committed: empty, or the refusal or the
// database's message (everything of it rolled back).
QString ZapiszCzekajacyOdrazu(Tdm1& dm, const ZapisCzekajacy& z);

}  // namespace vyx
