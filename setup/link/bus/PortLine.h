#pragma once

#include <QByteArray>
#include <QString>

namespace setuplink {

// The serial line as the setup tool's bus master uses it: open by COM name,
// whole writes, reads of n bytes bounded by Windows-style read time-outs
// (total = multiplier x n + constant), purge, and RTS where the device has it.
class PortLine {
public:
    virtual ~PortLine() = default;

    // comName is "COMn"; baud in bits per second; stopBits 1 or 2.
    virtual bool open(const QString& comName, int baud, int stopBits) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void setReadTimeouts(int multiplierMs, int constantMs) = 0;
    // Drops what waits in both directions; false on an error.
    virtual bool purge() = 0;
    // Number of bytes written, -1 on an error.
    virtual qint64 write(const QByteArray& bytes) = 0;
    // Raises or drops RTS; false when the device has no RTS (not fatal).
    virtual bool setRts(bool high) = 0;
    // Up to n bytes; returns what arrived when the read time-out has passed.
    virtual QByteArray read(int n) = 0;
};

}  // namespace setuplink
