#pragma once

#include <optional>

#include <QString>

class Tdm1;

namespace vyx {

// The program groups (GRUPY_PROGRAMOW) and their program definitions (PROG_W_GR: number,
// name, estimated process time and allowed deviation in minutes). Every value is bound;
// each write runs in one transaction, rolled back on a database error (false).
namespace GrupyProgramow {

inline constexpr const char* kZapytanieGrup = "select * from GRUPY_PROGRAMOW";
// The programs of a group; the order field is ID_PROGRAMU or NAZWA (zapytanieProgramow).
QString zapytanieProgramow(const QString& sortowanie);

// "%3.3d:%2.2d" of the minutes (hours, minutes) for the "000:00" time field.
QString czasDoPola(int minuty);
// Back from the time field: characters 1 to 3 x 60 + characters 5 and 6; empty when a
// digit is missing.
std::optional<int> czasZPola(const QString& tekst);
// "%d:%2.2d" as the programs grid shows the estimated time.
QString czasDoSiatki(int minuty);

int nastepnyProgram(Tdm1& dm, int idGrupy);
bool jestProgram(Tdm1& dm, int idGrupy, int numer);
bool dodajProgram(Tdm1& dm, int idGrupy, int numer, const QString& nazwa, int minuty, int odchylka);
bool zmienProgram(Tdm1& dm, int idGrupy, int numer, const QString& nazwa, int minuty, int odchylka);
bool usunProgram(Tdm1& dm, int idGrupy, int numer);
// The group's programs first, then the group.
bool usunGrupe(Tdm1& dm, int idGrupy);

}  // namespace GrupyProgramow

}  // namespace vyx
