#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include <QString>

#include "common/bus/ParamTrans.h"

class TFkomunikacja;
class Tdm1;

namespace setup {
struct TAlarmProj;
}

namespace vyx {

// The names of a controller's 21 alarms (NAZWY_ALARMOW): row r (1..21) of the names page
// holds alarm r - 1.
inline constexpr int kLiczbaNazwAlarmow = 21;
using NazwyAlarmow = std::array<QString, kLiczbaNazwAlarmow>;

// The built-in names, used for every alarm without a stored name.
const NazwyAlarmow& DomyslneNazwyAlarmow();

// The stored names of the controller, the built-in name where none is stored. Names of
// alarm numbers 21 and above are left out.
NazwyAlarmow ZaladujNazwyAlarmow(Tdm1& dm, qint32 idLogger);

// Stores the 21 names (alarms 0..20) in one transaction: each alarm's row is deleted and
// inserted again. Rows of other alarm numbers stay. On a database error nothing is changed,
// the result is false and `blad` gets the text to show.
bool ZapiszNazwyAlarmow(Tdm1& dm, qint32 idLogger, const NazwyAlarmow& nazwy, QString* blad = nullptr);

// The device types whose alarm names the window stores on OK.
bool ZapisujeNazwyAlarmowPrzyOk(const QString& typ);
// The device types read directly (the others through the communication module).
bool NazwyAlarmowBezposrednio(const QString& typ);

// Puts the names of a read part (0 or 1: alarms 12 x part + 1..) into the rows: decoded
// from the controller's Cyrillic page, cut to 30 characters; rows past 21 are left out.
void WstawNazwyCzesci(NazwyAlarmow& nazwy, int czesc, const std::vector<setup::TAlarmProj>& alarmy);

// The outcome of a read of the names from the controller.
enum class WynikOdczytuAlarmow { Odczytane, Przerwane, BrakPolaczenia };

struct OdczytNazwAlarmow {
    TFkomunikacja* kom = nullptr;
    QString typ;
    std::uint8_t adres = 1;
    TParamTrans param;
    const std::atomic<bool>* stop = nullptr;  // the window's Stop button
    std::function<void(int)> postep;          // called with 1 and 2 as the parts arrive
    std::function<void()> miedzyOdpytaniami;  // between the module polls (default: a short wait)
};

// The module's answer wait of a part (5 seconds).
inline constexpr int kCzekanieNaNazwyAlarmowMs = 5000;

// Reads parts 0 and 1 into `nazwy` (filled rows keep what was read when a later step
// fails or is stopped).
WynikOdczytuAlarmow CzytajNazwyAlarmow(const OdczytNazwAlarmow& o, NazwyAlarmow& nazwy);

}  // namespace vyx
