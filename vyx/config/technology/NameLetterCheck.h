#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/text/Charsets.h"

namespace ui {
class Prompt;
}

namespace vyx {

// Names on their way to a controller whose code page lacks some of their letters: never
// cut or replaced without a word, the user is told which names and which letters and
// decides.

// One name as it goes out: how the question calls it ("Программа 5") and its text (the
// part the wire carries).
struct NazwaDoWyslania {
    QString opis;
    QString nazwa;
};

// One line per name the page `strona` does not carry whole: its description, the name in
// quotes and the letters (text::znakiPozaStrona).
QStringList LiniePozaStrona(int strona, const QList<NazwaDoWyslania>& nazwy);

// True at once when every name fits the page; otherwise the question listing them ("Yes"
// sends them with those letters as the controller's page turns them, "No" sends nothing).
bool ZgodaNaLiteryPozaStrona(ui::Prompt& prompt, int strona, const QList<NazwaDoWyslania>& nazwy);

// The same for names that go out as the bytes of a PC page (the terminals' texts): the
// letters `strona` has no byte for.
QStringList LiniePozaStrona(text::CodePage strona, const QList<NazwaDoWyslania>& nazwy);
bool ZgodaNaLiteryPozaStrona(ui::Prompt& prompt, text::CodePage strona, const QList<NazwaDoWyslania>& nazwy);

}  // namespace vyx
