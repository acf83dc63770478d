/*
 * Holds baud rates as decimal texts and the selection as an index into them, -1 for none. A
 * changed code range shows only after updateList, which rebuilds the items and drops the
 * selection. Rates and port baud codes are converted through the PortBaudCodes lookups.
 */
#include "configurators/BaudRateList.h"

#include "configurators/PortBaudCodes.h"

namespace vq02 {

BaudRateList::BaudRateList()
{
    updateList();
    setValue(9600);
}

void BaudRateList::setMinValue(int code)
{
    if (code >= kPortBaudCodeMin && code <= kPortBaudCodeMax)
        min_ = code;
}

void BaudRateList::setMaxValue(int code)
{
    if (code >= min_ && code <= kPortBaudCodeMax)
        max_ = code;
}

void BaudRateList::updateList()
{
    items_.clear();
    current_ = -1;
    for (int code = min_; code <= max_; ++code)
        items_.append(QString::number(portBaudRate(code)));
}

void BaudRateList::removeRate(int baudRate)
{
    const int index = static_cast<int>(items_.indexOf(QString::number(baudRate)));
    if (index < 0)
        return;
    // The selection is remembered by text because removal shifts the indexes: with item 3
    // selected, removing item 1 makes it item 2. Removing the selected rate itself leaves nothing
    // selected.
    const QString selected = current_ >= 0 ? items_.at(current_) : QString();
    items_.removeAt(index);
    current_ = selected.isEmpty() ? -1 : static_cast<int>(items_.indexOf(selected));
}

void BaudRateList::setCurrentIndex(int index)
{
    current_ = index >= 0 && index < items_.size() ? index : -1;
}

int BaudRateList::value() const
{
    if (current_ < 0)
        return 0;
    bool ok = false;
    const int rate = items_.at(current_).toInt(&ok);
    return ok ? rate : 0;
}

void BaudRateList::setValue(int baudRate)
{
    current_ = static_cast<int>(items_.indexOf(QString::number(baudRate)));
}

int BaudRateList::valueOld() const
{
    const int code = portBaudCode(value());
    return code < 0 ? 0 : code;
}

void BaudRateList::setValueOld(int code)
{
    const int rate = portBaudRate(code);
    if (rate == 0)
        current_ = -1;
    else
        setValue(rate);
}

}  // namespace vq02
