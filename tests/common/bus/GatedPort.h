#pragma once

#include <atomic>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "common/bus/Port.h"

// A port that holds the first opening of the line until the test releases it (or 5 s
// pass): a window whose command works on another thread goes on answering meanwhile,
// one that works on its own thread cannot release it in time. Everything else goes to
// the port inside.
class GatedPort final : public bus::Port {
public:
    explicit GatedPort(bus::Port& inner)
        : inner_(inner)
    {
    }

    std::atomic<bool> released{false};
    std::atomic<bool> openedOffGuiThread{false};
    std::atomic<bool> held{false};

    QString name() const override { return inner_.name(); }
    void setName(const QString& name) override { inner_.setName(name); }
    bus::LineSettings settings() const override { return inner_.settings(); }
    bool setSettings(const bus::LineSettings& s) override { return inner_.setSettings(s); }
    bus::ReadTimeouts readTimeouts() const override { return inner_.readTimeouts(); }
    void setReadTimeouts(const bus::ReadTimeouts& t) override { inner_.setReadTimeouts(t); }
    bool open() override
    {
        if (!held.exchange(true)) {
            openedOffGuiThread = QThread::currentThread() != QCoreApplication::instance()->thread();
            const QDeadlineTimer deadline(5000);
            while (!released && !deadline.hasExpired())
                QThread::msleep(1);
        }
        return inner_.open();
    }
    void close() override { inner_.close(); }
    bool isOpen() const override { return inner_.isOpen(); }
    bus::OpenFailure openFailure() const override { return inner_.openFailure(); }
    QString errorString() const override { return inner_.errorString(); }
    bool purge() override { return inner_.purge(); }
    int bytesAvailable() override { return inner_.bytesAvailable(); }
    int write(const QByteArray& bytes) override { return inner_.write(bytes); }
    bool writeChar(char c) override { return inner_.writeChar(c); }
    using bus::Port::read;
    int read(char* buffer, int n) override { return inner_.read(buffer, n); }
    bool setRts(bool on) override { return inner_.setRts(on); }
    bool setRtsControl(bus::RtsControl mode) override { return inner_.setRtsControl(mode); }

private:
    bus::Port& inner_;
};
