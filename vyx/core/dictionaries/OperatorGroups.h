#pragma once

#include <QString>

class Tdm1;

namespace vyx {

// The operator groups (GRUPY_OPER) and their operators (OPER_W_GR). Every value is bound;
// each write runs in one transaction and is rolled back on a database error (false).
namespace GrupyOperatorow {

inline constexpr const char* kZapytanieGrup = "select * from  GRUPY_OPER";
inline constexpr const char* kZapytanieOperatorow
    = "select * from   OPER_W_GR\nwhere ID_GRUPY = :ID_GRUPY\norder by ID_OPERATOR";

// One more than the group's greatest operator number; 1 for an empty group.
int nastepnyOperator(Tdm1& dm, int idGrupy);
bool jestOperator(Tdm1& dm, int idGrupy, int numer);
bool dodajOperatora(Tdm1& dm, int idGrupy, int numer, const QString& nazwa);
bool zmienOperatora(Tdm1& dm, int idGrupy, int numer, const QString& nazwa);
bool usunOperatora(Tdm1& dm, int idGrupy, int numer);
// The group's operators first, then the group.
bool usunGrupe(Tdm1& dm, int idGrupy);

}  // namespace GrupyOperatorow

}  // namespace vyx
