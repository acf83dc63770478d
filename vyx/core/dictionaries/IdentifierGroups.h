#pragma once

#include <array>

#include <QString>

class Tdm1;

namespace vyx {

// The identifier kinds (IDENT_NAGLOWKI), the identifier groups (GRUPY_IDENTYFIKATOROW with
// the kinds of positions 1 to 12 in ID_NAGLOWEK1..12, -1 for none) and the identifiers of
// a group (IDENT_W_GR2). Every value, identifiers included, is bound; each write runs in
// one transaction, rolled back on a database error (false).
namespace GrupyIdent {

using RodzajePozycji = std::array<int, 12>;
inline constexpr RodzajePozycji kBezRodzajow{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

inline constexpr const char* kZapytanieRodzajow = "select * from  IDENT_NAGLOWKI";
inline constexpr const char* kZapytanieRodzajowWgNazwy = "select * from IDENT_NAGLOWKI\norder by nazwa";
inline constexpr const char* kZapytanieGrup = "select * from  GRUPY_IDENTYFIKATOROW ";
// The identifiers of a group with their kind names (NAZWA_NAG), ordered by kind and then
// by IDENTYFIKATOR or NAZWA (any other order field: IDENTYFIKATOR).
QString zapytanieIdentyfikatorow(const QString& sortowanie);

// Where a kind is still used; Brak when nowhere.
enum class UzycieRodzaju { Brak, IdentyfikatoryGrup, IdentyfikatorySterownikow, Grupy, Sterowniki };
UzycieRodzaju uzycieRodzaju(Tdm1& dm, int rodzaj);
// Deletes a kind that nothing uses (checked in the same transaction); a used kind stays and
// `uzycie` gets where it is used. False when it stays or the database refuses.
bool usunRodzaj(Tdm1& dm, int rodzaj, UzycieRodzaju* uzycie = nullptr);

// The kinds of positions 1 to 12 of a group (kBezRodzajow when the group is missing).
RodzajePozycji rodzajeGrupy(Tdm1& dm, int idGrupy);
// ZapiszGrupeIdent: an existing group (key above 0) gets its name and twelve kinds; any
// other key inserts the number, the name and the kinds.
bool ZapiszGrupeIdent(Tdm1& dm, int klucz, int numer, const QString& nazwa, const RodzajePozycji& rodzaje);
// The group's identifiers first, then the group.
bool usunGrupe(Tdm1& dm, int idGrupy);

bool jestIdentyfikator(Tdm1& dm, int idGrupy, const QString& identyfikator, int rodzaj);
bool dodajIdentyfikator(Tdm1& dm, int idGrupy, const QString& identyfikator, int rodzaj, const QString& nazwa);
bool zmienIdentyfikator(Tdm1& dm, int idGrupy, const QString& identyfikator, int rodzaj, const QString& nazwa);
bool usunIdentyfikator(Tdm1& dm, int idGrupy, const QString& identyfikator, int rodzaj);

}  // namespace GrupyIdent

}  // namespace vyx
