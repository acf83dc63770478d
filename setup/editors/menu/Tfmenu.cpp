/*
 * Shows the menu rows in a grid and lets the user edit, transfer, load and save them. The rows,
 * languages and choosers' picks live in `editing_`; the grid is a decoded copy that refill
 * rebuilds after a change. A cell is not edited in place: a double click or Enter leads to
 * editCell, which opens a one-line dialog and stores the encoded bytes in the row. After a new
 * pick or new data, resetFonts has to run before refill, since refill decodes the "Cust" columns
 * with the pages it sets. A second small dialog asks for the name and code page of a new language.
 */
#include "setup/editors/menu/Tfmenu.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/platform/ProgramFolder.h"
#include "common/prompt/Prompt.h"
#include "setup/editors/shared/EditorToolbar.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/EditorOpening.h"
#include "setup/editors/shared/ReadOverEdits.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

namespace {

constexpr int kColumns = 5;

QFont courier()
{
    QFont f(QStringLiteral("Courier New"));
    // The hint lets Qt fall back to another typewriter face where Courier New is not installed.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

}  // namespace

void EdytujMenu(const EditorContext& context)
{
    openEditor<Tfmenu>(context, platform::programFolder());
}

Tfmenu::Tfmenu(const EditorContext& context, const QString& folder, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , editing_(context, folder)
{
    setObjectName(QStringLiteral("fmenu"));
    setWindowTitle(tr("Menu"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    read_ = addToolbarButton(bar, ToolbarButton::Read, tr("Odczyt danych ze sterownika"));
    send_ = addToolbarButton(bar, ToolbarButton::Send, tr("Wysłanie danych do sterownika"));
    load_ = addToolbarButton(bar, ToolbarButton::Load, tr("Odczyt danych z dysku"));
    save_ = addToolbarButton(bar, ToolbarButton::Save, tr("Zapis danych na dysk"));
    connect(read_, &QToolButton::clicked, this, &Tfmenu::readFromController);
    connect(send_, &QToolButton::clicked, this, &Tfmenu::sendToController);
    connect(load_, &QToolButton::clicked, this, &Tfmenu::loadFromDisk);
    connect(save_, &QToolButton::clicked, this, &Tfmenu::saveToDisk);
    bar->addSpacing(12);
    addLanguage_ = new QPushButton(tr("Dodaj język"));
    addLanguage_->setObjectName(QStringLiteral("ButtonDodajJezyk"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it while the user works in the window.
    addLanguage_->setAutoDefault(false);
    connect(addLanguage_, &QPushButton::clicked, this, &Tfmenu::addLanguage);
    bar->addWidget(addLanguage_);
    for (int i = 0; i < 2; ++i) {
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("ComboBoxJezyk%1").arg(i + 1));
        box->setMinimumWidth(130);
        // `activated` comes from the user's picks, not from setCurrentIndex, so filling the
        // choosers does not run chooserPicked.
        connect(box, &QComboBox::activated, this, [this, i] { chooserPicked(i); });
        choosers_[std::size_t(i)] = box;
        bar->addWidget(new QLabel(i == 0 ? tr("Cust 1:") : tr("Cust 2:")));
        bar->addWidget(box);
    }
    bar->addStretch(1);
    // An indicator rather than a control: it is disabled, takes no focus and has no click handler.
    // enterServiceMode changes its colour.
    hidden_ = new QPushButton(QStringLiteral(">>"));
    hidden_->setObjectName(QStringLiteral("ButtonSerwis"));
    hidden_->setFlat(true);
    hidden_->setAutoDefault(false);
    hidden_->setFocusPolicy(Qt::NoFocus);
    hidden_->setEnabled(false);
    hidden_->setFixedWidth(28);
    bar->addWidget(hidden_);
    auto* close = new QPushButton(tr("Zamknij"));
    close->setObjectName(QStringLiteral("ButtonZamknij"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bar->addWidget(close);
    layout->addLayout(bar);

    grid_ = new QTableWidget(0, kColumns);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setHorizontalHeaderLabels({tr("Nr"), tr("Polski"), tr("English"), tr("Cust 1"), tr("Cust 2")});
    grid_->verticalHeader()->hide();
    // In-place editing would change the item's text and leave the row's bytes in `editing_` as
    // they were.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setFont(courier());
    grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(courier()).height() + 6);
    grid_->setColumnWidth(ColumnNr, 48);
    // Room for 22 wide letters, two more than the 20 an entry holds on the controller.
    for (int c = ColumnPolish; c < kColumns; ++c)
        grid_->setColumnWidth(c, QFontMetrics(courier()).horizontalAdvance(QString(22, QLatin1Char('W'))));
    // Enter must be caught at the grid, which receives the key before the dialog does.
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &Tfmenu::editCell);
    layout->addWidget(grid_);

    // The order counts: resetFonts sets `custPages_`, which refill reads.
    fillChoosers(true);
    resetFonts();
    refreshButtons();
    refill();
    resize(1000, 560);
}

text::CodePage Tfmenu::columnPage(int column) const
{
    // The subtraction relies on ColumnCust2 following directly after ColumnCust1.
    if (column == ColumnCust1 || column == ColumnCust2)
        return custPages_[std::size_t(column - ColumnCust1)];
    return text::CodePage::Windows1250;
}

int Tfmenu::fieldOf(int column) const
{
    switch (column) {
    case ColumnPolish:
        return 0;
    case ColumnEnglish:
        return 1;
    case ColumnCust1:
        return editing_.columnField(0);
    case ColumnCust2:
        return editing_.columnField(1);
    default:
        // The number column has no field. Callers must rule it out before MenuRow::field, which
        // would turn -1 into a huge array index.
        return -1;
    }
}

// Each item carries its language number as data, so number and list position may differ: in the
// HLS list, language 2 is at index 0. `selectDefaults` allows that fixed list; without it the
// defined languages are listed in every build.
void Tfmenu::fillChoosers(bool selectDefaults)
{
    const bool hls = context_.build.kind == BuildKind::SetupHLS;
    for (int i = 0; i < 2; ++i) {
        QComboBox* box = choosers_[std::size_t(i)];
        box->clear();
        if (selectDefaults && hls) {
            // The HLS build names the two languages the window opens with.
            box->addItem(tr("Russian"), 2);
            box->addItem(tr("German"), 3);
        } else {
            for (int n = 1; n <= editing_.languageCount(); ++n)
                box->addItem(editing_.languages().at(n - 1).name, n);
        }
        // findData gives -1 for a language that is not listed, and the box then shows no pick:
        // with two languages defined and language 3 chosen, it stays blank.
        box->setCurrentIndex(box->findData(editing_.chosenLanguage(i)));
    }
}

// Reading the first chooser is enough, as fillChoosers and addLanguage give both the same items.
// With the HLS list the map holds languages 2 and 3 but not 1, which therefore keeps its own name
// when saved.
QMap<int, QString> Tfmenu::chooserNames() const
{
    QMap<int, QString> names;
    const QComboBox* box = choosers_[0];
    for (int k = 0; k < box->count(); ++k)
        names.insert(box->itemData(k).toInt(), box->itemText(k));
    return names;
}

void Tfmenu::chooserPicked(int which)
{
    QComboBox* box = choosers_[std::size_t(which)];
    // The pick goes into `editing_` first, because the three calls after it read the column's
    // field and the chosen languages from there. No current item counts as language 0, which
    // disables sending.
    editing_.choose(which, box->currentIndex() < 0 ? 0 : box->currentData().toInt());
    resetFonts();
    refreshButtons();
    refill();
}

void Tfmenu::resetFonts()
{
    custPages_[0] = text::CodePage::Windows1250;
    for (int i = 0; i < 2; ++i) {
        // The page follows the field the column shows, so a changed code page has an effect here
        // without a new pick.
        const int page = editing_.codePageOf(editing_.columnField(i));
        if (page == Cyrylica)
            custPages_[std::size_t(i)] = text::CodePage::Windows1251;
        else if (page == Standard)
            custPages_[std::size_t(i)] = text::CodePage::Windows1250;
    }
}

void Tfmenu::refreshButtons()
{
    // Both conditions can change separately, by loading data or by picking a language, so each of
    // those paths ends up here.
    save_->setEnabled(editing_.loaded());
    send_->setEnabled(editing_.loaded() && editing_.languagesChosen());
}

void Tfmenu::refill()
{
    const QList<MenuRow>& rows = editing_.rows();
    const QColor buttonFace = palette().color(QPalette::Button);
    const QColor infoTip = palette().color(QPalette::ToolTipBase);
    grid_->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const MenuRow& row = rows.at(r);
        // The shade changes with the group, not the row: groups 1 and 3 are white, group 2 has the
        // tooltip colour.
        const QColor background = row.nr % 2 ? QColor(Qt::white) : infoTip;
        for (int c = 0; c < kColumns; ++c) {
            // The test for ColumnNr comes first so that fieldOf's -1 never reaches row.field.
            auto* item = new QTableWidgetItem(c == ColumnNr ? QString::number(row.nr)
                                                            : text::decode(columnPage(c), row.field(fieldOf(c))));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setBackground(c == ColumnNr ? buttonFace : background);
            item->setForeground(QColor(Qt::black));
            // The table takes ownership of the item and deletes the one it replaces.
            grid_->setItem(r, c, item);
        }
    }
}

bool Tfmenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            editCell(grid_->currentRow(), grid_->currentColumn());
            // Consumes the key even when editCell refuses the cell, so Enter in the grid does not
            // go on to the dialog's default handling. Without a current cell the row is -1 and
            // editCell returns at once.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tfmenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10) {
        enterServiceMode();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Unlocks the Polish and English columns for editCell. A second F10 changes nothing.
void Tfmenu::enterServiceMode()
{
    service_ = true;
    hidden_->setStyleSheet(QStringLiteral("color: white;"));
}

void Tfmenu::editCell(int row, int column)
{
    // Covers the -1 of an empty selection as well as the number column, for which there is no
    // field to edit.
    if (row < 0 || row >= editing_.rows().size() || column <= ColumnNr || column >= kColumns)
        return;
    // Without service mode just the two "Cust" columns can be edited.
    if ((column == ColumnPolish || column == ColumnEnglish) && !service_)
        return;
    const int field = fieldOf(column);
    text::CodePage page = text::CodePage::Windows1250;
    // The same page serves to decode the old text and encode the new one, so Cyrillic text comes
    // back in the page it was stored in. Fields 0 and 1 stay with Windows-1250.
    if ((column == ColumnCust1 || column == ColumnCust2) && field >= 2 && editing_.codePageOf(field) == Cyrylica)
        page = text::CodePage::Windows1251;
    QByteArray result;
    if (!Tfzmianawpisu::edytujWpis(this, page, editing_.rows().at(row).field(field), result))
        return;
    // Writing straight into the rows is what makes holdsEdits true, since it compares them with
    // the kept copy. The dialog returns at most 20 characters, so the 30-byte cut is just the
    // row's upper bound.
    editing_.rows()[row].field(field) = result.left(kMenuFieldLength);
    refill();
    // Leaves the edited cell current after the rebuild, so the next Enter opens it again.
    grid_->setCurrentCell(row, column);
}

void Tfmenu::readFromController()
{
    // Asked before the transfer starts, because a completed read replaces the rows and any edits
    // in them.
    if (!readMayReplaceEdits(context_, editing_.holdsEdits()))
        return;
    const SectionTransferResult result = editing_.readFromController();
    // A failed or cancelled read leaves `editing_` as it was, so the grid still matches and needs
    // no refresh; the user is told the outcome in either case.
    if (result == SectionTransferResult::Completed) {
        resetFonts();
        refreshButtons();
        refill();
    }
    sayTransferEnd(context_, TransferKind::Read, result, subjectText(TransferSubject::Menu));
}

void Tfmenu::sendToController()
{
    // The result is not used here, since MenuEditing::sendToController reports its own ending,
    // unlike the read.
    editing_.sendToController();
}

void Tfmenu::loadFromDisk()
{
    const QString path
        = context_.prompt.openFileName(tr("Odczyt danych z dysku"), QString(), MenuEditing::fileFilter());
    if (path.isEmpty())
        return;
    bool settingsRead = false;
    const bool loaded = editing_.loadFiles(path, &settingsRead);
    // Comes before the test of `loaded`: the settings can refill the languages even when no rows
    // were loaded, and the choosers must then show the new list.
    if (settingsRead)
        fillChoosers(false);
    if (!loaded)
        return;
    resetFonts();
    refreshButtons();
    refill();
}

void Tfmenu::saveToDisk()
{
    const QString path = withDefaultSuffix(
        context_.prompt.saveFileName(tr("Zapis danych na dysk"), QString(), MenuEditing::fileFilter()),
        QStringLiteral("mpl"));
    // A cancelled prompt is recognised by an empty path, so withDefaultSuffix must leave an empty
    // name empty.
    if (!path.isEmpty())
        editing_.saveFiles(path, chooserNames());
}

void Tfmenu::addLanguage()
{
    // Checked before the dialog opens, so nobody fills it in for a 17th language.
    if (!editing_.canAddLanguage())
        return;
    QString name;
    int page = Standard;
    if (!TForm2::nowyJezyk(this, name, page))
        return;
    const int n = editing_.addLanguage(name, page);
    // Appends to both choosers instead of refilling them, which would replace the HLS names. With
    // three languages defined, the new item carries the number 4.
    for (QComboBox* box : choosers_)
        box->addItem(name.left(100), n);
}

// --- "Wpis" ---

Tfzmianawpisu::Tfzmianawpisu(const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fzmianawpisu"));
    setWindowTitle(tr("Wpis"));
    auto* layout = new QVBoxLayout(this);
    edit_ = new QLineEdit;
    edit_->setObjectName(QStringLiteral("Edit1"));
    // Set before the text, so a stored text longer than 20 characters is already cut when the
    // dialog opens. Accepting it unchanged stores the cut, upper-case form.
    edit_->setMaxLength(kMenuTextLength);
    edit_->setFont(courier());
    edit_->setMinimumWidth(QFontMetrics(courier()).horizontalAdvance(QString(24, QLatin1Char('W'))));
    edit_->setText(text.toUpper());
    // Typed letters turn into capitals at once. setText moves the cursor to the end, so its
    // position is saved and put back. It does not emit textEdited, so the handler does not call
    // itself.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const int at = edit_->cursorPosition();
        edit_->setText(typed.toUpper());
        edit_->setCursorPosition(at);
    });
    layout->addWidget(edit_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    auto* close = new QPushButton(tr("Zamknij"));
    close->setObjectName(QStringLiteral("ButtonZamknij"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

QString Tfzmianawpisu::text() const
{
    return edit_->text().toUpper().left(kMenuTextLength);
}

// `result` is written only after OK; on cancel the caller's value stays as it was.
bool Tfzmianawpisu::edytujWpis(QWidget* parent, text::CodePage page, const QByteArray& text, QByteArray& result)
{
    // The parameter `text` does not hide the namespace here: a name before `::` is looked up among
    // namespaces and types, not variables.
    Tfzmianawpisu dialog(text::decode(page, text), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    result = text::encode(page, dialog.text());
    return true;
}

// --- "Ustawienia wersji językowej" ---

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Ustawienia wersji językowej"));
    auto* layout = new QVBoxLayout(this);
    // The label keeps its Polish text in every build.
    layout->addWidget(new QLabel(tr("Nazwa języka")));
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("EditNazwa"));
    name_->setMaxLength(100);
    layout->addWidget(name_);
    auto* group = new QGroupBox(tr(" Strona kodowa "));
    group->setObjectName(QStringLiteral("RadioGroupStrona"));
    auto* groupLayout = new QVBoxLayout(group);
    // The order is the code page numbering: codePage and setCodePage use a button's index as the
    // page, so 1 must stay Cyrylica and 3 PC852.
    const QString captions[4] = {tr("Standard"), tr("Cyrylica"), tr("Polska"), tr("PC852 (Słowacja)")};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(captions[i]);
        b->setObjectName(QStringLiteral("RadioStrona%1").arg(i));
        groupLayout->addWidget(b);
        pages_[std::size_t(i)] = b;
    }
    // Radio buttons with the same parent exclude each other, so from here on one page is checked.
    pages_[0]->setChecked(true);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Anuluj"));
    cancel->setObjectName(QStringLiteral("ButtonAnuluj"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

QString TForm2::name() const
{
    return name_->text().left(100);
}

int TForm2::codePage() const
{
    for (int i = 0; i < 4; ++i)
        if (pages_[std::size_t(i)]->isChecked())
            return i;
    return 0;
}

void TForm2::setCodePage(int page)
{
    // A number outside 0..3 is ignored and the present choice stays.
    if (page >= 0 && page < 4)
        pages_[std::size_t(page)]->setChecked(true);
}

// Both outputs are set only after OK. The name is handed over as typed, so an empty one reaches
// the caller too.
bool TForm2::nowyJezyk(QWidget* parent, QString& name, int& codePage)
{
    TForm2 dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.name();
    codePage = dialog.codePage();
    return true;
}

}  // namespace setup
