#pragma once

#include <functional>

#include <QString>

#include "setup/editors/EditorContext.h"

// The editors' transfer of one section in blocks. Before the first block the cancel
// flag is cleared, the connection values are taken and the progress window shows.
// A block goes out on the direct link as one command, or on the module link as the
// STOP check (where the section asks for it), the hand-over, the wait for the
// module's answer and the collect. A failure shows "Brak komunikacji" (or the STOP
// message) and ends the transfer.
namespace setup {

// How a section's transfer ended; whatever came before the end stays.
enum class SectionTransferResult { Completed, Failed, Cancelled };

class TransferStep {
public:
    enum class Result { Ok, Failed, Cancelled };
    using Call = std::function<int()>;

    struct Block {
        Call direct;
        Call handOver;
        Call collect;  // the read's collect, or ModulOdbierzOdpowiedz(4) after a write
        bool stopCheck = false;
        bool quietPanelTimeout = false;  // no module answer in time ends the block without a word
    };

    explicit TransferStep(const EditorContext& context);
    ~TransferStep();

    // Clears the cancel flag and takes the connection values.
    void prepare();
    void show(int position, int maximum, const QString& text);
    // One block. The cancel flag is looked at inside the module link's wait; after a
    // block the caller looks at it where its section says so.
    Result block(const Block& b);
    // The same block ending silently: no message but the STOP check's (when asked
    // for), for the steps whose failure ends a transfer without a word.
    Result quietBlock(const Block& b);
    // Hidden at the end and whenever the transfer ends early (also by the destructor).
    void end();

    const setuplink::SetupConnection& connection() const { return connection_; }
    bool moduleLink() const { return context_.settings.JestModul; }
    bool cancelled() const;

private:
    void failed(const char* text);

    const EditorContext& context_;
    setuplink::SetupConnection connection_;
    bool shown_ = false;
};

}  // namespace setup
