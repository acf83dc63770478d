#pragma once

#include <QByteArray>
#include <QString>

#include "common/bus/Port.h"
#include "common/platform/Timing.h"

namespace vq02 {

// The converter port as the older configurators (CFGBELORA, Vq02) last set it up.
struct ConverterPortDescriptor {
    QString name;
    int baudRate = 9600;
};

// The one-try exchange of CFGBELORA and Vq02 with the converter: the reply's length is
// taken from its own length field. Result codes (common/bus/Frame.h): 0, 1 the port
// cannot be set up or opened, 2 not all written, 3 short reply (or a length field below
// the 7 bytes of a frame without data, or one giving 10,000 data bytes or more),
// 4 CRC mismatch, 10 a reply from another address.
class ConverterExchange {
public:
    static constexpr int kMaxFollowingBytes = 10000;
    static constexpr int kReadIntervalMs = 100;
    static constexpr int kReadTotalMs = 1000;

    ConverterExchange(bus::Port& port, platform::Timing& timing);

    void setDescriptor(const ConverterPortDescriptor& descriptor) { descriptor_ = descriptor; }
    const ConverterPortDescriptor& descriptor() const { return descriptor_; }

    // Sends `request` (CRC included) and reads the reply into `reply` (a shared bus
    // transaction: a port kept open that fails the write is opened once more); with
    // `noReply` it ends with 0 once the request is written.
    int exchange(const QByteArray& request, QByteArray& reply, bool noReply = false);

private:
    int openLine();
    // The reply's head, then as many bytes as its length field gives; checked against
    // the request's address.
    int readReply(const QByteArray& request, QByteArray& reply);

    bus::Port& port_;
    platform::Timing& timing_;
    ConverterPortDescriptor descriptor_;
};

// The line settings of both ports of the older configurators: 8 data bits, no parity,
// one stop bit at the given speed.
bus::LineSettings converterLineSettings(int baudRate);
// Their read time-outs: 100 ms between bytes, 1000 ms in all.
bus::ReadTimeouts converterReadTimeouts();

// The message of a result code ("blad Otwarcia Portu" .. "blad Adresu"); empty for 0
// and for codes outside 1..10.
QString converterResultText(int code);

// The message of a failed exchange with its cause, as the window shows it: the result
// code's message, then why ("brak odpowiedzi konwertera", "niepełna odpowiedź", "port nie
// istnieje", ...) and the code. `reply` is what came back, `openFailure` what the port
// reported when it was last opened. Empty for 0.
QString converterFailureText(int code, const QByteArray& reply, bus::OpenFailure openFailure);

}  // namespace vq02
