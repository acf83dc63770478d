#pragma once

#include <QPixmap>
#include <QString>

namespace vyx {

// The bitmaps of the TKS 026 monitor by resource name: "0026_STEP_01_0" .. "0026_STEP_06_1"
// (17 x 19, a step number, lit when the suffix is 1) and "0026_01_0" .. "0026_08_1" (32 x 32,
// a relay lamp with its number, lit when the suffix is 1). Drawn here; an unknown name gives
// a null picture.
QPixmap Obraz0026(const QString& nazwa);

// A relay lamp `rozmiar` square: grey, or green when lit.
QPixmap Lampka(int rozmiar, bool wlaczona);

}  // namespace vyx
