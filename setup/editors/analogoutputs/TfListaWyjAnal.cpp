/*
 * Builds the two analog-output windows and carries data between their widgets and the editing
 * classes. The list window passes a row to listing_, which calls back with a record for the output
 * window, and refills itself when the edit reports true. The output window fills its widgets from
 * editing_.controls() and, on saving, gathers them into one AnalogOutputControls for
 * editing_.accept(). Ranges and length limits are set before the widgets are filled, and the value
 * boxes are connected only afterwards.
 */
#include "setup/editors/analogoutputs/TfListaWyjAnal.h"

#include <limits>
#include <tuple>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "setup/editors/shared/EditorPrinting.h"
#include "setup/editors/shared/EditorToolbar.h"
#include "setup/editors/shared/RelayChoices.h"
#include "setup/editors/analogoutputs/AnalogOutputEditorOpeners.h"
#include "setup/editors/shared/UpperCaseBox.h"

namespace setup {

namespace {

// Used with both signs for the sampling box, which leaves out just the lowest int.
constexpr int kSamplingMax = std::numeric_limits<int>::max();

// The box is returned without a parent; it gets one when its form layout joins the dialog.
QComboBox* comboOf(const QString& name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

// The text starts with the stored index while the PID itself counts from 1, so index 0 reads "0.
// PID 1".
QStringList pidNumbers()
{
    QStringList out;
    for (int i = 0; i < BuildProfile::PidCount; ++i)
        out << QStringLiteral("%1. PID %2").arg(i).arg(i + 1);
    return out;
}

}  // namespace

// The ten numbers correspond in count to the ten column titles, so a new column needs an entry in
// both, and in AnalogOutputListing::rowTexts.
TfListaWyjAnal::TfListaWyjAnal(const EditorContext& context, QWidget* parent)
    : ListingWindow(context, columnTitles(), {40, 150, 70, 150, 80, 70, 70, 60, 60, 50}, QStringLiteral("aou"), parent)
{
    setObjectName(QStringLiteral("fListaWyjAnal"));
    setWindowTitle(tr("Wyjścia analogowe"));
    resize(940, 300);
    finishSetup();
}

// Static, so the constructor can call it for the base class's arguments before the base exists.
QStringList TfListaWyjAnal::columnTitles()
{
    return {tr("nr"),         tr("Nazwa"),       tr("Typ wyjścia"), tr("Kanał pom."), tr("Zadane"),
            tr("Wartość 0V"), tr("Wartość 10V"), tr("Stop"),        tr("Pauza"),      tr("PID")};
}

// Rows count from 0 and outputs from 1, so row 0 edits output 1.
void TfListaWyjAnal::editRow(int row)
{
    if (listing_.edit(row + 1, [this](TWyjscieAnalogoweProj& o) { return EdytujWyjscieAnalogowe(context_, o, this); }))
        refill();
}

void TfListaWyjAnal::print()
{
    printSheet(listing_.printout(windowTitle(), columnTitles()), this);
}

TFkonfigwyjsc::TFkonfigwyjsc(const EditorContext& context, const TWyjscieAnalogoweProj& record, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , editing_(context, record)
{
    setObjectName(QStringLiteral("Fkonfigwyjsc"));
    setWindowTitle(tr("Konfiguracja wyjść"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    std::tie(save_, cancel_) = addAcceptCancelBar(column, tr("Wyjście z zatwierdzeniem"), tr("Anuluj"));

    auto* form = new QFormLayout;
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("Edit1"));
    // The limit holds for setText too, so a longer name would be cut when the box is filled below,
    // and saving would take the cut text.
    name_->setMaxLength(TWyjscieAnalogoweProj::NameMax);
    name_->setMinimumWidth(260);
    keepUpperCase(name_);
    form->addRow(tr("Nazwa:"), name_);
    // An item's position is the stored type number. The item count must stay equal to
    // AnalogOutputTypeCount, which the limit check uses.
    type_ = comboOf(QStringLiteral("ComboBoxTyp"), {tr("0. wyłączone"), tr("1. zadajnik"), tr("2. PID")});
    form->addRow(tr("Typ wyjścia"), type_);
    channel_ = comboOf(QStringLiteral("ComboBoxKanal"), measurementChannels());
    form->addRow(tr("Kanał pomiarowy"), channel_);
    source_ = comboOf(QStringLiteral("ComboBoxZadane"), setValueSources());
    form->addRow(tr("Wartość zadana"), source_);
    pid_ = comboOf(QStringLiteral("ComboBoxPID"), pidNumbers());
    form->addRow(tr("Nr PID"), pid_);
    // The k-th label, the k-th box and the k-th entry of AnalogOutputControls::values belong
    // together. Reordering only one of them would store values in the wrong fields without an
    // error.
    const QStringList labels{tr("Wartość dla 0V (0 mA, 4 mA)"), tr("Wartość dla 10V (20 mA)"),
                             tr("Wartość zadana dla STOP"),     tr("Wartość zadana dla PAUZA"),
                             tr("Wartość zadana dla F1"),       tr("Wartość zadana dla F2"),
                             tr("Wartość zadana dla F3"),       tr("Wartość zadana dla F4")};
    for (int k = 0; k < ValueBoxes; ++k) {
        auto* box = new QSpinBox;
        box->setObjectName(QStringLiteral("IntEdit%1").arg(k + 1));
        box->setRange(0, AnalogValueBoxMax);
        form->addRow(labels[k], box);
        values_ << box;
    }
    column->addLayout(form);

    // Kept for the record, shown in no build.
    pidGroup_ = new QGroupBox(QStringLiteral("PID"));
    pidGroup_->setObjectName(QStringLiteral("GroupBoxPID"));
    auto* pidForm = new QFormLayout(pidGroup_);
    sampling_ = new QSpinBox;
    // A spin box starts with the range 0..99; without this line a larger or negative sampling
    // would be clamped when filled and saved back changed.
    sampling_->setRange(-kSamplingMax, kSamplingMax);
    pidForm->addRow(tr("Częstotliwość próbkowania"), sampling_);
    gain_ = new QLineEdit;
    pidForm->addRow(tr("Wzmocnienie"), gain_);
    ti_ = new QLineEdit;
    pidForm->addRow(tr("Czas całkowania Ti"), ti_);
    td_ = new QLineEdit;
    pidForm->addRow(tr("Czas różniczkowania Td"), td_);
    column->addWidget(pidGroup_);
    pidGroup_->setVisible(false);

    connect(save_, &QToolButton::clicked, this, [this] { takeAndClose(); });
    connect(cancel_, &QToolButton::clicked, this, &QDialog::reject);

    const AnalogOutputControls c = editing_.controls();
    name_->setText(c.name);
    // An index outside the items leaves the combo showing none. takeAndClose then passes -1, which
    // marks a value the controls could not show.
    type_->setCurrentIndex(c.type);
    channel_->setCurrentIndex(c.channel);
    source_->setCurrentIndex(c.source);
    pid_->setCurrentIndex(c.pidNumber);
    for (int k = 0; k < ValueBoxes; ++k) {
        values_[k]->setValue(c.values[std::size_t(k)]);
        // Connected only after setValue, so that filling does not count as a user's change. A
        // stored 12000 appears as 9999 with its flag still false, which lets accept() keep 12000.
        // A flag is not lowered again: a value changed and typed back counts as edited.
        connect(values_[k], &QSpinBox::valueChanged, this, [this, k] { edited_[std::size_t(k)] = true; });
    }
    sampling_->setValue(c.sampling);
    gain_->setText(c.gain);
    ti_->setText(c.ti);
    td_->setText(c.td);
}

void TFkonfigwyjsc::takeAndClose()
{
    AnalogOutputControls c;
    c.name = name_->text();
    c.type = type_->currentIndex();
    c.channel = channel_->currentIndex();
    c.source = source_->currentIndex();
    c.pidNumber = pid_->currentIndex();
    for (int k = 0; k < ValueBoxes; ++k)
        c.values[std::size_t(k)] = values_[k]->value();
    c.edited = edited_;
    c.sampling = sampling_->value();
    c.gain = gain_->text();
    c.ti = ti_->text();
    c.td = td_->text();
    editing_.accept(c);
    // Set before QDialog::accept, which emits the dialog's signals, so code reacting to them
    // already sees the flag and the finished record.
    accepted_ = true;
    accept();
}

}  // namespace setup
