/*
 * Passes a transfer's progress calls on to the one shared bar, which also holds the cancel flag.
 */
#include "setup/editors/ProgressWindow.h"

#include "common/ui/OneBarProgress.h"

namespace setup {

void OneBarTransferProgress::show(int position, int maximum, const QString& text)
{
    ui::PokazPostep(position, maximum, text);
}

void OneBarTransferProgress::hide()
{
    ui::pasekPostepu().hide();
    // Without this, a cancel would outlive the bar's hiding.
    ui::pasekPostepu().wyczyscPrzerwanie();
}

bool OneBarTransferProgress::cancelled() const
{
    return ui::pasekPostepu().przerwano();
}

void OneBarTransferProgress::clearCancel()
{
    ui::pasekPostepu().wyczyscPrzerwanie();
}

}  // namespace setup
