#pragma once

#include <functional>

class QBoxLayout;
class QDialog;
class QFormLayout;
class QLineEdit;
class QString;
class QWidget;
class Tdm1;

namespace vyx {

struct TabelaNrNazwa;

// Shared pieces of the dictionary dialogs.

// A field shown read-only in the button-face colour.
void poleTylkoDoOdczytu(QLineEdit* pole);
// "Записать" (default, object name "BitBtnZapisz") and "аннулируй" ("BitBtnAnuluj") at the
// bottom of a dialog.
QBoxLayout* przyciskiZapiszAnuluj(QDialog* okno, std::function<void()> zapisz, std::function<void()> anuluj);
// The number field ("EditNr"): whole numbers from 0 typed, or read-only as above.
QLineEdit* nowePoleNumeru(QWidget* okno, const QString& tekst, bool tylkoDoOdczytu);
// The name field ("EditNazwa"): up to 100 characters, at least 300 pixels wide.
QLineEdit* nowePoleNazwy(QWidget* okno, const QString& tekst);
// The rows "№" and "Наименование" of a dialog's form.
void wierszeNumerNazwa(QFormLayout* pola, QWidget* numer, QWidget* nazwa);
// Those rows of a dialog editing a row of a number-and-name table, the number read-only:
// the next free number for a new row (klucz -1), else the row's key and its stored name.
QFormLayout* polaWierszaNrNazwa(QWidget* okno, Tdm1& dm, const TabelaNrNazwa& tabela, int klucz, QLineEdit*& numer,
                                QLineEdit*& nazwa);

}  // namespace vyx
