#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QList>
#include <QString>
#include <QStringView>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

// What a device type is, answered in one place: the columns its samples are logged in,
// its default channel names, its settings pages, its log reader and its program editor.
// One profile per catalogue code and ERASEBUFFER setting (the VQ-02 logs the TKS 100 way
// when its controller clears the buffer). Built once; the windows, charts and printouts read it
// instead of testing the type themselves.

// The reader that takes in a type's process log (the reader objects are the bus side's).
enum class LogReaderFamily {
    Generic,   // the TKS register image and any code no family claims
    HlsPages,  // HLS log pages
    Qvex700,
    Kev120,
    Rav120,
    Fyn120,
    Prek50,
    Tkr023,
};

// The program editor the settings window opens for a type's programs.
enum class ProgramEditorFamily {
    None,
    Hls,       // the HLS group's programs and technology file
    Hls500,    // the same in the HLS 500 layout (HLS 500, HLS 500 VOD, VQ-02/qVex500)
    Qvex1000,  // the same in the Qvex 1000 layout
    Qvex700,   // the Qvex 700 program window
    Tks2100,   // the TKS 2100 program file
};

// The group of settings pages a type shows.
enum class SettingsPagesGroup {
    None,
    Terminal,
    Tks026,
    Tks2100,
    Tks050,  // TKS 500 and 051
    Tks100,  // TKS 100 and 106
    Hls,     // the HLS group
    Belora,
    KonVq,
    Tkr023,
};

// The rows and axes of the process chart.
enum class ChartRows {
    AllChannels,   // every channel row
    Vorl,          // chamber, density, K6
    Rav120,        // chamber, core, plate, wet bulb; F0 on the right
    Fyn120,        // chamber, core, humidity; the second and third channel on the right
    CoreHumidity,  // chamber, core, humidity
    Prek50,        // chamber, core, plate
    Tks050,        // chamber and core
    Tks051,        // chamber ("Температура") and core
    Tkr023,        // chamber and core; vacuum on the right
    Other,         // chamber and humidity, chamber in red
};

// The columns of the table printout.
enum class PrintoutColumns {
    Standard,
    Tks026,  // the core never replaces the humidity
    Hlsmas,  // the humidity without unit
    Tkr023,  // the phase in place of the step time
    Tks050,
    Tks051,  // without the step
    Kev120,
    Rav120,
    Fyn120,
    Prek50,
};

// The legend of the chart printout.
enum class ChartLegend {
    Standard,
    Tks050,  // no humidity, the chamber as "Температура"
    Tks026,  // no chamber, the core under the first channel's name
    Rav120,  // the plate under the third channel's name, the humidity under the fourth
    Tkr023,  // no humidity
};

// A controller's ERASEBUFFER: 0, 1, or a value the program does not write itself (the
// windows that tell the two ways of logging apart treat it as neither).
enum class EraseBuffer { Off, On, Other };

// How the main window's tile draws a type's current values.
enum class TileValues {
    Other,     // nothing drawn
    Common,    // the HLS group, the TKR and the TKS types
    Terminal,  // the identification terminals
    Tks026,
    Prek50,
};
// The common drawing's differences.
enum class TileVariant {
    Standard,
    Rpm,          // HLS 200 VOD and HLS 500 VOD: core as a number, no core trend, step number when idle
    Tkr023,       // the phase in place of the step name, time to go
    Vorl,         // step time with seconds, no step name
    Tks100,       // TKS 100: no step name
    KonVqTks100,  // a VQ-02 clearing its buffer: the step one lower, no step name
};

// Column numbers as closed ranges: "0-9, 12-24" is {{0, 9}, {12, 24}}.
using ColumnRanges = std::vector<std::pair<int, int>>;

// The names the channels get by default.
struct DefaultChannelNames {
    // What the full reader gives channels 1..13 when the first channel name is empty.
    std::array<QString, TSterownikUstawienia::kLiczbaKanalow> whenEmpty;
    // What a successful device test writes on finding a new device type; none: the names stay.
    std::optional<std::array<QString, TSterownikUstawienia::kLiczbaKanalow>> afterTest;
    bool qvex700Column = false;     // after the test: column 0 with "  AI1.n" and 7 channels
    bool resetsAlarmNames = false;  // after the test: the 21 alarm names go back too
};

