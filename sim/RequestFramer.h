#pragma once

#include <QByteArray>
#include <QList>

namespace sim {

// Cuts the byte stream of a line into request frames by their length field
// (bytes 3-4, big-endian). A head whose letter (byte 1) is no ASCII capital, or
// whose length is below 7 or above the protocol's maximum, cannot start a frame:
// its first byte is dropped and the search goes on.
// The CRC is not checked here.
class RequestFramer {
public:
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
