#pragma once

#include <functional>

#include <QStringList>

namespace vq02 {

// The serial ports of this machine by their COM names ("COM3"), in the order the
// system lists them.
using ComPortEnumerator = std::function<QStringList()>;

// The items and selection of a port selector (`TComboComport`): the port names sorted as text.
class ComPortList {
public:
    explicit ComPortList(ComPortEnumerator enumerator);

    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    void setMinValue(int value);
    void setMaxValue(int value);

    // Re-reads the ports and sorts them as text (COM10 before COM2); the selection is cleared.
    void updateList();
    // Re-reads the ports and selects the previously selected one again (opening the list).
    void refreshKeepingSelection();

    const QStringList& items() const { return items_; }
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QString currentText() const { return current_ >= 0 ? items_.at(current_) : QString(); }

    // The number of the selected port (the text after its first three characters);
    // -1 when nothing is selected or the rest is not a number.
    int value() const;
    // Re-reads the list and selects "COM<n>", or no item.
    void setValue(int number);

private:
    ComPortEnumerator enumerate_;
    int min_ = 1;
    int max_ = 255;
    QStringList items_;
    int current_ = -1;
};

}  // namespace vq02
