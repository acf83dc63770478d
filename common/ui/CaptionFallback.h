#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ui {

// A window shown without a caption of its own (the progress window, a box whose caption is
// left empty) takes the caption of the window it opens over, else that of the program's main
// window: the title bar would otherwise show the program's inner name ("vyx", "SetupHLS").
// One filter on the application does it for every window, refreshed at each show.
class CaptionFallback : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the running application (once; later calls do nothing).
    static void install();
    // The caption a window without one of its own shows: its owner's, the open modal or active
    // window's, else the main window's; empty when none has one.
    static QString captionFor(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace ui
