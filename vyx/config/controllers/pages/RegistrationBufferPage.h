#pragma once

namespace vyx {

class SettingsPageHost;

// The registrations page's buffer clear ("Снятие буфера регистрации") and PC record
// counter reset ("Удалить счетчик"): the question, the device call on a worker with the
// window's device buttons disabled, the result box, event 52 after a clear.
void KasujBuforZOkna(SettingsPageHost& okno);
void ZerujLicznikZOkna(SettingsPageHost& okno);

// The service read ("техническое считывание"): the pages the PC has not read into page
// files under "data/<Y>_<M>_<D>", "OK" or "Нет связи". The analysis ("Старт верификации"):
// page files of a chosen folder parsed into the database through a private process store.
void OdczytSerwisowyZOkna(SettingsPageHost& okno);
void AnalizaZOkna(SettingsPageHost& okno);

}  // namespace vyx
