#pragma once

#include <functional>

class QBoxLayout;
class QDialog;
class QLineEdit;
class QWidget;

namespace vyx {

// Shared pieces of the dictionary dialogs.

// A field shown read-only in the button-face colour.
void poleTylkoDoOdczytu(QLineEdit* pole);
// "Записать" (default, object name "BitBtnZapisz") and "аннулируй" ("BitBtnAnuluj") at the
// bottom of a dialog.
QBoxLayout* przyciskiZapiszAnuluj(QDialog* okno, std::function<void()> zapisz, std::function<void()> anuluj);

}  // namespace vyx
