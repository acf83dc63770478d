/*
 * Opens the relay list, and a relay window whose results come back through a callback.
 */
#include "setup/editors/relays/RelayEditorOpeners.h"

#include "setup/editors/relays/Tflistaprzekaznikow.h"
#include "setup/editors/relays/TFEditParPrzek.h"
#include "setup/editors/shared/EditorOpening.h"

namespace setup {

void EdytujPrzekazniki(const EditorContext& context)
{
    openEditor<Tflistaprzekaznikow>(context);
}

bool EdytujPrzekaznik(const EditorContext& context, TPrzekaznikProj& record, int& icon, QWidget* parent)
{
    // Reads both results from the window's own editing copy, so it has to run while the window
    // still exists.
    const auto take = [&record, &icon](TFEditParPrzek& window) {
        record = window.editing().record();
        icon = window.editing().icon();
    };
    return openRecordEditor<TFEditParPrzek>(context, parent, take, record, icon);
}

}  // namespace setup
