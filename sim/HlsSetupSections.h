#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QByteArray>

// The sections the setup tool reads and writes in an HLS-family controller, held
// as the controller holds them (wire values) and addressed as the inner blocks
// address them:
//   0x0A  setup positions 0..100: a read answers positions 0..99, a write
//         carries all 101 (the setup tool) or 0..99 (the supervision program),
//         its first word a placeholder that leaves position 0 as it is
//   0x11  password table: 37 entries of 6 bytes
//   0x0C  36 relay slots in blocks of 6 (index byte 0..5, 40-byte items)
//   0x0F  24 alarm places in parts of 12 (index byte 0..1, 22-byte items);
//         0x17 writes one place (index byte, item)
//   0x0E  10 special states (7-byte items, no index): 10 or 6 answered directly
//         as the controller's build has it, 6 through the module; 0x16 writes one
//   0x0D  32 process places, names in parts of 8 (part byte 0..3, 19-byte items);
//   0x10  the same for 32 washing-process places; 0x15 / 0x18 write one name item
//   0x13  set values (10-byte items) after a parameter byte: 1 the washing list,
//         2 processes 17.. (the module's upper half), else processes 1..; a read
//         answers the parameter byte and `setValueItems` items (16 through the
//         module when `setValuesInHalves`); 0x1A writes one (index, +100 washing)
//   0x0B  101 programs of 50 steps in blocks (2: 15 steps of 16 bytes, else 10
//         steps of 20 bytes); request: block index, program index. The block count
//         is `programBlocks` when set, else 3 on the direct link and, through the
//         module, as the firmware version (setup word 99) gives: up to 500 two
//         blocks, 501..899 three, 900 and above five
//   0x38  5 PID items of 23 bytes after a byte 0x00, the answer filled to 246 bytes
//   0x12  5 analog outputs after a byte 0x00: layout A (34-byte items, answer filled
//         to 246 bytes) or, when `analogLayoutB`, layout B (49-byte items); a write
//         is taken in the layout its length shows
//   0x3B  4 measuring-input type bytes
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

    struct Process {
        QByteArray name = QByteArray(14, ' ');
        int endCondition = 0;
        std::uint32_t relays = 0;
        std::array<int, 5> setValues{};  // signed
    };
    struct Step {
        std::array<int, 5> values{};  // chamber, additive 1, core, additive 2, humidity (signed)
        int hidden = 0;
        int onOffDelta = 0;
        int delta = 0;
        int process = 0x14;  // wire byte: process number - 1, 0x14 none
        int hours = 0;
        int minutes = 0;
        int workTime = 0;
        int pauseTime = 0;
    };
    struct Program {
        QByteArray name = QByteArray(14, ' ');
        std::array<Step, 50> steps{};
    };
    struct Pid {
        int type = 0;
        int channel = 0;
        int source = 0;
        std::array<std::int32_t, 5> values{};  // Tp, Xp x 10, Ti, Td, To as sent
    };
    struct AnalogOutput {
        QByteArray name = QByteArray(14, ' ');
        int type = 0;
        int channel = 0;
        int source = 0;
        int pidNumber = 0;                          // layout A only
        std::array<int, 8> values{};                // 0 V, 10 V, STOP, PAUSE, F1..F4 (unsigned 16 bits)
        std::array<std::int32_t, 4> pidSettings{};  // layout B only: sampling, gain, Ti, Td x 100
    };

    // Signed 16-bit values, as the controller leaves the factory (factorySetup()). Position
    // 99 holds the firmware version, which gives the program block count a reader expects:
    // 700 goes with the default 3 blocks.
    std::array<int, 101> setup = factorySetup(700);
    std::array<QByteArray, 37> passwords;  // 6 bytes each (empty: six zero bytes)
    std::array<Relay, 36> relays;
    std::array<int, 32> icons{};
    std::array<Alarm, 24> alarms;
    std::array<SpecialState, 10> specialStates;
    int directSpecialStates = 6;  // 10 for a controller of the first build
    std::array<Process, 32> processes;
    std::array<Process, 32> washingProcesses;
    int setValueItems = 16;          // 20 or 32 in controllers of the first and second build
    bool setValuesInHalves = false;  // the second build's module carries 16 at a time
    std::vector<Program> programs = std::vector<Program>(101);
    int programBlocks = 0;  // 0: 3 directly, through the module as setup word 99 gives
    std::array<Pid, 5> pids;
    std::array<AnalogOutput, 5> analogOutputs;
    bool analogLayoutB = false;
    std::array<int, 4> inputTypes{};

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

    // The factory's setup positions: bus address 1 at 9600 bit/s (positions 0, 1 and 2),
    // degrees Celsius, one sample a minute, the temperature and humidity maxima, the other
    // options off; the firmware version at position 99.
    static std::array<int, 101> factorySetup(int version);

private:
    QByteArray relayBlock(int index) const;
    bool storeRelayBlock(const QByteArray& data);
    QByteArray alarmPart(int index) const;
    bool storeAlarmPart(const QByteArray& data);
    QByteArray specialStateItems(int count) const;
    bool storeSpecialStates(const QByteArray& data);
    std::array<Process, 32>& processList(bool washing) { return washing ? washingProcesses : processes; }
    QByteArray processNames(bool washing, int part);
    bool storeProcessNames(bool washing, const QByteArray& data);
    QByteArray setValues(int parameter, bool moduleLink);
    bool storeSetValues(const QByteArray& data);
    int blocksPerProgram(bool moduleLink) const;
    QByteArray programBlock(const QByteArray& request, bool moduleLink) const;
    bool storeProgramBlock(const QByteArray& data, bool moduleLink);
    QByteArray pidTable() const;
    bool storePidTable(const QByteArray& data);
    QByteArray analogTable() const;
    bool storeAnalogTable(const QByteArray& data);
};

}  // namespace sim
