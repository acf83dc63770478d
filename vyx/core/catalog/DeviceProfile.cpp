/*
 * Works out, per device code and erase-buffer setting, which log reader, program editor, settings
 * pages, channel names, columns, tile and chart options apply. build() starts from general values,
 * sets the flags that cut across types, then lets at most one branch of a long chain override
 * them, often through a group helper that must run first in its branch. profiles() builds every
 * combination on first use, and deviceProfile() only looks up the finished result, so a profile
 * does not follow a later change of language.
 */
#include "vyx/core/catalog/DeviceProfile.h"

#include <initializer_list>

#include <QCoreApplication>
#include <QHash>

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

using Names = std::array<QString, TSterownikUstawienia::kLiczbaKanalow>;

// The columns from..to.
QList<int> columns(std::initializer_list<std::pair<int, int>> ranges)
{
    // Both ends count: {{0, 9}, {12, 13}} gives 0 to 9, 12 and 13, twelve columns in that order.
    // Overlapping ranges would list a column twice.
    QList<int> c;
    for (const auto& [from, to] : ranges)
        for (int i = from; i <= to; ++i)
            c << i;
    return c;
}

// "Channel n" in the program's language: the default names land in LOGGERS and in the chart
// legends, where an English word would stand among the Russian names.
QString channelLabel(int number)
{
    return QCoreApplication::translate("vyx::DeviceProfile", "Channel %1").arg(number);
}

// Rows 4 to 13 named 3 .. 12 ("Channel 3" or "K 3", ...). The names are data (stored in
// LOGGERS as typed), given in the program's language.
void numberedFromRow4(Names& n, bool channelWord)
{
    // The label is the zero-based index: n[3], the fourth row, becomes "Channel 3" or "K 3". Rows
    // 1 to 3 are left for the caller to fill.
    for (int i = 3; i < TSterownikUstawienia::kLiczbaKanalow; ++i)
        n[size_t(i)] = channelWord ? channelLabel(i) : QStringLiteral("K ") + QString::number(i);
}

// What the full reader gives a type whose first channel name is empty.
Names namesWhenEmpty(QStringView code)
{
    Names n;
    if (code == kTypeHlsmas) {
        n[0] = QStringLiteral("Температура");
        n[1] = QStringLiteral("ОБОРОТЫ");
        // channel 3 stays empty
        for (int k = 4; k <= 13; ++k)
            n[size_t(k - 1)] = channelLabel(k - 1);
        return n;
    }
    // The chamber, the core and the humidity first, on the Belora as on the others.
    n[0] = QStringLiteral("Температура в камере");
    n[1] = QStringLiteral("Температура батона");
    n[2] = QStringLiteral("Влажность");
    if (code == kTypeBelora) {
        numberedFromRow4(n, false);
    } else {
        // Latin "T" in the three smoke, plate and wet-bulb labels.
        n[3] = QStringLiteral("T. дыма");
        n[4] = QStringLiteral("T. плиты");
        n[5] = QStringLiteral("T. мокрый");
        for (int k = 7; k <= 13; ++k)
            n[size_t(k - 1)] = channelLabel(k - 1);
    }
    return n;
}

// Names the first seven channels, n[0] to n[6], in line with the 7 channel rows build() sets for
// this type; w = 4 gives "  AI1.4" in n[3]. The other entries stay empty.
Names namesAfterTestQvex700()
{
    Names n;
    n[0] = QStringLiteral("Температура в камере");
    n[1] = QStringLiteral("  AI1.%1").arg(2);
    n[2] = QStringLiteral("Температура батона");
    for (int w = 4; w <= 6; ++w)
        n[size_t(w - 1)] = QStringLiteral("  AI1.%1").arg(w);
    n[6] = QStringLiteral("Влажность");
    return n;
}

// Puts the revolutions label in n[1] when rpmSecond is true, otherwise in n[2]; the one of the two
// not chosen stays empty.
Names namesAfterTestRpm(bool rpmSecond)
{
    Names n;
    n[0] = QStringLiteral("Температура");
    n[rpmSecond ? 1 : 2] = QStringLiteral("ОБОРОТЫ");
    numberedFromRow4(n, true);
    return n;
}

Names namesAfterTestVorl()
{
    return {QStringLiteral("Температура"),
            QStringLiteral("ОБОРОТЫ"),
            QStringLiteral("Gęstość"),
            QStringLiteral("Stan wodomierza"),
            QStringLiteral("Stan dzieży"),
            QStringLiteral("Stan mieszadła"),
            QStringLiteral("Temperatura wody"),
            QStringLiteral("Zadany licznik wody"),
            QStringLiteral(" "),
            QStringLiteral(" "),
            QStringLiteral(" "),
            QStringLiteral(" "),
            QStringLiteral(" ")};
}

