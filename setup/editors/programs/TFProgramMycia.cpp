/*
 * Builds the single-program editor window and carries text between its widgets and ProgramEditing,
 * which holds the edited copy. The overlay asks for a cell to be opened, one of three shared
 * editors is laid over it, and commit hands the value to editing_ and refills the grid, so the
 * cells are display text and the record stays the source. The toolbar handlers first close the
 * open cell editor, so that a value still being typed reaches the record before a transfer, a file
 * or the closing uses it.
 */
#include "setup/editors/programs/TFProgramMycia.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/ui/WindowPlacement.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/EditorPrinting.h"
#include "setup/editors/shared/EditorToolbar.h"
#include "setup/editors/shared/ReadOverEdits.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/editors/programs/ProgramStepTable.h"

namespace setup {

using namespace programgrid;

TFProgramMycia::TFProgramMycia(const EditorContext& context, const TProgramProj& record, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , editing_(context, record)
{
    setObjectName(QStringLiteral("FProgramMycia"));
    setWindowTitle(tr("Program"));
    setModal(true);
    // Decides on the Print button twice: when it is added and when its handler is connected. Both
    // must use the same condition, because buttons_[6] exists only then.
    const bool first = context_.build.kind == BuildKind::SetupQvex500;

    auto* column = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    // The buttons are stored in the order of these calls, and the handlers below and button(n)
    // find them by position. Moving a call means renumbering those.
    const auto add = [&](ToolbarButton which, const QString& hint) { buttons_ << addToolbarButton(bar, which, hint); };
    add(ToolbarButton::Read, tr("Odczyt danych ze sterownika"));
    add(ToolbarButton::Send, tr("Wysłanie danych do sterownika"));
    add(ToolbarButton::Load, tr("Odczyt danych z dysku"));
    add(ToolbarButton::Save, tr("Zapis danych na dysk"));
    add(ToolbarButton::Fifth, tr("Anuluj zmiany"));
    // last() is the Fifth button only until the next add, so the icon has to be set here.
    buttons_.last()->setIcon(buttons_.last()->style()->standardIcon(QStyle::SP_DialogCancelButton));
    add(ToolbarButton::Accept, tr("Wyjście z zatwierdzeniem"));
    if (first)
        add(ToolbarButton::Print, tr("Drukuj"));
    bar->addSpacing(16);
    auto* label = new QLabel(tr("PROGRAM: "));
    label->setObjectName(QStringLiteral("Label1"));
    bar->addWidget(label);
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setMaxLength(14);
    name_->setMinimumWidth(180);
    bar->addWidget(name_);
    bar->addStretch(1);
    column->addLayout(bar);

    grid_ = new QTableWidget(0, kColumns);
    grid_->setObjectName(QStringLiteral("StringGridSetup"));
    grid_->setHorizontalHeaderLabels({tr("Krok"), tr("Nazwa"), tr("Godzina"), tr("minut"), tr("Temp.Komory"),
                                      tr("Temp.Batonu"), tr("Wilgotnosc "), tr("Delta"), tr("ON/OFFDelta"),
                                      tr("Dodatek 1"), tr("Dodatek 2"), tr("Czas pracy"), tr("Czas pauzy")});
    grid_->verticalHeader()->setVisible(false);
    // Qt's own cell editing is off because text typed into an item would bypass editing_; input
    // comes through the overlay editors.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setColumnWidth(Step, 72);
    grid_->setColumnWidth(Process, 150);
    for (int c = Hours; c < kColumns; ++c)
        grid_->setColumnWidth(c, c == Hours || c == Minutes ? 60 : 108);
    column->addWidget(grid_);

    // The editors are children of the viewport, so they share the coordinates in which the grid
    // places its cells.
    combo_ = new QComboBox(grid_->viewport());
    combo_->setObjectName(QStringLiteral("ComboBox1"));
    spin_ = new QLineEdit(grid_->viewport());
    spin_->setObjectName(QStringLiteral("SpinEdit1"));
    delta_ = new QLineEdit(grid_->viewport());
    delta_->setObjectName(QStringLiteral("FloatEdit1"));
    overlay_ = std::make_unique<ui::CellOverlayEditor>(grid_);
    for (QWidget* e : {static_cast<QWidget*>(combo_), static_cast<QWidget*>(spin_), static_cast<QWidget*>(delta_)})
        overlay_->addEditor(e);

    if (editing_.isWashingProgram()) {
        name_->setEnabled(false);
        QPalette p = name_->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        name_->setPalette(p);
    }
    // textEdited reports the user's edits but not setText, so the setText here and the one in
    // refill do not call this again. setText moves the cursor to the end, hence the saved
    // position: "b" typed inside "AC" gives "AbC" with the cursor at 2, and "ABC" keeps it at 2.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const int at = name_->cursorPosition();
        const QString upper = typed.toUpper();
        if (upper != typed) {
            name_->setText(upper);
            name_->setCursorPosition(at);
        }
        editing_.setNameText(upper);
    });

