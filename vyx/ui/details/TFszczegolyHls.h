#pragma once

#include <array>

#include "vyx/ui/details/HlsDetailValues.h"
#include "vyx/ui/details/ValueTableWindow.h"

namespace vyx {

// What the HLS view takes from the main window.
struct OpcjeOknaHls {
    bool tylkoPodglad = false;  // archive mode
    OknoSzczegolow::IkonyPrzekaznikow ikony = RysowanaIkonaPrzekaznika;
    // F11: the operator actions of the controller (ID_LOGGER, Qvex 1000 table).
    std::function<void(int idLoggera, bool tabelaQvx1000)> pokazDzialaniaOperatora;
};

// The detail view of the HLS 2000 and Qvex 1000 (648 x 493): picture, value table, program,
// product, operator, identifiers, 32 relay outputs, the service panel of channels 3 to 10
// and the log addresses (F10), the chart copy, and the operator actions on F11.
class TFszczegolyHls : public OknoWartosci {
    Q_OBJECT
public:
    TFszczegolyHls(KafelekModel& kafelek, UslugiWidoku uslugi, OpcjeOknaHls opcje = {}, QWidget* parent = nullptr);

    const WidokHlsLogika& logika() const { return logika_; }

    QLabel* Imagehls = nullptr;
    QLabel* Imageqvex = nullptr;
    QWidget* Panel3 = nullptr;
    std::array<QLabel*, 8> KanalyPanelu3{};  // Label8, Label10 .. Label16

protected:
    void pokazWidok() override;

private:
    WidokHlsLogika logika_;  // built before the base uses it: the base only keeps the reference
    OpcjeOknaHls opcje_;
};

// PokazSzczegolyHls: the show routine of the view on a tile.
void PokazSzczegolyHls(KafelekModel& kafelek, const UslugiWidoku& uslugi, const OpcjeOknaHls& opcje,
                       QWidget* parent = nullptr);

}  // namespace vyx
