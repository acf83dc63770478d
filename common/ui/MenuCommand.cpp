/*
 * Wraps each command in a guard that drops calls made while it runs, then connects it to the
 * control's signal and marks the control built. The guard belongs to one connection, so two
 * controls with the same command don't block each other.
 */
#include "common/ui/MenuCommand.h"

#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QScopeGuard>

#include "common/ui/UnbuiltControls.h"

namespace ui {

namespace {

std::function<void()> oneRunAtATime(std::function<void()> command)
{
    // Held by pointer because std::function may be copied, and each copy must see the same flag.
    auto running = std::make_shared<bool>(false);
    return [running, command = std::move(command)] {
        if (*running)
            return;
        *running = true;
        // Resets the flag on an early return or exception too; otherwise the control would stay
        // dead.
        const auto done = qScopeGuard([&running] { *running = false; });
        command();
    };
}

}  // namespace

void connectCommand(QAction* item, QObject* context, std::function<void()> command)
{
    QObject::connect(item, &QAction::triggered, context, oneRunAtATime(std::move(command)));
    markBuilt(item);
}

void connectCommand(QAbstractButton* button, QObject* context, std::function<void()> command)
{
    QObject::connect(button, &QAbstractButton::clicked, context, oneRunAtATime(std::move(command)));
    markBuilt(button);
}

}  // namespace ui
