/*
 * Builds and fills the relay-logic combo and the relay switches for the windows derived from this
 * class. A derived constructor must call addRelayControls() before showRelays(), because both
 * control pointers are null until then.
 */
#include "setup/editors/alarms/RelayPatternDialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>

#include "setup/editors/alarms/AlarmChoices.h"
#include "setup/editors/shared/RelaySwitchPanel.h"

namespace setup {

RelayPatternDialog::RelayPatternDialog(const EditorContext& context, QWidget* parent)
    : RecordDialog(parent)
    , context_(context)
{
}

void RelayPatternDialog::addRelayControls(QBoxLayout* column, const QString& logicTitle, const QString& switchesTitle)
{
    auto* group = new QGroupBox(logicTitle);
    auto* row = new QHBoxLayout(group);
    logic_ = new QComboBox;
    logic_->setObjectName(QStringLiteral("ComboBoxLogika"));
    logic_->addItems(relayLogicTexts());
    // The combo is created without a parent; adding it to the group's layout makes the group its
    // owner.
    row->addWidget(logic_);
    column->addWidget(group);
    switches_ = addRelaySwitches(column, context_, switchesTitle);
}

void RelayPatternDialog::showRelays(qint32 relayLogic, const RelayPattern& relays)
{
    // Without the clamp an out-of-range value would leave the combo with nothing selected; -1
    // shows the first choice.
    logic_->setCurrentIndex(std::clamp(int(relayLogic), 0, RelayLogicCount - 1));
    switches_->setStates(relays);
}

}  // namespace setup
