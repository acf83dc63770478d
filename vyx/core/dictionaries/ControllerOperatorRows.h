#pragma once

#include <map>

#include <QString>

class Tdm1;

namespace vyx {

// The operators of one controller (OPERATORZY) as the operators page keeps them.
namespace OperatorzySterownika {

// The grid's statement (parameter STER: the controller number).
inline constexpr const char* kZapytanie = "select * from OPERATORZY where ID_STEROWNIKA= :STER\norder by ID_OPERATOR";

// One more than the highest operator number of the controller; 1 without operators.
int nastepnyNumer(Tdm1& dm, qint32 idLogger);
bool jestOperator(Tdm1& dm, qint32 idLogger, int numer);
bool usun(Tdm1& dm, qint32 idLogger, int numer);
// Number -> name of every operator of the controller.
std::map<int, QString> wszystkie(Tdm1& dm, qint32 idLogger);

}  // namespace OperatorzySterownika

}  // namespace vyx
