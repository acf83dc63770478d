#pragma once

#include <initializer_list>

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace vyx {

// The controller, terminal and converter models the program supports: one fixed
// table compiled into the program. The row number is what IndeksUrzadzenia()
// returns and what LOGGERS.DEVICETYPEINT stores.

// The LOGGERS.DEVICETYPE codes, stored in lower case. The program compares a stored
// code with them exactly (case counts) unless a routine says otherwise.
inline constexpr QLatin1StringView kTypeTks150{"tks150"};
inline constexpr QLatin1StringView kTypeTks2100{"tks2100"};
inline constexpr QLatin1StringView kTypeTks3021{"tks3021"};
inline constexpr QLatin1StringView kTypeZel401{"zel401"};
inline constexpr QLatin1StringView kTypeVuv2348{"vuv2348"};
inline constexpr QLatin1StringView kTypeTks051n{"tks051n"};
inline constexpr QLatin1StringView kTypeTks106n{"tks106n"};
inline constexpr QLatin1StringView kTypeTk700sab{"tk700sab"};
inline constexpr QLatin1StringView kTypeTks050n{"tks050n"};
inline constexpr QLatin1StringView kTypeTkr023{"tkr023"};
inline constexpr QLatin1StringView kTypeTks026{"tks026"};
inline constexpr QLatin1StringView kTypeKev120{"kev120"};
inline constexpr QLatin1StringView kTypeHls2000{"hls2000"};
inline constexpr QLatin1StringView kTypeHlsmas{"hlsmas"};
inline constexpr QLatin1StringView kTypeBelora{"belora"};
inline constexpr QLatin1StringView kTypeRav120{"rav120"};
inline constexpr QLatin1StringView kTypeFyn120{"fyn120"};
inline constexpr QLatin1StringView kTypeHls500{"hls-500"};
inline constexpr QLatin1StringView kTypeZiz500{"ziz-500"};
inline constexpr QLatin1StringView kTypeVrl500{"vrl-500"};
inline constexpr QLatin1StringView kTypePrek50{"prek-50"};
inline constexpr QLatin1StringView kTypeKonVq{"kon-vq"};
inline constexpr QLatin1StringView kTypeLicz{"licz--"};
inline constexpr QLatin1StringView kTypeQvx1000{"qvx1000"};
inline constexpr QLatin1StringView kTypeQvex700{"qvex700"};
inline constexpr QLatin1StringView kTypeKonVqQ500{"kon-vq-q500"};
inline constexpr QLatin1StringView kTypeVq026{"vq-026"};

// True when the code equals one of the listed codes exactly.
bool isOneOf(QStringView code, std::initializer_list<QLatin1StringView> codes);

// Device families, by exact code.
// The identification terminals: "kev120", "rav120", "fyn120". A terminal keeps a process
// open until its end is logged and shows operator and state in place of program and product.
bool isTerminal(QStringView code);
// The HLS family: the controllers whose current values come in the HLS layout (the
// HLS 500 VORL with its own differences): HLS 2000, HLS 200 VOD, VQ-01, HLS 500,
// HLS 500 VOD, HLS 500 VORL, Qvex 1000, VQ-02 and VQ-02/qVex500.
bool isHlsFamily(QStringView code);
// The HLS family without the two behind a VQ-02 converter: the types that name their alarms.
bool isHlsDirect(QStringView code);
// The codes read through a VQ-02 converter: VQ-02, VQ-02/qVex500, VQ-02/TKS 026.
bool isBehindVq02(QStringView code);
// The process log is read in HLS log pages: the HLS family, plus the VQ-02/TKS 026. The
// VQ-02/qVex500 keeps its log in such pages too: the manual read-out and the service read
// read it so, and it answers no TKS register-image read.
bool readsHlsLogPages(QStringView code);
// The TKS 026, directly or behind a VQ-02 converter.
bool isTks026(QStringView code);
// The TKS 2100 and the TKS 100 and 106, which share its step names.
bool isTks2100Family(QStringView code);
// The TKS 500 and TKS 051, which show no step.
bool isTks050Family(QStringView code);
// The TKS 700S and the R 2348 under their catalogue code or under the text their
// identification answer gives ("TYP: " in front of the code), which older controller
// rows keep.
bool isTk700sab(QStringView code);
bool isVuv2348(QStringView code);
// The types whose SETUP grid numbers its rows from F01 rather than F00: Qvex 700, HLS 500
// VORL, HLS 500 VOD, HLS 500, HLS 2000, Qvex 1000, HLS 200 VOD and VQ-02/TKS 026.
bool numbersSetupFromF01(QStringView code);
// The types the setup tool also configures, whose SETUP row F(k) holds block position k,
// as the setup tool counts them: HLS 500, HLS 2000, Qvex 1000, HLS 200 VOD, HLS 500 VOD,
// HLS 500 VORL and VQ-02/qVex500 (the HLS 500 behind a converter). Position 0 carries no
// setting there: every SETUP send writes 0 in its place.
bool setupRowsFromPositionOne(QStringView code);
// The TKS-type controllers whose register block carries the clock, the log addresses and
// the firmware version, and whose clock is set with MODBUS function 'A': TKS 100, 3021,
// 2100, 051, 500, 106, 700S, 026 and P 401.
bool hasTksRegisterClock(QStringView code);

constexpr int kLiczbaUrzadzen = 27;
constexpr int kLiczbaParametrowSetup = 100;

// One row of the catalogue.
struct WierszKatalogu {
    QString nazwa;              // display name (at most 25 characters)
    QString kod;                // LOGGERS.DEVICETYPE code, lower case (at most 11 characters)
    int liczbaSetup = 0;        // SETUP parameters of the model; 0 when it has none here
    int ostatniIndeksLogu = 0;  // highest index of the circular registration log (Qvex 700 only)
    // The name shown beside SETUP parameter i (0..99); empty entries have no text.
    // Always 100 entries, also in a zeroed row.
    QStringList nazwySetup;

    bool isEmpty() const { return kod.isEmpty(); }
};

// Row 0..26 of the catalogue; a zeroed row (empty texts, counts 0) for any other number.
const WierszKatalogu& WierszUrzadzenia(int wiersz);
// The whole row of the first model whose code equals the text without regard to case;
// a zeroed row when no row holds it.
const WierszKatalogu& WierszUrzadzenia(const QString& kod);

// The first row whose code equals the text, compared without regard to case; -1 when none.
int IndeksUrzadzenia(const QString& kod);

// The display name of a device-type code: the part of the code before its first capital
// 'X' (the whole code when there is none), compared in upper case with each row's code;
// empty when no row matches. A found name behind a converter gets " (VQ-02)" appended.
QString NazwaTypuSterownika(const QString& kod, bool przezKonwerter);

// True for the controller states that mean a process is running: 3, 4, 5, 6 and 8.
bool JestStanemPracy(quint8 stan);

// The substitute code for a controller behind a VQ-02 converter: `zastepczy` when the
// code is exactly "kon-vq" or "kon-vq-q500", otherwise the code unchanged.
QString TypZastepczyVQ(const QString& kod, const QString& zastepczy);

// SETUP parameter name of catalogue row `wiersz`, index 0..99; empty outside the table.
QString NazwaParametruSetup(int wiersz, int indeks);
// Number of SETUP parameter names (non-empty entries) of a catalogue row.
int LiczbaNazwSetup(int wiersz);

// Rows of the SETUP grid of the controller settings window for a device-type code: the
// code goes through TypZastepczyVQ() with "hls-500"; a found row gives its SETUP count,
// a code no row holds gives one row.
int LiczbaWierszySiatkiSetup(const QString& kod);

}  // namespace vyx
