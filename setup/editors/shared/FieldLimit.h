#pragma once

#include <initializer_list>

#include <QString>
#include <QVector>

#include "common/records/SectionRecords.h"
#include "setup/editors/shared/ValueLimits.h"

// One line of a section's limits table and the check of a record against the table:
// each section keeps its table beside its editor and checks its records with these.
namespace setup {

// The field's name (translated when found outside), its value in a record and its limits.
template <typename Record>
struct FieldLimit {
    const char* name;
    qint64 (*value)(const Record&);
    qint64 minimum;
    qint64 maximum;
};

// Appends the field named `name` (a text of the limits' translation context) as found outside.
void appendOutOfLimits(QVector<OutOfLimits>& found, const QString& section, int number, const char* name, qint64 value,
                       qint64 minimum, qint64 maximum);

template <typename Record>
void checkFields(QVector<OutOfLimits>& found, const QString& section, int number, const Record& r,
                 std::initializer_list<FieldLimit<Record>> table)
{
    for (const FieldLimit<Record>& f : table) {
        const qint64 v = f.value(r);
        if (v < f.minimum || v > f.maximum)
            appendOutOfLimits(found, section, number, f.name, v, f.minimum, f.maximum);
    }
}

// What a window takes from a box or a list whose range is minimum..maximum for a record
// that held `held`: a held value outside the range shows at its nearest end (a list shows no
// item), and left so it stays as held; otherwise the box's value within the range.
int takenFromBox(int shown, int held, int minimum, int maximum);

// The 32 relay switches: each 0 or 1.
void checkRelayPattern(QVector<OutOfLimits>& found, const QString& section, int number, const RelayPattern& relays);

}  // namespace setup
