/*
 * Mirrors the port list in a combo box and reports user picks as a signal, leaving the selection
 * in the list to the receiver.
 */
#include "configurators/config_vq02/ComboComport.h"

#include "configurators/config_vq02/ComboItems.h"

namespace vq02 {

ComboComport::ComboComport(ComPortList& list, QWidget* parent)
    : QComboBox(parent)
    , list_(list)
{
    setEditable(false);
    setToolTip(tr("Select ..."));
    showList();
    connect(this, &QComboBox::activated, this, [this](int index) { emit portPicked(index); });
}

void ComboComport::showList()
{
    showComboItems(*this, list_.items(), list_.currentIndex());
}

void ComboComport::showPopup()
{
    // Refresh before the popup opens, so it shows the new ports.
    list_.refreshKeepingSelection();
    showList();
    QComboBox::showPopup();
}

}  // namespace vq02
