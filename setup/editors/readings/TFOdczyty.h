#pragma once

#include <QDialog>
#include <QMap>

#include <memory>

#include "common/prompt/GuiThreadPrompt.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/readings/ReadingsExchange.h"
#include "setup/editors/readings/ReadingsPoller.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace setup {

// "Odczyty": the controller's current readings, read every two seconds while the window
// is open, and the controller's clock ("Wyślij"). Edits nothing of the project. The
// second and third builds read the program version when the window opens.
class TFOdczyty : public QDialog {
    Q_OBJECT
public:
    // The boxes of the readings, by field.
    enum class Box { Date, Time, Chamber, Core, Humidity, Smoke, Plate, WetBulb, K6, K7, K8, K9, K10, K11, K12 };

    explicit TFOdczyty(const EditorContext& context, QWidget* parent = nullptr, ReadingsPoller::Runner runner = {});
    ~TFOdczyty() override;

    QLabel* box(Box which) const { return boxes_.value(which); }
    QLabel* activityPanel() const { return activity_; }
    QLabel* versionLabel() const { return version_; }
    QList<QLabel*> registerLabels() const { return registers_; }
    QDateEdit* datePicker() const { return date_; }
    QTimeEdit* timePicker() const { return time_; }
    QPushButton* sendButton() const { return send_; }
    ReadingsPoller& poller() { return *poller_; }
    bool opened() const { return opened_; }

    // Refreshes every box and label from a read.
    void showReadings(const bus::TOdczyty& readings);
    // "Ustaw w sterowniku".
    void setClock();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void opening();
    void setActivity(bool on);
    void closeIfAsked();
    // The clock's send says how it went.
    void sayClockSent(const QDateTime& when, int result);

    const EditorContext& context_;
    ReadingsExchange exchange_;
    std::unique_ptr<ReadingsPoller> poller_;
    ui::GuiThreadPrompt workerPrompt_;
    QMap<Box, QLabel*> boxes_;
    QList<QLabel*> registers_;
    QLabel* activity_ = nullptr;
    QLabel* version_ = nullptr;
    QDateEdit* date_ = nullptr;
    QTimeEdit* time_ = nullptr;
    QPushButton* send_ = nullptr;
    bool opened_ = false;
    bool openingQueued_ = false;
    bool closeRequested_ = false;
    int closeResult_ = -1;
};

}  // namespace setup
