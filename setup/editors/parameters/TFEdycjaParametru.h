#pragma once

#include <QDialog>

#include <functional>

#include "setup/editors/parameters/SetupParameters.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace setup {

// Shows the help file of a parameter: its number and the file.
using ParameterHelp = std::function<void(int, const QString&)>;

// "Edycja parametru": one setup parameter in a list, a real field with one decimal or
// an integer field held within the parameter's limits; a help button when
// "HELP/<n>.rtf" exists in the program folder.
class TFEdycjaParametru : public QDialog {
    Q_OBJECT
public:
    TFEdycjaParametru(const SetupParameters& parameters, int n, int value, const ParameterHelp& help,
                      QWidget* parent = nullptr);

    bool accepted() const { return accepted_; }
    // The edited value: the list's index (the old value when none is selected), the
    // real field times 10 (halves to even), or the integer field; the old value while the
    // field was not changed (a value outside the limits, which the field cannot show, stays).
    int value() const;

    QComboBox* list() const { return list_; }
    QSpinBox* integerField() const { return integer_; }
    QDoubleSpinBox* realField() const { return real_; }
    QPushButton* helpButton() const { return help_; }
    QLabel* nameLabel() const { return name_; }

private:
    SetupParameters::EditKind kind_;
    int old_;
    bool accepted_ = false;
    bool edited_ = false;
    QLabel* name_ = nullptr;
    QComboBox* list_ = nullptr;
    QSpinBox* integer_ = nullptr;
    QDoubleSpinBox* real_ = nullptr;
    QPushButton* help_ = nullptr;
};

// Opens the editor modally; true and `value` replaced when "OK" closed it.
bool EdytujParametr(const SetupParameters& parameters, int n, int& value, const ParameterHelp& help,
                    QWidget* parent = nullptr);

}  // namespace setup
