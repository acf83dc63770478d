/*
 * Forwards to the shared opening templates: one opens the output list for a context, the other
 * edits a single record and returns that template's result.
 */
#include "setup/editors/analogoutputs/AnalogOutputEditorOpeners.h"

#include "setup/editors/analogoutputs/TfListaWyjAnal.h"
#include "setup/editors/shared/EditorOpening.h"

namespace setup {

void EdytujWyjsciaAnalogowe(const EditorContext& context)
{
    openEditor<TfListaWyjAnal>(context);
}

bool EdytujWyjscieAnalogowe(const EditorContext& context, TWyjscieAnalogoweProj& record, QWidget* parent)
{
    return editRecord<TFkonfigwyjsc>(context, record, parent);
}

}  // namespace setup
