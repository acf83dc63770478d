/*
 * Puts a grid and a column of buttons over a PictureManager, which holds the list itself. The grid
 * is a plain copy of the manager's rows: a slot asks for a path where it needs one, passes it to
 * the manager, and calls refill when the manager reports a change. Grid row and manager row are
 * the same index, and this must stay so for removal to hit the right picture.
 */
#include "setup/editors/pictures/Tfobrazki.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/ui/UnbuiltControls.h"
#include "setup/editors/pictures/TFbrakplikow.h"

namespace setup {

namespace {

// Shared by the open and save choosers of list files; the chooser for pictures gets an empty
// filter instead.
QString listFilter()
{
    return QStringLiteral("GRAF (*.grf)");
}

}  // namespace

Tfobrazki::Tfobrazki(const EditorContext& context, const QString& programFolder, QWidget* parent,
                     PictureManager::MissingReport report)
    : QDialog(parent)
    , context_(context)
    , manager_(context, programFolder,
               report ? std::move(report) : PictureManager::MissingReport([this](const QStringList& missing) {
                   // Reached when the caller passed no report function; the dialog then opens over
                   // this one, and its answer goes back to the manager.
                   return raportBrakujacychPlikow(missing, this);
               }))
{
    setObjectName(QStringLiteral("fobrazki"));
    setWindowTitle(tr("Obrazki"));
    auto* layout = new QHBoxLayout(this);

    grid_ = new QTableWidget(0, 2);
    grid_->setHorizontalHeaderLabels({tr("Nr"), tr("nazwa")});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(0, 50);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(grid_, 1);

    auto* side = new QVBoxLayout;
    auto* plusMinus = new QHBoxLayout;
    auto button = [this](const char* name, const QString& caption, void (Tfobrazki::*slot)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        // A null slot leaves the button unconnected, for a caller that marks it as not built or
        // connects it itself.
        if (slot)
            connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    QPushButton* plus = button("DodajPlik", QStringLiteral("+"), &Tfobrazki::addFiles);
    plus->setToolTip(tr("Dodaj plik"));
    QPushButton* minus = button("UsunPlik", QStringLiteral("-"), &Tfobrazki::removeFile);
    minus->setToolTip(tr("Usuń plik"));
    plusMinus->addWidget(plus);
    plusMinus->addWidget(minus);
    side->addLayout(plusMinus);
    // Reading the pictures back from the controller has no command.
    QPushButton* read = button("OdczytZeSterownika", tr("Odczyt danych ze sterownika"), nullptr);
    ui::markNotBuilt(read);
    side->addWidget(read);
    side->addWidget(button("WyslanieDoSterownika", tr("Wysłanie danych do sterownika"), &Tfobrazki::sendToController));
    side->addWidget(button("OdczytZDysku", tr("Odczyt danych z dysku"), &Tfobrazki::readFromDisk));
    side->addWidget(button("ZapisNaDysk", tr("Zapis danych na dysk"), &Tfobrazki::writeToDisk));
    currentFolder_ = new QCheckBox(tr("Pliki w katalogu bieżącym"));
    currentFolder_->setObjectName(QStringLiteral("PlikiWKataloguBiezacym"));
    // Toggled fires on a change alone, so the manager keeps its own starting value until the user
    // first clicks the box.
    connect(currentFolder_, &QCheckBox::toggled, this, [this](bool on) { manager_.setCurrentFolderOnly(on); });
    side->addWidget(currentFolder_);
    side->addStretch();
    QPushButton* close = button("Zamknij", tr("Zamknij"), nullptr);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    side->addWidget(close);
    // The buttons have no parent until this call brings the side column under the dialog's layout.
    // Only then are they children of the dialog, which button() needs to find them by name.
    layout->addLayout(side);
    resize(760, 420);
    refill();
}

// Gives null when no push button has that object name.
QPushButton* Tfobrazki::button(const char* name) const
{
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

// Rewrites the whole grid, so the numbers close up after a removal. A shorter row count drops the
// surplus items, and setItem deletes the item it replaces.
void Tfobrazki::refill()
{
    const QStringList& rows = manager_.rows();
    grid_->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        grid_->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
        grid_->setItem(row, 1, new QTableWidgetItem(rows.at(row)));
    }
}

void Tfobrazki::addFiles()
{
    const QStringList chosen = context_.prompt.openFileNames(tr("Dodaj plik"), manager_.programFolder(), QString());
    if (manager_.addFiles(chosen) > 0)
        refill();
}

void Tfobrazki::removeFile()
{
    // With no current row this is -1; the manager's answer decides whether anything is redrawn.
    const int row = grid_->currentRow();
    if (manager_.removeRow(row)) {
        refill();
        // Keeps the selection near the removed row: removing row 1 of 5 selects row 1 again, now
        // the next picture, while removing row 4 of 5 gives min(4, 3) = 3, the new last row.
        if (grid_->rowCount() > 0)
            grid_->selectRow(std::min(row, grid_->rowCount() - 1));
    }
}

void Tfobrazki::readFromDisk()
{
    const QString path
        = context_.prompt.openFileName(tr("Odczyt danych z dysku"), manager_.programFolder(), listFilter());
    // An empty path means the chooser was cancelled, and the present list stays.
    if (path.isEmpty())
        return;
    if (manager_.loadList(path))
        refill();
}

void Tfobrazki::writeToDisk()
{
    const QString path
        = context_.prompt.saveFileName(tr("Zapis danych na dysk"), manager_.programFolder(), listFilter());
    if (!path.isEmpty())
        manager_.saveList(path);
}

void Tfobrazki::sendToController()
{
    manager_.send();
}

}  // namespace setup
