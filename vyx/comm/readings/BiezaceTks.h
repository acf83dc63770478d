#pragma once

#include <QByteArray>
#include <QString>

#include "vyx/core/catalog/TDaneBiezace.h"

namespace vyx {

class TFkomunikacja;

// The TKS-type controllers' current values: 128 input registers from 512, read with
// MODBUS function 4 (only on PROTOCOL 1), decoded by device type.

inline constexpr int kRejestrBiezacychTks = 512;
inline constexpr int kLiczbaRejestrowBiezacychTks = 128;

// Fills `d` from the register block's data bytes b0.. (register 512's high byte first).
void DekodujBiezaceTks(const QByteArray& b, const QString& typ, int protokol, vyx::TDaneBiezace& d);

// Clears `d` and reads the block, up to 3 tries while they fail; `czas` is each
// exchange's extra time-out. The last try's code (TransakcjaCPL), 200 and nothing sent
// when the protocol is not 1. `d` stays cleared on a failure.
int CzytajBiezaceTKS(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, int protokol, int czas,
                     const QString& typ, vyx::TDaneBiezace& d);

}  // namespace vyx
