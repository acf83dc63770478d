#pragma once

#include <QString>
#include <QVariant>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

// One LOGGERS column of the settings record, as its writers store it: booleans as 1 or
// 0, thresholds times 10 (halves to even), everything else as held. Throws
// std::invalid_argument for a name that is no column of the record.
QVariant WartoscDoKolumny(const TSterownikUstawienia& r, const QString& kolumna);

// Takes one LOGGERS column into the record, as its readers do: NULL as 0 or empty,
// booleans true only for exactly 1, COM and ADDRESS485 as 8-bit values,
// READ_MAX_PAGE_NUM_KEV120 as 16-bit, thresholds divided by 10, FTP_DIR cut to 50
// characters and LAN_IP to 15. Throws std::invalid_argument for an unknown name.
void UstawZKolumny(TSterownikUstawienia& r, const QString& kolumna, const QVariant& wartosc);

}  // namespace vyx
