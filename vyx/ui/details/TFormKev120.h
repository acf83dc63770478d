#pragma once

#include <array>

#include "vyx/ui/details/DetailWindow.h"
#include "vyx/ui/details/TerminalDetailValues.h"

class QLineEdit;
class QFrame;

namespace vyx {

// The terminal monitor of a KEV-120, RAV-120 or FYN-120 (refreshed every 1200 ms): state,
// operator, three values (a fourth in kPa for the RAV-120), the clock, the alarm line, and
// the 72 boxes of the eight list captions over the 8 x 8 part names of the terminal's
// identifiers. Esc closes it; F10 shows the level line. The detail window gives the frame
// of its description; this window places the terminal's own labels and boxes.
class TFormKev120 : public DetailWindow {
    Q_OBJECT
public:
    TFormKev120(TileModel& kafelek, UslugiWidoku uslugi, UslugiTerminala terminal, bool trybRav, bool trybFyn,
                QWidget* parent = nullptr);

    const TerminalDetailValues& logika() const { return DetailWindow::logika<TerminalDetailValues>(); }

    QLabel *Label3 = nullptr, *L_Stan = nullptr, *Label4 = nullptr, *L_operator = nullptr;
    QLabel *L_OdczytaneTxt = nullptr, *L_temp = nullptr, *L_tempB = nullptr, *L_wilgotnosc = nullptr;
    QLabel *Label7 = nullptr, *Label6 = nullptr;
    QFrame* Shape5 = nullptr;
    // (0, i) the caption box of list i, (r, s) the cell of identifier r, part s.
    std::array<std::array<QLineEdit*, 9>, 9> KomorkiId{};

protected:
    void pokazWidok() override;
};

// PokazMonitorKev: the show routine (the fourth row shows for a RAV-120).
void PokazMonitorKev(TileModel& kafelek, const UslugiWidoku& uslugi, const UslugiTerminala& terminal, bool trybRav,
                     bool trybFyn, QWidget* parent = nullptr);

}  // namespace vyx
