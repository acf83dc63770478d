#pragma once

#include <QByteArray>
#include <QQueue>
#include <QStringList>

#include "common/bus/Port.h"
#include "configurators/ConverterDialogs.h"

// The questions of CFGBELORA and Vq02 answered from a script: messages are recorded,
// questions answered Yes unless scripted, the input box and file picker give their
// scripted text, the port setup dialog keeps the port as it is (or sets `baud` when given).
class ScriptedConverterDialogs : public vq02::ConverterDialogs {
public:
    QStringList messages;
    QStringList asked;  // "caption: text" of each question
    QQueue<bool> answers;
    QString input;  // empty: Cancel (the default text)
    QString saveName;
    QStringList portDialogs;
    int baud = 0;
    QString port;  // the port picked in the port setup dialog (empty: kept)

    void message(const QString& text) override { messages << text; }
    bool question(const QString& caption, const QString& text) override
    {
        asked << caption + QStringLiteral(": ") + text;
        return answers.isEmpty() ? true : answers.dequeue();
    }
    QString inputText(const QString&, const QString&, const QString& defaultText) override
    {
        return input.isEmpty() ? defaultText : input;
    }
    QString saveFileName(const QString&) override { return saveName; }
    bool setUpPort(const QString& title, QString& name, int& portBaud) override
    {
        portDialogs << title;
        if (baud == 0 && port.isEmpty())
            return false;
        if (!port.isEmpty())
            name = port;
        if (baud != 0)
            portBaud = baud;
        return true;
    }
};

// A plain text line in memory: what the program writes is kept, and text put in
// `incoming` is what it reads.
class TextLinePort : public bus::Port {
public:
    QByteArray written;
    QByteArray incoming;

    QString name() const override { return name_; }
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
    bus::ReadTimeouts readTimeouts() const override { return {}; }
    void setReadTimeouts(const bus::ReadTimeouts&) override { }
    bool open() override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    bus::OpenFailure openFailure() const override { return bus::OpenFailure::None; }
    QString errorString() const override { return {}; }
    bool purge() override
    {
        incoming.clear();
        return true;
    }
    int bytesAvailable() override { return static_cast<int>(incoming.size()); }
    int write(const QByteArray& bytes) override
    {
        written += bytes;
        return static_cast<int>(bytes.size());
    }
    using bus::Port::read;
    int read(char* buffer, int n) override
    {
        const QByteArray out = incoming.left(n);
        incoming.remove(0, out.size());
        std::copy(out.begin(), out.end(), buffer);
        return static_cast<int>(out.size());
    }
    bool setRts(bool) override { return false; }
    bool setRtsControl(bus::RtsControl) override { return false; }

private:
    bool open_ = false;
    QString name_;
    bus::LineSettings settings_;
};
