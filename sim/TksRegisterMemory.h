#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include <QByteArray>
#include <QList>

namespace sim {

// The registration memory of a TKS-type controller: six blocks of 4096 bytes (bytes 8192 to
// 32767 of the register image the program reads), and the 'D' commands on it:
//   register 0x01nn with block b as the count's high byte: address, 'D', 0, the 4096 bytes
//       of block b, two zero bytes, CRC (4103 bytes)
//   register 0x0200: the read is confirmed; 5 bytes back
//   register 0x0000: the buffer is cleared (every byte 0); 5 bytes back
//   any other register: 5 bytes back
// A block may be set to fail a number of times (no reply).
class TksRegisterMemory {
public:
    static constexpr int kBlockSize = 4096;
    static constexpr int kBlocks = 6;
    static constexpr int kImageOffset = 8192;

    TksRegisterMemory();

    // Takes bytes 8192.. of a 32,768-byte image as the memory.
    void setImage(const QByteArray& image);
    // The memory as the 32,768-byte image (bytes 0..8191 zero).
    QByteArray image() const;
    const QByteArray& memory() const { return memory_; }

    // The next `times` reads of the block get no reply.
    void failBlock(int block, int times) { failures_[block] = times; }

    // The reply to a 'D' request of `register_` with `countHigh` as its fifth byte; empty for none.
    QByteArray reply(std::uint8_t address, int register_, int countHigh);

    // Called with the register of each confirm or clear before it acts (tests look at the
    // program's files at that moment).
    std::function<void(int register_)> onCommand;

    QList<int> blockReads() const { return blockReads_; }  // every block asked for, in order
    int confirms() const { return confirms_; }
    int clears() const { return clears_; }

private:
    QByteArray memory_;
    std::map<int, int> failures_;
    QList<int> blockReads_;
    int confirms_ = 0;
    int clears_ = 0;
};

}  // namespace sim
