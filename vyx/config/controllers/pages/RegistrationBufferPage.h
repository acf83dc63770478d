#pragma once

namespace vyx {

class ControllerSettingsWindow;

// The registrations page's buffer clear ("Снятие буфера регистрации") and PC record
// counter reset ("Удалить счетчик"): the question, the device call on a worker with the
// window's device buttons disabled, the result box, event 52 after a clear.
void KasujBuforZOkna(ControllerSettingsWindow& okno);
void ZerujLicznikZOkna(ControllerSettingsWindow& okno);

// The service read ("техническое считывание"): the pages the PC has not read into page
// files under "data/<Y>_<M>_<D>", "OK" or "Нет связи". The analysis ("Старт верификации"):
// page files of a chosen folder parsed into the database through a private process store.
void OdczytSerwisowyZOkna(ControllerSettingsWindow& okno);
void AnalizaZOkna(ControllerSettingsWindow& okno);

}  // namespace vyx
