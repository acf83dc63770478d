#pragma once

#include <QString>

#include "common/platform/WorkerThread.h"

namespace vq02 {

// The four message boxes of the program ("Error", "Warning", "Information", "Question").
// Windows show real boxes; tests script the answers.
class Vq02Prompts {
public:
    virtual ~Vq02Prompts() = default;
    virtual void errorBox(const QString& text) = 0;
    virtual void warningBox(const QString& text) = 0;
    virtual void informationBox(const QString& text) = 0;
    // Yes/No with No as the default; true for Yes.
    virtual bool questionBox(const QString& text) = 0;
};

// Shows the boxes of another Vq02Prompts on the main thread: the bus master asks from
// the worker a command runs on, and waits until the box is closed.
class GuiThreadPrompts : public Vq02Prompts {
public:
    explicit GuiThreadPrompts(Vq02Prompts& target)
        : target_(target)
    {
    }
    void errorBox(const QString& text) override
    {
        platform::runOnGuiThread([&] { target_.errorBox(text); });
    }
    void warningBox(const QString& text) override
    {
        platform::runOnGuiThread([&] { target_.warningBox(text); });
    }
    void informationBox(const QString& text) override
    {
        platform::runOnGuiThread([&] { target_.informationBox(text); });
    }
    bool questionBox(const QString& text) override
    {
        bool yes = false;
        platform::runOnGuiThread([&] { yes = target_.questionBox(text); });
        return yes;
    }

private:
    Vq02Prompts& target_;
};

}  // namespace vq02
