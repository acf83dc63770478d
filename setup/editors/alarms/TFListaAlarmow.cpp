/*
 * Implements the alarm list window and the window that edits one alarm. The list passes a chosen
 * row to its listing, which calls back to open the edit window on a copy, and redraws when the
 * edit reports a change. The edit window moves values between its controls and editing_: refill()
 * shows the record, takeControls() stores what the controls hold.
 */
#include "setup/editors/alarms/TFListaAlarmow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "setup/editors/alarms/AlarmChoices.h"
#include "setup/editors/shared/EditorPrinting.h"
#include "setup/editors/shared/RecordNames.h"
#include "setup/editors/shared/RelaySwitchPanel.h"
#include "setup/editors/alarms/AlarmEditorOpeners.h"

namespace setup {

// The five widths pair with the five column titles by position, so a new column needs an entry in
// both. columnTitles() can be used here, before the base is built, because it is static.
TFListaAlarmow::TFListaAlarmow(const EditorContext& context, QWidget* parent)
    : ListingWindow(context, columnTitles(), {40, 160, 90, 100, 130}, QStringLiteral("alw"), parent)
{
    setObjectName(QStringLiteral("FListaAlarmow"));
    setWindowTitle(tr("Lista alarmów"));
    resize(600, 620);
    finishSetup();
}

QStringList TFListaAlarmow::columnTitles()
{
    return {tr("nr"), tr("Nazwa"), tr("Czas zwłoki"), tr("Status alarmu"), tr("Logika przekaźników")};
}

void TFListaAlarmow::editRow(int row)
{
    // Listing numbers start at 1 and rows at 0, so row 0 opens alarm 1.
    if (listing_.edit(row + 1, [this](TAlarmProj& a) { return EdytujAlarm(context_, a, this); }))
        refill();
}

void TFListaAlarmow::print()
{
    printSheet(listing_.printout(windowTitle(), columnTitles()), this);
}

TFAlarmy::TFAlarmy(const EditorContext& context, const TAlarmProj& record, QWidget* parent)
    : RelayPatternDialog(context, parent)
    , editing_(context, record)
{
    setObjectName(QStringLiteral("FAlarmy"));
    setWindowTitle(tr("Definiowanie alarmów"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    addToolbar(column);

    auto* messageGroup = new QGroupBox(tr("  Komunikat alarmu "));
    auto* messageRow = new QHBoxLayout(messageGroup);
    message_ = new QLineEdit;
    message_->setObjectName(QStringLiteral("Edit1"));
    // QLineEdit applies this length to text set from code too, so refill() can show a longer
    // message only in part.
    message_->setMaxLength(AlarmMessageBoxLength);
    message_->setMinimumWidth(200);
    messageRow->addWidget(message_);
    auto* mark = new QLabel(QStringLiteral("!"));
    QFont big = mark->font();
    big.setPointSize(28);
    big.setBold(true);
    mark->setFont(big);
    mark->setStyleSheet(QStringLiteral("color: red"));
    messageRow->addWidget(mark);
    messageRow->addStretch(1);
    column->addWidget(messageGroup);

    auto* delayGroup = new QGroupBox(tr(" Czas zwłoki alarmu  [s] "));
    auto* delayRow = new QHBoxLayout(delayGroup);
    delay_ = new QSpinBox;
    delay_->setObjectName(QStringLiteral("IntEdit1"));
    // The spin box also pulls values set from code into this range, so a larger delay in the
    // record appears as AlarmDelayMax.
    delay_->setRange(0, AlarmDelayMax);
    delayRow->addWidget(delay_);
    delayRow->addStretch(1);
    column->addWidget(delayGroup);

    auto* statusGroup = new QGroupBox(tr("  Status alarmu  "));
    auto* statusRow = new QHBoxLayout(statusGroup);
    status_ = new QComboBox;
    status_->setObjectName(QStringLiteral("ComboBoxStatus"));
    status_->addItems(alarmStatusTexts());
    statusRow->addWidget(status_);
    column->addWidget(statusGroup);

    addRelayControls(column, tr(" Logika przekaźników"), tr("  Stan wyjść przekaźnikowych  "));

    // The toolbar is wired and refill() called only after every control exists, because refill()
    // uses the message, delay, status and relay controls without null checks.
    wireToolbar(context_, editing_, QStringLiteral("a1w"));
    refill();
}

void TFAlarmy::refill()
{
    const TAlarmProj& r = editing_.record();
    message_->setText(editing_.messageText());
    delay_->setValue(r.delay);
    // The combo index is the status value itself, so the order of alarmStatusTexts() must follow
    // the stored values. Clamping changes only what is shown, not the record: a status of -1
    // displays the first text.
    status_->setCurrentIndex(std::clamp(int(r.status), 0, AlarmStatusCount - 1));
    showRelays(r.relayLogic, r.relays);
}

void TFAlarmy::takeControls()
{
    // Indexes and values go over as shown, and editing_ decides what enters the record.
    editing_.takeControls(message_->text(), delay_->value(), status_->currentIndex(), logicBox()->currentIndex(),
                          switches()->states());
}

}  // namespace setup
