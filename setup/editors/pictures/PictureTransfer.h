#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/pictures/PicturePacking.h"
#include "setup/editors/shared/TransferStep.h"

// Sends a pack of pictures to the controller's data flash: every index page ('D' 0x1F),
// then every data page ('D' 0x1E), at byte offsets 0, 264, 528 ...; the progress window
// shows "Zapis menu" with the page of the count, and its cancel is looked at before
// every page. On the module link each page is handed over, the module waited for and
// its answer collected with 6. A failed page shows "Brak komunikacji" and ends the send.
// An index or data image of more pages than a 16-bit offset reaches is refused before
// the first page.
namespace setup {

class PictureTransfer {
public:
    explicit PictureTransfer(const EditorContext& context);

    SectionTransferResult send(const PicturePack& pack);

private:
    TransferStep::Result sendPages(TransferStep& step, const QList<QByteArray>& pages, bool index);

    const EditorContext& context_;
};

// The message of an image too large for the controller's page offsets.
QString pictureImageTooLargeText(int pages);

}  // namespace setup
