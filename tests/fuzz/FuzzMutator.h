#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <random>

// The mutator every fuzz test shares: from a fixed seed corpus and a fixed random seed it
// makes the same list of damaged inputs on every run, so a failing case can be run again
// by its number.
namespace fuzz {

enum class Kind {
    Binary,  // records and frames: bytes and words changed, cut, repeated
    Text,    // lines: also lines removed or repeated, NUL, CR, very long lines
};

struct Case {
    int number = 0;  // 0.. in the order made
    int seed = 0;    // which seed input it was made from
    QString how;     // the mutations applied, for the failure message
    QByteArray bytes;
};

class Mutator {
public:
    explicit Mutator(std::uint32_t randomSeed);

    // One to three mutations of the input, named in `how`.
    QByteArray mutate(const QByteArray& input, Kind kind, QString& how);

private:
    std::uint32_t below(std::uint32_t n);  // 0 .. n - 1 (0 for n == 0)
    QByteArray binaryStep(QByteArray b, QString& how);
    QByteArray textStep(QByteArray b, QString& how);

    std::mt19937 random_;
};

// The seeds unchanged, then `count` mutations of them in turn.
QList<Case> makeCases(const QList<QByteArray>& seeds, Kind kind, int count, std::uint32_t randomSeed);

// The same cases one at a time, for inputs too large to hold them all at once.
class CaseSequence {
public:
    CaseSequence(const QList<QByteArray>& seeds, Kind kind, int count, std::uint32_t randomSeed);
    int size() const { return static_cast<int>(seeds_.size()) + count_; }
    // The next case into `c`; false after the last.
    bool next(Case& c);

private:
    QList<QByteArray> seeds_;
    Kind kind_;
    int count_;
    Mutator mutator_;
    int made_ = 0;
};

// The text a failed check names its case by.
QString describe(const Case& c);

// The case under way, for the sanitizers: a finding ends the process before Qt Test can
// report, so the sanitizer's death callback prints the case named here.
void setCurrentCase(const QString& what);

}  // namespace fuzz
