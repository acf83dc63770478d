#pragma once

#include <QList>
#include <QString>

#include "configurators/VqRecords.h"

namespace vq02 {

// One row of the readings grid.
struct ReadingRow {
    QString parameter;
    QString value;
    int lp = 0;
};

// The 19 rows with their parameter names and empty values (`initMemData`).
QList<ReadingRow> emptyReadingRows();
// The 19 values shown for a current-values record, in row order.
QStringList readingValues(const TVQ_vyxTest& record);

// Date and time in the system's short date and long time format.
QString localDateTimeText(const QDateTime& dateTime);
// Time in the system's long time format.
QString localTimeText(const QTime& time);

}  // namespace vq02
