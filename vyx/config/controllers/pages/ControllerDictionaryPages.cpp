/*
 * Creates the database pages of the settings window and hooks them into its action table, so that
 * entering a page refreshes it, OK collects its stores and the identifier fields travel with the
 * form. The functions before the installer turn the window's current RS-485 fields into what a
 * transfer needs, read afresh at each call, and one of them refuses work on a connection that is
 * not the row's.
 */
#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"
#include "vyx/config/controllers/pages/AlarmLevelsPage.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/controllers/pages/IdentifiersPage.h"
#include "vyx/config/controllers/pages/OperatorsPage.h"
#include "vyx/config/controllers/pages/Tks2100StepsPage.h"
#include "vyx/config/controllers/pages/TksNamesPage.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/core/catalog/TextRoutines.h"

namespace vyx {

namespace {
constexpr int kDomyslnaPredkosc = 6;

// The texts are the settings window's.
struct TekstyPolaczeniaWiersza {
    Q_DECLARE_TR_FUNCTIONS(vyx::ControllerSettingsWindow)
};
}  // namespace

TParamTrans ParametryPortuOkna(const SettingsPageHost& okno)
{
    const PolaRs485 pola = okno.polaRs485();
    TParamTrans p;
    // With nothing selected the index is -1 and the port becomes 0; the third item, index 2, gives
    // port 3.
    p.port = pola.indeksPortu + 1;
    p.predkosc = WezIndeksBaudRate(pola.predkosc, kDomyslnaPredkosc);
    return p;
}

std::uint8_t AdresOkna(const SettingsPageHost& okno)
{
    // The address field runs from 0 to 247, so the cast to a byte loses nothing.
    return static_cast<std::uint8_t>(okno.polaRs485().adres);
}

ControllerCodePage StronaKodowaOkna(SettingsPageHost& okno)
{
    return ControllerCodePage(okno.wiedza(), ui::prompt());
}

bool NaPolaczeniuWiersza(SettingsPageHost& okno)
{
    if (okno.wiedza().polaczenieWiersza())
        return true;
    ui::prompt().message(
        ui::MessageIcon::Warning, TekstyPolaczeniaWiersza::tr("Предупреждение"),
        TekstyPolaczeniaWiersza::tr("Окно указывает другое подключение, чем записанное для контроллера: его "
                                    "регистрации там не читаются и не изменяются. Сначала сохраните подключение "
                                    "кнопкой OK."));
    return false;
}

void ZainstalujStronyBazySterownika(SettingsPageHost& okno, Tdm1& dm)
{
    // The actions below capture these bare pointers, so a page must not be deleted while the
    // window can still call its actions.
    auto* poziomy = new AlarmLevelsPage(okno, dm);
    auto* nazwy = new AlarmNamesPage(okno, dm);
    auto* operatorzy = new OperatorsPage(okno, dm);
    auto* identyfikatory = new IdentifiersPage(okno, dm);
    auto* programyTks = new TksNamesPage(okno, dm);
    auto* krokiTks = new Tks2100StepsPage(okno, dm);
    AkcjeStron& a = okno.akcje();
    // Gives a reference to the page's slot, so an assignment replaces an entry action registered
    // earlier for the same page.
    const auto przyWejsciu
        = [&a](Strona s) -> std::function<void()>& { return a.przyWejsciu[static_cast<size_t>(indeks(s))]; };
    przyWejsciu(Strona::AL) = [poziomy] { poziomy->odswiez(); };
    przyWejsciu(Strona::AN) = [nazwy] { nazwy->zaladuj(); };
    przyWejsciu(Strona::Op) = [operatorzy] { operatorzy->odswiez(); };
    przyWejsciu(Strona::Id) = [identyfikatory] { identyfikatory->odswiez(); };
    przyWejsciu(Strona::P2) = [programyTks] { programyTks->odswiez(); };
    przyWejsciu(Strona::St) = [krokiTks] { krokiTks->zaladuj(); };
    // The first OK step: the TKS 2100 step names.
    a.poOk.insert(a.poOk.begin(), [&okno, krokiTks](ZapisPrzyOk& z) {
        // The type is asked at OK time because ustawTyp() can change it after the installation.
        // Insertion at the front puts this step before the names page's step, which the window has
        // already registered.
        if (deviceProfile(okno.typ()).settingsPages.group == SettingsPagesGroup::Tks2100 && okno.nazwyZmienione())
            krokiTks->doZapisu(z);
    });
    a.domyslneNazwyAlarmow = [nazwy] { nazwy->domyslne(); };
    a.zapiszNazwyAlarmow = [nazwy](ZapisPrzyOk& z) { z.dodaj(nazwy->zapis()); };
    a.zaladujFormularz = [identyfikatory](const StanFormularzaSterownika& f) { identyfikatory->zaladujFormularz(f); };
    a.wezFormularz = [identyfikatory](StanFormularzaSterownika& f) { identyfikatory->wezFormularz(f); };
}

}  // namespace vyx