Names namesAfterTestChamberCoreHumidity()
{
    Names n;
    n[0] = QStringLiteral("Температура в камере");
    n[1] = QStringLiteral("Температура батона");
    n[2] = QStringLiteral("Влажность");
    numberedFromRow4(n, false);
    return n;
}

Names namesOf(std::initializer_list<const char*> first)
{
    Names n;
    size_t i = 0;
    for (const char* t : first)
        n[i++] = QString::fromUtf8(t);
    return n;
}

// The columns of the HLS group: samples, step name, the channels and the HLS alarm.
const QList<int> kHlsSamples = columns({{0, 9}, {12, 24}});
const ColumnRanges kHlsChartTable = {{0, 9}, {12, 24}};

// Overwrites whole fields, so it has to be the first call in a branch: run later, it would undo
// that branch's own reader, editor or columns. It sets no afterTest names and no step or washing
// rows; those are up to the branch.
void hlsGroup(DeviceProfile& p)
{
    p.logReader = LogReaderFamily::HlsPages;
    p.programEditor = ProgramEditorFamily::Hls;
    p.settingsPages.group = SettingsPagesGroup::Hls;
    p.settingsPages.olderControllersBox = true;
    p.sampleColumns = kHlsSamples;
    p.chartTableColumns = kHlsChartTable;
    p.chartRows = ChartRows::AllChannels;
    p.chartOperator = true;
    p.legendPlateSmoke = true;
    p.chartPrintoutOperator = true;
}

// The TKS 2100 way of logging: samples and step name.
void tks2100Samples(DeviceProfile& p)
{
    p.sampleColumns = columns({{0, 9}, {12, 13}});
    p.chartTableColumns = {{0, 9}, {12, 13}};
}

// The TKS 100 way of logging: samples without the step name.
void tks100Samples(DeviceProfile& p)
{
    p.sampleColumns = columns({{0, 9}, {13, 13}});
    p.chartTableColumns = {{0, 9}, {13, 13}};
}

void terminal(DeviceProfile& p, LogReaderFamily reader)
{
    p.logReader = reader;
    p.settingsPages.group = SettingsPagesGroup::Terminal;
    p.chartOperator = true;
    p.chartPrintoutOperator = true;
}

