#pragma once

#include "setup/editors/EditorContext.h"
#include "common/records/SectionRecords.h"
#include "setup/link/SideRecords.h"

class QWidget;

// The openers of the alarm, special-state, analog-output and PID editors.
namespace setup {

// "Alarmy": the alarm list.
void EdytujAlarmy(const EditorContext& context);
// The alarm window on `record`; true (and the record replaced) when accepted.
bool EdytujAlarm(const EditorContext& context, TAlarmProj& record, QWidget* parent = nullptr);

// "Stany spec.": the special-state list.
void EdytujStanySpec(const EditorContext& context);
bool EdytujStanSpec(const EditorContext& context, TStanSpecProj& record, QWidget* parent = nullptr);

// "Wyjścia analogowe": the analog-output list.
void EdytujWyjsciaAnalogowe(const EditorContext& context);
bool EdytujWyjscieAnalogowe(const EditorContext& context, TWyjscieAnalogoweProj& record, QWidget* parent = nullptr);

// "PID": the PID list on the project's PID records.
void EdytujPID(const EditorContext& context);
// The PID dialog on `record`; true (and the record replaced) when saved.
bool UstawPID(const EditorContext& context, TPIDProj& record, QWidget* parent = nullptr);

}  // namespace setup
