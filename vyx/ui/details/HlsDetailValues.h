#pragma once

#include <array>

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// The values of the HLS 2000 / Qvex 1000 detail view (TFszczegolyHls) without its window:
// the frame with 32 switches in four rows of eight, twelve identifiers, the error and
// alarm texts of the HLS tables for both types, and the view's value table, operator,
// log addresses and channels 3 to 10.
class WidokHlsLogika : public RamkaWidoku {
public:
    WidokHlsLogika(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad = false);

    // The controller runs: state above 9, or 2 (paused).
    bool pracuje() const override;

    bool obrazQvex = false;         // Imageqvex in place of Imagehls (chosen on the first refresh)
    QString program;                // L_Program
    QString produkt;                // L_produkt
    QString tempZadana;             // L_tempZad
    QString tempBatonuZadana;       // Label2
    QString wilgotnoscZadana;       // L_wilgotnoscZad
    QString czasKroku;              // L_czascyklu
    QString czasKrokuZadany;        // L_CzasCykluZad
    QString faza;                   // L_faza
    QString nazwaKroku;             // Label_krok
    QString temp;                   // L_temp
    QString tempBatonu;             // Label5
    QString wilgotnosc;             // L_wilgotnosc
    QString operatorNazwa;          // lboper
    QString licznik;                // L_Licznik
    std::array<QString, 8> kanaly;  // Label8, Label10 .. Label16: channels 3 to 10

protected:
    void poPierwszymOdczycie() override;
    QString tekstAlarmu() const override;
    void wartosciWidoku() override;
    void wyczyscWartosci() override;

private:
    void wyczyscProces();
    QString temperatura(double v) const;
};

// "HLS Level= 0x%2.2X, PC Level= 0x%2.2X" of the two log addresses.
QString LicznikHls(int adresOstatni, int adresPoprzedni);

}  // namespace vyx
