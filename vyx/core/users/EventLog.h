#pragma once

#include <functional>

#include <QDateTime>

class Tdm1;

// The events the users' part of the program records (MYEVENTS rows: time, event code,
// operator, status). They go through the main module's event routine (DodajZdarzenie:
// failures rolled back and not reported), or through a writer a test installs.
namespace vyx {

inline constexpr int kZdarzenieLogowanie = 1;
inline constexpr int kZdarzenieBledneLogowanie = 2;
inline constexpr int kZdarzenieListaUzytkownikow = 30;
inline constexpr int kZdarzenieListaSterownikow = 33;
inline constexpr int kZdarzenieKonfiguracjaTerminala = 34;
inline constexpr int kZdarzenieNaglowekWydruku = 38;

using EventWriter = std::function<void(int kod, int idOperatora, int status, const QDateTime& czas)>;

// Writes one event through the installed writer, or with the default writer on `dm`.
void ZapiszZdarzenie(Tdm1& dm, int kod, int idOperatora, int status = 0,
                     const QDateTime& czas = QDateTime::currentDateTime());
// Installs a writer (empty: back to the default).
void setEventWriter(EventWriter writer);

}  // namespace vyx
