/*
 * Builds a modal window for one relay's parameters, fills it from an editing object's copy of the
 * record, and writes the controls back only when the parameter boxes pass their checks. Timing and
 * regulator types live in members changed through two setters, because their buttons only show a
 * text. The regulator type decides which of three input boxes is shown, filled and read. A closing
 * flag keeps the boxes' own checks quiet while the window goes away.
 */
#include "setup/editors/relays/TFEditParPrzek.h"

#include <tuple>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "setup/editors/shared/EditorToolbar.h"
#include "setup/editors/shared/RelayChoices.h"
#include "setup/editors/shared/RelayIconPictures.h"
#include "setup/editors/relays/TypePickerWindow.h"
#include "setup/editors/shared/UpperCaseBox.h"
#include "setup/editors/relays/RelayLimits.h"

namespace setup {

namespace {

QComboBox* comboOf(const QString& name, const QStringList& items)
{
    // Made without a parent: the layout it is added to hands it to the group box, which then owns
    // it.
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

}  // namespace

TFEditParPrzek::TFEditParPrzek(const EditorContext& context, const TPrzekaznikProj& record, int icon, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , editing_(context, record, icon)
{
    setObjectName(QStringLiteral("FEditParPrzek"));
    setWindowTitle(tr("Edycja parametrów przekażnika "));
    setModal(true);
    const bool first = context_.build.kind == BuildKind::SetupQvex500;

    auto* column = new QVBoxLayout(this);
    std::tie(save_, cancel_) = addAcceptCancelBar(column, tr("Wyjście z zatwierdzeniem"), tr("Anuluj"));

    const QString numberTitle = first
        ? tr("Przekaźnik nr ") + QString::number(record.number) + QString(15, QLatin1Char(' '))
        : tr("Przekaźnik nr ") + QString::number(record.number);
    auto* relayBox = new QGroupBox(numberTitle);
    relayBox->setObjectName(QStringLiteral("GroupBoxNumer"));
    auto* relayRow = new QHBoxLayout(relayBox);
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setMaxLength(14);
    name_->setMinimumWidth(180);
    relayRow->addWidget(name_);
    keepUpperCase(name_);
    if (first) {
        icon_ = new QToolButton;
        icon_->setObjectName(QStringLiteral("BitBtnIkona"));
        icon_->setIconSize(QSize(24, 24));
        icon_->setFixedSize(36, 36);
        icon_->setIcon(IkonaPrzekaznikaWl(icon));
        relayRow->addWidget(icon_);
        connect(icon_, &QToolButton::clicked, this, [this] {
            const int chosen = WybierzIkonePrzekaznika(editing_.icon(), this);
            // A negative result keeps the old icon. A chosen one goes into the editing copy, so
            // cancelling the window drops it.
            if (chosen >= 0) {
                editing_.setIcon(chosen);
                icon_->setIcon(IkonaPrzekaznikaWl(chosen));
            }
        });
    }
    relayRow->addStretch(1);
    column->addWidget(relayBox);

    auto* timingBox = new QGroupBox(tr(" Parametry czasowe "));
    auto* timingRow = new QHBoxLayout(timingBox);
    timing_ = new QToolButton;
    timing_->setObjectName(QStringLiteral("BitBtnTypCzasowy"));
    timing_->setMinimumWidth(220);
    timingRow->addWidget(timing_);
    timingRow->addWidget(new QLabel(tr("Ta")));
    timeA_ = new QSpinBox;
    timeA_->setObjectName(QStringLiteral("SpinEditP1"));
    // The range has to be set before the value arrives at the end: a spin box clamps, and its
    // default top of 99 would cut a time of 300 to 99.
    timeA_->setRange(0, RelayTimeMax);
    timingRow->addWidget(timeA_);
    timingRow->addWidget(new QLabel(tr("Tb")));
    timeB_ = new QSpinBox;
    timeB_->setObjectName(QStringLiteral("SpinEditP2"));
    timeB_->setRange(0, RelayTimeMax);
    timingRow->addWidget(timeB_);
    column->addWidget(timingBox);
    connect(timing_, &QToolButton::clicked, this, [this] {
        // The picker works on a local copy, so timingType_ and the button's text change together,
        // and only when it returns true.
        int type = timingType_;
        if (WybierzTypCzasowy(context_.build, type, this))
            setTimingType(type);
    });

    auto* regulatorBox = new QGroupBox(tr(" Typ regulatora "));
    auto* regulatorRow = new QHBoxLayout(regulatorBox);
    regulator_ = new QToolButton;
    regulator_->setObjectName(QStringLiteral("BitBtnTypRegulatora"));
    regulator_->setMinimumWidth(220);
    regulatorRow->addWidget(regulator_);
    regulatorRow->addStretch(1);
    column->addWidget(regulatorBox);
    connect(regulator_, &QToolButton::clicked, this, [this] {
        int type = regulatorType_;
        if (WybierzTypRegulatora(type, this))
            setRegulatorType(type);
    });

    auto* parametersBox = new QGroupBox(tr(" Parametry regulatora "));
    auto* form = new QFormLayout(parametersBox);
    inputLabel_ = new QLabel;
    // All three boxes exist at once, each with its own selection, so a relay switched to another
    // input kind and back finds its earlier choice again.
    channel_ = comboOf(QStringLiteral("ComboBoxKanal"), measurementChannels());
    pid_ = comboOf(QStringLiteral("ComboBoxPID"), pidInputs());
    counter_ = comboOf(QStringLiteral("ComboBoxIN"), countingInputs());
    auto* inputs = new QHBoxLayout;
    inputs->addWidget(channel_);
    inputs->addWidget(pid_);
    inputs->addWidget(counter_);
    form->addRow(inputLabel_, inputs);
    source_ = comboOf(QStringLiteral("ComboBoxZadane"), setValueSources());
    form->addRow(new QLabel(tr("Wartość zadana")), source_);
    // The order has to match the RelayParameter values 0 to 3, because parameterBox uses the enum
    // as an index into parameters_.
    const QList<std::pair<RelayParameter, QString>> boxes{{RelayParameter::P8, QStringLiteral("P8")},
                                                          {RelayParameter::P7, QStringLiteral("P7")},
                                                          {RelayParameter::P5, QStringLiteral("P5")},
                                                          {RelayParameter::P6, QStringLiteral("P6")}};
    for (const auto& [p, label] : boxes) {
        auto* box = new QLineEdit(editing_.parameterText(p));
        box->setObjectName(QStringLiteral("Edit") + label);
        box->setMaximumWidth(90);
        form->addRow(new QLabel(label), box);
        // The p = p makes an ordinary copy, as C++17 does not let a lambda capture a structured
        // binding by name. The signal also fires when a box loses focus, which closing the window
        // can cause, hence the flag.
        connect(box, &QLineEdit::editingFinished, this, [this, p = p] {
            if (!closing_)
                checkBox(p);
        });
        parameters_ << box;
    }
    warning_ = new QLabel(tr("WARNING! For panels older than 4.28 set value MUST be 1.chamber temperature"));
    warning_->setObjectName(QStringLiteral("LabelWarning"));
    warning_->setStyleSheet(QStringLiteral("color: red"));
    warning_->setWordWrap(true);
    form->addRow(warning_);
    // Done only after the row is added: a label without a parent would open as a window of its own
    // when made visible.
    warning_->setVisible(!first);
    column->addWidget(parametersBox);

    connect(save_, &QToolButton::clicked, this, [this] { takeAndClose(); });
    connect(cancel_, &QToolButton::clicked, this, [this] {
        accepted_ = false;
        closing_ = true;
        reject();
    });

    // The controls from the record.
    const TPrzekaznikProj& r = editing_.record();
    setTimingType(r.timingType);
    // Has to come before the input index, as inputBox() picks the box by regulatorType_, and after
    // the boxes are in their layout, as it makes one of them visible.
    setRegulatorType(r.regulatorType);
    // An index past the end of the list leaves the box with no selection, and unless the user
    // picks an entry, accept stores 0.
    inputBox()->setCurrentIndex(editing_.inputIndex());
    source_->setCurrentIndex(editing_.source());
    timeA_->setValue(r.timeA);
    timeB_->setValue(r.timeB);
    name_->setText(editing_.nameText());
}

void TFEditParPrzek::reject()
{
    // Set before the base call, which hides the window and can take focus from a box; the check
    // would then put up a message about a text that is being dropped.
    closing_ = true;  // Esc, the close box and "Anuluj"
    QDialog::reject();
}

QLineEdit* TFEditParPrzek::parameterBox(RelayParameter p) const
{
    return parameters_.value(int(p));
}

QComboBox* TFEditParPrzek::inputBox() const
{
    switch (relayInputKindOf(regulatorType_)) {
    case RelayInputKind::Pid:
        return pid_;
    case RelayInputKind::Counter:
        return counter_;
    case RelayInputKind::Channel:
        break;
    }
    return channel_;
}

void TFEditParPrzek::showInputBox()
{
    QComboBox* shown = inputBox();
    for (QComboBox* box : {channel_, pid_, counter_})
        box->setVisible(box == shown);
    switch (relayInputKindOf(regulatorType_)) {
    case RelayInputKind::Pid:
        inputLabel_->setText(QStringLiteral("PID"));
        break;
    case RelayInputKind::Counter:
        inputLabel_->setText(QStringLiteral("IN"));
        break;
    case RelayInputKind::Channel:
        inputLabel_->setText(tr("Kanał pomiarowy"));
        break;
    }
}

void TFEditParPrzek::setTimingType(int type)
{
    timingType_ = type;
    timing_->setText(timingTypeText(type));
}

void TFEditParPrzek::setRegulatorType(int type)
{
    regulatorType_ = type;
    regulator_->setText(regulatorTypeText(type));
    showInputBox();
}

bool TFEditParPrzek::checkBox(RelayParameter p)
{
    QLineEdit* box = parameterBox(p);
    const QString fault = RelayEditing::rangeFault(p, box->text());
    if (fault.isEmpty())
        return true;
    context_.prompt.ownMessage(fault);
    // Zero lies within both ranges, so the box passes when it is checked next.
    box->setText(QStringLiteral("0"));
    return false;
}

void TFEditParPrzek::takeAndClose()
{
    // A box still holding a refused text is checked here too; the window stays open.
    bool ok = true;
    // A click on a tool button does not take focus by default, so the box being edited may not
    // have been checked yet. checkBox stands before && so that it runs for all four: two bad texts
    // give two messages, and both boxes then show 0.
    for (const RelayParameter p : {RelayParameter::P8, RelayParameter::P7, RelayParameter::P5, RelayParameter::P6})
        ok = checkBox(p) && ok;
    if (!ok)
        return;
    RelayControls c;
    c.name = name_->text();
    c.timingType = timingType_;
    c.timeA = timeA_->value();
    c.timeB = timeB_->value();
    c.regulatorType = regulatorType_;
    // Taken from the box that belongs to the current regulator type; selections in the two hidden
    // ones are ignored.
    c.inputIndex = inputBox()->currentIndex();
    c.source = source_->currentIndex();
    c.p8 = parameterBox(RelayParameter::P8)->text();
    c.p7 = parameterBox(RelayParameter::P7)->text();
    c.p5 = parameterBox(RelayParameter::P5)->text();
    c.p6 = parameterBox(RelayParameter::P6)->text();
    editing_.accept(c);
    // Both flags are set before accept() hides the window, so a focus change at that point starts
    // no further check.
    accepted_ = true;
    closing_ = true;
    accept();
}

}  // namespace setup
