#pragma once

#include <QComboBox>

#include "configurators/BaudRateList.h"

namespace vq02 {

// Baud-rate selector (`TComboBaudRate`): shows a BaudRateList and passes the user's choice to it.
class ComboBaudRate : public QComboBox {
    Q_OBJECT
public:
    ComboBaudRate(BaudRateList& list, QWidget* parent = nullptr);
    // Shows the list's items and selection again.
    void showList();

private:
    BaudRateList& list_;
};

}  // namespace vq02
