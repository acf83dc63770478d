#include "setup/editors/analogoutputs/AnalogOutputEditorOpeners.h"

#include "setup/editors/analogoutputs/TfListaWyjAnal.h"

namespace setup {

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

}  // namespace setup
