/*
 * Brings a bus port to a wanted name, RTS mode and line settings without opening it, which is left
 * to the caller. UstawPortCPL goes through SetCPLComPort, which compares the settings from
 * UstawieniaPortuCPL with those the port holds, so repeating the same call leaves an open port
 * open.
 */
#include "vyx/comm/link/PortCPL.h"

namespace vyx {

bus::LineSettings UstawieniaPortuCPL(int predkosc, int bityDanych, int bityStopu, int parzystosc)
{
    bus::LineSettings s;
    s.baudRate = predkosc;
    s.dataBits = bityDanych < 5 || bityDanych > 8 ? 8 : bityDanych;
    s.stopBits = bityStopu >= 2 ? bus::StopBits::Two : bus::StopBits::One;
    // The cast relies on bus::Parity counting from none at 0 to space at 4; -1 or 7 is caught
    // first and becomes None.
    s.parity = parzystosc < 0 || parzystosc > 4 ? bus::Parity::None : static_cast<bus::Parity>(parzystosc);
    return s;
}

void SetCPLComPort(bus::Port& port, int numerCom, int predkosc, int bityDanych, int bityStopu, int parzystosc,
                   bool rtsToggle)
{
    // A pseudo-terminal refuses RTS: harmless.
    port.setRtsControl(rtsToggle ? bus::RtsControl::Toggle : bus::RtsControl::Disable);
    const QString nazwa = QStringLiteral("COM%1").arg(numerCom);
    if (port.name() != nazwa) {
        port.close();
        port.setName(nazwa);
    }
    const bus::LineSettings nowe = UstawieniaPortuCPL(predkosc, bityDanych, bityStopu, parzystosc);
    const bus::LineSettings stare = port.settings();
    if (stare.baudRate != nowe.baudRate)
        port.close();
    if (stare.baudRate != nowe.baudRate || stare.dataBits != nowe.dataBits || stare.stopBits != nowe.stopBits
        || stare.parity != nowe.parity)
        port.setSettings(nowe);
}

void UstawPortCPL(bus::Port& port, int numerCom, int predkosc)
{
    SetCPLComPort(port, numerCom, predkosc, 8, 2, 0, true);
    port.setRtsControl(bus::RtsControl::Toggle);
}

}  // namespace vyx
