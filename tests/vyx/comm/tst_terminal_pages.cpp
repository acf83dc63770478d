// The terminals' log pages decoded against pages written by the simulator's builder, and
// the identifier-page collector.
#include <QtTest>

#include "sim/TerminalPageBuilder.h"
#include "vyx/comm/logs/terminal/TerminalIdentifierArea.h"
#include "vyx/comm/logs/terminal/TerminalParser.h"

using sim::TerminalPageBuilder;
using namespace vyx;

namespace {

// Sixteen decimal digits, zero-padded, so the text can also be read as the hex of 8 bytes:
// id(1000) is "0000000000001000".
QString id(int n)
{
    return QStringLiteral("%1").arg(n, 16, 10, QLatin1Char('0'));
}

QStringList ids(int first, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << id(first + i);
    return out;
}

// The area after collecting the pages in order.
QByteArray collect(const QList<QByteArray>& pages)
{
    // Collecting starts from the empty area, and page order matters because a continuation page
    // carries on where the data held so far ends.
    QByteArray area = pustyObszarIdentyfikatorow();
    for (const QByteArray& p : pages)
        DolaczStroneIdentyfikatorow(p, area);
    return area;
}

}  // namespace

class TerminalPagesTest : public QObject {
    Q_OBJECT
private slots:
    void interval_data()
    {
        // The high bit of the byte selects seconds instead of minutes and the low bits carry the
        // count, so 0x85 and 0x05 differ by a factor of 60. A zero byte counts as one minute, not
        // as no step at all.
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("seconds");
        QTest::newRow("0x85 five seconds") << 0x85 << 5;
        QTest::newRow("0x05 five minutes") << 0x05 << 300;
        QTest::newRow("0x00 one minute") << 0x00 << 60;
    }
    void interval()
    {
        QFETCH(int, byte);
        QFETCH(int, seconds);
        // The step is a fraction of a day. 5 seconds is 5/86400, which a double cannot hold
        // exactly, so the product is rounded before comparing.
        QCOMPARE(qRound(terminalStepDays(quint8(byte)) * 86400), seconds);
    }

    void head()
    {
        TerminalPageBuilder b(QStringLiteral("kev120"));
        b.start = QDateTime(QDate(2026, 5, 4), QTime(7, 8, 9));
        // Only the first two digits of the code become the operator number, so "4217" gives 42. An
        // empty code gives -1, which keeps it apart from operator 0.
        b.operatorCode = QStringLiteral("4217");
        const TerminalPageHead h = decodeTerminalHead(b.processPage());
        QCOMPARE(h.start, b.start);
        QCOMPARE(h.operatorNr, 42);
        QCOMPARE(h.recordLength, 6);
        b.operatorCode.clear();
        QCOMPARE(decodeTerminalHead(b.processPage()).operatorNr, -1);
    }

