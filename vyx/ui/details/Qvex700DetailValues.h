#pragma once

#include <array>

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// One row of the Qvex 700 view's service grid (F10): the channel's caption and its value.
struct WierszF10 {
    QString nazwa;
    QString wartosc;
    bool operator==(const WierszF10&) const = default;
};

// The value through the format when it is above -300, else "***".
QString FormatujWartosc(const QString& format, double wartosc);

// The values of the Qvex 700 detail view (Tfszczegolyqvex700) without its window: the
// frame with 32 switches in four rows of eight, the read panel only while the log is read
// (ReadlogProcent above 0), the error texts of the Qvex 700 and the HLS 2000 alarm texts,
// twelve identifiers, program, product, operator, step name, the current values and the
// service grid of six analog inputs and the humidity.
class WidokQvex700Logika : public RamkaWidoku {
public:
    WidokQvex700Logika(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad = false);

    // The controller runs: state above 9, or 2 (paused).
    bool pracuje() const override;

    int typProduktu = 0;                  // TYP_PRODUKTU of the first refresh
    QString program;                      // L_Program
    QString produkt;                      // L_produkt
    QString tempZadana;                   // L_tempZad
    QString tempBatonuZadana;             // Label2
    QString wilgotnoscZadana;             // L_wilgotnoscZad
    QString czasKroku;                    // L_czascyklu
    QString czasKrokuZadany;              // L_CzasCykluZad
    QString faza;                         // L_faza
    QString nazwaKroku;                   // Label_krok
    QString temp;                         // L_temp
    QString tempBatonu;                   // Label5
    QString wilgotnosc;                   // L_wilgotnosc
    QString operatorNazwa;                // lboper
    QString licznik;                      // L_Licznik
    std::array<WierszF10, 7> wierszeF10;  // StringGridF10

protected:
    void poPierwszymOdczycie() override;
    QString tekstAlarmu() const override;
    void wartosciWidoku() override;
    void wyczyscWartosci() override;

private:
    void wyczyscProces();
};

// The humidity of the Qvex 700 view: "%3.0f %%" from 0 to below 101, else "***".
QString WilgotnoscQvex700(double wilgotnosc);

}  // namespace vyx
