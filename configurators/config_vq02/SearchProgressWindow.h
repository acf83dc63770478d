#pragma once

#include <functional>

#include "common/ui/TForm_ProcesInfo2.h"
#include "configurators/TimedMessageSink.h"

class QWidget;

namespace vq02 {

// The port search's progress in the shared two-bar window; its "cancel" button reaches
// the given handler as a queued call, so the search sees it in its next pause.
class SearchProgressWindow : public SearchProgressSink {
public:
    explicit SearchProgressWindow(std::function<void()> onCancel);
    void setOwner(QWidget* owner) { owner_ = owner; }

    void open(const QString& caption, int outerMaximum, int innerMaximum) override;
    void update(int outerPosition, int innerPosition, const QString& innerText, const QString& outerText) override;
    void close() override;

    // The open window, or null.
    ui::TForm_ProcesInfo2* window() const;

private:
    QWidget* owner_ = nullptr;
    std::function<void()> onCancel_;
    ui::Postep2Linie link_;
};

}  // namespace vq02
