#pragma once

#include <QString>

// The message boxes every window of the programs uses. They all go through
// prompt(), so a test can script the answers.

namespace ui {

// Boxes with the caller's caption.
bool PokazInformacje(const QString& caption, const QString& text);   // always true
bool PokazOstrzezenie(const QString& caption, const QString& text);  // always true
bool PytanieTakNie(const QString& caption, const QString& text);     // true for Yes; No is the default

// Short forms with a fixed caption.
void PokazBlad(const QString& text);      // "Błąd", error icon
void PokazUwage(const QString& text);     // "Uwaga", warning icon
void PokazInfo(const QString& text);      // "Informacja", information icon
bool ZapytajTakNie(const QString& text);  // "Pytanie"; true for Yes, No is the default

// The program's own dialogs.
void PokazKomunikat(const QString& text);  // own OK box, the standard result report
int PytanieWlasne(const QString& text);    // "Brindelax" Yes/No: 6 for Yes, else 7

}  // namespace ui
