/*
 * Lists SETUP values that differ between the controller and the program. The window compares
 * nothing itself: its caller empties the grid with WyczyscRozniceSetup() and then adds one row for
 * each difference. The grid starts with one blank row, and the adding method relies on that
 * convention.
 */
#include "vyx/config/controllers/pages/TForm_Setup_Porownanie.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vyx {

namespace {
// Least widths in pixels, in column order; the loops over four columns index this array.
constexpr int kSzerokosci[] = {35, 316, 77, 61};
}  // namespace

TForm_Setup_Porownanie::TForm_Setup_Porownanie(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Разница"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(tr("Разница"), this));
    siatka_ = new QTableWidget(1, 4, this);
    siatka_->setHorizontalHeaderLabels({QString(), tr("Наименование"), tr("устройство управления"), tr(" VYX  ")});
    siatka_->verticalHeader()->setVisible(false);
    siatka_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    siatka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int k = 0; k < 4; ++k)
        siatka_->setColumnWidth(k, kSzerokosci[k]);
    l->addWidget(siatka_, 1);
    auto* dol = new QHBoxLayout;
    zamknij_ = new QPushButton(tr("Закройте"), this);
    dol->addStretch();
    dol->addWidget(zamknij_);
    l->addLayout(dol);
    connect(zamknij_, &QPushButton::clicked, this, &QDialog::accept);
    resize(680, 360);
}

void TForm_Setup_Porownanie::WyczyscRozniceSetup()
{
    // Removes the cells but keeps the headers, then leaves one blank row for the next difference
    // to fill.
    siatka_->clearContents();
    siatka_->setRowCount(1);
}

void TForm_Setup_Porownanie::DodajRozniceSetup(const QString& opis, int numer, int wartoscSterownika, int wartoscPc)
{
    int w = siatka_->rowCount() - 1;
    // An empty first cell marks the last row as free. The first difference therefore lands in row
    // 0 and the second appends row 1; a grid without rows also gets one.
    if (w < 0 || (siatka_->item(w, 0) && !siatka_->item(w, 0)->text().isEmpty())) {
        siatka_->setRowCount(siatka_->rowCount() + 1);
        w = siatka_->rowCount() - 1;
    }
    // The function number has at least two digits, so 7 becomes F07, and both values are padded to
    // ten characters.
    const QString teksty[] = {QString::asprintf("   F%2.2d", numer), opis, QString::asprintf("%10d", wartoscSterownika),
                              QString::asprintf("%10d", wartoscPc)};
    for (int k = 0; k < 4; ++k) {
        siatka_->setItem(w, k, new QTableWidgetItem(teksty[k]));
        // The column widths grow to what they show in this font.
        siatka_->resizeColumnToContents(k);
        siatka_->setColumnWidth(k, std::max(kSzerokosci[k], siatka_->columnWidth(k)));
    }
}

}  // namespace vyx
