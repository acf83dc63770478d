#pragma once

#include <QString>

class Tdm1;

namespace vyx {

// One program identifier (a row of IDENTY_PROG) as the product-list window edits it.
struct TProgramUstawienia {
    qint32 ID_PROGRAM = 0;
    QString CAPTION_PROGRAM;

    bool operator==(const TProgramUstawienia&) const = default;
};

// Inserts the row. A caption its column cannot store unchanged is refused before the
// write; a refusal or a database error (an existing ID_PROGRAM) rolls back and gives
// false, with the text to show in `blad` (when given).
bool DodajProgram(Tdm1& dm, const TProgramUstawienia& program, QString* blad = nullptr);
// Updates CAPTION_PROGRAM of the row of ID_PROGRAM; refusals and errors as DodajProgram.
bool ZmienProgram(Tdm1& dm, const TProgramUstawienia& program, QString* blad = nullptr);
// Reads the row of `idProgram`; a missing row leaves the record cleared. Database errors
// reach the caller (db::Error).
void CzytajProgram(Tdm1& dm, int idProgram, TProgramUstawienia& program);

}  // namespace vyx
