#pragma once

#include <QComboBox>

#include "configurators/ComPortList.h"

namespace vq02 {

// Serial-port selector (`TComboComport`): shows a ComPortList; opening the drop-down
// list re-reads the ports and keeps the selected one.
class ComboComport : public QComboBox {
    Q_OBJECT
public:
    ComboComport(ComPortList& list, QWidget* parent = nullptr);
    void showList();
    void showPopup() override;

signals:
    void portPicked(int index);

private:
    ComPortList& list_;
};

}  // namespace vq02
