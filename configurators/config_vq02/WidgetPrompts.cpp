/*
 * Turns the four kinds of box into calls of the shared prompt, each with its icon and translated
 * caption.
 */
#include "configurators/config_vq02/WidgetPrompts.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"

namespace vq02 {

namespace {
// A free function has no tr(), so the context is named here; translating at each call uses the
// translator installed by then.
QString caption(const char* text)
{
    return QCoreApplication::translate("vq02::WidgetPrompts", text);
}
}  // namespace

void WidgetPrompts::errorBox(const QString& text)
{
    ui::prompt().message(ui::MessageIcon::Error, caption("Error"), text);
}

void WidgetPrompts::warningBox(const QString& text)
{
    ui::prompt().message(ui::MessageIcon::Warning, caption("Warning"), text);
}

void WidgetPrompts::informationBox(const QString& text)
{
    ui::prompt().message(ui::MessageIcon::Information, caption("Information"), text);
}

bool WidgetPrompts::questionBox(const QString& text)
{
    return ui::prompt().question(caption("Question"), text);
}

}  // namespace vq02
