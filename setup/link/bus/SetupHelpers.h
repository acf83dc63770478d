#pragma once

#include <cstdint>

#include <QString>

#include "common/bus/ParamTrans.h"
#include "setup/link/bus/SetupLinkSettings.h"

// The setup tool's small helpers. The text helpers it shares with the
// supervision program (SprawdzZakres, TekstHex, TekstHexNaBajty, DodajBackslash,
// JednaSekunda) are in common/text; its waits go through platform::Timing.
namespace setuplink {

// Appends one line to "LogStart.txt" in the program folder (or in `folder`
// when given); every error is swallowed.
void ZapiszLogStart(const QString& text, const QString& folder = {});

// The connection values of the main window's fields: COM list index, baud
// list index and RS-485 address.
struct SetupConnection {
    std::uint8_t adres = 1;
    TParamTrans param;
};
// port := COM list index (COM1 = 0); predkosc := 6 for baud index 0, 8 for
// 1, 12 for 2 and, in the second and third builds, 9 for 3 (first build: 12
// for every index above 1).
SetupConnection PobierzParametryPolaczenia(BuildKind build, int comListIndex, int baudListIndex, std::uint8_t address);

}  // namespace setuplink
