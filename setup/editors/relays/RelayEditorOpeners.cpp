#include "setup/editors/relays/RelayEditorOpeners.h"

#include "setup/editors/relays/Tflistaprzekaznikow.h"
#include "setup/editors/relays/TFEditParPrzek.h"

namespace setup {

void EdytujPrzekazniki(const EditorContext& context)
{
    Tflistaprzekaznikow window(context, context.window);
    window.exec();
}

bool EdytujPrzekaznik(const EditorContext& context, TPrzekaznikProj& record, int& icon, QWidget* parent)
{
    TFEditParPrzek window(context, record, icon, parent ? parent : context.window);
    window.exec();
    if (!window.accepted())
        return false;
    record = window.editing().record();
    icon = window.editing().icon();
    return true;
}

}  // namespace setup
