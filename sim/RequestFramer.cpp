/*
 * Finds where requests end in a stream of bytes. takeFrames() works on the front of buffer_, which
 * keeps an unfinished request until feed() brings the rest, while lengthWithoutField() looks only
 * at the head it is given.
 */
#include "sim/RequestFramer.h"

#include "common/bus/Frame.h"

namespace sim {

int RequestFramer::lengthWithoutField(const QByteArray& head)
{
    constexpr int kProgramUpload = 135;
    constexpr int kProgramRead = 8;
    if (head.size() < 3)
        return kUndecided;
    const auto letter = static_cast<std::uint8_t>(head[1]);
    const auto sub = static_cast<std::uint8_t>(head[2]);
    if (letter == 'C' && (sub == 0x08 || sub == 0x09))
        return kProgramUpload;
    if (letter == 'F' && (sub == 0x04 || sub == 0x05))
        return kProgramRead;
    return 0;
}

QList<QByteArray> RequestFramer::takeFrames()
{
    QList<QByteArray> frames;
    while (buffer_.size() >= bus::kHeadSize) {
        int length = bus::lengthField(buffer_);
        const auto letter = static_cast<std::uint8_t>(buffer_[1]);
        // The identification request: address, 'F' and four zero bytes, then the CRC.
        if (letter == 'F' && length == 0 && buffer_[2] == '\0')
            length = kIdentificationLength;
        // The identification length is set before this check, as its length field of 0 would fail
        // here.
        if (letter < 'A' || letter > 'Z' || length < bus::kFrameOverhead || length > bus::kMaxFrameLength) {
            buffer_.remove(0, 1);
            continue;
        }
        // The head stays in the buffer, so the next call judges it again with more bytes behind
        // it.
        if (buffer_.size() < length)
            break;
        frames.append(buffer_.left(length));
        buffer_.remove(0, length);
    }
    return frames;
}

}  // namespace sim
