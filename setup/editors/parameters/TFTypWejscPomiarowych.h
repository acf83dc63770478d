#pragma once

#include <QDialog>

#include <array>

#include "setup/editors/shared/EditorContext.h"

class QComboBox;
class QToolButton;

namespace setup {

// "Typ wejść pomiarowych" (first build): the sensor type of the four measuring inputs.
// The project changes only on "Wyjście z zatwierdzeniem".
class TFTypWejscPomiarowych : public QDialog {
    Q_OBJECT
public:
    TFTypWejscPomiarowych(const EditorContext& context, QWidget* parent = nullptr);

    QComboBox* list(int channel) const { return lists_[std::size_t(channel)]; }
    std::array<int, 4> indexes() const;

    void readFromController();
    void sendToController();
    void acceptAndClose();

private:
    void show(const std::array<int, 4>& indexes);

    const EditorContext& context_;
    std::array<QComboBox*, 4> lists_{};
};

}  // namespace setup
