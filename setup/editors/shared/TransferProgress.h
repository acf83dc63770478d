#pragma once

#include <QString>

// The progress window of the editors' transfers as their logic sees it: a bar with a
// text and a cancel flag that its button raises. The windows use the shared one-bar
// window; tests put a plain object in its place.
namespace setup {

class TransferProgress {
public:
    virtual ~TransferProgress() = default;
    // Sets the bar and the text and shows the window; lets pending events run.
    virtual void show(int position, int maximum, const QString& text) = 0;
    virtual void hide() = 0;
    virtual bool cancelled() const = 0;
    virtual void clearCancel() = 0;
};

}  // namespace setup
