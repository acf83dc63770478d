#pragma once

#include <array>

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// The bitmap names of the TKS 026 monitor: step i (1..6) and relay i (1..8), off or on.
QString NazwaObrazuKroku0026(int i, bool aktywny);
QString NazwaObrazuPrzekaznika0026(int i, bool wlaczony);

// The values of the TKS 026 / VQ-026 monitor (TForm0026) without its window: six step
// pictures and eight relay pictures by bitmap name, each reloaded only when its state
// changes, the set values below state 10 emptied (the program line tells a manual mode),
// the step time as hours and minutes, the phase line, and the buffer gauge.
class Tks026DetailValues : public DetailFrame {
public:
    Tks026DetailValues(TileModel& kafelek, UslugiWidoku uslugi);

    // Tag of a picture: 1 the off bitmap, 2 the on bitmap, 0 none yet.
    static constexpr int kWylaczony = 1;
    static constexpr int kWlaczony = 2;
    std::array<int, 6> ObrazyKrokow{};
    std::array<int, 8> ObrazyPrzekaznikow{};
    int zaladowania = 0;  // bitmaps loaded since the window opened

    // The step pictures, then the relay pictures.
    std::vector<std::pair<int, QString>> obrazki() const override;

protected:
    void wartosciWidoku() override;
    void wyczyscWartosci() override;

private:
    void wyczyscProcesRecznie(bool przekazniki);
    void zaladuj(int& tag, int stan);
};

}  // namespace vyx
