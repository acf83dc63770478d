#pragma once

#include <cstdint>

#include "common/bus/TOdczyty.h"
#include "vyx/comm/commands/KomendyQvex700.h"
#include "vyx/core/catalog/TProgramQvex700.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

class TFkomunikacja;
class TFormLan;

// The Qvex 700 operations for windows that do not care how the controller is reached:
// each picks the transport by the settings' LAN_ACTIVE, the serial procedure of
// KomendyQvex700.h (0; its port descriptor and ADDRESS485 from the settings) or the
// LAN runner of TFormLan.h (1; NUMER_SERYJNY and LAN_IP), and adds no tries of its own.
// Any other LAN_ACTIVE gives kWynikNieznanePolaczenie and sends nothing. `litera` picks
// the program-transfer letters: 'H' reads and 'I' writes when set, else 'R' and 'S'.

constexpr int kWynikNieznanePolaczenie = -1;

// LAN: TFormLan::CzytajOdczyty with LanCzytajStatus, 2 tries.
int CzytajStatusQVEX700Multi(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u, bus::TOdczyty& o);
// `numer` counts from 1; the controller is asked for index numer - 1. LAN: 3 tries.
int PobierzProgramQVEX700Multi(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u, int numer,
                               vyx::TProgramQvex700& program, bool litera);
// LAN: 1 try.
int WyslijHasloTransmisjiMulti(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u, std::int32_t haslo);
// LAN: 1 try.
int ZakonczTransmisjeMulti(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u);
// The record's nr_prog gives the program number. LAN: 3 tries.
int WyslijProgramQVEX700Multi(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u,
                              vyx::TProgramQvex700& program, bool bezSesji, bool litera);
// LAN: 3 tries.
int CzytajKomSetupQvex700Multi(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u, TSetupQvex700& wartosci);
// LAN: 3 tries.
int CzytajNazweProgramuQVEX700Multi(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u, int indeks,
                                    bool mycie, bool litera, TNazwaProgramuQvex700& nazwa);

}  // namespace vyx
