#pragma once

#include <array>

#include "vyx/ui/details/TksDetailValues.h"
#include "vyx/ui/details/ValueTableWindow.h"

class QPushButton;

namespace vyx {

// The form class of a TKS-family member: TFSzczegoly50, TForm8, TfSzczegoly106,
// Tfszczegtks100, Tfszczegoly2100, TFszczegolyBelora.
QString KlasaWidokuTks(CzlonTks czlon);

// The window of the TKS-family detail views, one per member (its object name is the
// member's class): the value table, the identifier grid, the relay switches in the
// member's rows with their numbers, the buffer gauge; the 2100 and Belora views add the
// device picture by the TKS 100/050 option, the channels 3 to 10 panel and the level line
// on F10 (the 2100 also on "Детали"). Esc closes every member.
class OknoSzczegolowTks : public OknoWartosci {
    Q_OBJECT
public:
    OknoSzczegolowTks(KafelekModel& kafelek, UslugiWidoku uslugi, CzlonTks czlon, bool tylkoPodglad = false,
                      QWidget* parent = nullptr);

    const WidokTksLogika& logika() const { return logika_; }

    QLabel* Image1 = nullptr;  // 2100 / Belora: the TKS 100/050 picture
    QLabel* Image3 = nullptr;  // 2100 / Belora: the TKS 2100 picture
    QLabel* Label17 = nullptr;
    QWidget* Panel3 = nullptr;
    std::array<QLabel*, 8> KanalyPanelu3{};  // Label8, Label10 .. Label16
    QPushButton* But_szczegoly = nullptr;

protected:
    void pokazWidok() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool maF10() const;
    void zbudujPrzekazniki();

    WidokTksLogika logika_;  // built before the base uses it: the base only keeps the reference
};

// The show routine of a member (PokazSzczegolyTks050 .. PokazSzczegolyBelora).
void PokazSzczegolyTks(KafelekModel& kafelek, const UslugiWidoku& uslugi, CzlonTks czlon, bool tylkoPodglad = false,
                       QWidget* parent = nullptr);

}  // namespace vyx
