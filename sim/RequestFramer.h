#pragma once

#include <QByteArray>
#include <QList>

namespace sim {

// Cuts the byte stream of a line into request frames by their length field
// (bytes 3-4, big-endian). A head whose letter (byte 1) is no ASCII capital, or
// whose length is below 7 or above the protocol's maximum, cannot start a frame:
// its first byte is dropped and the search goes on.
// The identification request (address, 'F', four zero bytes, CRC: 8 bytes with a
// length field of 0) is the one frame whose length is not in its head.
// The CRC is not checked here.
class RequestFramer {
public:
    static constexpr int kIdentificationLength = 8;
    static constexpr int kUndecided = -1;

    // The frames of a TKS 2100's program list carry no length field either (byte 3
    // is the program number): their length follows from letter and sub-command, 135
    // for 'C' 0x08 and 0x09, 8 for 'F' 0x04 and 0x05. Gives that length, 0 for any
    // other frame, kUndecided while fewer than three bytes are there. The endpoints
    // ask it for the devices framed by quiet (sim/Personality.h), whose other
    // requests end where the line goes quiet.
    static int lengthWithoutField(const QByteArray& head);

    void feed(const QByteArray& bytes) { buffer_.append(bytes); }
    // Complete frames found so far, removed from the buffer.
    QList<QByteArray> takeFrames();
    // Drops an incomplete frame (after a silence on the line).
    void reset() { buffer_.clear(); }
    bool hasPartial() const { return !buffer_.isEmpty(); }

private:
    QByteArray buffer_;
};

}  // namespace sim
