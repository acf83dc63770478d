#pragma once

#include <QByteArray>
#include <QStringView>

#include "vyx/core/catalog/TDaneBiezace.h"

namespace vyx {

class TFkomunikacja;

// The identification terminals' current values: 'F' sub-function 0, decoded into the
// live-state record.

// The three reply layouts: the KEV-120's, the RAV-120's (autoclave: a third channel and
// humidity in tenths, no alarm) and the FYN-120's (plate temperature, core temperature
// at the end of the frame).
enum class UkladTerminala { Kev120, Rav120, Fyn120 };

// The layout of a terminal's device-type code (isTerminal).
UkladTerminala ukladTerminala(QStringView typ);

// Fills `d` from a whole reply frame (head, data, CRC) of the given layout. Only the
// fields the reply carries are written.
void DekodujBiezaceTerminala(const QByteArray& ramka, UkladTerminala uklad, vyx::TDaneBiezace& d);

// Clears `d`, asks the terminal for its current values (3 tries) and decodes them.
// 0; 320 when the reply does not echo the request's head; 300 on an exception;
// otherwise the exchange's code (ZapytanieCPL). `d` stays cleared on a failure.
int CzytajBiezaceTerminala(TFkomunikacja& kom, UkladTerminala uklad, int numerCom, int adresRS, int predkosc,
                           vyx::TDaneBiezace& d);
int CzytajBiezaceKev120(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, vyx::TDaneBiezace& d);
int CzytajBiezaceRav120(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, vyx::TDaneBiezace& d);
int CzytajBiezaceFyn120(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, vyx::TDaneBiezace& d);

}  // namespace vyx
