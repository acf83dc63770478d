/*
 * Lets the user choose the input type of four measuring channels, one list per channel, where the
 * list index is the stored number. The lists open with the project's values, and reading and
 * sending go through SetupTransfer with a copy of the indexes. Neither alters the project's input
 * types: acceptAndClose writes them there, so leaving the window another way drops the choices
 * even if they were already sent.
 */
#include "setup/editors/parameters/TFTypWejscPomiarowych.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "setup/editors/shared/EditorToolbar.h"
#include "setup/editors/parameters/SetupTransfer.h"
#include "setup/editors/shared/ReadOverEdits.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

TFTypWejscPomiarowych::TFTypWejscPomiarowych(const EditorContext& context, QWidget* parent)
    : QDialog(parent)
    , context_(context)
{
    setWindowTitle(tr("Typ wejść pomiarowych"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    connect(addToolbarButton(bar, ToolbarButton::Read, tr("Odczyt danych ze sterownika")), &QToolButton::clicked, this,
            &TFTypWejscPomiarowych::readFromController);
    connect(addToolbarButton(bar, ToolbarButton::Send, tr("Wysłanie danych do sterownika")), &QToolButton::clicked,
            this, &TFTypWejscPomiarowych::sendToController);
    connect(addToolbarButton(bar, ToolbarButton::Accept, tr("Wyjście z zatwierdzeniem")), &QToolButton::clicked, this,
            &TFTypWejscPomiarowych::acceptAndClose);
    bar->addStretch();
    layout->addLayout(bar);

    // The order of the items is the stored code: these five are 0..4 and the kinds below follow as
    // 5..12, so PT-500 is 1 and K is 5 + 6 = 11. Moving or inserting an item changes what is sent,
    // and the total of 13 has to match the limit in SetupTransfer.cpp.
    const QStringList common = {QStringLiteral("PT-100"), QStringLiteral("PT-500"), QStringLiteral("PT-1000"),
                                QStringLiteral("0..20 mA"), QStringLiteral("4..20 mA")};
    const QStringList kinds = {QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("T"),
                               QStringLiteral("J"), QStringLiteral("E"), QStringLiteral("K"), QStringLiteral("N")};
    auto* grid = new QGridLayout;
    for (int c = 0; c < 4; ++c) {
        auto* list = new QComboBox;
        list->addItems(common);
        for (const QString& k : kinds)
            list->addItem((c == 0 ? QStringLiteral("Term ") : QStringLiteral("Termopara ")) + k);
        grid->addWidget(new QLabel(tr("Kanał %1").arg(c + 1)), c, 0);
        grid->addWidget(list, c, 1);
        lists_[std::size_t(c)] = list;
    }
    layout->addLayout(grid);
    layout->addStretch();

    std::array<int, 4> stored{};
    // A stored number outside the list opens at item 0.
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = inputTypeIndex(context_.document.projekt().inputTypes[i]);
    show(stored);
    resize(340, 220);
}

void TFTypWejscPomiarowych::show(const std::array<int, 4>& indexes)
{
    for (std::size_t i = 0; i < lists_.size(); ++i)
        lists_[i]->setCurrentIndex(indexes[i]);
}

std::array<int, 4> TFTypWejscPomiarowych::indexes() const
{
    std::array<int, 4> out{};
    // A list without a selection reports -1, which becomes 0 here.
    for (std::size_t i = 0; i < lists_.size(); ++i)
        out[i] = std::max(0, lists_[i]->currentIndex());
    return out;
}

void TFTypWejscPomiarowych::readFromController()
{
    // Starts from the present selection, because the read leaves a channel's index alone when its
    // byte names no item.
    std::array<int, 4> shown = indexes();
    // Asked before the bus is used, so a refusal changes neither the lists nor the record of the
    // controller.
    if (!readMayReplaceEdits(context_, inputTypesHoldEdits(context_, shown)))
        return;
    const SectionTransferResult result = SetupTransfer(context_).readInputTypes(shown);
    if (result == SectionTransferResult::Completed)
        show(shown);
    // Comes after the lists are updated, so the closing words appear over the new values.
    sayTransferEnd(context_, TransferKind::Read, result, subjectText(TransferSubject::InputTypes));
}

void TFTypWejscPomiarowych::sendToController()
{
    // The result is not needed: the transfer reports success and failure itself, and the lists
    // stay as they are.
    SetupTransfer(context_).sendInputTypes(indexes());
}

void TFTypWejscPomiarowych::acceptAndClose()
{
    const std::array<int, 4> chosen = indexes();
    auto& stored = context_.document.projekt().inputTypes;
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = chosen[i];
    // Follows the loop, so that it runs with all four channels stored.
    context_.changed();
    accept();
}

}  // namespace setup
