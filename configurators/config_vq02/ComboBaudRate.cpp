/*
 * Mirrors a baud-rate list in a combo box; activated fires only on user picks, so showing the list
 * never writes back to it.
 */
#include "configurators/config_vq02/ComboBaudRate.h"

#include "configurators/config_vq02/ComboItems.h"

namespace vq02 {

ComboBaudRate::ComboBaudRate(BaudRateList& list, QWidget* parent)
    : QComboBox(parent)
    , list_(list)
{
    setEditable(false);
    showList();
    connect(this, &QComboBox::activated, this, [this](int index) { list_.setCurrentIndex(index); });
}

void ComboBaudRate::showList()
{
    showComboItems(*this, list_.items(), list_.currentIndex());
}

}  // namespace vq02
