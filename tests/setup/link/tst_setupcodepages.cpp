// The setup tool's code-page routines: byte for byte against the committed
// tables, against iconv with the committed list of differences, and the
// worked examples.
#include <QtTest>

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/link/SetupCodePages.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/common/text/CodePageTables.h"

using namespace text;
using codepagetables::bytes;
using codepagetables::Routine;

namespace {

// The table rows hold functions of one argument, while UsunPolskieZnaki also takes a page, so this
// wrapper fixes the page at Polska.
QByteArray usunPolskieZnakiPage2(const QByteArray& t)
{
    return setup::UsunPolskieZnaki(t, setup::Polska);
}

// Data rows carry only an index into this list, so the _data functions and the tests must both go
// through routines(). The last entry has null encoding names because folding letters to ASCII is
// no conversion between two code pages.
const QList<Routine>& routines()
{
    static const QList<Routine> list = {
        {"setup_KodujPolska", setup::mapKodujPolska, setup::KodujPolska, "CP1250", "CP852"},
        {"setup_DekodujPolska", setup::mapDekodujPolska, setup::DekodujPolska, "CP852", "CP1250"},
        {"setup_KodujPC852", setup::mapKodujPC852, setup::KodujPC852, "CP1250", "CP852"},
        {"setup_DekodujPC852", setup::mapDekodujPC852, setup::DekodujPC852, "CP852", "CP1250"},
        {"setup_UsunPolskieZnaki", setup::mapUsunPolskieZnaki, usunPolskieZnakiPage2, nullptr, nullptr},
    };
    return list;
}

const QString fixtures = helpers::testSourceDir() + QStringLiteral("/fixtures");

}  // namespace

class SetupCodePagesTest : public QObject {
    Q_OBJECT

private slots:
    void matchesCommittedTable_data() { codepagetables::addRoutineRows(routines(), false); }
    void matchesCommittedTable()
    {
        QFETCH(int, index);
        codepagetables::checkCommittedTable(routines()[index], fixtures);
    }

    void differsFromIconvOnlyAsListed_data() { codepagetables::addRoutineRows(routines(), true); }
    void differsFromIconvOnlyAsListed()
    {
        QFETCH(int, index);
        codepagetables::checkIconvDifferences(routines()[index], fixtures);
    }

    // The byte vanishes instead of becoming a substitute, so the output can be shorter than the
    // input.
    void cyrillicSignWithoutPlaceIsDropped() { QCOMPARE(setup::KodujCyrylica(bytes({0x82})), QByteArray()); }

    void setupPolishPageMovesCapitalsOnly()
    {
        QCOMPARE(setup::KodujPolska(bytes({0xA3, 0xD3, 'D', 0x8F})), bytes({0x9D, 0xE0, 0x44, 0x8D}));  // Ł Ó D Ź
        QCOMPARE(setup::KodujPolska(bytes({0xB3})), bytes({0xB3}));                                     // ł stays
        // A mixed-case name survives only if decoding also leaves the lower-case bytes alone, such
        // as 0xB3 for ł.
        QCOMPARE(setup::nazwaZUrzadzenia(setup::Polska,
                                         setup::nazwaDoUrzadzenia(setup::Polska, QStringLiteral("ŁÓDŹ łódź"))),
                 QStringLiteral("ŁÓDŹ łódź"));
    }

    void setupPc852RoundTripKeepsEveryPc852Letter()
    {
        for (int b = 0x80; b < 0x100; ++b) {
            const QChar ch = text::decode(CodePage::Windows1250, QByteArray(1, static_cast<char>(b))).at(0);
            // Signs without case are skipped: 0xA3 decodes to Ł and is tested, 0x84 decodes to „
            // and is not, so that pair is checked separately below.
            if ((!ch.isUpper() && !ch.isLower()) || b == 0xB5)  // µ has no PC852 place
                continue;
            QCOMPARE(setup::DekodujPC852(setup::KodujPC852(QByteArray(1, static_cast<char>(b)))),
                     QByteArray(1, static_cast<char>(b)));
        }
        QCOMPARE(setup::KodujPC852(bytes({0x84, 0xD4})), bytes({0xF1, 0xE2}));    // „ Ô
        // 0xC4 is a line-drawing character in CP852 but Ä in CP1250. Decoding leaves the byte as
        // it is, so it has no unique source.
        QCOMPARE(setup::DekodujPC852(bytes({0xF1, 0xC4})), bytes({0x84, 0xC4}));  // box drawing passes
    }

    void foldingPolishLetters()
    {
        const QByteArray lodz = bytes({0xA3, 0xF3, 0x64, 0x9F});  // Łódź
        // Under a Cyrillic page the same bytes stand for other characters, so folding must not
        // touch them.
        QCOMPARE(setup::UsunPolskieZnaki(lodz, setup::Cyrylica), lodz);
        for (int page : {0, 2, 3, 7})
            QCOMPARE(setup::UsunPolskieZnaki(lodz, page), QByteArray("Lodz"));
    }

    // The setup tool picks its page per call.
    void selector()
    {
        const QByteArray zolw = bytes({0xBF, 0xF3, 0xB3, 0x77});  // żółw
        QCOMPARE(setup::kodujWgStrony(setup::Standard, zolw), zolw);
        QCOMPARE(setup::kodujWgStrony(setup::Polska, zolw), zolw);  // lower case stays on this page
        // 0xF1 becomes the low quote 0x84, which shows that the selector reaches the PC852
        // decoder.
        QCOMPARE(setup::dekodujWgStrony(setup::PC852, bytes({0xF1})), bytes({0x84}));
    }
};

QTEST_GUILESS_MAIN(SetupCodePagesTest)
#include "tst_setupcodepages.moc"
