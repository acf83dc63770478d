/*
 * Turns the raw values of one controller row into the display texts of the list, leaving the
 * serial columns empty for a controller on LAN.
 */
#include "vyx/core/catalog/ControllerListColumns.h"

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

KolumnyWyliczoneSterownika KolumnyWyliczone(const QString& devicetype, const QString& devicecode, qint64 baudrate,
                                            qint64 com, qint64 address485, qint64 lanActive)
{
    KolumnyWyliczoneSterownika k;
    // The cut comes after the whole name is built, so a long name can lose the end of its
    // converter suffix.
    k.DEVICETYPE_STR = NazwaTypuSterownika(devicetype, devicecode == QLatin1String("VQ")).left(kDlugoscDevicetypeStr);
    const bool szeregowy = lanActive < 1;
    if (szeregowy && baudrate != 0)
        k.baudRateStr = QString::number(baudrate).left(kDlugoscKolumnyLiczbowej);
    if (szeregowy && com != 0)
        k.comStr = QString::number(com).left(kDlugoscKolumnyLiczbowej);
    // Unlike the rate and the port, an address of 0 is shown, as "0".
    if (szeregowy)
        k.ADDRESS485str = QString::number(address485).left(kDlugoscKolumnyLiczbowej);
    return k;
}

}  // namespace vyx
