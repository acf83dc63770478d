#pragma once

#include <array>
#include <functional>

#include <QString>

#include "vyx/core/history/ProcessIdentifiers.h"
#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// What the terminal monitor looks up: a settings row (MY_STRINGS), the product name of
// a code in a terminal list, and the part lengths of the terminal identifiers. A hook
// left unset gives an empty text, the code itself, and 16 characters a part.
struct UslugiTerminala {
    std::function<QString(const QString& nazwa)> czytajUstawienie;
    NazwaIdKevFn nazwaIdKev;
    std::function<IlosciZnakow()> ilosciZnakowId;
};

// The values of the terminal monitor (TFormKev120) of a KEV-120, RAV-120 or FYN-120
// without its window: state, operator, three or four values, the list captions black for
// the lists the terminal holds, and the 8 x 8 part names of the eight identifiers. A
// transmission error leaves state, operator and grid as they were.
class TerminalDetailValues : public DetailFrame {
public:
    TerminalDetailValues(TileModel& kafelek, UslugiWidoku uslugi, UslugiTerminala terminal, bool trybRav, bool trybFyn);

    bool TrybRav = false;
    bool TrybFyn = false;
    std::array<QString, 3> Jednostka;  // Jednostka1 .. Jednostka3, read on the first refresh
    QString podpisCzwartego;           // Label7: the channel 4 name

    // (0, i): caption box of list i; (r, s): part s of identifier r; r, s, i 1..8.
    std::array<std::array<QString, 9>, 9> KomorkiId;
    std::array<bool, 9> podpisCzarny{};  // caption box i in black (else silver)

    QString stan;         // L_Stan
    QString operatorKev;  // L_operator
    QString kpa;          // Label6

protected:
    void poPierwszymOdczycie() override;
    void wartosciWidoku() override;
    void wyczyscWartosci() override;

private:
    UslugiTerminala t_;
    IlosciZnakow ilosci_ = domyslneIlosciZnakowId();
};

// "Kev120 Level= 0x%2.2X, PC Level= 0x%2.2X" of the two log addresses.
QString LicznikKev120(int adresOstatni, int adresPoprzedni);

}  // namespace vyx
