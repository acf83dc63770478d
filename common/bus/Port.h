#pragma once

#include <QByteArray>
#include <QString>

namespace bus {

enum class Parity { None, Odd, Even, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };

// How RTS is driven: Disable keeps it low until the caller raises it; Toggle lets
// the driver raise it while it transmits (RS-485 direction control).
enum class RtsControl { Disable, Toggle };

struct LineSettings {
    int baudRate = 9600;  // bits per second
    int dataBits = 8;     // 5 .. 8
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
};

// Read time-outs with the Windows meaning. A read of n bytes returns when all n
// have arrived, when total = multiplierMs * n + constantMs has passed since the
// call (only when either is above 0), or when more than intervalMs passes between
// two bytes after the first one (only when intervalMs is above 0). With no
// time-out at all a read waits for all n bytes.
struct ReadTimeouts {
    int intervalMs = -1;
    int multiplierMs = 0;
    int constantMs = 0;
};

// Why an open failed.
enum class OpenFailure {
    None,
    Missing,     // no such device
    Unopenable,  // exists but cannot be opened (busy, no rights)
    Setup,       // opened but not a usable serial line (settings refused)
};

// One serial port as the bus code uses it. SerialLine is the real one; the
// simulators offer an in-memory one for fast tests.
class Port {
public:
    virtual ~Port() = default;

    // The port name: "COMn" (mapped to a device path when opened) or a device path.
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;  // closes the port first when open

    virtual LineSettings settings() const = 0;
    virtual bool setSettings(const LineSettings& s) = 0;  // applied at once when open
    virtual ReadTimeouts readTimeouts() const = 0;
    virtual void setReadTimeouts(const ReadTimeouts& t) = 0;

    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual OpenFailure openFailure() const = 0;
    virtual QString errorString() const = 0;

    // Discards what waits in the input and output buffers.
    virtual bool purge() = 0;
    // Bytes waiting in the input buffer.
    virtual int bytesAvailable() = 0;
    // A port whose reads wait for the line (on the real clock) can wait for input instead, in
    // short steps, so that a wait is given up when asked (waitForInput). One whose reads do not
    // wait answers false.
    virtual bool canWaitForInput() const { return false; }
    // Waits up to `ms` for input; true as soon as some waits (or the line failed, so that a
    // read finds out). Only for a port that can wait.
    virtual bool waitForInput(int ms)
    {
        (void)ms;
        return bytesAvailable() > 0;
    }
    // Writes the whole buffer; returns the count written (short on an error).
    virtual int write(const QByteArray& bytes) = 0;
    // Sends one character; false when it could not be sent.
    virtual bool writeChar(char c) { return write(QByteArray(1, c)) == 1; }
    // Reads up to n bytes within the read time-outs; -1 on an error.
    virtual int read(char* buffer, int n) = 0;
    QByteArray read(int n);

    // RTS: false when the device does not allow it (a pseudo-terminal), which
    // callers treat as harmless.
    virtual bool setRts(bool on) = 0;
    virtual bool setRtsControl(RtsControl mode) = 0;
};

inline QByteArray Port::read(int n)
{
    QByteArray out(n > 0 ? n : 0, '\0');
    const int got = n > 0 ? read(out.data(), n) : 0;
    out.truncate(got > 0 ? got : 0);
    return out;
}

}  // namespace bus
