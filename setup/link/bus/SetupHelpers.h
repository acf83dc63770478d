#pragma once

#include <QByteArray>
#include <QString>

#include "setup/link/bus/ParamTrans.h"
#include "setup/link/bus/SetupLinkSettings.h"

namespace setuplink {

// Range check of a typed number: 0 in [minimum, maximum] (both inclusive),
// 1 not a number (decimal point, optional sign and exponent, nothing else),
// 2 outside the range.
int SprawdzZakres(const QString& text, double minimum, double maximum);

// Each byte as two lower-case hex digits and a blank.
QString TekstHex(const QByteArray& bytes);
// Bytes from n groups of three characters (two hex digits and a separator);
// stops before the first group that is not valid hex.
QByteArray TekstHexNaBajty(const QString& text, int n);

// One second as a fraction of a day.
constexpr double JednaSekunda = 1.0 / 86400.0;

// Waits exactly, busy-polling the high-resolution counter (no events run).
void CzekajDokladnie(int ms);

// The path with one separator appended unless it already ends with one.
QString DodajBackslash(const QString& path);

// Appends one line to "LogStart.txt" in `folder`; every error is swallowed.
void ZapiszLogStart(const QString& folder, const QString& text);

// The connection values of the main window's fields: COM list index, baud
// list index and RS-485 address.
struct SetupConnection {
    std::uint8_t adres = 1;
    TParamTrans param;
};
SetupConnection PobierzParametryPolaczenia(SetupBuild build, int comListIndex, int baudListIndex,
                                           std::uint8_t address);

}  // namespace setuplink
