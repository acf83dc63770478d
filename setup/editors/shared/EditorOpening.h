#pragma once

#include <utility>

#include "setup/editors/shared/EditorContext.h"

class QWidget;

// How every section opens its windows: built over the context, shown modally and freed
// when the call returns.
namespace setup {

// `Window` built over the context, `args` and the main window.
template <typename Window, typename... Args>
void openEditor(const EditorContext& context, Args&&... args)
{
    Window window(context, std::forward<Args>(args)..., context.window);
    window.exec();
}

// The record window `Window` built over the context, `args` and `parent` (the main window
// when none is given). Left accepted, `take(window)` copies its result back and the answer
// is true; otherwise nothing is taken.
template <typename Window, typename Take, typename... Args>
bool openRecordEditor(const EditorContext& context, QWidget* parent, Take&& take, Args&&... args)
{
    Window window(context, std::forward<Args>(args)..., parent ? parent : context.window);
    window.exec();
    if (!window.accepted())
        return false;
    take(window);
    return true;
}

// The record window `Window` on `record` (and `extra`); left accepted, the window's record
// replaces `record`.
template <typename Window, typename Record, typename... Extra>
bool editRecord(const EditorContext& context, Record& record, QWidget* parent, Extra&&... extra)
{
    const auto take = [&record](Window& window) {
        if constexpr (requires { window.editing(); })
            record = window.editing().record();
        else
            record = window.record();
    };
    return openRecordEditor<Window>(context, parent, take, record, std::forward<Extra>(extra)...);
}

}  // namespace setup
