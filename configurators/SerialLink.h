#pragma once

#include <QByteArray>
#include <QString>

namespace vq02 {

// What a transaction needs of a serial port. Ports are named "COMn"; the implementation
// maps the name to a device. Reads are bounded by Windows-style total time-outs:
// 1 ms per requested byte plus the constant.
class SerialLink {
public:
    virtual ~SerialLink() = default;

    virtual bool isOpen() const = 0;
    virtual QString portName() const = 0;
    virtual int baudRate() const = 0;
    // Opens the named port at the rate (closing first when open); false when it cannot.
    virtual bool open(const QString& comName, int baudRate) = 0;
    virtual void close() = 0;

    virtual void setReadTotalTimeoutConstant(int milliseconds) = 0;
    // No parity (8 data bits, 2 stop bits stay) and both buffers emptied.
    virtual void prepareForSend() = 0;
    // Writes the frame; answers the number of bytes written.
    virtual int write(const QByteArray& frame) = 0;
    // Reads up to n bytes, waiting at most the read total time-out.
    virtual QByteArray read(int n) = 0;
};

}  // namespace vq02