// Applies the rules by exact code, in order: fallback, cross-type flags, tile, identifiers, then
// the type's own branch. An empty code matches no rule and so yields the fallback profile. Apart
// from being stored, the erase-buffer setting changes the outcome only for kon-vq.
DeviceProfile build(QStringView code, EraseBuffer eraseBuffer)
{
    DeviceProfile p;
    p.eraseBuffer = eraseBuffer;
    p.channelNames.whenEmpty = namesWhenEmpty(code);
    // A type that no rule below names: chamber, humidity and the alarm text.
    p.sampleColumns = {0, 3, 5, 13};
    // tks3021, zel401, vuv2348, tk700sab and licz-- have no branch below and keep these columns,
    // as does kon-vq when its setting is Other.
    p.chartTableColumns = {{0, 0}, {3, 3}, {5, 5}, {13, 13}};
    p.code = code.toString();

    p.stepNamesInDictionary = isHlsFamily(code) || isOneOf(code, {kTypeQvex700, kTypeTks2100});
    p.defaultStepNames = isOneOf(code, {kTypeTks2100, kTypeKonVq});
    p.stepNamesPerProcess = code == kTypeQvex700;
    p.controllerAlarmCodes = code == kTypeQvex700;
    // Has to be set before the tile choice, whose last condition reads it. The five types without
    // a branch of their own match none of the tile tests either and keep the default tile.
    p.hlsStates = isHlsFamily(code) || code == kTypeQvex700;
    if (isTerminal(code))
        p.tileValues = TileValues::Terminal;
    else if (isTks026(code))
        p.tileValues = TileValues::Tks026;
    else if (code == kTypePrek50)
        p.tileValues = TileValues::Prek50;
    else if (p.hlsStates || code == kTypeTkr023 || isTks2100Family(code) || isTks050Family(code))
        p.tileValues = TileValues::Common;
    // At most one variant applies. kon-vq takes the TKS 100 variant only with the setting On, the
    // same test that picks the TKS 100 columns near the end; the two must agree.
    if (isOneOf(code, {kTypeHlsmas, kTypeZiz500}))
        p.tileVariant = TileVariant::Rpm;
    else if (code == kTypeTkr023)
        p.tileVariant = TileVariant::Tkr023;
    else if (code == kTypeVrl500)
        p.tileVariant = TileVariant::Vorl;
    else if (code == kTypeTks150)
        p.tileVariant = TileVariant::Tks100;
    else if (code == kTypeKonVq && eraseBuffer == EraseBuffer::On)
        p.tileVariant = TileVariant::KonVqTks100;

    // Not a family rule: hlsmas, ziz-500, vrl-500, belora and kon-vq-q500 belong to the HLS family
    // but keep the default, while qvex700 stands outside it and gets 12.
    if (isOneOf(code, {kTypeQvex700, kTypeHls500, kTypeQvx1000, kTypeHls2000, kTypeKonVq}))
        p.processIdentifiers = 12;
    else if (isOneOf(code, {kTypeTks150, kTypeTks2100}))
        p.processIdentifiers = 1;

    if (code == kTypeTks150) {
        p.settingsPages.group = SettingsPagesGroup::Tks100;
        tks100Samples(p);
        p.chartRows = ChartRows::CoreHumidity;
    } else if (code == kTypeTks2100) {
        p.programEditor = ProgramEditorFamily::Tks2100;
        p.settingsPages.group = SettingsPagesGroup::Tks2100;
        tks2100Samples(p);
        p.chartRows = ChartRows::CoreHumidity;
    } else if (code == kTypeTks051n) {
        p.settingsPages.group = SettingsPagesGroup::Tks050;
        // Differs from the TKS 500 below by leaving out column 1, with its own chart rows and
        // printout; the legend and the settings group are shared.
        p.sampleColumns = {0, 2, 3, 4, 6, 7, 8, 13};
        p.chartTableColumns = {{0, 0}, {2, 4}, {6, 8}, {13, 13}};
        p.chartRows = ChartRows::Tks051;
        p.printoutColumns = PrintoutColumns::Tks051;
        p.chartLegend = ChartLegend::Tks050;
    } else if (code == kTypeTks050n) {
        p.settingsPages.group = SettingsPagesGroup::Tks050;
        p.sampleColumns = {0, 1, 2, 3, 4, 6, 7, 8, 13};
        p.chartTableColumns = {{0, 4}, {6, 8}, {13, 13}};
        p.chartRows = ChartRows::Tks050;
        p.printoutColumns = PrintoutColumns::Tks050;
        p.chartLegend = ChartLegend::Tks050;
    } else if (code == kTypeTks106n) {
        p.settingsPages.group = SettingsPagesGroup::Tks100;
        p.sampleColumns = {0, 1, 2, 3, 4, 6, 7, 8, 9, 13};
        p.chartTableColumns = {{0, 4}, {6, 9}, {13, 13}};
        p.chartRows = ChartRows::Tks050;
        p.printoutColumns = PrintoutColumns::Tks050;
        p.chartLegend = ChartLegend::Tks050;
    } else if (code == kTypeTkr023) {
        p.logReader = LogReaderFamily::Tkr023;
        p.settingsPages.group = SettingsPagesGroup::Tkr023;
        p.settingsPages.counterButton = true;
        p.channelNames.afterTest = namesAfterTestRpm(false);
        p.sampleColumns = columns({{0, 1}, {3, 4}, {6, 13}});
        p.pasteurisationColumn = false;
        p.phaseColumns = true;
        p.chartTableColumns = {{0, 1}, {3, 4}, {6, 13}};
        p.chartRows = ChartRows::Tkr023;
        p.printoutColumns = PrintoutColumns::Tkr023;
        p.chartLegend = ChartLegend::Tkr023;
    } else if (code == kTypeTks026 || code == kTypeVq026) {
        // One branch serves both ways of connecting the TKS 026: the columns are the same, but
        // behind the converter the log comes in HLS pages, the registration page is off, and
        // printout and legend keep their defaults.
        const bool direct = code == kTypeTks026;
        p.logReader = direct ? LogReaderFamily::Generic : LogReaderFamily::HlsPages;
        p.settingsPages.group = SettingsPagesGroup::Tks026;
        p.settingsPages.registrationPage = direct;
        p.sampleColumns = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 13};
        p.chartTableColumns = {{0, 3}, {5, 7}, {9, 11}, {13, 13}};
        if (direct) {
            p.printoutColumns = PrintoutColumns::Tks026;
            p.chartLegend = ChartLegend::Tks026;
        }
    } else if (code == kTypeKev120) {
        terminal(p, LogReaderFamily::Kev120);
        p.sampleColumns = {0, 3, 4, 5, 13};
        p.chartTableColumns = {{0, 0}, {3, 5}, {13, 13}};
        p.chartRows = ChartRows::CoreHumidity;
        p.printoutColumns = PrintoutColumns::Kev120;
    } else if (code == kTypeRav120) {
        terminal(p, LogReaderFamily::Rav120);
        p.channelNames.afterTest = namesOf({"T1", "T2", "F0", "Давление"});
        p.sampleColumns = {0, 3, 4, 13, 15, 16, 25};
        p.plateChannel = 2;
        p.wetBulbChannel = 3;
        p.chartTableColumns = {{0, 0}, {3, 4}, {13, 13}, {15, 16}};
        p.chartRows = ChartRows::Rav120;
        p.chartPlateChannel = 2;
        p.chartWetBulbChannel = 3;
        p.printoutColumns = PrintoutColumns::Rav120;
        p.chartLegend = ChartLegend::Rav120;
    } else if (code == kTypeFyn120) {
        terminal(p, LogReaderFamily::Fyn120);
        p.settingsPages.channelUnits = true;
        p.channelNames.afterTest = namesOf({"K1", "K2", "K3"});
        p.sampleColumns = {0, 2, 3, 4, 15};
        p.plateChannel = 2;
        p.chartTableColumns = {{0, 0}, {3, 4}, {15, 15}};
        p.chartRows = ChartRows::Fyn120;
        p.printoutColumns = PrintoutColumns::Fyn120;
    } else if (code == kTypePrek50) {
        p.logReader = LogReaderFamily::Prek50;
        p.sampleColumns = {0, 2, 3, 4, 15};
        p.plateChannel = 2;
        p.chartTableColumns = {{0, 0}, {2, 4}, {15, 15}};
        p.chartRows = ChartRows::Prek50;
        p.chartPlateChannel = 2;
        p.printoutColumns = PrintoutColumns::Prek50;
    } else if (code == kTypeHls2000) {
        hlsGroup(p);
        p.settingsPages.sendsOperators = true;
        p.legendAllChannels = true;
    } else if (code == kTypeQvx1000) {
        hlsGroup(p);
        p.programEditor = ProgramEditorFamily::Qvex1000;
        p.settingsPages.stepRows = 32;
        p.settingsPages.washingRows = 16;
        p.legendAllChannels = true;
    } else if (code == kTypeHlsmas) {
        hlsGroup(p);
        p.channelNames.afterTest = namesAfterTestRpm(true);
        p.channelNames.resetsAlarmNames = true;
        p.printoutColumns = PrintoutColumns::Hlsmas;
    } else if (code == kTypeZiz500 || code == kTypeHls500) {
        hlsGroup(p);
        p.programEditor = ProgramEditorFamily::Hls500;
        p.settingsPages.stepRows = 20;
        p.settingsPages.washingGrid = false;
        if (code == kTypeZiz500) {
            p.channelNames.afterTest = namesAfterTestRpm(true);
            p.channelNames.resetsAlarmNames = true;
        } else {
            p.zeroIdentifierIsNone = true;
            // Appends to the 23 columns from hlsGroup(), giving 25 for hls-500; ziz-500 keeps the
            // 23.
            p.sampleColumns << 26 << 27;
            p.chartTableColumns = {{0, 9}, {12, 26}};
        }
    } else if (code == kTypeVrl500) {
        hlsGroup(p);
        p.settingsPages.hlsNamesGrids = false;
        p.wholeUnitChannels = true;
        p.channelNames.afterTest = namesAfterTestVorl();
        // Drops the step name, column 12, and stops at 18: 16 columns instead of the group's 23.
        p.sampleColumns = columns({{0, 9}, {13, 18}});
        p.chartTableColumns = {{0, 9}, {13, 18}};
        p.chartRows = ChartRows::Vorl;
    } else if (code == kTypeQvex700) {
        // isHlsFamily() is false for qvex700, yet it starts from the same group values and then
        // replaces what differs, such as the reader and the editor. What is not touched below, for
        // example the chart rows, comes from the group.
        hlsGroup(p);
        p.logReader = LogReaderFamily::Qvex700;
        p.programEditor = ProgramEditorFamily::Qvex700;
        p.settingsPages.channelRows = 7;
        p.settingsPages.verification = true;
        p.settingsPages.hlsRegistrationPages = false;
        p.settingsPages.stepRows = 32;
        p.settingsPages.washingRows = 16;
        p.settingsPages.counterButton = true;
        p.channelNames.afterTest = namesAfterTestQvex700();
        p.channelNames.qvex700Column = true;
        p.sampleColumns << 29;
        p.swapsChannels = true;
        p.legendPlateSmoke = false;
        p.chartPrintoutOperator = false;
    } else if (code == kTypeBelora) {
        // belora is in the HLS family but does not call hlsGroup(), so what it needs from there is
        // set by hand and a change to the group does not reach it. Its columns are the group's
        // without 24.
        p.logReader = LogReaderFamily::HlsPages;
        p.settingsPages.group = SettingsPagesGroup::Belora;
        p.channelNames.afterTest = namesAfterTestChamberCoreHumidity();
        p.sampleColumns = columns({{0, 9}, {12, 23}});
        p.chartTableColumns = {{0, 9}, {12, 23}};
        p.chartRows = ChartRows::AllChannels;
        p.chartPrintoutOperator = true;
    } else if (code == kTypeKonVqQ500) {
        hlsGroup(p);
        p.programEditor = ProgramEditorFamily::Hls500;
        p.settingsPages.stepRows = 20;
        p.settingsPages.washingGrid = false;
        p.channelNames.afterTest = namesAfterTestChamberCoreHumidity();
        // Must follow hlsGroup(), whose column lists it replaces: the log is read in HLS pages,
        // but only columns 0 to 9, 12 and 13 are listed. The three options below also turn off
        // what the group switched on.
        tks2100Samples(p);
        p.chartOperator = false;
        p.legendPlateSmoke = false;
        p.chartPrintoutOperator = false;
    } else if (code == kTypeKonVq) {
        p.logReader = LogReaderFamily::HlsPages;
        p.settingsPages.group = SettingsPagesGroup::KonVq;
        p.channelNames.afterTest = namesAfterTestChamberCoreHumidity();
        // ERASEBUFFER 1 gives columns 0 to 9 and 13, 0 adds the step name in column 12, and any
        // other value leaves the fallback 0, 3, 5 and 13.
        if (eraseBuffer == EraseBuffer::On)
            tks100Samples(p);
        else if (eraseBuffer == EraseBuffer::Off)
            tks2100Samples(p);
        p.chartRows = ChartRows::AllChannels;
    }
    return p;
}

