/*
 * Reads a controller's alarm names in two parts and tells which device types store them and which
 * are read directly. For each part the loop picks the direct call or a conversation through the
 * communication module, merges the decoded names into the caller's array and reports progress. A
 * failure or a stop ends the loop and leaves the parts already merged in place.
 */
#include "vyx/config/controllers/pages/AlarmNames.h"

#include "common/text/CodePages.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kDlugoscNazwy = 30;
constexpr int kCzesci = 2;

}  // namespace

bool ZapisujeNazwyAlarmowPrzyOk(const QString& typ)
{
    return isOneOf(
        typ,
        {kTypeQvex700, kTypeVrl500, kTypeZiz500, kTypeHls500, kTypeQvx1000, kTypeHls2000, kTypeHlsmas, kTypeKonVqQ500});
}

bool NazwyAlarmowBezposrednio(const QString& typ)
{
    return isOneOf(typ, {kTypeHls500, kTypeZiz500, kTypeKonVqQ500});
}

void WstawNazwyCzesci(NazwyAlarmow& nazwy, int czesc, const std::vector<setup::TAlarmProj>& alarmy)
{
    for (int s = 1; s <= kAlarmyWBloku && s <= static_cast<int>(alarmy.size()); ++s) {
        // Rows count from 1. Part 1 with s = 9 gives 12 + 9 = 21, the last row; s = 10 gives 22
        // and ends the loop.
        const int wiersz = czesc * kAlarmyWBloku + s;
        if (wiersz > kLiczbaNazwAlarmow)
            break;
        // The cut comes after decoding, so it counts characters of the decoded text and not device
        // bytes.
        nazwy[static_cast<size_t>(wiersz - 1)]
            = text::nazwaZUrzadzenia(text::Cyrylica, alarmy[static_cast<size_t>(s - 1)].message).left(kDlugoscNazwy);
    }
}

WynikOdczytuAlarmow CzytajNazwyAlarmow(const OdczytNazwAlarmow& o, NazwyAlarmow& nazwy, NieudanyOdczytAlarmow* blad)
{
    const auto zatrzymano = [&] { return o.stop && o.stop->load(); };
    for (int czesc = 0; czesc < kCzesci; ++czesc) {
        std::vector<setup::TAlarmProj> alarmy(kAlarmyWBloku);
        int wynik = 0;
        try {
            if (NazwyAlarmowBezposrednio(o.typ)) {
                wynik = CzytajAlarmy(*o.kom, alarmy, kAlarmyWBloku - 1, czesc, o.adres, o.param);
            } else {
                ModuleConversationOptions opcje;
                opcje.limitMs = kCzekanieNaNazwyAlarmowMs;
                opcje.cancel = o.stop;
                opcje.betweenPolls = o.miedzyOdpytaniami;
                wynik = moduleConversation(
                    *o.kom, o.adres, o.param, [&] { return ModulCzytajAlarmy(*o.kom, czesc, o.adres, o.param); },
                    [&] { return ModulOdbierzAlarmy(*o.kom, alarmy, kAlarmyWBloku - 1, o.adres, o.param); }, opcje);
            }
        } catch (const std::exception&) {
            // An exception becomes a result code, so the caller handles one kind of failure.
            wynik = kPanelNotAnswered;
        }
        // A failed step counts as stopped when the stop flag is set, so pressing Stop does not end
        // in a connection error.
        if (wynik == kConversationCancelled || (wynik != 0 && zatrzymano()))
            return WynikOdczytuAlarmow::Przerwane;
        if (wynik != 0) {
            if (blad)
                *blad = {wynik, czesc};
            return WynikOdczytuAlarmow::BrakPolaczenia;
        }
        WstawNazwyCzesci(nazwy, czesc, alarmy);
        if (o.postep)
            o.postep(czesc + 1);
        // Tested after the merge: a stop during a successful part 0 still keeps names 1-12.
        if (zatrzymano())
            return WynikOdczytuAlarmow::Przerwane;
    }
    return WynikOdczytuAlarmow::Odczytane;
}

}  // namespace vyx
