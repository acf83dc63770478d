/*
 * Wraps a device call so that a std::exception becomes -1 before it reaches the runner, which must
 * finish the closure before returning because the closure writes a local by reference.
 */
#include "vyx/config/technology/LinkCall.h"

#include <exception>

namespace vyx {

int WywolajNaLaczu(const UruchomNaLaczu& naLaczu, const std::function<int()>& wywolanie)
{
    int wynik = -1;
    const auto praca = [&] {
        try {
            wynik = wywolanie();
        } catch (const std::exception&) {
            wynik = -1;
        }
    };
    if (naLaczu)
        naLaczu(praca);
    else
        praca();
    return wynik;
}

}  // namespace vyx
