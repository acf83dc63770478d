#pragma once

#include <QDialog>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/relays/RelayEditing.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace setup {

// "Edycja parametrów przekażnika": one relay on its own copy (and, in the first build,
// its icon). The timing and regulator buttons open their pickers; the input box
// follows the regulator type (PID, counting input, measuring channel); the four
// parameter boxes are checked as they are left, a refused text shows its message and
// the box becomes "0". Only "Wyjście z zatwierdzeniem" takes the record.
class TFEditParPrzek : public QDialog {
    Q_OBJECT
public:
    TFEditParPrzek(const EditorContext& context, const TPrzekaznikProj& record, int icon, QWidget* parent = nullptr);

    bool accepted() const { return accepted_; }
    RelayEditing& editing() { return editing_; }

    QLineEdit* nameBox() const { return name_; }
    QToolButton* iconButton() const { return icon_; }  // first build
    QToolButton* timingButton() const { return timing_; }
    QToolButton* regulatorButton() const { return regulator_; }
    QSpinBox* timeA() const { return timeA_; }
    QSpinBox* timeB() const { return timeB_; }
    QComboBox* channelBox() const { return channel_; }
    QComboBox* pidBox() const { return pid_; }
    QComboBox* counterBox() const { return counter_; }
    QComboBox* sourceBox() const { return source_; }
    QLabel* inputLabel() const { return inputLabel_; }
    QLabel* warning() const { return warning_; }
    QLineEdit* parameterBox(RelayParameter p) const;
    QToolButton* saveButton() const { return save_; }
    QToolButton* cancelButton() const { return cancel_; }

    // The input box the regulator type shows.
    QComboBox* inputBox() const;
    // Leaving a parameter box: its check (message and "0" when refused).
    bool checkBox(RelayParameter p);
    void setTimingType(int type);
    void setRegulatorType(int type);

public slots:
    void reject() override;

private:
    void showInputBox();
    void takeAndClose();

    const EditorContext& context_;
    RelayEditing editing_;
    bool accepted_ = false;
    bool closing_ = false;  // no box check while the window goes
    int timingType_ = 0;
    int regulatorType_ = 0;
    QLineEdit* name_ = nullptr;
    QToolButton* icon_ = nullptr;
    QToolButton* timing_ = nullptr;
    QToolButton* regulator_ = nullptr;
    QSpinBox* timeA_ = nullptr;
    QSpinBox* timeB_ = nullptr;
    QComboBox* channel_ = nullptr;
    QComboBox* pid_ = nullptr;
    QComboBox* counter_ = nullptr;
    QComboBox* source_ = nullptr;
    QLabel* inputLabel_ = nullptr;
    QLabel* warning_ = nullptr;
    QList<QLineEdit*> parameters_;  // P8, P7, P5, P6
    QToolButton* save_ = nullptr;
    QToolButton* cancel_ = nullptr;
};

}  // namespace setup
