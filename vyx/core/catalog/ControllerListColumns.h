#pragma once

#include <QString>

namespace vyx {

// The calculated columns of the controller list (grid and printout).
struct KolumnyWyliczoneSterownika {
    QString DEVICETYPE_STR;  // display name, " (VQ-02)" behind a converter; at most 20 characters
    QString baudRateStr;     // BAUDRATE for a serial controller with a rate set; else empty
    QString comStr;          // COM for a serial controller with a port set; else empty
    QString ADDRESS485str;   // ADDRESS485 for a serial controller; else empty
};

constexpr int kDlugoscDevicetypeStr = 20;
constexpr int kDlugoscKolumnyLiczbowej = 10;

// The columns of one LOGGERS row: DEVICECODE "VQ" marks a converter; LAN_ACTIVE of 1 or
// more (a controller behind a LAN adapter) leaves the three serial columns empty.
KolumnyWyliczoneSterownika KolumnyWyliczone(const QString& devicetype, const QString& devicecode, qint64 baudrate,
                                            qint64 com, qint64 address485, qint64 lanActive);

}  // namespace vyx
