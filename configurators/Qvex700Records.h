#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "common/bus/ParamTrans.h"

// The Qvex 700 configuration records config_vq02's bus master writes and reads
// (Vq02BusMaster's Qvex 700 command set). They are this program's own records, apart
// from the setup tool's project records of similar names. A value-initialised record
// is the zeroed record every read starts from.
namespace vq02 {

// A 50-character name of 16-bit characters; the wire carries its first 16.
using TNazwa50char = std::array<std::uint16_t, 50>;

// One alarm as the controller keeps it; the 84 reserved bytes never go on the wire.
struct hls_alarm_konfiguracja_t {
    std::uint16_t opoznienie = 0;
    std::uint8_t logika = 0;
    std::uint8_t status = 0;
    std::array<std::uint8_t, 128> przekazniki{};  // one byte per relay
    std::uint16_t warunek1 = 0;
    std::uint16_t warunek2 = 0;
    std::array<std::uint8_t, 84> rezerwa{};
    bool operator==(const hls_alarm_konfiguracja_t&) const = default;
};

// The SETUP values: F[1]..F[100] (F[0] unused).
struct TFunkcjeQvex7 {
    std::array<std::int32_t, 101> F{};
    bool operator==(const TFunkcjeQvex7&) const = default;
};

struct TFunkcjaSpec {
    std::int32_t nr_funkcji = 0;
    TNazwa50char nazwa{};
    std::uint16_t czas_wyl = 0;
    std::uint8_t logika = 0;
    std::array<std::uint8_t, 128> przekazniki{};
    std::uint8_t tryb = 0;
    std::uint8_t r2 = 0;
    std::uint8_t r3 = 0;
    std::uint8_t r4 = 0;
    bool operator==(const TFunkcjaSpec&) const = default;
};

struct TModulyWejWyKonfig {
    std::uint8_t ain = 0;
    std::uint8_t aout = 0;
    std::uint8_t din = 0;
    std::uint8_t dout = 0;
    bool operator==(const TModulyWejWyKonfig&) const = default;
};

struct TQvex700wejscieDwustanowe {
    std::uint8_t wersja = 0;
    std::array<std::uint8_t, 32> nazwa_array{};  // 16 characters of 16 bits, low byte first
    std::uint8_t logika = 0;
    std::uint8_t zasilanie = 0;
    std::uint8_t alarm_opoznienieL = 0;
    std::uint8_t alarm_opoznienieH = 0;
    std::uint8_t alarm_logika = 0;
    std::uint8_t alarm_status = 0;
    std::array<std::uint8_t, 128> wyjscia_przypisane{};
    std::uint8_t alarm_warunek1L = 0;
    std::uint8_t alarm_warunek1H = 0;
    std::uint8_t alarm_warunek2L = 0;
    std::uint8_t alarm_warunek2H = 0;
    std::uint8_t nr_wejscia = 0;
    std::uint8_t nr_karty = 0;
    QString nazwa_str;  // up to 16 characters
    bool operator==(const TQvex700wejscieDwustanowe&) const = default;
};

struct tdanedodatki {
    std::uint8_t iledodatki = 0;
    std::array<std::int16_t, 8> dodatki_max{};
    std::array<std::int16_t, 8> dodatki_min{};
    bool operator==(const tdanedodatki&) const = default;
};

struct TQvex700wilgotnosc {
    std::uint8_t sposob_pomiaru = 0;
    std::uint8_t numer_karty = 0;
    std::uint8_t numer_wejscia = 0;  // 0..5 on its card
    std::uint8_t min_zadana = 0;
    std::uint8_t max_zadana = 0;
    hls_alarm_konfiguracja_t alarm;
    bool operator==(const TQvex700wilgotnosc&) const = default;
};

struct TWejscieAnalogowe {
    TNazwa50char nazwa{};
    std::uint8_t input_type = 0;
    std::int16_t offset = 0;
    std::int16_t p1 = 0;
    std::int16_t p2 = 0;
    hls_alarm_konfiguracja_t alarm_bezwzgledny;
    hls_alarm_konfiguracja_t alarm_brak_czujnika;
    hls_alarm_konfiguracja_t alarm_wzgledny;
    bool operator==(const TWejscieAnalogowe&) const = default;
};

struct hls_pid_t {
    std::uint8_t grzanie_chlodzenie = 0;
    std::uint8_t pomiarowy = 0;
    std::uint8_t zadany = 0;
    std::int16_t k = 0;
    std::int16_t td = 0;
    std::int16_t ti = 0;
    std::int16_t tto = 0;
    std::int16_t tp = 0;
    bool operator==(const hls_pid_t&) const = default;
};

struct TWyjscieAnalogowe {
    TNazwa50char nazwa{};
    std::uint8_t output_type = 0;
    std::uint8_t zadajnik_kanal_zadany = 0;
    std::uint8_t typ_04 = 0;
    std::uint8_t koszt_energii = 0;
    std::int16_t min = 0;
    std::int16_t max = 0;
    std::int16_t stop = 0;
    std::int16_t pause = 0;
    std::int16_t moc = 0;
    hls_pid_t pid;
    std::uint8_t liniowypomiarowy = 0;
    std::uint8_t liniowyZadana0 = 0;
    std::uint8_t liniowyZadana20 = 0;
    std::int16_t aktywnystop = 0;
    bool operator==(const TWyjscieAnalogowe&) const = default;
};

struct TPrzekaznik {
    static constexpr int kBlokParametrow = 52;
    std::int32_t nr = 0;
    std::uint8_t koszt_energii = 0;
    std::int16_t moc = 0;
    TNazwa50char nazwa{};
    std::array<std::uint8_t, 4 * kBlokParametrow> parametry{};  // four timing blocks
    std::uint8_t ikona = 0;
    bool operator==(const TPrzekaznik&) const = default;
};

using TAlarmyF1F4Array = std::array<hls_alarm_konfiguracja_t, 4>;

struct TQvex700zadana {
    TNazwa50char nazwa{};
    std::int16_t wartosc = 0;
    bool operator==(const TQvex700zadana&) const = default;
};

struct TProjektDodatkiMycie {
    std::int16_t czaDoMycia = 0;
    std::array<std::uint8_t, 128> przekazniki{};  // 0/1 per relay, relay 1 first
    bool operator==(const TProjektDodatkiMycie&) const = default;
};

struct TKrok {
    std::int32_t nr_kroku = 0;
    TNazwa50char nazwa{};
    std::uint8_t warunek_konca = 0;
    std::array<std::uint8_t, 128> przekazniki{};
    std::array<std::int16_t, 5> zadane4{};
    bool operator==(const TKrok&) const = default;
};

// The 16,916-byte program image as the supervision program stores it, integers
// little-endian: name (50 characters of 16 bits) at 0, step entry k (1..50) of 168
// bytes at 100 + 168 (k - 1), nr_prog at 16900. Its converters from and to the
// in-memory program record belong to the supervision program.
struct TProgram {
    static constexpr int kRozmiar = 16916;
    static constexpr int kNazwa = 0;
    static constexpr int kCykle = 100;
    static constexpr int kWpis = 168;
    static constexpr int kNrProg = 16900;
    // Offsets inside one step entry.
    static constexpr int kNazwaKroku = 0;
    static constexpr int kAi1_1 = 4;
    static constexpr int kAi1_3 = 8;
    static constexpr int kWilgotnosc = 12;
    static constexpr int kDelta = 16;
    static constexpr int kGodziny = 20;
    static constexpr int kMinuty = 24;
    static constexpr int kDodatki = 28;

    QByteArray obraz = QByteArray(kRozmiar, '\0');

    static constexpr int entryOffset(int krok) { return kCykle + kWpis * (krok - 1); }
    bool operator==(const TProgram&) const = default;
};

// A controller as set73onOffQVEX700 reaches it.
struct TUstawieniaSterownika {
    std::uint8_t adresRS = 0;
    TParamTrans t;
    std::uint8_t rodzajPolaczenia = 0;  // serial line or LAN
    std::uint8_t stanSterownika = 0;
    QString adresLan;
    std::uint16_t portLan = 0;
};

}  // namespace vq02
