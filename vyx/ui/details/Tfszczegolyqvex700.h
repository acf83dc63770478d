#pragma once

#include <functional>

#include "vyx/ui/details/Qvex700DetailValues.h"
#include "vyx/ui/details/ValueTableWindow.h"

namespace vyx {

// What the Qvex 700 view takes from the main window.
struct OpcjeOknaQvex700 {
    bool tylkoPodglad = false;  // archive mode
    OknoSzczegolow::IkonyPrzekaznikow ikony = RysowanaIkonaPrzekaznika;
    // F11: the controller's event history (ID_LOGGER).
    std::function<void(int idLoggera)> pokazHistorie;
    // The main window's moznaZamknacBaze: cleared while the history is open.
    bool* moznaZamknacBaze = nullptr;
};

// The detail view of the Qvex 700 (648 x 493): value table, program, product, operator,
// identifiers, 32 relay outputs, the chart copy, the service grid of six analog inputs
// and the humidity with the log addresses (F10), and the event history on F11.
class Tfszczegolyqvex700 : public OknoWartosci {
    Q_OBJECT
public:
    Tfszczegolyqvex700(KafelekModel& kafelek, UslugiWidoku uslugi, OpcjeOknaQvex700 opcje = {},
                       QWidget* parent = nullptr);

    const WidokQvex700Logika& logika() const { return logika_; }

    QWidget* PanelF10 = nullptr;
    QTableWidget* StringGridF10 = nullptr;

protected:
    void pokazWidok() override;

private:
    void F11();

    WidokQvex700Logika logika_;  // built before the base uses it: the base only keeps the reference
    OpcjeOknaQvex700 opcje_;
};

// PokazSzczegolyQvex700: the show routine of the view on a tile (the focus goes to the
// view before its timer starts).
void PokazSzczegolyQvex700(KafelekModel& kafelek, const UslugiWidoku& uslugi, const OpcjeOknaQvex700& opcje,
                           QWidget* parent = nullptr);

}  // namespace vyx