// The number of EraseBuffer settings. Their values serve as array indexes, so they must run from 0
// to 2, and this number must grow with them.
constexpr int kSettings = 3;

struct Profiles {
    std::array<QHash<QString, DeviceProfile>, kSettings> known;
    std::array<DeviceProfile, kSettings> unknown;

    Profiles()
    {
        for (int e = 0; e < kSettings; ++e) {
            const auto setting = static_cast<EraseBuffer>(e);
            unknown[size_t(e)] = build(QStringView(), setting);
            for (int r = 0; r < kLiczbaUrzadzen; ++r) {
                // Reading the row builds the device catalogue too, so its SETUP names are fixed in
                // the current language by this step at the latest.
                const QString& code = WierszUrzadzenia(r).kod;
                known[size_t(e)].insert(code, build(code, setting));
            }
        }
    }
};

// Built once, at the first use: the default names take the language installed then (the program
// installs its translations before anything asks for a profile).
const Profiles& profiles()
{
    static const Profiles p;
    return p;
}

}  // namespace

// The code must match in case as well: "KEV120" gets the fallback, though IndeksUrzadzenia() would
// find it. The fallback's own code field is empty, so it does not tell which code was asked for.
const DeviceProfile& deviceProfile(QStringView code, EraseBuffer eraseBuffer)
{
    const Profiles& p = profiles();
    const auto e = size_t(eraseBuffer);
    const auto it = p.known[e].constFind(code.toString());
    return it == p.known[e].constEnd() ? p.unknown[e] : *it;
}

EraseBuffer eraseBufferOf(const TSterownikUstawienia& controller)
{
    const qint32 e = controller.ERASEBUFFER;
    return e == 0 ? EraseBuffer::Off : (e == 1 ? EraseBuffer::On : EraseBuffer::Other);
}

const DeviceProfile& deviceProfile(const TSterownikUstawienia& controller)
{
    return deviceProfile(controller.DEVICETYPE, eraseBufferOf(controller));
}

}  // namespace vyx
