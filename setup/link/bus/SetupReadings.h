#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>

namespace setuplink {

// The controller's current readings, filled from the 64-byte reply of the
// plain 'F' 0x00 command.
struct TOdczyty {
    std::int32_t rok = 0;
    std::int32_t miesiac = 0;
    std::int32_t dzien = 0;
    std::int32_t godzina = 0;
    std::int32_t minuta = 0;
    std::int32_t sekunda = 0;
    std::int32_t SekundaCyklu = 0;
    std::int32_t zadWilg = 0;
    std::int32_t nr_prog = 0;
    std::int32_t nr_cykl = 0;
    std::int32_t nr_krok = 0;
    std::int32_t GodzinaCyklu = 0;
    std::int32_t MinutaCyklu = 0;
    std::int32_t wilgoc = 0;
    std::int32_t wersja = 0;
    std::int32_t ZadGodzinaCyklu = 0;
    std::int32_t ZadMinutaCyklu = 0;
    std::int32_t AdresOstRej = 0;
    std::int32_t AdresPoprzRej = 0;
    std::int32_t LicznikRej = 0;
    std::int32_t IlBlokRej = 0;
    double ZadTempKom = 0;
    double ZadTempBat = 0;
    double TempKom = 0;
    double TempBat = 0;
    double TempPlyty = 0;
    double TempDymu = 0;
    double TempKomMokry = 0;
    double K6 = 0, K7 = 0, K8 = 0, K9 = 0, K10 = 0, K11 = 0, K12 = 0;
    std::int32_t jednTemp = 0;
    std::int32_t czestotliwosc = 0;
    std::uint8_t stan1 = 0;
    std::uint8_t stan2 = 0;
    std::int32_t alarm = 0;
    std::int32_t zadDelta = 0;
    bool JestOdpowiedzPanela = false;
    std::array<std::uint8_t, 4> przekazniki{};
    std::int32_t oper = 0;
};

// Decodes a complete 64-byte readings reply (length checked by the caller).
TOdczyty decodeReadings(const QByteArray& reply);

}  // namespace setuplink
