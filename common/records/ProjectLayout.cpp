/*
 * Holds one constant table per file layout, giving the offsets and counts by which TProjekt
 * unpacks and packs a record. In each table the sections follow one another in the same order, so
 * an offset is the previous offset plus the previous section's count times its record size.
 * Changing a count or a record size therefore moves every later offset and the total size. The
 * initializers are positional, and two swapped numbers would still compile.
 */
#include "common/records/ProjectLayout.h"

#include "common/records/ProgramRecord.h"

namespace setup {

// Also the stride between program slots: 2,708 bytes for 30 steps, 17,672 for 200.
int ProjectLayout::programSize() const
{
    return TProgramProj::sizeFor(stepsPerProgram);
}

// name, size, steps, washing program, processes (offset, count), washing
// processes (offset, count), relays, special states (offset, count), alarms,
// input types, setup block, analog outputs.

// clang-format off
const ProjectLayout& ProjectLayout::setupQvex500()
{
    // Traced through: 104 + 100 * 2708 = 270904 is the washing program, one program more gives
    // 273612, and 20 processes of 120 bytes give 276012. The setup block ends at 285500 + 202 =
    // 285702; the outputs start at 285704, a multiple of 8, and 5 * 264 bytes later the record
    // ends at 287024.
    static const ProjectLayout l{"SetupQvex500", 287024, 30, 270904, 273612, 20, 276012, 20,
                                 278412, 281356, 10, 282796, 285484, 285500, 285704};
    return l;
    // clang-format on
}

const ProjectLayout& ProjectLayout::setupQvex1000()
{
    // The process counts differ here: 32 * 120 bytes lead from 1784976 to 1788816, but only 16 *
    // 120 from there to the relays at 1790736.
    static const ProjectLayout l{"SetupQvex1000", 1798776, 200, 1767304, 1784976, 32,      1788816, 16,
                                 1790736,         1793680, 6,   1794544, 1797232, 1797248, 1797456};
    return l;
}

const ProjectLayout& ProjectLayout::setupHls()
{
    // The 16 processes fewer than in setupQvex1000 put everything after them 1,920 bytes earlier.
    static const ProjectLayout l{"SetupHLS", 1796856, 200, 1767304, 1784976, 16,      1786896, 16,
                                 1788816,    1791760, 6,   1792624, 1795312, 1795328, 1795536};
    return l;
}

const ProjectLayout& ProjectLayout::smallPrograms32Processes()
{
    static const ProjectLayout l{"older, 32 + 32 processes",
                                 289328,
                                 30,
                                 270904,
                                 273612,
                                 32,
                                 277452,
                                 32,
                                 281292,
                                 284236,
                                 6,
                                 285100,
                                 287788,
                                 287804,
                                 288008};
    return l;
}

const ProjectLayout& ProjectLayout::smallPrograms16Processes()
{
    // Two lists of 16 instead of 32 make this record 2 * 1920 = 3840 bytes shorter than the one
    // with 32 + 32 processes.
    static const ProjectLayout l{"older, 16 + 16 processes",
                                 285488,
                                 30,
                                 270904,
                                 273612,
                                 16,
                                 275532,
                                 16,
                                 277452,
                                 280396,
                                 6,
                                 281260,
                                 283948,
                                 283964,
                                 284168};
    return l;
}

const ProjectLayout& ProjectLayout::largeWithoutOutputs()
{
    // Without outputs the record ends just after the setup block: 1799168 + 202 = 1799370, and 2
    // more bytes make up the size.
    static const ProjectLayout l{"large without outputs",
                                 1799372,
                                 200,
                                 1767304,
                                 1784976,
                                 32,
                                 1788816,
                                 32,
                                 1792656,
                                 1795600,
                                 6,
                                 1796464,
                                 1799152,
                                 1799168,
                                 -1};
    return l;
}

const ProjectLayout& ProjectLayout::compactWithoutOutputs()
{
    // The offsets up to the setup block equal those of setupHls; only the outputs and the total
    // size differ.
    static const ProjectLayout l{"compact without outputs",
                                 1795532,
                                 200,
                                 1767304,
                                 1784976,
                                 16,
                                 1786896,
                                 16,
                                 1788816,
                                 1791760,
                                 6,
                                 1792624,
                                 1795312,
                                 1795328,
                                 -1};
    return l;
}

}  // namespace setup
