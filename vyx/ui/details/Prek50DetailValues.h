#pragma once

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// The values of the Prek-50 detail view (Tfszczegolyprek50) without its window: set
// values only in state 4, the elapsed minutes shown from 01 to 60, the limits -300 for
// the chamber and -200 for the core and channel 3, the controller's write address in
// place of the read gauge, and no alarm text: an error shows the glyph and an empty line.
class WidokPrek50Logika : public RamkaWidoku {
public:
    WidokPrek50Logika(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad = false);

    // State 4: a process runs.
    bool pracuje() const override { return k_.stanSterownika() == 4; }

    QString program;           // L_Program
    QString produkt;           // L_produkt
    QString tempZadana;        // L_tempZad
    QString tempBatonuZadana;  // Label2
    QString wilgotnoscZadana;  // L_wilgotnoscZad (always empty)
    QString czasKroku;         // L_czascyklu
    QString czasKrokuZadany;   // L_CzasCykluZad
    QString faza;              // L_faza (hidden)
    QString krok;              // Label_krok (hidden)
    QString temp;              // L_temp
    QString tempBatonu;        // Label5
    QString wilgotnosc;        // L_wilgotnosc: channel 3 in the temperature format

protected:
    void wartosciWidoku() override;
    void wyczyscWartosci() override;

private:
    void wyczyscProces();
};

}  // namespace vyx
