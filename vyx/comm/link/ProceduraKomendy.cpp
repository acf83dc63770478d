/*
 * Runs a command's tries under a read time-out and a retry plan. WykonajStandardowo and
 * WykonajZCzasemOpisu only choose the time-out and leave the loop to WykonajZPonowieniem.
 * Zapytanie builds a request and Wymiana sends one, adding no retry of its own.
 */
#include "vyx/comm/link/ProceduraKomendy.h"

#include "common/bus/BusTransaction.h"
#include "common/bus/Frame.h"
#include "vyx/comm/link/TFkomunikacja.h"

namespace vyx {

int WykonajZPonowieniem(TFkomunikacja& kom, int proby, int stalaOdczytuMs, const std::function<int()>& proba)
{
    kom.UstawStalaOdczytu(stalaOdczytuMs);
    bus::RetryPlan plan;
    plan.tries = proby;
    plan.pauseMs = kPauzaPonowieniaMs;
    // Three failed tries therefore cost 300 ms of pauses on top of the time the tries take.
    plan.pauseAfterLastTry = true;
    return bus::retry(kom.timing(), plan, proba);
}

int WykonajStandardowo(TFkomunikacja& kom, const std::function<int()>& proba)
{
    return WykonajZPonowieniem(kom, kProbyStandardowe, kom.opcje().timeoutStand, proba);
}

int WykonajZCzasemOpisu(TFkomunikacja& kom, const TParamTrans& param, const std::function<int()>& proba)
{
    const int czas = param.ReadTotalTimeoutConstant > 0 ? param.ReadTotalTimeoutConstant : kom.opcje().timeoutStand;
    return WykonajZPonowieniem(kom, kProbyStandardowe, czas, proba);
}

int Wymiana(TFkomunikacja& kom, const QByteArray& zapytanie, QByteArray& odpowiedz, int dlugoscOdpowiedzi,
            const TParamTrans& param)
{
    int odebrane = 0;
    // The received count is dropped here; the caller has the result and the reply buffer.
    return kom.Transakcja(zapytanie, odpowiedz, dlugoscOdpowiedzi, odebrane, param, false);
}

QByteArray Zapytanie(std::uint8_t adres, char litera, std::uint8_t podkomenda, const QByteArray& dane)
{
    return bus::buildFrame(adres, static_cast<std::uint8_t>(litera), podkomenda, dane);
}

}  // namespace vyx
