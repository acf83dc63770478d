#pragma once

#include <QStringList>

class QComboBox;

namespace vq02 {

// Shows the items (rebuilt only when they changed) and the selection in a combo box,
// without emitting its signals.
void showComboItems(QComboBox& box, const QStringList& items, int currentIndex);

}  // namespace vq02
