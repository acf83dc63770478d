/*
 * Shows one controller's operator actions in a modal window, where they can be printed or deleted
 * all at once. PokazDzialaniaOperatora builds the window, loads the list through its
 * OperatorActions member and opens it only if the read is done. That member is the grid's model,
 * the source of the printout and the object that runs the delete. Reading and deleting both return
 * an outcome, and failures of either go through pokazNiepowodzenie.
 */
#include "vyx/ui/details/TFDzialaniaOperatora.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/ui/ContentColumns.h"
#include "common/ui/MessageBoxes.h"

namespace vyx {

report::SiatkaDoDruku SiatkaDzialan(const OperatorActions& d)
{
    report::SiatkaDoDruku s;
    s.tytul = QStringLiteral("Operacje");
    for (int c = 0; c < OperatorActions::LiczbaKolumn; ++c)
        s.kolumny << OperatorActions::tytulKolumny(c);
    // Widths go by position, in the column order of OperatorActions, so a column added or moved
    // there needs its width changed here too.
    s.szerokosci = {130, 40, 382, 70};
    for (int r = 0; r < d.rowCount(); ++r) {
        QStringList w;
        for (int c = 0; c < OperatorActions::LiczbaKolumn; ++c)
            w << d.tekst(r, c);
        s.wiersze << w;
    }
    return s;
}

namespace {

// A job that did not end, unless cancelled: the database's message in a box.
void pokazNiepowodzenie(const DatabaseWorker::Outcome& o)
{
    // A cancelled job is the user's own choice and gets no box. The callers still see done as
    // false and stop.
    if (!o.done && !o.cancelled)
        ui::prompt().message(ui::MessageIcon::Error, QString(), o.error);
}

}  // namespace

TFDzialaniaOperatora::TFDzialaniaOperatora(const Tdm1Config& baza, int idLoggera, bool tabelaQvx1000,
                                           int poziomUprawnien, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , dzialania_(baza, idLoggera, tabelaQvx1000)
    , poziomUprawnien_(poziomUprawnien)
{
    setObjectName(QStringLiteral("TFDzialaniaOperatora"));
    setWindowTitle(tr("Операции"));
    setModal(true);
    resize(720, 460);

    RxDBGrid1 = new QTableView(this);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->setModel(&dzialania_);
    ui::ContentColumns::install(RxDBGrid1);
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->verticalHeader()->hide();
    RxDBGrid1->verticalHeader()->setDefaultSectionSize(20);

    Button1 = new QPushButton(tr("Закройте"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(tr("Снятие "), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Not translated.
    BitBtn1 = new QPushButton(tr("Drukuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // The rights level is fixed for the life of the window, so the button's state is set once.
    Button2->setEnabled(mayDeleteOperatorActions(poziomUprawnien_));
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TFDzialaniaOperatora::BitBtn1Click);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtn1);
    przyciski->addStretch();
    przyciski->addWidget(Button2);
    przyciski->addWidget(Button1);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addWidget(RxDBGrid1);
    uklad->addLayout(przyciski);
}

bool TFDzialaniaOperatora::Button2Click()
{
    // Button2Click is public and can be called without the button, so the disabled button alone
    // does not enforce the rights level.
    if (!mayDeleteOperatorActions(poziomUprawnien_))
        return false;
    if (!ui::prompt().question(tr("Подтверждение"), tr("Удалить все операции оператора этого контроллера?")))
        return false;
    const DatabaseWorker::Outcome o = dzialania_.usun();
    pokazNiepowodzenie(o);
    return o.done;
}

bool TFDzialaniaOperatora::drukuj(QPagedPaintDevice& urzadzenie) const
{
    return report::DrukujSiatke(urzadzenie, SiatkaDzialan(dzialania_));
}

void TFDzialaniaOperatora::BitBtn1Click()
{
    bool ok = true;
    try {
        QPrinter drukarka(QPrinter::HighResolution);
        QPrintPreviewDialog podglad(&drukarka, this);
        // The preview can ask for painting several times, for instance after a change of page
        // layout. drukuj stands before ok in the condition so that each request is printed, while
        // one failure keeps ok false to the end.
        connect(&podglad, &QPrintPreviewDialog::paintRequested, this,
                [this, &ok](QPrinter* p) { ok = drukuj(*p) && ok; });
        podglad.exec();
    } catch (const std::exception&) {
        // An exception ends in the same message as a printout that returned false.
        ok = false;
    }
    if (!ok)
        ui::PokazBlad(tr("Отсутствие принтера"));
}

bool PokazDzialaniaOperatora(const Tdm1Config& baza, int idLoggera, bool tabelaQvx1000, int poziomUprawnien,
                             QWidget* parent)
{
    // The window has to exist before the read because it owns the list being filled. If the read
    // does not finish, it is destroyed without having been shown.
    TFDzialaniaOperatora okno(baza, idLoggera, tabelaQvx1000, poziomUprawnien, parent);
    const DatabaseWorker::Outcome o = okno.dzialania().otworz();
    pokazNiepowodzenie(o);
    if (!o.done)
        return false;
    okno.exec();
    return true;
}

}  // namespace vyx
