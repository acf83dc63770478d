/*
 * Shows a small notice window that a click hides, and counts such windows for the whole process.
 * The constructor and destructor keep the count that exists() reads.
 */
#include "common/ui/TFKomunikat.h"

#include <atomic>

#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/WindowPlacement.h"

namespace ui {

namespace {
std::atomic<int> noticeWindows{0};
}

TFKomunikat::TFKomunikat(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , Label1(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Brindelax"));
    Label1->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    resize(320, 120);
    centreOnScreen(this);
    ++noticeWindows;
}

TFKomunikat::~TFKomunikat()
{
    --noticeWindows;
}

bool TFKomunikat::exists()
{
    // A window hidden by a click still counts, because hiding does not destroy it.
    return noticeWindows.load() > 0;
}

void TFKomunikat::mousePressEvent(QMouseEvent*)
{
    hide();
}

}  // namespace ui
