/*
 * Runs the setup and password windows on working data, compares it with the project once exec()
 * returns, and calls context.changed() only if something differs.
 */
#include "setup/editors/parameters/SetupEditorOpeners.h"

#include "setup/editors/parameters/TFTypWejscPomiarowych.h"
#include "setup/editors/parameters/Tfhasla.h"
#include "setup/editors/parameters/TFsetupKPX.h"
#include "setup/editors/shared/EditorOpening.h"

namespace setup {

void EdytujSetup(const EditorContext& context, const ParameterHelp& help)
{
    // A reference, so the copy back after the window closes lands in the document itself.
    auto& block = context.document.projekt().setupBlock;
    setuplink::SetupBlock words{};
    std::copy(block.begin(), block.end(), words.begin());
    TFsetupKPX window(context, words, help, context.window);
    window.exec();
    if (!std::equal(block.begin(), block.end(), window.words().begin())) {
        std::copy(window.words().begin(), window.words().end(), block.begin());
        context.changed();
    }
}

void EdytujHasla(const EditorContext& context, QWidget* parent)
{
    // Without a parent the window belongs to the context's window.
    Tfhasla window(context, context.document.passwords(), parent ? parent : context.window);
    window.exec();
    // Tables are compared in packed form, so only differences that pack() keeps count.
    if (window.table().pack() != context.document.passwords().pack()) {
        context.document.passwords() = window.table();
        context.changed();
    }
}

void EdytujTypWejscPomiarowych(const EditorContext& context)
{
    openEditor<TFTypWejscPomiarowych>(context);
}

}  // namespace setup
