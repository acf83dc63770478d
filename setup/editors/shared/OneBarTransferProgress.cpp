#include "setup/editors/shared/OneBarTransferProgress.h"

#include "common/ui/TpasekPostepu.h"

namespace setup {

void OneBarTransferProgress::show(int position, int maximum, const QString& text)
{
    // The editors are modal: the progress window must be too, or its cancel button
    // could not be reached while they run a transfer.
    ui::TpasekPostepu& window = ui::pasekPostepu();
    if (!window.isVisible())
        window.setWindowModality(Qt::ApplicationModal);
    ui::PokazPostep(position, maximum, text);
}

void OneBarTransferProgress::hide()
{
    ui::TpasekPostepu& window = ui::pasekPostepu();
    window.hide();
    window.setWindowModality(Qt::NonModal);
    window.wyczyscPrzerwanie();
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
