/*
 * Makes damaged variants of seed inputs in a repeatable way and remembers the running case for a
 * sanitizer report. A sequence first hands out the seeds untouched, then mutates them in turn,
 * each mutation being a chain of one to three random steps. The choices all come from one
 * generator that runs on from case to case, so a case's bytes depend on every draw before it.
 * Adding, removing or reordering a draw therefore changes the later cases, and a single case is
 * reproduced by replaying the sequence from its start.
 */
#include "tests/fuzz/FuzzMutator.h"

#include <QByteArrayList>

#include <array>
#include <cstdio>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fuzz {

namespace {

// Values that sit on the edges parsers test against, as little-endian words.
constexpr std::array<std::uint32_t, 12> kInteresting{0x00u,   0x01u,   0x7Fu,    0x80u,       0xFFu,       0x7FFFu,
                                                     0x8000u, 0xFFFFu, 0x10000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};

// Only the LF is taken out, so a CR stays at the end of its line: "a\r\nb\r\n" gives "a\r", "b\r"
// and an empty last line. Joining with LF restores the exact bytes.
QByteArrayList splitLines(const QByteArray& b)
{
    QByteArrayList lines = b.split('\n');
    return lines;
}

QByteArray joinLines(const QByteArrayList& lines)
{
    return lines.join('\n');
}

}  // namespace

Mutator::Mutator(std::uint32_t randomSeed)
    : random_(randomSeed)
{
}

// Gives 0 to n - 1. For n of 0 it returns 0 without drawing, which avoids a division by zero.
std::uint32_t Mutator::below(std::uint32_t n)
{
    // Plain modulo of the generator's output: the same numbers with every standard library.
    return n == 0 ? 0 : static_cast<std::uint32_t>(random_()) % n;
}

