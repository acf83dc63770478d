#include "vyx/config/technology/ControllerCodePage.h"

#include "common/text/CodePages.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/config/technology/NameCodePage.h"

namespace vyx {

ControllerCodePage::ControllerCodePage(QString typ, int znana, std::function<void(int)> poznana)
    : znana_(znana)
    , stala_(stronaBezJezyka(typ))
    , zJezyka_(jezykZMenu(typ))
    , poznana_(std::move(poznana))
{
}

int ControllerCodePage::strona() const
{
    return zJezyka_ ? znana_ : stala_;
}

int ControllerCodePage::ustal(bool odswiez, const std::function<int(int& strona)>& czytajJezyk)
{
    if (!zJezyka_ || (znana_ != 0 && !odswiez))
        return strona();
    int przeczytana = 0;
    if (czytajJezyk(przeczytana) == 0) {
        znana_ = przeczytana;
        if (poznana_)
            poznana_(przeczytana);
    }
    return znana_ != 0 ? znana_ : text::Polska;
}

int CzytajJezykSterownika(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param,
                          const ModuleConversationOptions& opcje, int& strona)
{
    InfoMenu menu;
    const int wynik = moduleConversation(
        kom, adres, param, [&] { return ModulCzytajInfoMenu(kom, adres, param); },
        [&] { return ModulOdbierzInfoMenu(kom, menu, adres, param); }, opcje);
    if (wynik == 0)
        strona = stronaKodowaMenu(menu);
    return wynik;
}

}  // namespace vyx
