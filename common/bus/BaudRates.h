#pragma once

#include <QString>
#include <QStringList>

// Speeds of the bus port. The port numbers its speeds 1 (110) to 13 (115200):
// 110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600,
// 115200. A descriptor's baud code is that number minus 1 (9600 = 6, 19200 = 8,
// 115200 = 12).

// The rate in bit/s of a port speed number 1..13, or 0 for any other number.
int predkoscPortu(int numer);
// The rate in bit/s of a descriptor's baud code (0..12), or 0 for any other code.
int predkoscKodu(int kod);

// A rate in bit/s to a baud code: 9600 6, 19200 8, 38400 9, 56000 10, 57600 11,
// 115200 12; every other rate (14400 too) gives `kodDomyslny`.
int WezKodBaudRate(int baudRate, int kodDomyslny);

// Text "110".."115200" to a port speed number 1..13; any other text 7 (9600).
int wezBaudRate(const QString& tekst);
// Port speed number to text; any other number "9600".
QString WezOpisBaudRate(int numer);

// Stop bits: "1" 0, "1.5" 1, any other text 2; and back: 0 "1", 1 "1.5", else "2".
int wezBityStopu(const QString& tekst);
QString WezOpisBityStopu(int kod);

// "COM 1" .. "COM n".
QStringList ListaPortowCOM(int n);
// The entries of 300, 600, 1200, 1800, 2400, 4800, 7200, 9600, 19200, 38400,
// 57600, 115200, 128000 between the bounds (inclusive), in that order.
QStringList ListaPredkosci(int najnizsza, int najwyzsza);
