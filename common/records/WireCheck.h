#pragma once

#include <span>

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtGlobal>

// What a field of a frame can carry, and the check every encoder of both programs writes
// its values through: a value its wire field cannot carry, or one that would read back as
// another value, is noted with the field, the value and the range the wire carries, and the
// frames holding it are not sent. A send checks every frame it will write before the first
// one goes out.
namespace setup::wire {

// A field's width and how the controller's answer reads it back.
enum class Kind {
    Signed8,
    Unsigned8,
    Signed16,
    Unsigned16,
    Unsigned16OrMinusOne,  // 0xFFFF reads back as -1, every other word unsigned
    Signed32,
};

struct Range {
    qint64 minimum = 0;
    qint64 maximum = 0;
    bool holds(qint64 value) const { return value >= minimum && value <= maximum; }
};

Range rangeOf(Kind kind);
// A word of the kind Unsigned16OrMinusOne as it reads back.
inline qint32 unsigned16OrMinusOne(quint16 word)
{
    return word == 0xFFFF ? -1 : qint32(word);
}
// The values that travel multiplied by `scale` (tenths sent as hundredths, ...).
Range scaledRange(Kind kind, int scale);

// How the editors show a field's values: whole numbers, or a value kept in tenths with one
// decimal.
enum class Unit { Whole, Tenths };

// A field of a record: the encoder's number for it (a step's column, a SETUP word, a step
// field) or its name as a source text of the program's own translations.
struct Field {
    Field(int id, Unit unit = Unit::Whole)
        : id(id)
        , unit(unit)
    {
    }
    Field(const char* name)
        : name(name)
    {
    }
    int id = -1;
    const char* name = nullptr;
    Unit unit = Unit::Whole;
};

// A value its wire field cannot carry.
struct Fault {
    int record = 0;  // 1-based place of the record in its section; 0 when the section is one record
    int step = 0;    // program steps: 1-based; 0 elsewhere
    Field field = -1;
    qint64 value = 0;
    Range range;
};
using Faults = QVector<Fault>;

// A fault's value and the range the wire carries, written as the editors show the field.
struct FaultWords {
    QString value;
    QString minimum;
    QString maximum;
};
FaultWords wordsOf(const Fault& fault);

// The result code of a command whose frame was refused by the check: nothing was sent.
constexpr int kRefused = -10;

class WireCheck {
public:
    // The record (and program step) the next values belong to.
    void at(int record, int step = 0);

    // `value` as it goes out when `range` holds it; otherwise the fault is noted.
    qint64 check(const Range& range, qint64 value, Field field);
    qint64 check(Kind kind, qint64 value, Field field) { return check(rangeOf(kind), value, field); }

    // Appends a checked value: one byte, 16 bits (big- or little-endian) or big-endian 32
    // bits; a value that travels multiplied by `scale` is checked against the range divided
    // by it.
    void append8(QByteArray& out, Kind kind, qint64 value, Field field);
    void append16Be(QByteArray& out, Kind kind, qint64 value, Field field, int scale = 1);
    void append16Le(QByteArray& out, Kind kind, qint64 value, Field field, int scale = 1);
    void append32Be(QByteArray& out, qint64 value, Field field, int scale = 1);

    bool passed() const { return faults_.isEmpty(); }
    const Faults& faults() const { return faults_; }

private:
    Faults faults_;
    int record_ = 0;
    int step_ = 0;
};

// The check an encoder writes through: the caller's, or one of its own.
struct CheckOrOwn {
    explicit CheckOrOwn(WireCheck* given)
        : check(given ? *given : own)
    {
    }
    CheckOrOwn(const CheckOrOwn&) = delete;
    CheckOrOwn& operator=(const CheckOrOwn&) = delete;
    WireCheck own;
    WireCheck& check;
};

// The items of a group write: for each place 0 .. items - 1 the record `records` holds there,
// an empty record past its end; each place checked as record `firstNumber` + place.
template <typename Record, typename AppendItem>
void appendGroup(QByteArray& out, std::span<const Record> records, int items, int firstNumber, WireCheck& check,
                 AppendItem appendItem)
{
    for (int p = 0; p < items; ++p) {
        check.at(firstNumber + p);
        appendItem(out, p < int(records.size()) ? records[std::size_t(p)] : Record{});
    }
}

// Runs `build` (an encoder writing through the check it is given) and gives its frame only
// when every value fitted; `refusedFaults`, when given, receives the faults otherwise.
template <typename Build>
bool buildChecked(Build build, QByteArray& frame, Faults* refusedFaults = nullptr)
{
    WireCheck check;
    frame = build(check);
    if (check.passed())
        return true;
    frame.clear();
    if (refusedFaults)
        *refusedFaults += check.faults();
    return false;
}

}  // namespace setup::wire
