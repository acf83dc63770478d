#pragma once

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
//        minute b89, second b90. Other registers: exception reply 0x84, code 2.
//   'A'  address, 'A', then six clock bytes (year - 2000 first): sets the clock; 5 bytes back
//   'D'  address, 'D', register (2 bytes), count high byte: the registration memory's
//        commands (sim/TksRegisterMemory.h: block reads, confirm, clear)
//   'C'  address, 'C', register, count high byte, 128 bytes; 5 bytes back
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

    struct State {
        DeviceClock clock;
        QByteArray registers = QByteArray(2 * kRegisterCount, '\0');  // b0..b255
        QByteArray typeText;  // identification text; empty: "TYP: " and the model in capitals
    };
    State& state() { return state_; }
    // Sets byte b<index> of the register block.
    void setByte(int index, int value);
    int clockWrites() const { return clockWrites_; }
    int logClears() const { return registers_.clears(); }
    TksRegisterMemory& registerMemory() { return registers_; }

private:
    QByteArray block() const;

    QString model_;
    State state_;
    TksRegisterMemory registers_;
    int clockWrites_ = 0;
};

}  // namespace sim
