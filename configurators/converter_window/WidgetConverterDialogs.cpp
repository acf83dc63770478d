/*
 * Answers the converter model's questions with real windows, each call blocking until the user has
 * replied. Messages, questions and file names go through the shared prompt; the other two windows
 * take owner_ as parent, so setOwner belongs before them.
 */
#include "configurators/converter_window/WidgetConverterDialogs.h"

#include <QApplication>
#include <QInputDialog>

#include "common/prompt/Prompt.h"
#include "configurators/converter_window/PortSetupDialog.h"

namespace vq02 {

WidgetConverterDialogs::WidgetConverterDialogs(std::function<QStringList()> ports)
    : ports_(std::move(ports))
{
}

void WidgetConverterDialogs::message(const QString& text)
{
    ui::prompt().message(ui::MessageIcon::Information, QApplication::applicationDisplayName(), text);
}

bool WidgetConverterDialogs::question(const QString& caption, const QString& text)
{
    return ui::prompt().question(caption, text);
}

QString WidgetConverterDialogs::inputText(const QString& caption, const QString& prompt, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner_, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancel gives back the default, so the caller cannot tell it from an unchanged OK.
    return ok ? text : defaultText;
}

QString WidgetConverterDialogs::saveFileName(const QString& filter)
{
    return ui::prompt().saveFileName(QString(), QString(), filter);
}

bool WidgetConverterDialogs::setUpPort(const QString& title, QString& name, int& baudRate)
{
    // Calling an empty std::function would throw, hence the empty list.
    PortSetupDialog dialog(title, ports_ ? ports_() : QStringList(), name, baudRate, owner_);
    // On Cancel or a blank port, name and baudRate stay untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.portName().isEmpty())
        return false;
    name = dialog.portName();
    baudRate = dialog.baudRate();
    return true;
}

}  // namespace vq02
