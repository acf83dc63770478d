#pragma once

#include <QStringList>

#include "vyx/core/catalog/TProgramQvex700.h"

class Tdm1;

namespace vyx {

class SettingsPageHost;
class NamesPage;

// The program setting that keeps Qvex 700 programs in the database only ("1": offline).
inline constexpr char kKluczOfflineQvex700[] = "QVEX700_USTER_PRG_OFFLLINE";
// The setting as read now (MY_STRINGS); false when it cannot be read.
bool TrybOfflineQvex700(Tdm1& dm);

// Stores program `y`'s image as the controller gave it: at once while the form names the
// row's own connection, else when the window is confirmed (ControllerKnowledge), so a
// program read on another connection never lands in this controller's rows before OK.
// `pokolenie`: the connection's generation as the transfer began (ControllerKnowledge); an
// image of a transfer during which the connection changed is not kept. False, with the
// reason, when it was not kept or a store at once failed.
bool ZapiszObrazSterownika(SettingsPageHost& okno, int y, const TProgramQvex700& program, int pokolenie, QString* blad);

// The step-name lists of a program from the names page's grids: entry n of each list
// from row n (1..50), empty past the grid's rows.
void NazwyKrokowZSiatek(const QStringList& kroki, const QStringList& krokiMycia, TProgramQvex700& program);

// Opens program `y` (1..100) of the edited Qvex 700 in the program editor: fetched from
// the controller after the silent check before a transfer, or from the database when
// offline or while the controller runs a process. After an online OK the program is read
// back and compared (differences store the controller's version); offline the edited
// program is stored without a check. Every opening that reached the editor, and every
// read-back after a send, ends with the end of the transmission and the lock's timer
// reset.
void OtworzProgramQvex700(SettingsPageHost& okno, NamesPage& strona, int y);

}  // namespace vyx
