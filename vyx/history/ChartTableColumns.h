#pragma once

#include <QList>
#include <QString>

#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/history/SampleColumnSet.h"

namespace vyx {

inline constexpr int kLiczbaKolumnTabeliWykresu = 28;

// The 28 columns of the chart window's samples table for a process of the device type:
// fields, captions (the controller's channel names), widths and visibility. With
// `zamiana` columns 14 and 16 show the wet-bulb and smoke fields the other way round, as
// the chart does; the F0/P0 column shows with the pasteurisation option.
QList<KolumnaProbek> kolumnyTabeliWykresu(const QString& typ, const TSterownikUstawienia& sterownik, bool zamiana,
                                          bool paster);

}  // namespace vyx
