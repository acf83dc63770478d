/*
 * Connects the PID list window and the PID dialog to the windowless code in PidListing. An edit
 * runs from editRow through the listing to UstawPID, whose dialog works on its own copy of the
 * record; the list is refilled when the edit is reported as taken. In the dialog, the decimal
 * boxes keep their last good numbers in kept_, and saving builds the record from those and not
 * from the raw texts.
 */
#include "setup/editors/pid/Tflistapid.h"

#include <tuple>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "setup/editors/shared/EditorPrinting.h"
#include "setup/editors/shared/EditorToolbar.h"
#include "setup/editors/shared/NumberTexts.h"
#include "setup/editors/shared/ReadOverEdits.h"
#include "setup/editors/shared/RelayChoices.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/editors/pid/PidEditorOpeners.h"

namespace setup {

Tflistapid::Tflistapid(const EditorContext& context, QWidget* parent)
    : SectionListWindow(context.build, columnTitles(), {}, parent)  // no column of names
    , context_(context)
    , listing_(context)
{
    setObjectName(QStringLiteral("flistapid"));
    setWindowTitle(QStringLiteral("PID"));
    // The disk handlers of this class are empty, so their two buttons are hidden.
    button(3)->setVisible(false);
    button(4)->setVisible(false);
    resize(800, 300);
    // Stays last: listing_ exists by now, and virtual calls reach this class's rowCount and
    // rowTexts.
    finishSetup();
}

// Static because the constructor passes the titles to the base class before this object is built.
// The order must match the cells of PidListing::rowTexts.
QStringList Tflistapid::columnTitles()
{
    return {tr("Nr"),
            tr("Typ"),
            tr("Kanał pom."),
            tr("Zadane"),
            QStringLiteral("Tp [s]"),
            QStringLiteral("Xp [%]"),
            QStringLiteral("Ti [s]"),
            QStringLiteral("Td [s]"),
            QStringLiteral("To [ms]")};
}

QString Tflistapid::printTitle()
{
    return tr("Ustawienia PID");
}

int Tflistapid::rowCount() const
{
    return listing_.rowCount();
}

QStringList Tflistapid::rowTexts(int row) const
{
    return listing_.rowTexts(row);
}

void Tflistapid::editRow(int row)
{
    if (listing_.edit(row + 1, [this](TPIDProj& p) { return UstawPID(context_, p, this); }))
        refill();
}

void Tflistapid::readFromController()
{
    // Asked before reading, since a completed read replaces all the PID records, edits included.
    if (!readMayReplaceEdits(context_, sectionHoldsEdits(context_, setuplink::TransferSection::Pid)))
        return;
    const SectionTransferResult result = listing_.read();
    // Any other result leaves the records as they were, so the grid is still right.
    if (result == SectionTransferResult::Completed)
        refill();
    sayTransferEnd(context_, TransferKind::Read, result, subjectText(TransferSubject::Pid));
}

void Tflistapid::sendToController()
{
    listing_.send();
}

void Tflistapid::print()
{
    printSheet(listing_.printout(printTitle(), columnTitles()), this);
}

TFUstawPID::TFUstawPID(const EditorContext& context, const TPIDProj& record, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , record_(record)
{
    setObjectName(QStringLiteral("FUstawPID"));
    setWindowTitle(QStringLiteral("PID"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    std::tie(save_, cancel_) = addAcceptCancelBar(column, tr("Wyjście z zatwierdzeniem"), tr("Anuluj"));

    auto* form = new QFormLayout;
    type_ = new QComboBox;
    type_->setObjectName(QStringLiteral("ComboBoxTyp"));
    type_->addItems({tr("0 - Grzanie"), tr("1 - Chłodzenie")});
    form->addRow(tr("Typ"), type_);
    channel_ = new QComboBox;
    channel_->setObjectName(QStringLiteral("ComboBoxKanal"));
    channel_->addItems(measurementChannels());
    form->addRow(tr("Kanał pomiarowy"), channel_);
    source_ = new QComboBox;
    source_->setObjectName(QStringLiteral("ComboBoxZadane"));
    source_->addItems(setValueSources());
    form->addRow(tr("Zadane"), source_);
    tp_ = new QSpinBox;
    tp_->setObjectName(QStringLiteral("IntEditTp"));
    tp_->setRange(0, PidTpMax);
    form->addRow(tr("Częstotliwość próbkowania Tp[s]"), tp_);
    const QList<std::pair<QString, QString>> boxes{
        {QStringLiteral("EditXp"), tr("Zakres proporcjonalności Xp[%]")},
        {QStringLiteral("EditTi"), tr("Czas całkowania Ti [s]")},
        {QStringLiteral("EditTd"), tr("Czas różniczkowania Td [s]")},
        {QStringLiteral("EditTo"), tr("Okres impulsowania dla wyjść cyfrowych To [ms]")}};
    const PidDialogValues v = PidDialogValues::of(record_);
    // The order here, in boxes, in decimals_ and in the Decimal enum must be the same, because the
    // enum value is used as the index into each.
    kept_ = {v.xp, v.ti, v.td, v.to};
    for (int k = 0; k < boxes.size(); ++k) {
        auto* box = new QLineEdit(decimalText(kept_[k]));
        box->setObjectName(boxes[k].first);
        box->setMaximumWidth(120);
        form->addRow(boxes[k].second, box);
        // Closing takes the focus from a box, which can emit editingFinished. Without the closing_
        // test, cancelling with "abc" in a box could still raise the not-numeric message.
        connect(box, &QLineEdit::editingFinished, this, [this, k] {
            if (!closing_)
                checkBox(Decimal(k));
        });
        decimals_ << box;
    }
    column->addLayout(form);

    // A stored index beyond the list leaves the box with no selection, -1, and saving then stores
    // 0.
    type_->setCurrentIndex(v.type);
    channel_->setCurrentIndex(v.channel);
    source_->setCurrentIndex(v.source);
    // The spin box clamps to its range: a stored Tp of 12000 appears as 9999 and is saved as that.
    tp_->setValue(v.tp);

    connect(save_, &QToolButton::clicked, this, [this] { takeAndClose(); });
    connect(cancel_, &QToolButton::clicked, this, &TFUstawPID::reject);
}

// Escape and the window's close box arrive here too, so the flag is set for them as well as for
// the cancel button.
void TFUstawPID::reject()
{
    closing_ = true;
    QDialog::reject();
}

// A good text becomes the new kept value at once, but record_ stays unchanged until takeAndClose.
// A bad text is overwritten with the kept value after the message.
bool TFUstawPID::checkBox(Decimal d)
{
    QLineEdit* box = decimalBox(d);
    const auto value = decimalValue(box->text());
    if (value) {
        kept_[int(d)] = *value;
        return true;
    }
    context_.prompt.ownMessage(notNumericText(context_.build.kind));
    box->setText(decimalText(kept_[int(d)]));
    return false;
}

void TFUstawPID::takeAndClose()
{
    bool ok = true;
    // Checks the boxes again because clicking a tool button need not take the focus from the box
    // being edited, so its last text may be unchecked. The call stands before "&& ok" so that a
    // bad Xp does not stop Ti, Td and To from being checked.
    for (const Decimal d : {Decimal::Xp, Decimal::Ti, Decimal::Td, Decimal::To})
        ok = checkBox(d) && ok;
    // The bad boxes have their old values back by now, so a second click on save goes through with
    // those.
    if (!ok)
        return;
    PidDialogValues v;
    v.type = type_->currentIndex();
    v.channel = channel_->currentIndex();
    v.source = source_->currentIndex();
    v.tp = tp_->value();
    v.xp = kept_[0];
    v.ti = kept_[1];
    v.td = kept_[2];
    v.to = kept_[3];
    // Writes into the copy received at construction, so fields the dialog does not show keep their
    // values.
    v.storeInto(record_);
    accepted_ = true;
    closing_ = true;
    accept();
}

}  // namespace setup
