/*
 * Shows the progress window for exactly as long as a wait's view object lives: the constructor
 * sets it up and shows it, the destructor hides it and makes it non-modal again. The factory makes
 * one view per wait, but the window is only borrowed by reference and outlives the view.
 */
#include "common/ui/ProgressWaitView.h"

#include <QLabel>
#include <QProgressBar>

#include "common/platform/MainThreadWait.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/WindowPlacement.h"

namespace ui {

namespace {

class ProgressWindowView : public platform::WaitView {
public:
    ProgressWindowView(const QString& text, std::function<void()> cancel)
        : window_(pasekPostepu())
    {
        // Modality is taken as the window shows.
        window_.hide();
        window_.wyczyscPrzerwanie();
        window_.setWindowModality(Qt::ApplicationModal);
        // Kept so the destructor can cut it; otherwise cancelling a later wait would also call
        // this one's `cancel`.
        connection_ = QObject::connect(&window_, &TpasekPostepu::cancelRequested, &window_,
                                       [cancel = std::move(cancel)] { cancel(); });
        window_.gauge()->setRange(0, 0);  // moving until the work tells its progress
        window_.label()->setText(text);
        joinActiveModal(&window_);
        window_.show();
        window_.raise();
    }
    ~ProgressWindowView() override
    {
        QObject::disconnect(connection_);
        window_.hide();
        window_.setWindowModality(Qt::NonModal);
        window_.wyczyscPrzerwanie();
    }

    void setProgress(int position, int maximum) override
    {
        // A range of 0 to 0 would bring the moving bar back, so the maximum is at least 1.
        // Position 7 of 5 shows as 5.
        window_.gauge()->setRange(0, qMax(1, maximum));
        window_.gauge()->setValue(qBound(0, position, qMax(1, maximum)));
    }
    void setText(const QString& text) override { window_.label()->setText(text); }

private:
    TpasekPostepu& window_;
    QMetaObject::Connection connection_;
};

}  // namespace

void useProgressWindowForWaits()
{
    platform::setWaitViewFactory([](const QString& text, std::function<void()> cancel) {
        return std::make_unique<ProgressWindowView>(text, std::move(cancel));
    });
}

}  // namespace ui
