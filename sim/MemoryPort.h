#pragma once

#include <QByteArray>

#include "common/bus/Port.h"
#include "sim/RequestFramer.h"

namespace sim {

class SimBus;

// An in-memory serial port wired to a SimBus, for fast tests of bus code: what
// is written is framed and answered at once, and the reply waits in the input
// buffer (a device framed by quiet takes each write as one request, but a frame
// whose length follows from its head, RequestFramer::lengthWithoutField, as many
// writes as it takes). A read returns at once with what is there (nothing more can come), so
// time-outs never cost time; a reply's delay is ignored. The port names in
// `missingNames` fail to open as missing devices.
class MemoryPort final : public bus::Port {
public:
    explicit MemoryPort(SimBus& bus)
        : bus_(bus)
    {
    }

    QString name() const override { return name_; }
    void setName(const QString& name) override;
    bus::LineSettings settings() const override { return settings_; }
    bool setSettings(const bus::LineSettings& s) override;
    bus::ReadTimeouts readTimeouts() const override { return timeouts_; }
    void setReadTimeouts(const bus::ReadTimeouts& t) override { timeouts_ = t; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    bus::OpenFailure openFailure() const override { return failure_; }
    QString errorString() const override { return error_; }

    bool purge() override;
    int bytesAvailable() override { return static_cast<int>(input_.size()); }
    int write(const QByteArray& bytes) override;
    using bus::Port::read;
    int read(char* buffer, int n) override;
    bool setRts(bool on) override;
    bool setRtsControl(bus::RtsControl mode) override;

    // Test hooks.
    void setMissingNames(const QStringList& names) { missingNames_ = names; }
    // Bytes that appear in the input buffer before the next reply (line noise).
    void injectInput(const QByteArray& bytes) { input_.append(bytes); }
    // Every write call fails after this many more bytes (-1 = never).
    void setWriteLimit(int bytes) { writeLimit_ = bytes; }
    // A broken port fails to purge (as a device that went away).
    void setBroken(bool broken) { broken_ = broken; }
    int openCount() const { return openCount_; }
    bool rts() const { return rts_; }
    QByteArray written() const { return written_; }  // everything written so far

private:
    void deliver(const QByteArray& bytes);
    void deliverQuiet();

    SimBus& bus_;
    RequestFramer framer_;
    QByteArray quiet_;  // a request to a device framed by quiet, not yet complete
    QString name_;
    bus::LineSettings settings_;
    bus::ReadTimeouts timeouts_;
    bool open_ = false;
    bool rts_ = false;
    bus::OpenFailure failure_ = bus::OpenFailure::None;
    QString error_;
    QStringList missingNames_;
    QByteArray input_;
    QByteArray written_;
    int writeLimit_ = -1;
    bool broken_ = false;
    int openCount_ = 0;
};

}  // namespace sim
