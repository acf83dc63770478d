/*
 * Lays out the operator names as 30 fixed-width slots and sends them to the controller in two
 * parts over the module. The language read and the send share one set of conversation options, and
 * both turn an exception of the line into -1 instead of letting it out.
 */
#include "vyx/config/controllers/pages/ControllerOperators.h"

#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyProgramu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/config/technology/ControllerCodePage.h"

namespace vyx {

namespace {
constexpr int kZnakiSlotu = 16;
constexpr int kZnakiNazwy = 15;
constexpr int kDlugoscOdpowiedziListy = 4;
}  // namespace

std::array<QString, 30> ListaOperatorowDoWyslania(const std::map<int, QString>& operatorzy)
{
    std::array<QString, 30> lista;
    for (int n = 1; n <= 30; ++n) {
        QString slot(kZnakiSlotu, QLatin1Char(' '));
        if (const auto it = operatorzy.find(n); it != operatorzy.end()) {
            // A name of 20 characters is cut to 15. The replacement is as long as the text it
            // covers, so the slot keeps its 16 characters.
            const QString nazwa = it->second.left(kZnakiNazwy);
            slot.replace(0, nazwa.size(), nazwa);
        }
        lista[static_cast<size_t>(n - 1)] = slot;
    }
    return lista;
}

namespace {

ModuleConversationOptions opcjeWysylki(const WysylkaOperatorow& w)
{
    ModuleConversationOptions opcje;
    opcje.limitMs = kCzekanieNaOperatorowMs;
    opcje.betweenPolls = w.miedzyOdpytaniami;
    return opcje;
}

// An exception of the line ends the send as a call without a result code.
constexpr int kBezKodu = -1;

}  // namespace

int CzytajJezykOperatorow(const WysylkaOperatorow& w, int& strona)
{
    try {
        return CzytajJezykSterownika(*w.kom, w.adres, w.param, opcjeWysylki(w), strona);
    } catch (const std::exception&) {
        return kBezKodu;
    }
}

int WyslijOperatorow(const WysylkaOperatorow& w, const std::array<QString, 30>& lista, int strona,
                     NieudanaWysylkaOperatorow* blad)
{
    const ModuleConversationOptions opcje = opcjeWysylki(w);
    int wyslane = 0;
    // Declared outside the try block so that the handler can still tell which part was being sent.
    int czesc = 0;
    try {
        for (; czesc < kCzesciOperatorow; ++czesc) {
            const int wynik = moduleConversation(
                *w.kom, w.adres, w.param,
                [&] { return ModulZapiszOperatorow(*w.kom, czesc, lista, strona, w.adres, w.param); },
                [&] { return ModulOdbierzOdpowiedz(*w.kom, kDlugoscOdpowiedziListy, w.adres, w.param); }, opcje);
            // The first failing part ends the loop: when part 0 fails, part 1 is not tried and the
            // result is 0; when part 1 fails, the result is 1.
            if (wynik != 0) {
                if (blad)
                    *blad = {wynik, czesc};
                break;
            }
            ++wyslane;
        }
    } catch (const std::exception&) {
        if (blad)
            *blad = {kBezKodu, czesc};
    }
    return wyslane;
}

}  // namespace vyx