    void records_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("phase");
        QTest::newRow("kev120") << "kev120" << 0 << 0;
        QTest::newRow("fyn120") << "fyn120" << 0 << 0;
        QTest::newRow("rav120 length 11 has a phase") << "rav120" << 11 << 7;
        QTest::newRow("rav120 length 9 has none") << "rav120" << 9 << 0;
    }
    void records()
    {
        QFETCH(QString, model);
        QFETCH(int, length);
        QFETCH(int, phase);
        TerminalPageBuilder b(model);
        b.start = QDateTime(QDate(2026, 5, 4), QTime(7, 0));
        b.recordLength = length;
        TerminalPageBuilder::Record r;
        r.temperature = -125;
        r.core = 654;
        r.fifth = 321;
        r.humidity = 77;
        // The byte is 0x8F: process start (0x80), sample (0x04) and the alarm bits 0x0B. The
        // expected alarm code is those alarm bits plus 0x40, hence 0x4B. For Rav120 bit 0x01 is
        // missing from it, hence 0x4A.
        r.flags = 0x84 | 0x0B;
        // The phase is set for every model, but only the 11-byte rav120 record is expected to give
        // it back; the others must report 0 rather than a neighbouring byte.
        r.phase = 7;
        b.records = {r, r};
        const TerminalFamily family = model == "kev120" ? TerminalFamily::Kev120
            : model == "fyn120"                         ? TerminalFamily::Fyn120
                                                        : TerminalFamily::Rav120;
        const auto got = terminalRecords(b.processPage(), family);
        QCOMPARE(got.size(), 2);  // the rest of the page is 0xFF
        QCOMPARE(got[0].temperature, -125);
        QCOMPARE(got[0].core, 654);
        // The kev120 record has no room for the fifth value in its 6 bytes, so it must decode as 0
        // although the builder was given 321.
        QCOMPARE(got[0].fifth, model == "kev120" ? 0 : 321);
        QCOMPARE(got[0].humidity, 77);
        QVERIFY(got[0].isSample());
        QCOMPARE(got[0].phase, phase);
        QCOMPARE(got[0].alarmCode(family), family == TerminalFamily::Rav120 ? 0x4A : 0x4B);
    }

    void recordsStopAtTheArea()
    {
        TerminalPageBuilder b(QStringLiteral("kev120"));
        b.start = QDateTime(QDate(2026, 5, 4), QTime(7, 0));
        // More records are given than fit. 40 records of 6 bytes take 240 of the page's 264 bytes.
        b.records = QList<TerminalPageBuilder::Record>(50);
        // The 41st record would run past the page end.
        QCOMPARE(terminalRecords(b.processPage(), TerminalFamily::Kev120).size(), 40);
    }

    // Lists cut at a page end are joined again, whatever list the cut falls in.
    void joinedLists_data()
    {
        // A first page has 2 leading bytes, then for each list a count byte and 8 bytes per
        // identifier. The row {3, 2, 1} needs 2 + 3 + 48 = 53 bytes and fits one page.
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << QList<int>{3, 2, 1} << 1;
        QTest::newRow("cut inside list 2") << QList<int>{20, 20, 1} << 2;
        QTest::newRow("cut inside list 1") << QList<int>{40, 1, 1} << 2;
        // 6 count bytes and 32 identifiers: the last one would end on the page's last byte.
        QTest::newRow("list ending on the last byte") << QList<int>{10, 10, 5, 3, 2, 2} << 2;
        // The first five lists hold 32 identifiers, so 2 + 5 + 256 = 263 bytes are used and the
        // sixth count lands on the last byte, index 263. Its identifiers are then all on the next
        // page.
        QTest::newRow("count byte on the last byte") << QList<int>{10, 10, 5, 5, 2, 1, 2} << 2;
    }
    void joinedLists()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(int, pages);
        QList<QStringList> lists;
        // Each list has its own thousand, 1000 up for the first and 2000 up for the second, so an
        // identifier joined to the wrong list shows in the comparison.
        for (int i = 0; i < sizes.size(); ++i)
            lists << ids(1000 * (i + 1), sizes[i]);
        // One mask bit per list: three lists give (1 << 3) - 1 = 7.
        const auto built = TerminalPageBuilder::identifierPages((1 << sizes.size()) - 1, lists);
        QCOMPARE(built.size(), pages);
        const QStringList got = identyfikatoryZObszaru(collect(built));
        // An identifier text keeps 128 characters (8 identifiers).
        for (int i = 0; i < sizes.size(); ++i)
            QCOMPARE(got[i], ids(1000 * (i + 1), qMin(sizes[i], 8)).join(QString()));
    }

    // The continuation goes on from the end of the held data, over its trailing 0xFF.
    void trailingFfOverwritten()
    {
        // Kind 1 opens the collection and mask 0x03 announces two lists. Only the first is present
        // here, with one identifier, and the rest of the page is 0xFF filler.
        QByteArray first(264, char(0xFF));
        first[0] = 1;
        first[1] = 0x03;
        first[2] = 1;
        first.replace(3, 8, QByteArray::fromHex("1111111111111111"));
        // Kind 2 continues. Its data begins at byte 2 with the count of the second list, so that
        // count has to replace the filler left by the first page.
        QByteArray more(264, char(0xFF));
        more[0] = 2;
        more[2] = 1;
        more.replace(3, 8, QByteArray::fromHex("2222222222222222"));
        const QStringList got = identyfikatoryZObszaru(collect({first, more}));
        QCOMPARE(got[0], QString("1111111111111111"));
        QCOMPARE(got[1], QString("2222222222222222"));
    }

    void hugeCountStaysInsideTheArea_data()
    {
        // A count of 255 claims 2040 bytes, far more than a page. A count of 32 ends at byte 259,
        // and the filler 0x12 then reads as a further count of 18.
        QTest::addColumn<int>("count");
        QTest::newRow("255") << 255;
        QTest::newRow("32") << 32;
    }
    void hugeCountStaysInsideTheArea()
    {
        QFETCH(int, count);
        QByteArray first(264, char(0x12));
        first[0] = 1;
        first[1] = char(0xFF);
        first[2] = char(count);
        QByteArray more(264, char(0x34));
        more[0] = 2;
        // Three continuations bring more data than the area can take. A write past its end would
        // make the byte array grow, which the size check shows.
        QByteArray area = collect({first, more, more, more});
        QCOMPARE(area.size(), kTerminalPendingArea);
    }

    void otherKindsLeaveTheArea()
    {
        QByteArray area = pustyObszarIdentyfikatorow();
        QByteArray page(264, '\0');
        // Kind 5 is neither a first page nor a continuation, so the area must stay as it was.
        page[0] = 5;
        DolaczStroneIdentyfikatorow(page, area);
        QCOMPARE(area, pustyObszarIdentyfikatorow());
    }
};

// The Q_OBJECT class is declared in this source file, so the generated moc code has to be included
// after it.
QTEST_GUILESS_MAIN(TerminalPagesTest)
#include "tst_terminal_pages.moc"
