#pragma once

#include <functional>

#include <QStringList>

#include "configurators/ConverterDialogs.h"

class QWidget;

namespace vq02 {

// The questions of CFGBELORA and Vq02 as real windows: message boxes and the file picker
// through the shared prompt (common/prompt), the input box and the port setup dialog.
class WidgetConverterDialogs : public ConverterDialogs {
public:
    // `ports` lists this machine's ports for the port setup dialog.
    explicit WidgetConverterDialogs(std::function<QStringList()> ports);
    void setOwner(QWidget* owner) { owner_ = owner; }

    void message(const QString& text) override;
    bool question(const QString& caption, const QString& text) override;
    QString inputText(const QString& caption, const QString& prompt, const QString& defaultText) override;
    QString saveFileName(const QString& filter) override;
    bool setUpPort(const QString& title, QString& name, int& baudRate) override;

private:
    std::function<QStringList()> ports_;
    QWidget* owner_ = nullptr;
};

}  // namespace vq02
