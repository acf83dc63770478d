#include <QtTest>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"

using namespace vyx;

namespace {

// "0-9,12,13" from the column list 0..9, 12, 13 (a run of three or more as a range).
QString ranges(const QList<int>& columns)
{
    QStringList parts;
    for (qsizetype i = 0; i < columns.size();) {
        qsizetype j = i;
        while (j + 1 < columns.size() && columns[j + 1] == columns[j] + 1)
            ++j;
        if (j - i >= 2)
            parts << QStringLiteral("%1-%2").arg(columns[i]).arg(columns[j]);
        else
            for (qsizetype k = i; k <= j; ++k)
                parts << QString::number(columns[k]);
        i = j + 1;
    }
    return parts.join(QLatin1Char(','));
}

QList<int> expand(const ColumnRanges& r)
{
    QList<int> c;
    for (const auto& [from, to] : r)
        for (int i = from; i <= to; ++i)
            c << i;
    return c;
}

// The chart table's column of a samples grid column; -1 for the grid's own columns (the
// water counter 25, F0/P0 28 that both add by the option, the additions 29).
int chartTableColumn(int gridColumn)
{
    if (gridColumn <= 24)
        return gridColumn;
    if (gridColumn == 26 || gridColumn == 27)
        return gridColumn - 1;
    return -1;
}

}  // namespace

class TestDeviceProfile : public QObject {
    Q_OBJECT

private slots:
    void everyType_data();
    void everyType();
    void unknownCodes_data();
    void unknownCodes();
    void eraseBufferOfTheController_data();
    void eraseBufferOfTheController();
};

// Every catalogue code (VQ-02 in both sub-kinds): its reader, its pages, its editor and
// the columns its samples show in the samples grid and the chart table.
void TestDeviceProfile::everyType_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<EraseBuffer>("eraseBuffer");
    QTest::addColumn<LogReaderFamily>("reader");
    QTest::addColumn<SettingsPagesGroup>("pages");
    QTest::addColumn<ProgramEditorFamily>("editor");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("chartTable");

    using L = LogReaderFamily;
    using S = SettingsPagesGroup;
    using E = ProgramEditorFamily;
    const QString other = QStringLiteral("0,3,5,13");
    const QString hls = QStringLiteral("0-9,12-24");
    const auto row = [](const char* name, QLatin1StringView code, EraseBuffer e = EraseBuffer::Off) -> QTestData& {
        return QTest::newRow(name) << QString(code) << e;
    };
    row("tks150", kTypeTks150) << L::Generic << S::Tks100 << E::None << "0-9,13"
                               << "0-9,13";
    row("tks2100", kTypeTks2100) << L::Generic << S::Tks2100 << E::Tks2100 << "0-9,12,13"
                                 << "0-9,12,13";
    row("tks3021", kTypeTks3021) << L::Generic << S::None << E::None << other << other;
    row("zel401", kTypeZel401) << L::Generic << S::None << E::None << other << other;
    row("vuv2348", kTypeVuv2348) << L::Generic << S::None << E::None << other << other;
    row("tks051n", kTypeTks051n) << L::Generic << S::Tks050 << E::None << "0,2-4,6-8,13"
                                 << "0,2-4,6-8,13";
    row("tks106n", kTypeTks106n) << L::Generic << S::Tks100 << E::None << "0-4,6-9,13"
                                 << "0-4,6-9,13";
    row("tk700sab", kTypeTk700sab) << L::Generic << S::None << E::None << other << other;
    row("tks050n", kTypeTks050n) << L::Generic << S::Tks050 << E::None << "0-4,6-8,13"
                                 << "0-4,6-8,13";
    row("tkr023", kTypeTkr023) << L::Tkr023 << S::Tkr023 << E::None << "0,1,3,4,6-13"
                               << "0,1,3,4,6-13";
    row("tks026", kTypeTks026) << L::Generic << S::Tks026 << E::None << "0-3,5-7,9-11,13"
                               << "0-3,5-7,9-11,13";
    row("kev120", kTypeKev120) << L::Kev120 << S::Terminal << E::None << "0,3-5,13"
                               << "0,3-5,13";
    row("hls2000", kTypeHls2000) << L::HlsPages << S::Hls << E::Hls << hls << hls;
    row("hlsmas", kTypeHlsmas) << L::HlsPages << S::Hls << E::Hls << hls << hls;
    row("belora", kTypeBelora) << L::HlsPages << S::Belora << E::None << "0-9,12-23"
                               << "0-9,12-23";
    row("rav120", kTypeRav120) << L::Rav120 << S::Terminal << E::None << "0,3,4,13,15,16,25"
                               << "0,3,4,13,15,16";
    // The step time shows in the grid only.
    row("fyn120", kTypeFyn120) << L::Fyn120 << S::Terminal << E::None << "0,2-4,15"
                               << "0,3,4,15";
    row("hls-500", kTypeHls500) << L::HlsPages << S::Hls << E::Hls500 << "0-9,12-24,26,27"
                                << "0-9,12-26";
    row("ziz-500", kTypeZiz500) << L::HlsPages << S::Hls << E::Hls500 << hls << hls;
    row("vrl-500", kTypeVrl500) << L::HlsPages << S::Hls << E::Hls << "0-9,13-18"
                                << "0-9,13-18";
    row("prek-50", kTypePrek50) << L::Prek50 << S::None << E::None << "0,2-4,15"
                                << "0,2-4,15";
    row("kon-vq", kTypeKonVq) << L::HlsPages << S::KonVq << E::None << "0-9,12,13"
                              << "0-9,12,13";
    row("kon-vq clearing its buffer", kTypeKonVq, EraseBuffer::On) << L::HlsPages << S::KonVq << E::None << "0-9,13"
                                                                   << "0-9,13";
    // A setting the program never writes: neither way of logging.
    row("kon-vq, other setting", kTypeKonVq, EraseBuffer::Other)
        << L::HlsPages << S::KonVq << E::None << other << other;
    row("licz--", kTypeLicz) << L::Generic << S::None << E::None << other << other;
    row("qvx1000", kTypeQvx1000) << L::HlsPages << S::Hls << E::Qvex1000 << hls << hls;
    row("qvex700", kTypeQvex700) << L::Qvex700 << S::Hls << E::Qvex700 << "0-9,12-24,29" << hls;
    row("kon-vq-q500", kTypeKonVqQ500) << L::HlsPages << S::Hls << E::Hls500 << "0-9,12,13"
                                       << "0-9,12,13";
    row("vq-026", kTypeVq026) << L::HlsPages << S::Tks026 << E::None << "0-3,5-7,9-11,13"
                              << "0-3,5-7,9-11,13";
}

