#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>

// The sections the setup tool reads and writes in an HLS-family controller, held
// as the controller holds them (wire values) and addressed as the inner blocks
// address them:
//   0x0A  setup positions 0..100: a read answers positions 0..99, a write
//         carries all 101
//   0x11  password table: 37 entries of 6 bytes
//   0x0C  36 relay slots in blocks of 6 (index byte 0..5, 40-byte items)
//   0x0F  24 alarm places in parts of 12 (index byte 0..1, 22-byte items);
//         0x17 writes one place (index byte, item)
//   0x0E  10 special states (7-byte items, no index): 10 or 6 answered directly
//         as the controller's build has it, 6 through the module; 0x16 writes one
// and, as plain commands 'F' / 'G' 0x03, the 32 relay icon numbers.
namespace sim {

class HlsSetupSections {
public:
    struct Relay {
        QByteArray name = QByteArray(14, ' ');  // device bytes
        int timing = 0;
        int p1 = 0;
        int p2 = 0;
        int regulator = 0;
        int input = 0;                    // input word, low byte
        int source = 0;                   // input word, second byte
        std::array<std::int32_t, 4> p{};  // P5..P8 as sent (x 100)
    };
    struct Alarm {
        QByteArray name = QByteArray(14, ' ');
        int delay = 0;
        int status = 0;
        int logic = 0;
        std::uint32_t relays = 0;  // bit r - 1 = relay r
    };
    struct SpecialState {
        int switchOffTime = 0;  // signed
        int logic = 0;
        std::uint32_t relays = 0;
    };

    std::array<int, 101> setup{};          // signed 16-bit values
    std::array<QByteArray, 37> passwords;  // 6 bytes each (empty: six zero bytes)
    std::array<Relay, 36> relays;
    std::array<int, 32> icons{};
    std::array<Alarm, 24> alarms;
    std::array<SpecialState, 10> specialStates;
    int directSpecialStates = 6;  // 10 for a controller of the first build

    // An inner block of one of these sections: `handled` when the id is one of
    // them; `answered` false when the request is not valid (no reply); `data` the
    // answer data after the inner header.
    struct Outcome {
        bool handled = false;
        bool answered = true;
        QByteArray data;
    };
    Outcome runInner(char letter, std::uint8_t id, const QByteArray& data, bool moduleLink);

    // Plain 'F' / 'G' 0x03: the 32 icon numbers (a write is echoed); empty = no reply.
    QByteArray readIcons() const;
    QByteArray writeIcons(const QByteArray& data);

private:
    QByteArray relayBlock(int index) const;
    bool storeRelayBlock(const QByteArray& data);
    QByteArray alarmPart(int index) const;
    bool storeAlarmPart(const QByteArray& data);
    QByteArray specialStateItems(int count) const;
    bool storeSpecialStates(const QByteArray& data);
};

}  // namespace sim
