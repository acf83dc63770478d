/*
 * Adapts the search's progress calls to the shared two-bar window, which it reaches through link_.
 * open() sets the link, update() and close() do nothing without one, and close() drops it so that
 * a later open() starts afresh.
 */
#include "configurators/config_vq02/SearchProgressWindow.h"

#include <QCoreApplication>
#include <QPushButton>

namespace vq02 {

SearchProgressWindow::SearchProgressWindow(std::function<void()> onCancel)
    : onCancel_(std::move(onCancel))
{
}

void SearchProgressWindow::open(const QString& caption, int outerMaximum, int innerMaximum)
{
    link_ = ui::PokazPostep2Linie(0, outerMaximum, 0, innerMaximum, caption, false, owner_, QString(), QString());
    if (ui::TForm_ProcesInfo2* window = link_->window()) {
        window->cancelButton()->setText(QCoreApplication::translate("vq02::SearchProgressWindow", "cancel"));
        QObject::connect(
            window, &ui::TForm_ProcesInfo2::cancelRequested, window,
            [this] {
                if (onCancel_)
                    onCancel_();
            },
            Qt::QueuedConnection);
    }
}

void SearchProgressWindow::update(int outerPosition, int innerPosition, const QString& innerText,
                                  const QString& outerText)
{
    // The texts change places here: this method receives the inner text first, the shared function
    // takes the outer one first.
    if (link_)
        ui::UstawPostep2Linie(link_, outerPosition, innerPosition, outerText, innerText);
}

void SearchProgressWindow::close()
{
    if (link_)
        ui::ZamknijPostep2Linie(link_);
    link_.reset();
}

ui::TForm_ProcesInfo2* SearchProgressWindow::window() const
{
    // Null before open() and after close().
    return link_ ? link_->window() : nullptr;
}

}  // namespace vq02
