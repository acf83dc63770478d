/*
 * Shows the stored FTP connections in a grid and lets the user add, edit and delete them.
 * PokazListeFtp loads the list, runs the dialog and closes the shared query afterwards. Each
 * action works on the id kept with the current row and reloads through odswiez, which selects a
 * row by id. Editing goes through the replaceable edytor member, while reading and writing go
 * through CzytajFtp, ZapiszFtp and UsunFtp.
 */
#include "vyx/config/ftp/TFormFtpLista.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/ui/RecordGrid.h"
#include "vyx/config/ftp/TFormFtp.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

TFormFtpLista::TFormFtpLista(Tdm1& dm, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
{
    setObjectName(QStringLiteral("FormFtpLista"));
    setWindowTitle(tr("FTP Lista połączeń"));
    auto* uklad = new QVBoxLayout(this);
    model_ = new QStandardItemModel(0, 3, this);
    model_->setHorizontalHeaderLabels({tr("Nazwa połączenia"), tr("serwer FTP"), tr("Użytkownik")});
    grid_ = ui::recordGrid(model_, QStringLiteral("DBGrid1"), this);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->horizontalHeader()->resizeSection(0, 200);
    grid_->horizontalHeader()->resizeSection(1, 170);
    grid_->verticalHeader()->hide();
    uklad->addWidget(grid_, 1);
    auto* dol = new QHBoxLayout;
    const auto przycisk = [&](const char* nazwa, const QString& napis, void (TFormFtpLista::*akcja)()) {
        auto* b = new QPushButton(napis, this);
        b->setObjectName(QLatin1String(nazwa));
        // In a QDialog an auto-default button would take Enter for itself; switched off, Enter is
        // left for keyPressEvent, which opens the editor.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, akcja);
        dol->addWidget(b);
    };
    przycisk("BitBtnNowy", tr("Nowy"), &TFormFtpLista::nowy);
    przycisk("BitBtnEdytuj", tr("Edycja"), &TFormFtpLista::edytuj);
    przycisk("BitBtnUsun", tr("Usuń"), &TFormFtpLista::usun);
    dol->addStretch(1);
    auto* zamknij = new QPushButton(tr("Zamknij"), this);
    zamknij->setObjectName(QStringLiteral("BitBtnZamknij"));
    zamknij->setAutoDefault(false);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);
    dol->addWidget(zamknij);
    uklad->addLayout(dol);
    connect(grid_, &QTableView::doubleClicked, this, &TFormFtpLista::edytuj);
    // Insert and Enter pass from the grid to the window (keyPressEvent).
    edytor = [this](bool nowe, TPolaczenieFtp& p) { return EdytujFtp(nowe, p, this); };
    resize(560, 360);
}

QPushButton* TFormFtpLista::przycisk(const QString& nazwa) const
{
    return findChild<QPushButton*>(nazwa);
}

void TFormFtpLista::PokazListeFtp()
{
    // No row is remembered at the start, so 0 is passed and the first row is selected unless some
    // row has that id.
    odswiez(0);
    grid_->setFocus();
    exec();
    dm_.IBQueryFtp.close();
}

void TFormFtpLista::odswiez(qint32 idNaWierszu)
{
    db::Query& q = dm_.IBQueryFtp;
    // Closing and opening again runs the query anew, so the grid shows the rows just written.
    q.close();
    q.open();
    model_->removeRows(0, model_->rowCount());
    // Row 0 is the fallback when the id is not found. With ids 4, 7, 9 and 7 wanted, row 1 is
    // selected; once 7 is deleted, the list is 4, 9 and the selection goes to row 0.
    int wiersz = 0;
    for (int r = 0; r < q.recordCount(); ++r) {
        auto* nazwa = new QStandardItem(q.model().value(r, QStringLiteral("FTP_SESSION_NAME")).toString());
        const qint32 id = q.model().value(r, QStringLiteral("FTP_ID")).toInt();
        // The id is not a visible column; it rides on the first cell, where biezaceId reads it
        // whichever column is current.
        nazwa->setData(id, Qt::UserRole);
        if (id == idNaWierszu)
            wiersz = r;
        model_->appendRow({nazwa, new QStandardItem(q.model().value(r, QStringLiteral("FTP_HOST")).toString()),
                           new QStandardItem(q.model().value(r, QStringLiteral("FTP_USER")).toString())});
    }
    if (model_->rowCount() > 0)
        grid_->selectRow(wiersz);
}

qint32 TFormFtpLista::biezaceId() const
{
    const QModelIndex i = grid_->currentIndex();
    if (!i.isValid())
        return 0;
    return model_->item(i.row(), 0)->data(Qt::UserRole).toInt();
}

void TFormFtpLista::nowy()
{
    TPolaczenieFtp p;
    if (!edytor(true, p))
        return;
    // Set after the editor, so a new connection is written with id 0 and 0 days whatever the
    // editor left in the record.
    p.FTP_ID = 0;
    p.FTP_KEEP_DATA_DAYS = 0;
    const std::optional<qint32> id = ZapiszFtp(dm_, p);
    // The fallback id is read before odswiez empties the model, so a write that returns no id
    // keeps the current row.
    odswiez(id.value_or(biezaceId()));
    // One row after a successful save means this was the first connection in the list, the only
    // case in which the restart message appears.
    if (id && model_->rowCount() == 1)
        ui::prompt().message(ui::MessageIcon::Information, tr("Предупреждение"),
                             tr("Po dodaniu pozycji uruchom ponownie program!"));
}

void TFormFtpLista::edytuj()
{
    if (model_->rowCount() == 0)
        return;
    const qint32 id = biezaceId();
    TPolaczenieFtp p;
    try {
        p = CzytajFtp(dm_, id);
    } catch (const std::exception& e) {
        ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
        return;
    }
    // A record that comes back with id 0 ends the edit before the editor opens.
    if (p.FTP_ID == 0 || !edytor(false, p))
        return;
    // The row's own id is put back, so the write goes to the row that was read, whatever the
    // editor did to the record.
    p.FTP_ID = id;
    ZapiszFtp(dm_, p);
    odswiez(id);
}

void TFormFtpLista::usun()
{
    if (model_->rowCount() == 0)
        return;
    if (!ui::prompt().question(tr("Подтверждение"), tr("Usunąć pozycję?")))
        return;
    const qint32 id = biezaceId();
    UsunFtp(dm_, id);
    // The deleted id is no longer found, so the selection moves to the first row; if the row is
    // still there, it stays selected.
    odswiez(id);
}

// The handled keys return without the base call, because QDialog would use Enter to press a
// default button. Other keys go on to QDialog, so Escape still closes the window.
void TFormFtpLista::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Insert:
        nowy();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        edytuj();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

}  // namespace vyx
