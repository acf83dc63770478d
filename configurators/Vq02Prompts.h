#pragma once

#include <QString>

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

}  // namespace vq02
