#pragma once

#include <QString>

namespace setuplink {

// Answers of the setup tool's own yes/no box.
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// The setup tool's own message box and yes/no box (empty captions). The
// windows implement it; tests script the answers.
class SetupPrompt {
public:
    virtual ~SetupPrompt() = default;
    // Shows the text with one "OK" button; returns when it is closed.
    virtual void PokazKomunikat(const QString& text) = 0;
    // Shows the text with yes/no; 6 for yes, 7 for no or closing.
    virtual int PytanieWlasne(const QString& text) = 0;
};

// The one cancellable progress window of the setup tool.
class SetupProgress {
public:
    virtual ~SetupProgress() = default;
    // Sets maximum, position and text, shows the window when hidden and lets
    // pending window messages run.
    virtual void PokazPostep(int position, int maximum, const QString& text) = 0;
    virtual void hidePostep() = 0;
    // The cancel flag: set by "Anuluj"/"Cancel", cleared by every operation
    // before its loop.
    virtual bool cancelRequested() const = 0;
    virtual void clearCancel() = 0;
};

}  // namespace setuplink
