/*
 * Keeps the registration memory of a simulated controller and answers the 'D' commands that read,
 * confirm or clear it. Block reads return early with a long answer, while the other registers act
 * on counters or the memory and share one short answer.
 */
#include "sim/TksRegisterMemory.h"

#include "common/bus/Crc16.h"

namespace sim {

namespace {

QByteArray shortAnswer(std::uint8_t address)
{
    QByteArray b;
    b.append(char(address));
    b.append('D');
    b.append('\0');
    bus::appendCrc(b);
    return b;
}

}  // namespace

TksRegisterMemory::TksRegisterMemory()
    : memory_(kBlocks * kBlockSize, '\0')
{
}

void TksRegisterMemory::setImage(const QByteArray& image)
{
    memory_ = image.mid(kImageOffset, kBlocks * kBlockSize);
    memory_.resize(kBlocks * kBlockSize, '\0');
}

QByteArray TksRegisterMemory::image() const
{
    return QByteArray(kImageOffset, '\0') + memory_;
}

QByteArray TksRegisterMemory::reply(std::uint8_t address, int register_, int countHigh)
{
    if ((register_ >> 8) == 1) {
        const int block = countHigh;
        blockReads_ << block;
        // The read is already logged here, so a block set to fail twice stands three times in
        // blockReads_ once its data arrive.
        if (auto it = failures_.find(block); it != failures_.end() && it->second > 0) {
            --it->second;
            return {};
        }
        QByteArray out;
        out.append(char(address));
        out.append('D');
        out.append('\0');
        // A block number outside 0..5 is answered with 4096 zero bytes.
        QByteArray data = block >= 0 && block < kBlocks ? memory_.mid(block * kBlockSize, kBlockSize) : QByteArray();
        data.resize(kBlockSize, '\0');
        out.append(data);
        out.append(2, '\0');
        bus::appendCrc(out);
        return out;
    }
    // Runs before the clear below, so the callback still finds the memory intact.
    if ((register_ == 0x0200 || register_ == 0x0000) && onCommand)
        onCommand(register_);
    if (register_ == 0x0200)
        ++confirms_;
    if (register_ == 0x0000) {
        ++clears_;
        memory_.fill('\0');
    }
    return shortAnswer(address);
}

}  // namespace sim
