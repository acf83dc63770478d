#pragma once

namespace vyx {

class OknoUstawienSterownika;

// The Qvex 700 registration commands of the settings window: the verification of the
// whole log ("Верификаци", page R7), the registrations from a file ("Данные из файла") and
// the registration counter ("Установить счетчик"), each with its questions, progress and
// reports. The first two store through a process store of their own.
void WeryfikacjaZOkna(OknoUstawienSterownika& okno);
void DaneZPlikuZOkna(OknoUstawienSterownika& okno);
void UstawLicznikZOkna(OknoUstawienSterownika& okno);

}  // namespace vyx
