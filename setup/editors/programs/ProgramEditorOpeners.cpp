/*
 * Opens the program list and the single-program editor through shared templates; the washing
 * program is edited as a copy that replaces the project's only when accepted.
 */
#include "setup/editors/programs/ProgramEditorOpeners.h"

#include "setup/editors/programs/Tflistaprojektow.h"
#include "setup/editors/programs/TFProgramMycia.h"
#include "setup/editors/shared/EditorOpening.h"

namespace setup {

void EdytujProgramy(const EditorContext& context)
{
    openEditor<Tflistaprojektow>(context);
}

bool EdytujProgram(const EditorContext& context, TProgramProj& record, QWidget* parent)
{
    return editRecord<TFProgramMycia>(context, record, parent);
}

void EdytujProgramMycia(const EditorContext& context)
{
    TProjekt& projekt = context.document.projekt();
    TProgramProj copy = projekt.washingProgram;
    // The editor recognises the washing program by this number alone.
    copy.number = BuildProfile::WashingProgramNumber;
    if (EdytujProgram(context, copy)) {
        projekt.washingProgram = copy;
        context.changed();
    }
}

}  // namespace setup
