#pragma once

#include <map>

#include <QByteArray>
#include <QStringList>

#include "sim/DeviceClock.h"
#include "sim/Personality.h"
#include "sim/TksRegisterMemory.h"

namespace sim {

// A TKS-type controller on MODBUS RTU (its PROTOCOL 1), one model of models().
// MODBUS requests carry no length field: the line endpoints frame them by the line
// going quiet (framedByQuiet).
// Answers:
//   4    read input registers 512..639 (the block's bytes b0..b255, register 512's high
//        byte first): address, 4, byte count, data, CRC. The clock goes into the block
//        as the model keeps it: "vuv2348" second b0, minute b1, hour b2, day b4, month b5,
//        year - 2000 b6; the others year - 2000 b85, month b86, day b87, hour b88,
//        minute b89, second b90. Registers 5632..5759: the SETUP block (`setupBlock`,
//        register 5632's high byte first). Other registers: exception reply 0x84, code 2.
//   'A'  address, 'A', then six clock bytes (year - 2000 first): sets the clock; 5 bytes back
//   'D'  address, 'D', register (2 bytes), count high byte: the registration memory's
//        commands (sim/TksRegisterMemory.h: block reads, confirm, clear)
//   'C'  address, 'C', register, count high byte, 128 bytes; 5 bytes back; register 0
//        writes the 128 bytes over the start of the SETUP block
// A "tks2100" keeps a program list besides (frames without a length field, framed by
// letter and sub-command, see RequestFramer::lengthWithoutField):
//   'C' 0x09  address, 'C', 0x09, program, part (0: steps 1-10, 1: steps 11-20), ten
//             steps of 10 bytes, filler up to 133 bytes, CRC: the steps are stored as
//             they came; 5 bytes back
//   'C' 0x08  address, 'C', 0x08, program, 0, the 16 name bytes (each character minus
//             32), filler: the name bytes are stored; 5 bytes back
//   'F' 0x04  address, 'F', 0x04, program, 0, 0, CRC: 208 bytes back, the program's
//             20 stored steps from byte 5 (steps never written are zero bytes)
//   'F' 0x05  the same head: 24 bytes back, the 16 stored name bytes from byte 5
//             (a name never written is zero bytes, blanks once 32 is added back)
//   Both answers repeat the request's bytes 0..4 and put a zero byte before the CRC.
//   'F'  the 6-byte head: the identification, a 5-byte head whose length field is the
//        count of the bytes after it plus one, then `typeText` (by default "TYP: " and
//        the model in capitals) in 13 bytes padded with blanks at bytes 60..72 after the
//        head (frame bytes 65..77), then the CRC
// A 5-byte answer is address, function, 0, CRC.
class TksPersonality final : public Personality {
public:
    explicit TksPersonality(const QString& model);
    static QStringList models();

    QString family() const override { return model_; }
    bool framedByQuiet() const override { return true; }
    QByteArray reply(const Request& request) override;
    void configure(const QJsonObject& state) override;

    static constexpr int kFirstRegister = 512;
    static constexpr int kRegisterCount = 128;
    static constexpr int kFirstSetupRegister = 5632;

    struct State {
        DeviceClock clock;
        QByteArray registers = QByteArray(2 * kRegisterCount, '\0');  // b0..b255
        QByteArray typeText;  // identification text; empty: "TYP: " and the model in capitals
        QByteArray setupBlock = QByteArray(2 * kRegisterCount, '\0');  // registers 5632..5759
    };
    State& state() { return state_; }
    // Sets byte b<index> of the register block.
    void setByte(int index, int value);
    int clockWrites() const { return clockWrites_; }

    // One program of a "tks2100" as it holds it: 20 steps of 10 bytes and 16 name bytes.
    struct StoredProgram {
        QByteArray steps = QByteArray(200, '\0');
        QByteArray name = QByteArray(16, '\0');
    };
    StoredProgram program(int number) const;
    void setProgram(int number, const StoredProgram& program) { programs_[number] = program; }
    int logClears() const { return registers_.clears(); }
    TksRegisterMemory& registerMemory() { return registers_; }
    int setupWrites() const { return setupWrites_; }

private:
    QByteArray block() const;
    bool keepsPrograms() const;
    // A program-list frame of a "tks2100"; false when the frame is not one.
    bool programFrame(const Request& r, QByteArray& answer);

    QString model_;
    State state_;
    TksRegisterMemory registers_;
    int clockWrites_ = 0;
    int setupWrites_ = 0;
    std::map<int, StoredProgram> programs_;
};

}  // namespace sim