// The settings pages a type shows and the page details that follow the type.
struct SettingsPagesProfile {
    SettingsPagesGroup group = SettingsPagesGroup::None;
    int channelRows = 13;              // rows of the channel names grid
    bool channelUnits = false;         // the channel names grid has the unit column
    bool verification = false;         // the Qvex 700 verification page and program file data
    bool registrationPage = true;      // the TKS 026 group: the registration page
    bool hlsRegistrationPages = true;  // the HLS group: registration, SETUP and alarm names
    bool sendsOperators = false;       // the HLS group: the send-operators button
    bool hlsNamesGrids = true;         // the HLS group: steps, washing and names reading (not VORL)
    int stepRows = 16;                 // the HLS group: data rows of the steps grid
    int washingRows = 0;               // the HLS group: data rows of the washing grid; 0 as it is
    bool washingGrid = true;           // the HLS group: the washing-steps grid shows
    bool counterButton = false;        // the counter button of the settings window
    bool olderControllersBox = false;  // the older-controllers box
};

struct DeviceProfile {
    QString code;  // LOGGERS.DEVICETYPE; empty for a code the catalogue does not hold
    EraseBuffer eraseBuffer = EraseBuffer::Off;
    LogReaderFamily logReader = LogReaderFamily::Generic;
    // The log reader keeps the controller's read position in LOGGERS.READ_ADDRESSPREVREG
    // (committed with the rows it read): nothing else writes that column for the type.
    bool readPositionInLoggers() const
    {
        return logReader == LogReaderFamily::Qvex700 || logReader == LogReaderFamily::Tkr023;
    }
    ProgramEditorFamily programEditor = ProgramEditorFamily::None;
    SettingsPagesProfile settingsPages;
    DefaultChannelNames channelNames;
    int processIdentifiers = 0;         // the identifiers a process's identifier editor shows
    bool zeroIdentifierIsNone = false;  // an identifier logged as "0" names nothing
    // Step names: kept in the names dictionary; the built-in TKS 2100 names where none is
    // kept; kept per process (with the step's additions, the washing steps named too).
    bool stepNamesInDictionary = false;
    bool defaultStepNames = false;
    bool stepNamesPerProcess = false;
    bool controllerAlarmCodes = false;  // a logged HLS alarm is the controller's own alarm code
    bool wholeUnitChannels = false;     // plate, smoke, wet bulb and K7 logged in whole units

    // The samples grid (30 columns): the columns that show, F0/P0 (28) aside.
    QList<int> sampleColumns;
    bool pasteurisationColumn = true;  // F0/P0 shows when the option is on
    // The channel (0-based) whose name heads the plate and the wet-bulb columns.
    int plateChannel = 4;
    int wetBulbChannel = 5;
    bool phaseColumns = false;   // the phase columns show the set phases and the phase number
    bool swapsChannels = false;  // channels 4 and 6 may be swapped (QVEX700_K2K5_NOTSWAP)
    // The chart's sample table (28 columns): the columns that show, F0/P0 (27) aside.
    ColumnRanges chartTableColumns;

    // The main window's tile.
    TileValues tileValues = TileValues::Other;
    TileVariant tileVariant = TileVariant::Standard;
    bool hlsStates = false;  // states and alarms shown the HLS way (the HLS family and the Qvex 700)

    // The process chart and the printouts.
    ChartRows chartRows = ChartRows::Other;
    int chartPlateChannel = 4;    // the plate row's caption
    int chartWetBulbChannel = 5;  // the wet-bulb row's caption
    bool chartOperator = false;   // the chart shows the operator
    PrintoutColumns printoutColumns = PrintoutColumns::Standard;
    ChartLegend chartLegend = ChartLegend::Standard;
    bool legendAllChannels = false;      // wet bulb and K6..K12 in the legend
    bool legendPlateSmoke = false;       // plate and smoke in the legend
    bool chartPrintoutOperator = false;  // the chart printout's process block names the operator
};

// The profile of a device type as stored (exact code) with an ERASEBUFFER setting; a
// profile with an empty code for a code the catalogue does not hold.
const DeviceProfile& deviceProfile(QStringView code, EraseBuffer eraseBuffer = EraseBuffer::Off);
// A controller's ERASEBUFFER setting: the one place the column is read.
EraseBuffer eraseBufferOf(const TSterownikUstawienia& controller);
// The profile of a controller: its type and its ERASEBUFFER.
const DeviceProfile& deviceProfile(const TSterownikUstawienia& controller);

}  // namespace vyx
