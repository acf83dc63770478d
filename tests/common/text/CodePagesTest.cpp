// The code-page routines of the supervision program: byte for byte against the
// committed tables, against iconv with the committed list of differences, and
// the worked examples. The setup tool's own routines are tested in tests/setup/link.
#include <QtTest>

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "common/text/Utf16Name.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/common/text/CodePageTables.h"

using namespace text;
using codepagetables::bytes;
using codepagetables::Routine;

namespace {

const QList<Routine>& routines()
{
    static const QList<Routine> list = {
        {"KodujCyrylica", mapKodujCyrylica, KodujCyrylica, "CP1251", "CP866"},
        {"DekodujCyrylica", mapDekodujCyrylica, DekodujCyrylica, "CP866", "CP1251"},
        {"KodujPolska", mapKodujPolska, KodujPolska, "CP1250", "CP852"},
        {"DekodujPolska", mapDekodujPolska, DekodujPolska, "CP852", "CP1250"},
        {"KodujPC852", mapKodujPC852, KodujPC852, "CP1250", "CP852"},
        {"DekodujPC852", mapDekodujPC852, DekodujPC852, "CP852", "CP1250"},
        {"KodujLatin2", mapKodujLatin2, KodujLatin2, "CP1250", "ISO-8859-2"},
    };
    return list;
}

const QString fixtures = helpers::testSourceDir() + QStringLiteral("/fixtures");

}  // namespace

class CodePagesTest : public QObject {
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

    void cyrillicWord()
    {
        const QByteArray trevoga1251 = bytes({0xD2, 0xF0, 0xE5, 0xE2, 0xEE, 0xE3, 0xE0});  // Тревога
        const QByteArray device = bytes({0x92, 0xE0, 0xA5, 0xA2, 0xAE, 0xA3, 0xA0});
        QCOMPARE(KodujCyrylica(trevoga1251), device);
        QCOMPARE(DekodujCyrylica(device), trevoga1251);
        QCOMPARE(nazwaDoUrzadzenia(Cyrylica, QStringLiteral("Тревога")), device);
        QCOMPARE(nazwaZUrzadzenia(Cyrylica, device), QStringLiteral("Тревога"));
        // A frame-drawing character from a device is dropped; so is a 1251 sign without a place.
        QCOMPARE(DekodujCyrylica(bytes({0x41, 0xC4, 0x42})), QByteArray("AB"));
        QCOMPARE(KodujCyrylica(bytes({0x41, 0x82, 0x42})), QByteArray("AB"));
    }

    void polishPageSendsCapitals()
    {
        QCOMPARE(KodujPolska(bytes({0xBF, 0xF3, 0xB3, 0xE6})), bytes({0xBD, 0xE0, 0x9D, 0x8F}));    // ż ó ł ć
        QCOMPARE(DekodujPolska(bytes({0xBD, 0xE0, 0x9D, 0x8F})), bytes({0xAF, 0xD3, 0xA3, 0xC6}));  // Ż Ó Ł Ć
        QCOMPARE(nazwaZUrzadzenia(Polska, nazwaDoUrzadzenia(Polska, QStringLiteral("Łódź 1"))),
                 QStringLiteral("ŁÓdŹ 1"));
    }

    void pc852RoundTrip()
    {
        // Every letter of Windows-1250 comes back, except those the controllers'
        // font table does not return: ľ comes back as í, Ô (copied out as D4, the
        // PC852 code of ď) as ď, and µ (no PC852 letter, copied as B5) as Á.
        const QMap<int, int> changed = {{0xBE, 0xED}, {0xD4, 0xEF}, {0xB5, 0xC1}};
        for (int b = 0x80; b < 0x100; ++b) {
            const QChar ch = text::decode(CodePage::Windows1250, QByteArray(1, static_cast<char>(b))).at(0);
            if (!ch.isUpper() && !ch.isLower())
                continue;
            const QByteArray back = DekodujPC852(KodujPC852(QByteArray(1, static_cast<char>(b))));
            QCOMPARE(static_cast<unsigned char>(back.at(0)), static_cast<unsigned char>(changed.value(b, b)));
        }
    }

