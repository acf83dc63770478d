/*
 * Decides which pages and controls of the controller settings window are visible for a device
 * type, purely as data in an UkladStron that the window applies afterwards. UkladPoczatkowy gives
 * the state of a newly opened window, and UstawStronyTypu lays the rules of a type over whatever
 * the struct already holds. The steps overwrite plain flags, so a later step overrides an earlier
 * one and their order is part of the result. A page or control that no step names keeps its
 * previous value. The group of a type and its switches come from its settingsPages profile in the
 * device catalogue.
 */
#include "vyx/config/controllers/pages/SettingsPageLayout.h"

#include <initializer_list>

#include <QCoreApplication>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

namespace {

// Compared for equality, so a level of 98 or 100 leaves the layout of the type as the group rules
// made it.
constexpr int kPoziomTechnologa = 99;

void pokaz(UkladStron& u, std::initializer_list<Strona> strony, bool tak = true)
{
    for (Strona s : strony)
        u.pokaz(s, tak);
}
void ukryj(UkladStron& u, std::initializer_list<Strona> strony)
{
    pokaz(u, strony, false);
}

// The steps of the HLS group: pages, the names page's grids, the technology file.
void ukladGrupyHls(UkladStron& u, const WejscieUkladu& w, const SettingsPagesProfile& p)
{
    u.pokaz(Kontrolka::DaneZPliku, p.verification);
    u.pokaz(Kontrolka::OdczytSerwisowy);
    u.pokaz(Kontrolka::WyslijOperatorow, p.sendsOperators);

    pokaz(u, {Strona::Re, Strona::DT, Strona::In, Strona::PN, Strona::Op, Strona::Id});
    if (p.hlsRegistrationPages)
        pokaz(u, {Strona::Rg, Strona::Se, Strona::AN});
    ukryj(u, {Strona::P2});
    // IW starts in the present state of the older-controllers box; the flag below lets later
    // clicks on the box change it.
    u.pokaz(Strona::IW, w.starszeSterowniki);
    u.iwZaPolemStarszych = true;

    u.pokaz(Kontrolka::PozostawStrony);
    u.pokaz(Kontrolka::ZerujLicznik, false);

    u.pokaz(Kontrolka::SiatkaMycia, p.washingGrid);
    u.wierszeKrokow = p.stepRows;
    // A profile count of 0 keeps the earlier washing row count, whereas the step rows above are
    // overwritten even by 0.
    if (p.washingRows > 0)
        u.wierszeMycia = p.washingRows;

    // Has to follow the page rules above: it takes back pages they may just have shown, and AL,
    // which UstawStronyTypu shows before any group rule. PN itself stays visible, without its step
    // and washing grids and its read and edit buttons.
    if (!p.hlsNamesGrids) {
        ukryj(u, {Strona::AL, Strona::Se, Strona::AN, Strona::Op, Strona::Id, Strona::IW, Strona::St, Strona::Re});
        // Left true, a click on the older-controllers box would bring IW back.
        u.iwZaPolemStarszych = false;
        for (Kontrolka k : {Kontrolka::SiatkaKrokow, Kontrolka::SiatkaMycia, Kontrolka::OdczytNazw,
                            Kontrolka::WyslijOperatorow, Kontrolka::EdycjaPN})
            u.pokaz(k, false);
    }
    u.zaladujTechnologie = true;
}

// The HLS group less the rows in front of it: the rule table of the other types.
void ukladWedlugTypu(UkladStron& u, const WejscieUkladu& w)
{
    const SettingsPagesProfile& p = deviceProfile(w.typ).settingsPages;
    // On entry the caller has made AL visible and hidden Re and St, so a group works from that
    // state. None changes nothing here and keeps the other pages as u held them.
    switch (p.group) {
    case SettingsPagesGroup::Terminal:
        u.pokaz(Kontrolka::Odswiez);
        pokaz(u, {Strona::AL, Strona::DT, Strona::In, Strona::Rg});
        ukryj(u, {Strona::Id, Strona::Se, Strona::PN, Strona::AN, Strona::Op, Strona::P2, Strona::IW});
        break;
    case SettingsPagesGroup::Tks026:
        pokaz(u, {Strona::AL, Strona::DT, Strona::In, Strona::Se, Strona::P2});
        // Rg follows the profile of the single type; the other pages named here are fixed for the
        // whole group.
        u.pokaz(Strona::Rg, p.registrationPage);
        ukryj(u, {Strona::PN, Strona::AN, Strona::Op, Strona::Id, Strona::IW});
        break;
    case SettingsPagesGroup::Tks2100:
        u.pokaz(Kontrolka::OdczytTks);
        u.pokaz(Kontrolka::WskaznikTks);
        u.pokaz(Kontrolka::EdycjaP2);  // its programs open in the TKS 2100 program editor
        pokaz(u,
              {Strona::AL, Strona::DT, Strona::In, Strona::Rg, Strona::Se, Strona::P2, Strona::Id, Strona::IW,
               Strona::St});
        ukryj(u, {Strona::PN, Strona::AN, Strona::Op});
        u.zaladujPlikTks2100 = true;
        break;
    case SettingsPagesGroup::Tks050:
    case SettingsPagesGroup::Tks100:
        pokaz(u, {Strona::AL, Strona::DT, Strona::In, Strona::Rg, Strona::Se, Strona::P2, Strona::Id, Strona::IW});
        ukryj(u, {Strona::PN, Strona::AN, Strona::Op});
        break;
    case SettingsPagesGroup::Hls:
        ukladGrupyHls(u, w, p);
        break;
    case SettingsPagesGroup::Belora:
        u.pokaz(Kontrolka::OdczytSerwisowy);
        u.pokaz(Kontrolka::PozostawStrony);
        pokaz(u, {Strona::Re, Strona::AL, Strona::In, Strona::Rg, Strona::P2});
        ukryj(u, {Strona::DT, Strona::Se, Strona::PN, Strona::AN, Strona::Op, Strona::Id, Strona::IW});
        for (Kontrolka k : {Kontrolka::ZerujLicznik, Kontrolka::OdczytNazw, Kontrolka::WskaznikNazw,
                            Kontrolka::WyslijOperatorow, Kontrolka::SiatkaMycia})
            u.pokaz(k, false);
        break;
    case SettingsPagesGroup::KonVq:
        for (Kontrolka k : {Kontrolka::OdczytSerwisowy, Kontrolka::EdycjaP2, Kontrolka::WskaznikTks,
                            Kontrolka::PozostawStrony, Kontrolka::KasujBufor})
            u.pokaz(k);
        u.pokaz(Kontrolka::OdczytTks, false);
        pokaz(u, {Strona::Re, Strona::AL, Strona::DT, Strona::In, Strona::Rg, Strona::P2, Strona::Id, Strona::IW});
        ukryj(u, {Strona::Se, Strona::PN, Strona::AN, Strona::Op});
        for (Kontrolka k : {Kontrolka::ZerujLicznik, Kontrolka::OdczytNazw, Kontrolka::WskaznikNazw,
                            Kontrolka::WyslijOperatorow, Kontrolka::SiatkaMycia})
            u.pokaz(k, false);
        break;
    case SettingsPagesGroup::Tkr023:
        pokaz(u, {Strona::DT, Strona::In, Strona::P2, Strona::Ch});
        // AL must be named, because the common steps have already shown it.
        ukryj(u, {Strona::AL, Strona::Rg, Strona::Se, Strona::PN, Strona::AN, Strona::Op, Strona::Id, Strona::IW});
        break;
    case SettingsPagesGroup::None:
        break;
    }
}

}  // namespace

