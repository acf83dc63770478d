/*
 * Plays the converter's side of the line: answer() takes a request frame and returns the reply
 * frame, or nothing when a real line would stay quiet. It reads the port and rate from the link,
 * so a test reaches it just with matching settings.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include "FakeLink.h"
#include "common/bus/Frame.h"

// A frame with its length field and CRC.
inline QByteArray frame(quint8 address, char letter, quint8 sub, const QByteArray& data)
{
    return bus::buildFrame(address, static_cast<std::uint8_t>(letter), sub, data);
}

// A VQ-02 converter written from the command table for these tests, answering on one
// port at one rate.
struct FakeConverter {
    // Must be set before answer() is called, unless the converter is silent.
    FakeLink* link = nullptr;
    QString port = QStringLiteral("COM3");
    int baud = 19200;
    quint8 address = 246;
    QByteArray controllerType;  // empty: no controller answers behind the converter
    bool silent = false;
    QByteArray clock = QByteArray::fromHex("180511"
                                           "0d2d1e");

    QByteArray typeReply(const QByteArray& type) const
    {
        // 125 bytes of spaces with the type written over them from offset 60, so the length stays
        // 125.
        QByteArray data(125, ' ');
        data.replace(60, type.size(), type);
        return frame(address, 'F', 0, data);
    }

    QByteArray answer(const QByteArray& request) const
    {
        // A wrong port, rate or address gives no reply at all, not an error frame.
        if (silent || link->portName() != port || link->baudRate() != baud || quint8(request.at(0)) != address)
            return {};
        const char letter = request.at(1);
        const quint8 sub = quint8(request.at(2));
        // High byte first: 1 and 2 give 258.
        const int length = quint8(request.at(3)) * 256 + quint8(request.at(4));
        // The same letter and sub also serve the 7-byte request below; the length tells them
        // apart.
        if (letter == 'F' && sub == 0 && length == 0)
            return typeReply("kon-vq-");
        if (letter == 'F' && sub == 0x28)
            return controllerType.isEmpty() ? QByteArray() : typeReply(controllerType);
        if (letter == 'D' && sub == 0x64)
            return frame(address, 'D', 0x64,
                         QByteArray::fromHex("1388000100070010002af60102030405"
                                             "6e"));
        if (letter == 'K' || letter == 'L' || (letter == 'D' && sub == 0x04))
            return request;
        // Data starts at byte 5, after the length; its first six bytes are sent back.
        if (letter == 'D' && sub == 0x0C)
            return frame(address, 'D', 0x0C, request.mid(5, 6));
        if (letter == 'D' && sub == 0x00)
            return frame(address, 'D', 0x00, {});
        if (letter == 'D' && sub == 0x05)
            return frame(address, 'D', 0x05, QByteArray(2, '\0'));
        if (letter == 'D' && sub == 0x0A)
            return frame(address, 'D', 0x0A, QByteArray(1, '\0'));
        if (letter == 'F' && sub == 0 && length == 7) {
            // 6 clock bytes and 11 fixed ones make 17, so 40 zeros fill up to 57.
            QByteArray data = clock + QByteArray::fromHex("00fa00c83200000100020a");
            data.append(QByteArray(57 - data.size(), '\0'));
            return frame(address, 'F', 0, data);
        }
        return {};
    }
};
