#include "setup/editors/processes/ProcessEditorOpeners.h"

#include "setup/editors/processes/TfListakrokow.h"
#include "setup/editors/processes/TFStanPrzekaznikow.h"

namespace setup {

void EdytujProcesy(const EditorContext& context, int rodzaj)
{
    TfListakrokow window(context, rodzaj, context.window);
    window.exec();
}

bool EdytujProces(const EditorContext& context, TProcesProj& record, bool washing, QWidget* parent)
{
    TFStanPrzekaznikow window(context, record, washing, parent ? parent : context.window);
    window.exec();
    if (!window.accepted())
        return false;
    record = window.editing().record();
    return true;
}

}  // namespace setup
