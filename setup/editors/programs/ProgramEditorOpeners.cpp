#include "setup/editors/programs/ProgramEditorOpeners.h"

#include "setup/editors/programs/Tflistaprojektow.h"
#include "setup/editors/programs/TFProgramMycia.h"

namespace setup {

void EdytujProgramy(const EditorContext& context)
{
    Tflistaprojektow window(context, context.window);
    window.exec();
}

bool EdytujProgram(const EditorContext& context, TProgramProj& record, QWidget* parent)
{
    TFProgramMycia window(context, record, parent ? parent : context.window);
    window.exec();
    if (!window.accepted())
        return false;
    record = window.editing().record();
    return true;
}

void EdytujProgramMycia(const EditorContext& context)
{
    TProjekt& projekt = context.document.projekt();
    TProgramProj copy = projekt.washingProgram;
    copy.number = BuildProfile::WashingProgramNumber;
    if (EdytujProgram(context, copy)) {
        projekt.washingProgram = copy;
        context.changed();
    }
}

}  // namespace setup
