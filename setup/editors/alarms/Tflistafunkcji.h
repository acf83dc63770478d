#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/alarms/FunctionStateEditing.h"
#include "setup/editors/shared/ListingWindow.h"
#include "setup/editors/alarms/RelayPatternDialog.h"
#include "setup/editors/shared/SectionListWindow.h"

class QLabel;
class QSpinBox;

namespace setup {

// "Funkcje specjalne": the special states with switch-off time and relay logic;
// editing opens the state window on a copy.
class Tflistafunkcji : public ListingWindow<SpecialStateListing> {
    Q_OBJECT
public:
    explicit Tflistafunkcji(const EditorContext& context, QWidget* parent = nullptr);

    static QStringList columnTitles();

protected:
    void editRow(int row) override;
    void print() override;
};

// "Ustawienie stanu specjalnego": one state on its own copy: its name as a label, the
// switch-off time (-1..65000), the relay logic and the 32 relay switches.
class TFEdycjastanSpec : public RelayPatternDialog {
    Q_OBJECT
public:
    TFEdycjastanSpec(const EditorContext& context, const TStanSpecProj& record, QWidget* parent = nullptr);

    FunctionStateEditing& editing() { return editing_; }

    QLabel* nameLabel() const { return name_; }
    QSpinBox* switchOffBox() const { return switchOff_; }

    void refill() override;
    void takeControls() override;

private:
    FunctionStateEditing editing_;
    QLabel* name_ = nullptr;
    QSpinBox* switchOff_ = nullptr;
};

}  // namespace setup
