#pragma once

namespace vyx {

class SettingsPageHost;

// The Qvex 700 registration commands of the settings window: the verification of the
// whole log ("Верификаци", page R7), the registrations from a file ("Данные из файла") and
// the registration counter ("Установить счетчик"), each with its questions, progress and
// reports. The first two store through a process store of their own. The verification
// turns the debug trace on for its run and gives it back as it found it.
void WeryfikacjaZOkna(SettingsPageHost& okno);
void DaneZPlikuZOkna(SettingsPageHost& okno);
void UstawLicznikZOkna(SettingsPageHost& okno);

}  // namespace vyx
