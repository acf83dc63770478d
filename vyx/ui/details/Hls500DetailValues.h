#pragma once

#include <array>

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// The windows of the HLS 500 line: hls-500 and kon-vq-q500 (mas mode off), ziz-500 (mas
// mode on), the hlsmas tumbler and the vrl-500 mixer.
enum class OdmianaHls500 { Hls500, Ziz500, Hlsmas, Mieszarka };

// The values of the HLS 500 family views (Tfszczegolyhls500, TFszczegolyHlsmas,
// Tfszczegolymiesiarka) without their windows. They work like the Qvex 700 view (32
// switches in four rows of eight, twelve identifiers, HLS 2000 error texts) with these
// departures: the read panel shows from ReadlogProcent 0 on; no operator; the hls-500
// and ziz-500 alarm texts of "hls-500"; ziz-500 and the tumbler show the core values as
// whole numbers (halves to even); the humidity is "***" only at 101 and above; the
// tumbler always shows the program number and takes no relay icons; the mixer shows its
// step time with seconds and fills its own panel (trough, stirrer, water, end condition)
// instead of the step name.
class Hls500DetailValues : public DetailFrame {
public:
    Hls500DetailValues(TileModel& kafelek, UslugiWidoku uslugi, OdmianaHls500 odmiana, bool tylkoPodglad = false);

    OdmianaHls500 odmiana() const { return odmiana_; }
    // The mas mode flag of Tfszczegolyhls500 (ziz-500).
    bool trybMas() const { return odmiana_ == OdmianaHls500::Ziz500; }

    int typProduktu = 0;  // TYP_PRODUKTU of the first refresh (not the tumbler)

    // The mixer panel: Label26 end condition, Label27 set water, Label28 trough, Label29
    // stirrer, Label30 water meter, Label31 water temperature.
    QString warunekKonca, iloscWody, stanDziezy, stanMieszadla, stanWodomierza, temperaturaWody;
    // In the order of the panel's rows: set water, trough, stirrer, water meter, water
    // temperature, end condition.
    QStringList wartosciPanelu() const override;

protected:
    void poPierwszymOdczycie() override;
    void wartosciWidoku() override;

private:
    void wypelnijMieszarke();
    QString rdzen(double v) const;  // Label2 and Label5 by the window
    QString wilgotnoscOdmiany(double v) const;

    OdmianaHls500 odmiana_;
};

// The mixer's trough state of Kanal4 taken to the nearest integer: 0 "Stop", 1 "Lewo",
// 2 "Prawo"; any other value keeps `dotad`.
QString StanDziezy(double kanal4, const QString& dotad);
// The mixer's end condition of READ_PHASE: 0 empty, 1 "Czas", 2 "Temperatura ciasta",
// 3 "Gęstość", 4 "Obroty"; any other value keeps `dotad`.
QString WarunekKonca(int faza, const QString& dotad);

}  // namespace vyx