    // The one conversion of each page with its letters: the ANSI bytes of the selector's
    // page, the device bytes, and back; a letter the page lacks becomes '?'.
    void namesUnderEachPage_data()
    {
        QTest::addColumn<int>("tryb");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("ansi");
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QString>("back");
        QTest::newRow("1 Cyrillic, Windows-1251")
            << int(Cyrylica) << QStringLiteral("ВАРЁНАЯ ёж")
            << bytes({0xC2, 0xC0, 0xD0, 0xA8, 0xCD, 0xC0, 0xDF, 0x20, 0xB8, 0xE6})
            << bytes({0x82, 0x80, 0x90, 0xF0, 0x8D, 0x80, 0x9F, 0x20, 0xF1, 0xA6}) << QStringLiteral("ВАРЁНАЯ ёж");
        QTest::newRow("2 Polska, Windows-1250, capitals")
            << int(Polska) << QStringLiteral("PARÓWKI ś") << QByteArray("PAR\xD3WKI \x9C")
            << QByteArray("PAR\xE0WKI \x97") << QStringLiteral("PARÓWKI Ś");
        QTest::newRow("3 PC852, Windows-1250, both cases") << int(PC852) << QStringLiteral("Žltá łódź")
                                                           << QByteArray("\x8Elt\xE1 \xB3\xF3"
                                                                         "d\x9F")
                                                           << QByteArray("\xA6lt\xA0 \x88\xE0"
                                                                         "d\xAB")
                                                           << QStringLiteral("Žltá łódź");
        QTest::newRow("Cyrillic on the Polish page")
            << int(Polska) << QStringLiteral("ЩИ") << QByteArray("??") << QByteArray("??") << QStringLiteral("??");
    }
    void namesUnderEachPage()
    {
        QFETCH(int, tryb);
        QFETCH(QString, name);
        QFETCH(QByteArray, ansi);
        QFETCH(QByteArray, device);
        QFETCH(QString, back);
        QCOMPARE(nazwaDoAnsi(tryb, name), ansi);
        QCOMPARE(nazwaDoUrzadzenia(tryb, name), device);
        QCOMPARE(nazwaZUrzadzenia(tryb, device), back);
        QCOMPARE(nazwaZAnsi(tryb, ansi), name.contains(QChar(u'Щ')) ? back : name);
    }

    // What a name loses on its way to a controller's display: letters its page lacks, and
    // letters the page turns into others; a lower-case letter shown as its capital is kept.
    void lettersOutsideThePage_data()
    {
        QTest::addColumn<int>("tryb");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("outside");
        QTest::newRow("Polska, capitals and small letters") << int(Polska) << "PARÓWKI śląskie"
                                                            << "";
        QTest::newRow("Polska, Cyrillic") << int(Polska) << "КОЛБАСА 1"
                                          << "КОЛБАС";
        QTest::newRow("Cyrillic, Cyrillic") << int(Cyrylica) << "КОЛБАСА ВАРЁНАЯ №5"
                                            << "";
        QTest::newRow("Cyrillic, Polish") << int(Cyrylica) << "Łódź PARÓWKI"
                                          << "ŁóźÓ";
        QTest::newRow("Cyrillic, a sign the page drops") << int(Cyrylica) << "100‰"
                                                         << "‰";
        QTest::newRow("PC852, Slovak and Polish") << int(PC852) << "Łódź Žilina ť"
                                                  << "";
        QTest::newRow("PC852, a letter sent as another") << int(PC852) << "Ľubľana"
                                                         << "ľ";
        QTest::newRow("beyond 16 bits") << int(Cyrylica) << "A𝄞B"
                                        << "𝄞";
    }
    void lettersOutsideThePage()
    {
        QFETCH(int, tryb);
        QFETCH(QString, name);
        QFETCH(QString, outside);
        QCOMPARE(znakiPozaStrona(tryb, name), outside);
    }

    // The Qvex 700's 16-bit names come in whole.
    void utf16NameKeepsEveryCharacter()
    {
        const QString name = QStringLiteral("КОЛБАСА ŁÓDŹ 𝄞");
        QByteArray wire("\x01\x02");
        for (QChar c : name)
            wire += char(c.unicode() & 0xFF), wire += char(c.unicode() >> 8);
        wire += QByteArray(4, '\0');
        QCOMPARE(NazwaZUtf16(wire, 2, 30), name);
        QCOMPARE(NazwaZUtf16(wire, 2, 3), name.left(3));
        QCOMPARE(NazwaZUtf16(wire.left(7), 2, 30), name.left(2));  // a half character ends the name
    }

    // A controller's language byte names its page (the one mapping every reader of a
    // language setting or a menu descriptor uses).
    void selector()
    {
        QCOMPARE(stronaJezyka(17), std::optional<int>(Cyrylica));
        QCOMPARE(stronaJezyka(18), std::optional<int>(PC852));
        QCOMPARE(stronaJezyka(16), std::nullopt);
        QCOMPARE(stronaJezyka(0), std::nullopt);
        QCOMPARE(trybKodowaniaZJezyka(17), 1);
        QCOMPARE(trybKodowaniaZJezyka(18), 3);
        QCOMPARE(trybKodowaniaZJezyka(0), 2);
        const QByteArray zolw = bytes({0xBF, 0xF3, 0xB3, 0x77});  // żółw
        QCOMPARE(kodujWgTrybu(0, zolw), zolw);
        QCOMPARE(kodujWgTrybu(2, zolw), KodujPolska(zolw));
        QCOMPARE(kodujWgTrybu(3, zolw), KodujPC852(zolw));
        QCOMPARE(dekodujWgTrybu(3, bytes({0xE0})), DekodujPC852(bytes({0xE0})));
    }
};

int runCodePagesTest(int argc, char** argv)
{
    CodePagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CodePagesTest.moc"
