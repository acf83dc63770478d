#include "setup/editors/pid/PidEditorOpeners.h"

#include "setup/editors/pid/Tflistapid.h"

namespace setup {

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
    record = window.record();
    return true;
}

}  // namespace setup
