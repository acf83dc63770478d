#include "setup/editors/alarms/AlarmEditorOpeners.h"

#include "setup/editors/alarms/TFListaAlarmow.h"
#include "setup/editors/alarms/Tflistafunkcji.h"

namespace setup {

void EdytujAlarmy(const EditorContext& context)
{
    TFListaAlarmow window(context, context.window);
    window.exec();
}

bool EdytujAlarm(const EditorContext& context, TAlarmProj& record, QWidget* parent)
{
    TFAlarmy window(context, record, parent ? parent : context.window);
    window.exec();
    if (!window.accepted())
        return false;
    record = window.editing().record();
    return true;
}

void EdytujStanySpec(const EditorContext& context)
{
    Tflistafunkcji window(context, context.window);
    window.exec();
}

bool EdytujStanSpec(const EditorContext& context, TStanSpecProj& record, QWidget* parent)
{
    TFEdycjastanSpec window(context, record, parent ? parent : context.window);
    window.exec();
    if (!window.accepted())
        return false;
    record = window.editing().record();
    return true;
}

}  // namespace setup
