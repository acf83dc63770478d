#pragma once

#include <array>
#include <functional>

#include <QString>

namespace vyx {

// The bus port options of "ustawienia.ini" section [Parametry], read once at
// start and fixed for the run.
struct PortOptions {
    bool TransmisjaNT = false;  // whole-frame write, RTS left to the driver
    int IleSleep = 5;           // ms before raising RTS and after the last byte (byte mode)
    int ReadInterval = -1;      // read interval time-out in ms, -1 = none
    int TotalMultipler = 2;     // read total time-out, ms per requested byte
    int timeoutStand = 1000;    // read total time-out constant in ms
    // Per COM port 1..16: replies begin with one extra 0x00 byte (COMnMinusOffset).
    std::array<bool, 17> UjemneOfesty{};
};

// Reads the options through a lookup of section [Parametry] (key -> stored text,
// empty when missing): TransmisjaNT and COMnMinusOffset are on only for 1;
// IleSleep defaults to 5 and a stored 10 is taken as 5; ReadInterval -1,
// TotalMultipler 2 and timeoutStand 1000 by default; a value that is no integer
// counts as missing.
PortOptions readPortOptions(const std::function<QString(const QString& key)>& parametry);

// The same from an ini file (normally "ustawienia.ini" of the program folder).
PortOptions loadPortOptions(const QString& iniFile);

}  // namespace vyx
