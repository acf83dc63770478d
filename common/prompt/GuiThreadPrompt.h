#pragma once

#include "common/prompt/Prompt.h"

namespace ui {

// Puts every question to the target prompt on the main thread: work running on a worker
// asks through it and waits for the answer, while the main thread shows the window. On
// the main thread a question goes straight to the target.
class GuiThreadPrompt final : public Prompt {
public:
    explicit GuiThreadPrompt(Prompt& target)
        : target_(target)
    {
    }

    void message(MessageIcon icon, const QString& caption, const QString& text) override;
    bool question(const QString& caption, const QString& text) override;
    void ownMessage(const QString& text) override;
    int ownYesNo(const QString& text) override;
    int ownYesNoCancel(const QString& text) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QStringList openFileNames(const QString& caption, const QString& folder, const QString& filter) override;
    QString existingFolder(const QString& caption, const QString& folder) override;
    QString hiddenText(const QString& label) override;
    int choice(const QString& caption, const QString& text, const QStringList& options) override;
    bool waitsForSomeone() const override { return target_.waitsForSomeone(); }

private:
    Prompt& target_;
};

}  // namespace ui
