/*
 * Builds the editor windows' toolbar buttons, taking icon and object name from the ToolbarButton
 * value.
 */
#include "setup/editors/EditorToolbar.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace setup {

namespace {

constexpr int kButtonSize = 34;

QStyle::StandardPixmap iconOf(ToolbarButton which)
{
    switch (which) {
    case ToolbarButton::Read:
        return QStyle::SP_ArrowDown;
    case ToolbarButton::Send:
        return QStyle::SP_ArrowUp;
    case ToolbarButton::Load:
        return QStyle::SP_DialogOpenButton;
    case ToolbarButton::Save:
        return QStyle::SP_DialogSaveButton;
    case ToolbarButton::Fifth:
        return QStyle::SP_FileDialogDetailedView;
    case ToolbarButton::Accept:
        return QStyle::SP_DialogApplyButton;
    case ToolbarButton::Print:
        return QStyle::SP_FileIcon;
    }
    // Reached only by a value outside the enumeration; a new button needs its own case above, or
    // it gets the plain file icon.
    return QStyle::SP_FileIcon;
}

}  // namespace

QToolButton* addToolbarButton(QHBoxLayout* bar, ToolbarButton which, const QString& hint)
{
    // Created without a parent; it gets one from the layout once that belongs to a widget.
    auto* b = new QToolButton;
    // The enumeration starts at 1, so Accept, the sixth value, becomes "SpeedButton6". Reordering
    // the values renames the buttons.
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(int(which)));
    b->setAutoRaise(true);
    b->setFixedSize(kButtonSize, kButtonSize);
    b->setIconSize(QSize(24, 24));
    b->setIcon(b->style()->standardIcon(iconOf(which)));
    b->setToolTip(hint);
    // A click leaves the keyboard focus in the field being edited.
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
    return b;
}

}  // namespace setup
