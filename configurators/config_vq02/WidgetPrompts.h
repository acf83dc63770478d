#pragma once

#include "configurators/Vq02Prompts.h"

namespace vq02 {

// The program's four boxes ("Error", "Warning", "Information", "Question") through the
// shared prompt (common/ui/Prompt.h), so a headless run can script them.
class WidgetPrompts : public Vq02Prompts {
public:
    void errorBox(const QString& text) override;
    void warningBox(const QString& text) override;
    void informationBox(const QString& text) override;
    bool questionBox(const QString& text) override;
};

}  // namespace vq02
