#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include <QString>

#include "common/bus/ParamTrans.h"
#include "vyx/core/dictionaries/ControllerOperatorRows.h"

namespace vyx {
class TFkomunikacja;

// The operator list sent to an "hls2000" (the operators' rows: ControllerOperatorRows).
// The list the controller takes: 30 slots, slot n for operator n, each 16 characters: 16
// blanks, characters 1 to 15 replaced by the operator's name when operator n exists (a
// longer name is cut, character 16 stays a blank). Numbers above 30 are not sent.
std::array<QString, 30> ListaOperatorowDoWyslania(const std::map<int, QString>& operatorzy);

struct WysylkaOperatorow {
    TFkomunikacja* kom = nullptr;
    std::uint8_t adres = 1;
    TParamTrans param;
    std::function<void()> miedzyOdpytaniami;  // between the module polls
};

// The module's answer wait of each step (5 seconds).
inline constexpr int kCzekanieNaOperatorowMs = 5000;

// Hands parts 0 (operators 1 to 15) and 1 (16 to 30) of the list to the module, the names in
// the controller's code page `strona`, each answered before the next. The number of parts
// answered: 2 when all went; a part already sent stays in the controller after a failure.
// (The code page comes first from the controller's language: CzytajJezykSterownika.)
inline constexpr int kCzesciOperatorow = 2;
// Where a send stopped: the failing step's code, and the part it was sending.
struct NieudanaWysylkaOperatorow {
    int kod = 0;
    int czesc = 0;
};
int WyslijOperatorow(const WysylkaOperatorow& w, const std::array<QString, 30>& lista, int strona,
                     NieudanaWysylkaOperatorow* blad = nullptr);
// The controller's language before the send (the module's answer waited for as the parts'
// are): 0 and the page, or the failing code (-1 for an exception of the line).
int CzytajJezykOperatorow(const WysylkaOperatorow& w, int& strona);

}  // namespace vyx
