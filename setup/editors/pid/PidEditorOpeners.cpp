/*
 * Ties the two PID openers to the shared opening helpers by naming the window or dialog class each
 * one uses.
 */
#include "setup/editors/pid/PidEditorOpeners.h"

#include "setup/editors/pid/Tflistapid.h"
#include "setup/editors/shared/EditorOpening.h"

namespace setup {

void EdytujPID(const EditorContext& context)
{
    openEditor<Tflistapid>(context);
}

bool UstawPID(const EditorContext& context, TPIDProj& record, QWidget* parent)
{
    return editRecord<TFUstawPID>(context, record, parent);
}

}  // namespace setup
