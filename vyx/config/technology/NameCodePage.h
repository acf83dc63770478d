#pragma once

#include <QStringView>

#include "common/text/CodePages.h"

namespace vyx {

struct InfoMenu;

// Which code page (text::Cyrylica 1, text::Polska 2, text::PC852 3) a controller's names
// travel in, decided in one place for the names page, the program editors, the operator
// list and their sends. The page belongs to the controller: it is kept with its row
// (TSterownikUstawienia::STRONA_KODOWA) and passed to every conversion of its names.

// The controller tells its language by its menu descriptor, read through its communication
// module: "hls2000" and "kon-vq-q500".
bool jezykZMenu(QStringView typ);

// A controller of such a type whose names travel over its direct link tells its language
// only through a communication module it may lack ("kon-vq-q500"): when the language cannot
// be read and no page is known, the user chooses the page of that transfer.
bool stronaDoWyboru(QStringView typ);

// The page of a type that tells no language: "Polska" for the other HLS-type controllers
// (their names pages and program editors read and send names in it); 0 for a type whose
// names do not travel in a device page (the Qvex 700 sends 16-bit characters).
int stronaBezJezyka(QStringView typ);

// The TKS 2100 program file keeps its names in Windows-1251, the program's own page.
inline constexpr int kStronaTks2100 = text::Cyrylica;

// The page a menu descriptor gives: its fourth language byte (the second code-page byte)
// when it names a page (17, 18), else its second one, else "Polska".
int stronaKodowaMenu(const InfoMenu& menu);

}  // namespace vyx
