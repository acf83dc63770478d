#pragma once

#include "vyx/ui/details/DetailWindow.h"

class QProgressBar;

namespace vyx {

// The window design the chamber, TKS-family, TKR 023, TKS 026 and Prek-50 views share: the
// controller picture, program and product, the table of set ("Заданное") and current
// ("Текущее") values in six rows, and the bottom line with version, clock, the buffer
// gauge and the read panel. A view builds the frame, then this table, then its own parts.
class OknoWartosci : public OknoSzczegolow {
    Q_OBJECT
public:
    using OknoSzczegolow::OknoSzczegolow;

    QLabel* ObrazSterownika = nullptr;
    QLabel *Label3 = nullptr, *Label1 = nullptr, *L_Program = nullptr, *L_produkt = nullptr;
    QLabel *L_ZadaneTxt = nullptr, *L_OdczytaneTxt = nullptr, *L_CzasTxt = nullptr, *L_FazaTxt = nullptr,
           *Label9 = nullptr;
    QLabel *L_tempZad = nullptr, *L_temp = nullptr, *Label2 = nullptr, *Label5 = nullptr;
    QLabel *L_wilgotnoscZad = nullptr, *L_wilgotnosc = nullptr;
    QLabel *L_CzasCykluZad = nullptr, *L_czascyklu = nullptr, *L_faza = nullptr, *Label_krok = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* lboper = nullptr;
    QProgressBar* Gauge1 = nullptr;

    // A drawn front panel with the controller family's name.
    static QPixmap RysunekSterownika(const QString& nazwa, const QColor& kolor);

protected:
    // The picture, program and product, the table and the bottom line; `dol` is the top
    // of the bottom line.
    void zbudujWartosci(int szerokosc, int dol);
    // The program, product and operator lines at x `lewa` (captions `podpis` wide, values
    // `wartosc` wide), from y 80 down; the operator line only where the view shows one.
    void zbudujLinieProcesu(int lewa, int podpis, int wartosc, bool operatorLinia = true);
    // Only the table of set and current values with its Russian captions.
    void zbudujTabele();
    // The chamber views' lower half: the identifier grid on the left, the relay switches
    // (rows of eight) on the right.
    void zbudujIdentyfikacje(const QStringList& wierszePrzelacznikow);
    static const QColor& kolorZadanej();
    static const QColor& kolorBiezacej();
    // Puts row i (0..5) of the table: caption, set value, current value (either may be null).
    void ulozWiersz(int i, QLabel* podpis, QLabel* zadana, QLabel* biezaca);
};

}  // namespace vyx
