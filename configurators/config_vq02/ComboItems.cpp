/*
 * Brings a combo box in line with a given list and selection, silently.
 */
#include "configurators/config_vq02/ComboItems.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace vq02 {

void showComboItems(QComboBox& box, const QStringList& items, int currentIndex)
{
    const QSignalBlocker blocker(&box);
    QStringList shown;
    for (int i = 0; i < box.count(); ++i)
        shown.append(box.itemText(i));
    if (shown != items) {
        box.clear();
        box.addItems(items);
    }
    // Needed after a rebuild too, because clear and addItems change the index.
    box.setCurrentIndex(currentIndex);
}

}  // namespace vq02
