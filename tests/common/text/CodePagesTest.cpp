// The code-page routines of the supervision program and of the setup tool:
// byte for byte against the committed tables, against iconv with the committed
// list of differences, and the worked examples.
#include <QFile>
#include <QSet>
#include <QtTest>

#include "IconvProbe.h"
#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/link/SetupCodePages.h"

using namespace text;

namespace {

struct Routine {
    const char* name;  // fixture base name
    const ByteMap& (*map)();
    QByteArray (*apply)(const QByteArray&);
    const char* iconvFrom;  // nullptr: no iconv counterpart
    const char* iconvTo;
};

QByteArray usunPolskieZnakiPage2(const QByteArray& t) { return setup::UsunPolskieZnaki(t, setup::Polska); }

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
        {"setup_KodujPolska", setup::mapKodujPolska, setup::KodujPolska, "CP1250", "CP852"},
        {"setup_DekodujPolska", setup::mapDekodujPolska, setup::DekodujPolska, "CP852", "CP1250"},
        {"setup_KodujPC852", setup::mapKodujPC852, setup::KodujPC852, "CP1250", "CP852"},
        {"setup_DekodujPC852", setup::mapDekodujPC852, setup::DekodujPC852, "CP852", "CP1250"},
        {"setup_UsunPolskieZnaki", setup::mapUsunPolskieZnaki, usunPolskieZnakiPage2, nullptr, nullptr},
    };
    return list;
}

QString fixture(const QString& file) { return QStringLiteral(TEST_SOURCE_DIR "/fixtures/") + file; }

// Lines of a fixture without comments, split at blanks.
QList<QStringList> fixtureRows(const QString& file)
{
    QFile f(fixture(file));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file));
    QList<QStringList> rows;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        rows.append(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return rows;
}

QString hexOrMark(std::optional<int> value, const char* none)
{
    return value ? QString::asprintf("%02X", *value) : QString::fromLatin1(none);
}

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(static_cast<char>(b));
    return out;
}

}  // namespace

