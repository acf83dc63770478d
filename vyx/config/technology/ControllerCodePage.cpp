/*
 * Settles which code page a transfer of a controller's names uses, trying in turn the type's own
 * page, the page already known, a read of the controller's language and, for some types, a
 * question to the user. What is learned on the way goes into the shared ControllerKnowledge, where
 * later transfers on the same connection find it. ustal() comes first, and its 0 means the
 * transfer must not start; udany() follows once the names went through. CzytajJezykSterownika,
 * with its other arguments bound, fits the callback that ustal() takes.
 */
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

// Supplies tr() in the translation context vyx::ControllerCodePage, since the class itself is not
// a QObject.
struct TekstyStronyKodowej {
    Q_DECLARE_TR_FUNCTIONS(vyx::ControllerCodePage)
};

}  // namespace

// Both references are kept, not copied, so the knowledge and the prompt must outlive this object.
ControllerCodePage::ControllerCodePage(ControllerKnowledge& wiedza, ui::Prompt& prompt)
    : wiedza_(wiedza)
    , prompt_(prompt)
{
}

int ControllerCodePage::strona() const
{
    return wiedza_.stronaKodowa();
}

int ControllerCodePage::ustal(KierunekNazw kierunek, bool odswiez, const std::function<int(int& strona)>& czytajJezyk,
                              const std::atomic<bool>* anuluj)
{
    // Noted before a read that may outlast the form's connection: udany() later hands in this
    // number, and a transfer begun on an earlier connection then confirms nothing.
    pokolenie_ = wiedza_.pokolenie();
    ustalona_ = ustalStrone(kierunek, odswiez, czytajJezyk, anuluj);
    return ustalona_;
}

int ControllerCodePage::ustalStrone(KierunekNazw kierunek, bool odswiez,
                                    const std::function<int(int& strona)>& czytajJezyk, const std::atomic<bool>* anuluj)
{
    const QString typ = wiedza_.typ();
    if (!jezykZMenu(typ))
        return stronaBezJezyka(typ);
    // With `odswiez` a known page does not end the search, but it stays here as the fallback for a
    // failed read.
    const int znana = wiedza_.stronaZnana();
    if (znana != 0 && !odswiez)
        return znana;
    // A controller that did not tell its language on this connection is not asked again
    // while the window is open: the page known or chosen for it serves.
    if (wiedza_.jezykNieznany()) {
        if (znana != 0)
            return znana;
        // A cancelled question leaves stronaWybrana() at 0, so the next transfer asks the user
        // again.
        return wiedza_.stronaWybrana() != 0 ? wiedza_.stronaWybrana() : zapytaj(kierunek);
    }
    int przeczytana = 0;
    const int pokolenie = wiedza_.pokolenie();
    const int kod = czytajJezyk(przeczytana);
    // A failed read is passed on as 0, which teaches nothing but still compares the generations,
    // so a changed connection is noticed before the read's own failure is handled.
    if (!wiedza_.poznanaStrona(kod == 0 ? przeczytana : 0, pokolenie)) {
        // The form names another controller now: neither the page read nor the one known
        // before serves it.
        prompt_.message(ui::MessageIcon::Warning, TekstyStronyKodowej::tr("Предупреждение"),
                        TekstyStronyKodowej::tr("Подключение изменилось во время чтения языка контроллера: "
                                                "названия не переданы и не сохранены."));
        return 0;
    }
    // Code 0 with page 0 means the conversation worked but gave no page; it continues below as a
    // failed read does.
    if (kod == 0 && przeczytana != 0)
        return przeczytana;
    // Tested before the controller is marked as not telling its language: a cancelled read proves
    // nothing about that, and the mark would block further reads on this connection.
    if (anuluj && anuluj->load())
        return 0;
    // Set even when a known page is about to serve, so that a later refresh does not repeat the
    // failing read.
    if (stronaDoWyboru(typ))
        wiedza_.ustawJezykNieznany();
    // What this connection's controller is known to use serves when it cannot be asked.
    if (znana != 0)
        return znana;
    if (stronaDoWyboru(typ))
        return zapytaj(kierunek);
    prompt_.message(
        ui::MessageIcon::Warning, TekstyStronyKodowej::tr("Предупреждение"),
        TekstyStronyKodowej::tr("Не удалось прочитать язык контроллера (кодовую страницу его названий): %1.")
                .arg(OpisNieudanegoKroku(kod, typ, TekstyStronyKodowej::tr("чтение меню модуля")))
            + QLatin1Char('\n') + TekstyStronyKodowej::tr("Названия не переданы и не сохранены."));
    return 0;
}

