#pragma once

#include <QDialog>

namespace ui {

// Edits `wartosc` in a dialog: the dialog is filled with it (wypelnij()) and shown; when the
// user accepts, `wartosc` becomes what the dialog reads back (odczytaj()). False, with
// `wartosc` untouched, when the dialog was cancelled.
template <class Dialog, class Value>
bool edytujWOknie(Dialog& okno, Value& wartosc)
{
    okno.wypelnij(wartosc);
    if (okno.exec() != QDialog::Accepted)
        return false;
    wartosc = okno.odczytaj();
    return true;
}

}  // namespace ui