class CodePagesTest : public QObject {
    Q_OBJECT

private slots:
    void matchesCommittedTable_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < routines().size(); ++i)
            QTest::newRow(routines()[i].name) << i;
    }
    void matchesCommittedTable()
    {
        QFETCH(int, index);
        const Routine& r = routines()[index];
        const auto rows = fixtureRows(QString::fromLatin1(r.name) + QStringLiteral(".table"));
        QCOMPARE(rows.size(), 256);
        for (int b = 0; b < 256; ++b) {
            QCOMPARE(rows[b].size(), 2);
            QCOMPARE(rows[b][0].toInt(nullptr, 16), b);
            const QByteArray expected = rows[b][1] == QLatin1String("--")
                ? QByteArray()
                : QByteArray(1, static_cast<char>(rows[b][1].toInt(nullptr, 16)));
            const QByteArray actual = r.apply(QByteArray(1, static_cast<char>(b)));
            if (actual != expected)
                QFAIL(qPrintable(QString::asprintf("%s: byte %02X gives %s, table says %s", r.name, b,
                                                   actual.toHex().constData(), expected.toHex().constData())));
        }
    }

    void differsFromIconvOnlyAsListed_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < routines().size(); ++i)
            if (routines()[i].iconvFrom != nullptr)
                QTest::newRow(routines()[i].name) << i;
    }
    void differsFromIconvOnlyAsListed()
    {
        QFETCH(int, index);
        const Routine& r = routines()[index];
        QSet<QString> listed;
        for (const QStringList& row : fixtureRows(QString::fromLatin1(r.name) + QStringLiteral(".iconv-diff")))
            listed.insert(row.mid(0, 3).join(QLatin1Char(' ')));
        QSet<QString> found;
        for (int b = 0; b < 256; ++b) {
            const int ours = r.map()[b];
            const auto theirs = iconvByte(r.iconvFrom, r.iconvTo, static_cast<unsigned char>(b));
            const std::optional<int> oursOpt = ours < 0 ? std::nullopt : std::optional<int>(ours);
            const std::optional<int> theirsOpt = theirs ? std::optional<int>(*theirs) : std::nullopt;
            if (oursOpt != theirsOpt)
                found.insert(QString::asprintf("%02X ", b) + hexOrMark(oursOpt, "--") + QLatin1Char(' ')
                             + hexOrMark(theirsOpt, "!!"));
        }
        QStringList unexpected = (found - listed).values();
        QStringList missing = (listed - found).values();
        unexpected.sort();
        missing.sort();
        QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("not listed: ") + unexpected.join(QStringLiteral(", "))));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("listed but equal: ") + missing.join(QStringLiteral(", "))));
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
        QCOMPARE(setup::KodujCyrylica(bytes({0x82})), QByteArray());
    }

    void polishPageSendsCapitals()
    {
        QCOMPARE(KodujPolska(bytes({0xBF, 0xF3, 0xB3, 0xE6})), bytes({0xBD, 0xE0, 0x9D, 0x8F}));  // ż ó ł ć
        QCOMPARE(DekodujPolska(bytes({0xBD, 0xE0, 0x9D, 0x8F})), bytes({0xAF, 0xD3, 0xA3, 0xC6}));  // Ż Ó Ł Ć
        QCOMPARE(nazwaZUrzadzenia(Polska, nazwaDoUrzadzenia(Polska, QStringLiteral("Łódź 1"))), QStringLiteral("ŁÓdŹ 1"));
    }

    void setupPolishPageMovesCapitalsOnly()
    {
        QCOMPARE(setup::KodujPolska(bytes({0xA3, 0xD3, 'D', 0x8F})), bytes({0x9D, 0xE0, 0x44, 0x8D}));  // Ł Ó D Ź
        QCOMPARE(setup::KodujPolska(bytes({0xB3})), bytes({0xB3}));  // ł stays
        QCOMPARE(setup::nazwaZUrzadzenia(setup::Polska, setup::nazwaDoUrzadzenia(setup::Polska, QStringLiteral("ŁÓDŹ łódź"))),
                 QStringLiteral("ŁÓDŹ łódź"));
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

    void setupPc852RoundTripKeepsEveryPc852Letter()
    {
        for (int b = 0x80; b < 0x100; ++b) {
            const QChar ch = text::decode(CodePage::Windows1250, QByteArray(1, static_cast<char>(b))).at(0);
            if ((!ch.isUpper() && !ch.isLower()) || b == 0xB5)  // µ has no PC852 place
                continue;
            QCOMPARE(setup::DekodujPC852(setup::KodujPC852(QByteArray(1, static_cast<char>(b)))),
                     QByteArray(1, static_cast<char>(b)));
        }
        QCOMPARE(setup::KodujPC852(bytes({0x84, 0xD4})), bytes({0xF1, 0xE2}));  // „ Ô
        QCOMPARE(setup::DekodujPC852(bytes({0xF1, 0xC4})), bytes({0x84, 0xC4}));  // box drawing passes
    }

    void foldingPolishLetters()
    {
        const QByteArray lodz = bytes({0xA3, 0xF3, 0x64, 0x9F});  // Łódź
        QCOMPARE(setup::UsunPolskieZnaki(lodz, setup::Cyrylica), lodz);
        for (int page : {0, 2, 3, 7})
            QCOMPARE(setup::UsunPolskieZnaki(lodz, page), QByteArray("Lodz"));
    }

    void selector()
    {
        QCOMPARE(TrybKodowania.load(), 1);
        QCOMPARE(trybKodowaniaZJezyka(17), 1);
        QCOMPARE(trybKodowaniaZJezyka(18), 3);
        QCOMPARE(trybKodowaniaZJezyka(0), 2);
        const QByteArray zolw = bytes({0xBF, 0xF3, 0xB3, 0x77});  // żółw
        QCOMPARE(kodujWgTrybu(0, zolw), zolw);
        QCOMPARE(kodujWgTrybu(2, zolw), KodujPolska(zolw));
        QCOMPARE(dekodujWgTrybu(3, bytes({0xE0})), DekodujPC852(bytes({0xE0})));
        TrybKodowania = PC852;
        QCOMPARE(kodujWgTrybu(zolw), KodujPC852(zolw));
        TrybKodowania = Cyrylica;
        QCOMPARE(setup::kodujWgStrony(setup::Standard, zolw), zolw);
        QCOMPARE(setup::kodujWgStrony(setup::Polska, zolw), zolw);  // lower case stays on this page
        QCOMPARE(setup::dekodujWgStrony(setup::PC852, bytes({0xF1})), bytes({0x84}));
    }
};

int runCodePagesTest(int argc, char** argv)
{
    CodePagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CodePagesTest.moc"