// Turns the user's answer into a page number and keeps it in the knowledge. Nothing is kept on a
// cancel.
int ControllerCodePage::zapytaj(KierunekNazw kierunek)
{
    // The options in the order of the pages' numbers, from text::Cyrylica on.
    const QStringList strony{TekstyStronyKodowej::tr("Кириллица"), TekstyStronyKodowej::tr("Польская"),
                             TekstyStronyKodowej::tr("PC852 (центральноевропейская)")};
    // Guards the index into `strony` used for the proposal: with three options, text::Cyrylica + 2
    // is accepted and text::Cyrylica + 3 is not. A kept number outside the list falls through to
    // the next source.
    const auto jestStrona = [&strony](int s) { return s >= text::Cyrylica && s < text::Cyrylica + strony.size(); };
    // What is known first: the page the user chose for this controller, then the one it last
    // told, else the program's own.
    const int wybrana = wiedza_.stronaWybranaWiersza();
    const int wiersza = wiedza_.stronaWiersza();
    QString skad;
    int proponowana = text::Cyrylica;
    if (jestStrona(wybrana)) {
        proponowana = wybrana;
        skad = TekstyStronyKodowej::tr("Предлагается «%1» — выбрана для этого контроллера пользователем, "
                                       "названия в ней уже были переданы успешно.");
    } else if (jestStrona(wiersza)) {
        proponowana = wiersza;
        skad = TekstyStronyKodowej::tr(
            "Предлагается «%1» — страница, которую этот контроллер использовал в последний раз.");
    } else {
        skad = TekstyStronyKodowej::tr("Предлагается «%1» — собственная кодовая страница программы.");
    }
    const QString tekst = TekstyStronyKodowej::tr("Контроллер не сообщил свой язык, поэтому неизвестно, в какой "
                                                  "кодовой странице его названия.")
        + QLatin1Char('\n')
        + (kierunek == KierunekNazw::Odczyt
               ? TekstyStronyKodowej::tr("Названия будут прочитаны в кодовой странице, выбранной сейчас.")
               : TekstyStronyKodowej::tr("Названия будут отправлены в кодовой странице, выбранной сейчас."))
        + QLatin1Char(' ')
        + TekstyStronyKodowej::tr("Выбор действует для этого контроллера, пока окно открыто; после удачной передачи "
                                  "он сохраняется с контроллером по OK и предлагается в следующий раз.")
        + QLatin1Char('\n') + skad.arg(strony[proponowana - text::Cyrylica]);
    const int wybor = prompt_.choice(TekstyStronyKodowej::tr("Кодовая страница названий"), tekst, strony);
    if (wybor < 0)
        return 0;
    // The third option has index 2 and so becomes text::Cyrylica + 2. A page other than the one
    // chosen before starts unconfirmed.
    wiedza_.ustawStroneWybrana(text::Cyrylica + wybor);
    return wiedza_.stronaWybrana();
}

// Safe to leave to the knowledge to judge: it ignores page 0, a page the user did not choose and a
// transfer from an earlier generation.
void ControllerCodePage::udany()
{
    wiedza_.udanyTransfer(ustalona_, pokolenie_);
}

// The first callback requests the menu descriptor and the second collects it into `menu`. On a
// failing code `strona` is left untouched, so the caller sets its starting value.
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
