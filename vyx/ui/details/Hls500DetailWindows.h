#pragma once

#include <array>
#include <functional>

#include "vyx/ui/details/Hls500DetailValues.h"
#include "vyx/ui/details/ValueTableWindow.h"

namespace vyx {

// What the HLS 500 family views take from the main window.
struct OpcjeOknaHls500 {
    bool tylkoPodglad = false;  // archive mode
    OknoSzczegolow::IkonyPrzekaznikow ikony = RysowanaIkonaPrzekaznika;
    // F11 (hls-500, ziz-500 and the tumbler): the operator actions of the controller
    // (ID_LOGGER, Qvex 1000 table).
    std::function<void(int idLoggera, bool tabelaQvx1000)> pokazDzialaniaOperatora;
};

// The window the HLS 500 family views share (648 x 493): value table, program, product,
// identifiers, relay outputs, the service panel of channels 3 to 10 with the log
// addresses (F10) and the chart copy; each view shows or hides its parts.
class OknoHls500 : public OknoWartosci {
    Q_OBJECT
public:
    const WidokHls500Logika& logika() const { return logika_; }

    QWidget* Panel3 = nullptr;
    std::array<QLabel*, 8> KanalyPanelu3{};  // Label8, Label10 .. Label16

protected:
    OknoHls500(KafelekModel& kafelek, UslugiWidoku uslugi, OdmianaHls500 odmiana, OpcjeOknaHls500 opcje,
               QWidget* parent);
    void pokazWidok() override;

    WidokHls500Logika logika_;  // built before the base uses it: the base only keeps the reference
    OpcjeOknaHls500 opcje_;
};

// hls-500 and kon-vq-q500 (mas mode off) and ziz-500 (mas mode on): relay switches 1 to 14,
// operator actions on F11.
class Tfszczegolyhls500 : public OknoHls500 {
    Q_OBJECT
public:
    Tfszczegolyhls500(KafelekModel& kafelek, UslugiWidoku uslugi, bool trybMas, OpcjeOknaHls500 opcje = {},
                      QWidget* parent = nullptr);
};

// The hlsmas tumbler: all 32 switches, no chart, its own row captions, operator actions
// on F11.
class TFszczegolyHlsmas : public OknoHls500 {
    Q_OBJECT
public:
    TFszczegolyHlsmas(KafelekModel& kafelek, UslugiWidoku uslugi, OpcjeOknaHls500 opcje = {},
                      QWidget* parent = nullptr);
};

// The vrl-500 mixer: no switches, identifiers or step name; the mixer panel (set water,
// trough, stirrer, water meter, water temperature, end condition); no F11.
class Tfszczegolymiesiarka : public OknoHls500 {
    Q_OBJECT
public:
    Tfszczegolymiesiarka(KafelekModel& kafelek, UslugiWidoku uslugi, OpcjeOknaHls500 opcje = {},
                         QWidget* parent = nullptr);

    QLabel *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr,
           *Label31 = nullptr;

protected:
    void pokazWidok() override;
};

// The show routines on a tile.
void PokazSzczegolyHls500(KafelekModel& kafelek, bool trybMas, const UslugiWidoku& uslugi, const OpcjeOknaHls500& opcje,
                          QWidget* parent = nullptr);
void PokazSzczegolyHlsmas(KafelekModel& kafelek, const UslugiWidoku& uslugi, const OpcjeOknaHls500& opcje,
                          QWidget* parent = nullptr);
void PokazSzczegolyMiesiarki(KafelekModel& kafelek, const UslugiWidoku& uslugi, const OpcjeOknaHls500& opcje,
                             QWidget* parent = nullptr);

}  // namespace vyx
