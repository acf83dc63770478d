#pragma once

#include "setup/editors/shared/TransferProgress.h"

// The editors' transfers shown in the shared one-bar progress window, modal while it
// shows so that its cancel button can be reached from inside the modal editors.
namespace setup {

class OneBarTransferProgress final : public TransferProgress {
public:
    void show(int position, int maximum, const QString& text) override;
    void hide() override;
    bool cancelled() const override;
    void clearCancel() override;
};

}  // namespace setup
