#pragma once

#include <QString>
#include <QtGlobal>

#include "common/records/SectionRecords.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/RecordDialog.h"

class QBoxLayout;
class QComboBox;

namespace setup {

class RelaySwitchPanel;

// The base of the record windows whose record sets the relays through a relay logic
// and a pattern of the 32 relays (an alarm, a special state): the relay-logic choice
// and the relay switches at the foot of the window.
class RelayPatternDialog : public RecordDialog {
public:
    QComboBox* logicBox() const { return logic_; }
    RelaySwitchPanel* switches() const { return switches_; }

protected:
    RelayPatternDialog(const EditorContext& context, QWidget* parent);

    // The relay-logic choice (ComboBoxLogika) under `logicTitle`, then the switches under
    // `switchesTitle`, added to `column`.
    void addRelayControls(QBoxLayout* column, const QString& logicTitle, const QString& switchesTitle);
    // Both controls from a record's relay logic (out of range: the nearest choice) and relays.
    void showRelays(qint32 relayLogic, const RelayPattern& relays);

    const EditorContext& context_;

private:
    QComboBox* logic_ = nullptr;
    RelaySwitchPanel* switches_ = nullptr;
};

}  // namespace setup
