#pragma once

#include <QString>

namespace vq02 {

// The questions CFGBELORA and Vq02 put to the user. The programs show real windows;
// tests script the answers.
class ConverterDialogs {
public:
    virtual ~ConverterDialogs() = default;
    // A plain message box.
    virtual void message(const QString& text) = 0;
    // Yes/No with the question icon; true for Yes.
    virtual bool question(const QString& caption, const QString& text) = 0;
    // An input box; Cancel gives `defaultText`.
    virtual QString inputText(const QString& caption, const QString& prompt, const QString& defaultText) = 0;
    // A file name to save to (`filter` as "text (*.txt)"); empty when cancelled.
    virtual QString saveFileName(const QString& filter) = 0;
    // The port setup dialog: the user may change the port's name and speed. False
    // when it was cancelled (both stay as they were).
    virtual bool setUpPort(const QString& title, QString& name, int& baudRate) = 0;
};

}  // namespace vq02
