#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

#include "common/bus/TVQ_info.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/core/catalog/TDaneBiezace.h"

namespace vyx {

class TFkomunikacja;

// The commands around a VQ-02 converter (and the device probe that shares its frame):
//   CzytajVq_TypSterownika  'F' 0x28: the type text of the controller behind the converter
//   SprawdzKonwerterVQ      the identification frame (address, 'F', four zero bytes, CRC):
//                           whether a converter answers at the address
//   RozpoznajVQ026          'F' 0x00: whether the converter is one of the vq-026 kind
//   CzytajBiezaceVQ026      'F' 0x00: the current values of a vq-026 into the live state
//   CzytajVQ_info           'D' 0x64: the converter's information record
// Each exists twice: proba::X makes one try; X is the procedure the callers use, which
// takes its tries and read time-out from the port descriptor (IlePowtorzen,
// ReadTotalTimeoutConstant), pauses 100 ms after each failed try, and with no tries sends
// nothing and gives 0 (200 for CzytajVQ_info). None of them checks the reply's letter.

// The converter's information record (common/bus).
using vq02::TVQ_info;

inline constexpr int kDlugoscIdentyfikacjiVQ = 132;
inline constexpr int kDlugoscBiezacychVQ026 = 64;
inline constexpr int kDlugoscInfoVQ = 24;
// The type text of an identification or type answer: 13 bytes from reply byte 65.
inline constexpr int kPozycjaTypuVQ = 65;
inline constexpr int kDlugoscTypuVQ = 13;
// What a converter answers to the identification frame.
inline constexpr QLatin1StringView kIdentyfikacjaKonwerteraVQ{"kon-vq-"};
// The vq-026 values read: the reply is not that of a vq-026 (bytes 60 and 61 are not 1 and 0).
inline constexpr int kToNieVQ026 = -1;

namespace proba {
int CzytajVq_TypSterownika(TFkomunikacja& kom, QString& typ, std::uint8_t adres, const TParamTrans& param);
int SprawdzKonwerterVQ(TFkomunikacja& kom, bool& konwerter, std::uint8_t adres, const TParamTrans& param);
int RozpoznajVQ026(TFkomunikacja& kom, QString& typ, std::uint8_t adres, const TParamTrans& param);
int CzytajBiezaceVQ026(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, const TParamTrans& param);
int CzytajVQ_info(TFkomunikacja& kom, TVQ_info& info, std::uint8_t adres, const TParamTrans& param);
}  // namespace proba

// The type of the controller behind the converter, set only on 0. A 130- or 132-byte
// answer (the variable-length read counts two bytes short, so its CRC check fails with 4,
// which counts as success here) gives the 13 bytes from reply byte 65 as they are; any
// other answer gives the word after "TYP:" in lower case (empty without one).
int CzytajVq_TypSterownika(TFkomunikacja& kom, QString& typ, std::uint8_t adres, TParamTrans param);
// `konwerter` is true when the answer's 13 bytes from byte 65, trimmed, are "kon-vq-".
int SprawdzKonwerterVQ(TFkomunikacja& kom, bool& konwerter, std::uint8_t adres, TParamTrans param);
// `typ` becomes "vq-026" when the answer says so (byte 60 = 1, byte 61 = 0); else unchanged.
int RozpoznajVQ026(TFkomunikacja& kom, QString& typ, std::uint8_t adres, TParamTrans param);
// The vq-026 values into `d` (DekodujBiezaceVQ026); kToNieVQ026 when the answer is not a
// vq-026's. An answer whose clock forms no date throws std::runtime_error: the poll fails.
int CzytajBiezaceVQ026(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, TParamTrans param);
// The information record, cleared first; 3 when the answer's data is not 17 bytes.
int CzytajVQ_info(TFkomunikacja& kom, TVQ_info& info, std::uint8_t adres, TParamTrans param);

// Decoders of the answers above (whole reply frames).
// The vq-026 values: kToNieVQ026 (nothing written) unless bytes 60 and 61 are 1 and 0;
// else the fields of the layout are written, the others left, and 0 is returned.
// Throws std::runtime_error when bytes 5..10 form no date and time.
int DekodujBiezaceVQ026(const QByteArray& odpowiedz, vyx::TDaneBiezace& d);
// The information record from a 'D' 0x64 answer: 3 unless 19 bytes follow the head.
int DekodujVQ_info(const QByteArray& odpowiedz, TVQ_info& info);

// The converter probe of the measurement thread before it polls a controller behind a
// converter: 0 when a converter answered and identified itself, 200 when what answered is
// not a converter, else the probe's result.
int SondaKonwerteraVQ(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param);

}  // namespace vyx
