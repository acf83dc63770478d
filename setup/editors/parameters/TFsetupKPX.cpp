/*
 * Edits a private copy of the setup block, words_, and mirrors it in a three-column grid of
 * caption, name and value text. Data flows one way: a parameter edit, a loaded file or a
 * controller read changes words_, and refill() redraws the grid from it; the cells are not read
 * back. A read first asks about unsaved edits through holdsEdits(), and a successful load or save
 * ends in wordsOnDisk(), which registers the words as kept on disk. The context is held by
 * reference, so it must outlive the dialog.
 */
#include "setup/editors/parameters/TFsetupKPX.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/platform/ProgramFolder.h"
#include "common/prompt/Prompt.h"
#include "setup/editors/parameters/SetupEditorOpeners.h"
#include "setup/editors/parameters/SetupFile.h"
#include "setup/editors/parameters/SetupTransfer.h"
#include "setup/editors/shared/ReadOverEdits.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

TFsetupKPX::TFsetupKPX(const EditorContext& context, const setuplink::SetupBlock& words, const ParameterHelp& help,
                       QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , parameters_(context.build.kind, platform::programFolder())
    , words_(words)
    , help_(help)
{
    setWindowTitle(tr("Setup"));
    auto* layout = new QVBoxLayout(this);
    grid_ = new QTableWidget(parameters_.rowCount(), 3);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(0, 40);
    grid_->setColumnWidth(1, 360);
    grid_->setColumnWidth(2, 260);
    // Cells are display text only. Typing into one would change the grid without changing words_,
    // so editing goes through editRow().
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key presses go to the focused grid, not to the dialog, so Enter has to be caught by a filter
    // on the grid.
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { editRow(row); });
    layout->addWidget(grid_);

    auto* buttons = new QHBoxLayout;
    auto add = [&](const QString& text, void (TFsetupKPX::*slot)()) {
        auto* b = new QPushButton(text);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    add(tr("Otwórz"), &TFsetupKPX::openFile);
    add(tr("Zapisz"), &TFsetupKPX::saveFile);
    add(tr("Czytaj"), &TFsetupKPX::readFromController);
    add(tr("Wyślij"), &TFsetupKPX::sendToController);
    // For SetupQvex500 passwords_ and version_ both stay null, so callers of passwordsButton() and
    // versionLabel() must test the pointer, as refill() does.
    if (context_.build.kind != BuildKind::SetupQvex500) {
        passwords_ = new QPushButton(tr("Hasła"));
        connect(passwords_, &QPushButton::clicked, this, [this] { EdytujHasla(context_, this); });
        buttons->addWidget(passwords_);
        version_ = new QLabel;
        buttons->addWidget(version_);
    }
    buttons->addStretch();
    auto* close = new QPushButton(tr("Zamknij"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(700, 520);
    // Comes last because it needs grid_ and must already know whether version_ exists.
    refill();
}

void TFsetupKPX::refill()
{
    for (int row = 0; row < parameters_.rowCount(); ++row) {
        // Parameter numbers start at 1 and are also the word indexes: row 0 shows parameter 1 from
        // words_[1]. Word 0 has no row.
        const int n = row + 1;
        const QString texts[3] = {SetupParameters::rowCaption(n), parameters_.NazwaParametru(n),
                                  parameters_.TekstWartosci(n, words_[std::size_t(n)])};
        for (int c = 0; c < 3; ++c) {
            // The first call creates the items and hands them to the table; later calls only
            // replace their text.
            auto* item = grid_->item(row, c);
            if (!item) {
                item = new QTableWidgetItem;
                grid_->setItem(row, c, item);
            }
            item->setText(texts[c]);
        }
    }
    if (version_)
        version_->setText(SetupParameters::versionText(words_[SetupParameters::VersionWord]));
}

void TFsetupKPX::editRow(int row)
{
    // Also covers Enter with no current row, where currentRow() gives -1.
    if (row < 0 || row >= parameters_.rowCount())
        return;
    const int n = row + 1;
    // The value is edited as an int and narrowed to 16 bits when stored, so an accepted value has
    // to lie within -32768 to 32767. A false return leaves the word as it was.
    int value = words_[std::size_t(n)];
    if (EdytujParametr(parameters_, n, value, help_, this))
        words_[std::size_t(n)] = std::int16_t(value);
    refill();
}

bool TFsetupKPX::holdsEdits() const
{
    return copyHoldsEdits(context_, setuplink::TransferSection::Setup, wordsAsProject(), {});
}

TProjekt TFsetupKPX::wordsAsProject() const
{
    // Just the setup block is filled in; the other fields keep the defaults of TProjekt. The copy
    // therefore suits calls for the Setup section only.
    TProjekt copy;
    std::copy(words_.begin(), words_.end(), copy.setupBlock.begin());
    return copy;
}

void TFsetupKPX::readFromController()
{
    // The question comes before the transfer because words_ itself is passed to the read.
    if (!readMayReplaceEdits(context_, holdsEdits()))
        return;
    const SectionTransferResult result = SetupTransfer(context_).readSetup(words_);
    if (result == SectionTransferResult::Completed)
        refill();
    sayTransferEnd(context_, TransferKind::Read, result, subjectText(TransferSubject::Setup));
}

void TFsetupKPX::wordsOnDisk()
{
    // The range starts at 1 to match the parameter numbering, in which word 0 has no row.
    nowOnDisk(context_, setuplink::TransferSection::Setup, wordsAsProject(), {}, 1, int(words_.size()) - 1);
}

void TFsetupKPX::sendToController()
{
    SetupTransfer(context_).sendSetup(words_);
}

void TFsetupKPX::openFile()
{
    const QString path = context_.prompt.openFileName(tr("Otwórz"), QString(), setupFileFilter());
    if (path.isEmpty())
        return;
    QString error;
    if (!loadSetupFile(path, words_, error)) {
        context_.prompt.message(
            ui::MessageIcon::Error, windowTitle(),
            QCoreApplication::translate("setup::EditorFiles", "Nie można odczytać pliku %1: %2").arg(path, error));
        return;
    }
    // Must follow the load, since it takes its copy from words_ as they are at that moment.
    wordsOnDisk();
    refill();
}

void TFsetupKPX::saveFile()
{
    const QString path = context_.prompt.saveFileName(tr("Zapisz"), QString(), setupFileFilter());
    if (path.isEmpty())
        return;
    const QString error = saveSetupFile(path, words_);
    if (!error.isEmpty()) {
        context_.prompt.message(
            ui::MessageIcon::Error, windowTitle(),
            QCoreApplication::translate("setup::EditorFiles", "Nie można zapisać pliku %1: %2").arg(path, error));
        return;
    }
    // Reached only after a successful save, so a failed one does not mark the words as kept on
    // disk.
    wordsOnDisk();
}

bool TFsetupKPX::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editRow(grid_->currentRow());
            // Reporting the key as handled stops it here; otherwise the dialog would get Enter and
            // click its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace setup
