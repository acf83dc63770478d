#pragma once

#include <QString>
#include <QVector>

// A value found outside its limits, as the messages show it. Each section's editor keeps
// its limits table beside it (ProcessLimits, RelayLimits, ...): a project or a record
// file is opened with the list of the values outside their limits, and nothing is sent
// while a value to send lies outside them (a file of the right size can hold anything).
namespace ui {
class Prompt;
}

namespace setup {

// One value outside its limits: where it is and what it may be, as the message shows it.
struct OutOfLimits {
    QString section;
    int record = 0;  // 1-based
    int step = 0;    // program steps: 1-based; 0 elsewhere
    QString field;
    QString value;
    QString minimum;
    QString maximum;
};

// "Procesy 3, Warunek końca: 40 (0 .. 24)"
QString outOfLimitsLine(const OutOfLimits& value);
// The heading and the first values, one a line (and how many more there are).
QString outOfLimitsMessage(const QString& heading, const QVector<OutOfLimits>& values);
// The message of a project or file opened with values outside their limits, and of a refused send.
QString openedOutOfLimitsText(const QString& file, const QVector<OutOfLimits>& values);
QString sendRefusedText(const QVector<OutOfLimits>& values);
// The heading of the list of values a read from the controller brought outside their limits.
QString heldOutOfLimitsHeading();

// Before a send: true (after the refusal message) when a value lies outside its limits.
bool refusedForLimits(ui::Prompt& prompt, const QVector<OutOfLimits>& values);

}  // namespace setup
