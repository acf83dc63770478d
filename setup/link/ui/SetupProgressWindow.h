#pragma once

#include <QWidget>

#include "setup/link/bus/SetupLinkSettings.h"
#include "setup/link/bus/SetupPrompt.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace setuplink {

// The one progress window of the setup tool (TpasekPostepu): gauge, label
// and "Anuluj" ("Cancel"), stay-on-top tool window, kept for the whole run.
class TpasekPostepu : public QWidget, public SetupProgress {
    Q_OBJECT
public:
    explicit TpasekPostepu(BuildKind build, QWidget* parent = nullptr);

    void PokazPostep(int position, int maximum, const QString& text) override;
    void hidePostep() override;
    bool cancelRequested() const override { return cancel_; }
    void clearCancel() override { cancel_ = false; }

    QProgressBar* gauge() const { return gauge_; }
    QLabel* label() const { return label_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    QProgressBar* gauge_;
    QLabel* label_;
    QPushButton* cancelButton_;
    bool cancel_ = false;
};

// Stay-on-top window with one centred label (TFKomunikat); showing it sets
// the shown flag, closing it clears the flag.
class TFKomunikat : public QWidget {
    Q_OBJECT
public:
    explicit TFKomunikat(QWidget* parent = nullptr);
    void setText(const QString& text);
    static bool shown() { return shown_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* label_;
    static bool shown_;
};

}  // namespace setuplink
