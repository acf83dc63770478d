#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include "vyx/core/catalog/TDaneBiezace.h"

namespace vyx {

// How one poll's live state goes into the READ_* columns of LOGGERS.

// A temperature column's value for a missing reading (kBrakWartosci in the record):
// the same for the chamber, core and both set temperatures.
constexpr qint32 kBrakTemperaturyWKolumnie = 0;

// Tenths as the columns hold them: value * 10, cut toward zero (a float just below its
// decimal, 81.2 as 81.1999..., keeps the decimal's tenths). No value when the result
// does not fit 32 bits (or the value is not a number).
std::optional<qint32> Dziesiate(double wartosc);
// A temperature column's value: tenths, kBrakTemperaturyWKolumnie for kBrakWartosci.
std::optional<qint32> TemperaturaDoKolumny(float wartosc);

// One column of the live write with its value; a null QVariant stores NULL.
struct KolumnaStanu {
    QString nazwa;
    QVariant wartosc;
};

// The widths of the text columns of the live write.
constexpr int kDlugoscReadSoftver = 10;
constexpr int kDlugoscReadOperatorKev = 16;
constexpr int kDlugoscReadKevId = 128;

// The columns of the live write of one poll, in a fixed order, with their values:
// numbers in tenths where the column holds tenths, texts cut to their columns, values
// outside a column's range as NULL, READ_OPERATOR_LOGGED and READ_ID1..READ_ID8 NULL,
// READ_LASTREADED = `teraz`. READ_ADDRESSPREVREG and READ_ADDRESSLASTREG are included
// only for a successful poll (StatusTransmisji 0): any other result keeps the stored
// read pointers. READ_ADDRESSPREVREG is left out for a type whose log reader keeps its
// read position there (DeviceProfile::readPositionInLoggers): the reader alone moves it,
// with the rows it stored, and a poll's copy of it (read before the reader's last commit,
// or 0xFFFF for a counter that did not answer) must never set the position back.
QList<KolumnaStanu> KolumnyStanuBiezacego(const TDaneBiezace& d, const QDateTime& teraz);

}  // namespace vyx
