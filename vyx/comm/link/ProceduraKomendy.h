#pragma once

#include <functional>

#include <QByteArray>

#include "vyx/comm/link/ControllerPortParams.h"

namespace vyx {

class TFkomunikacja;

// The pattern of the command procedures: set the port's read time-out constant
// (an error of that is ignored), make a try; a try that does not give 0 is
// followed by the retry pause (an exact wait of 100 ms on the bus master's
// timing) and, up to `proby` tries in all, another try; the pause also follows
// the last failed try. Returns the last try's result.
int WykonajZPonowieniem(TFkomunikacja& kom, int proby, int stalaOdczytuMs, const std::function<int()>& proba);

// The same with the bus master's `timeoutStand` and 3 tries, the usual case.
int WykonajStandardowo(TFkomunikacja& kom, const std::function<int()>& proba);

// 3 tries with the read time-out the call's descriptor gives (its ReadTotalTimeoutConstant
// when above 0), else the bus master's `timeoutStand`: a caller that waits longer than
// usual (the settings window's device test) says so with each call.
int WykonajZCzasemOpisu(TFkomunikacja& kom, const TParamTrans& param, const std::function<int()>& proba);

constexpr int kPauzaPonowieniaMs = 100;
constexpr int kProbyStandardowe = 3;

// One exchange: sends the request (CRC included) and awaits a reply of
// `dlugoscOdpowiedzi` bytes; the reply as received goes to `odpowiedz`.
int Wymiana(TFkomunikacja& kom, const QByteArray& zapytanie, QByteArray& odpowiedz, int dlugoscOdpowiedzi,
            const TParamTrans& param);

// A request of the usual form: address, letter, sub-command, the fixed length
// field (total frame size, CRC included), the command's own bytes, the CRC.
QByteArray Zapytanie(std::uint8_t adres, char litera, std::uint8_t podkomenda, const QByteArray& dane = {});

}  // namespace vyx
