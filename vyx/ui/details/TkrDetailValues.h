#pragma once

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// The read gauge of the TKR 023 view: 100 less the unread part of the controller's
// record ring 0..3071 in percent (ProcentZapelnienia from the PC's read address plus one
// to the controller's write address).
int PostepOdczytuTkr(int adresPoprzedni, int adresOstatni);

// The values of the TKR 023 detail view (Tfszczegolytkr023) without its window: the
// remaining step time, core temperatures to the nearest whole number, the unread part of
// the record ring in the read gauge, the level line with the PC's next address, no
// identifiers and no current humidity.
class WidokTkr023Logika : public RamkaWidoku {
public:
    WidokTkr023Logika(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad = false);

    // Above 9, or 2 (paused).
    bool pracuje() const override;

    QString program;                     // L_Program
    QString produkt;                     // L_produkt
    QString tempZadana;                  // L_tempZad
    QString tempBatonuZadana;            // Label2
    QString wilgotnoscZadana;            // L_wilgotnoscZad
    QString czasKroku;                   // L_czascyklu: the remaining step time
    QString czasKrokuZadany;             // L_CzasCykluZad
    QString faza;                        // L_faza
    QString krok;                        // Label_krok: the step number READ_PHASE
    QString temp;                        // L_temp
    QString tempBatonu;                  // Label5
    QString licznik;                     // L_Licznik
    bool odczytGaugeWidoczny = false;    // Gauge_Odczyt
    bool odczytEtykietaWidoczna = true;  // L_odczyt

protected:
    QString tekstAlarmu() const override { return QString(); }
    void wartosciWidoku() override;
    void wyczyscWartosci() override;

private:
    void wyczyscProces();
};

}  // namespace vyx
