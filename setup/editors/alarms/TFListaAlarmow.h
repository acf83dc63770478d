#pragma once

#include "setup/editors/alarms/AlarmEditing.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/ListingWindow.h"
#include "setup/editors/alarms/RelayPatternDialog.h"
#include "setup/editors/shared/SectionListWindow.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace setup {

// "Lista alarmów": the 21 alarms with delay, status and relay logic; editing opens the
// alarm window on a copy.
class TFListaAlarmow : public ListingWindow<AlarmListing> {
    Q_OBJECT
public:
    explicit TFListaAlarmow(const EditorContext& context, QWidget* parent = nullptr);

    static QStringList columnTitles();

protected:
    void editRow(int row) override;
    void print() override;
};

// "Definiowanie alarmów": one alarm on its own copy: message (14 characters), delay,
// status, relay logic and the 32 relay switches; toolbar read, send, load, save and
// "Wyjście z zatwierdzeniem", the only way the record is taken.
class TFAlarmy : public RelayPatternDialog {
    Q_OBJECT
public:
    TFAlarmy(const EditorContext& context, const TAlarmProj& record, QWidget* parent = nullptr);

    AlarmEditing& editing() { return editing_; }

    QLineEdit* messageBox() const { return message_; }
    QSpinBox* delayBox() const { return delay_; }
    QComboBox* statusBox() const { return status_; }

    void refill() override;
    void takeControls() override;

private:
    AlarmEditing editing_;
    QLineEdit* message_ = nullptr;
    QSpinBox* delay_ = nullptr;
    QComboBox* status_ = nullptr;
};

}  // namespace setup
