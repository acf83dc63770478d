#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "vyx/comm/commands/ModuleConversation.h"

namespace vyx {

class TFkomunikacja;

// The code page of one controller's names as a transfer of names needs it: known (kept with
// the controller), fixed by a type that tells no language, or read from the controller's
// language before the first name goes out or comes in. Never taken from another controller,
// nor from the type of one that tells its language without asking it first.
class ControllerCodePage {
public:
    // `znana`: the page kept with the controller, 0 while its language was never read (or
    // after a change of the connection the window made); `poznana` is told each page a read
    // of the language gives (the window keeps it with the controller).
    ControllerCodePage(QString typ, int znana, std::function<void(int)> poznana = {});

    // The page the names would travel in now: the type's own for a type that tells no
    // language, else the known one; 0 while it is not known.
    int strona() const;

    // The page of the transfer about to start: at once for a type that tells no language and
    // for a known page (unless `odswiez`); otherwise `czytajJezyk` reads the controller's
    // language (0 and the page, or a failing code) and the page read is kept (`poznana`).
    // When the read fails a known page serves; without one the names go in "Polska", the
    // page of a controller that tells no language, for this transfer only: nothing is kept
    // and the next transfer asks again (a send still asks the user about letters that page
    // lacks).
    int ustal(bool odswiez, const std::function<int(int& strona)>& czytajJezyk);

private:
    int znana_;
    int stala_;
    bool zJezyka_;
    std::function<void(int)> poznana_;
};

// The controller's language through its communication module: the menu descriptor handed
// over, waited for and collected (moduleConversation with `opcje`); the page it gives
// (stronaKodowaMenu) into `strona`. 0, or the failing code.
int CzytajJezykSterownika(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param,
                          const ModuleConversationOptions& opcje, int& strona);

}  // namespace vyx