void TestDeviceProfile::everyType()
{
    QFETCH(QString, code);
    QFETCH(EraseBuffer, eraseBuffer);
    QFETCH(QString, chartTable);
    const DeviceProfile& p = deviceProfile(code, eraseBuffer);
    QCOMPARE(p.code, code);
    QCOMPARE(p.eraseBuffer, eraseBuffer);
    QTEST(p.logReader, "reader");
    QTEST(p.settingsPages.group, "pages");
    QTEST(p.programEditor, "editor");
    QTEST(ranges(p.sampleColumns), "grid");
    QCOMPARE(ranges(expand(p.chartTableColumns)), chartTable);
    // The reader of HLS log pages is the one the catalogue's family names.
    QCOMPARE(p.logReader == LogReaderFamily::HlsPages, readsHlsLogPages(code));
    // Where the grid and the chart table show a logged column, they show the same ones
    // (the terminal with the universal channels alone shows its step time in the grid).
    QList<int> shared;
    for (int c : p.sampleColumns)
        if (chartTableColumn(c) >= 0 && !(code == kTypeFyn120 && c == 2))
            shared << chartTableColumn(c);
    QCOMPARE(ranges(shared), chartTable);
    // Every type has its default channel names; the Qvex 700 grid has 7 channel rows.
    QVERIFY(!p.channelNames.whenEmpty[0].isEmpty());
    QCOMPARE(p.settingsPages.channelRows, code == kTypeQvex700 ? 7 : 13);
}

// Codes compare exactly: another case or a code no row holds gets the profile of no type.
void TestDeviceProfile::unknownCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << QString();
    QTest::newRow("upper case") << "KON-VQ";
    QTest::newRow("unknown") << "xyz";
}

void TestDeviceProfile::unknownCodes()
{
    QFETCH(QString, code);
    const DeviceProfile& p = deviceProfile(code);
    QVERIFY(p.code.isEmpty());
    QCOMPARE(p.logReader, LogReaderFamily::Generic);
    QCOMPARE(p.settingsPages.group, SettingsPagesGroup::None);
    QCOMPARE(ranges(p.sampleColumns), QStringLiteral("0,3,5,13"));
    QVERIFY(!p.channelNames.afterTest);
    QCOMPARE(p.channelNames.whenEmpty[3], QStringLiteral("T. дыма"));
}

// A controller's ERASEBUFFER picks the profile.
void TestDeviceProfile::eraseBufferOfTheController_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<EraseBuffer>("setting");
    QTest::newRow("0") << 0 << EraseBuffer::Off;
    QTest::newRow("1") << 1 << EraseBuffer::On;
    QTest::newRow("2") << 2 << EraseBuffer::Other;
    QTest::newRow("-1") << -1 << EraseBuffer::Other;
}

void TestDeviceProfile::eraseBufferOfTheController()
{
    QFETCH(int, column);
    QFETCH(EraseBuffer, setting);
    TSterownikUstawienia s;
    s.DEVICETYPE = QString(kTypeKonVq);
    s.ERASEBUFFER = column;
    const DeviceProfile& p = deviceProfile(s);
    QCOMPARE(p.eraseBuffer, setting);
    QCOMPARE(&p, &deviceProfile(QString(kTypeKonVq), setting));
}

QTEST_GUILESS_MAIN(TestDeviceProfile)
#include "tst_deviceprofile.moc"
