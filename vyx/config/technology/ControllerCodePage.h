#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include <QString>

#include "vyx/comm/commands/ModuleConversation.h"

namespace ui {
class Prompt;
}

namespace vyx {

class ControllerKnowledge;
class TFkomunikacja;

// Whether a transfer reads the controller's names or sends them.
enum class KierunekNazw { Odczyt, Wysylka };

// The code page of one transfer of a controller's names: the type's own for a type that
// tells no language, the page known on the form's connection (ControllerKnowledge), or the
// controller's language read before the first name goes out or comes in. Never guessed:
// when the language cannot be read and no page is known for this connection, the transfer
// stops with the cause said; for a controller whose names travel over its direct link (its
// language comes through a communication module it may lack) the user is asked which page
// to use, what is known proposed: the page the user chose for this controller before, else
// the one the row kept, else the program's own (Cyrillic), the question saying which. That
// answer, and that the controller did not tell its language, hold for the connection while
// the window is open: its later transfers neither ask the controller nor the user again.
// Once a transfer in the page chosen went through (udany()), the row keeps it as the user's
// choice on OK (ControllerKnowledge::stronaWybranaDoZapisu).
class ControllerCodePage {
public:
    ControllerCodePage(ControllerKnowledge& wiedza, ui::Prompt& prompt);

    // The page the names would travel in now without asking: 0 while it is not known.
    int strona() const;

    // The page of the transfer about to start: at once for a type that tells no language and
    // for a known page (unless `odswiez`); otherwise `czytajJezyk` reads the controller's
    // language (0 and the page, or a failing code) and a page read is learned. A failed read
    // leaves a known page serving; without one the user is told the cause (or asked, above).
    // A read during which the form's connection changed gives nothing and is said so.
    // 0: the transfer does not go on (nothing is said more when `anuluj` was set meanwhile).
    int ustal(KierunekNazw kierunek, bool odswiez, const std::function<int(int& strona)>& czytajJezyk,
              const std::atomic<bool>* anuluj = nullptr);
    // The transfer of names the last ustal() began went through in its page.
    void udany();

private:
    int ustalStrone(KierunekNazw kierunek, bool odswiez, const std::function<int(int& strona)>& czytajJezyk,
                    const std::atomic<bool>* anuluj);
    // The user's page for the names of this connection (0: cancelled), kept for it.
    int zapytaj(KierunekNazw kierunek);

    ControllerKnowledge& wiedza_;
    ui::Prompt& prompt_;
    int ustalona_ = 0;   // the page the last ustal() gave
    int pokolenie_ = 0;  // the knowledge's generation when it began
};

// The controller's language through its communication module: the menu descriptor handed
// over, waited for and collected (moduleConversation with `opcje`); the page it gives
// (stronaKodowaMenu) into `strona`. 0, or the failing code.
int CzytajJezykSterownika(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param,
                          const ModuleConversationOptions& opcje, int& strona);

}  // namespace vyx
