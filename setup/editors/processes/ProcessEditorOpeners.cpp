/*
 * Builds the process list or the process window over a context; the list comes back here to open
 * one of its rows.
 */
#include "setup/editors/processes/ProcessEditorOpeners.h"

#include "setup/editors/processes/TfListakrokow.h"
#include "setup/editors/processes/TFStanPrzekaznikow.h"
#include "setup/editors/shared/EditorOpening.h"

namespace setup {

// rodzaj 1 gives the washing list, any other value the technological one.
void EdytujProcesy(const EditorContext& context, int rodzaj)
{
    openEditor<TfListakrokow>(context, rodzaj);
}

bool EdytujProces(const EditorContext& context, TProcesProj& record, bool washing, QWidget* parent)
{
    return editRecord<TFStanPrzekaznikow>(context, record, parent, washing);
}

}  // namespace setup
