#pragma once

#include <QList>
#include <QString>

class Tdm1;

namespace vyx {

// Where an active controller is reached: its serial bus port and RS-485 address, or its
// LAN address.
struct AdresAktywnegoSterownika {
    qint32 idLogger = 0;
    QString nazwa;
    int com = 0;  // 1 = COM1
    int adres = 0;
    bool lan = false;
    QString lanIp;
};

// The active controllers of the LOGGERS table.
QList<AdresAktywnegoSterownika> AdresyAktywnychSterownikow(Tdm1& dm);

}  // namespace vyx
