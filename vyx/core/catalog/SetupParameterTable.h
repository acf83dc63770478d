#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace vyx {

// What a SETUP function takes in the controller settings window's grid, per catalogue
// row: a whole number in minimum..maximum, a number with one decimal place (stored
// times 10) in minimum..maximum, or one entry of the function's option list (the value
// is the entry's index). A function has either one range row or one row per option,
// in the order of the option indexes.
enum RodzajParametruSetup {
    kZakres = 0,       // whole number in minimum..maximum
    kOpcja = 1,        // one entry of the option list
    kDziesietny = 2,   // one decimal place, stored times 10
    kOpcjaUkryta = 4,  // option texts that OpcjeParametruSetup does not give
};

// One row of the table. An option text is the source text of its translation in
// context "vyx::SetupParameterTable" (and given translated here); empty for range rows.
struct ParametrSetup {
    int indeksUrzadzenia = 0;  // catalogue row of the device type
    int funkcja = 0;           // SETUP function n (Fnn)
    int minimum = 0;
    int maksimum = 0;
    int rodzaj = 0;  // RodzajParametruSetup
    QString tekst;

    bool operator==(const ParametrSetup&) const = default;
};

// The whole table in its order: 641 rows.
const std::vector<ParametrSetup>& WierszeParametrowSetup();

// The texts of the option rows (kind kOpcja) of that catalogue row and function, in
// table order; empty when it has none.
QStringList OpcjeParametruSetup(int indeksUrzadzenia, int funkcja);

// The first row of that catalogue row and function; a row of zeros (empty text) when
// the table has none.
void ZakresParametruSetup(int indeksUrzadzenia, int funkcja, ParametrSetup& wiersz);

}  // namespace vyx
