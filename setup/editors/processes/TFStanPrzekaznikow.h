#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/processes/ProcessEditing.h"
#include "setup/editors/shared/RecordDialog.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace setup {

class RelaySwitchPanel;

// "Parametry procesów technologicznych": one process on its own copy. Name box (upper
// case, 14 characters), end-condition combo, the 32 relay switches, the five set
// values (hidden in the first build); toolbar read, send, load, save and
// "Wyjście z zatwierdzeniem". The record is taken only when left by that button.
class TFStanPrzekaznikow : public RecordDialog {
    Q_OBJECT
public:
    TFStanPrzekaznikow(const EditorContext& context, const TProcesProj& record, bool washing,
                       QWidget* parent = nullptr);

    ProcessEditing& editing() { return editing_; }

    QLineEdit* nameBox() const { return name_; }
    QComboBox* endConditionBox() const { return endCondition_; }
    RelaySwitchPanel* switches() const { return switches_; }
    QGroupBox* setValueBox() const { return setValueBox_; }
    QSpinBox* setValue(int n) const { return setValues_.value(n - 1); }  // 1..5

    void refill() override;
    void takeControls() override;

private:
    const EditorContext& context_;
    ProcessEditing editing_;
    QLineEdit* name_ = nullptr;
    QComboBox* endCondition_ = nullptr;
    RelaySwitchPanel* switches_ = nullptr;
    QGroupBox* setValueBox_ = nullptr;
    QList<QSpinBox*> setValues_;
};

}  // namespace setup
