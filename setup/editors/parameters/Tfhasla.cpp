/*
 * Shows the password table in a two-column grid and moves it to and from the controller. Two
 * states exist side by side: table_, the working copy, and the cell texts, where typing lands
 * first. refill() copies table_ into the cells, and cells() collects the typed texts for the send
 * and for the check before a read. Row 0 is a heading, so grid row r belongs to table entry r - 1.
 */
#include "setup/editors/parameters/Tfhasla.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "setup/editors/parameters/SetupTransfer.h"
#include "setup/editors/shared/ReadOverEdits.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/link/bus/PasswordCommands.h"

namespace setup {

namespace {

// One heading row plus 37 entry rows. It must stay above kPasswordEntries, because refill() and
// cells() use the item of each entry row without a null test.
constexpr int kRows = 38;

// Shows a password as stars; its editor shows it in clear.
class MaskedDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the painted text is replaced, one star per character; the item keeps the real text,
    // which cells() reads.
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        return QString(value.toString().size(), QLatin1Char('*'));
    }
};

}  // namespace

// Entries 1 to 6 have fixed names and 8 to 37 are users 1 to 30, so entry 8 gives number 1 and
// entry 37 gives 30. Entry 7 and numbers outside 1 to 37 get an empty caption.
QString Tfhasla::rowCaption(BuildKind build, int entry)
{
    const bool polish = build == BuildKind::SetupQvex500;
    static const char* const polishNames[6] = {"Programowanie",       "Funkcje użytkownika",     "Funkcje serwisowe 1",
                                               "Funkcje serwisowe 2", "Edycja parametrów mycia", "Start mycia"};
    static const char* const englishNames[6] = {"Programming",         "User functions",   "Service functions 1",
                                                "Service functions 2", "Wash programming", "Washing start"};
    if (entry >= 1 && entry <= 6)
        return QString::fromUtf8(polish ? polishNames[entry - 1] : englishNames[entry - 1]);
    if (entry >= 8 && entry <= 37)
        return QString::fromUtf8(polish ? "Użytkownik " : "User name ") + QString::number(entry - 7);
    return {};
}

Tfhasla::Tfhasla(const EditorContext& context, const THaslaProj& table, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , table_(table)
{
    setWindowTitle(tr("Hasła"));
    auto* layout = new QVBoxLayout(this);
    grid_ = new QTableWidget(kRows, 2);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(0, 200);
    grid_->setColumnWidth(1, 120);
    grid_->setItemDelegateForColumn(1, new MaskedDelegate(grid_));
    auto fixed = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // Enabled without the editable flag: captions and headings cannot be typed over.
        item->setFlags(Qt::ItemIsEnabled);
        return item;
    };
    grid_->setItem(0, 0, fixed(tr("Nazwa")));
    auto* header = fixed(tr("Hasła"));
    grid_->setItem(0, 1, header);
    // A row delegate takes precedence over a column delegate in Qt, so the heading in column 1 is
    // painted as text and not as stars.
    grid_->setItemDelegateForRow(0, new QStyledItemDelegate(grid_));
    for (int row = 1; row < kRows; ++row) {
        grid_->setItem(row, 0, fixed(rowCaption(context_.build.kind, row)));
        // Each password cell gets its item here, before the refill() below writes into it. Row 7
        // gets one too, although its caption is empty.
        grid_->setItem(row, 1, new QTableWidgetItem);
    }
    layout->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    auto* read = new QPushButton(tr("Czytaj"));
    auto* send = new QPushButton(tr("Wyślij"));
    auto* close = new QPushButton(tr("Zamknij"));
    connect(read, &QPushButton::clicked, this, &Tfhasla::readFromController);
    connect(send, &QPushButton::clicked, this, &Tfhasla::sendToController);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(read);
    buttons->addWidget(send);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(380, 560);
    refill();
}

void Tfhasla::refill()
{
    // Overwrites whatever was typed in the cells with the contents of table_.
    for (int row = 1; row <= setuplink::kPasswordEntries; ++row)
        grid_->item(row, 1)->setText(passwordCell(table_.entries[std::size_t(row - 1)]));
}

QStringList Tfhasla::cells() const
{
    QStringList out;
    for (int row = 1; row <= setuplink::kPasswordEntries; ++row)
        out << grid_->item(row, 1)->text();
    return out;
}

void Tfhasla::readFromController()
{
    // The check takes the cell texts, not table_, because typed passwords are not in table_ yet.
    if (!readMayReplaceEdits(context_, passwordCellsHoldEdits(context_, cells())))
        return;
    const SectionTransferResult result = SetupTransfer(context_).readPasswords(table_);
    if (result == SectionTransferResult::Completed)
        refill();
    sayTransferEnd(context_, TransferKind::Read, result, subjectText(TransferSubject::Passwords));
}

void Tfhasla::sendToController()
{
    SetupTransfer(context_).sendPasswords(table_, cells());
    // Runs whatever the outcome of the send, so the cells afterwards show what table_ holds.
    refill();
}

}  // namespace setup
