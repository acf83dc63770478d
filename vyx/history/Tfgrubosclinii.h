#pragma once

#include <array>

#include <QDialog>

class QSpinBox;

namespace vyx {

// The record handed to the line-width dialog: the 13 channel rows in their order.
struct TGruboscLinii {
    struct Wiersz {
        QString podpis;
        int grubosc = 1;  // 1..5
        quint32 kolor = 0;
        bool widoczny = true;
    };
    std::array<Wiersz, 13> wiersze;
};

// The line-width dialog "толщина линии графика": one width box (1 to 5) per channel row,
// rows of hidden channels hidden.
class Tfgrubosclinii : public QDialog {
    Q_OBJECT
public:
    explicit Tfgrubosclinii(const TGruboscLinii& g, QWidget* parent = nullptr);

    // Shows the dialog modally; when saved, the widths are copied back and true returned.
    static bool EdytujGruboscLinii(TGruboscLinii& g, QWidget* parent = nullptr);

    QSpinBox* szerokosc(int i) const { return pola_[size_t(i)]; }

private:
    std::array<QSpinBox*, 13> pola_{};
};

}  // namespace vyx
