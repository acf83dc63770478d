#pragma once

#include <QStringList>

namespace vq02 {

// The items and selection of a baud-rate selector (`TComboBaudRate`): the rates of the
// port baud codes MinValue..MaxValue (6 and 12 at construction) as decimal texts.
class BaudRateList {
public:
    BaudRateList();

    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    // Accepts 0..14; ignored otherwise. Does not rebuild the list.
    void setMinValue(int code);
    // Accepts MinValue..14; ignored otherwise. Does not rebuild the list.
    void setMaxValue(int code);

    void updateList();
    // Removes one rate from the items (the converter cannot take 56000).
    void removeRate(int baudRate);

    const QStringList& items() const { return items_; }
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);

    // The selected rate in bits per second; 0 when nothing valid is selected.
    int value() const;
    // Selects the first item whose text is the rate, or no item.
    void setValue(int baudRate);
    // The port baud code of the selected rate; 0 when there is none.
    int valueOld() const;
    // Selects the rate of the code, or no item for a code outside the table.
    void setValueOld(int code);

private:
    int min_ = 6;
    int max_ = 12;
    QStringList items_;
    int current_ = -1;
};

}  // namespace vq02
