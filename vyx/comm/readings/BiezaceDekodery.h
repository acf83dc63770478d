#pragma once

#include <QByteArray>
#include <QString>

#include "common/bus/Qvex700Codec.h"
#include "common/bus/TOdczyty.h"

namespace vyx {

// The Prek-50's and the Qvex 700's current-values decoders, apart from the commands that
// fetch them; the HLS family, kTypeVrl500 and TKR 023 replies fill bus::TOdczyty
// (common/bus/TOdczyty.h).

constexpr int kDlugoscBiezacychPREK50 = 100;

// The day serial of a controller's clock fields, or 0 when they form no valid date and time.
double CzasZPolUrzadzenia(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda);

// Decoded current values of a Prek-50.
struct TDanePrek {
    static constexpr double kBrakWartosci = -200000.0;

    quint32 StanBajt = 0;       // reply byte 5
    qint32 Licznik1 = 0;        // bytes 6-9
    double CzasUrzadzenia = 0;  // bytes 10-15 (year, day, month, hour, minute, second); 0 when invalid
    QByteArray Program;         // bytes 18-20 as they are
    double Wartosc1 = 0;        // bytes 21-22, tenths; -3000 = no value
    double Wartosc2 = 0;        // bytes 23-24
    double Wartosc3 = 0;        // bytes 25-26
    qint16 SlowoFlag = 0;       // bytes 27-28, low byte first (the alarm word)
    quint32 BajtA = 0;          // byte 29
    quint32 Godziny = 0;        // byte 30: set hours
    quint32 Minuty = 0;         // byte 31: set minutes
    qint32 Licznik2 = 0;        // bytes 32-35
    qint32 Licznik3 = 0;        // bytes 36-39: cycle time in seconds
    double Zadana1 = 0;         // bytes 40-41, as Wartosc1
    double Zadana2 = 0;         // bytes 42-43
    double Zadana3 = 0;         // bytes 44-45
    quint32 Status = 0;         // byte 46: 4 = a process is running
    qint32 Licznik4 = 0;        // bytes 47-50

    bool operator==(const TDanePrek&) const = default;
};

// Fills the record from a Prek-50 current-values reply (100 bytes; at least 51 are
// read). A reply too short for the layout gives false and a cleared record.
bool DekodujBiezacePrek(TDanePrek& d, const QByteArray& odpowiedz);

// The Qvex 700 status and current-values decoders live with their requests
// (common/bus/Qvex700Codec.h), shared with config_vq02.
using bus::DekodujBiezaceQVEX700;
using bus::DekodujStatusQVEX700;
using bus::kDlugoscBiezacychQVEX700;
using bus::kDlugoscStatusuQVEX700;

// The same status as it comes through a LAN adapter, read as the adapter's firmware
// lays it out: the version is the 32-bit little-endian value of data bytes 0-3, the
// newest log record address that of data bytes 92-95, and the set humidity and set
// delta the signed 16-bit words at data bytes 23-24 and 29-30, neither divided.
bool DekodujStatusQVEX700Lan(const QByteArray& odpowiedz, bus::TOdczyty& o);

// The firmware version text of a Qvex 700: from 999 on "major.minor" of the value
// divided by 1000 (999 "0.999", 1005 "1.5"); below, the value divided by 100 with two
// digits after the point (998 "9.98", 504 "5.04").
QString WezOpisWersji(int wersja);

}  // namespace vyx
