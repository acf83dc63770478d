#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/core/history/ProcessList.h"

namespace vyx {

// The identifier panel of the chart window: twelve captions and the rows of the
// in-memory table Mem_ID (twelve values each), the last row current.
struct PanelIdentyfikatorow {
    std::array<QString, 12> podpisy;
    QList<std::array<QString, 12>> wiersze;
    // Terminals: the print mask of the identifiers whose names are set; other types keep
    // the list's mask.
    std::optional<quint8> maska;
};

// Terminals (kev120, rav120, fyn120): captions from the eight names "KEV120_ID1_NAME" to
// "KEV120_ID8_NAME", mask bit n-1 for each name that is not blank, and up to eight rows
// (row i holds part i of identifiers 1 to 8, `czesc(identifier, part)`), rows with eight
// empty values left out. Other types: one row from the list's identifier table.
PanelIdentyfikatorow panelIdentyfikatorow(const QString& typ, const QStringList& nazwyKev,
                                          const std::function<QString(int id, int czesc)>& czesc,
                                          const QList<WierszIdentyfikatora>& identyfikatory);

}  // namespace vyx
