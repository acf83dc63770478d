/*
 * Opens the program, process and relay editors as modal windows that live on the stack and are
 * gone when the function returns. The list openers return nothing, while the record openers copy
 * the window's record back to the caller only after acceptance. A record opener does not touch the
 * project itself, so its caller has to store the result.
 */
#include "setup/editors/EditorOpeners.h"

#include "setup/editors/TFStanPrzekaznikow.h"
#include "setup/editors/TfListakrokow.h"
#include "setup/editors/TFProgramMycia.h"
#include "setup/editors/Tflistaprojektow.h"
#include "setup/editors/TFEditParPrzek.h"
#include "setup/editors/Tflistaprzekaznikow.h"

namespace setup {

void EdytujProgramy(const EditorContext& context)
{
    Tflistaprojektow window(context, context.window);
    window.exec();
}

bool EdytujProgram(const EditorContext& context, TProgramProj& record, QWidget* parent)
{
    // Without a parent the window opens over the context's own window; a list passes itself so
    // that the editor stays above it.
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
    // Editing a copy keeps the project unchanged when the window is cancelled. The number is set
    // on the copy too, so it reaches the project only with an accepted program.
    TProgramProj copy = projekt.washingProgram;
    copy.number = BuildProfile::WashingProgramNumber;
    if (EdytujProgram(context, copy)) {
        projekt.washingProgram = copy;
        context.changed();
    }
}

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
    // Record and icon are replaced together or not at all, and before the window holding them is
    // destroyed.
    record = window.editing().record();
    icon = window.editing().icon();
    return true;
}

}  // namespace setup
