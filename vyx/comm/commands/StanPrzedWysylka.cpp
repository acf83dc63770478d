/*
 * Decides whether a send may go ahead by reading the controller's current values and passing them
 * to a test the caller can replace.
 */
#include "vyx/comm/commands/StanPrzedWysylka.h"

#include "common/bus/TOdczyty.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"

namespace vyx {

namespace {
constexpr int kPierwszyStanPracy = 2;
}

bool WProcesieHLS(const bus::TOdczyty& o)
{
    return o.stan1 >= kPierwszyStanPracy;
}

StanPrzedWysylka SprawdzStanPrzedWysylka(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param,
                                         bool (*wProcesie)(const bus::TOdczyty&))
{
    bus::TOdczyty o;
    if (CzytajBiezaceHLS2000(kom, o, adres, param) != 0)
        return StanPrzedWysylka::Nieznany;
    // The test sees only values from a read that gave 0, and it must not be null.
    return wProcesie(o) ? StanPrzedWysylka::WProcesie : StanPrzedWysylka::Zatrzymany;
}

}  // namespace vyx