    connect(overlay_.get(), &ui::CellOverlayEditor::openRequested, this, &TFProgramMycia::openCellEditor);
    connect(overlay_.get(), &ui::CellOverlayEditor::taking, this, &TFProgramMycia::commit);
    connect(buttons_[0], &QToolButton::clicked, this, [this] {
        hideEditors();
        // Asked after the cell editor is closed, so that its last value counts among the edits the
        // read would replace.
        if (!readMayReplaceEdits(context_, editing_.holdsEdits()))
            return;
        const ProgramTransferResult result = editing_.read();
        if (result == ProgramTransferResult::Completed)
            refill();
        sayTransferEnd(context_, TransferKind::Read, sectionResultOf(result), editing_.subject());
        // Shown after the closing words, and only for a completed read.
        if (const QString note = editing_.heldOutOfLimitsNote();
            result == ProgramTransferResult::Completed && !note.isEmpty())
            context_.prompt.ownMessage(note);
    });
    connect(buttons_[1], &QToolButton::clicked, this, [this] {
        hideEditors();
        if (editing_.send() == ProgramTransferResult::Completed)
            refill();
    });
    connect(buttons_[2], &QToolButton::clicked, this, [this] {
        hideEditors();
        const QString path
            = context_.prompt.openFileName(tr("Odczyt danych z dysku"), QString(), ProgramEditing::fileFilter());
        // An empty path means the dialog was cancelled, and load is then not tried. nowOnDisk runs
        // only after a load that succeeded.
        if (path.isEmpty() || !editing_.load(path))
            return;
        editing_.nowOnDisk();
        refill();
    });
    connect(buttons_[3], &QToolButton::clicked, this, [this] {
        hideEditors();
        const QString path = withDefaultSuffix(
            context_.prompt.saveFileName(tr("Zapis danych na dysk"), QString(), ProgramEditing::fileFilter()),
            QStringLiteral("p1w"));
        if (!path.isEmpty() && editing_.save(path))
            editing_.nowOnDisk();
    });
    connect(buttons_[4], &QToolButton::clicked, this, [this] {
        hideEditors();
        // Edits are already in editing_ at this point, so the caller has to ask accepted() before
        // using them. The close box does not pass through here and relies on the flag's initial
        // false.
        accepted_ = false;
        reject();
    });
    connect(buttons_[5], &QToolButton::clicked, this, [this] {
        hideEditors();
        // Set before accept(), so that slots run by it already see the flag.
        accepted_ = true;
        accept();
    });
    if (first)
        connect(buttons_[6], &QToolButton::clicked, this, [this] {
            hideEditors();
            printSheet(editing_.printout(printTitles(), noDataText()), this);
        });

    refill();
    // The grid scrolls; the window stays within the screen with its buttons on it.
    ui::resizeWithinScreen(this, QSize(1370, 640));
}

// Counts from 1 while buttons_ counts from 0: button(1) is Read, button(7) is Print in the first
// build and null in the others.
QToolButton* TFProgramMycia::button(int n) const
{
    return n >= 1 && n <= buttons_.size() ? buttons_[n - 1] : nullptr;
}

QString TFProgramMycia::noDataText() const
{
    return tr("Brak danych");
}

// Eleven titles for the printout, against thirteen columns in the grid: the working and pause
// times are left out.
QStringList TFProgramMycia::printTitles() const
{
    return {tr("Krok"),       tr("Nazwa"), tr("Godzina"), tr("Minuta"),    tr("Temp komory"), tr("Temp baton"),
            tr("Wilgotność"), tr("Delta"), tr("DeltaOn"), tr("Dodatek 1"), tr("Dodatek 2")};
}

void TFProgramMycia::refill()
{
    // Setting equal text would still move the cursor, so the box is touched only when the record's
    // name differs.
    if (name_->text() != editing_.nameText())
        name_->setText(editing_.nameText());
    const int rows = editing_.rows();
    grid_->setRowCount(rows);
    const QString noData = noDataText();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(editing_.cell(r, c, noData));
            if (c == Step)
                item->setBackground(palette().button());
            if (c != Process)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The grid owns the item and deletes the one it replaces, so item pointers do not
            // survive a refill.
            grid_->setItem(r, c, item);
        }
        QCoreApplication::processEvents();
    }
}

void TFProgramMycia::openCellEditor(int row, int column)
{
    hideEditors();
    // Tested after hideEditors, whose commit refills the grid and sets its row count anew. The
    // Step column has no editor.
    if (row < 0 || row >= grid_->rowCount() || column <= Step || column >= kColumns)
        return;
    grid_->setCurrentCell(row, column);
    QWidget* editor = nullptr;
    if (column == Process) {
        combo_->clear();
        combo_->addItems(editing_.processItems(noDataText()));
        // For this column editorText gives the item's index as text: "2" picks the third item, and
        // text that is no number gives 0, the first.
        combo_->setCurrentIndex(editing_.editorText(row, column).toInt());
        editor = combo_;
    } else {
        QLineEdit* line = column == Delta ? delta_ : spin_;
        line->setText(editing_.editorText(row, column));
        line->selectAll();
        editor = line;
    }
    overlay_->show(editor, row, column);
}

void TFProgramMycia::closeCellEditor()
{
    overlay_->finish();
}

void TFProgramMycia::hideEditors()
{
    closeCellEditor();
}

// Reached through the overlay's taking signal. The process goes to the record as an index, other
// columns as raw text for editing_ to interpret; the refill then shows what the record holds, not
// what was typed.
void TFProgramMycia::commit(QWidget* editor, int row, int column)
{
    if (editor == combo_)
        editing_.takeProcess(row, combo_->currentIndex());
    else
        editing_.takeTyped(row, column, static_cast<QLineEdit*>(editor)->text());
    refill();
    grid_->setCurrentCell(row, column);
}

}  // namespace setup
