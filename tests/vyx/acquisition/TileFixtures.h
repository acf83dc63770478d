#pragma once

#include <QStringList>

#include "vyx/acquisition/TileServices.h"
#include "vyx/core/catalog/TDaneBiezace.h"

// Every device type a tile draws, and one fixed live record per type.
QStringList wszystkieTypy();
vyx::TDaneBiezace rekordProbny(const QString& typ, int idLogger = 1);
// Settings as the first refresh reads them: channel names and units, a product type.
vyx::TSterownikUstawienia ustawieniaProbne(const QString& typ);
// Services with a movable clock and fixed names; alarm calls are recorded.
struct UslugiProbne {
    double teraz = 46000.5;  // 2025-12-09 12:00
    vyx::TSterownikUstawienia ust;
    QStringList alarmy;  // "+id:nr" and "-id:a-b"
    vyx::KafelekUslugi uslugi();
};
