/*
 * Opens the section list windows and the single-record windows modally; exec() returns once the
 * window is closed. A list opener returns nothing. A record opener asks accepted() afterwards,
 * copies the window's record back and returns true, or returns false without writing to the
 * caller's record, so the caller stores and marks changes itself.
 */
#include "setup/editors/SectionEditorOpeners.h"

#include "setup/editors/TFListaAlarmow.h"
#include "setup/editors/TfListaWyjAnal.h"
#include "setup/editors/Tflistapid.h"
#include "setup/editors/Tflistafunkcji.h"

namespace setup {

void EdytujAlarmy(const EditorContext& context)
{
    TFListaAlarmow window(context, context.window);
    window.exec();
}

bool EdytujAlarm(const EditorContext& context, TAlarmProj& record, QWidget* parent)
{
    // Without a parent the main window from the context is used, which keeps the dialog on top of
    // it.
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

void EdytujWyjsciaAnalogowe(const EditorContext& context)
{
    TfListaWyjAnal window(context, context.window);
    window.exec();
}

bool EdytujWyjscieAnalogowe(const EditorContext& context, TWyjscieAnalogoweProj& record, QWidget* parent)
{
    TFkonfigwyjsc window(context, record, parent ? parent : context.window);
    window.exec();
    if (!window.accepted())
        return false;
    record = window.editing().record();
    return true;
}

void EdytujPID(const EditorContext& context)
{
    Tflistapid window(context, context.window);
    window.exec();
}

bool UstawPID(const EditorContext& context, TPIDProj& record, QWidget* parent)
{
    TFUstawPID window(context, record, parent ? parent : context.window);
    window.exec();
    if (!window.accepted())
        return false;
    // The PID window gives its record directly, where the other three go through editing().
    record = window.record();
    return true;
}

}  // namespace setup
