#pragma once

#include "configurators/Vq02Prompts.h"

class QWidget;

namespace vq02 {

// The message boxes as real windows, owned by the main window.
class WidgetPrompts : public Vq02Prompts {
public:
    explicit WidgetPrompts(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    void errorBox(const QString& text) override;
    void warningBox(const QString& text) override;
    void informationBox(const QString& text) override;
    bool questionBox(const QString& text) override;

private:
    QWidget* owner_;
};

}  // namespace vq02
