/*
 * Stands in for the serial port, the message boxes and the clock, so code that talks to a device
 * runs without any of them. A write passes the frame to the responder and keeps its reply for the
 * next read; prompts and waits are recorded in lists that the test compares afterwards.
 */
#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/bus/Port.h"
#include "common/platform/Timing.h"
#include "configurators/Vq02Prompts.h"

// An in-memory serial port: every written frame goes to a responder whose answer is
// what the next read returns (cut to the requested size).
class FakeLink : public bus::Port {
public:
    // Left empty, the line takes every frame and gives no reply.
    std::function<QByteArray(const QByteArray&)> responder;
    QStringList openablePorts{QStringLiteral("COM3")};
    QList<QByteArray> written;
    QStringList opened;     // "COM3@9600" per open
    int openAttempts = 0;   // every open, failed ones too
    // Changes just the reported count: the whole frame is still recorded and answered.
    int partialWrite = -1;  // when >= 0, writes report this many bytes

    int timeoutConstant() const { return timeouts_.constantMs; }
    QString portName() const { return name_; }
    int baudRate() const { return settings_.baudRate; }

    QString name() const override { return name_; }
    // Changing the name closes the port, so it has to be opened again under the new one.
    void setName(const QString& name) override
    {
        open_ = false;
        name_ = name;
    }
    bus::LineSettings settings() const override { return settings_; }
    bool setSettings(const bus::LineSettings& s) override
    {
        settings_ = s;
        return true;
    }
    bus::ReadTimeouts readTimeouts() const override { return timeouts_; }
    void setReadTimeouts(const bus::ReadTimeouts& t) override { timeouts_ = t; }
    // Succeeds for a name listed in openablePorts; a failed attempt also leaves the port closed.
    bool open() override
    {
        ++openAttempts;
        open_ = openablePorts.contains(name_);
        if (open_)
            opened.append(QStringLiteral("%1@%2").arg(name_).arg(settings_.baudRate));
        return open_;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    // Follows the open state alone, so a port that was not opened yet or was closed again reports
    // Missing too.
    bus::OpenFailure openFailure() const override { return open_ ? bus::OpenFailure::None : bus::OpenFailure::Missing; }
    QString errorString() const override { return {}; }
    bool purge() override
    {
        pending_.clear();
        return true;
    }
    int bytesAvailable() override { return static_cast<int>(pending_.size()); }
    // A new frame replaces any reply not yet read, so replies do not queue up.
    int write(const QByteArray& frame) override
    {
        written.append(frame);
        pending_ = responder ? responder(frame) : QByteArray();
        return partialWrite >= 0 ? partialWrite : static_cast<int>(frame.size());
    }
    // Reports success but neither records the character nor asks the responder.
    bool writeChar(char) override { return true; }
    using bus::Port::read;
    int read(char* buffer, int n) override
    {
        // What does not fit is dropped, not kept: with 10 bytes waiting, a read of 4 returns 4 and
        // the next read returns 0.
        const QByteArray out = pending_.left(n);
        pending_.clear();
        std::copy(out.begin(), out.end(), buffer);
        return static_cast<int>(out.size());
    }
    bool setRts(bool) override { return false; }
    bool setRtsControl(bus::RtsControl) override { return false; }

private:
    bool open_ = false;
    QString name_;
    bus::LineSettings settings_;
    bus::ReadTimeouts timeouts_;
    QByteArray pending_;
};

// Message boxes that record their texts and answer questions from a script.
class RecordingPrompts : public vq02::Vq02Prompts {
public:
    QStringList shown;  // "error: text", "warning: text", ...
    // The same answer for each question until the test changes it.
    bool answer = true;
    void errorBox(const QString& text) override { shown.append(QStringLiteral("error: ") + text); }
    void warningBox(const QString& text) override { shown.append(QStringLiteral("warning: ") + text); }
    void informationBox(const QString& text) override { shown.append(QStringLiteral("information: ") + text); }
    bool questionBox(const QString& text) override
    {
        shown.append(QStringLiteral("question: ") + text);
        return answer;
    }
};

// A manual clock with its exact waits and its event-handling waits listed apart.
class RecordingPauses : public platform::ManualTiming {
public:
    QList<int> precise;
    QList<int> pumping;
    // Recorded first, then passed on to the base class, so its manual clock still handles the
    // wait.
    void waitExactMs(int milliseconds) override
    {
        precise.append(milliseconds);
        ManualTiming::waitExactMs(milliseconds);
    }
    void waitMs(int milliseconds) override
    {
        pumping.append(milliseconds);
        ManualTiming::waitMs(milliseconds);
    }
};
