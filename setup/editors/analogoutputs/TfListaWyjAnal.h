#pragma once

#include <array>

#include <QDialog>

#include "setup/editors/analogoutputs/AnalogOutputEditing.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/ListingWindow.h"
#include "setup/editors/shared/SectionListWindow.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace setup {

// "Wyjścia analogowe": the five outputs; editing opens the output window on a copy.
class TfListaWyjAnal : public ListingWindow<AnalogOutputListing> {
    Q_OBJECT
public:
    explicit TfListaWyjAnal(const EditorContext& context, QWidget* parent = nullptr);

    static QStringList columnTitles();

protected:
    void editRow(int row) override;
    void print() override;
};

// "Konfiguracja wyjść": one output on its own copy: name (upper case, 100 characters),
// type, channel, set value, PID number and the eight values 0..9999; the PID settings
// group is never shown. Only "Wyjście z zatwierdzeniem" takes the record, "Anuluj"
// closes.
class TFkonfigwyjsc : public QDialog {
    Q_OBJECT
public:
    // The eight integer boxes in the order of AnalogOutputControls::values.
    static constexpr int ValueBoxes = 8;

    TFkonfigwyjsc(const EditorContext& context, const TWyjscieAnalogoweProj& record, QWidget* parent = nullptr);

    bool accepted() const { return accepted_; }
    AnalogOutputEditing& editing() { return editing_; }

    QLineEdit* nameBox() const { return name_; }
    QComboBox* typeBox() const { return type_; }
    QComboBox* channelBox() const { return channel_; }
    QComboBox* sourceBox() const { return source_; }
    QComboBox* pidBox() const { return pid_; }
    QSpinBox* valueBox(int k) const { return values_.value(k); }
    QGroupBox* pidGroup() const { return pidGroup_; }
    QToolButton* saveButton() const { return save_; }
    QToolButton* cancelButton() const { return cancel_; }

private:
    void takeAndClose();

    const EditorContext& context_;
    AnalogOutputEditing editing_;
    bool accepted_ = false;
    QLineEdit* name_ = nullptr;
    QComboBox* type_ = nullptr;
    QComboBox* channel_ = nullptr;
    QComboBox* source_ = nullptr;
    QComboBox* pid_ = nullptr;
    QList<QSpinBox*> values_;
    std::array<bool, ValueBoxes> edited_{};  // the boxes the user changed
    QGroupBox* pidGroup_ = nullptr;
    QSpinBox* sampling_ = nullptr;
    QLineEdit* gain_ = nullptr;
    QLineEdit* ti_ = nullptr;
    QLineEdit* td_ = nullptr;
    QToolButton* save_ = nullptr;
    QToolButton* cancel_ = nullptr;
};

}  // namespace setup
