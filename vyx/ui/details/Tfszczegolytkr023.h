#pragma once

#include "vyx/ui/details/TkrDetailValues.h"
#include "vyx/ui/details/ValueTableWindow.h"

namespace vyx {

// The detail view of the TKR 023: the TKS value table with the remaining step time and
// integer core temperatures, ten relay switches in one row, the unread part of the record
// ring in the read gauge, the chart copy, and the level line on F10. The identification
// grid and the current humidity are hidden.
class Tfszczegolytkr023 : public OknoWartosci {
    Q_OBJECT
public:
    Tfszczegolytkr023(KafelekModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad = false, QWidget* parent = nullptr);

    const WidokTkr023Logika& logika() const { return logika_; }
    // The identification caption, the grid and the current humidity go for the life of
    // the window (the show routine, after the first refresh).
    void UkryjIdentyfikacje();

protected:
    void pokazWidok() override;

private:
    WidokTkr023Logika logika_;  // built before the base uses it: the base only keeps the reference
};

// PokazSzczegolyTkr023: the show routine; the grid, its caption and the current humidity
// are hidden for the life of the window after the first refresh.
void PokazSzczegolyTkr023(KafelekModel& kafelek, const UslugiWidoku& uslugi, bool tylkoPodglad = false,
                          QWidget* parent = nullptr);

}  // namespace vyx
