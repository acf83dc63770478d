#include "vyx/config/controllers/pages/ControllerOperators.h"

#include "common/text/CodePages.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyProgramu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/config/technology/NameCodePage.h"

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
            const QString nazwa = it->second.left(kZnakiNazwy);
            slot.replace(0, nazwa.size(), nazwa);
        }
        lista[static_cast<size_t>(n - 1)] = slot;
    }
    return lista;
}

int WyslijOperatorow(const WysylkaOperatorow& w, const std::array<QString, 30>& lista, NieudanaWysylkaOperatorow* blad)
{
    // An exception of the line ends the send as a call without a result code.
    constexpr int kBezKodu = -1;
    const auto zapiszBlad = [blad](int kod, int czesc) {
        if (blad)
            *blad = {kod, czesc};
    };
    ModuleConversationOptions opcje;
    opcje.limitMs = kCzekanieNaOperatorowMs;
    opcje.betweenPolls = w.miedzyOdpytaniami;
    try {
        InfoMenu menu;
        const int odczytMenu = moduleConversation(
            *w.kom, w.adres, w.param, [&] { return ModulCzytajInfoMenu(*w.kom, w.adres, w.param); },
            [&] { return ModulOdbierzInfoMenu(*w.kom, menu, w.adres, w.param); }, opcje);
        text::TrybKodowania = stronaKodowaMenu(odczytMenu == 0 ? &menu : nullptr);
    } catch (const std::exception&) {
        zapiszBlad(kBezKodu, -1);
        return 0;
    }
    int wyslane = 0;
    int czesc = 0;
    try {
        for (; czesc < kCzesciOperatorow; ++czesc) {
            const int wynik = moduleConversation(
                *w.kom, w.adres, w.param, [&] { return ModulZapiszOperatorow(*w.kom, czesc, lista, w.adres, w.param); },
                [&] { return ModulOdbierzOdpowiedz(*w.kom, kDlugoscOdpowiedziListy, w.adres, w.param); }, opcje);
            if (wynik != 0) {
                zapiszBlad(wynik, czesc);
                break;
            }
            ++wyslane;
        }
    } catch (const std::exception&) {
        zapiszBlad(kBezKodu, czesc);
    }
    return wyslane;
}

}  // namespace vyx
