#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

#include "configurators/Qvex700Records.h"

// The wire form of config_vq02's Qvex 700 configuration tables: the data bytes of each
// write frame (entry bytes first, then the payload) and the decoding of each read's
// reply frame (data from reply byte 5). Inside these data 16-bit values go low byte
// first and 32-bit values least significant byte first; a name is the first 16
// characters of its 50-character field, 16 bits each, zero padded (32 bytes).
namespace vq02::qvex700 {

constexpr int kBajtyNazwy = 32;
constexpr int kBlokAlarmu = 136;
constexpr int kBlokCzasowPrzekaznika = 40;
constexpr int kKrokNaLinii = 36;
constexpr int kKrokowProgramu = 50;

// Frame lengths of the writes, the begin and end frames and the reads.
constexpr int kDlugoscPoczatku = 8;  // reply of 'I' 0x81
constexpr int kDlugoscKonca = 7;     // reply of 'I' 0x82
constexpr int kDlugoscPotwierdzenia = 7;
constexpr int kDlugoscSetup = 1032;
constexpr int kDlugoscFunkcjiSpec = 207;
constexpr int kDlugoscModulow = 11;
constexpr int kDlugoscWejsciaCyfrowego = 215;
constexpr int kDlugoscDodatkow = 44;
constexpr int kDlugoscWilgotnosci = 151;
constexpr int kDlugoscWejsciaAnalogowego = 355;
constexpr int kDlugoscAlarmuWzglednego = 183;
constexpr int kDlugoscWyjsciaAnalogowego = 104;
constexpr int kDlugoscPrzekaznika = 239;
constexpr int kDlugoscAlarmuPrzekaznikow = 183;
constexpr int kDlugoscZadanej = 47;
constexpr int kDlugoscUstawienMycia = 29;
constexpr int kDlugoscKroku = 207;
constexpr int kDlugoscProgramu = 1859;
// Replies of the reads that do not mirror their write.
constexpr int kOdpowiedzUstawienMycia = 37;
constexpr int kOdpowiedzWejsciaCyfrowego = 219;
constexpr int kOdpowiedzZadanej = 79;
constexpr int kOdpowiedzKroku = 215;
// Pages and their CRC frames.
constexpr int kOdpowiedzStrony = 11;
constexpr int kOdpowiedzCrc = 9;

// Names.
TNazwa50char nazwaZTekstu(const QString& tekst);
QString tekstNazwy(const TNazwa50char& nazwa);
// The 32 wire bytes of a name: its first `znaki` characters (at most 16), zero padded.
QByteArray bajtyNazwy(const TNazwa50char& nazwa, int znaki = 16);
// A name read back: 16-bit characters from `offset` up to the first zero (at most 16).
TNazwa50char nazwaZBajtow(const QByteArray& bajty, int offset);

// The data bytes of the write frames.
QByteArray daneSetup(const TFunkcjeQvex7& r);
QByteArray daneFunkcjiSpec(int wpis, const TFunkcjaSpec& r);
QByteArray daneModulow(const TModulyWejWyKonfig& r);
QByteArray daneWejsciaCyfrowego(const TQvex700wejscieDwustanowe& r);  // the name from nazwa_str
QByteArray daneDodatkow(const tdanedodatki& r);
QByteArray daneWilgotnosci(const TQvex700wilgotnosc& r);
QByteArray daneWejsciaAnalogowego(int wpis, const TWejscieAnalogowe& r);
QByteArray daneAlarmuWzglednego(int wejscie, const hls_alarm_konfiguracja_t& r);
QByteArray daneWyjsciaAnalogowego(int wpis, const TWyjscieAnalogowe& r);
QByteArray danePrzekaznika(int wpis, const TPrzekaznik& r);
QByteArray daneAlarmuPrzekaznikow(int alarm, const hls_alarm_konfiguracja_t& r);  // alarm 0..3
QByteArray daneZadanej(int wpis, const TQvex700zadana& r);
QByteArray daneUstawienMycia(const TProjektDodatkiMycie& r);
QByteArray daneKroku(int wpis, const TKrok& r);
QByteArray daneProgramu(int wpis, const TProgram& r);

// Pieces of the payloads, on their own for the tests.
QByteArray blokAlarmu(const hls_alarm_konfiguracja_t& r);
// The 40 wire bytes of timing block `blok` (0..3) of a relay's `parametry`.
QByteArray blokCzasowPrzekaznika(const TPrzekaznik& r, int blok);
QByteArray krokNaLinii(const TProgram& r, int krok);
// The name written into the digital input's 32-byte array.
std::array<std::uint8_t, 32> tablicaNazwy(const QString& nazwa);

// Decoding of the read replies (whole frames; data from byte 5). Each fills a record
// the caller has zeroed.
void czytajFunkcjeSpec(const QByteArray& odp, TFunkcjaSpec& r);
void czytajModuly(const QByteArray& odp, TModulyWejWyKonfig& r);
void czytajWejscieCyfrowe(const QByteArray& odp, TQvex700wejscieDwustanowe& r);
void czytajDodatki(const QByteArray& odp, tdanedodatki& r);
void czytajWilgotnosc(const QByteArray& odp, TQvex700wilgotnosc& r);
void czytajWejscieAnalogowe(const QByteArray& odp, TWejscieAnalogowe& r);
void czytajAlarmWzgledny(const QByteArray& odp, hls_alarm_konfiguracja_t& r);
void czytajWyjscieAnalogowe(const QByteArray& odp, TWyjscieAnalogowe& r);
void czytajPrzekaznik(const QByteArray& odp, TPrzekaznik& r);
void czytajAlarmPrzekaznikow(const QByteArray& odp, hls_alarm_konfiguracja_t& r);
void czytajZadana(const QByteArray& odp, TQvex700zadana& r);
void czytajUstawieniaMycia(const QByteArray& odp, TProjektDodatkiMycie& r);
void czytajKrok(const QByteArray& odp, TKrok& r);
void czytajProgram(const QByteArray& odp, TProgram& r);

// A CRC frame's reply is taken when its bytes 5 and 6 read "OK".
bool crcPrzyjety(const QByteArray& odp);

// Pt100 module (MODBUS RTU): the version text read (function 3, register 0xA100, 8
// registers) and the resistance write (function 16, register 0xA010, 2 registers,
// most significant byte first); both frames with their CRC.
constexpr int kOdpowiedzWersjiPt100 = 21;
constexpr int kOdpowiedzZapisuPt100 = 8;
QByteArray zapytanieWersjiPt100(std::uint8_t adres);
QByteArray zapytanieZapisuRezystancjiPt100(std::uint8_t adres, std::uint32_t rezystancja);
// The 15 bytes at reply offsets 4 to 18, up to the first zero byte.
QString tekstWersjiPt100(const QByteArray& odp);

}  // namespace vq02::qvex700
