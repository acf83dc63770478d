#pragma once

#include <memory>

#include <QMessageBox>

#include "common/prompt/Prompt.h"

namespace ui {

// The prompt of a running program: platform message boxes, the program's own
// dialogs and the platform file dialogs, all modal and on the main thread.
class WidgetPrompt : public Prompt {
public:
    void message(MessageIcon icon, const QString& caption, const QString& text) override;
    bool question(const QString& caption, const QString& text) override;
    void ownMessage(const QString& text) override;
    int ownYesNo(const QString& text) override;
    int ownYesNoCancel(const QString& text) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QStringList openFileNames(const QString& caption, const QString& folder, const QString& filter) override;
    QString existingFolder(const QString& caption, const QString& folder) override;
    // The password prompt (TFormHaslo).
    QString hiddenText(const QString& label) override;
    // A question box with one button per option and Cancel (the default and Esc).
    int choice(const QString& caption, const QString& text, const QStringList& options) override;
    bool waitsForSomeone() const override { return true; }

    // The platform box message() and question() show, its text fitted to the smallest screen.
    static std::unique_ptr<QMessageBox> makeBox(MessageIcon icon, const QString& caption, const QString& text,
                                                QMessageBox::StandardButtons buttons);
};

// Makes a WidgetPrompt the default prompt of the program (called once at start
// by every windowed program), gives windows shown without a caption their
// owner's (CaptionFallback) and, for a test on the offscreen platform, answers
// boxes nobody can answer (NobodyToAnswer.h).
void useWidgetPrompt();

}  // namespace ui
