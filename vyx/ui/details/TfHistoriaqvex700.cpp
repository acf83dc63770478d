/*
 * Builds the event history dialog of a controller and the routine that fills it. The routine
 * settles a date range first, reads the events through a DatabaseWorker and creates the window
 * only once the rows are there, so a cancel or a database error leaves no window behind. The grid
 * is a view on a Qvex700History model, and the check box is wired straight to that model, so
 * filtering needs no code in the dialog.
 */
#include "vyx/ui/details/TfHistoriaqvex700.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ui/ContentColumns.h"
#include "common/ui/WindowPlacement.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/Error.h"
#include "vyx/ui/details/Qvex700History.h"
#include "vyx/ui/grids/TFWybor.h"

namespace vyx {

TfHistoriaqvex700::TfHistoriaqvex700(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfHistoriaqvex700"));
    setWindowTitle(tr("Historia"));
    ui::resizeWithinScreen(this, QSize(1260, 560));  // the grid scrolls

    // Parented to the dialog, so Qt deletes the model with it; setModel does not take ownership.
    historia_ = new Qvex700History(this);
    RxDBGrid1 = new QTableView(this);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->setModel(historia_);
    ui::ContentColumns::install(RxDBGrid1);
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    RxDBGrid1->setShowGrid(true);
    RxDBGrid1->verticalHeader()->setDefaultSectionSize(20);

    Button1 = new QPushButton(tr("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    CheckBox1 = new QCheckBox(tr("Tylko procesy"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
    connect(CheckBox1, &QCheckBox::toggled, historia_, &Qvex700History::ustawTylkoProcesy);

    auto* dol = new QHBoxLayout;
    dol->addWidget(Button1);
    dol->addSpacing(20);
    dol->addWidget(CheckBox1);
    dol->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(RxDBGrid1);
    uklad->addLayout(dol);
}

bool PokazHistorieQvex700(Tdm1& dm, int idLoggera, QWidget* parent, const OpcjeHistoriiQvex700& opcje)
{
    const auto teraz = opcje.teraz ? opcje.teraz : [] { return QDateTime::currentDateTime(); };
    // With the clock at 10 May 14:00 the picker starts from 8 May 14:00 to 10 May 14:00. It gets
    // both by reference, and the reading uses whatever it leaves in them.
    QDateTime start = teraz().addDays(-2);
    QDateTime koniec = teraz();
    const QString podpis = QCoreApplication::translate("TfHistoriaqvex700", "Wybierz daty");
    const bool ok = opcje.wybierzZakres ? opcje.wybierzZakres(start, koniec, podpis)
                                        : WybierzZakresDat(start, koniec, podpis, parent, teraz);
    if (!ok)
        return false;
    // The range may hold many events: read on a worker, the window answering meanwhile.
    QList<ZdarzenieQvex700> zdarzenia;
    DatabaseWorker watek(dm.config());
    const DatabaseWorker::Outcome o = CzytajZdarzeniaQvex700(watek, idLoggera, start, koniec, zdarzenia);
    // Tested before done, so a cancelled reading ends quietly instead of being thrown as an error.
    if (o.cancelled)
        return false;
    if (!o.done)
        throw db::Error(o.error);
    TfHistoriaqvex700 okno(parent);
    okno.historia().ustawZdarzenia(zdarzenia);
    if (opcje.pokaz)
        opcje.pokaz(okno);
    else
        okno.exec();
    // True means the window was shown, even when the range held no events.
    return true;
}

}  // namespace vyx
