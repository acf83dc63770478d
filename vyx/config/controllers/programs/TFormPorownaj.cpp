/*
 * Lists the differences between two programs in a read-only grid and keeps the same rows in
 * wiersze_ for callers. A comparison is meant to run as WyczyscPorownanie, PorownajProgramy, then
 * PokazPorownanie, because rows are appended to whatever the list already holds. The comparing
 * itself is done by PorownajProgramyQvex700.
 */
#include "vyx/config/controllers/programs/TFormPorownaj.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vyx {

namespace {

constexpr int kSzerokoscPola = 100;  // characters of the item and value fields

}  // namespace

TFormPorownaj::TFormPorownaj(QWidget* parent)
    : QDialog(parent)
    , siatka_(new QTableWidget(0, 4, this))
    , zamknij_(new QPushButton(tr("Закройте"), this))
{
    siatka_->setHorizontalHeaderLabels({tr("Нр"), tr("Nazwa pozycji"), tr("W programie"), tr("W sterowniku")});
    siatka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka_->verticalHeader()->setVisible(false);
    siatka_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    siatka_->horizontalHeader()->setStretchLastSection(true);
    connect(zamknij_, &QPushButton::clicked, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(siatka_);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(zamknij_);
    l->addLayout(dol);
    resize(720, 420);
}

void TFormPorownaj::WyczyscPorownanie(const QString& tytul)
{
    // The kept rows and the grid are emptied together, so row n of one stays row n of the other.
    wiersze_.clear();
    siatka_->setRowCount(0);
    setWindowTitle(tytul);
}

// The result speaks of this comparison alone; rows left from an earlier one do not make it true.
bool TFormPorownaj::PorownajProgramy(bool mycie, const TProgramQvex700& pc, const TProgramQvex700& sterownik)
{
    const QList<RoznicaProgramu> r = PorownajProgramyQvex700(mycie, pc, sterownik);
    for (const RoznicaProgramu& w : r)
        DodajRoznice(w.id, w.nazwa, w.program, w.sterownik);
    return !r.isEmpty();
}

void TFormPorownaj::DodajRoznice(const QString& id, const QString& nazwa, const QString& program,
                                 const QString& sterownik)
{
    // The cut texts are also what wiersze() returns: a value of 130 characters keeps its first
    // 100. The number is not cut.
    const RoznicaProgramu w{id, nazwa.left(kSzerokoscPola), program.left(kSzerokoscPola),
                            sterownik.left(kSzerokoscPola)};
    wiersze_.append(w);
    const int wiersz = siatka_->rowCount();
    siatka_->insertRow(wiersz);
    // The order follows the headings set in the constructor.
    const QString pola[] = {w.id, w.nazwa, w.program, w.sterownik};
    for (int k = 0; k < 4; ++k)
        siatka_->setItem(wiersz, k, new QTableWidgetItem(pola[k]));
}

void TFormPorownaj::PokazPorownanie()
{
    siatka_->horizontalHeaderItem(0)->setText(tr("Нр"));
    zamknij_->setText(tr("Закройте"));
    if (pokaz)
        pokaz(*this);
    else
        exec();
}

}  // namespace vyx
