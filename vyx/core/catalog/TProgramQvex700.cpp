/*
 * Maps the transfer's step field numbers to members of a step, with one lookup behind both reading
 * and writing; a number outside 1..15 reads as 0 and is ignored on writing.
 */
#include "vyx/core/catalog/TProgramQvex700.h"

namespace vyx {

namespace {

// The step field n (1..15) of a step, or null for any other n.
template <typename Krok>
auto* adresPola(Krok& k, int n)
{
    switch (n) {
    case 1:
        return &k.nazwa_kroku;
    case 2:
        return &k.ai1_1;
    case 3:
        return &k.ai1_3;
    case 4:
        return &k.wilgotnosc;
    case 5:
        return &k.delta;
    case 6:
        return &k.godziny;
    case 7:
        return &k.minuty;
    default:
        break;
    }
    if (n >= 8 && n <= 7 + TKrokQvex700::kLiczbaDodatkow)
        return &k.dodatki[static_cast<size_t>(n - 8)];
    // The cast keeps one deduced return type in every branch: const qint32* for a const step,
    // qint32* otherwise.
    return static_cast<decltype(&k.nazwa_kroku)>(nullptr);
}

}  // namespace

qint32 TKrokQvex700::pole(int n) const
{
    const qint32* p = adresPola(*this, n);
    return p ? *p : 0;
}

void TKrokQvex700::ustawPole(int n, qint32 wartosc)
{
    if (qint32* p = adresPola(*this, n))
        *p = wartosc;
}

}  // namespace vyx
