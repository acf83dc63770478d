#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

// The SETUP page's grid without the widget: one header row, then one row per SETUP
// function of the device type. Data row i (grid row i + 1) shows table function i with the
// value at block position i + PierwszaPozycjaSetup(): the setup tool's numbering for the
// types it also configures, where row F(k) is position k; position k - 1 for the others.

using WartosciSetup = std::array<qint32, TSterownikUstawienia::kLiczbaSetup>;

// The block position of the first data row: 1 for the types whose rows start at position
// 1 (setupRowsFromPositionOne), else 0.
int PierwszaPozycjaSetup(const QString& typ);
// The position data row `wiersz` (1..n) shows.
int PozycjaWiersza(const QString& typ, int wiersz);
// The function count n of the type from the catalogue ("kon-vq" and "kon-vq-q500" taken
// as "hls-500"), as far as the 100 positions reach from the first one; 1 for a type the
// catalogue does not hold.
int LiczbaFunkcjiSetup(const QString& typ);
// The number the grid shows in row r (1..n): r for the types numbered from F01 and those
// whose rows start at position 1 (the position then), else r - 1.
int NumerFunkcjiWiersza(const QString& typ, int wiersz);
// Column 0 of row r: " F%2.2d" of that number.
QString EtykietaFunkcjiSetup(const QString& typ, int wiersz);
// Column 2: "%7.1d " (right-aligned in 7 places, then a blank).
QString TekstWartosciSetup(qint32 wartosc);

struct WierszSiatkiSetup {
    QString etykieta;  // column 0
    QString nazwa;     // column 1: the function's name, empty for a type not in the catalogue
    QString wartosc;   // column 2
};
// The n data rows of the type with the values.
QList<WierszSiatkiSetup> WierszeSiatkiSetup(const QString& typ, const WartosciSetup& w);

// The grid's column 2 into the values: data row i (grid row i + 1) gives the value at its
// position; empty cells are skipped. A cell that is not an integer changes nothing and
// gives its data row index (the first such one); nullopt when all was taken.
std::optional<int> WezWartosciZSiatki(const QString& typ, const QStringList& komorki, WartosciSetup& w);

// One row of the difference list.
struct RoznicaSetup {
    QString nazwa;
    int numer = 0;  // the grid's function number
    qint32 sterownik = 0;
    qint32 pc = 0;
};
// The data rows whose PC value differs from the controller's value at the row's position.
QList<RoznicaSetup> RozniceSetup(const QString& typ, const QStringList& nazwy, const WartosciSetup& pc,
                                 const WartosciSetup& sterownik);

// The substituted type of every SETUP read and send.
QString TypSetup(const QString& typ);

// A value of the grid outside the limits its function's table row gives.
struct WartoscSetupPozaZakresem {
    int indeks = 0;    // block position (value index)
    QString etykieta;  // " F01"
    qint32 wartosc = 0;
    int minimum = 0;
    int maksimum = 0;
};
// The grid's values outside their limits, checked before a send as the edit dialog checks
// one value: a range row gives minimum..maximum, option rows 0..their count - 1; a function
// without a row is not checked. Not checked either: position 99, the firmware version the
// controller holds (a send gives it back as read); the positions a read of the type does
// not bring, which the send reads back first; position 0 of the HLS family, which every
// send writes as 0; and, given the values as last read from the controller, every
// value that still is as read: what the controller holds goes back as it came.
QList<WartoscSetupPozaZakresem> WartosciSetupPozaZakresem(const QString& typ, const WartosciSetup& w,
                                                          const WartosciSetup* odczytane = nullptr);

}  // namespace vyx
