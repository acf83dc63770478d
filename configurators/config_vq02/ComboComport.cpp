#include "configurators/config_vq02/ComboComport.h"

#include <QSignalBlocker>

namespace vq02 {

ComboComport::ComboComport(ComPortList& list, QWidget* parent) : QComboBox(parent), list_(list)
{
    setEditable(false);
    setToolTip(tr("Select ..."));
    showList();
    connect(this, &QComboBox::activated, this, [this](int index) { emit portPicked(index); });
}

void ComboComport::showList()
{
    const QSignalBlocker blocker(this);
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown.append(itemText(i));
    if (shown != list_.items()) {
        clear();
        addItems(list_.items());
    }
    setCurrentIndex(list_.currentIndex());
}

void ComboComport::showPopup()
{
    list_.refreshKeepingSelection();
    showList();
    QComboBox::showPopup();
}

}  // namespace vq02
