#pragma once

#include <cstdint>
#include <map>

#include <QByteArray>
#include <QDateTime>

#include "sim/Personality.h"

namespace sim {

// An HLS-family controller with its communication module, as the setup tool
// meets it on the RS-485 line.
//
// Frames: address, letter, sub-command, 16-bit big-endian total length, data,
// CRC-16/MODBUS low byte first. Understood requests:
//   'F' 0x00            current readings, 64-byte reply (byte 22 state,
//                       byte 61 = 1 while the module holds a ready answer)
//   'G' 0x01            clock: hour, minute, second, day, month, year mod 100
//   'F' 0x08 + block    direct command (controller answers at once)
//   'G' 0x09 + block    hand-over to the module (7-byte reply)
//   'F' 0x09            collect the module's answer (kept until the next hand-over)
// Inner block: letter, id, 16-bit big-endian length (header included), data.
// 'G' 0xE6 restarts, 'G' 0x06 sets the clock (year, month, day, hour,
// minute, second), 'F' id reads the stored block id, 'G'/'D' id stores it,
// except the data-flash reads 'D' 0x20 (menu descriptor) and 'D' 0x25 (page).
// Scenario state: {"moduleMode": bool, "readyAfterPolls": k, "state": n}.
class HlsModulePersonality final : public Personality {
public:
    HlsModulePersonality();

    QString family() const override { return QStringLiteral("hls-module"); }
    QByteArray reply(const Request& request) override;
    void configure(const QJsonObject& state) override;

    // Module mode: hand-over and collect are answered, direct commands are not.
    void setModuleMode(bool on) { moduleMode_ = on; }
    bool moduleMode() const { return moduleMode_; }
    // The module's answer becomes ready after k readings polls (the first k
    // polls after a hand-over show it not ready); negative: never ready.
    void setReadyAfterPolls(int k) { readyAfterPolls_ = k; }

    // Controller state byte (stan1: 0 stop, 1 stopped after a process, 2.. running).
    void setState(std::uint8_t stan1) { state_ = stan1; }
    std::uint8_t state() const { return state_; }
    void setClock(const QDateTime& when) { clock_ = when; }
    QDateTime clock() const { return clock_; }
    void setChamberTenths(std::int16_t tenths) { chamberTenths_ = tenths; }

    // Data blocks the controller answers reads with / received by writes.
    void setBlock(std::uint8_t id, const QByteArray& data) { blocks_[id] = data; }
    QByteArray block(std::uint8_t id) const;

    // Data flash ('D' 0x25 reads 264 bytes at a 32-bit byte address; unwritten
    // bytes read 0xFF) and the menu descriptor ('D' 0x20: 16-bit value, d0..d3).
    void setFlash(const QByteArray& bytes) { flash_ = bytes; }
    void setMenuInfo(const QByteArray& sixBytes) { menuInfo_ = sixBytes; }
    int flashReads() const { return flashReads_; }

    int restartCount() const { return restarts_; }
    bool answerQueued() const { return queued_; }
    int pollsSinceHandOver() const { return polls_; }

private:
    QByteArray frame(char letter, char sub, const QByteArray& data) const;
    // The controller's answer to an inner block: inner header + answer data.
    QByteArray runInner(const QByteArray& inner);
    QByteArray readings();
    bool answerReady() const;

    std::uint8_t address_ = 0;  // of the request being answered
    bool moduleMode_ = true;
    int readyAfterPolls_ = 0;
    std::uint8_t state_ = 0;
    QDateTime clock_;
    std::int16_t chamberTenths_ = 0;
    std::map<std::uint8_t, QByteArray> blocks_;
    QByteArray flash_;
    QByteArray menuInfo_ = QByteArray(6, '\0');
    int flashReads_ = 0;
    int restarts_ = 0;
    bool queued_ = false;
    QByteArray queuedAnswer_;
    int polls_ = 0;
};

}  // namespace sim
