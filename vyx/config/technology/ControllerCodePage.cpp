#include "vyx/config/technology/ControllerCodePage.h"

#include <QCoreApplication>
#include <QStringList>

#include "common/prompt/Prompt.h"
#include "common/text/CodePages.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/technology/NameCodePage.h"

namespace vyx {

namespace {

struct TekstyStronyKodowej {
    Q_DECLARE_TR_FUNCTIONS(vyx::ControllerCodePage)
};

}  // namespace

ControllerCodePage::ControllerCodePage(ControllerKnowledge& wiedza, ui::Prompt& prompt)
    : wiedza_(wiedza)
    , prompt_(prompt)
{
}

int ControllerCodePage::strona() const
{
    return wiedza_.stronaKodowa();
}

int ControllerCodePage::ustal(bool odswiez, const std::function<int(int& strona)>& czytajJezyk,
                              const std::atomic<bool>* anuluj)
{
    const QString typ = wiedza_.typ();
    if (!jezykZMenu(typ))
        return stronaBezJezyka(typ);
    const int znana = wiedza_.stronaZnana();
    if (znana != 0 && !odswiez)
        return znana;
    int przeczytana = 0;
    const int pokolenie = wiedza_.pokolenie();
    const int kod = czytajJezyk(przeczytana);
    if (!wiedza_.poznanaStrona(kod == 0 ? przeczytana : 0, pokolenie)) {
        // The form names another controller now: neither the page read nor the one known
        // before serves it.
        prompt_.message(ui::MessageIcon::Warning, TekstyStronyKodowej::tr("Предупреждение"),
                        TekstyStronyKodowej::tr("Подключение изменилось во время чтения языка контроллера: "
                                                "названия не переданы и не сохранены."));
        return 0;
    }
    if (kod == 0 && przeczytana != 0)
        return przeczytana;
    if (anuluj && anuluj->load())
        return 0;
    // What this connection's controller is known to use serves when it cannot be asked.
    if (znana != 0)
        return znana;
    const QString przyczyna
        = TekstyStronyKodowej::tr("Не удалось прочитать язык контроллера (кодовую страницу его названий): %1.")
              .arg(OpisNieudanegoKroku(kod, typ, TekstyStronyKodowej::tr("чтение меню модуля")));
    if (!stronaDoWyboru(typ)) {
        prompt_.message(ui::MessageIcon::Warning, TekstyStronyKodowej::tr("Предупреждение"),
                        przyczyna + QLatin1Char('\n')
                            + TekstyStronyKodowej::tr("Названия не переданы и не сохранены."));
        return 0;
    }
    // The page of this transfer only: the controller keeps none from a guess.
    const QStringList strony{TekstyStronyKodowej::tr("Кириллица"), TekstyStronyKodowej::tr("Польская"),
                             TekstyStronyKodowej::tr("PC852 (центральноевропейская)")};
    const int wybor = prompt_.choice(
        TekstyStronyKodowej::tr("Подтверждение"),
        przyczyna + QLatin1Char('\n')
            + TekstyStronyKodowej::tr("В какой кодовой странице передать названия? Выбор не сохраняется: "
                                      "следующая передача спросит контроллер снова."),
        strony);
    if (wybor < 0)
        return 0;
    return text::Cyrylica + wybor;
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
