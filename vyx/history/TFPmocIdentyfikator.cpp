/*
 * Shows the identifiers of one kind in a two-column table and hands back the one picked. The rows
 * are read once, in the constructor, so an error from that read reaches the caller before a window
 * appears. The choice travels through wynik: wybierz() fills it and accepts, and
 * WybierzIdentyfikator() returns it only for an accepted dialog.
 */
#include "vyx/history/TFPmocIdentyfikator.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "vyx/core/history/ProcessFilterChoices.h"

namespace vyx {

TFPmocIdentyfikator::TFPmocIdentyfikator(Tdm1& dm, int idRodzaju, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FPmocIdentyfikator"));
    setWindowTitle(tr("Идентификатор"));
    auto* layout = new QVBoxLayout(this);
    const auto wartosci = ProcessFilterChoices(dm).identyfikatoryRodzaju(idRodzaju);
    siatka_ = new QTableWidget(int(wartosci.size()), 2, this);
    siatka_->setHorizontalHeaderLabels({tr("Идентификатор"), tr("Наименование")});
    siatka_->setColumnWidth(0, 139);
    siatka_->setColumnWidth(1, 519);
    siatka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka_->verticalHeader()->setVisible(false);
    for (int r = 0; r < wartosci.size(); ++r) {
        siatka_->setItem(r, 0, new QTableWidgetItem(wartosci[r].first));
        siatka_->setItem(r, 1, new QTableWidgetItem(wartosci[r].second));
    }
    // A current row from the start lets the button work without a click in the table first.
    if (!wartosci.isEmpty())
        siatka_->setCurrentCell(0, 0);
    layout->addWidget(siatka_);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    auto* wybierzB = new QPushButton(tr("Выберите"), this);
    auto* anulujB = new QPushButton(tr("аннулируй"), this);
    dol->addWidget(wybierzB);
    dol->addWidget(anulujB);
    layout->addLayout(dol);
    connect(wybierzB, &QPushButton::clicked, this, &TFPmocIdentyfikator::wybierz);
    // The signal's row and column are not used; wybierz() asks the table for its current row.
    connect(siatka_, &QTableWidget::cellDoubleClicked, this, &TFPmocIdentyfikator::wybierz);
    connect(anulujB, &QPushButton::clicked, this, [this] {
        wynik.clear();
        reject();
    });
    resize(700, 400);
}

void TFPmocIdentyfikator::wybierz()
{
    // The current row is -1 in an empty table. The dialog is then accepted with wynik still empty,
    // which the caller cannot tell from a cancel.
    const int r = siatka_->currentRow();
    if (r >= 0)
        wynik = siatka_->item(r, 0)->text();
    accept();
}

QString WybierzIdentyfikator(Tdm1& dm, int idRodzaju, QWidget* parent)
{
    TFPmocIdentyfikator okno(dm, idRodzaju, parent);
    okno.exec();
    // Closing the window by other means than the button does not clear wynik, so the result is
    // checked as well.
    return okno.result() == QDialog::Accepted ? okno.wynik : QString();
}

}  // namespace vyx
