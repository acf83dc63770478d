/*
 * Sends a packed picture set to the controller page by page, the index pages first and then the
 * data pages. send() checks the size before it opens a transfer step, then runs sendPages() once
 * for each kind. The first page that does not end in Ok stops the whole transfer, and its result
 * becomes the result of send().
 */
#include "setup/editors/pictures/PictureTransfer.h"

#include <QCoreApplication>

#include <algorithm>

#include "common/prompt/Prompt.h"
#include "setup/link/bus/DataFlashCommands.h"
#include "setup/link/bus/SetupFrames.h"

namespace setup {

PictureTransfer::PictureTransfer(const EditorContext& context)
    : context_(context)
{
}

QString pictureImageTooLargeText(int pages)
{
    return QCoreApplication::translate("setup::Tfobrazki",
                                       "Za dużo danych: %1 stron, sterownik przyjmuje najwyżej %2 stron.")
        .arg(pages)
        .arg(kMaxPicturePages);
}

SectionTransferResult PictureTransfer::send(const PicturePack& pack)
{
    const QList<QByteArray> index = pictureIndexPages(pack.offsets);
    const QList<QByteArray> data = pictureDataPages(pack.image);
    // Index and data are each numbered from page 0, so the limit applies to each separately. An
    // image of 65,736 bytes makes 249 pages and passes; one byte more makes 250 and is refused
    // before anything is sent.
    const int largest = int(std::max(index.size(), data.size()));
    if (largest > kMaxPicturePages) {
        context_.prompt.ownMessage(pictureImageTooLargeText(largest));
        return SectionTransferResult::Failed;
    }
    TransferStep step(context_);
    step.prepare();
    for (const bool isIndex : {true, false})
        if (const TransferStep::Result r = sendPages(step, isIndex ? index : data, isIndex);
            r != TransferStep::Result::Ok)
            return endedBy(r);
    // Reached only when both sets of pages went through.
    step.end();
    return SectionTransferResult::Completed;
}

TransferStep::Result PictureTransfer::sendPages(TransferStep& step, const QList<QByteArray>& pages, bool index)
{
    const QString text = QCoreApplication::translate("setup::Tfobrazki", "Zapis menu");
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    setuplink::SetupCommands& cmds = context_.commands;
    const int count = int(pages.size());
    // With no pages the loop does not run and the result is Ok.
    for (int n = 0; n < count; ++n) {
        // Checked before each page, so a cancel takes effect between pages; step.block() can end
        // the transfer as well.
        if (step.cancelled())
            return TransferStep::Result::Cancelled;
        step.show(n + 1, count, text);
        const QByteArray& page = pages.at(n);
        // Fits 16 bits only because send() limits the page count: page index 248 gives 65,472,
        // while index 249 would give 65,736 and wrap to 200.
        const auto offset = std::uint16_t(n * kPicturePageSize);
        // The callbacks capture page, offset and other locals by reference, so they are valid only
        // within this pass of the loop and must not be kept after step.block() returns.
        TransferStep::Block b;
        if (index) {
            b.direct = [&] { return setuplink::ZapiszStroneMgk(cmds, page, offset, adres, param); };
            b.handOver = [&] { return setuplink::ModulZapiszStroneMgk(cmds, page, offset, adres, param); };
        } else {
            b.direct = [&] { return setuplink::ZapiszStroneMgw(cmds, page, offset, adres, param); };
            b.handOver = [&] { return setuplink::ModulZapiszStroneMgw(cmds, page, offset, adres, param); };
        }
        b.collect = [&] { return cmds.ModulOdbierzOdpowiedz(setuplink::kFlashPageWriteAnswerLength, adres, param); };
        const TransferStep::Result r = step.block(b);
        if (r != TransferStep::Result::Ok)
            return r;
    }
    return TransferStep::Result::Ok;
}

}  // namespace setup
