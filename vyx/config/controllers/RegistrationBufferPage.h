#pragma once

namespace vyx {

class OknoUstawienSterownika;

// The registrations page's buffer clear ("Снятие буфера регистрации") and PC record
// counter reset ("Удалить счетчик"): the question, the device call on a worker with the
// window's device buttons disabled, the result box, event 52 after a clear.
void KasujBuforZOkna(OknoUstawienSterownika& okno);
void ZerujLicznikZOkna(OknoUstawienSterownika& okno);

}  // namespace vyx
