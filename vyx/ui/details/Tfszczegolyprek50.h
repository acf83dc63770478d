#pragma once

#include "vyx/ui/details/Prek50DetailValues.h"
#include "vyx/ui/details/ValueTableWindow.h"

namespace vyx {

// The detail view of the Prek-50: the value table with its Polish design captions, the
// controller's write address in the read panel, the chart copy. No step labels, no
// relays, no alarm text; only the close button closes it (Esc does nothing).
class Tfszczegolyprek50 : public OknoWartosci {
    Q_OBJECT
public:
    Tfszczegolyprek50(KafelekModel& kafelek, UslugiWidoku uslugi = {}, bool tylkoPodglad = false,
                      QWidget* parent = nullptr);

    const WidokPrek50Logika& logika() const { return logika_; }

protected:
    void pokazWidok() override;
    // No key handling in this window.
    void keyPressEvent(QKeyEvent* e) override;

private:
    WidokPrek50Logika logika_;  // built before the base uses it: the base only keeps the reference
};

// PokazSzczegolyPrek50: the show routine.
void PokazSzczegolyPrek50(KafelekModel& kafelek, const UslugiWidoku& uslugi = {}, bool tylkoPodglad = false,
                          QWidget* parent = nullptr);

}  // namespace vyx
