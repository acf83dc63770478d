/*
 * Ties the alarm and special-state windows to the shared opening helpers: a list needs only the
 * context, while a single-record window also takes the caller's record and a parent, and reports
 * back whether it was accepted.
 */
#include "setup/editors/alarms/AlarmEditorOpeners.h"

#include "setup/editors/alarms/TFListaAlarmow.h"
#include "setup/editors/alarms/Tflistafunkcji.h"
#include "setup/editors/shared/EditorOpening.h"

namespace setup {

void EdytujAlarmy(const EditorContext& context)
{
    openEditor<TFListaAlarmow>(context);
}

bool EdytujAlarm(const EditorContext& context, TAlarmProj& record, QWidget* parent)
{
    return editRecord<TFAlarmy>(context, record, parent);
}

void EdytujStanySpec(const EditorContext& context)
{
    openEditor<Tflistafunkcji>(context);
}

bool EdytujStanSpec(const EditorContext& context, TStanSpecProj& record, QWidget* parent)
{
    return editRecord<TFEdycjastanSpec>(context, record, parent);
}

}  // namespace setup
