#pragma once

#include <QString>
#include <QStringList>

#include "common/records/BuildProfile.h"
#include "common/records/ProgramStepFields.h"
#include "common/records/Projekt.h"

// The program editor's step grid without the window: what each of the 13 columns
// shows, which field it edits, its limits, and how a typed value is taken (checked;
// after its message a value that is not a number or out of range is refused, the field
// keeping its value).
namespace setup::programgrid {

constexpr int kPrintedColumns = 11;  // columns 0..10

// Step rows shown: 30 in the first build; else the record's step count, 30 for 0.
int stepRows(const BuildProfile& build, const TProgramProj& program);

// The column's limits in the build's temperature range.
Limits limits(const BuildProfile& build, int column);

// The names of the process table the program's steps use (washing processes for
// program 101), as the project's ANSI bytes read under the code page.
QString processName(const TProjekt& projekt, bool washing, int number, int strona);
// The combo box items: `noData` then processes 1..N.
QStringList processItems(const BuildProfile& build, const TProjekt& projekt, bool washing, int strona,
                         const QString& noData);
int processCount(const BuildProfile& build, bool washing);

// The text of one cell (`noData` for a step without a process).
QString cellText(const BuildProfile& build, const TProjekt& projekt, const TProgramProj& program, int step, int column,
                 int strona, const QString& noData);

// Messages of a failed check: the build's text of a value that is not a number,
// followed by the column's name and limits.
QString notNumericText(BuildKind build, int column, int minimum, int maximum);
QString outOfRangeText(BuildKind build, int minimum, int maximum);  // names both limits

// A typed value: `stored` is what goes into the field, `message` what is shown
// first (empty when the value passed).
struct Taken {
    int stored = 0;
    QString message;
    bool refused = false;  // not a number or out of range: nothing is stored
};
// The integer columns (2..12 but 7).
Taken takeInteger(const BuildProfile& build, int column, const QString& typed);
// Delta typed in units: x10, ties to even; the range message names the limits / 10.
Taken takeDelta(const BuildProfile& build, const QString& typed);

}  // namespace setup::programgrid
