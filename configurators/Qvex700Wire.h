#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

#include "common/records/Qvex700StepWire.h"
#include "common/records/WireCheck.h"
#include "configurators/Qvex700Records.h"

// The wire form of config_vq02's Qvex 700 configuration tables: the data bytes of each
// write frame (entry bytes first, then the payload) and the decoding of each read's
// reply frame (data from reply byte 5). Inside these data 16-bit values go low byte
// first and 32-bit values least significant byte first; a name is the first 16
// characters of its 50-character field, 16 bits each, zero padded (32 bytes).
namespace vq02 {

constexpr int kNameBytes = 32;
constexpr int kAlarmBlockBytes = 136;
constexpr int kRelayTimingBytes = 40;
constexpr int kProgramStepBytes = setup::qvex700step::kStepBytes;
constexpr int kProgramSteps = 50;

// Frame lengths of the writes, the begin and end frames and the reads.
constexpr int kQvex700BeginReplyLength = 8;  // reply of 'I' 0x81
constexpr int kQvex700EndReplyLength = 7;    // reply of 'I' 0x82
constexpr int kQvex700AckLength = 7;
constexpr int kQvex700SetupWriteLength = 1032;
constexpr int kQvex700SpecialFunctionLength = 207;
constexpr int kQvex700ModulesLength = 11;
constexpr int kQvex700DigitalInputLength = 215;
constexpr int kQvex700AdditionsLength = 44;
constexpr int kQvex700HumidityLength = 151;
constexpr int kQvex700AnalogInputLength = 355;
constexpr int kQvex700RelativeAlarmLength = 183;
constexpr int kQvex700AnalogOutputLength = 104;
constexpr int kQvex700RelayLength = 239;
constexpr int kQvex700RelayAlarmLength = 183;
constexpr int kQvex700SetValueLength = 47;
constexpr int kQvex700WashingLength = 29;
constexpr int kQvex700StepLength = 207;
constexpr int kQvex700ProgramLength = 1859;
// Replies of the reads that do not mirror their write.
constexpr int kQvex700WashingReplyLength = 37;
constexpr int kQvex700DigitalInputReplyLength = 219;
constexpr int kQvex700SetValueReplyLength = 79;
constexpr int kQvex700StepReplyLength = 215;
// Pages and their CRC frames.
constexpr int kQvex700PageReplyLength = 11;
constexpr int kQvex700CrcReplyLength = 9;

// Names.
TNazwa50char nameFromText(const QString& tekst);
QString nameText(const TNazwa50char& nazwa);
// The 32 wire bytes of a name: its first `znaki` characters (at most 16), zero padded.
QByteArray nameBytes(const TNazwa50char& nazwa, int znaki = 16);
// A name read back: 16-bit characters from `offset` up to the first zero (at most 16).
TNazwa50char nameFromBytes(const QByteArray& bajty, int offset);

// The data bytes of the write frames.
QByteArray setupWriteData(const TFunkcjeQvex7& r);
QByteArray specialFunctionWriteData(int wpis, const TFunkcjaSpec& r);
QByteArray modulesWriteData(const TModulyWejWyKonfig& r);
QByteArray digitalInputWriteData(const TQvex700wejscieDwustanowe& r);  // the name from nazwa_str
QByteArray additionsWriteData(const tdanedodatki& r);
QByteArray humidityWriteData(const TQvex700wilgotnosc& r);
QByteArray analogInputWriteData(int wpis, const TWejscieAnalogowe& r);
QByteArray relativeAlarmWriteData(int wejscie, const hls_alarm_konfiguracja_t& r);
QByteArray analogOutputWriteData(int wpis, const TWyjscieAnalogowe& r);
QByteArray relayWriteData(int wpis, const TPrzekaznik& r);
QByteArray relayAlarmWriteData(int alarm, const hls_alarm_konfiguracja_t& r);  // alarm 0..3
QByteArray setValueWriteData(int wpis, const TQvex700zadana& r);
QByteArray washingWriteData(const TProjektDodatkiMycie& r);
// The first four set values go through `check` (when given) as record `wpis` + 1, field i
// the set value's index (0 to 3): times 10 they must fit the signed word they read back from.
QByteArray stepWriteData(int wpis, const TKrok& r, setup::wire::WireCheck* check = nullptr);
// The program's steps go through `check` (when given), each as record `wpis` + 1 and its
// step; a caller sends the frame only when the check passed.
QByteArray programWriteData(int wpis, const TProgram& r, setup::wire::WireCheck* check = nullptr);

// Pieces of the payloads, on their own for the tests.
QByteArray alarmBlock(const hls_alarm_konfiguracja_t& r);
// The 40 wire bytes of timing block `blok` (0..3) of a relay's `parametry`.
QByteArray relayTimingBlock(const TPrzekaznik& r, int blok);
// Step `krok` (1..50) of the program image as the shared Qvex 700 step carries it: a step
// name of -1 goes as 0.
setup::qvex700step::StepValues programStepValues(const TProgram& r, int krok);
QByteArray programStepBytes(const TProgram& r, int krok, setup::wire::WireCheck* check = nullptr);
// The name written into the digital input's 32-byte array.
std::array<std::uint8_t, 32> nameArray(const QString& nazwa);

// Decoding of the read replies (whole frames; data from byte 5). Each fills a record
// the caller has zeroed.
void decodeSpecialFunction(const QByteArray& odp, TFunkcjaSpec& r);
void decodeModules(const QByteArray& odp, TModulyWejWyKonfig& r);
void decodeDigitalInput(const QByteArray& odp, TQvex700wejscieDwustanowe& r);
void decodeAdditions(const QByteArray& odp, tdanedodatki& r);
void decodeHumidity(const QByteArray& odp, TQvex700wilgotnosc& r);
void decodeAnalogInput(const QByteArray& odp, TWejscieAnalogowe& r);
void decodeRelativeAlarm(const QByteArray& odp, hls_alarm_konfiguracja_t& r);
void decodeAnalogOutput(const QByteArray& odp, TWyjscieAnalogowe& r);
void decodeRelay(const QByteArray& odp, TPrzekaznik& r);
void decodeRelayAlarm(const QByteArray& odp, hls_alarm_konfiguracja_t& r);
void decodeSetValue(const QByteArray& odp, TQvex700zadana& r);
void decodeWashing(const QByteArray& odp, TProjektDodatkiMycie& r);
void decodeStep(const QByteArray& odp, TKrok& r);
void decodeProgram(const QByteArray& odp, TProgram& r);

// A CRC frame's reply is taken when its bytes 5 and 6 read "OK".
bool pageCrcAccepted(const QByteArray& odp);

// Pt100 module (MODBUS RTU): the version text read (function 3, register 0xA100, 8
// registers) and the resistance write (function 16, register 0xA010, 2 registers,
// most significant byte first); both frames with their CRC.
constexpr int kPt100VersionReplyLength = 21;
constexpr int kPt100WriteReplyLength = 8;
QByteArray pt100VersionRequest(std::uint8_t adres);
QByteArray pt100ResistanceRequest(std::uint8_t adres, std::uint32_t rezystancja);
// The 15 bytes at reply offsets 4 to 18, up to the first zero byte.
QString pt100VersionText(const QByteArray& odp);

}  // namespace vq02
