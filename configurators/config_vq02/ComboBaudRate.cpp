#include "configurators/config_vq02/ComboBaudRate.h"

#include <QSignalBlocker>

namespace vq02 {

ComboBaudRate::ComboBaudRate(BaudRateList& list, QWidget* parent) : QComboBox(parent), list_(list)
{
    setEditable(false);
    showList();
    connect(this, &QComboBox::activated, this, [this](int index) { list_.setCurrentIndex(index); });
}

void ComboBaudRate::showList()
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

}  // namespace vq02
