/*
 * Answers a serial port's writes from memory, with no waiting. write() obtains the reply, lets
 * applyFault distort it, journals the exchange and leaves the result in pending_, from which
 * read() takes it in pieces and purge() discards it. The public members are set by a test
 * beforehand or inspected afterwards.
 */
#pragma once

#include <functional>
#include <vector>

#include <QElapsedTimer>

#include "common/bus/Crc16.h"
#include "setup/link/bus/PortLine.h"

// An in-memory serial line: every write goes to a responder (a simulated
// device) whose reply is then read back, after the injected fault is applied.
// Each request is journalled with its time.
class FakeLine : public setuplink::PortLine {
public:
    enum class Fault { None, Silent, Short, BadCrc, OtherAddress, WrongLetter, LeadingZero };

    struct Entry {
        qint64 atMs;
        QByteArray request;
        QByteArray reply;
    };

    std::function<QByteArray(const QByteArray&)> responder;
    Fault fault = Fault::None;
    // Compared with the journal's size, so it counts from the first request journalled, not from
    // when the fault was set: with 2, the first two requests are hit and the third is answered
    // intact.
    int faultTries = -1;  // how many requests get the fault (-1: all)
    bool openFails = false;
    std::vector<Entry> journal;
    QStringList opens;  // "COM3@19200/2"
    int closes = 0;
    int readConstantMs = 0;
    int lastReadRequest = 0;

    FakeLine() { clock_.start(); }

    bool open(const QString& comName, int baud, int stopBits) override
    {
        if (openFails)
            return false;
        opens << QStringLiteral("%1@%2/%3").arg(comName).arg(baud).arg(stopBits);
        open_ = true;
        return true;
    }
    void close() override
    {
        ++closes;
        open_ = false;
    }
    bool isOpen() const override { return open_; }
    void setReadTimeouts(int, int constantMs) override { readConstantMs = constantMs; }
    bool purge() override
    {
        pending_.clear();
        return true;
    }
    bool setRts(bool) override { return false; }
    qint64 write(const QByteArray& bytes) override
    {
        QByteArray reply = responder ? responder(bytes) : QByteArray();
        const bool faulty = faultTries < 0 || int(journal.size()) < faultTries;
        if (faulty)
            reply = applyFault(reply);
        journal.push_back({clock_.elapsed(), bytes, reply});
        // Replaces what was pending, so unread bytes of an earlier reply are lost.
        pending_ = reply;
        return bytes.size();
    }
    QByteArray read(int n) override
    {
        lastReadRequest = n;
        // Gives fewer than n bytes when the reply is shorter, and none once it is used up.
        const QByteArray out = pending_.left(n);
        pending_.remove(0, out.size());
        return out;
    }

private:
    QByteArray applyFault(QByteArray reply) const
    {
        if (reply.isEmpty())
            return reply;
        switch (fault) {
        case Fault::None:
            break;
        case Fault::Silent:
            return {};
        case Fault::Short:
            reply.chop(1);
            break;
        case Fault::BadCrc:
            reply[reply.size() - 1] = char(reply.at(reply.size() - 1) ^ 0x5A);
            break;
        case Fault::OtherAddress:
            reply[0] = char(reply.at(0) + 1);
            // The old checksum is cut off and recomputed, so the reply fails on its address alone;
            // WrongLetter does the same for its second byte.
            reply.chop(2);
            bus::appendCrc(reply);
            break;
        case Fault::WrongLetter:
            reply[1] = 'X';
            reply.chop(2);
            bus::appendCrc(reply);
            break;
        case Fault::LeadingZero:
            reply.prepend('\0');
            break;
        }
        return reply;
    }

    QElapsedTimer clock_;
    QByteArray pending_;
    bool open_ = false;
};
