#pragma once

#include <QString>

#include "vyx/core/catalog/TProgramQvex700.h"

class Tdm1;

namespace db {
class Transaction;
}

namespace vyx {

// A Qvex 700 program kept in the database: the controller's global row of NAZWY_PROGRAMOW
// for the program number (ID_PROCES 0 or NULL), its NAZWA_PROG the program's name and its
// PRG_BLB the program's image (ProgramQvex700Image.h).

// Stores name and image of program `numer` (1..101) of a controller: the global row is
// updated (its ID_PROCES set to 0) or, without one, inserted with SZAC_CZAS and ODCHYLKA
// 0. Select and write run in one transaction. A name NAZWA_PROG cannot store unchanged is
// refused before the write; a refusal or a database error rolls back and gives false,
// with the text to show in `blad` (when given).
bool ZapiszProgramQvex700(Tdm1& dm, int idLogger, int numer, const TProgramQvex700& program, QString* blad = nullptr);
// The same in the caller's transaction `t`, not committed: the refusal, else empty; a
// database error is thrown.
QString ZapiszProgramQvex700(db::Transaction& t, Tdm1& dm, int idLogger, int numer, const TProgramQvex700& program);

// Reads program `numer` of a controller. With a row: the record is cleared (step-name
// lists too), the image (at most its first 16,916 bytes; zeros after a shorter one) is
// unpacked into it, the name is set from NAZWA_PROG (at most 50 characters) and nr_prog to
// numer - 1; true. Without a row: false, the record untouched. Database errors reach the
// caller (db::Error).
bool CzytajProgramQvex700(Tdm1& dm, int idLogger, int numer, TProgramQvex700& program);

}  // namespace vyx