QString kluczStrony(Strona s)
{
    // The keys must stand in the order of the Strona enumerators, since indeks(s) is the
    // subscript: Re is 16 and picks the last one. Raising kLiczbaStron without adding a key leaves
    // a null pointer at the end.
    static const char* const klucze[kLiczbaStron]
        = {"Tr", "In", "DT", "Rg", "R7", "Se", "AL", "AN", "PN", "Op", "P2", "Id", "IW", "Ch", "Co", "St", "Re"};
    return QString::fromLatin1(klucze[indeks(s)]);
}

bool isSettingsHlsGroup(QStringView typ)
{
    return deviceProfile(typ).settingsPages.group == SettingsPagesGroup::Hls;
}

UkladStron UkladPoczatkowy()
{
    UkladStron u;
    // Everything starts visible and the exceptions are taken away below, so a newly added page or
    // control shows in a new window unless it is hidden here or in UkryjStrony.
    u.strony.fill(true);
    u.kontrolki.fill(true);
    u.pokaz(Kontrolka::DaneZPliku, false);
    u.pokaz(Kontrolka::Licznik, false);
    // The program-edit button of the names page is shown by the opening for the HLS group.
    u.pokaz(Kontrolka::EdycjaPN, false);
    u.pokaz(Kontrolka::EdycjaP2, false);
    UkryjStrony(u);
    return u;
}

