#pragma once

#include <QStringList>

namespace vyx {

// Which LOGGERS columns each reader and writer of the settings record handles. Column
// names are fixed here; statement texts are built only from these lists.
enum class ZakresKolumn {
    Pelny,       // full reader of the main module
    Krotki,      // short reader of the main module
    Watek,       // reader of a process store (worker threads)
    Wstawienie,  // insert of a new controller
    Zmiana,      // update of an existing controller
};

QStringList KolumnySterownika(ZakresKolumn zakres);

// "F00" .. "F99".
QStringList KolumnySetup();

}  // namespace vyx
