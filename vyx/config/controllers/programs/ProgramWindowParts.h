#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace ui {
class CellOverlayEditor;
}

namespace vyx {

// The parts the step-grid program windows (the washing program and the TKS 2100 program)
// are built from.

// A button of the window's bar: its text is also its tool tip; Enter does not press it.
QPushButton* PrzyciskOknaProgramu(const QString& tekst, QWidget* rodzic);

// The step grid: no row header, rows 20 px high, no editing in place (the overlay editors
// edit); each column as wide as its title, at least 50 px, column `szeroka` at least 160 px.
void UstawSiatkeKrokow(QTableWidget& siatka, const QStringList& tytuly, int szeroka);

// The list editor over a grid cell showing item `indeks` (no item when out of range), at
// least 160 px wide.
void PokazListeNaKomorce(ui::CellOverlayEditor& nakladka, QComboBox& lista, int indeks, int wiersz, int kolumna);
// The text editor over a grid cell holding `tekst`, selected, at least 60 px wide.
void PokazPoleNaKomorce(ui::CellOverlayEditor& nakladka, QLineEdit& pole, const QString& tekst, int wiersz,
                        int kolumna);

// A chosen file name with `.rozszerzenie` added when it has no extension (empty stays empty).
QString ZRozszerzeniemPliku(const QString& sciezka, const QString& rozszerzenie);

}  // namespace vyx
