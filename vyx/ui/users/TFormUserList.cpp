/*
 * Lists the users in a sortable grid and opens the user editor to change or add one. Every load
 * reads the list from the database again with the current sort column and direction, and it runs
 * on show, on refresh, on an accepted header click and after the editor closes. The grid holds
 * display texts only, so editing takes the login from the current row and reads the full record by
 * it.
 */
#include "vyx/ui/users/TFormUserList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/ui/RecordGrid.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/users/UserRights.h"
#include "vyx/core/users/UserStore.h"
#include "vyx/ui/users/TFormUser.h"

namespace vyx {

TFormUserList::TFormUserList(Tdm1& dm, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
{
    setObjectName(QStringLiteral("FormUserList"));
    setWindowTitle(tr("Перечень потребители"));
    resize(560, 360);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* nowyB = new QToolButton(this);
    nowyB->setObjectName(QStringLiteral("sb_nowy"));
    nowyB->setText(QStringLiteral("+"));
    nowyB->setToolTip(tr("Добавить"));
    auto* edytujB = new QToolButton(this);
    edytujB->setObjectName(QStringLiteral("sb_edytuj"));
    edytujB->setText(QStringLiteral("✎"));
    edytujB->setToolTip(tr("Издание"));
    auto* odswiezB = new QToolButton(this);
    odswiezB->setObjectName(QStringLiteral("sb_odswiez"));
    odswiezB->setText(QStringLiteral("⟳"));
    bar->addWidget(nowyB);
    bar->addWidget(edytujB);
    bar->addWidget(odswiezB);
    bar->addStretch(1);
    layout->addLayout(bar);

    model_ = new QStandardItemModel(0, 3, this);
    model_->setHorizontalHeaderLabels({tr("Потребитель"), tr("Фамилия"), tr("Степень доступа")});
    grid_ = ui::recordGrid(model_, QStringLiteral("DBGrid"), this);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_, 1);

    auto* zamknij = new QPushButton(tr("Закройте"), this);
    zamknij->setObjectName(QStringLiteral("BitBtn1"));
    // Enter edits the current user; it never closes the list.
    zamknij->setAutoDefault(false);
    zamknij->setDefault(false);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(zamknij);
    layout->addLayout(dol);

    // The arguments of these signals are dropped: edytuj serves the button, the double click and
    // the Enter key alike, and finds its row through the grid's current index.
    connect(nowyB, &QToolButton::clicked, this, &TFormUserList::nowy);
    connect(edytujB, &QToolButton::clicked, this, &TFormUserList::edytuj);
    connect(odswiezB, &QToolButton::clicked, this, &TFormUserList::zaladuj);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);
    connect(grid_, &QTableView::doubleClicked, this, &TFormUserList::edytuj);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormUserList::kliknijTytul);
    // As a filter on the grid, the dialog sees the keys before the table view handles them.
    grid_->installEventFilter(this);
}

bool TFormUserList::eventFilter(QObject* watched, QEvent* e)
{
    // The grid's keys: Enter edits the current user, Insert adds one.
    if (watched == grid_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The keypad's Enter arrives with KeypadModifier set, so that flag is ignored. With any
        // other modifier, such as Ctrl+Enter, the key takes its normal way.
        if (k->modifiers() & ~Qt::KeypadModifier)
            return QDialog::eventFilter(watched, e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            edytuj();
            // Returning true consumes the key, so neither the grid nor the dialog acts on it
            // again.
            return true;
        }
        if (k->key() == Qt::Key_Insert) {
            nowy();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TFormUserList::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    zaladuj();
    // Focus goes to the grid so that Enter and Insert work at once, without a click.
    grid_->setFocus();
}

void TFormUserList::zaladuj()
{
    const QList<WierszListyUzytkownikow> lista = CzytajListeUzytkownikow(dm_, sortColumn_, ascending_);
    // Removing the rows, rather than clearing the model, keeps the header labels set in the
    // constructor.
    model_->removeRows(0, model_->rowCount());
    for (const WierszListyUzytkownikow& w : lista)
        model_->appendRow(
            {new QStandardItem(w.login), new QStandardItem(w.nazwa), new QStandardItem(TekstUprawnien(w.poziom))});
    // The selection returns to the first row after every load, whichever row was current before.
    if (model_->rowCount() > 0)
        grid_->selectRow(0);
    QHeaderView* h = grid_->horizontalHeader();
    // A negative sortColumn_ stands for no chosen column, and the header then shows no arrow.
    h->setSortIndicatorShown(sortColumn_ >= 0);
    if (sortColumn_ >= 0)
        h->setSortIndicator(sortColumn_, ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TFormUserList::kliknijTytul(int column)
{
    // A click on the current sort column flips the direction, and another column starts ascending.
    // From column 0 descending, a click on column 1 gives ascending and a second click descending.
    const bool ascending = column == sortColumn_ ? !ascending_ : true;
    const QString orderBy = KlauzulaSortowaniaUzytkownikow(column, ascending);
    if (orderBy.isEmpty())
        return;  // the calculated rights text does not sort
    // The sort state changes only once the clause is known to exist, so a refused click leaves the
    // old order and arrow in place.
    ascending_ = ascending;
    sortColumn_ = column;
    orderBy_ = orderBy;
    zaladuj();
}

void TFormUserList::edytuj()
{
    const QModelIndex current = grid_->currentIndex();
    // An empty grid or one without a current row has nothing to edit.
    if (model_->rowCount() == 0 || !current.isValid())
        return;
    TUzytkownikUstawienia u;
    CzytajUzytkownika(dm_, model_->item(current.row(), 0)->text(), u);
    // An empty login after the read means there is no record to edit. The editor would take it for
    // a new user and unlock the login field.
    if (u.login.isEmpty())
        return;
    if (TFormUser::EdytujUzytkownika(ListaUprawnien(), u, this, textCheck())) {
        // u now holds the edited values, as the editor writes them back on OK.
        QString error;
        if (!ZmienUzytkownika(dm_, u, -1, &error))
            pokazOdmowe(error);
    }
    // Reloads after a cancel or a refused write too, so the grid shows what is stored.
    zaladuj();
}

void TFormUserList::nowy()
{
    TUzytkownikUstawienia u;
    // The blank record makes the editor unlock the login field. A login of spaces only counts as
    // empty, and no insert is attempted.
    if (TFormUser::EdytujUzytkownika(ListaUprawnien(), u, this, textCheck()) && !u.login.trimmed().isEmpty()) {
        QString error;
        if (!DodajUzytkownika(dm_, u, -1, &error))
            pokazOdmowe(error);
    }
    zaladuj();
}

void TFormUserList::pokazOdmowe(const QString& databaseMessage)
{
    // An existing login is the usual cause; the database's own message follows.
    QString text = tr("Пользователь не сохранён.");
    if (!databaseMessage.isEmpty())
        text += QLatin1Char('\n') + databaseMessage;
    ui::prompt().message(ui::MessageIcon::Warning, tr("Заметка"), text);
}

TFormUser::TextCheck TFormUserList::textCheck()
{
    // The lambda uses this dialog's dm_, which is there for as long as the modal editor runs
    // inside edytuj() or nowy().
    return [this](const TUzytkownikUstawienia& u) { return userTextRefusal(dm_, u); };
}

void TFormUserList::PokazListeUzytkownikow(Tdm1& dm, QWidget* parent)
{
    TFormUserList okno(dm, parent);
    // Blocks until the list is closed; the dialog lives on the stack and goes with this call.
    okno.exec();
}

}  // namespace vyx
