/*
 * Converts technology files between layouts in memory: the older supervision file to the HLS
 * layout, and an HLS file to the Qvex 1000 layout. Both functions take the whole file, unpack it
 * with the source layout, convert it onto a blank project of the target layout and pack that.
 * Input of the wrong size gives an empty array, which callers must test for.
 */
#include "vyx/config/technology/TechnologyConversion.h"

#include "common/records/ProjectConversion.h"
#include "common/records/Projekt.h"
#include "common/records/SectionRecords.h"
#include "common/text/Charsets.h"
#include "vyx/config/technology/TechnologyRecord.h"

namespace vyx {

namespace {

// The older file: programs of 2,708 bytes from 104, the washing program after them (not
// converted), then 16 + 16 processes, relays, states, alarms, input types, the setup block
// and the analog outputs.
const setup::ProjectLayout& staryUkladHls()
{
    // The values are positional and must keep the field order of ProjectLayout. The offsets follow
    // from the sizes: 104 + 100 * 2708 = 270904, where the washing program starts, and 288576 + 16
    // * 120 = 290496 for the second 16 processes.
    static const setup::ProjectLayout l{"older supervision technology file",
                                        kRozmiarStaregoPlikuHls,
                                        setup::TProgramProj::ShortSteps,
                                        270904,
                                        288576,
                                        16,
                                        290496,
                                        16,
                                        292416,
                                        295360,
                                        kStanySpecjalne,
                                        296224,
                                        298912,
                                        298928,
                                        299136};
    return l;
}

constexpr int kKrokiPoKonwersji = 50;

}  // namespace

QByteArray KonwertujStaryPlikHls(const QByteArray& stary)
{
    if (stary.size() != kRozmiarStaregoPlikuHls)
        return {};
    setup::TProjekt old = setup::TProjekt::unpack(stary, staryUkladHls());
    // The file's own state names are replaced by the fixed ones. Windows-1251 takes one byte per
    // character, so cutting to NameMax characters also limits the bytes.
    for (int n = 1; n <= kStanySpecjalne && n <= old.specialStates.size(); ++n)
        old.specialStates[n - 1].name
            = text::encode(text::CodePage::Windows1251, stalaNazwaStanu(n).left(setup::TStanSpecProj::NameMax));
    // Numbers are set from the position, whatever the old file held.
    for (int n = 1; n <= kProgramyTechnologii && n <= old.programs.size(); ++n)
        old.programs[n - 1].number = n;
    const setup::ProjectLayout& hls = setup::ProjectLayout::setupHls();
    setup::TProjekt nowy
        = setup::convertProject(old, setup::ProjectConversion::FromSmallPrograms, setup::TProjekt::blank(hls));
    // Done on the converted project, so each program ends with 50 steps whatever count the
    // conversion gave it.
    for (int n = 1; n <= kProgramyTechnologii && n <= nowy.programs.size(); ++n)
        nowy.programs[n - 1].stepCount = kKrokiPoKonwersji;
    return nowy.pack(hls);
}

QByteArray KonwertujHlsNaQvex1000(const QByteArray& hls)
{
    const setup::ProjectLayout& z = setup::ProjectLayout::setupHls();
    // The layout's offsets hold only for a file of exactly this size, so it is tested before
    // unpacking.
    if (hls.size() != z.size)
        return {};
    const setup::ProjectLayout& na = setup::ProjectLayout::setupQvex1000();
    const setup::TProjekt nowy = setup::convertProject(
        setup::TProjekt::unpack(hls, z), setup::ProjectConversion::FromHlsLayout, setup::TProjekt::blank(na));
    return nowy.pack(na);
}

}  // namespace vyx
