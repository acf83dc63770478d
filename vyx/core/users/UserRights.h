#pragma once

#include <QString>
#include <QStringList>

// Rights levels of the program's users (USER_VYX.USER_RIGHTS) and the rights pick-list.
namespace vyx {

using TPoziomUprawnien = int;

inline constexpr int kPoziomBrak = 0;
inline constexpr int kPoziomMinimum = 1;
inline constexpr int kPoziomOperator = 50;
inline constexpr int kPoziomTechnolog = 99;
inline constexpr int kPoziomAdministrator = 100;

// The text of a level: 0 "<Отсутствие>", 1 "Минимум", 50..98 "Оператор", 99 "Технолог",
// 100..255 "Администратор", anything else empty.
QString TekstUprawnien(int poziom);
inline void TekstUprawnien(int poziom, QString& tekst)
{
    tekst = TekstUprawnien(poziom);
}

// Pick-list index (0..4) to the level it stands for; outside 0..4 gives 0.
int PoziomUprawnienZIndeksu(int indeks);
// Level to its pick-list index: 0, 1, 50, 99 and 100 have one; every other level gives 0.
int IndeksZPoziomuUprawnien(int poziom);
// True when the level has its own entry in the pick-list.
bool PoziomNaLiscie(int poziom);
// The five pick-list texts in list order.
QStringList ListaUprawnien();

}  // namespace vyx
