/*
 * Lists the notification levels in a grid and starts their editing. odswiez fills the model from
 * the database each time the window is shown and after each accepted change, so the grid is only a
 * copy of what is stored. The buttons, the Insert and Enter keys and a double click all end in
 * NowyClick or EdytujClick. Both call the replaceable edytuj function and write through
 * zdarzenia_, which is held by reference and must outlive the window.
 */
#include "vyx/ui/alarms/TForm5.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/RecordGrid.h"
#include "vyx/ui/alarms/TForm6.h"

namespace vyx {

TForm5::TForm5(Tdm1Zdarzenia& zdarzenia, QWidget* parent)
    : QDialog(parent)
    , edytuj(EdytujPoziom)
    , zdarzenia_(zdarzenia)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("Список тревожных уровней "));
    resize(560, 320);
    auto* uklad = new QVBoxLayout(this);
    auto* pasek = new QHBoxLayout;
    auto* nowy = new QToolButton(this);
    nowy->setObjectName(QStringLiteral("SpeedButton1"));
    nowy->setText(QStringLiteral("+"));
    nowy->setToolTip(tr("Добавить"));
    auto* edycja = new QToolButton(this);
    edycja->setObjectName(QStringLiteral("SpeedButton2"));
    edycja->setText(QStringLiteral("..."));
    edycja->setToolTip(tr("Издание"));
    pasek->addWidget(nowy);
    pasek->addWidget(edycja);
    pasek->addStretch(1);
    uklad->addLayout(pasek);

    model_ = new QStandardItemModel(0, 4, this);
    model_->setHorizontalHeaderLabels({tr("Уровень"), tr("Наименование"), tr("Задержка"), tr("Адрес E-Mail")});
    grid_ = ui::recordGrid(model_, QStringLiteral("DBGrid1"), this);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    uklad->addWidget(grid_, 1);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    auto* zamknij = new QPushButton(tr("Закройте"), this);
    zamknij->setObjectName(QStringLiteral("BitBtn1"));
    dol->addWidget(zamknij);
    uklad->addLayout(dol);

    connect(nowy, &QToolButton::clicked, this, &TForm5::NowyClick);
    connect(edycja, &QToolButton::clicked, this, &TForm5::EdytujClick);
    // The signal's index is dropped; EdytujClick works from the grid's current row.
    connect(grid_, &QTableView::doubleClicked, this, &TForm5::EdytujClick);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm5::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    odswiez();
}

void TForm5::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert) {
        NowyClick();
        return;
    }
    // Handled here because QDialog would answer Enter by pressing its default button, which could
    // close the list.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        EdytujClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm5::odswiez()
{
    // Remembered before the rows are removed, since that takes the current index away.
    const int wiersz = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
    model_->removeRows(0, model_->rowCount());
    try {
        zdarzenia_.OtworzPoziomy();
        db::Query& q = zdarzenia_.IBQueryPoziomy;
        for (q.first(); !q.eof(); q.next()) {
            QList<QStandardItem*> wiersze;
            // The order must match the header labels, and LEVEL_NUMBER must stay in column 0,
            // where EdytujClick reads it.
            for (const char* pole : {"LEVEL_NUMBER", "LEVEL_NAME", "LEVEL_TIME", "LEVEL_EMAIL"})
                wiersze << new QStandardItem(q.field(QLatin1String(pole)).toString());
            model_->appendRow(wiersze);
        }
    } catch (const std::exception&) {
    }
    // The place is kept by position, not by level number. If row 4 was current and 3 rows came
    // back, row 2 is selected; an empty list selects nothing.
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(std::min(wiersz, model_->rowCount() - 1), 0));
}

void TForm5::NowyClick()
{
    TPoziom p;
    if (!edytuj(true, p, this))
        return;
    zdarzenia_.DodajPoziom(p);
    odswiez();
}

void TForm5::EdytujClick()
{
    if (model_->rowCount() == 0 || !grid_->currentIndex().isValid())
        return;
    TPoziom p;
    try {
        // Only the number comes from the grid; the level itself is read again, so the editor
        // starts from the stored values and not from the grid's text.
        zdarzenia_.CzytajPoziom(model_->item(grid_->currentIndex().row(), 0)->text().toInt(), p);
    } catch (const std::exception&) {
        return;
    }
    if (!edytuj(false, p, this))
        return;
    // The standard editor leaves LEVEL_NUMBER alone, so the change goes to the level that was read
    // above.
    zdarzenia_.ZmienPoziom(p);
    odswiez();
}

void PokazPoziomy(Tdm1Zdarzenia& zdarzenia, QWidget* parent)
{
    TForm5 okno(zdarzenia, parent);
    okno.exec();
}

}  // namespace vyx
