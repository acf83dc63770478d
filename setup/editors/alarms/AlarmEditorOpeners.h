#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "common/records/SectionRecords.h"

class QWidget;

// The openers of the alarm and special-state editors.
namespace setup {

// "Alarmy": the alarm list.
void EdytujAlarmy(const EditorContext& context);
// The alarm window on `record`; true (and the record replaced) when accepted.
bool EdytujAlarm(const EditorContext& context, TAlarmProj& record, QWidget* parent = nullptr);

// "Stany spec.": the special-state list.
void EdytujStanySpec(const EditorContext& context);
bool EdytujStanSpec(const EditorContext& context, TStanSpecProj& record, QWidget* parent = nullptr);

}  // namespace setup
