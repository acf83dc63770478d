/*
 * Keeps the not-built mark as a dynamic property on the control itself, so the enable rule can
 * look it up later without a separate list; a null control is ignored and counts as not built.
 */
#include "common/ui/UnbuiltControls.h"

#include <QObject>
#include <QVariant>

namespace ui {

namespace {
constexpr char kNotBuilt[] = "notBuilt";
}

void markNotBuilt(QObject* control)
{
    if (!control)
        return;
    control->setProperty(kNotBuilt, true);
    control->setProperty("enabled", false);
}

void markBuilt(QObject* control)
{
    if (control)
        control->setProperty(kNotBuilt, QVariant());
}

bool isBuilt(const QObject* control)
{
    return control && !control->property(kNotBuilt).toBool();
}

void setEnabledIfBuilt(QObject* control, bool enabled)
{
    if (control)
        control->setProperty("enabled", enabled && isBuilt(control));
}

}  // namespace ui
