/*
 * Hands out the installed prompt, or a widget prompt built on first need. Replacements are not
 * owned and must outlive their use.
 */
#include "common/ui/Prompt.h"

#include "common/ui/WidgetPrompt.h"

namespace ui {

namespace {
Prompt* installed = nullptr;
}

Prompt& prompt()
{
    if (installed)
        return *installed;
    static WidgetPrompt widgets;
    return widgets;
}

void setPrompt(Prompt* replacement)
{
    installed = replacement;
}

ScopedPrompt::ScopedPrompt(Prompt& replacement)
    : previous_(installed)
{
    installed = &replacement;
}

ScopedPrompt::~ScopedPrompt()
{
    installed = previous_;
}

}  // namespace ui
