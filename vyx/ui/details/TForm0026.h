#pragma once

#include <array>

#include "vyx/ui/details/Tks026DetailValues.h"
#include "vyx/ui/details/ValueTableWindow.h"

namespace vyx {

// The TKS 026 / VQ-026 monitor (650 x 418, refreshed every 1200 ms): the value table of
// chamber temperature, humidity, step time and phase, six step pictures, eight relay
// pictures, the buffer gauge. No identifier grid; Esc closes it.
class TForm0026 : public OknoWartosci {
    Q_OBJECT
public:
    explicit TForm0026(KafelekModel& kafelek, UslugiWidoku uslugi = {}, QWidget* parent = nullptr);

    const Widok0026Logika& logika() const { return logika_; }

    QLabel* L_FazaZad = nullptr;
    std::array<QLabel*, 6> ImStep{};  // ImStep1 .. ImStep6
    std::array<QLabel*, 8> IM_REL{};  // IM_REL_01 .. IM_REL_08
    int zaladowaneObrazy = 0;         // bitmaps loaded into the pictures

protected:
    void pokazWidok() override;

private:
    // Loads the named bitmap when the picture's Tag says another state.
    void zaladuj(QLabel* obraz, int tag, const QString& nazwa);

    Widok0026Logika logika_;  // built before the base uses it: the base only keeps the reference
};

// PokazMonitor0026: the show routine.
void PokazMonitor0026(KafelekModel& kafelek, const UslugiWidoku& uslugi = {}, QWidget* parent = nullptr);

}  // namespace vyx
