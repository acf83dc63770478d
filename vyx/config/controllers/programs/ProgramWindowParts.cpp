/*
 * Small building blocks for windows that edit a program in a step grid: a bar button, the grid's
 * look and column widths, showing an editor over a cell, and completing a file name. They hold no
 * state; the caller owns the widgets and passes them in.
 */
#include "vyx/config/controllers/programs/ProgramWindowParts.h"

#include <algorithm>

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/ui/CellOverlayEditor.h"

namespace vyx {

namespace {

constexpr int kWysokoscWiersza = 20;
constexpr int kSzerokoscKolumny = 50;
constexpr int kSzerokoscSzerokiej = 160;
constexpr int kMarginesTytulu = 16;
constexpr int kSzerokoscListy = 160;
constexpr int kSzerokoscPola = 60;

}  // namespace

QPushButton* PrzyciskOknaProgramu(const QString& tekst, QWidget* rodzic)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setToolTip(tekst);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in a field could
    // then press it.
    b->setAutoDefault(false);
    return b;
}

void UstawSiatkeKrokow(QTableWidget& siatka, const QStringList& tytuly, int szeroka)
{
    siatka.setHorizontalHeaderLabels(tytuly);
    siatka.verticalHeader()->setVisible(false);
    siatka.verticalHeader()->setDefaultSectionSize(kWysokoscWiersza);
    siatka.setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QFontMetrics fm(siatka.horizontalHeader()->font());
    // value(k) gives an empty string for a missing title, so such a column falls back to its
    // minimum width.
    for (int k = 0; k < siatka.columnCount(); ++k)
        siatka.setColumnWidth(k,
                              std::max(k == szeroka ? kSzerokoscSzerokiej : kSzerokoscKolumny,
                                       fm.horizontalAdvance(tytuly.value(k)) + kMarginesTytulu));
}

void PokazListeNaKomorce(ui::CellOverlayEditor& nakladka, QComboBox& lista, int indeks, int wiersz, int kolumna)
{
    // Index -1 clears the selection, so an item left from the previous cell is not shown for an
    // unknown value.
    lista.setCurrentIndex(indeks >= 0 && indeks < lista.count() ? indeks : -1);
    nakladka.show(&lista, wiersz, kolumna, kSzerokoscListy);
}

void PokazPoleNaKomorce(ui::CellOverlayEditor& nakladka, QLineEdit& pole, const QString& tekst, int wiersz, int kolumna)
{
    pole.setText(tekst);
    // With the text selected, typing replaces the old value.
    pole.selectAll();
    nakladka.show(&pole, wiersz, kolumna, kSzerokoscPola);
}

QString ZRozszerzeniemPliku(const QString& sciezka, const QString& rozszerzenie)
{
    // An empty path means a cancelled dialog and must stay empty for the caller to notice. Any
    // suffix counts as an extension: "a" becomes "a.poo" with "poo", but "a.b" stays.
    if (sciezka.isEmpty() || !QFileInfo(sciezka).suffix().isEmpty())
        return sciezka;
    return sciezka + QLatin1Char('.') + rozszerzenie;
}

}  // namespace vyx
