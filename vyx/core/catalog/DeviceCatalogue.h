#pragma once

#include <QString>
#include <QStringList>

namespace vyx {

// The controller, terminal and converter models the program supports: one fixed
// table compiled into the program. The row number is what IndeksUrzadzenia()
// returns and what LOGGERS.DEVICETYPEINT stores.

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