// Applies one random change and appends its name and numbers to `how`. Except for truncate and
// extend, a step that finds too few bytes leaves both the data and `how` as they were.
QByteArray Mutator::binaryStep(QByteArray b, QString& how)
{
    const auto size = static_cast<std::uint32_t>(b.size());
    // Cases 4 and 5 share a body, so an interesting value comes up twice as often as any other
    // change.
    switch (below(9)) {
    case 0: {  // truncate: often just short of whole, sometimes to nothing
        // For 10 bytes, one time in three 9 are kept, otherwise 0 to 10, where 10 changes nothing.
        // The test on size keeps the unsigned subtraction from wrapping on empty input.
        const std::uint32_t keep = below(3) == 0 ? (size > 0 ? size - 1 : 0) : below(size + 1);
        how += QStringLiteral(" truncate(%1)").arg(keep);
        b.truncate(static_cast<int>(keep));
        break;
    }
    case 1: {  // extend with zeros or random bytes
        const std::uint32_t more = below(3) == 0 ? 1 : 1 + below(4096);
        const bool zeros = below(2) == 0;
        how += QStringLiteral(" extend(%1,%2)")
                   .arg(more)
                   .arg(zeros ? QStringLiteral("zeros") : QStringLiteral("random"));
        for (std::uint32_t i = 0; i < more; ++i)
            b.append(zeros ? '\0' : static_cast<char>(below(256)));
        break;
    }
    case 2: {  // flip bits
        if (b.isEmpty())
            break;
        const int flips = 1 + static_cast<int>(below(8));
        how += QStringLiteral(" flip(%1)").arg(flips);
        for (int i = 0; i < flips; ++i) {
            const std::uint32_t at = below(size);
            // The same bit can be drawn twice, which turns it back.
            b[at] = static_cast<char>(static_cast<unsigned char>(b[at]) ^ (1u << below(8)));
        }
        break;
    }
    case 3: {  // set bytes
        if (b.isEmpty())
            break;
        const int sets = 1 + static_cast<int>(below(16));
        how += QStringLiteral(" set(%1)").arg(sets);
        for (int i = 0; i < sets; ++i)
            b[below(size)] = static_cast<char>(below(256));
        break;
    }
    case 4:
    case 5: {  // an interesting value as a byte, word or double word
        if (b.isEmpty())
            break;
        const std::uint32_t value = kInteresting[below(kInteresting.size())];
        // The width is 1, 2 or 4 bytes.
        const std::uint32_t width = 1u << below(3);
        const std::uint32_t at = below(size);
        how += QStringLiteral(" value(%1@%2,%3)").arg(value, 0, 16).arg(at).arg(width);
        // The low byte goes first: 0x8000 with width 2 writes 00 then 80. At the end of the data
        // the value is cut short rather than making the data longer.
        for (std::uint32_t i = 0; i < width && at + i < size; ++i)
            b[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        break;
    }
    case 6: {  // cut a chunk out
        if (b.isEmpty())
            break;
        const std::uint32_t at = below(size);
        // `at` is below size, so at least one byte remains: with size 10 and `at` 7 the length is
        // 1 to 3.
        const std::uint32_t length = 1 + below(std::min<std::uint32_t>(size - at, 512));
        how += QStringLiteral(" cut(%1,%2)").arg(at).arg(length);
        b.remove(static_cast<int>(at), static_cast<int>(length));
        break;
    }
    case 7: {  // repeat a chunk where it stands
        if (b.isEmpty())
            break;
        const std::uint32_t at = below(size);
        const std::uint32_t length = 1 + below(std::min<std::uint32_t>(size - at, 512));
        how += QStringLiteral(" repeat(%1,%2)").arg(at).arg(length);
        b.insert(static_cast<int>(at), b.mid(static_cast<int>(at), static_cast<int>(length)));
        break;
    }
    default: {  // a chunk copied over another place, keeping the length
        if (b.size() < 2)
            break;
        const std::uint32_t from = below(size);
        const std::uint32_t to = below(size);
        // The larger offset sets the limit, so that both places fit: size 100, from 90, to 40
        // allows 1 to 10 bytes.
        const std::uint32_t length = 1 + below(std::min<std::uint32_t>(size - std::max(from, to), 256));
        how += QStringLiteral(" copy(%1->%2,%3)").arg(from).arg(to).arg(length);
        // Copied out first, so overlapping places get the bytes as they were before the change.
        const QByteArray chunk = b.mid(static_cast<int>(from), static_cast<int>(length));
        b.replace(static_cast<int>(to), chunk.size(), chunk);
        break;
    }
    }
    return b;
}

// Works on whole lines, which reach past a parser's first checks more often than stray bytes do.
// Even empty input splits into one empty line, so `count` is at least 1 and each index drawn is
// valid.
QByteArray Mutator::textStep(QByteArray b, QString& how)
{
    QByteArrayList lines = splitLines(b);
    const auto count = static_cast<std::uint32_t>(lines.size());
    switch (below(10)) {
    case 0: {
        const std::uint32_t at = below(count);
        how += QStringLiteral(" drop-line(%1)").arg(at);
        lines.removeAt(static_cast<int>(at));
        break;
    }
    case 1: {
        const std::uint32_t at = below(count);
        // Two times in three one copy is added, otherwise 1 to 200.
        const int times = 1 + static_cast<int>(below(3) == 0 ? below(200) : 0);
        how += QStringLiteral(" repeat-line(%1,%2)").arg(at).arg(times);
        for (int i = 0; i < times; ++i)
            lines.insert(static_cast<int>(at), lines.at(static_cast<int>(at)));
        break;
    }
    case 2: {
        const std::uint32_t at = below(count);
        QByteArray& line = lines[static_cast<int>(at)];
        // The added 1 allows a place after the last character, which for a CR LF line lies between
        // the CR and the LF, and gives an empty line position 0.
        const std::uint32_t pos = below(static_cast<std::uint32_t>(line.size()) + 1);
        how += QStringLiteral(" nul(%1:%2)").arg(at).arg(pos);
        line.insert(static_cast<int>(pos), '\0');
        break;
    }
    case 3: {
        const std::uint32_t at = below(count);
        QByteArray& line = lines[static_cast<int>(at)];
        const std::uint32_t pos = below(static_cast<std::uint32_t>(line.size()) + 1);
        how += QStringLiteral(" cr(%1:%2)").arg(at).arg(pos);
        line.insert(static_cast<int>(pos), '\r');
        break;
    }
    case 4: {  // line ends: all CR LF taken away, or lone CRs
        const bool strip = below(2) == 0;
        how += strip ? QStringLiteral(" lf-only") : QStringLiteral(" cr-only");
        for (QByteArray& line : lines) {
            if (line.endsWith('\r'))
                line.chop(1);
            if (!strip)
                line.append('\r');
        }
        // The lone-CR form is joined with nothing, as each line already carries its CR: "a\r\nb"
        // becomes "a\rb\r". This is why the case returns here instead of using the common join.
        return strip ? joinLines(lines) : lines.join(QByteArray());
    }
    case 5: {
        const std::uint32_t at = below(count);
        const int length = below(2) == 0 ? 70000 : 1000 + static_cast<int>(below(9000));
        // The string has seven characters, so the index never reaches its terminating NUL.
        const char fill = "9A -;=["[below(7)];
        how += QStringLiteral(" long-line(%1,%2,'%3')").arg(at).arg(length).arg(QLatin1Char(fill));
        // The fill goes after a CR that ends the line, so that CR then stands inside the text.
        lines[static_cast<int>(at)].append(QByteArray(length, fill));
        break;
    }
    case 6: {  // a line's text in place of another's
        const std::uint32_t from = below(count);
        const std::uint32_t to = below(count);
        how += QStringLiteral(" line-copy(%1->%2)").arg(from).arg(to);
        lines[static_cast<int>(to)] = lines.at(static_cast<int>(from));
        break;
    }
    case 7: {
        const std::uint32_t at = below(count);
        how += QStringLiteral(" empty-line(%1)").arg(at);
        // Once joined, the new line ends in a bare LF or in CR LF, whatever the others use.
        lines.insert(static_cast<int>(at), QByteArray(below(2) == 0 ? "" : "\r"));
        break;
    }
    default:
        // Two draws in ten damage the text as plain bytes. `b` is still whole, since the lines
        // were split from it as copies, and they are dropped here.
        return binaryStep(std::move(b), how);
    }
    return joinLines(lines);
}

QByteArray Mutator::mutate(const QByteArray& input, Kind kind, QString& how)
{
    // Shares the seed's data until the first write detaches it, so the seed stays intact for later
    // cases.
    QByteArray b = input;
    const int steps = 1 + static_cast<int>(below(3));
    // Moved into each step: the step changes the one copy instead of copying it again (the
    // technology files are megabytes).
    for (int i = 0; i < steps; ++i)
        b = kind == Kind::Text ? textStep(std::move(b), how) : binaryStep(std::move(b), how);
    return b;
}

// Without seeds the count becomes 0, as next() takes a remainder by the number of seeds.
CaseSequence::CaseSequence(const QList<QByteArray>& seeds, Kind kind, int count, std::uint32_t randomSeed)
    : seeds_(seeds)
    , kind_(kind)
    , count_(seeds.isEmpty() ? 0 : count)
    , mutator_(randomSeed)
{
}

bool CaseSequence::next(Case& c)
{
    if (made_ >= size())
        return false;
    const int number = made_++;
    if (number < seeds_.size()) {
        c = Case{number, number, QStringLiteral("seed"), seeds_.at(number)};
        return true;
    }
    // The seeds take turns: with 3 of them, cases 0 to 2 are the seeds, case 3 mutates seed 0,
    // case 5 seed 2 and case 6 seed 0 again.
    const int seed = (number - static_cast<int>(seeds_.size())) % static_cast<int>(seeds_.size());
    c = Case{number, seed, QString(), {}};
    c.bytes = mutator_.mutate(seeds_.at(seed), kind_, c.how);
    return true;
}

// Holds all the cases in memory at once, which suits small inputs; the cases are the same as those
// next() gives one by one.
QList<Case> makeCases(const QList<QByteArray>& seeds, Kind kind, int count, std::uint32_t randomSeed)
{
    QList<Case> cases;
    CaseSequence sequence(seeds, kind, count, randomSeed);
    Case c;
    while (sequence.next(c))
        cases.append(c);
    return cases;
}

namespace {

// The death callback takes no argument, so the text must live where a plain function can reach it.
// A std::string can be printed then without any conversion.
std::string& currentCase()
{
    static std::string text;
    return text;
}

}  // namespace

void setCurrentCase(const QString& what)
{
#if defined(__SANITIZE_ADDRESS__)
    // The static's initializer runs once, so the callback is registered on the first case only.
    static const bool registered = [] {
        __sanitizer_set_death_callback(
            [] { std::fprintf(stderr, "fuzz: the failing case: %s\n", currentCase().c_str()); });
        return true;
    }();
    (void)registered;
#endif
    // Must be set before the case runs, as the callback prints whatever is stored when the process
    // dies.
    currentCase() = what.toStdString();
}

// A mutated case reads like "case 5 (seed 2, truncate(9); 9 bytes)"; the space after the comma
// comes from the step's own text.
QString describe(const Case& c)
{
    return QStringLiteral("case %1 (seed %2,%3; %4 bytes)").arg(c.number).arg(c.seed).arg(c.how).arg(c.bytes.size());
}

}  // namespace fuzz
