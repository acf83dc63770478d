#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>
#include <QDateTime>

namespace sim {

// Builds process-log pages of the HLS-family controllers byte by byte, the way
// a controller writes them: records packed from byte 0, multi-byte values
// big-endian, times as year - 2000, month, day, hour, minute, second, and the
// rest of the 264-byte page erased (0xFF). Every field is given as the device
// stores it (program and cycle from 0, step minus 1, temperatures in tenths),
// so tests can check the program's decoding against the device's layout.
class HlsPageBuilder {
public:
    static constexpr int kPageSize = 264;

    // 0x0F process start, 15 bytes unless `length` says otherwise.
    struct Start {
        QDateTime time;
        int interval = 1;
        bool inSeconds = false;
        int storedProgram = 0;  // byte 10
        int processNumber = 0;  // bytes 11-12
        int measurementLength = 9;
        int operatorNumber = 0;
        int length = 15;
    };
    // 0x11 status change, 20 bytes unless `length` says otherwise.
    struct Status {
        QDateTime time;
        int storedCycle = 0;  // byte 2
        int storedStep = 0;   // byte 3: step number minus 1
        int setHours = 0;
        int setMinutes = 0;
        int setTemperature = 0;  // tenths
        int setCore = 0;         // tenths ("vrl-500": as the device keeps it)
        int setHumidity = 0;
        std::uint8_t flags = 0;  // bit 5 ends the process
        int operatorNumber = 0;  // byte 19, written when length >= 20
        QByteArray tail;         // bytes 20.. (step name of "belora", two values of "vrl-500")
        int length = 20;
    };
    // Measurement record in the common layout (M bytes, no length byte).
    struct Sample {
        int alarmCode = 0;            // bits 0-6 of byte 0 (bit 7 is always set)
        int chamber = 0;              // 1-2
        int core = 0;                 // 3-4
        int humidity = 0;             // 5
        std::uint8_t flags = 0;       // 6: bit 7 first sample, bit 2 more follow
        int plate = 0;                // 7-8
        int wetBulb = 0;              // 9-10 (M > 9)
        int smoke = 0;                // 11-12 (M > 9)
        int sixth = 0;                // 13-14 (M > 9)
        std::array<int, 6> k7to12{};  // 15-26 (M >= 27)
    };

    HlsPageBuilder& start(const Start& s);
    HlsPageBuilder& status(const Status& s);
    HlsPageBuilder& operatorAction(const QDateTime& time, int menuEntry, int operatorNumber, int length = 10);
    // 0x0B with twelve 16-byte text fields (shorter texts padded with 0x00), 195 bytes.
    HlsPageBuilder& identifiers(const std::array<QByteArray, 12>& fields);
    // 0x0B of "kon-vq"/"vq-026": eight digit values (0..9, 0xFF for none) in bytes 2-9, 10 bytes.
    HlsPageBuilder& digitIdentifier(const std::array<std::uint8_t, 8>& digits);
    HlsPageBuilder& measurement(const Sample& s, int m);
    // "hls-500": counters in bytes 11-12 and 13-14, smoke in 15-16 when m > 16.
    HlsPageBuilder& measurementHls500(const Sample& s, int counter1, int counter2, int m);
    // "vrl-500": smoke one byte at 7, channel K7 one byte at 8, sixth channel at 10-11.
    HlsPageBuilder& measurementVrl500(const Sample& s, std::uint8_t smoke, std::uint8_t k7, int m);
    // "vq-026": set humidity at 8, phase time at 13, phase at 15.
    HlsPageBuilder& measurementVq026(const Sample& s, int setHumidity, int phaseTime, int phase, int m);
    HlsPageBuilder& raw(const QByteArray& bytes);

    int size() const { return int(bytes_.size()); }
    // The page: the records and 0xFF up to 264 bytes (records beyond are cut).
    QByteArray page() const;

private:
    QByteArray sampleBytes(const Sample& s, int m) const;
    QByteArray bytes_;
};

}  // namespace sim
