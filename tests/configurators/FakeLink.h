#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "configurators/SerialLink.h"
#include "configurators/Vq02Pauses.h"
#include "configurators/Vq02Prompts.h"

// An in-memory serial port: every written frame goes to a responder whose answer is
// what the next read returns (cut to the requested size).
class FakeLink : public vq02::SerialLink {
public:
    std::function<QByteArray(const QByteArray&)> responder;
    QStringList openablePorts{QStringLiteral("COM3")};
    QList<QByteArray> written;
    QStringList opened;  // "COM3@9600" per open
    int timeoutConstant = -1;
    int partialWrite = -1;  // when >= 0, writes report this many bytes

    bool isOpen() const override { return open_; }
    QString portName() const override { return name_; }
    int baudRate() const override { return baud_; }
    bool open(const QString& comName, int baudRate) override
    {
        open_ = false;
        name_ = comName;
        baud_ = baudRate;
        if (!openablePorts.contains(comName))
            return false;
        open_ = true;
        opened.append(QStringLiteral("%1@%2").arg(comName).arg(baudRate));
        return true;
    }
    void close() override { open_ = false; }
    void setReadTotalTimeoutConstant(int milliseconds) override { timeoutConstant = milliseconds; }
    void prepareForSend() override { pending_.clear(); }
    int write(const QByteArray& frame) override
    {
        written.append(frame);
        pending_ = responder ? responder(frame) : QByteArray();
        return partialWrite >= 0 ? partialWrite : static_cast<int>(frame.size());
    }
    QByteArray read(int n) override
    {
        const QByteArray out = pending_.left(n);
        pending_.clear();
        return out;
    }

private:
    bool open_ = false;
    QString name_;
    int baud_ = 0;
    QByteArray pending_;
};

// Message boxes that record their texts and answer questions from a script.
class RecordingPrompts : public vq02::Vq02Prompts {
public:
    QStringList shown;  // "error: text", "warning: text", ...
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

// Pauses that only record what was asked.
class RecordingPauses : public vq02::Vq02Pauses {
public:
    QList<int> precise;
    QList<int> pumping;
    void czekajMs(int milliseconds) override { pumping.append(milliseconds); }
    void czekajDokladnie(int milliseconds) override { precise.append(milliseconds); }
};
