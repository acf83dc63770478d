#pragma once

#include <QPixmap>

namespace vyx {

// The tile's pictures, drawn in code: background, chart and details buttons (normal and
// hover), the view icons (Image11..Image14 of the main window) and the two frames of the
// error glyph.
QPixmap ObrazTlaKafelka(int szerokosc, int wysokosc);
QPixmap ObrazPrzyciskuWykresu(bool podswietlony);
QPixmap ObrazPrzyciskuSzczegolow(bool podswietlony);
// 11 chart selected, 12 chart not selected, 13 values selected, 14 values not selected.
QPixmap ObrazIkony(int numer);
QPixmap KlatkaBledu(int klatka);

}  // namespace vyx
