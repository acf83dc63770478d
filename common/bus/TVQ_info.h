#pragma once

#include <cstdint>

#include <QByteArray>

namespace vq02 {

// A VQ-02 converter's information record: the 17 data bytes of its 'D' 0x64 ('d') reply,
// the 16-bit fields big-endian on the wire.
struct TVQ_info {
    static constexpr int kWireSize = 17;
    std::uint16_t czasProbkowania = 0;   // sampling period, ms
    std::uint16_t czestRejestracji = 0;  // logging period, min
    std::uint16_t licznikProcesow = 0;   // process counter
    std::uint16_t StronaOdczyt = 0;      // log page read by the PC
    std::uint16_t StronaZapis = 0;       // log page being written
    std::uint8_t adresPc = 0;            // the converter's address on the PC line
    std::uint8_t adres = 0;              // the address of the controller behind it
    std::uint16_t kompilator = 0;        // compiler version of the firmware
    std::uint16_t build = 0;             // firmware build number
    std::uint8_t soft = 0;               // firmware version x 100

    bool operator==(const TVQ_info&) const = default;
};

// Decodes the 17 data bytes; false (and a zero record) for any other size.
bool unpackInfo(const QByteArray& data, TVQ_info& info);

}  // namespace vq02
