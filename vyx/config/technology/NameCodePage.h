#pragma once

#include <QStringView>

#include "common/text/CodePages.h"

namespace vyx {

struct InfoMenu;

// Which code page (text::TrybKodowania: 1 Cyrillic, 2 "Polska", 3 PC852) a controller's
// names travel in, decided in one place for the names page, the program editors, the
// operator list and their sends.

// The page a controller settings window starts from: 2 for the HLS-type controllers (the
// page every names read and operator send of theirs starts from); 1 for the Qvex 700,
// whose names travel as 16-bit characters, so the page only decides how the technology
// record's copy keeps them (Windows-1251, the program's own page); 0 for a type without
// names of this kind (the selector is left as it is).
int stronaKodowaTypu(QStringView typ);

// The TKS 2100 program file keeps its names in Windows-1251, the program's own page.
inline constexpr int kStronaTks2100 = text::Cyrylica;

// The page a menu-descriptor read gives: its second language byte (the first code-page
// byte) 17 gives 1 and 18 gives 3; its fourth one (the second code-page byte), when 17 or
// 18, decides instead; otherwise, and after a failed read (`menu` null), 2.
int stronaKodowaMenu(const InfoMenu* menu);

}  // namespace vyx
