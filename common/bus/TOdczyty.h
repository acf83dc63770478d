#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>

namespace bus {

// A controller's current readings as the current-values commands decode them
// (HLS family, "vrl-500", TKR 023; the supervision program's Qvex 700 commands fill
// it their own way). The supervision program and the setup tool share it.
// A value-initialised record is the cleared record every read starts from.
struct TOdczyty {
    static constexpr double kBrakTemperatury = -200000.0;  // chamber temperature a TKR 023 reports absent
    static constexpr double kBrakKanalu = -300.0;          // K11, K12 of the HLS layouts; negative TKR core

    std::int32_t rok = 0;  // four digits
    std::int32_t miesiac = 0;
    std::int32_t dzien = 0;
    std::int32_t godzina = 0;
    std::int32_t minuta = 0;
    std::int32_t sekunda = 0;
    std::int32_t SekundaCyklu = 0;  // seconds part of the elapsed cycle time
    std::int32_t zadWilg = 0;       // set humidity
    std::int32_t nr_prog = 0;
    std::int32_t nr_cykl = 0;
    std::int32_t nr_krok = 0;
    std::int32_t GodzinaCyklu = 0;
    std::int32_t MinutaCyklu = 0;
    std::int32_t wilgoc = 0;  // measured humidity
    std::int32_t wersja = 0;  // firmware version (not filled by the current-values reads)
    std::int32_t ZadGodzinaCyklu = 0;
    std::int32_t ZadMinutaCyklu = 0;
    std::int32_t AdresOstRej = 0;    // log page last written
    std::int32_t AdresPoprzRej = 0;  // log page read by the PC
    std::int32_t LicznikRej = 0;
    std::int32_t IlBlokRej = 0;
    double ZadTempKom = 0;
    double ZadTempBat = 0;
    double TempKom = 0;
    double TempBat = 0;
    double TempPlyty = 0;
    double TempDymu = 0;
    double TempKomMokry = 0;
    double K6 = 0;
    double K7 = 0;
    double K8 = 0;
    double K9 = 0;
    double K10 = 0;
    double K11 = 0;
    double K12 = 0;
    std::int32_t jednTemp = 0;  // temperature unit code
    std::int32_t czestotliwosc = 0;
    std::uint8_t stan1 = 0;  // controller state; above 1 means not stopped
    std::uint8_t stan2 = 0;
    std::int32_t alarm = 0;
    std::int32_t zadDelta = 0;
    bool JestOdpowiedzPanela = false;           // the panel has answered a block handed to the module
    std::array<std::uint8_t, 4> przekazniki{};  // element 0 = least significant byte of the relay word
    std::int32_t oper = 0;
    std::uint8_t JestQvex1000 = 0;
    std::uint8_t StanOdpowiedziPanela = 0;  // raw panel-answer byte

    // The relay word: element 3 is its most significant byte.
    std::uint32_t slowoPrzekaznikow() const
    {
        return std::uint32_t(przekazniki[3]) << 24 | std::uint32_t(przekazniki[2]) << 16
            | std::uint32_t(przekazniki[1]) << 8 | przekazniki[0];
    }

    bool operator==(const TOdczyty&) const = default;
};

// Decoders of the current-values replies, apart from the commands that fetch them,
// so a recorded reply can be decoded again without a device. Each takes the whole
// reply frame (byte 0 = the echoed address) as the transaction returned it and
// fills a cleared record. A reply shorter than its layout leaves the record cleared
// and gives false; no other check is made (a clock byte of 0 gives month 0).

constexpr int kDlugoscBiezacychHLS = 64;
constexpr int kDlugoscBiezacychTKR023 = 62;

// The setup tool shows two fields of the HLS reply as the controller sends them,
// where the supervision program reads them as numbers it works with.
struct HlsReadingOptions {
    bool cycleMinuteModulo60 = true;  // MinutaCyklu = byte 37 mod 60 (else the byte)
    bool readPageFfffAs4095 = true;   // AdresPoprzRej 0xFFFF reads as page 4095 (else 65535)
};
inline constexpr HlsReadingOptions kSetupToolReading{false, false};

// HLS family ("hls2000", "hls-500", "ziz-500", "qvx1000", "hlsmas", "belora",
// "kon-vq", "kon-vq-q500"): 64-byte reply.
bool DekodujBiezaceHLS2000(const QByteArray& odpowiedz, TOdczyty& o, const HlsReadingOptions& opcje = {});
// "vrl-500": the HLS layout with its own differences, 64-byte reply.
bool DekodujBiezaceVRL500(const QByteArray& odpowiedz, TOdczyty& o);
// TKR 023: 62-byte reply.
bool DekodujBiezaceTKR023(const QByteArray& odpowiedz, TOdczyty& o);

}  // namespace bus
