#include "configurators/config_vq02/WidgetPrompts.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace vq02 {

namespace {
QString caption(const char* text) { return QCoreApplication::translate("vq02::WidgetPrompts", text); }
}

void WidgetPrompts::errorBox(const QString& text)
{
    QMessageBox::critical(owner_, caption("Error"), text);
}

void WidgetPrompts::warningBox(const QString& text)
{
    QMessageBox::warning(owner_, caption("Warning"), text);
}

void WidgetPrompts::informationBox(const QString& text)
{
    QMessageBox::information(owner_, caption("Information"), text);
}

bool WidgetPrompts::questionBox(const QString& text)
{
    return QMessageBox::question(owner_, caption("Question"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
        == QMessageBox::Yes;
}

}  // namespace vq02
