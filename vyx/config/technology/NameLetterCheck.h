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

// Where the names go: to the controller, or into a file that keeps them in 8 bits.
enum class CelNazw { Sterownik, Plik };

// One line per name the page `strona` does not carry whole: its description, the name in
// quotes and the letters (text::znakiPozaStrona).
QStringList LiniePozaStrona(int strona, const QList<NazwaDoWyslania>& nazwy);

// True at once when every name fits the page; otherwise the question listing them ("Yes"
// sends them with those letters as the controller's page turns them, "No" sends nothing).
bool ZgodaNaLiteryPozaStrona(ui::Prompt& prompt, int strona, const QList<NazwaDoWyslania>& nazwy);

// The same for names kept in an 8-bit ANSI page of the PC (Windows-1251 for the TKS 2100
// and the KEV-120 texts, Windows-1250 or -1251 for a "*.p1w" file): the letters the page
// has no byte for, each once in the order of the name; the lines; the question, which
// says where the names go ("Yes": they go with "?" in place of those letters).
QString ZnakiPozaStronaAnsi(text::CodePage strona, const QString& nazwa);
QStringList LiniePozaStrona(text::CodePage strona, const QList<NazwaDoWyslania>& nazwy);
bool ZgodaNaLiteryPozaStrona(ui::Prompt& prompt, text::CodePage strona, const QList<NazwaDoWyslania>& nazwy,
                             CelNazw cel = CelNazw::Sterownik);

}  // namespace vyx
