/*
 * Holds the port names delivered by the enumerator and the selection as an index, -1 for none.
 * Each re-read replaces the items, so an old index means nothing afterwards and a selection is
 * restored by name.
 */
#include "configurators/ComPortList.h"

#include <algorithm>

namespace vq02 {

ComPortList::ComPortList(ComPortEnumerator enumerator)
    : enumerate_(std::move(enumerator))
{
    updateList();
}

void ComPortList::setMinValue(int value)
{
    if (value >= 0 && value <= 255)
        min_ = value;
}

void ComPortList::setMaxValue(int value)
{
    if (value >= min_ && value <= 255)
        max_ = value;
}

void ComPortList::updateList()
{
    items_ = enumerate_ ? enumerate_() : QStringList();
    std::sort(items_.begin(), items_.end());
    current_ = -1;
}

void ComPortList::refreshKeepingSelection()
{
    const QString selected = currentText();
    updateList();
    // A port that has disappeared meanwhile is not found, and nothing is selected.
    current_ = selected.isEmpty() ? -1 : static_cast<int>(items_.indexOf(selected));
}

void ComPortList::setCurrentIndex(int index)
{
    current_ = index >= 0 && index < items_.size() ? index : -1;
}

int ComPortList::value() const
{
    if (current_ < 0)
        return -1;
    bool ok = false;
    // "COM12" gives 12.
    const int number = items_.at(current_).mid(3).toInt(&ok, 10);
    return ok ? number : -1;
}

void ComPortList::setValue(int number)
{
    updateList();
    current_ = static_cast<int>(items_.indexOf(QStringLiteral("COM%1").arg(number)));
}

}  // namespace vq02
