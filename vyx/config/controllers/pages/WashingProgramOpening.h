#pragma once

namespace vyx {

class SettingsPageHost;
class TechnologyRecord;
class NamesPage;

// The opening of program `y` (1..100) of the names page's program list in the
// washing-program editor, for every type of the names page but the Qvex 700: the family's
// process names from the steps grid and the program names from the list go into the
// technology record of the type, the editor changes program slot `y` of that record in
// place, and on acceptance the list's name cell of row `y` shows the slot's name. Nothing is
// stored here: the record reaches its file when the window is confirmed. True when the
// editor was accepted.
bool OtworzProgramMycia(SettingsPageHost& okno, NamesPage& strona, TechnologyRecord& rekord, int y);

}  // namespace vyx
