#pragma once

#include "common/bus/Port.h"

namespace bus {

// A serial port over termios: raw mode, blocking reads with Windows-style read
// time-outs, purge, RTS where the device allows it. A pseudo-terminal accepts
// speed and stop bits, forces parity off and refuses RTS; none of that is an error.
// Not thread-safe: its owner serialises the calls.
class SerialLine final : public Port {
public:
    SerialLine() = default;
    explicit SerialLine(const QString& name)
        : name_(name)
    {
    }
    ~SerialLine() override;
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    QString name() const override { return name_; }
    void setName(const QString& name) override;
    // The device path the name maps to (see PortMap.h); empty before the first open.
    QString devicePath() const { return devicePath_; }

    LineSettings settings() const override { return settings_; }
    bool setSettings(const LineSettings& s) override;
    ReadTimeouts readTimeouts() const override { return timeouts_; }
    void setReadTimeouts(const ReadTimeouts& t) override { timeouts_ = t; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return fd_ >= 0; }
    OpenFailure openFailure() const override { return failure_; }
    QString errorString() const override { return error_; }

    bool purge() override;
    int bytesAvailable() override;
    bool canWaitForInput() const override { return true; }
    bool waitForInput(int ms) override;
    int write(const QByteArray& bytes) override;
    using Port::read;
    int read(char* buffer, int n) override;

    bool setRts(bool on) override;
    bool setRtsControl(RtsControl mode) override;

    // How long a write may take before it gives up (ms).
    void setWriteTimeout(int ms) { writeTimeoutMs_ = ms; }

    // The settings the device reports (tcgetattr) for an open descriptor; false
    // when it is not a terminal. Used by tests and the simulators.
    static bool readBack(int fd, LineSettings& out);

private:
    bool applySettings();
    void fail(OpenFailure kind, const QString& text);

    QString name_;
    QString devicePath_;
    LineSettings settings_;
    ReadTimeouts timeouts_;
    RtsControl rtsControl_ = RtsControl::Disable;
    int writeTimeoutMs_ = 2000;
    int fd_ = -1;
    // Bytes taken from the line by bytesAvailable() and not yet read: the terminal layer
    // holds at most 4 KiB, so a longer reply is counted only when taken out as it comes.
    QByteArray held_;
    OpenFailure failure_ = OpenFailure::None;
    QString error_;
};

}  // namespace bus