void UkryjStrony(UkladStron& u)
{
    u.pokaz(Kontrolka::Licznik, false);
    u.pokaz(Kontrolka::KasujBufor, false);
    ukryj(u,
          {Strona::Re, Strona::P2, Strona::Op, Strona::AL, Strona::DT, Strona::In, Strona::Rg, Strona::R7, Strona::Se,
           Strona::PN, Strona::AN, Strona::Id, Strona::IW});
    u.pokaz(Strona::Tr);
}

void UstawStronyTypu(UkladStron& u, const WejscieUkladu& w)
{
    const QString& t = w.typ;
    const SettingsPagesProfile& p = deviceProfile(t).settingsPages;
    // 1. to 4.: channels, counter button, device number, type label.
    u.liczbaKanalow = p.channelRows;
    u.pokaz(Kontrolka::Licznik, false);
    u.licznikWlaczony = w.idLogger > 0;
    // A number already known wins: 7 stays 7, while 0 or less is replaced by the catalogue index
    // of the type.
    u.numerUrzadzenia = w.numerUrzadzenia > 0 ? w.numerUrzadzenia : IndeksUrzadzenia(t);
    u.etykietaTypu = QCoreApplication::translate("vyx::ControllerSettingsWindow", "Tип: ")
        + NazwaTypuSterownika(t, w.kodUrzadzenia == QLatin1String("VQ"));
    // 5. and 6.: the controls every type starts from.
    for (Kontrolka k : {Kontrolka::PozostawStrony, Kontrolka::Odswiez, Kontrolka::OdczytSerwisowy, Kontrolka::Analiza,
                        Kontrolka::OdczytTks, Kontrolka::WskaznikTks, Kontrolka::WyslijOperatorow})
        u.pokaz(k, false);
    ukryj(u, {Strona::Re, Strona::St});
    u.pokaz(Strona::AL);
    u.jednostkiKanalow = p.channelUnits;
    // Reset ahead of the group rules: the groups that need these flags set them, the others do not
    // mention them, and a value from the previous type would otherwise survive.
    u.iwZaPolemStarszych = false;
    u.zaladujTechnologie = false;
    u.zaladujPlikTks2100 = false;
    // 7. the rows of the types.
    ukladWedlugTypu(u, w);
    // 8. the gauge goes with the buttons that use it.
    u.pokaz(Kontrolka::WskaznikSerwisowy, u.widoczna(Kontrolka::OdczytSerwisowy) || u.widoczna(Kontrolka::Analiza));
    // 9. a technologist sees the names pages only; they are loaded at once.
    u.wejdzNaPN = false;
    u.wejdzNaP2 = false;
    if (w.poziomUprawnien == kPoziomTechnologa) {
        // PN and P2 are missing from this list on purpose of the lines below: they keep what the
        // group rules decided.
        ukryj(u,
              {Strona::Tr, Strona::In, Strona::DT, Strona::Rg, Strona::Se, Strona::AL, Strona::AN, Strona::Op,
               Strona::Id, Strona::IW, Strona::Ch, Strona::Co, Strona::St, Strona::Re});
        u.iwZaPolemStarszych = false;
        // Taken from the visibility left by the group, so an Hls type enters PN and a Tks100 type
        // enters P2.
        u.wejdzNaPN = u.widoczna(Strona::PN);
        u.wejdzNaP2 = u.widoczna(Strona::P2);
    }
    // 10. the Qvex 700 verification page.
    u.pokaz(Strona::R7, p.verification);
}

}  // namespace vyx
