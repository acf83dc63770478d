/*
 * Creates the flat buttons of the editor toolbars and places them in a layout. The enumerator's
 * number gives a button its object name, and a lookup gives it an icon from the widget style. The
 * accept and cancel bar is made from the same function, with the cancel button renamed and given
 * another icon afterwards.
 */
#include "setup/editors/shared/EditorToolbar.h"

#include <QBoxLayout>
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
    // Reached only by a value outside the enumeration; it gives the function a result on every
    // path.
    return QStyle::SP_FileIcon;
}

}  // namespace

QToolButton* addToolbarButton(QHBoxLayout* bar, ToolbarButton which, const QString& hint)
{
    auto* b = new QToolButton;
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(int(which)));
    b->setAutoRaise(true);
    b->setFixedSize(kButtonSize, kButtonSize);
    b->setIconSize(QSize(24, 24));
    b->setIcon(b->style()->standardIcon(iconOf(which)));
    b->setToolTip(hint);
    // A click leaves the keyboard focus in the box being edited, so pressing a button does not by
    // itself make that box lose focus.
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
    return b;
}

std::pair<QToolButton*, QToolButton*> addAcceptCancelBar(QBoxLayout* column, const QString& acceptHint,
                                                         const QString& cancelHint)
{
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    QToolButton* accept = addToolbarButton(bar, ToolbarButton::Accept, acceptHint);
    QToolButton* cancel = addToolbarButton(bar, ToolbarButton::Fifth, cancelHint);
    // Fifth gave the name SpeedButton5 and the detailed view icon; both are replaced here.
    // SpeedButton4 is also the name a Save button gets, so the two should not share a window.
    cancel->setObjectName(QStringLiteral("SpeedButton4"));
    cancel->setIcon(cancel->style()->standardIcon(QStyle::SP_DialogCancelButton));
    bar->addStretch(1);
    column->addLayout(bar);
    return {accept, cancel};
}

}  // namespace setup
