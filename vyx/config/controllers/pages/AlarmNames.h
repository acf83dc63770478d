#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include <QString>

#include "common/bus/ParamTrans.h"
#include "vyx/core/dictionaries/AlarmNameRows.h"

namespace setup {
struct TAlarmProj;
}

namespace vyx {
class TFkomunikacja;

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

// Where a read failed: the failing step's code and the part it was reading.
struct NieudanyOdczytAlarmow {
    int kod = 0;
    int czesc = 0;
};
// Reads parts 0 and 1 into `nazwy` (filled rows keep what was read when a later step
// fails or is stopped); a failure's code and part go to `blad`.
WynikOdczytuAlarmow CzytajNazwyAlarmow(const OdczytNazwAlarmow& o, NazwyAlarmow& nazwy,
                                       NieudanyOdczytAlarmow* blad = nullptr);

}  // namespace vyx
